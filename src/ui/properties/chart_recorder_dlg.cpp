/*
 * Builds the modeless "Chart Recorder Properties" window. A field table binds the plot file, font
 * size, grid divisions, span unit, ID label and autostart controls to ChartRecorderSettings. Scan
 * rate and span are plain text edits, registered only for focus, that the check parses. Two lists,
 * the available labels and the chart's current fields, pair with buttons that only set request
 * fields for the caller to serve; the caller then refills the lists and calls EnableControls. OnOK
 * reads the table, runs CheckChartRecorderEntries and shows the cleaned values, then either
 * focuses the refused edit or stores the settings, sets m_accepted and closes.
 */
#include "ui/properties/chart_recorder_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "properties/property_choices.h"
#include "properties/shared_checks.h"
#include "ui/kit/cut_line_tips.h"
#include "ui/kit/latin1.h"
#include "ui/kit/latin1_edits.h"
#include "ui/properties/property_dialog.h"
#include "ui/shell/help.h"

namespace korvix {

namespace {

constexpr const char* kCaption = "Chart Recorder Properties";
constexpr const char* kPlotFileLabel = "Plot File Name";
constexpr const char* kFontSizeLabel = "Font Size";
constexpr const char* kHorizDivisionsLabel = "Horiz Grid Divisions";
constexpr const char* kVertDivisionsLabel = "Vert Grid Divisions";
constexpr const char* kScanRateLabel = "Scan Rate (mS)";
constexpr const char* kSpanLabel = "Span";
constexpr const char* kIdLabelLabel = "Object ID Label";
constexpr const char* kAutostartLabel = "Start chart recorder with run loop";
constexpr const char* kAvailableLabel = "Available Data Fields";
constexpr const char* kCurrentLabel = "Current Data Fields";
constexpr const char* kAddLabel = "Add to List ->";
constexpr const char* kRemoveLabel = "<- Remove";
constexpr const char* kMoveUpLabel = "Move Up";
constexpr const char* kMoveDownLabel = "Move Down";
constexpr const char* kPlotLineColorLabel = "Plot Line Color";
constexpr const char* kPlotLineDataLabel = "Plot Line Data";
constexpr const char* kSaveLabel = "Save";
constexpr const char* kRecallLabel = "Recall";
constexpr const char* kCloseLabel = "Close";
// A span unit is stored as its position in this list: 0 for seconds through 3 for days.
constexpr std::array<const char*, 4> kSpanUnitNames = {"Seconds", "Minutes", "Hours", "Days"};
constexpr int kDivisionChoices = 10;

using S = ChartRecorderSettings;
using E = ChartRecorderEntry;

void FillDivisionsCombo(QComboBox* combo) {
  // Position n shows 2n+2 divisions, so the ten entries run from 2 (position 0) to 20 (position
  // 9).
  for (int n = 0; n < kDivisionChoices; ++n) combo->addItem(QString::number(2 * n + 2));
}

int SelectedRow(const QListWidget* list) {
  const QList<QListWidgetItem*> selected = list->selectedItems();
  // A current row that is not selected counts as none, and the result is -1.
  return selected.isEmpty() ? -1 : list->row(selected.first());
}

void FillList(QListWidget* list, const std::vector<std::string>& lines, int select) {
  list->clear();
  for (const std::string& line : lines) list->addItem(ToQString(line));
  // A `select` out of range, -1 included, leaves no row current.
  if (select >= 0 && select < list->count()) list->setCurrentRow(select);
}

}  // namespace

CChartRecorderDlg::CChartRecorderDlg(QWidget* mainwindow, MessageSink& messages, const ColourChooser& chooser,
                                     const ChartRecorderSettings& settings)
    : ModelessEditorDialog(mainwindow), m_messages(messages), m_settings(settings) {
  setWindowTitle(kCaption);

  m_plotfile = m_table.Add<&S::plotfile>(new Latin1LineEdit(kLabelFieldLimit, this), E::PlotFile);
  m_fontsize = m_table.Add<&S::fontsize>(new QComboBox(this));
  // No size is selected here; m_table.Load selects the stored one further down.
  FillFontSizeCombo(m_fontsize, -1);
  m_hdivsel = m_table.Add<&S::hdivsel>(new QComboBox(this));
  FillDivisionsCombo(m_hdivsel);
  m_vdivsel = m_table.Add<&S::vdivsel>(new QComboBox(this));
  FillDivisionsCombo(m_vdivsel);
  // The numbers are shown as texts that the check reads back.
  m_scanrate = new Latin1LineEdit(0, this);
  m_scanrate->SetText(std::to_string(settings.scanrate));
  m_table.AddFocus(E::ScanRate, m_scanrate);
  m_span = new Latin1LineEdit(0, this);
  m_span->SetText(std::to_string(settings.span));
  m_table.AddFocus(E::Span, m_span);
  m_spanunit = m_table.Add<&S::spanunit>(new QComboBox(this));
  for (const char* unit : kSpanUnitNames) m_spanunit->addItem(unit);
  m_idlabel = m_table.AddCleaned<&S::idlabel>(new Latin1LineEdit(kLabelFieldLimit, this), E::IdLabel);
  m_autostart = m_table.Add<&S::autostart>(new QCheckBox(kAutostartLabel, this));
  // Load comes after every table control is registered; scan rate and span were filled from
  // `settings` above.
  m_table.Load(settings);

  auto* span = new QHBoxLayout;
  span->addWidget(m_span, 1);
  span->addWidget(m_spanunit, 1);
  auto* form = new QFormLayout;
  form->addRow(kPlotFileLabel, m_plotfile);
  form->addRow(kFontSizeLabel, m_fontsize);
  form->addRow(kHorizDivisionsLabel, m_hdivsel);
  form->addRow(kVertDivisionsLabel, m_vdivsel);
  form->addRow(kScanRateLabel, m_scanrate);
  form->addRow(kSpanLabel, span);
  form->addRow(kIdLabelLabel, m_idlabel);
  form->addRow(m_autostart);

  m_available = new QListWidget(this);
  m_current = new QListWidget(this);
  ShowCutLinesAsTips(m_available);
  ShowCutLinesAsTips(m_current);
  m_addbutton = new QPushButton(kAddLabel, this);
  m_removebutton = new QPushButton(kRemoveLabel, this);
  m_moveupbutton = new QPushButton(kMoveUpLabel, this);
  m_movedownbutton = new QPushButton(kMoveDownLabel, this);
  m_colour = new ColourSwatch(chooser, this);
  m_closebutton = new QPushButton(kCloseLabel, this);
  m_savebutton = new QPushButton(kSaveLabel, this);
  m_recallbutton = new QPushButton(kRecallLabel, this);

  auto* fieldbuttons = new QVBoxLayout;
  fieldbuttons->addStretch(1);
  for (QPushButton* button : {m_addbutton, m_removebutton, m_moveupbutton, m_movedownbutton})
    fieldbuttons->addWidget(button);
  fieldbuttons->addStretch(1);
  auto* colour = new QHBoxLayout;
  colour->addWidget(new QLabel(kPlotLineColorLabel, this));
  colour->addWidget(m_colour);
  colour->addStretch(1);
  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel(kAvailableLabel, this), 0, 0);
  fields->addWidget(new QLabel(kCurrentLabel, this), 0, 2);
  fields->addWidget(m_available, 1, 0);
  fields->addLayout(fieldbuttons, 1, 1);
  fields->addWidget(m_current, 1, 2);
  fields->addLayout(colour, 2, 2);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel(kPlotLineDataLabel, this));
  bottom->addWidget(m_savebutton);
  bottom->addWidget(m_recallbutton);
  bottom->addStretch(1);
  bottom->addWidget(m_closebutton);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(fields, 1);
  layout->addLayout(bottom);

  ConnectRequest(m_addbutton, m_add);
  ConnectRequest(m_removebutton, m_remove);
  ConnectRequest(m_moveupbutton, m_moveup, FocusAfter::Stay);
  ConnectRequest(m_movedownbutton, m_movedown, FocusAfter::Stay);
  ConnectRequest(m_savebutton, m_save);
  ConnectRequest(m_recallbutton, m_recall);
  // A double-click on an available label asks to add it, and one on a current field asks to remove
  // it.
  ConnectDoubleClick(m_available, m_add);
  ConnectDoubleClick(m_current, m_remove);
  SetCloseButton(m_closebutton);
  // The filter lets eventFilter see each list's focus-in.
  m_available->installEventFilter(this);
  m_current->installEventFilter(this);
  EnableControls();
}

