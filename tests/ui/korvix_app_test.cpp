/*
 * Runs CKorvixApp through start-up and exit with its surroundings held inside the test. XDG config
 * and data homes point into a scratch folder, and the profile lives in memory. A fake clock, fake
 * shell dialogs, a recording message sink and a local HTTP server at the update base URL complete
 * the setup. Each test seeds profile keys such as LastUpdateDay, UpdateAvailable or InfoVersion,
 * builds an app with MakeApp and calls InitInstance with command-line arguments. It then checks
 * the return value, the main frame, files under the data home, profile values, dialog counters and
 * server request counts. The update check runs on a worker, so tests call WaitForUpdateCheck and
 * then process events before looking for messages posted back to the interface thread.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <filesystem>
#include <set>

#include "document/project_file.h"
#include "fake_shell_dialogs.h"
#include "local_http_server.h"
#include "platform/profile.h"
#include "platform/testing/fake_clocks.h"
#include "platform/testing/recording_message_sink.h"
#include "scratch_folder.h"
#include "ui/korvix_app.h"
#include "ui/shell/help.h"
#include "ui/shell/help_window.h"
#include "ui/shell/main_frame.h"

namespace korvix {
namespace {

// Profile section under which every configuration key of these tests is read and written.
constexpr char kSection[] = "Configuration";
// Body served as the software page; the background check test expects the "15.4" in it to end up
// stored as LatestVersion.
constexpr char kPage[] = "<p><b>Korvix 15.4</b></p>\n";

class KorvixApp : public ::testing::Test {
protected:
  // The environment variables are overwritten (last argument 1) so that every app made in a test
  // reads and writes under this test's own scratch folder. Day 200 with LastUpdateDay 200 means no
  // days have passed since the last check, so a plain start begins no update check unless a test
  // moves either value, as the 100-day gap in CheckFailureIsShownOnTheInterfaceThread does.
  KorvixApp() {
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    clock.now.dayofyear = 200;
    profile.WriteProfileInt(kSection, "LastUpdateDay", 200);
    env.currentdir = folder / "work";
    env.homedir = folder / "home";
    env.datahome = folder / "data";
    env.executable = "/usr/bin/korvix";
    env.help = {folder / "help", folder.Path()};
    env.samplesfolder = folder / "samples";
    env.updatebaseurl = server.BaseUrl();
    // The installer path sits in the scratch folder, so tests can create it, replace it with a
    // symlink or make it unwritable by name length.
    env.installerfile = folder / "KorvixUpdate.exe";
    env.refreshdesktopcaches = false;
    // Only the current directory is created here; the data-home subfolders that the desktop entry
    // tests look for are left to the app.
    std::filesystem::create_directories(env.currentdir);
  }

  // Every app shares the fixture's profile, dialogs, clock and messages, so a test can make
  // several apps in a row and see what an earlier start left behind.
  std::unique_ptr<CKorvixApp> MakeApp() {
    auto app = std::make_unique<CKorvixApp>(profile, messages, clock, dialogs, env);
    // Records each path the app asks to start and returns installerstarts. The error text is set
    // on every call, but only the failing-start test looks for it in the message shown.
    app->SetInstallerStarter([this](const std::string& file, std::string& error) {
      started.push_back(file);
      error = "no such program";
      return installerstarts;
    });
    return app;
  }

  ScratchFolder folder;
  LocalHttpServer server;
  MemoryProfile profile;
  RecordingMessageSink messages;
  FakeWallClock clock;
  FakeShellDialogs dialogs;
  ShellEnvironment env;
  std::vector<std::string> started;
  // Value the installer starter returns; a test sets it to false to make the start fail.
  bool installerstarts = true;
};

// The switches are matched ignoring case and whether they begin with '/' or '-'. The cases run in
// order on one folder, so each unregister removes the files the register before it wrote. Every
// case ends InitInstance with false, exit code 0 and no frame.
TEST_F(KorvixApp, RegisterSwitchesInAnyCaseEndWithoutAWindow) {
  const std::pair<const char*, bool> cases[] = {
      {"/RegServer", true}, {"-unregserver", false}, {"-REGSERVER", true}, {"/UnRegServer", false}};
  for (const auto& [argument, installed] : cases) {
    auto app = MakeApp();
    EXPECT_FALSE(app->InitInstance({argument})) << argument;
    EXPECT_EQ(app->ExitCode(), 0);
    EXPECT_EQ(app->MainFrame(), nullptr);
    EXPECT_EQ(std::filesystem::exists(folder / "data/applications/korvix.desktop"), installed) << argument;
    EXPECT_EQ(std::filesystem::exists(folder / "data/mime/packages/korvix.xml"), installed) << argument;
  }
  // A registration run neither shows the new-in-this-version dialog nor records InfoVersion.
  EXPECT_EQ(dialogs.newinversion, 0);
  EXPECT_FALSE(profile.HasKey(kSection, "InfoVersion"));
}

TEST_F(KorvixApp, EndingWithoutAWindowKeepsTheRecentFiles) {
  profile.WriteProfileString("Recent File List", "File1", "/p/a.kvx");
  auto app = MakeApp();
  // A windowless end followed by ExitInstance must not clear the stored recent-file entries.
  EXPECT_FALSE(app->InitInstance({"-RegServer"}));
  app->ExitInstance();
  EXPECT_EQ(profile.GetProfileString("Recent File List", "File1"), "/p/a.kvx");
}

TEST_F(KorvixApp, NormalStartShowsTheWindowAndEnsuresTheDesktopEntry) {
  auto app = MakeApp();
  // InitApplication runs before InitInstance here, as in a normal start.
  app->InitApplication();
  ASSERT_TRUE(app->InitInstance({}));
  ASSERT_NE(app->MainFrame(), nullptr);
  EXPECT_TRUE(app->MainFrame()->isVisible());
  EXPECT_TRUE(std::filesystem::exists(folder / "data/applications/korvix.desktop"));
  // A normal start writes TransmitTimeout into the profile with the value 60000.
  EXPECT_EQ(profile.GetProfileInt(kSection, "TransmitTimeout"), 60000);
  // Each command action carries its command id in data(); these two ids are pinned to fixed
  // numbers.
  EXPECT_EQ(app->MainFrame()->CommandAction(ID_APP_ABOUT)->data().toInt(), 57664);
  EXPECT_EQ(app->MainFrame()->CommandAction(ID_HELP_FILES)->data().toInt(), 32034);
  app->MainFrame()->CommandAction(ID_APP_ABOUT)->trigger();
  EXPECT_EQ(dialogs.abouts, 1);
  // No help installed: the help window says so, and nothing else happens.
  app->MainFrame()->CommandAction(ID_HELP_FILES)->trigger();
  EXPECT_TRUE(messages.shown.empty());
  // With no help in place, the help window opens and names the help folder it looked in, while no
  // message box is shown.
  EXPECT_TRUE(HelpWindow().isVisible());
  EXPECT_TRUE(HelpWindow().Browser()->toPlainText().contains(QString::fromStdString(env.help.folder)));
  HelpWindow().close();
  EXPECT_EQ(app->ExitInstance(), 0);
}

// Each unknown option goes to stderr in argument order as "korvix: unknown option X ignored"
// rather than to a message box, and the one plain argument is still opened as the project.
TEST_F(KorvixApp, UnknownOptionsAreToldAndTheProjectStillOpens) {
  const std::string project = folder / "Plant.kvx";
  {
    CKorvixDoc doc;
    ASSERT_TRUE(SaveProjectFile(doc, project).ok);
  }
  auto app = MakeApp();
  ::testing::internal::CaptureStderr();
  const bool running = app->InitInstance({"--bogus", project, "-x"});
  const std::string told = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(running);
  EXPECT_EQ(app->Document().GetPathName(), project);
  // Told before the window shows; the platform may have its own say after.
  EXPECT_TRUE(told.starts_with("korvix: unknown option --bogus ignored\nkorvix: unknown option -x ignored\n")) << told;
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(KorvixApp, AnInstalledEntryTheDesktopReadsIsNotWrittenAgainForTheUser) {
  // With writedesktopentry false, a normal start writes neither the desktop entry nor the MIME
  // package.
  env.writedesktopentry = false;
  auto app = MakeApp();
  app->InitApplication();
  ASSERT_TRUE(app->InitInstance({}));
  EXPECT_FALSE(std::filesystem::exists(folder / "data/applications/korvix.desktop"));
  EXPECT_FALSE(std::filesystem::exists(folder / "data/mime/packages/korvix.xml"));
  EXPECT_EQ(app->ExitInstance(), 0);
}

TEST_F(KorvixApp, NewInThisVersionOncePerRelease) {
  // Each app in the loop is destroyed at the end of its iteration. The second start sees the
  // InfoVersion the first one wrote, so the dialog is counted once.
  for (int start = 0; start < 2; ++start) {
    auto app = MakeApp();
    ASSERT_TRUE(app->InitInstance({}));
  }
  EXPECT_EQ(dialogs.newinversion, 1);
  EXPECT_EQ(profile.GetProfileString(kSection, "InfoVersion"), "15.3");
  // Setting InfoVersion back to an older string makes the next start show the dialog again.
  profile.WriteProfileString(kSection, "InfoVersion", "15.2");
  ASSERT_TRUE(MakeApp()->InitInstance({}));
  EXPECT_EQ(dialogs.newinversion, 2);
}

// Day 300 against LastUpdateDay 0 would start a check, but UpdateAvailable "NEVER" suppresses both
// the install offer and the request.
TEST_F(KorvixApp, NeverMeansNoPromptAndNoCheck) {
  server.Serve("/software.html", {200, kPage});
  profile.WriteProfileString(kSection, "UpdateAvailable", "NEVER");
  profile.WriteProfileInt(kSection, "LastUpdateDay", 0);
  clock.now.dayofyear = 300;
  auto app = MakeApp();
  ASSERT_TRUE(app->InitInstance({}));
  app->WaitForUpdateCheck();
  EXPECT_EQ(dialogs.offers, 0);
  EXPECT_EQ(server.Requests("/software.html"), 0);
}

// UpdateAvailable "TRUE" makes each start offer the waiting installer, even though the day gap
// would otherwise start a check.
TEST_F(KorvixApp, WaitingInstallerIsOfferedUntilInstalled) {
  server.Serve("/software.html", {200, kPage});
  profile.WriteProfileString(kSection, "UpdateAvailable", "TRUE");
  profile.WriteProfileInt(kSection, "LastUpdateDay", 0);
  clock.now.dayofyear = 300;

  // Declining leaves UpdateAvailable at "TRUE", so the offer comes again on the next start.
  dialogs.installanswer = false;  // "Not Now": the program runs, no check starts
  {
    auto app = MakeApp();
    ASSERT_TRUE(app->InitInstance({}));
    app->WaitForUpdateCheck();
    EXPECT_EQ(profile.GetProfileString(kSection, "UpdateAvailable"), "TRUE");
  }
  EXPECT_EQ(server.Requests("/software.html"), 0);

  // Accepting with the installer file present and the starter succeeding ends the start with no
  // frame and sets UpdateAvailable to "FALSE". The offer counter covers both apps, hence 2.
  dialogs.installanswer = true;  // "Install": the installer starts, the program ends
  WriteFile(env.installerfile, "installer");
  auto app = MakeApp();
  EXPECT_FALSE(app->InitInstance({}));
  EXPECT_EQ(app->MainFrame(), nullptr);
  EXPECT_EQ(dialogs.offers, 2);
  EXPECT_EQ(profile.GetProfileString(kSection, "UpdateAvailable"), "FALSE");
  EXPECT_EQ(started, std::vector<std::string>{env.installerfile});
}

TEST_F(KorvixApp, PlantedInstallerIsNotRunButReported) {
  WriteFile(folder / "planted", "installer");
  // The installer path is a symlink to a real file. The app refuses it with a "File Access Error"
  // that mentions "not a regular file", never calls the starter and keeps running.
  std::filesystem::create_symlink(folder / "planted", env.installerfile);
  profile.WriteProfileString(kSection, "UpdateAvailable", "TRUE");
  dialogs.installanswer = true;
  auto app = MakeApp();
  EXPECT_TRUE(app->InitInstance({}));
  EXPECT_TRUE(started.empty());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, "File Access Error");
  EXPECT_NE(messages.shown[0].text.find("not a regular file"), std::string::npos);
}

// When the starter returns false, its error text appears in the single "File Access Error" message
// and InitInstance still returns true.
TEST_F(KorvixApp, InstallerThatCannotStartIsReportedAndTheProgramRuns) {
  WriteFile(env.installerfile, "installer");
  profile.WriteProfileString(kSection, "UpdateAvailable", "TRUE");
  dialogs.installanswer = true;
  installerstarts = false;
  auto app = MakeApp();
  EXPECT_TRUE(app->InitInstance({}));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, "File Access Error");
  EXPECT_NE(messages.shown[0].text.find("no such program"), std::string::npos);
}

// The last check was on day 360 and today is day 5. Plain subtraction would give a negative gap,
// yet a check is expected, so the gap is counted across the year end. The check stores
// LatestVersion from the page and sets LastUpdateDay to today, 5. With no earlier LatestVersion
// stored, no installer download is requested.
TEST_F(KorvixApp, TwoWeeksAcrossTheYearEndStartsACheckInTheBackground) {
  server.Serve("/software.html", {200, kPage});
  profile.WriteProfileInt(kSection, "LastUpdateDay", 360);
  clock.now.dayofyear = 5;
  auto app = MakeApp();
  ASSERT_TRUE(app->InitInstance({}));
  app->WaitForUpdateCheck();
  EXPECT_EQ(server.Requests("/software.html"), 1);
  EXPECT_EQ(profile.GetProfileString(kSection, "LatestVersion"), "15.4");
  EXPECT_EQ(profile.GetProfileInt(kSection, "LastUpdateDay"), 5);
  EXPECT_EQ(server.Requests("/setup.exe"), 0);
}

TEST_F(KorvixApp, CheckFailureIsShownOnTheInterfaceThread) {
  // The 100-day gap starts a check, and the server answers 404 because no page is served.
  profile.WriteProfileInt(kSection, "LastUpdateDay", 100);  // nothing served: 404
  auto app = MakeApp();
  ASSERT_TRUE(app->InitInstance({}));
  app->WaitForUpdateCheck();
  // The worker's failure must reach the sink only once queued events run on the interface thread.
  // After that exactly one message shows, and LastUpdateDay stays 100 so that a later start tries
  // again.
  EXPECT_TRUE(messages.shown.empty());  // not from the worker itself
  QCoreApplication::processEvents();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Error while checking for Korvix updates.");
  EXPECT_EQ(profile.GetProfileInt(kSection, "LastUpdateDay"), 100);
}

// The check runs at the start; a download it cannot keep must not greet the
// user with a message.
TEST_F(KorvixApp, AnInstallerThatCannotBeCreatedIsNotReportedAtTheStart) {
  // The stored LatestVersion 15.3 is older than the page's 15.4, so the check goes on to download
  // setup.exe.
  server.Serve("/software.html", {200, kPage});
  server.Serve("/setup.exe", {200, "installer"});
  profile.WriteProfileString(kSection, "LatestVersion", "15.3");
  profile.WriteProfileInt(kSection, "LastUpdateDay", 100);
  // A 300-character file name is longer than common filesystems allow for one name, so the
  // download cannot be saved.
  env.installerfile = folder / std::string(300, 'x');
  auto app = MakeApp();
  ASSERT_TRUE(app->InitInstance({}));
  app->WaitForUpdateCheck();
  QCoreApplication::processEvents();
  EXPECT_EQ(server.Requests("/software.html"), 1);
  EXPECT_TRUE(messages.shown.empty());
  // The failed save leaves LatestVersion, LastUpdateDay and UpdateAvailable as they were, so a
  // later start repeats the whole check.
  EXPECT_EQ(profile.GetProfileString(kSection, "LatestVersion"), "15.3");
  EXPECT_EQ(profile.GetProfileInt(kSection, "LastUpdateDay"), 100);
  EXPECT_FALSE(profile.HasKey(kSection, "UpdateAvailable"));
}

// The pointer on each menu entry and toolbar button, as a user moves it:
// the first pane shows the command's prompt from the one table, and loses
// it when the pointer leaves.
TEST_F(KorvixApp, EveryCommandShowsItsPromptInTheFirstPaneWhileThePointerIsOnIt) {
  auto app = MakeApp();
  ASSERT_TRUE(app->InitInstance({}));
  CMainFrame& frame = *app->MainFrame();
  // Four recent files fill the recent-file menu entries, so they are visible and get hovered along
  // with the fixed commands.
  frame.SetRecentFiles({"/a.kvx", "/b.kvx", "/c.kvx", "/d.kvx"});
  // The first status-bar pane is found by its object name, "pane0".
  QLabel* first = frame.statusBar()->findChild<QLabel*>("pane0");
  ASSERT_NE(first, nullptr);
  std::set<int> hovered;
  // Reads the command id from the action's data, compares pane0 with that command's prompt and
  // records the id for the final comparison with the table.
  const auto expectprompt = [&](QAction* action, const char* where) {
    const auto id = static_cast<CommandId>(action->data().toInt());
    EXPECT_EQ(first->text().toStdString(), CommandPrompt(id)) << where << " " << action->text().toStdString();
    hovered.insert(id);
  };

  for (QAction* title : frame.menuBar()->actions()) {
    if (!title->isVisible()) continue;
    // Clicking the centre of a visible menu title opens its menu, so its entries can be hovered.
    QTest::mouseClick(frame.menuBar(), Qt::LeftButton, {}, frame.menuBar()->actionGeometry(title).center());
    QMenu* menu = title->menu();
    ASSERT_TRUE(menu->isVisible()) << title->text().toStdString();
    // Which state enables each entry is not what is tried here.
    for (QAction* entry : menu->actions()) entry->setEnabled(true);
    for (QAction* entry : menu->actions()) {
      if (entry->isSeparator() || !entry->isVisible()) continue;
      // The pointer moves to the centre of each visible non-separator entry in turn.
      QTest::mouseMove(menu, menu->actionGeometry(entry).center());
      expectprompt(entry, "menu entry");
    }
    menu->close();
    // Closing the menu must clear pane0.
    EXPECT_EQ(first->text(), "");
  }

  for (QAction* action : frame.ToolBar()->actions()) {
    QWidget* button = frame.ToolBar()->widgetForAction(action);
    ASSERT_TRUE(action->isEnabled()) << action->text().toStdString();
    // Moving from each button onto pane1 leaves the button, and pane0 must then be empty again.
    QTest::mouseMove(button);
    expectprompt(action, "toolbar button");
    QTest::mouseMove(frame.statusBar()->findChild<QLabel*>("pane1"));
    EXPECT_EQ(first->text(), "") << action->text().toStdString();
  }
  // These six commands must each be present on the toolbar as the same actions the frame returns
  // for their ids.
  for (CommandId id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_APP_ABOUT, ID_VIEW_LOG_FILE, ID_FILE_PRINT})
    EXPECT_TRUE(frame.ToolBar()->actions().contains(frame.CommandAction(id))) << id;

  // Every command of the table is in the window, and was hovered.
  std::set<int> table;
  // Each command may appear only once in kCommandPrompts and must have a non-empty prompt.
  for (const CommandPromptEntry& entry : kCommandPrompts) {
    EXPECT_TRUE(table.insert(entry.command).second) << "twice in the table: " << entry.command;
    EXPECT_FALSE(std::string_view(entry.prompt).empty()) << entry.command;
  }
  // Equal sets mean every command in the table was reachable by hovering, and every hovered
  // command has a prompt in the table.
  EXPECT_EQ(hovered, table);
  EXPECT_EQ(app->ExitInstance(), 0);
}

}  // namespace
}  // namespace korvix
