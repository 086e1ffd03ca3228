/*
 * Builds the controls of one action slot and keeps them matched to the chosen action. ActionCombo
 * turns each attempt to open or step its list into one queued call that opens the Function
 * Selector. The choice goes through ActionSlot::Choose into SetSlot, which shows the texts and
 * lets Relay set the prompt, second label and second field from the action's layout. The action
 * and print settings stay in m_slot while the two texts stay in the edits, and Slot merges them.
 * The two openers start the email or print label sub-dialog, the math conversion dialog or a
 * target label selector, as the layout asks.
 */
#include "ui/properties/action_slot_widget.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "properties/shared_checks.h"
#include "ui/kit/latin1.h"
#include "ui/kit/latin1_edits.h"
#include "ui/properties/action_dialogs.h"
#include "ui/properties/function_selector_dlg.h"
#include "ui/properties/math_conversion_dlg.h"
#include "ui/properties/selector_fields.h"

namespace korvix {

namespace {

// Layout texts mark line breaks with '\r', and a QLabel breaks only on '\n': "a\rb" shows as two
// lines.
QString WithLineBreaks(std::string_view text) {
  QString shown = ToQString(std::string(text));
  shown.replace(QChar('\r'), QChar('\n'));
  return shown;
}

}  // namespace

ActionCombo::ActionCombo(std::function<void()> choose, QWidget* parent)
    : QComboBox(parent), m_choose(std::move(choose)) {}

void ActionCombo::showPopup() { RequestChoice(); }

// The focus that a window gets back when a dialog over it closes is not the
// user asking for a choice.
void ActionCombo::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  // PopupFocusReason is also skipped, so the focus that comes back when a popup closes does not
  // reopen the selector.
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) RequestChoice();
}

// Keys and the wheel would step through the actions without the selector,
// leaving the texts of the old action behind.
void ActionCombo::keyPressEvent(QKeyEvent* event) { event->ignore(); }

void ActionCombo::wheelEvent(QWheelEvent* event) { event->ignore(); }

// A click both focuses the combo and asks for its list; the selector opens
// once, from the event loop, after the focus has settled.
void ActionCombo::RequestChoice() {
  // m_pending folds the focus-in and showPopup of one click into a single queued call. It clears
  // before m_choose runs, so the next gesture can ask again.
  if (m_pending) return;
  m_pending = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        m_pending = false;
        m_choose();
      },
      Qt::QueuedConnection);
}

ActionSlotWidget::ActionSlotWidget(QWidget* dialog, QPushButton* ok, ActionNumbering numbering, const ActionSlot& slot,
                                   ActionSlotServices services)
    : QWidget(dialog), m_dialog(dialog), m_ok(ok), m_numbering(numbering), m_services(std::move(services)) {
  m_action = new ActionCombo([this] { ChooseAction(); }, this);
  // Array numbering lists every action code; other numberings leave out the codes whose
  // controlcode is negative.
  for (const ActionInfo& info : ActionCodes())
    if (numbering == ActionNumbering::Array || info.controlcode >= 0)
      m_action->addItem(ToQString(std::string(info.combotext)));
  m_param = new Latin1LineEdit(static_cast<int>(kActionParamLimit), this);
  m_prompt = new QLabel(this);
  m_secondlabel = new QLabel(this);
  m_second = new Latin1LineEdit(static_cast<int>(kActionSecondLimit), this);

  // Row 0 holds the combo and the parameter, row 1 the prompt across both columns, row 2 the
  // second label and field. Relay shows either row 1 or row 2, never both.
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(m_action, 0, 0);
  grid->addWidget(m_param, 0, 1);
  grid->addWidget(m_prompt, 1, 0, 1, 2);
  grid->addWidget(m_secondlabel, 2, 0);
  grid->addWidget(m_second, 2, 1);
  grid->setColumnStretch(1, 1);
  SetSlot(slot);
}

ActionSlot ActionSlotWidget::Slot() const {
  // Starts from m_slot so the action and print settings carry over, then takes the texts from the
  // edits, which may have changed since SetSlot.
  ActionSlot slot = m_slot;
  slot.param = m_param->Text();
  slot.second = m_second->Text();
  return slot;
}

void ActionSlotWidget::SetSlot(const ActionSlot& slot) {
  m_slot = slot;
  // If FindAction does not know the action under this numbering, the combo shows no entry (-1)
  // rather than a wrong one.
  m_action->setCurrentIndex(FindAction(slot.action, m_numbering) ? slot.action : -1);
  m_param->SetText(slot.param);
  m_second->SetText(slot.second);
  // Relay comes last because Layout reads the action just stored in m_slot.
  Relay();
}