// The available labels are filled with none selected, so Add stays disabled until the user picks
// one.
void CChartRecorderDlg::FillNameControl(const std::vector<std::string>& labels) { FillList(m_available, labels, -1); }

void CChartRecorderDlg::FillChartFieldList(const std::vector<std::string>& lines, int select) {
  FillList(m_current, lines, select);
}

int CChartRecorderDlg::AvailableLine() const { return SelectedRow(m_available); }

int CChartRecorderDlg::CurrentLine() const { return SelectedRow(m_current); }

std::string CChartRecorderDlg::AvailableLabel() const {
  const int line = AvailableLine();
  // Empty when no available line is selected.
  return line < 0 ? std::string() : FromQString(m_available->item(line)->text());
}

void CChartRecorderDlg::EnableControls() {
  const bool available = AvailableLine() >= 0;
  const bool current = CurrentLine() >= 0;
  m_addbutton->setEnabled(available);
  // The colour swatch follows the current list too, since it sets the colour of the selected chart
  // field.
  for (QWidget* control : std::initializer_list<QWidget*>{m_removebutton, m_moveupbutton, m_movedownbutton, m_colour})
    control->setEnabled(current);
}

std::string CChartRecorderDlg::TrimmedPlotFile() {
  // The trimmed name is written back, so the edit shows the name that the caller uses.
  const std::string name = TrimEntry(m_plotfile->Text());
  m_plotfile->SetText(name);
  return name;
}

