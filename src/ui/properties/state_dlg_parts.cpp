/*
 * Builds the configuration and conditional-text groups shared by the state-object dialogs, plus a
 * title-width row added to an existing screen text group. The builders only create and arrange
 * widgets and return pointers to them. Registering those widgets with a FieldTable is left to the
 * template helpers in the header, which the caller runs next.
 */
#include "ui/properties/state_dlg_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>

#include "properties/property_choices.h"
#include "properties/state_properties.h"
#include "ui/kit/latin1_edits.h"
#include "ui/properties/choice_controls.h"
#include "ui/properties/property_dialog.h"

namespace korvix {

namespace {

constexpr const char* kConditionalsGroup = "Conditionals";

}  // namespace

QComboBox* AddTitleWidthRow(const ScreenTextControls& screentext) {
  // The combo's parent is the screen text group, and its row is appended to that group's existing
  // form.
  auto* combo = new QComboBox(screentext.group);
  // The widths offered stop at kMaxTitleWidth.
  FillWidthCombo(combo, kMaxTitleWidth);
  screentext.form->addRow(kTitleWidthLabel, combo);
  return combo;
}

ResetConfigurationControls NewResetConfigurationGroup(QWidget* parent, int resetlimit, const char* manualtext) {
  ResetConfigurationControls controls;
  controls.group = new QGroupBox(kStateConfigurationGroup, parent);
  // The form is returned with the group so a caller can append rows of its own.
  controls.form = new QFormLayout(controls.group);
  controls.idlabel = NewFieldEdit(kLabelFieldLimit, controls.group);
  // Each dialog passes its own length limit for the reset value. The ID label always uses
  // kLabelFieldLimit.
  controls.resetvalue = NewFieldEdit(resetlimit, controls.group);
  controls.resetonrun = new QCheckBox(kResetOnRunText, controls.group);
  // The caller supplies the text, so the same checkbox can describe each dialog's own reset
  // control.
  controls.manualbuttons = new QCheckBox(manualtext, controls.group);
  controls.form->addRow(kObjectIdLabel, controls.idlabel);
  controls.form->addRow(kResetValueLabel, controls.resetvalue);
  controls.form->addRow(controls.resetonrun);
  controls.form->addRow(controls.manualbuttons);
  return controls;
}

ConditionalTextControls NewConditionalTextGroup(QWidget* parent, const char* firstlabel, const char* secondlabel,
                                                const char* thirdlabel) {
  ConditionalTextControls controls;
  controls.group = new QGroupBox(kConditionalsGroup, parent);
  auto* layout = new QFormLayout(controls.group);
  // WrapAllRows sets each caller-supplied label above its edit, so long labels do not squeeze the
  // edits.
  layout->setRowWrapPolicy(QFormLayout::WrapAllRows);
  // All three texts share kLabelFieldLimit.
  controls.first = NewFieldEdit(kLabelFieldLimit, controls.group);
  controls.second = NewFieldEdit(kLabelFieldLimit, controls.group);
  controls.third = NewFieldEdit(kLabelFieldLimit, controls.group);
  layout->addRow(firstlabel, controls.first);
  layout->addRow(secondlabel, controls.second);
  layout->addRow(thirdlabel, controls.third);
  return controls;
}

}  // namespace korvix
