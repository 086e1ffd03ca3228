/*
 * Pairs of ShowField and ReadField overloads move one record member into and out of each kind of
 * control a FieldTable declares, chosen by overload on the control's type. Combos, check boxes,
 * button groups, sliders and colour swatches carry ints, the two Latin-1 edits carry strings, and
 * the action slot widget carries an ActionSlot.
 */
#include "ui/properties/field_widgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QSlider>

#include "ui/kit/latin1_edits.h"
#include "ui/properties/action_slot_widget.h"
#include "ui/properties/colour_swatch.h"

namespace korvix {

void ShowField(Latin1LineEdit* edit, const std::string& text) { edit->SetText(text); }
void ReadField(const Latin1LineEdit* edit, std::string& text) { text = edit->Text(); }
void ShowField(Latin1TextEdit* edit, const std::string& text) { edit->SetText(text); }
void ReadField(const Latin1TextEdit* edit, std::string& text) { text = edit->Text(); }
void ShowField(QComboBox* combo, int index) { combo->setCurrentIndex(index); }
// currentIndex is -1 when the combo has no current item.
void ReadField(const QComboBox* combo, int& index) { index = combo->currentIndex(); }
// Any nonzero value shows as checked.
void ShowField(QCheckBox* box, int checked) { box->setChecked(checked != 0); }
// Reading gives only 0 or 1, so a stored 2 comes back as 1.
void ReadField(const QCheckBox* box, int& checked) { checked = box->isChecked() ? 1 : 0; }

// An exclusive group keeps its checked radio until another is checked, so
// showing no choice lifts the rule for the moment.
void ShowField(QButtonGroup* group, int id) {
  // button(id) is null when no button has that id, for example -1.
  if (QAbstractButton* button = group->button(id)) {
    button->setChecked(true);
    return;
  }
  group->setExclusive(false);
  for (QAbstractButton* button : group->buttons()) button->setChecked(false);
  group->setExclusive(true);
}

// checkedId is -1 when no button is checked, so showing no choice reads back as -1.
void ReadField(const QButtonGroup* group, int& id) { id = group->checkedId(); }
void ShowField(QSlider* bar, int position) { bar->setValue(position); }
void ReadField(const QSlider* bar, int& position) { position = bar->value(); }
void ShowField(ColourSwatch* swatch, int colour) { swatch->SetColour(colour); }
void ReadField(const ColourSwatch* swatch, int& colour) { colour = swatch->Colour(); }
void ShowField(ActionSlotWidget* slotwidget, const ActionSlot& slot) { slotwidget->SetSlot(slot); }
void ReadField(const ActionSlotWidget* slotwidget, ActionSlot& slot) { slot = slotwidget->Slot(); }

}  // namespace korvix