// Only unchecks the box; m_settings changes only when OnOK accepts.
void CChartRecorderDlg::ClearAutostart() { m_autostart->setChecked(false); }

// Selecting in one list unselects the other, so that the buttons act on the
// list the user last worked in.
bool CChartRecorderDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (watched == m_available) m_current->clearSelection();
    if (watched == m_current) m_available->clearSelection();
  }
  // The event is always passed on, so the lists still take the focus normally.
  return ModelessEditorDialog::eventFilter(watched, event);
}

// F1 reaches the dialog from whichever field has the focus, since none of
// them takes it.
void CChartRecorderDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    m_closebutton->setFocus(Qt::ShortcutFocusReason);
    ShowHelpTopic(kChartRecorderHelpTopic);
    return;
  }
  ModelessEditorDialog::keyPressEvent(event);
}

void CChartRecorderDlg::OnOK() {
  // The scan rate and span texts go to the check apart from the table's values, because the check
  // parses them itself.
  ChartRecorderSettings settings = m_table.Read();
  const OkCheck<ChartRecorderEntry> check =
      CheckChartRecorderEntries(settings, m_scanrate->Text(), m_span->Text(), m_messages);
  // Cleaned values are shown even on refusal, so the user corrects what the check left.
  m_table.ShowCleaned(settings);
  if (!check.Accepted()) {
    // FocusOf maps the refused entry to its control. Every control registered with an entry here
    // is a Latin1LineEdit, which the cast relies on, and a null result skips the focus.
    if (auto* edit = static_cast<Latin1LineEdit*>(m_table.FocusOf(*check.focus))) {
      edit->setFocus(Qt::OtherFocusReason);
      edit->selectAll();
    }
    return;
  }
  m_settings = settings;
  // m_accepted tells the caller that m_settings now holds the checked values.
  m_accepted = 1;
  CloseEditor();
}

}  // namespace korvix
