/*
 * Wires the data log's commands into the main frame and carries them out. The Data Logging editor
 * runs modelessly in the EditorLoop: its buttons become requests handled against the document, its
 * writeback stores the accepted settings, and its end runs the field-order check. Viewing the log
 * reads the file in time slices under the BusyWork window into a LogLoad of its own, then opens
 * the table in a separate log view. Printing builds a LogReportDocument over the shared memory
 * file. The menu and toolbar handlers refuse to act while the Run-Loop runs or the project is
 * locked.
 */
#include "ui/recording/data_log_ui.h"

#include <QAction>
#include <QPrinter>
#include <QToolBar>

#include <algorithm>
#include <optional>

#include "editorloop/editor_message_sink.h"
#include "properties/shared_checks.h"
#include "qtdraw/qt_font_measure.h"
#include "qtdraw/qt_print_job.h"
#include "recording/log_column_edits.h"
#include "recording/log_field_order.h"
#include "recording/log_report_document.h"
#include "recording/log_sources.h"
#include "recording/log_table.h"
#include "ui/kit/busy_work.h"
#include "ui/recording/data_logging_dlg.h"
#include "ui/recording/log_report_setup_dlg.h"
#include "ui/recording/log_view_dlg.h"
#include "ui/shell/main_frame.h"
#include "ui/shell/toolbar_icons.h"

