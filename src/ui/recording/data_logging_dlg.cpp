/*
 * Builds the Data Logging editor's window: the settings grid, the available and logged field lists
 * with their move buttons, and the file and report buttons. The buttons act on nothing themselves;
 * each one raises a request member that the editor loop hands to the owner. The owner refills the
 * lists through FillAvailableFields and FillLoggedFields and reads the settings through Fields.
 * The focus filter keeps a selection in one list at a time, and EnableButtons ties the buttons to
 * that selection.
 */
#include "ui/recording/data_logging_dlg.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/kit/cut_line_tips.h"
#include "ui/kit/latin1.h"
#include "ui/kit/latin1_edits.h"
#include "ui/shell/help.h"

namespace korvix {

namespace {

constexpr const char* kCaption = "Data Logging Properties";
constexpr const char* kIntervalLabel = "Log data every";
constexpr const char* kUnitNames[] = {"Seconds", "Minutes", "Hours", "Days"};
constexpr const char* kFileLabel = "Log File Name";
constexpr const char* kOverflowLabel = "Overflow File";
constexpr const char* kScheduleLabel = "Clear-File Schedule";
constexpr const char* kScheduleNames[] = {"Never", "Start-Up", "Run Loop", "Log Event"};
constexpr const char* kAvailableLabel = "Available Data Fields";
constexpr const char* kLoggedLabel = "Data Fields to Log";
constexpr const char* kViewFileText = " View File";
constexpr const char* kClearFileText = "Clear File";
constexpr const char* kReportSetupText = "Report Setup";
constexpr const char* kPrintReportText = "Print Report";
constexpr const char* kAddText = "Add to List ->";
constexpr const char* kRemoveText = "<- Remove";
constexpr const char* kMoveUpText = "Move Up";
constexpr const char* kMoveDownText = "Move Down";
constexpr const char* kCloseText = "Close";

// `index` picks an entry by position, so the stored unit and schedule are indexes into the name
// arrays; a logintervalunit of 1 shows "Minutes".
QComboBox* MakeCombo(const auto& names, int index) {
  auto* combo = new QComboBox;
  for (const char* name : names) combo->addItem(name);
  combo->setCurrentIndex(index);
  return combo;
}

// Rebuilds the list from scratch. A `selected` outside 0 to count-1, such as -1, leaves no row
// selected.
void Fill(QListWidget* list, const std::vector<std::string>& lines, int selected) {
  list->clear();
  for (const std::string& line : lines) list->addItem(ToQString(line));
  if (selected >= 0 && selected < list->count()) list->setCurrentRow(selected);
}

// Returns the row of the first selected item, or -1 when none is selected. It reads the selection
// rather than the current row, so a list whose selection was cleared counts as having none.
int Selected(const QListWidget* list) {
  const QList<QListWidgetItem*> items = list->selectedItems();
  return items.isEmpty() ? -1 : list->row(items.front());
}

}  // namespace

CDataLoggingDlg::CDataLoggingDlg(QWidget* mainwindow, const DataLoggingFields& fields)
    : ModelessEditorDialog(mainwindow),
      m_available(new QListWidget),
      m_logged(new QListWidget),
      m_addbutton(new QPushButton(kAddText)),
      m_removebutton(new QPushButton(kRemoveText)),
      m_upbutton(new QPushButton(kMoveUpText)),
      m_downbutton(new QPushButton(kMoveDownText)),
      m_closebutton(new QPushButton(kCloseText)),
      m_interval(new Latin1LineEdit(kLogIntervalLimit)),
      m_unit(MakeCombo(kUnitNames, fields.logintervalunit)),
      m_file(new Latin1LineEdit(kLogFileNameLimit)),
      m_overflow(new Latin1LineEdit(kLogFileNameLimit)),
      m_schedule(MakeCombo(kScheduleNames, fields.logclearschedule)) {
  setWindowTitle(kCaption);
  m_interval->setAlignment(Qt::AlignRight);
  m_interval->SetText(fields.loginterval);
  m_file->SetText(fields.datalogfile);
  m_overflow->SetText(fields.overflowfile);

  auto* settings = new QGridLayout;
  settings->addWidget(new QLabel(kIntervalLabel), 0, 0);
  auto* interval = new QHBoxLayout;
  interval->addWidget(m_interval);
  interval->addWidget(m_unit);
  settings->addLayout(interval, 0, 1);
  settings->addWidget(new QLabel(kScheduleLabel), 0, 2);
  settings->addWidget(m_schedule, 0, 3);
  settings->addWidget(new QLabel(kFileLabel), 1, 0);
  settings->addWidget(m_file, 1, 1, 1, 3);
  settings->addWidget(new QLabel(kOverflowLabel), 2, 0);
  settings->addWidget(m_overflow, 2, 1, 1, 3);
  // Caps the interval edit at the width of six zeros plus 12 pixels.
  m_interval->setMaximumWidth(m_interval->fontMetrics().horizontalAdvance("000000") + 12);

  auto* available = new QGroupBox(kAvailableLabel);
  (new QVBoxLayout(available))->addWidget(m_available);
  auto* logged = new QGroupBox(kLoggedLabel);
  (new QVBoxLayout(logged))->addWidget(m_logged);
  auto* moves = new QVBoxLayout;
  moves->addStretch();
  for (QPushButton* button : {m_addbutton, m_removebutton, m_upbutton, m_downbutton}) moves->addWidget(button);
  moves->addStretch();
  auto* lists = new QHBoxLayout;
  lists->addWidget(available, 1);
  lists->addLayout(moves);
  lists->addWidget(logged, 1);

  auto* viewfile = new QPushButton(kViewFileText);
  auto* clearfile = new QPushButton(kClearFileText);
  auto* reportsetup = new QPushButton(kReportSetupText);
  auto* printreport = new QPushButton(kPrintReportText);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {viewfile, clearfile, reportsetup, printreport}) buttons->addWidget(button);
  buttons->addStretch();
  buttons->addWidget(m_closebutton);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(settings);
  layout->addLayout(lists, 1);
  layout->addLayout(buttons);