void ActionSlotWidget::Relay() {
  const ActionSlotLayout& layout = Layout();
  // A non-empty second label decides the mode: the second row shows and the prompt hides.
  // Otherwise only the prompt shows.
  const bool second = !layout.secondlabel.empty();
  m_param->setEnabled(layout.paramenabled);
  m_prompt->setText(WithLineBreaks(layout.prompt));
  m_prompt->setVisible(!second);
  m_secondlabel->setText(WithLineBreaks(layout.secondlabel));
  m_secondlabel->setVisible(second);
  m_second->setVisible(second);
}

void ActionSlotWidget::ChooseAction() {
  // The focus is moved to OK before the selector opens, so it is OK, not the combo, that gets the
  // focus back when the selector closes.
  m_ok->setFocus(Qt::OtherFocusReason);
  CFunctionSelectorDlg selector(m_dialog, m_numbering == ActionNumbering::Array ? 1 : 0);
  if (selector.exec() != QDialog::Accepted) return;
  // Slot() rather than m_slot, so that the texts typed since the last SetSlot are what Choose
  // starts from.
  ActionSlot slot = Slot();
  slot.Choose(selector.m_action);
  SetSlot(slot);
}

std::function<std::optional<QString>()> ActionSlotWidget::ParameterOpener() {
  return [this]() -> std::optional<QString> {
    const ActionSlotLayout& layout = Layout();
    // An action with a sub-dialog opens it from either field and returns nothing, since
    // OpenSubDialog writes the texts itself through SetSlot.
    if (layout.subdialog != SlotSubDialog::None) {
      OpenSubDialog();
      return std::nullopt;
    }
    // Returns nothing when the layout has no selector or its selector belongs to the other field,
    // which leaves this field's text unchanged.
    if (layout.selector != SlotSelector::Parameter) return std::nullopt;
    return ChooseTargetLabel(m_dialog, m_services.namelist, std::string(layout.group));
  };
}

std::function<std::optional<QString>()> ActionSlotWidget::SecondOpener() {
  return [this]() -> std::optional<QString> {
    const ActionSlotLayout& layout = Layout();
    if (layout.subdialog != SlotSubDialog::None) {
      OpenSubDialog();
      return std::nullopt;
    }
    if (layout.formula) {
      // The dialog starts from the current second text and the trimmed parameter. Only an accepted
      // formula replaces the second field.
      CMathConversionDlg conversion(m_dialog, m_services.messages, m_services.namelist, m_second->Text(),
                                    TrimEntry(m_param->Text()), 1);
      if (conversion.exec() != QDialog::Accepted) return std::nullopt;
      return ToQString(conversion.Formula());
    }
    if (layout.selector != SlotSelector::Second) return std::nullopt;
    return ChooseTargetLabel(m_dialog, m_services.namelist, std::string(layout.group));
  };
}

// The sub-dialog's OK changes the project at once, even though the holder's
// dialog may yet be cancelled and its texts lost.
void ActionSlotWidget::OpenSubDialog() {
  m_ok->setFocus(Qt::OtherFocusReason);
  // Works on a copy; the widget and the document change only after the sub-dialog is accepted.
  ActionSlot slot = Slot();
  if (Layout().subdialog == SlotSubDialog::Email) {
    if (!EditEmailAction(m_dialog, m_services.messages, m_services.doc, m_services.reports, slot.param, slot.second))
      return;
  } else {
    // A Print Label action keeps the printer in the slot's parameter and the label text in its
    // second field.
    PrintLabelAction label{slot.param, slot.second, slot.barcode, slot.fontsize, slot.barsize};
    if (!EditPrintLabelAction(m_dialog, m_services.messages, m_services.doc, label)) return;
    slot.param = label.printer;
    slot.second = label.text;
    slot.barcode = label.barcode;
    slot.fontsize = label.fontsize;
    slot.barsize = label.barsize;
  }
  SetSlot(slot);
  m_services.doc.SetModifiedFlag();
}

Latin1LineEdit* ActionSlotWidget::FieldEdit(SlotField field) const {
  // Any field other than Parameter gives the second edit.
  return field == SlotField::Parameter ? m_param : m_second;
}

}  // namespace korvix