namespace korvix {

namespace {

constexpr const char* kDataLoggingText = "Data Logging";
constexpr const char* kViewLogTip = "ViewLog";
constexpr const char* kPrintTip = "Print";
constexpr const char* kPrintFailedCaption = "Print";
constexpr const char* kPrintFailedText = "The printer did not accept the Data Log Report.";
constexpr const char* kLoadingText = "Loading file, please wait.";
// However fast the machine reads, the progress of a large log moves every
// few megabytes.
constexpr int kLogBlocksPerSlice = 4;
constexpr const char* kTooManyFieldsText = "The Data Log can not contain more than 1000 data fields.";
constexpr const char* kClearCaption = "Clear Log File";
constexpr const char* kClearQuestion = "Are you sure you want to erase all \rpreviously recorded data in log file?";

// The Data Logging editor and what its requests share, alive until it
// ended.
struct DataLoggingSession {
  // The dialog and its sink live in a shared session, so the requests and the end callback can
  // still reach them after OnRunLoopDataLogging has returned.
  DataLoggingSession(QWidget* frame, DataLoggingFields fields, EditorLoop& loop)
      : dialog(frame, std::move(fields)), messages(loop) {}
  CDataLoggingDlg dialog;
  EditorMessageSink messages;
  // Filled only by a close whose check passed; writeback reads it only when m_accept is 1.
  DataLoggingFields accepted;
};

}  // namespace

CDataLogUi::CDataLogUi(CMainFrame& frame, CKorvixDoc& doc, Profile& profile, MessageSink& messages, EditorLoop& editors,
                       ViewRuntime& runtime, PrinterChooser chooser)
    : m_frame(frame),
      m_doc(doc),
      m_profile(profile),
      m_messages(messages),
      m_editors(editors),
      m_runtime(runtime),
      m_chooser(std::move(chooser)),
      m_memfile(messages, m_clock),
      m_load(&frame) {
  // Greyed with the Run-Loop menu's other editors.
  frame.AddCommand(kRunLoopMenu, ID_RUNLOOP_DATA_LOGGING, kDataLoggingText, [this] { OnRunLoopDataLogging(); });
  frame.AddToolBarCommand(
      ID_VIEW_LOG_FILE, kViewLogTip, [this] { OnViewLogFile(); }, QStyle::SP_FileDialogContentsView);
  frame.AddToolBarCommand(
      ID_FILE_PRINT, kPrintTip, [this] { OnFilePrint(); }, PrinterIcon(frame.ToolBar()->iconSize()));
  // CommandUpdate re-runs the enables, so the View Log and Print buttons follow the run state and
  // the lock; the direct call sets them at start.
  connect(&frame, &CMainFrame::CommandUpdate, this, &CDataLogUi::OnUpdateViewLogFile);
  OnUpdateViewLogFile();
}

// Editing needs both a stopped Run-Loop and m_lockon at zero.
bool CDataLogUi::EditMode() { return !m_runtime.IsRunning() && m_doc.m_lockon == 0; }

// No permission of the lock names the log, so a locked project keeps it
// shut as it keeps the editors.
bool CDataLogUi::ViewLogAllowed() { return EditMode(); }

void CDataLogUi::OnUpdateViewLogFile() {
  for (CommandId id : {ID_VIEW_LOG_FILE, ID_FILE_PRINT}) {
    if (QAction* action = m_frame.CommandAction(id)) action->setEnabled(ViewLogAllowed());
  }
}

void CDataLogUi::OnViewLogFile() {
  // The handlers test the permission again instead of relying on the action's enabled state.
  if (ViewLogAllowed()) ViewDataLog();
}

void CDataLogUi::OnFilePrint() {
  if (ViewLogAllowed()) PrintReport();
}

void CDataLogUi::OnRunLoopDataLogging() {
  if (!EditMode()) return;
  // The end callback keeps a copy of this shared_ptr, which keeps the dialog and sink alive as
  // long as the editor; the requests hold plain references to them.
  auto session = std::make_shared<DataLoggingSession>(&m_frame, LoadDataLoggingFields(m_doc), m_editors);
  CDataLoggingDlg& dialog = session->dialog;
  MessageSink& messages = session->messages;
  dialog.ShowEditor();
  // -1 selects no row in either list, because Fill ignores an index outside the list.
  dialog.FillAvailableFields(AvailableLogFields(m_doc), -1);
  dialog.FillLoggedFields(LogColumnTitles(m_doc), -1);

  // Rebuilds both lists after any change to the columns, selects `logged` in the logged list, and
  // marks the document changed.
  const auto refill = [this, &dialog](int logged) {
    dialog.FillAvailableFields(AvailableLogFields(m_doc), -1);
    dialog.FillLoggedFields(LogColumnTitles(m_doc), logged);
    m_doc.SetModifiedFlag();
  };
  // View File and Print Report use the name as typed, trimmed, and keep it.
  const auto storename = [this, &dialog] {
    const std::string name = TrimEntry(dialog.Fields().datalogfile);
    dialog.SetFileName(name);
    m_doc.m_datalogfile = name;
  };
  const auto add = [this, &dialog, &messages, refill] {
    // The limit is tested before the widths are reset, so a full log keeps its saved widths.
    if (LogColumnsFull(m_doc)) {
      messages.Show(kEntryErrorCaption, kTooManyFieldsText, MessageIcon::Exclamation);
      return;
    }
    ResetLogColumnWidths(m_doc);
    const int available = dialog.AvailableSelection();
    // With no selection, or when AddLogColumn refuses the field, the lists are not rebuilt.
    if (available < 0 || !AddLogColumn(m_doc, available)) return;
    refill(-1);
  };
  const auto remove = [this, &dialog, refill] {
    ResetLogColumnWidths(m_doc);
    const int line = dialog.LoggedSelection();
    if (line < 0) return;
    RemoveLogColumn(m_doc, line);
    refill(-1);
  };
  const auto move = [this, &dialog](int step) {
    ResetLogColumnWidths(m_doc);
    const int line = dialog.LoggedSelection();
    const int target = line + step;
    if (line < 0 || target < 0 || target >= m_doc.m_logfieldcount) return;
    SwapLogColumns(m_doc, line, target);
    // Only the logged list is rebuilt, and the moved column stays selected at its new line.
    dialog.FillLoggedFields(LogColumnTitles(m_doc), target);
    m_doc.SetModifiedFlag();
  };
  const auto close = [session = session.get()] {
    CDataLoggingDlg& editor = session->dialog;
    DataLoggingFields fields = editor.Fields();
    // A refused check puts the focus on the field it names and leaves the editor open. An accepted
    // check copies the fields as the check left them and sets m_accept and m_open for the loop to
    // end the editor.
    const OkCheck<DataLoggingField> check = CheckDataLoggingFields(fields, session->messages);
    if (!check.Accepted()) return editor.FocusField(*check.focus);
    session->accepted = fields;
    editor.m_accept = 1;
    editor.m_open = 0;
  };

  EditorPass pass;
  pass.requests = {
      {&dialog.m_viewfile,
       [this, &dialog, storename] {
         storename();
         // The editor takes no input while the log loads under it.
         dialog.DisableWindow();
         // The callback enables the editor again however the load ended, because ViewDataLog runs
         // `loaded` on every ending.
         ViewDataLog([&dialog] { dialog.EnableWindowAndFocus(); });
       }},
      {&dialog.m_clearfile,
       [this, &dialog, &messages] {
         // Clear File trims the name and puts it back in the edit. Unlike View File and Print
         // Report, it does not store the name in the document.
         const std::string name = TrimEntry(dialog.Fields().datalogfile);
         dialog.SetFileName(name);
         // Only a Yes erases the file; No is the default button.
         if (messages.Show(kClearCaption, kClearQuestion, MessageIcon::Exclamation, MessageButtons::YesNoDefaultNo) ==
             MessageResult::Yes)
           m_runtime.Log().ClearDataLog(LogPath(name));
       }},
      {&dialog.m_reportsetup, [this] { EditLogReportSetup(); }},
      {&dialog.m_printreport,
       [this, storename] {
         storename();
         PrintReport();
       }},
      {&dialog.m_add, add},
      {&dialog.m_remove, remove},
      {&dialog.m_moveup, [move] { move(-1); }},
      {&dialog.m_movedown, [move] { move(1); }},
      {&dialog.m_closerequest, close},
  };
  // The buttons follow the two lists' selections after each pass.
  pass.enables = [&dialog] { dialog.EnableButtons(); };
  pass.writeback = [this, session = session.get()] {
    // Nothing is stored unless a close was accepted.
    if (session->dialog.m_accept != 1) return;
    StoreDataLoggingFields(session->accepted, m_doc);
    m_doc.SetModifiedFlag();
  };
  m_editors.Open(dialog, std::move(pass), [this, session](EditorEnd end) {
    // A quit ended the editor with its log still loading.
    m_load.Abandon();
    // A quit skips the field-order check. Any other ending checks the log at the stored file name
    // against the columns, and passes a way to clear the file.
    if (end == EditorEnd::Quit) return;
    CheckLogFieldOrder(m_doc, LogPath(m_doc.m_datalogfile), m_memfile, m_messages,
                       [this](const std::string& path) { m_runtime.Log().ClearDataLog(path); });
  });
}

namespace {

// A log being read under the busy window, a slice at a time, into memory of
// its own: whichever way the loading ends, what it read goes with it.
struct LogLoad {
  LogLoad(MessageSink& messages, MillisecondClock& clock) : memfile(messages, clock) {}
  TextMemFile memfile;
  std::optional<LogTableReader> reader;
  LogRead state = LogRead::Reading;
};

}  // namespace

void CDataLogUi::ViewDataLog(std::function<void()> loaded) {
  // Each view gets a new LogLoad, shared by the step and end callbacks; its memory file is
  // released when both are gone.
  auto load = std::make_shared<LogLoad>(m_messages, m_clock);
  m_load.Start(
      kLoadingText,
      [this, load](CSystemBusyDlg& busy, const std::function<bool()>& intime) {
        // The first step opens the file with the busy window disabled. If the file cannot be
        // opened, returning true ends the loading at once with no reader.
        if (!load->reader) {
          busy.setEnabled(false);
          if (!load->memfile.BeginLoad(LogPath(m_doc.m_datalogfile))) return true;
          busy.setEnabled(true);
          // The progress range is the file's size, which is cut to int.
          busy.SetRange(0, static_cast<int>(load->memfile.FileSize()));
          load->reader.emplace(load->memfile);
        }
        int blocks = 0;
        // Each slice reads at most kLogBlocksPerSlice blocks and stops sooner once intime fails.
        // The count is tested first, so with 4 the fifth call returns false without asking intime.
        load->state = load->reader->Read([&] { return blocks++ < kLogBlocksPerSlice && intime(); });
        // The size read is capped at FileSize, so the position never passes the range.
        busy.SetPos(static_cast<int>(std::min(load->memfile.Size(), load->memfile.FileSize())));
        // Returning true ends the loading; Reading asks for another slice.
        return load->state != LogRead::Reading;
      },
      [this, load, loaded = std::move(loaded)](bool finished) {
        std::optional<LogTable> table;
        // Only a finished load whose reader reached Complete gives a table. A file that failed to
        // open leaves the state at Reading, so the empty reader is never touched.
        if (finished && load->state == LogRead::Complete) table = load->reader->TakeTable();
        // The reader is dropped before the memory file it was built over is emptied.
        load->reader.reset();
        load->memfile.Empty();
        // `loaded` runs before the view opens, so the Data Logging editor gets its window back
        // first.
        if (loaded) loaded();
        if (table) ShowLogTable(std::move(*table));
      });
}

void CDataLogUi::ShowLogTable(LogTable table) {
  // The end callback holds the only lasting shared_ptr, so the view lives until its editor ends;
  // the pass callbacks use the raw pointer.
  auto view = std::make_shared<CLogViewDlg>(&m_frame, m_profile);
  view->SetTable(std::move(table), m_doc.m_logcolwidth);
  view->ShowEditor();
  EditorPass pass;
  pass.enables = [view = view.get()] { view->KeepMinimumWidths(); };
  pass.writeback = [this, view = view.get()] {
    // The document is marked changed only when StoreWidths reports a change.
    if (view->StoreWidths(m_doc.m_logcolwidth)) m_doc.SetModifiedFlag();
  };
  m_editors.Open(*view, std::move(pass), [view](EditorEnd) {});
}

void CDataLogUi::EditLogReportSetup() {
  // Report setup is modal: exec blocks until the dialog closes, and anything but Accepted stores
  // nothing.
  CLogReportSetupDlg dialog(&m_frame, LoadLogReportFields(m_doc, m_messages), m_messages);
  if (dialog.exec() != QDialog::Accepted) return;
  StoreLogReportFields(dialog.Fields(), m_doc);
  m_doc.SetModifiedFlag();
}

void CDataLogUi::PrintReport() {
  std::unique_ptr<QPrinter> printer = m_chooser(&m_frame);
  if (!printer) return;
  QtPrintJob job(*printer);
  QtFontMeasure fonts;
  // The report reads the log through m_memfile, the same memory file the field-order check uses.
  LogReportDocument document(m_doc, LogPath(m_doc.m_datalogfile), m_memfile, fonts);
  // Only a Failed outcome is reported; a cancelled printer choice has already returned above.
  if (PrintDocument(job, document, QtPrintJob::ChosenRange(*printer)) == PrintOutcome::Failed)
    m_messages.Show(kPrintFailedCaption, kPrintFailedText, MessageIcon::Exclamation);
}

}  // namespace korvix