  // Turning auto-default off on these buttons means Enter does not press whichever of them last
  // had the focus.
  for (QPushButton* button :
       {viewfile, clearfile, reportsetup, printreport, m_addbutton, m_removebutton, m_upbutton, m_downbutton}) {
    button->setAutoDefault(false);
  }
  // Stay keeps the focus where it was after these requests; Add and Remove use ConnectRequest's
  // default.
  ConnectRequest(viewfile, m_viewfile, FocusAfter::Stay);
  ConnectRequest(clearfile, m_clearfile, FocusAfter::Stay);
  ConnectRequest(reportsetup, m_reportsetup, FocusAfter::Stay);
  ConnectRequest(printreport, m_printreport, FocusAfter::Stay);
  ConnectRequest(m_addbutton, m_add);
  ConnectRequest(m_removebutton, m_remove);
  ConnectRequest(m_upbutton, m_moveup, FocusAfter::Stay);
  ConnectRequest(m_downbutton, m_movedown, FocusAfter::Stay);
  ShowCutLinesAsTips(m_available);
  ShowCutLinesAsTips(m_logged);
  // A double-click raises the same request as Add in the available list and as Remove in the
  // logged list.
  ConnectDoubleClick(m_available, m_add);
  ConnectDoubleClick(m_logged, m_remove);
  SetCloseButton(m_closebutton, &m_closerequest);
  // The filter lets a list that takes the focus clear the other list's selection.
  m_available->installEventFilter(this);
  m_logged->installEventFilter(this);
  AddHelpKey(this, kDataLoggingHelpTopic);
  resize(640, 420);
}

bool CDataLoggingDlg::eventFilter(QObject* watched, QEvent* event) {
  // Clearing the other list keeps a selection in only one list, so Add and the logged-list buttons
  // are not enabled together. For example, clicking into the logged list deselects the available
  // field and disables Add.
  if (event->type() == QEvent::FocusIn) {
    if (watched == m_available) m_logged->clearSelection();
    if (watched == m_logged) m_available->clearSelection();
  }
  // The event then goes on to the base filter, so the focus change itself is not swallowed.
  return ModelessEditorDialog::eventFilter(watched, event);
}

DataLoggingFields CDataLoggingDlg::Fields() const {
  // The values follow the order of DataLoggingFields: the interval, the unit index, the file, the
  // overflow file and the schedule index.
  return {m_interval->Text(), m_unit->currentIndex(), m_file->Text(), m_overflow->Text(), m_schedule->currentIndex()};
}

void CDataLoggingDlg::SetFileName(const std::string& name) { m_file->SetText(name); }

void CDataLoggingDlg::FocusField(DataLoggingField field) {
  // Any field other than Interval and FileName focuses the overflow edit.
  Latin1LineEdit* edit = field == DataLoggingField::Interval   ? m_interval
                         : field == DataLoggingField::FileName ? m_file
                                                               : m_overflow;
  edit->setFocus();
  // Selecting all the text lets typing replace the refused entry.
  edit->selectAll();
}

void CDataLoggingDlg::FillAvailableFields(const std::vector<std::string>& fields, int selected) {
  Fill(m_available, fields, selected);
}

void CDataLoggingDlg::FillLoggedFields(const std::vector<std::string>& fields, int selected) {
  Fill(m_logged, fields, selected);
}

int CDataLoggingDlg::AvailableSelection() const { return Selected(m_available); }

int CDataLoggingDlg::LoggedSelection() const { return Selected(m_logged); }

void CDataLoggingDlg::EnableButtons() {
  // Move Up and Move Down are enabled for any logged selection, even at the ends of the list; the
  // owner's move ignores steps past either end.
  const bool logged = LoggedSelection() >= 0;
  m_addbutton->setEnabled(AvailableSelection() >= 0);
  m_removebutton->setEnabled(logged);
  m_upbutton->setEnabled(logged);
  m_downbutton->setEnabled(logged);
}

}  // namespace korvix
