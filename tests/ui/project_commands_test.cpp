/*
 * Tests the File commands end to end through CKorvixApp: opening, saving, closing, New and Open,
 * the window title, and how a project is chosen at start-up. The fixture's fake dialogs answer
 * each save, open and password question from a queue and count how often they were asked. The
 * recording sink collects every message shown. Several tests start more than one app in turn, and
 * each relies on the shared profile to carry the recent-file list from one app to the next.
 */
#include <gtest/gtest.h>
#include <QStatusBar>
#include <QToolBar>
#include <QWindow>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "project_commands_fixture.h"
#include "ui/shell/main_frame.h"

namespace korvix {
namespace {

using ProjectCommands = ProjectCommandsFixture;

TEST_F(ProjectCommands, OpenModifySaveAndReopenThroughTheWindow) {
  const std::string path = MakeProject(folder / "home/plant.kvx", 2);
  {
    auto app = Start({path});
    ASSERT_TRUE(started);
    EXPECT_EQ(app->MainFrame()->windowTitle(), QStringLiteral("plant.kvx - Korvix"));
    EXPECT_EQ(app->Document().m_textboxes.Count(), 2);
    Modify(*app);
    app->MainFrame()->CommandAction(ID_FILE_SAVE)->trigger();
    EXPECT_FALSE(app->Document().IsModified());
    app->ExitInstance();
  }
  // Two boxes from the file, plus the one Modify added, were saved.
  EXPECT_EQ(TextBoxesIn(path), 3);
  EXPECT_EQ(profile.GetProfileString("Recent File List", "File1"), path);

  // With no argument, the app opens the project that the first app left at the top of the recent
  // list.
  auto app = Start({});  // the most recent project comes back
  EXPECT_EQ(app->Document().GetPathName(), path);
  EXPECT_EQ(app->Document().m_textboxes.Count(), 3);
  EXPECT_TRUE(messages.shown.empty());
}

// A file may place an object left of or above the page, where no scrolling
// reaches it; opening the file holds every such position on the page, and
// only the part that lay off it changes.
TEST_F(ProjectCommands, PositionsOffThePageAreHeldOnItAsTheFileOpens) {
  const std::string path = folder / "home/offpage.kvx";
  {
    CKorvixDoc doc;
    TextBoxRecord& box = doc.m_textboxes[doc.m_textboxes.Add()];
    box.x = -40;
    box.y = 25;
    DialGaugeRecord& dial = doc.m_dialgauges[doc.m_dialgauges.Add()];
    dial.x = 30;
    dial.y = -15;
    ChartRecorderRecord& chart = doc.m_chartrecorders[doc.m_chartrecorders.Add()];
    chart.x = -1;
    chart.y = -1;
    ASSERT_TRUE(SaveProjectFile(doc, path).ok);
  }
  auto app = Start({path});
  ASSERT_TRUE(started);
  const CKorvixDoc& doc = app->Document();
  // Negative coordinates become 0, and the other coordinate of the same object keeps its value.
  EXPECT_EQ(doc.m_textboxes[0].x, 0);
  EXPECT_EQ(doc.m_textboxes[0].y, 25);
  EXPECT_EQ(doc.m_dialgauges[0].x, 30);
  EXPECT_EQ(doc.m_dialgauges[0].y, 0);
  EXPECT_EQ(doc.m_chartrecorders[0].x, 0);
  EXPECT_EQ(doc.m_chartrecorders[0].y, 0);
  EXPECT_TRUE(messages.shown.empty());
}

// A file may be named like markup or like Qt's place of the modified mark.
TEST_F(ProjectCommands, TheTitleShowsTheProjectsNameAsItIs) {
  const std::string path = MakeProject(folder / "home/Tank [*] &amp; <b>1.kvx", 1);
  auto app = Start({path});
  ASSERT_TRUE(started);
  app->MainFrame()->show();
  ASSERT_NE(app->MainFrame()->windowHandle(), nullptr);
  // The window title shows the name literally: no markup is interpreted and the [*] is not
  // replaced.
  EXPECT_EQ(app->MainFrame()->windowHandle()->title(), QStringLiteral("Tank [*] &amp; <b>1.kvx - Korvix"));
}

TEST_F(ProjectCommands, ClosingAModifiedProjectAsksFirst) {
  const std::string path = MakeProject(folder / "home/plant.kvx", 1);
  struct CloseCase {
    SaveChoice choice;
    bool closes;
    int saved;
  };
  // Cancel keeps the window open and leaves the file at 1 box; Discard closes it without writing;
  // Save closes it and writes the second box.
  for (const CloseCase c : {CloseCase{SaveChoice::Cancel, false, 1}, CloseCase{SaveChoice::Discard, true, 1},
                            CloseCase{SaveChoice::Save, true, 2}}) {
    auto app = Start({path});
    Modify(*app);
    dialogs.savechoices = {c.choice};
    const int asked = dialogs.savequestions;
    app->MainFrame()->close();
    EXPECT_EQ(dialogs.savequestions, asked + 1);
    EXPECT_EQ(dialogs.lastprojectname, "plant.kvx");
    EXPECT_EQ(app->MainFrame()->isVisible(), !c.closes);
    EXPECT_EQ(TextBoxesIn(path), c.saved);
    // Resets the file to one box for the next case.
    MakeProject(path, 1);
  }
  auto app = Start({path});  // unmodified: no question
  const int asked = dialogs.savequestions;
  app->MainFrame()->close();
  EXPECT_EQ(dialogs.savequestions, asked);
  EXPECT_FALSE(app->MainFrame()->isVisible());
}

TEST_F(ProjectCommands, NewAndOpenAskBeforeDroppingChanges) {
  const std::string path = MakeProject(folder / "home/other.kvx", 4);
  auto app = Start({});
  Modify(*app);
  dialogs.savechoices = {SaveChoice::Cancel};
  app->MainFrame()->CommandAction(ID_FILE_NEW)->trigger();
  // Cancel leaves the modified project in place: the single box that Modify added to an empty
  // project.
  EXPECT_EQ(app->Document().m_textboxes.Count(), 1);
  dialogs.savechoices = {SaveChoice::Discard};
  dialogs.openanswers = {path};
  app->MainFrame()->CommandAction(ID_FILE_OPEN)->trigger();
  EXPECT_EQ(app->Document().m_textboxes.Count(), 4);
  EXPECT_EQ(app->RecentFiles().Files().front(), path);
}

TEST_F(ProjectCommands, UntitledSaveAsksForANameAndAddsTheExtension) {
  auto app = Start({});
  Modify(*app);
  dialogs.saveanswers = {""};  // cancelled: nothing written, still modified
  EXPECT_FALSE(app->OnFileSave());
  EXPECT_TRUE(app->Document().IsModified());
  EXPECT_EQ(dialogs.lastsuggested, folder / "home/Untitled.kvx");

  // The answer has no extension, so .kvx is added to it.
  dialogs.saveanswers = {folder / "home/line3"};
  app->MainFrame()->CommandAction(ID_FILE_SAVE)->trigger();
  EXPECT_EQ(app->Document().GetPathName(), folder / "home/line3.kvx");
  EXPECT_EQ(TextBoxesIn(folder / "home/line3.kvx"), 1);
  EXPECT_EQ(app->MainFrame()->windowTitle(), QStringLiteral("line3.kvx - Korvix"));
}

TEST_F(ProjectCommands, SaveThatFailsIsReportedAndKeepsTheChanges) {
  auto app = Start({});
  Modify(*app);
  // The folder does not exist, so the save fails with ENOENT; the text must state the failure once
  // and include the system's reason.
  dialogs.saveanswers = {folder / "missing/folder/x.kvx"};
  EXPECT_FALSE(app->OnFileSaveAs());
  EXPECT_TRUE(app->Document().IsModified());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, "File Access Error");
  const std::string& text = messages.shown[0].text;
  const size_t said = text.find("could not be saved");
  ASSERT_NE(said, std::string::npos) << text;
  EXPECT_EQ(text.find("could not be saved", said + 1), std::string::npos) << text;
  EXPECT_NE(text.find(std::strerror(ENOENT)), std::string::npos) << text;
}

TEST_F(ProjectCommands, SampleProjectIsNeverModifiedAndSavesBelowHome) {
  const std::string sample = MakeProject(env.samplesfolder + "/Tank.kvx", 1);
  auto app = Start({sample});
  Modify(*app);
  // Modify has no effect on the modified flag of a sample project.
  EXPECT_FALSE(app->Document().IsModified());
  dialogs.saveanswers = {folder / "home/Tank.kvx"};
  app->MainFrame()->CommandAction(ID_FILE_SAVE)->trigger();
  // Saving a sample suggests the same name in the home folder, and the sample itself keeps its
  // single box.
  EXPECT_EQ(dialogs.lastsuggested, folder / "home/Tank.kvx");
  EXPECT_EQ(TextBoxesIn(sample), 1);
  EXPECT_EQ(TextBoxesIn(folder / "home/Tank.kvx"), 2);
}

TEST_F(ProjectCommands, BadCommandLineFileLeavesAnEmptyProjectRunning) {
  // A file holding just PK, a folder named like a project, and a path that does not exist: each
  // must start with an empty project and one message that names the path.
  WriteFile(folder / "home/notes.kvx", "PK");
  std::filesystem::create_directories(folder / "home/folder.kvx");
  for (const std::string& bad : {folder / "home/missing.kvx", folder / "home/notes.kvx", folder / "home/folder.kvx"}) {
    messages.shown.clear();
    auto app = Start({bad});
    EXPECT_TRUE(started) << bad;
    EXPECT_TRUE(app->MainFrame()->isVisible());
    EXPECT_EQ(app->Document().GetPathName(), "");
    EXPECT_EQ(app->Document().m_textboxes.Count(), 0);
    ASSERT_EQ(messages.shown.size(), 1u) << bad;
    EXPECT_NE(messages.shown[0].text.find(bad), std::string::npos) << messages.shown[0].text;
  }
}

TEST_F(ProjectCommands, FirstProjectOrder) {
  const std::string demo = MakeProject(env.samplesfolder + "/Demo.kvx", 5);
  const std::string named = MakeProject(folder / "home/named.kvx", 6);
  const std::string recent = MakeProject(folder / "home/recent.kvx", 7);
  profile.WriteProfileString("Recent File List", "File1", recent);
  // A relative argument resolves against the current folder, install, hence ../home.
  EXPECT_EQ(Start({"../home/named.kvx"})->Document().GetPathName(), named);  // relative to the current folder
  EXPECT_EQ(Start({})->Document().GetPathName(), demo);
  // The first start without an argument opens the sample Demo, and the next one opens the recent
  // file from the profile.
  EXPECT_EQ(Start({})->Document().GetPathName(), recent);
}

TEST_F(ProjectCommands, LockedProjectNeedsItsPassword) {
  const std::string path = MakeProject(folder / "home/locked.kvx", 3, 1, "Valve7");
  dialogs.passwords = {"Valve7"};
  auto app = Start({path});
  EXPECT_TRUE(started);
  EXPECT_EQ(app->Document().m_textboxes.Count(), 3);

  for (const bool typed : {true, false}) {
    messages.shown.clear();
    dialogs.passwords.clear();
    // The wrong case is refused with one message; no password at all is refused silently.
    if (typed) dialogs.passwords = {"valve7"};
    auto refused = Start({path});
    EXPECT_FALSE(started);
    EXPECT_TRUE(refused->Ending());
    EXPECT_EQ(refused->Document().m_textboxes.Count(), 0);
    EXPECT_EQ(refused->Document().GetPathName(), "");
    EXPECT_FALSE(refused->MainFrame()->isVisible());
    EXPECT_EQ(messages.shown.size(), typed ? 1u : 0u);
  }
}

TEST_F(ProjectCommands, BarsFollowTheProjectAndAreStoredInIt) {
  CKorvixDoc doc;
  doc.m_showstatusbar = 0;
  const std::string path = folder / "home/bars.kvx";
  ASSERT_TRUE(SaveProjectFile(doc, path).ok);
  auto app = Start({path});
  EXPECT_FALSE(app->MainFrame()->statusBar()->isVisible());
  EXPECT_TRUE(app->MainFrame()->ToolBar()->isVisible());
  // Toggling the toolbar is stored in the document and marks it modified, so after a save the
  // reopened project starts with the toolbar hidden.
  app->MainFrame()->CommandAction(ID_VIEW_TOOLBAR)->trigger();
  EXPECT_EQ(app->Document().m_showtoolbar, 0);
  EXPECT_TRUE(app->Document().IsModified());
  app->OnFileSave();
  auto again = Start({path});
  EXPECT_FALSE(again->MainFrame()->ToolBar()->isVisible());
}

}  // namespace
}  // namespace korvix
