/*
 * Builds the modeless "Button Array Configuration" window, whose buttons do not act on the list
 * themselves. Each of Add, Edit, Delete, Move Up and Move Down is tied by ConnectRequest to one of
 * the int request fields, and a double-click on a line raises the Edit request. The caller serves
 * a request, refills the list with FillButtonList and calls EnableControls, so that the line
 * buttons follow the selection. accept() runs OnOK, which checks the settings, shows the cleaned
 * ID label and, only when the check passes, stores the settings, sets m_apply and closes the
 * editor.
 */
#include "ui/properties/button_array_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "properties/property_choices.h"
#include "ui/kit/cut_line_tips.h"
#include "ui/kit/latin1.h"
#include "ui/kit/latin1_edits.h"
#include "ui/properties/property_dialog.h"
#include "ui/shell/help.h"

namespace korvix {

namespace {

constexpr const char* kCaption = "Button Array Configuration";
constexpr const char* kInformation =
    "A Button Array is executed by a Conditional, Script, Pushbutton, or another Button Array. At which time, the "
    "active (pushed down) button will determine the course of action.";
constexpr const char* kExecuteLabel = "Execute if selection is changed";
constexpr const char* kIdLabelLabel = "Object ID Label";
constexpr const char* kFontSizeLabel = "Font/Frame Size";
constexpr const char* kListGroup = "Button List";
constexpr const char* kLeftMostLabel = "Left most button";
constexpr const char* kRightMostLabel = "Right most button";
constexpr const char* kModifyGroup = "Modify";
constexpr const char* kAddLabel = "Add Button";
constexpr const char* kEditLabel = "Edit Button";
constexpr const char* kDeleteLabel = "Delete Button";
constexpr const char* kMoveUpLabel = "Move Up";
constexpr const char* kMoveDownLabel = "Move Down";
constexpr const char* kCloseLabel = "Close";

}  // namespace

CButtonArrayDlg::CButtonArrayDlg(QWidget* mainwindow, MessageSink& messages, const ButtonArraySettings& settings)
    : ModelessEditorDialog(mainwindow), m_messages(messages), m_settings(settings) {
  setWindowTitle(kCaption);

  auto* information = new QLabel(kInformation, this);
  information->setWordWrap(true);
  m_executeonchange = new QCheckBox(kExecuteLabel, this);
  // Any non-zero stored flag checks the box; OnOK writes back 1 or 0.
  m_executeonchange->setChecked(settings.executeonchange != 0);
  m_idlabel = new Latin1LineEdit(kLabelFieldLimit, this);
  m_idlabel->SetText(settings.idlabel);
  m_fontsize = new QComboBox(this);
  // OnOK reads the font size back as the combo's current index, so the stored value is a position
  // in the list that FillFontSizeCombo builds.
  FillFontSizeCombo(m_fontsize, settings.fontsize);
  auto* form = new QFormLayout;
  form->addRow(m_executeonchange);
  form->addRow(kIdLabelLabel, m_idlabel);
  form->addRow(kFontSizeLabel, m_fontsize);

  auto* listgroup = new QGroupBox(kListGroup, this);
  auto* listlayout = new QVBoxLayout(listgroup);
  m_list = new QListWidget(listgroup);
  // The labels above and below the list tell the user that the first line is the leftmost button
  // and the last line the rightmost.
  listlayout->addWidget(new QLabel(kLeftMostLabel, listgroup));
  listlayout->addWidget(m_list, 1);
  listlayout->addWidget(new QLabel(kRightMostLabel, listgroup));

  auto* modify = new QGroupBox(kModifyGroup, this);
  auto* modifylayout = new QVBoxLayout(modify);
  m_addbutton = new QPushButton(kAddLabel, modify);
  m_editbutton = new QPushButton(kEditLabel, modify);
  m_deletebutton = new QPushButton(kDeleteLabel, modify);
  m_moveupbutton = new QPushButton(kMoveUpLabel, modify);
  m_movedownbutton = new QPushButton(kMoveDownLabel, modify);
  for (QPushButton* button : {m_addbutton, m_editbutton, m_deletebutton, m_moveupbutton, m_movedownbutton}) {
    // Without auto-default, a button that takes the focus does not become the dialog's default, so
    // Enter cannot fire Add or Delete.
    button->setAutoDefault(false);
    modifylayout->addWidget(button);
  }
  modifylayout->addStretch(1);

  auto* lists = new QHBoxLayout;
  lists->addWidget(listgroup, 1);
  lists->addWidget(modify);

  m_closebutton = new QPushButton(kCloseLabel, this);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(m_closebutton);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(information);
  layout->addLayout(form);
  layout->addLayout(lists, 1);
  layout->addLayout(bottom);

  ConnectRequest(m_addbutton, m_add);
  ConnectRequest(m_editbutton, m_edit);
  ConnectRequest(m_deletebutton, m_delete);
  ConnectRequest(m_moveupbutton, m_moveup);
  ConnectRequest(m_movedownbutton, m_movedown);
  ShowCutLinesAsTips(m_list);
  // A double-click raises the same request as "Edit Button".
  ConnectDoubleClick(m_list, m_edit);
  SetCloseButton(m_closebutton);
  // The list is still empty here, so every line button starts disabled and only Add is usable.
  EnableControls();
}

void CButtonArrayDlg::FillButtonList(const std::vector<std::string>& titles, int select) {
  m_list->clear();
  for (const std::string& title : titles) m_list->addItem(ToQString(title));
  // A `select` out of range, -1 included, leaves no row current after the clear.
  if (select >= 0 && select < m_list->count()) m_list->setCurrentRow(select);
}

int CButtonArrayDlg::CurrentLine() const {
  const QList<QListWidgetItem*> selected = m_list->selectedItems();
  // Reads the selection, not the current row, so a current row that is not selected counts as
  // none.
  return selected.isEmpty() ? -1 : m_list->row(selected.first());
}

void CButtonArrayDlg::EnableControls() {
  const bool line = CurrentLine() >= 0;
  // Add is never disabled here; the four buttons that act on a line follow whether one is
  // selected.
  for (QPushButton* button : {m_editbutton, m_deletebutton, m_moveupbutton, m_movedownbutton}) button->setEnabled(line);
}

// F1 reaches the dialog from whichever field has the focus, since none of
// them takes it.
void CButtonArrayDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    m_closebutton->setFocus(Qt::ShortcutFocusReason);
    ShowHelpTopic(kButtonArrayHelpTopic);
    return;
  }
  // Every key other than F1 keeps the base dialog's handling.
  ModelessEditorDialog::keyPressEvent(event);
}

void CButtonArrayDlg::OnOK() {
  // A fresh settings object is filled with only the three values this dialog shows; its other
  // members keep their defaults, not the constructor's values.
  ButtonArraySettings settings;
  settings.idlabel = m_idlabel->Text();
  settings.fontsize = m_fontsize->currentIndex();
  settings.executeonchange = m_executeonchange->isChecked() ? 1 : 0;
  const bool accepted = CheckButtonArraySettings(settings, m_messages);
  // The check may clean the label. It is shown even on refusal, so the user corrects the cleaned
  // text.
  m_idlabel->SetText(settings.idlabel);
  if (!accepted) {
    // On refusal the label is focused and selected, and m_settings, m_apply and the window stay as
    // they were.
    m_idlabel->setFocus(Qt::OtherFocusReason);
    m_idlabel->selectAll();
    return;
  }
  m_settings = settings;
  // m_apply tells the caller that Settings() now holds accepted values.
  m_apply = 1;
  CloseEditor();
}

}  // namespace korvix
