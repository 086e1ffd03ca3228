/*
 * Lays out the modeless Script Configuration window and exposes its state to the code that drives
 * it. Buttons and double-clicks do not change the Script themselves; each raises one of the public
 * request fields, which the editor loop serves before calling back into FillScriptStepList,
 * SetEnables and the label accessors. The window size is read from the profile at construction,
 * fixed as a minimum by Open, and written back by DestroyWindow, which the destructor also calls.
 * An action Script's ID Label is disabled and focus then starts on the step list.
 */
#include "ui/automation/script_configuration_dlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "automationedit/script_configuration.h"
#include "automationedit/step_palette.h"
#include "platform/profile.h"
#include "ui/automation/script_step_list.h"
#include "ui/kit/dialog_units.h"
#include "ui/kit/latin1.h"
#include "ui/kit/latin1_edits.h"
#include "ui/shell/help.h"

namespace korvix {

namespace {
constexpr char kCaption[] = "Script Configuration";
constexpr char kHelpPage[] = "Script.htm";
constexpr char kPaletteGroup[] = "Available Functions";
constexpr char kStepListGroup[] = "Step List";
constexpr char kIdLabelText[] = "ID Label";
constexpr char kModifyGroup[] = "Modify";
constexpr char kAddStepText[] = "Add Step";
constexpr char kEditStepText[] = "Edit Step";
constexpr char kDeleteStepText[] = "Delete Step";
constexpr char kCopyStepText[] = "Copy Step";
constexpr char kPasteStepText[] = "Paste Step";
constexpr char kMoveUpText[] = "Move Up";
constexpr char kMoveDownText[] = "Move Down";
constexpr char kVariablesText[] = "Variables";
constexpr char kCloseText[] = "Close";
constexpr const char* kDimensionsSection = "ScriptViewDimensions";
constexpr const char* kWidthKey = "Width";
constexpr const char* kHeightKey = "Height";
constexpr int kIdLabelLimit = 70;
constexpr int kPaletteTabUnits = 5;
constexpr int kPaletteWidthUnits = 120;
constexpr int kStepListWidthUnits = 200;
constexpr int kStepListTabUnits = 10;
constexpr int kMinimumWidthPercent = 80;
constexpr int kCloseGapUnits = 14;
}  // namespace

CScriptConfigurationDlg::CScriptConfigurationDlg(QWidget* mainwindow, Profile& profile, const std::string& idlabel,
                                                 bool actionscript)
    : ModelessEditorDialog(mainwindow),
      m_profile(profile),
      m_actionscript(actionscript),
      m_palette(NewTabbedList(this, kPaletteTabUnits)),
      m_steplist(NewTabbedList(this, kStepListTabUnits)),
      m_idlabel(new Latin1LineEdit(kIdLabelLimit)),
      m_addbutton(new QPushButton(kAddStepText)),
      m_editbutton(new QPushButton(kEditStepText)),
      m_deletebutton(new QPushButton(kDeleteStepText)),
      m_copybutton(new QPushButton(kCopyStepText)),
      m_pastebutton(new QPushButton(kPasteStepText)),
      m_upbutton(new QPushButton(kMoveUpText)),
      m_downbutton(new QPushButton(kMoveDownText)) {
  setWindowTitle(kCaption);
  // Without a close-button hint the title bar has no close box, so closing goes only through the
  // close request.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setSizeGripEnabled(true);

  auto* palettegroup = new QGroupBox(kPaletteGroup);
  (new QVBoxLayout(palettegroup))->addWidget(m_palette);
  // PaletteLine later returns the selected item's text converted back, and the editor decides from
  // that text whether it can be added.
  for (const std::string& line : StepPaletteLines()) m_palette->addItem(ToQString(line));
  m_palette->setFixedWidth(DialogUnitsX(this, kPaletteWidthUnits));
  // The palette has a fixed width and no horizontal scroll bar, so long lines are clipped rather
  // than scrolled.
  m_palette->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* stepgroup = new QGroupBox(kStepListGroup);
  (new QVBoxLayout(stepgroup))->addWidget(m_steplist);
  // The step list has only a minimum width; with stretch factor 1 in the row below it takes any
  // extra width.
  m_steplist->setMinimumWidth(DialogUnitsX(this, kStepListWidthUnits));

  auto* side = new QVBoxLayout;
  side->addWidget(new QLabel(kIdLabelText));
  m_idlabel->SetText(idlabel);
  side->addWidget(m_idlabel);
  auto* modify = new QGroupBox(kModifyGroup);
  auto* buttons = new QVBoxLayout(modify);
  for (QPushButton* button :
       {m_addbutton, m_editbutton, m_deletebutton, m_copybutton, m_pastebutton, m_upbutton, m_downbutton})
    buttons->addWidget(button);
  side->addWidget(modify);
  auto* variables = new QPushButton(kVariablesText);
  side->addWidget(variables);
  auto* close = new QPushButton(kCloseText);
  side->addSpacing(DialogUnitsY(this, kCloseGapUnits));
  side->addWidget(close);
  // A taller window gives its height to the lists alone: the side column
  // keeps its place under the top edge.
  side->addStretch(1);

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(palettegroup);
  layout->addWidget(stepgroup, 1);
  layout->addLayout(side);

  ConnectRequest(m_addbutton, m_addstep);
  ConnectRequest(m_editbutton, m_editstep);
  ConnectRequest(m_deletebutton, m_deletestep);
  ConnectRequest(m_copybutton, m_copystep);
  ConnectRequest(m_pastebutton, m_pastestep);
  // Moving a step up or down is often repeated: the button keeps the focus.
  ConnectRequest(m_upbutton, m_moveup, FocusAfter::Stay);
  ConnectRequest(m_downbutton, m_movedown, FocusAfter::Stay);
  ConnectRequest(variables, m_variables);
  connect(m_palette, &QListWidget::itemDoubleClicked, this, [this] {
    // A palette double-click adds only when CanAddStep accepts the line, the same test the enables
    // use for Add Step.
    if (ScriptConfigurationEditor::CanAddStep(PaletteLine())) RaiseRequest(m_addstep);
  });
  connect(m_steplist, &QListWidget::itemDoubleClicked, this, [this] {
    // A step double-click follows the Edit Step button's enabled state, so it cannot raise an edit
    // the current enables refuse.
    if (m_editbutton->isEnabled()) RaiseRequest(m_editstep);
  });
  // The Close button raises m_closerequest, as Enter and Esc do through accept and reject.
  SetCloseButton(close, &m_closerequest);
  AddHelpKey(this, kHelpPage);

  if (m_actionscript) m_idlabel->setEnabled(false);
  // With no stored values the size hint is the default, so a first opening takes the layout's
  // natural size.
  resize(m_profile.GetProfileInt(kDimensionsSection, kWidthKey, sizeHint().width()),
         m_profile.GetProfileInt(kDimensionsSection, kHeightKey, sizeHint().height()));
}

// Calling DestroyWindow here saves the size when the object is destroyed, if the window is still
// visible.
CScriptConfigurationDlg::~CScriptConfigurationDlg() { DestroyWindow(); }

void CScriptConfigurationDlg::Open() {
  ShowEditor();
  // Example: at a stored 1000 by 600 the minimum becomes 800 by 600, as 1000 * 80 / 100; integer
  // division drops any fraction.
  setMinimumSize(width() * kMinimumWidthPercent / 100, height());
  if (m_actionscript) m_steplist->setFocus();
}

void CScriptConfigurationDlg::DestroyWindow() {
  // A hidden window's size is not written, so the stored size stays as it was.
  if (isVisible()) {
    m_profile.WriteProfileInt(kDimensionsSection, kWidthKey, width());
    m_profile.WriteProfileInt(kDimensionsSection, kHeightKey, height());
  }
  ModelessEditorDialog::DestroyWindow();
}

std::string CScriptConfigurationDlg::IdLabel() const { return m_idlabel->Text(); }

void CScriptConfigurationDlg::ShowIdLabel(const std::string& label) { m_idlabel->SetText(label); }

void CScriptConfigurationDlg::FocusIdLabel() {
  m_idlabel->setFocus(Qt::OtherFocusReason);
  m_idlabel->selectAll();
}

void CScriptConfigurationDlg::FillScriptStepList(const std::vector<std::string>& lines, int select) {
  korvix::FillScriptStepList(*m_steplist, lines, select);
}

std::optional<int> CScriptConfigurationDlg::SelectedStep() const {
  // In this single-column list each selected item is a selected row; only the first is used, and
  // none gives nullopt.
  const QModelIndexList rows = m_steplist->selectionModel()->selectedRows();
  if (rows.isEmpty()) return std::nullopt;
  return rows.front().row();
}

std::string CScriptConfigurationDlg::PaletteLine() const {
  const QList<QListWidgetItem*> items = m_palette->selectedItems();
  // No selection gives the empty string, which callers treat as no palette line.
  return items.isEmpty() ? std::string() : FromQString(items.front()->text());
}

void CScriptConfigurationDlg::ClearPaletteSelection() {
  m_palette->clearSelection();
  // Clearing the selection alone leaves a current row; setting it to -1 with NoUpdate removes it
  // without another selection change.
  m_palette->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
}

void CScriptConfigurationDlg::SetEnables(bool addstep, bool step, bool editstep, bool paste) {
  m_addbutton->setEnabled(addstep);
  m_editbutton->setEnabled(editstep);
  // step governs every button that needs a selected step; Edit has its own flag, which the caller
  // sets separately.
  for (QPushButton* button : {m_deletebutton, m_copybutton, m_upbutton, m_downbutton}) button->setEnabled(step);
  m_pastebutton->setEnabled(paste);
}

}  // namespace korvix
