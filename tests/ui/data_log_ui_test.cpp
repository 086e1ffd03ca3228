/*
 * Drives the data logging dialog, the log view, the report setup and the report printing through
 * the main window's commands, then checks what each leaves in the document, the log file, the
 * profile and the message sink. Each fixture test gets its own directory named by process id, a
 * document with the two variables Temp and Flow whose log lives there, and a shown main frame with
 * its view subsystems. A UserSteps object pairs conditions with the actions a user takes once each
 * holds, while Trigger fires a command and turns the event loop until no busy dialog or editor is
 * left. The last test runs a script that ends in an error and checks that the log and the chart
 * samples stop growing at the message.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "automation/step_codes.h"
#include "document/korvix_doc.h"
#include "modal_driver.h"
#include "modeless_editor_fixture.h"
#include "platform/profile.h"
#include "platform/testing/recording_message_sink.h"
#include "qtdraw/testing/pdf_files.h"
#include "ui/kit/latin1_edits.h"
#include "ui/kit/qt_message_sink.h"
#include "ui/kit/system_busy_dlg.h"
#include "ui/recording/data_logging_dlg.h"
#include "ui/recording/log_report_setup_dlg.h"
#include "ui/recording/log_view_dlg.h"
#include "ui/shell/main_frame.h"
#include "ui/view_subsystems.h"
#include "while_running.h"
#include "widget_input.h"

namespace korvix::testing {
namespace {

namespace fs = std::filesystem;

// Returns the first visible top-level window of the type, or nullptr, so one call both waits for a
// dialog to appear and confirms it has gone.
template <class Window>
Window* Shown() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible()) return window;
  }
  return nullptr;
}

// Collects the item texts in row order so a whole list compares against one QStringList.
QStringList Lines(const QListWidget* list) {
  QStringList lines;
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

// Focuses the list before setting its row, as a mouse click would; the first test expects a
// selection in one list to clear the other.
void ClickLine(QListWidget* list, int row) {
  list->setFocus();
  list->setCurrentRow(row);
}

class DataLogUiTest : public ::testing::Test {
protected:
  // The two variables follow Date and Time in the available list, giving it four lines: Date,
  // Time, Temp, Flow.
  void SetUp() override {
    // The process id in the name keeps test processes running at the same time from sharing a log
    // file.
    m_dir = fs::temp_directory_path() / ("korvix_datalog_ui_" + std::to_string(::getpid()));
    fs::create_directories(m_dir);
    doc.m_datalogfile = Log();
    doc.m_variables[doc.m_variables.Add()].idlabel = "Temp";
    doc.m_variables[doc.m_variables.Add()].idlabel = "Flow";
    frame.show();
  }
  // Removes the log along with every other file a test wrote in the directory.
  void TearDown() override { fs::remove_all(m_dir); }

  std::string Log() const { return (m_dir / "DataLog.txt").string(); }
  // Whether a writer of the log would get its lock now.
  bool Lockable() const {
    // Opens the log read-only, then asks for an exclusive lock without waiting: LOCK_NB makes
    // flock fail at once when another descriptor holds the lock, so a held lock reads as false.
    const int fd = ::open(Log().c_str(), O_RDONLY | O_CLOEXEC);
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return locked;
  }
  // Binary mode writes the \r\n line ends byte for byte; each call truncates the log first, so
  // Write("") leaves an empty file.
  void Write(const std::string& bytes) { std::ofstream(Log(), std::ios::binary) << bytes; }
  CDataLogUi& Ui() { return subsystems->DataLog(); }
  // The log view's loading and the editors go on in the loop after the
  // command returned; the driver waits for them as a user would.
  void Trigger(CommandId id) {
    // The action's trigger runs the command; the wait that follows covers the work queued to the
    // loop after it returns.
    frame.CommandAction(id)->trigger();
    TurnUntil(
        [this] { return frame.findChild<CSystemBusyDlg*>() == nullptr && subsystems->Editors().OpenEditors() == 0; });
  }

  fs::path m_dir;
  MemoryProfile profile;
  CKorvixDoc doc;
  RecordingMessageSink messages;
  // Members are built in declaration order, so the profile, the document and the sink exist before
  // the frame and the subsystems that take them.
  CMainFrame frame{profile};
  CViewSubsystems* subsystems = new CViewSubsystems(frame, doc, profile, messages, {});
};

TEST_F(DataLogUiTest, ColumnsAreAddedMovedAndRemovedAtOnceAndEveryChangeResetsTheWidths) {
  CDataLoggingDlg* dialog = nullptr;
  UserSteps user([&] {
    if (dialog) dialog->CloseEditor();
  });
  user.Then([&] { return (dialog = Shown<CDataLoggingDlg>()) != nullptr; },
            [&] {
              EXPECT_EQ(Lines(dialog->m_available), (QStringList{"Date", "Time", "Temp", "Flow"}));
              EXPECT_TRUE(Lines(dialog->m_logged).isEmpty());
              EXPECT_FALSE(dialog->m_addbutton->isEnabled());
              // Column 3's width is set away from its default and the add button forced on with no
              // line selected, so the next step can see that such an add only puts the widths back
              // to 70.
              doc.m_logcolwidth[3] = 5;
              dialog->m_addbutton->setEnabled(true);
              dialog->m_addbutton->click();  // nothing selected: only the widths go back
            });
  user.Then([&] { return doc.m_logcolwidth[3] == 70; },
            [&] {
              EXPECT_EQ(doc.m_logfieldcount, 0);
              // Row 2 is Temp; a double-click adds it as log column 0, takes it off the available
              // list and puts the focus on the close button.
              ClickLine(dialog->m_available, 2);
              DoubleClickLine(*dialog->m_available, 2);
            });
  user.Then([&] { return doc.m_logfieldcount == 1; },
            [&] {
              EXPECT_EQ(doc.m_variables[0].logcolumn, 0);
              EXPECT_EQ(dialog->focusWidget(), dialog->m_closebutton);
              EXPECT_EQ(Lines(dialog->m_available), (QStringList{"Date", "Time", "Flow"}));
              // With Temp gone, row 1 is Time; the add button then appends it after Temp.
              ClickLine(dialog->m_available, 1);
            });
  user.Then([&] { return dialog->m_addbutton->isEnabled(); }, [&] { dialog->m_addbutton->click(); });
  user.Then([&] { return doc.m_logfieldcount == 2; },
            [&] {
              EXPECT_EQ(Lines(dialog->m_logged), (QStringList{"Temp", "Time"}));
              ClickLine(dialog->m_available, 0);
              // Selecting in the logged list clears the available one, which turns the up button
              // on and the add button off.
              ClickLine(dialog->m_logged, 1);
              EXPECT_TRUE(dialog->m_available->selectedItems().isEmpty()) << "one list selected at a time";
            });
  user.Then([&] { return dialog->m_upbutton->isEnabled() && !dialog->m_addbutton->isEnabled(); },
            [&] { dialog->m_upbutton->click(); });
  user.Then([&] { return doc.m_logcoltime == 0; },
            [&] {
              EXPECT_EQ(Lines(dialog->m_logged), (QStringList{"Time", "Temp"}));
              EXPECT_EQ(dialog->LoggedSelection(), 0);
              // A double-click on a logged line removes it: Time's column goes back to -1, Temp
              // stays column 0 and, with nothing selected, remove turns off.
              DoubleClickLine(*dialog->m_logged, 0);
            });
  user.Then([&] { return doc.m_logfieldcount == 1; },
            [&] {
              EXPECT_EQ(doc.m_logcoltime, -1);
              EXPECT_EQ(doc.m_variables[0].logcolumn, 0);
              EXPECT_FALSE(dialog->m_removebutton->isEnabled());
              PressEnter(*dialog);
            });
  // The steps above run while this command's dialog is open; Enter closes it with the document
  // marked modified and no message shown.
  Trigger(ID_RUNLOOP_DATA_LOGGING);
  EXPECT_TRUE(user.Done());
  EXPECT_EQ(Shown<CDataLoggingDlg>(), nullptr);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DataLogUiTest, CloseStoresTheAdjustedTextsOrKeepsTheFocusOnARefusedFieldAndEscapeDropsThem) {
  CDataLoggingDlg* dialog = nullptr;
  UserSteps user([&] {
    if (dialog) dialog->CloseEditor();
  });
  user.Then([&] { return (dialog = Shown<CDataLoggingDlg>()) != nullptr; },
            [&] {
              // Two decimals under unit index 0 are refused: one message, the dialog stays and the
              // focus goes back to the interval.
              dialog->m_interval->setText("1.25");
              dialog->m_unit->setCurrentIndex(0);
              PressEnter(*dialog);
            });
  user.Then([&] { return messages.shown.size() == 1; },
            [&] {
              EXPECT_EQ(messages.shown[0].text, "This field does not support more than one decimal places.");
              EXPECT_TRUE(dialog->isVisible());
              EXPECT_EQ(dialog->focusWidget(), dialog->m_interval);
              // ".5" is stored as "0.5" and the overflow name without its surrounding spaces.
              dialog->m_interval->setText(".5");
              dialog->m_overflow->setText(" Spill.txt ");
              dialog->m_closebutton->click();
            });
  Trigger(ID_RUNLOOP_DATA_LOGGING);
  ASSERT_TRUE(user.Done());
  EXPECT_EQ(doc.m_loginterval, "0.5");
  EXPECT_EQ(doc.m_overflowfile, "Spill.txt");

  // Escape: the texts go, the name that View File stored stays.
  Write("");
  UserSteps again([&] {
    if (dialog) dialog->CloseEditor();
  });
  const std::string renamed = (m_dir / "Other.txt").string();
  again.Then([&] { return (dialog = Shown<CDataLoggingDlg>()) != nullptr; },
             [&] {
               dialog->m_interval->setText("9");
               // The leading space is dropped when View File stores the name, since the check
               // compares the document with the path without it.
               dialog->m_file->setText(QString::fromStdString(" " + renamed));
               // The button is found by its own text, leading space included.
               for (QPushButton* button : dialog->findChildren<QPushButton*>())
                 if (button->text() == " View File") button->click();
             });
  again.Then([&] { return Shown<CLogViewDlg>() != nullptr; }, [&] { PressKey(Shown<CLogViewDlg>(), Qt::Key_Escape); });
  // The dialog is escaped only once the view has closed and the new name is in the document, so
  // Escape discards the interval of 9 but not the stored name.
  again.Then([&] { return Shown<CLogViewDlg>() == nullptr && doc.m_datalogfile == renamed; },
             [&] { PressKey(dialog, Qt::Key_Escape); });
  Trigger(ID_RUNLOOP_DATA_LOGGING);
  EXPECT_TRUE(again.Done());
  EXPECT_EQ(doc.m_loginterval, "0.5");
  EXPECT_EQ(doc.m_datalogfile, renamed);
}

TEST_F(DataLogUiTest, AddAtTheLimitIsRefusedAndClearFileEmptiesTheLogOnlyAfterYes) {
  Write("Date\r\n1\r\n");
  // 1000 fields is the limit, so adding Date must be refused.
  doc.m_logfieldcount = 1000;
  // Answers are taken in order by the messages that ask; the test expects the log to keep its
  // bytes after the first Clear File and to be empty at the end, with three messages shown in all.
  messages.answers = {MessageResult::No, MessageResult::Yes};
  CDataLoggingDlg* dialog = nullptr;
  QPushButton* clear = nullptr;
  UserSteps user([&] {
    if (dialog) dialog->CloseEditor();
  });
  user.Then([&] { return (dialog = Shown<CDataLoggingDlg>()) != nullptr; },
            [&] {
              ClickLine(dialog->m_available, 0);
              // Clear File has no member pointer, so it is found among the dialog's buttons by its
              // text.
              for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text() == "Clear File") clear = button;
            });
  user.Then([&] { return dialog->m_addbutton->isEnabled(); }, [&] { dialog->m_addbutton->click(); });
  user.Then([&] { return messages.shown.size() == 1; },
            [&] {
              EXPECT_EQ(messages.shown[0].caption, "Entry Error");
              EXPECT_EQ(messages.shown[0].text, "The Data Log can not contain more than 1000 data fields.");
              // The refused add leaves Date unlogged.
              EXPECT_EQ(doc.m_logcoldate, -1);
              clear->click();
            });
  user.Then([&] { return messages.shown.size() == 2; },
            [&] {
              EXPECT_EQ(messages.shown[1].caption, "Clear Log File");
              EXPECT_EQ(messages.shown[1].buttons, MessageButtons::YesNoDefaultNo);
              EXPECT_GT(fs::file_size(Log()), 0u);
              clear->click();
            });
  user.Then([&] { return messages.shown.size() == 3; }, [&] { PressKey(dialog, Qt::Key_Escape); });
  Trigger(ID_RUNLOOP_DATA_LOGGING);
  EXPECT_TRUE(user.Done());
  EXPECT_EQ(fs::file_size(Log()), 0u);
  EXPECT_EQ(messages.shown.size(), 3u) << "an emptied log needs no field-order question";
}

TEST_F(DataLogUiTest, TheViewShowsTheLogAndKeepsDraggedWidthsThatChanged) {
  // The header names three columns; the first row carries an extra fourth field and the second row
  // lacks the third, so the table keeps 3 columns and 2 rows and the missing cell holds no value.
  Write("Date,Time,Temp\r\n12/10/26,10:00:00,5,extra\r\n12/10/26,10:00:01\r\n");
  // A stored width shows as the column's width; column 0, with none set here, shows 70.
  doc.m_logcolwidth[1] = 90;
  doc.SetModifiedFlag(false);
  CLogViewDlg* view = nullptr;
  UserSteps user([&] {
    if (view) view->CloseEditor();
  });
  user.Then([&] { return (view = Shown<CLogViewDlg>()) != nullptr; },
            [&] {
              QTableView* table = view->Table();
              ASSERT_EQ(table->model()->columnCount(), 3);
              ASSERT_EQ(table->model()->rowCount(), 2);
              EXPECT_EQ(table->model()->headerData(2, Qt::Horizontal).toString(), "Temp");
              EXPECT_EQ(table->model()->index(0, 2).data().toString(), "5");
              EXPECT_FALSE(table->model()->index(1, 2).data().isValid());
              EXPECT_FALSE(table->isSortingEnabled());
              EXPECT_EQ(table->horizontalHeader()->sectionSize(1), 90);
              EXPECT_EQ(table->horizontalHeader()->sectionSize(0), 70);
              EXPECT_EQ(view->Note()->text().toStdString(),
                        "Adjust the column widths by dragging on the title boarders with the left mouse button. "
                        "These settings will be used when printing the log report.");
              // Only column 2 is dragged; Escape still stores that width, keeps column 1's 90,
              // marks the project modified and writes the window size under LogViewDimensions.
              table->horizontalHeader()->resizeSection(2, 150);
              PressKey(view, Qt::Key_Escape);
            });
  Trigger(ID_VIEW_LOG_FILE);
  EXPECT_TRUE(user.Done());
  EXPECT_EQ(doc.m_logcolwidth[2], 150);
  EXPECT_EQ(doc.m_logcolwidth[1], 90);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_GT(profile.GetProfileInt("LogViewDimensions", "Width"), 0);

  // Unchanged widths leave the project as it was.
  doc.SetModifiedFlag(false);
  UserSteps again([&] {
    if (view) view->CloseEditor();
  });
  again.Then([&] { return (view = Shown<CLogViewDlg>()) != nullptr; },
             [&] { view->findChild<QPushButton*>()->click(); });
  Trigger(ID_VIEW_LOG_FILE);
  EXPECT_TRUE(again.Done());
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(DataLogUiTest, AColumnDraggedNarrowerThanThreeLettersSpringsBack) {
  Write("A,B\r\n1,2\r\n");
  CLogViewDlg* view = nullptr;
  UserSteps user([&] {
    if (view) view->CloseEditor();
  });
  user.Then([&] { return (view = Shown<CLogViewDlg>()) != nullptr; },
            [&] {
              // Lowering the header's own floor lets the resize to 2 pixels go through, so the
              // wait that follows sees the view push it back to MinimumColumnWidth.
              view->Table()->horizontalHeader()->setMinimumSectionSize(1);
              view->Table()->horizontalHeader()->resizeSection(0, 2);
            });
  user.Then([&] { return view->Table()->horizontalHeader()->sectionSize(0) == view->MinimumColumnWidth(); },
            [&] { PressEnter(*view); });
  Trigger(ID_VIEW_LOG_FILE);
  EXPECT_TRUE(user.Done());
}

TEST_F(DataLogUiTest, AnEmptyLogShowsNoColumnsAndALostLineEndIsReportedOnce) {
  // An empty log gives no rows and no message; a last line "3" without a line end is not shown,
  // leaving 2 rows, and is reported once.
  for (const auto& [log, rows, reported] : {std::tuple{"", 0, 0u}, {"A,B\r\n1,2\r\n3", 2, 1u}}) {
    messages.shown.clear();
    Write(log);
    CLogViewDlg* view = nullptr;
    UserSteps user([&] {
      if (view) view->CloseEditor();
    });
    user.Then([&] { return (view = Shown<CLogViewDlg>()) != nullptr; },
              [&, rows = rows] {
                EXPECT_EQ(view->Table()->model()->rowCount(), rows);
                PressEnter(*view);
              });
    Trigger(ID_VIEW_LOG_FILE);
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(messages.shown.size(), reported);
  }
}

TEST_F(DataLogUiTest, CancelWhileLoadingShowsNothing) {
  std::string log = "Date,Time,A,B,C,D,E,F,G,H\r\n";
  // 400000 rows make the load long enough for a step to run while the busy dialog is up.
  for (int r = 0; r < 400000; ++r) log += "12/10/26,10:00:00,1,2,3,4,5,6,7,8\r\n";
  Write(log);
  bool cancelled = false;
  UserSteps user([] {});
  user.Then(
      [&] {
        // The loading began: the progress counts the file's bytes.
        CSystemBusyDlg* busy = Shown<CSystemBusyDlg>();
        // The progress maximum equals the log's size in bytes, which shows the load has begun
        // counting the file.
        return busy && busy->isEnabled() && busy->findChild<QProgressBar*>()->maximum() == static_cast<int>(log.size());
      },
      [&] {
        // The log's writers wait while it loads.
        EXPECT_FALSE(Lockable());
        // The busy dialog's button cancels; afterwards no view or busy dialog is shown and the
        // lock is free again.
        Shown<CSystemBusyDlg>()->findChild<QPushButton*>()->click();
        cancelled = true;
      });
  Trigger(ID_VIEW_LOG_FILE);
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(Shown<CLogViewDlg>(), nullptr);
  EXPECT_EQ(Shown<CSystemBusyDlg>(), nullptr);
  EXPECT_TRUE(Lockable());
}

TEST_F(DataLogUiTest, TheLoopTurnsAndTheProgressMovesWhileALargeLogLoads) {
  std::string log = "Date,Time,A,B,C,D,E,F,G,H\r\n";
  // Row r carries r in column 2, so reading rows back by index shows they were loaded complete and
  // in order.
  for (int r = 0; r < 400000; ++r) log += "12/10/26,10:00:00," + std::to_string(r) + ",2,3,4,5,6,7,8\r\n";
  Write(log);
  int turnsWhileBusy = 0;
  std::vector<int> positions;
  QTimer turn;
  // A zero-interval timer fires on loop turns; while the busy dialog is up it counts them and
  // records each progress value that differs from the last.
  QObject::connect(&turn, &QTimer::timeout, [&] {
    CSystemBusyDlg* busy = Shown<CSystemBusyDlg>();
    if (!busy) return;
    ++turnsWhileBusy;
    const int position = busy->findChild<QProgressBar*>()->value();
    if (positions.empty() || positions.back() != position) positions.push_back(position);
  });
  turn.start(0);
  CLogViewDlg* view = nullptr;
  UserSteps user([&] {
    if (view) view->CloseEditor();
  });
  user.Then([&] { return (view = Shown<CLogViewDlg>()) != nullptr; },
            [&] {
              const QAbstractItemModel* model = view->Table()->model();
              EXPECT_EQ(model->rowCount(), 400000);
              for (const int row : {0, 1, 199999, 399999}) {
                EXPECT_EQ(model->index(row, 2).data().toString(), QString::number(row));
                EXPECT_EQ(model->index(row, 9).data().toString(), "8");
              }
              PressEnter(*view);
            });
  Trigger(ID_VIEW_LOG_FILE);
  EXPECT_TRUE(user.Done());
  // More than three turns and more than two distinct positions show the load gave the loop time
  // and moved the bar between turns.
  EXPECT_GT(turnsWhileBusy, 3);
  EXPECT_GT(positions.size(), 2u) << "the progress moved between turns";
  EXPECT_TRUE(frame.isEnabled());
}

TEST_F(DataLogUiTest, TheLogCommandsWaitForEditModeAndAnUnlockedProject) {
  for (CommandId id : {ID_RUNLOOP_DATA_LOGGING, ID_VIEW_LOG_FILE, ID_FILE_PRINT}) {
    ASSERT_NE(frame.CommandAction(id), nullptr);
    EXPECT_TRUE(frame.CommandAction(id)->isEnabled());
  }
  EXPECT_EQ(frame.CommandAction(ID_VIEW_LOG_FILE)->toolTip(), "ViewLog");
  // As a locked project opens.
  doc.m_lockon = 1;
  frame.View()->OnInitialUpdate();
  for (CommandId id : {ID_RUNLOOP_DATA_LOGGING, ID_VIEW_LOG_FILE, ID_FILE_PRINT})
    EXPECT_FALSE(frame.CommandAction(id)->isEnabled());
}

TEST_F(DataLogUiTest, PrintReportWritesTheChosenPrintersFile) {
  std::string log = "Date,Time,Temp\r\n";
  for (int r = 0; r < 5; ++r) log += "12/10/26,10:00:0" + std::to_string(r) + ",7\r\n";
  Write(log);
  const std::string pdf = (m_dir / "report.pdf").string();
  // The chooser hands back a printer writing to the PDF path, so the report can be read back; five
  // rows fit on one page.
  Ui().SetPrinterChooser([&](QWidget*) { return MakePdfPrinter(pdf); });
  Trigger(ID_FILE_PRINT);
  ASSERT_EQ(PdfPageCount(pdf), 1);
  EXPECT_NE(PdfPageText(pdf, 1).find("Company Name"), std::string::npos);
}

// The report may run over many pages; its name suggests the file of a print
// to a file.
TEST_F(DataLogUiTest, PrintReportOffersAPageRangeForTheNamedReport) {
  Write("Date,Time,Temp\r\n12/10/26,10:00:00,7\r\n");
  bool pagerange = false;
  bool tofile = false;
  QString docname;
  // The driver records the print dialog's options and document name, then rejects, so nothing
  // prints and no message follows.
  ModalDriver<QPrintDialog> driver([&](QPrintDialog& dialog) {
    pagerange = dialog.testOption(QAbstractPrintDialog::PrintPageRange);
    tofile = dialog.testOption(QAbstractPrintDialog::PrintToFile);
    docname = dialog.printer()->docName();
    dialog.reject();
  });
  Trigger(ID_FILE_PRINT);
  EXPECT_EQ(driver.served, 1);
  EXPECT_TRUE(pagerange);
  EXPECT_TRUE(tofile);
  EXPECT_EQ(docname, "Data Log Report");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DataLogUiTest, ReportSetupStoresOnOkAndNothingOnCancel) {
  doc.m_reportbodyfont = 130;
  doc.SetModifiedFlag(false);
  {
    ModalDriver<CLogReportSetupDlg> cancel([](CLogReportSetupDlg& dialog) {
      EXPECT_EQ(dialog.m_bodyfont->currentText(), "72");
      dialog.m_headerfont->setCurrentIndex(0);
      dialog.reject();
    });
    Ui().EditLogReportSetup();
  }
  ASSERT_EQ(messages.shown.size(), 1u);
  // Cancelling still shows this one message; neither font is stored and the project stays
  // unmodified.
  EXPECT_EQ(messages.shown[0].text, "Invalid Dialog Box Selection.");
  EXPECT_EQ(doc.m_reportheaderfont, 160);
  EXPECT_EQ(doc.m_reportbodyfont, 130);
  EXPECT_FALSE(doc.IsModified());

  ModalDriver<CLogReportSetupDlg> ok([](CLogReportSetupDlg& dialog) {
    // Index 14 stores a body font of 90 and the cleared box a shading of 0, while the untouched
    // header font stays 160.
    dialog.m_bodyfont->setCurrentIndex(14);
    dialog.m_shading->setChecked(false);
    dialog.accept();
  });
  Ui().EditLogReportSetup();
  EXPECT_EQ(doc.m_reportbodyfont, 90);
  EXPECT_EQ(doc.m_reportshading, 0);
  EXPECT_EQ(doc.m_reportheaderfont, 160);
  EXPECT_TRUE(doc.IsModified());
}

TEST(LogReportSetupDlgTest, OkStoresAllFourteenFieldsAndRefusesAnOverlongHeader) {
  RecordingMessageSink messages;
  LogReportFields fields;
  CLogReportSetupDlg dialog(nullptr, fields, messages);
  // 21 margin entries, the last one "2.0''"; each combo below is set to an index that the stored
  // fields must echo.
  EXPECT_EQ(dialog.m_margins[0]->count(), 21);
  EXPECT_EQ(dialog.m_margins[0]->itemText(20), "2.0''");
  EXPECT_EQ(dialog.m_headerfont->itemText(15), "8");
  for (int i = 0; i < 4; ++i) dialog.m_margins[i]->setCurrentIndex(i + 1);
  dialog.m_headerfont->setCurrentIndex(2);
  dialog.m_bodyfont->setCurrentIndex(3);
  dialog.m_pagefont->setCurrentIndex(4);
  dialog.m_headeron->setCurrentIndex(2);
  dialog.m_titleson->setCurrentIndex(1);
  dialog.m_pagepos->setCurrentIndex(6);
  dialog.m_grid->setChecked(true);
  dialog.m_shading->setChecked(true);
  dialog.m_spacing->setCurrentIndex(2);
  // A 1001-character title is refused with one message and the dialog left unaccepted.
  dialog.m_title->setPlainText(QString(1001, 'x'));
  dialog.accept();
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  // The title's \n line ends are stored as \r\n.
  dialog.m_title->setPlainText("Plant\nNorth");
  dialog.accept();
  const LogReportFields& ok = dialog.Fields();
  EXPECT_EQ((std::vector<int>{ok.margintop, ok.marginbottom, ok.marginleft, ok.marginright, ok.headerfont, ok.bodyfont,
                              ok.pagefont, ok.headeron, ok.titleson, ok.pagepos, ok.spacing}),
            (std::vector<int>{1, 2, 3, 4, 2, 3, 4, 2, 1, 6, 2}));
  EXPECT_TRUE(ok.grid && ok.shading);
  EXPECT_EQ(ok.title, "Plant\r\nNorth");
}

// Starts from the step defaults for the code and sets both parameters; param2 defaults to empty.
ScriptStep Step(int code, const std::string& param1, const std::string& param2 = "") {
  ScriptStep step = NewScriptStep(code);
  step.param1 = param1;
  step.param2 = param2;
  return step;
}

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty string.
std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A run ended by a label that does not exist, in the program's own window
// with its own message boxes: the user takes a while to press OK, and
// nothing is recorded after, neither a data log record nor a Chart
// Recorder sample of the halted values.
TEST(RunEndedByAnErrorTest, NothingIsRecordedAfterTheIllegalOperationMessage) {
  struct Case {
    // Each case puts a label no variable has in one place: the formula of the Math Conversion or
    // the Chart Recorder's field.
    const char* what;
    const char* formula;  // of the Math Conversion after the pause
    const char* field;    // the Chart Recorder's
  };
  for (const Case& c : {Case{"a Math Conversion step", "{Levle} * 2", "Level"},
                        Case{"a Chart Recorder field", "{Level} * 2", "Levle"}}) {
    const fs::path dir = fs::temp_directory_path() / ("korvix_run_end_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    MemoryProfile profile;
    CKorvixDoc doc;
    doc.m_datalogfile = (dir / "DataLog.txt").string();
    // The log gets a record every 0.1 with Time in column 0, Lamp in column 1 and Level, reading
    // 21 and not reset on run, in column 2.
    doc.m_loginterval = "0.1";
    doc.m_logintervalunit = 0;
    doc.m_logfieldcount = 3;
    doc.m_logcoltime = 0;
    VariableRecord& level = doc.m_variables[doc.m_variables.Add()];
    level.idlabel = "Level";
    level.valuetext = "21";
    level.resetonrun = 0;
    level.logcolumn = 2;
    SignalLampRecord& lamp = doc.m_signallamps[doc.m_signallamps.Add()];
    lamp.idlabel = "Lamp";
    lamp.logcolumn = 1;
    ChartRecorderRecord& recorder = doc.m_chartrecorders[doc.m_chartrecorders.Add()];
    recorder.idlabel = "Chart";
    recorder.fields[recorder.fields.Add()].label = c.field;
    ScriptRecord& script = doc.m_scripts[doc.m_scripts.Add()];
    script.idlabel = "atstart";
    for (const ScriptStep& step : {Step(16, "Lamp"), Step(2, "350"), Step(20, "Level", c.formula)})
      script.steps.Add(step);
    doc.m_runinitscript = script.idlabel;

    // Made before the window, whose run-time core tells it to the end.
    QtMessageSink messages;
    CMainFrame frame{profile};
    messages.SetOwner(&frame);
    CViewSubsystems* subsystems = new CViewSubsystems(frame, doc, profile, messages, {});
    frame.show();
    ViewRuntime& runtime = subsystems->RunLoop().Runtime();
    std::string caption;
    std::string logatmessage;
    std::string samplesatmessage;
    // At the message the driver saves the caption, the log's bytes and the chart's sample bytes,
    // then presses OK 300 ms later.
    ModalDriver<QMessageBox> user([&](QMessageBox& box) {
      caption = box.windowTitle().toStdString();
      logatmessage = FileText(doc.m_datalogfile);
      samplesatmessage = runtime.Charts().Memory(0).Bytes();
      // Long enough for the next timed record to fall due meanwhile.
      QTimer::singleShot(300, &box, [&box] { box.button(QMessageBox::Ok)->click(); });
    });
    // Halts the loop after 20 seconds, so the wait returns even if the error never ends the run.
    QTimer::singleShot(20000, &frame, [&] { runtime.HaltRunLoop(); });
    frame.CommandAction(ID_RUNLOOP_START)->trigger();
    WaitWhileRunning(runtime);

    EXPECT_FALSE(runtime.IsRunning()) << c.what;
    EXPECT_EQ(user.served, 1) << c.what;
    EXPECT_EQ(caption, "Illegal Operation") << c.what;
    // Log and samples must equal what they held when the message opened.
    EXPECT_EQ(FileText(doc.m_datalogfile), logatmessage) << c.what;
    EXPECT_EQ(runtime.Charts().Memory(0).Bytes(), samplesatmessage) << c.what;
    // Every record is of the running plant: the lamp on, the level as read.
    std::istringstream records(logatmessage);
    std::string line;
    // Skips the header line; getline drops only the \n, so each record ends in \r.
    std::getline(records, line);
    int count = 0;
    // From its first comma on, each record must read ",On,21\r": the lamp on and the level as
    // read.
    for (; std::getline(records, line); ++count) EXPECT_EQ(line.substr(line.find(',')), ",On,21\r") << c.what;
    // Records exist only in the case whose chart field is Level; with the unknown chart field the
    // log holds no record below its header.
    EXPECT_EQ(count > 0, std::string(c.field) == "Level") << c.what;
    // Each case removes its directory, so the next starts with no log.
    fs::remove_all(dir);
  }
}

}  // namespace
}  // namespace korvix::testing
