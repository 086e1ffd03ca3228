/*
 * Drives the modeless Chart Recorder editor, which opens on a right click on a placed recorder.
 * The steps are queued with Then and run by UserSteps while OpenEditor waits for the editor to
 * close. The tests cover moving fields between the available and current lists, colour and
 * scan-rate checks, help, the field limit and the legend height. They also check how field changes
 * affect the recorded samples. ChartPlotRequestsTest saves and recalls plot files in a folder of
 * its own, including progress and cancel of a long save and each kind of file failure.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "help_page_catcher.h"
#include "modeless_editor_fixture.h"
#include "platform/profile.h"
#include "platform/testing/recording_message_sink.h"
#include "properties/chart_recorder_properties.h"
#include "recording/chart_memories.h"
#include "render/font_cell.h"
#include "ui/kit/latin1_edits.h"
#include "ui/kit/system_busy_dlg.h"
#include "ui/properties/chart_recorder_dlg.h"
#include "ui/shell/korvix_view.h"
#include "ui/shell/main_frame.h"
#include "ui/shell/page_editor_ui.h"
#include "ui/view_subsystems.h"

namespace korvix::testing {
namespace {

// Returns the visible recorder editor, or nullptr; steps look it up again each time because the
// editor is modeless.
CChartRecorderDlg* ShownEditor() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<CChartRecorderDlg*>(widget); dialog && dialog->isVisible()) return dialog;
  return nullptr;
}

// Sends only a key press, synchronously, with no release event.
void PressKey(QWidget* widget, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
}

// The editor as the program opens it: a right click on a Chart Recorder
// that a Data Window and a Signal Lamp could feed.
class ChartRecorderDlgTest : public ::testing::Test {
protected:
  // Places a Data Window and a Signal Lamp, which become the editor's two available fields, then
  // the recorder itself.
  void SetUp() override {
    frame.show();
    for (ScreenObjectKind kind :
         {ScreenObjectKind::DataWindow, ScreenObjectKind::SignalLamp, ScreenObjectKind::ChartRecorder})
      frame.CommandAction(PlaceCommand(kind))->trigger();
    // Out from under the recorder, where they were placed.
    doc.m_datawindows[0].y = doc.m_signallamps[0].y = 2000;
    // Cleared after placing, so IsModified reflects only the editor's work.
    doc.SetModifiedFlag(false);
  }

  ChartRecorderRecord& Recorder() { return doc.m_chartrecorders[0]; }

  // Returns once the editor is closed; `user` plays the steps meanwhile.
  void OpenEditor() {
    // Right-clicks the centre of recorder 0 and returns only once every editor it opened has
    // ended.
    const Rect rect = subsystems->PageEditor().Editor().ObjectRect({ScreenObjectKind::ChartRecorder, 0});
    const QPointF inside((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    QWidget* viewport = frame.View()->viewport();
    QMouseEvent press(QEvent::MouseButtonPress, inside, viewport->mapToGlobal(inside), Qt::RightButton, Qt::RightButton,
                      {});
    QApplication::sendEvent(viewport, &press);
    WaitForEditorsEnded(subsystems->Editors());
  }

  // Waits until the editor is shown and ready holds, then acts on the editor found at that moment.
  void Then(std::function<bool(CChartRecorderDlg&)> ready, std::function<void(CChartRecorderDlg&)> act) {
    user.Then([ready] { return ShownEditor() && ready(*ShownEditor()); }, [act] { act(*ShownEditor()); });
  }

  MemoryProfile profile;
  CKorvixDoc doc;
  RecordingMessageSink messages;
  CMainFrame frame{profile};
  CViewSubsystems* subsystems = new CViewSubsystems(frame, doc, profile, messages, {});
  // The callback closes a still-shown editor through CloseEditor.
  UserSteps user{[] {
    if (CChartRecorderDlg* dialog = ShownEditor()) dialog->CloseEditor();
  }};
};

// Available row 1 (the lamp) is added first and row 0 (the window) second, so the field array
// holds lamp then window. Moving the window up changes only the display order. Its colour is set,
// F1 on the plot file opens help, and a scan rate of 5 is refused. The second Close stores 250 and
// 20 horizontal divisions.
TEST_F(ChartRecorderDlgTest, FieldsChangeAtOnceAndCloseStoresTheCheckedSettings) {
  HelpPageCatcher help(kChartRecorderHelpTopic);
  const std::string lamp = doc.m_signallamps[0].idlabel;
  const std::string window = doc.m_datawindows[0].idlabel;
  bool closefocused = false;
  bool swatchshowedfield = false;
  // Add stays disabled until a line of the available list is selected.
  Then([](auto& d) { return d.m_available->count() == 2 && !d.m_addbutton->isEnabled(); },
       [](auto& d) { d.m_available->setCurrentRow(1); });
  Then([](auto& d) { return d.m_addbutton->isEnabled(); }, [](auto& d) { d.m_addbutton->click(); });
  Then([](auto& d) { return d.m_current->count() == 1; }, [](auto& d) { DoubleClickLine(*d.m_available, 0); });
  Then([](auto& d) { return d.m_current->count() == 2 && d.m_available->count() == 0; },
       [](auto& d) { d.m_current->setCurrentRow(1); });
  Then([](auto& d) { return d.m_moveupbutton->isEnabled(); }, [](auto& d) { d.m_moveupbutton->click(); });
  Then([](auto& d) { return d.m_current->currentRow() == 0 && d.m_colour->isEnabled(); },
       [&](auto& d) {
         // Records whether the swatch showed the selected field's colour before it is changed.
         swatchshowedfield = d.m_colour->Colour() == kColorRed;
         d.m_colour->SetColour(Rgb(0, 128, 255));  // as the picker answers
         d.m_plotfile->setFocus();
         PressKey(d.m_plotfile, Qt::Key_F1);
         // Records whether focus sits on Close after F1, which Close's refusal later moves to the
         // scan rate.
         closefocused = d.focusWidget() == d.m_closebutton;
         d.m_scanrate->setText("5");
         // 5 is below the range, so Close shows the one message and keeps the editor open.
         d.m_closebutton->click();
       });
  // The picked colour reaches the field on the next pass, before "Close".
  Then([&](auto& d) { return d.focusWidget() == d.m_scanrate && Recorder().fields[1].colour == Rgb(0, 128, 255); },
       [](auto& d) {
         d.m_scanrate->setText("250");
         // Index 9 is stored as 20 horizontal divisions.
         d.m_hdivsel->setCurrentIndex(9);
         d.m_closebutton->click();
       });

  OpenEditor();

  EXPECT_TRUE(user.Done());
  EXPECT_EQ(ShownEditor(), nullptr);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Please enter an integer between 10 and 9999999.");
  EXPECT_EQ(help.m_opened, QStringList{kChartRecorderHelpTopic});
  EXPECT_TRUE(closefocused);
  EXPECT_TRUE(swatchshowedfield);
  const ChartRecorderRecord& r = Recorder();
  EXPECT_EQ(ChartFieldLines(r), (std::vector<std::string>{window, lamp}));
  EXPECT_EQ(r.fields[1].colour, Rgb(0, 128, 255));  // the Data Window, added second
  EXPECT_EQ(r.fields[0].colour, kColorRed);
  EXPECT_EQ(r.scanrate, 250);
  EXPECT_EQ(r.hdivisions, 20);
  EXPECT_TRUE(doc.IsModified());
}

// The recorder is filled to one field below the limit, and one add reaches it. A double-click
// beyond the limit is refused with one message. The legend height is checked: with H = 20 and ten
// fields, 30 + 10 × 42 = 450, so the factor becomes 22.5. Each term is truncated separately; H =
// 15 gives 22 + 10 × 31.
TEST_F(ChartRecorderDlgTest, EscapeKeepsTheFieldsButNotTheSettingsAndTheRecorderGrowsForItsLegend) {
  for (int n = 0; n < kMaxChartRecorderFields - 1; ++n) AddChartField(Recorder(), "Field" + std::to_string(n));
  // Too small a height for the legend, so the editor must raise it to the minimum.
  Recorder().heightfactor = 1.0;
  const int scanrate = Recorder().scanrate;
  Then([](auto& d) { return d.m_available->count() == 2; }, [](auto& d) { d.m_available->setCurrentRow(0); });
  Then([](auto& d) { return d.m_addbutton->isEnabled(); }, [](auto& d) { d.m_addbutton->click(); });
  Then([](auto& d) { return d.m_current->count() == kMaxChartRecorderFields; },
       [](auto& d) { DoubleClickLine(*d.m_available, 0); });
  Then([&](auto&) { return !messages.shown.empty(); },
       [](auto& d) {
         d.m_scanrate->setText("1000");
         // Escape on the dialog drops the scan rate typed here but keeps the field added above.
         PressKey(&d, Qt::Key_Escape);
       });

  OpenEditor();

  EXPECT_TRUE(user.Done());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, "Entry Error");
  EXPECT_EQ(messages.shown[0].text, "Chart Recorders can not contain more than 10 data fields.");
  EXPECT_EQ(Recorder().fields.Count(), kMaxChartRecorderFields);
  EXPECT_EQ(Recorder().scanrate, scanrate);
  const int H = FontCellSize(Recorder().sizecode).cy;
  const int minimum = static_cast<int>(1.5 * H) + kMaxChartRecorderFields * static_cast<int>(2.1 * H);
  EXPECT_DOUBLE_EQ(Recorder().heightfactor, static_cast<double>(minimum) / H);
}

// The samples hold the values in field-array order: a move changes only
// the display order and keeps them, an added or removed field would not
// fit them.
TEST_F(ChartRecorderDlgTest, MovingAFieldKeepsTheSamplesAndAddingOrRemovingOneEmptiesThem) {
  AddChartField(Recorder(), "Tank1");
  AddChartField(Recorder(), "Pump");
  // The chart memory of recorder 0, whose samples the editor keeps or empties as fields change.
  ChartMemory& memory = subsystems->RunLoop().Runtime().Charts().Memory(0);
  const std::string samples = "09/14/25,13:05:09.42,0005,-012\r\n";
  ASSERT_TRUE(memory.Assign(samples));
  std::vector<std::string> seen;
  Then([](auto& d) { return d.m_current->count() == 2; }, [](auto& d) { d.m_current->setCurrentRow(1); });
  Then([](auto& d) { return d.m_moveupbutton->isEnabled(); }, [](auto& d) { d.m_moveupbutton->click(); });
  Then([](auto& d) { return d.m_current->currentRow() == 0; },
       [&](auto& d) {
         // Taken after the move up: the samples are still there.
         seen.push_back(memory.Bytes());
         d.m_movedownbutton->click();
       });
  Then([](auto& d) { return d.m_current->currentRow() == 1; },
       [&](auto& d) {
         seen.push_back(memory.Bytes());
         // Removing a field changes the field array, so the samples are emptied.
         d.m_removebutton->click();
       });
  Then([](auto& d) { return d.m_current->count() == 1; },
       [&](auto& d) {
         seen.push_back(memory.Bytes());
         // Refilled, so the emptying seen after the add comes from the add itself.
         memory.Assign(samples);
         d.m_available->setCurrentRow(0);
       });
  Then([](auto& d) { return d.m_addbutton->isEnabled(); }, [](auto& d) { d.m_addbutton->click(); });
  Then([](auto& d) { return d.m_current->count() == 2; },
       [&](auto& d) {
         seen.push_back(memory.Bytes());
         d.m_closebutton->click();
       });

  OpenEditor();

  EXPECT_TRUE(user.Done());
  EXPECT_EQ(seen, (std::vector<std::string>{samples, samples, "", ""}));
  EXPECT_TRUE(messages.shown.empty());
}

// Reads the whole file in binary mode, so "\r\n" line ends stay as written.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The temporary stream closes at the end of the statement, so the file is complete when WriteText
// returns.
void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Save and Recall through the editor's buttons, over one plot file in a
// folder of the test's own.
class ChartPlotRequestsTest : public ChartRecorderDlgTest {
protected:
  // Each test starts with an empty folder and two fields, the first coloured blue. The plot file
  // name is padded with blanks so that trimming can be checked. Memory holds kSamples, and the
  // window, last and start dates and times are set to match them.
  void SetUp() override {
    ChartRecorderDlgTest::SetUp();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    AddChartField(Recorder(), "Tank1");
    AddChartField(Recorder(), "Pump");
    Recorder().fields[0].colour = Rgb(0, 0, 255);
    Recorder().plotfile = " " + plot.string() + " ";
    ASSERT_TRUE(Memory().Assign(kSamples));
    // Both marks are set to the byte length of the samples held.
    Books().writepos = Books().readmark = static_cast<int>(kSamples.size());
    Recorder().windowdate = Recorder().lastdate = Recorder().startdate = "09/14/25";
    Recorder().windowtime = Recorder().lasttime = "13:05:10.42";
    Recorder().starttime = "13:05:09.42";
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  ChartMemory& Memory() { return subsystems->RunLoop().Runtime().Charts().Memory(0); }
  ChartMemoryBooks& Books() { return subsystems->RunLoop().Runtime().Charts().Books(0); }

  // Presses the buttons in turn, each once the previous request is done
  // (the busy window no longer holds the editor), then closes the editor.
  void Press(std::vector<QPushButton * CChartRecorderDlg::*> buttons) {
    // The busy window disables the editor, and m_save or m_recall stay nonzero while a request
    // runs; a click waits until neither holds.
    const auto idle = [](CChartRecorderDlg& d) { return d.isEnabled() && d.m_save == 0 && d.m_recall == 0; };
    for (auto button : buttons) Then(idle, [button](auto& d) { (d.*button)->click(); });
    Then(idle, [](auto& d) { d.m_closebutton->click(); });
    // Blocks until the editor is closed, so each call to Press is one whole editing session.
    OpenEditor();
    EXPECT_TRUE(user.Done());
  }

  // Padded values such as "0005" and "-012" are saved as "5" and "-12", and "-000" as "-0", under
  // a header of "Date,Time" and the field labels.
  static inline const std::string kSamples = "09/14/25,13:05:09.42,0005,-012\r\n09/14/25,13:05:10.42,0006,-000\r\n";
  static inline const std::string kSaved =
      "Date,Time,Tank1,Pump\r\n09/14/25,13:05:09.42,5,-12\r\n09/14/25,13:05:10.42,6,-0\r\n";
  // Tests run side by side, so each has a folder of its own, named short
  // enough for "Plot File Name".
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kvxplot" + std::to_string(QCoreApplication::applicationPid()));
  // Written under the padded name set in SetUp.
  std::filesystem::path plot = folder / "plot.txt";
};

TEST_F(ChartPlotRequestsTest, SaveAsksThenWritesTheUnpaddedPlotAndNoKeepsTheOldFile) {
  WriteText(plot, "old");
  // The sink returns these answers to the overwrite questions in order: No for the first Save, Yes
  // for the second.
  messages.answers = {MessageResult::No, MessageResult::Yes};
  Press({&CChartRecorderDlg::m_savebutton});
  EXPECT_EQ(FileText(plot), "old");
  Press({&CChartRecorderDlg::m_savebutton});
  EXPECT_EQ(FileText(plot), kSaved);
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[1].caption, "Save Chart Plot to File");
  EXPECT_EQ(messages.shown[1].buttons, MessageButtons::YesNoDefaultNo);
  // The Save request trims the blanks from the name, and Close keeps the trimmed name.
  EXPECT_EQ(Recorder().plotfile, plot.string());  // trimmed by the request, kept by Close
  EXPECT_EQ(Memory().Bytes(), kSamples);
}

// The plot is written in slices of the loop: the loop goes on turning and the
// progress moves, and Cancel ends the work with no file written.
TEST_F(ChartPlotRequestsTest, CancelWhileALargePlotIsSavedWritesNoFileAndTheLoopTurnsMeanwhile) {
  std::string samples;
  // Many copies of the samples, so that writing them takes many slices of the loop.
  for (int n = 0; n < 400000; ++n) samples += kSamples;
  ASSERT_TRUE(Memory().Assign(samples));
  Books().writepos = Books().readmark = static_cast<int>(samples.size());
  messages.answers = {MessageResult::Yes};
  int turnsWhileBusy = 0;
  std::vector<int> positions;
  // Finds the busy window only while it is shown, so it returns nullptr before the save starts and
  // after it ends.
  const auto busy = [this]() -> CSystemBusyDlg* {
    auto* dialog = frame.findChild<CSystemBusyDlg*>();
    return dialog && dialog->isVisible() ? dialog : nullptr;
  };
  // A zero-interval timer fires on each pass of the event loop. Each pass counts a turn and
  // records the progress bar value when it has changed.
  QTimer turn;
  QObject::connect(&turn, &QTimer::timeout, [&] {
    if (!busy()) return;
    ++turnsWhileBusy;
    const int position = busy()->findChild<QProgressBar*>()->value();
    if (positions.empty() || positions.back() != position) positions.push_back(position);
  });
  turn.start(0);
  Then([](auto& d) { return d.isEnabled(); }, [](auto& d) { d.m_savebutton->click(); });
  // After more than three distinct positions, clicks the busy window's push button to cancel the
  // save.
  user.Then([&] { return positions.size() > 3; }, [&] { busy()->findChild<QPushButton*>()->click(); });
  Then([&](auto& d) { return d.isEnabled() && !busy(); }, [](auto& d) { d.m_closebutton->click(); });
  OpenEditor();
  EXPECT_TRUE(user.Done());
  EXPECT_GT(turnsWhileBusy, 3);
  EXPECT_GT(positions.size(), 3u) << "the progress moved between turns";
  EXPECT_LT(positions.back(), static_cast<int>(samples.size())) << "cancelled before the end";
  EXPECT_EQ(messages.shown.size(), 1u);  // the question only
  // The folder starts empty, so nothing was left behind, neither the plot nor its temporary.
  EXPECT_TRUE(std::filesystem::is_empty(folder)) << "no plot and no temporary";
  EXPECT_TRUE(frame.isEnabled());
}

// The folder "missing" does not exist, so the save cannot open the file; the error follows the
// question as the second message.
TEST_F(ChartPlotRequestsTest, SaveIntoAMissingFolderSaysTheFileCouldNotBeOpened) {
  Recorder().plotfile = (folder / "missing" / "plot.txt").string();
  Press({&CChartRecorderDlg::m_savebutton});
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[1].caption, "File Access Error");
  EXPECT_EQ(messages.shown[1].text, "The file " + Recorder().plotfile + " could not be opened.");
}

// The plot is written beside the file and put in its place in one step;
// when that step fails, what stood there stays.
TEST_F(ChartPlotRequestsTest, ASaveThatCannotWriteItsFileSaysSoAndLeavesWhatStoodThere) {
  // A directory stands where the plot file goes, so putting the written plot in its place fails.
  std::filesystem::create_directory(plot);
  Press({&CChartRecorderDlg::m_savebutton});
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[1].caption, "File Access Error");
  EXPECT_EQ(messages.shown[1].text, "Error while writing data to file.");
  EXPECT_TRUE(std::filesystem::is_directory(plot));
  // The folder still holds only that directory, which shows no temporary file is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

// A save is followed by a change to a label, the samples and autostart, and the recall takes the
// saved labels, samples and window time back. A file whose second header column is not "Time" is
// then refused. Fields and memory stay as they were.
TEST_F(ChartPlotRequestsTest, RecallTakesASavedPlotBackAndABadFileChangesNothing) {
  Press({&CChartRecorderDlg::m_savebutton});
  Recorder().fields[1].label = "Valve";
  Memory().Assign("");
  Books().writepos = Books().readmark = 0;
  Recorder().autostart = 1;
  doc.SetModifiedFlag(false);
  messages.shown.clear();
  Press({&CChartRecorderDlg::m_recallbutton});
  EXPECT_EQ(messages.shown.size(), 1u);  // the question only
  EXPECT_EQ(messages.shown[0].caption, "Recall Chart Plot from File");
  EXPECT_EQ(ChartFieldLines(Recorder()), (std::vector<std::string>{"Tank1", "Pump"}));
  EXPECT_EQ(Recorder().fields[0].colour, Rgb(0, 0, 255));
  // Memory now holds the values as saved, without the zero padding of the original samples.
  EXPECT_EQ(Memory().Bytes(), "09/14/25,13:05:09.42,5,-12\r\n09/14/25,13:05:10.42,6,-0\r\n");
  EXPECT_EQ(Recorder().windowtime, "13:05:10.42");
  EXPECT_EQ(Recorder().autostart, 0);  // cleared in the editor, stored by Close
  EXPECT_TRUE(doc.IsModified());

  const std::string kept = Memory().Bytes();
  // The second header column is not "Time", which the recall refuses.
  WriteText(plot, "Date,Hour,A\r\n");
  messages.shown.clear();
  Press({&CChartRecorderDlg::m_recallbutton});
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[1].caption, "File Access Error");
  EXPECT_EQ(messages.shown[1].text, "Illegal file format. No time found");
  EXPECT_EQ(ChartFieldLines(Recorder()), (std::vector<std::string>{"Tank1", "Pump"}));
  EXPECT_EQ(Memory().Bytes(), kept);
}

// The recall's open fails, so fields, colours, samples, write position and times all stay as they
// were, and the request creates no folder.
TEST_F(ChartPlotRequestsTest, RecallOfAFileThatCannotBeOpenedSaysSoAndLeavesTheRecorderAsItWas) {
  Recorder().plotfile = (folder / "missing" / "plot.txt").string();
  const ChartRecorderRecord before = Recorder();
  Press({&CChartRecorderDlg::m_recallbutton});
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[1].caption, "File Access Error");
  EXPECT_EQ(messages.shown[1].text, "The file " + Recorder().plotfile + " could not be opened.");
  EXPECT_EQ(ChartFieldLines(Recorder()), (std::vector<std::string>{"Tank1", "Pump"}));
  EXPECT_EQ(Recorder().fields[0].colour, Rgb(0, 0, 255));
  EXPECT_EQ(Memory().Bytes(), kSamples);
  EXPECT_EQ(Books().writepos, static_cast<int>(kSamples.size()));
  EXPECT_EQ(Recorder().windowtime, before.windowtime);
  EXPECT_EQ(Recorder().starttime, before.starttime);
  EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

}  // namespace
}  // namespace korvix::testing
