#pragma once

#include "properties/state_properties.h"
#include "ui/properties/field_table.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QWidget;

namespace korvix {

class Latin1LineEdit;

// The groups that the Signal Lamp, Event Counter and Event Timer dialogs
// share.

constexpr const char* kStateConfigurationGroup = "Configuration";
constexpr const char* kObjectIdLabel = "Object ID Label";
constexpr const char* kResetValueLabel = "Reset Value";
constexpr const char* kResetOnRunText = "Reset when start/stop run loop";
constexpr const char* kTitleWidthLabel = "Title Width";

struct ScreenTextControls;

// The "Title Width" row under the Event Counter's and Event Timer's screen
// text: both show their title beside the value.
QComboBox* AddTitleWidthRow(const ScreenTextControls& screentext);

// "Configuration" of the Event Counter and the Event Timer: the ID Label,
// the value a reset returns to, and when and how a user resets it.
struct ResetConfigurationControls {
  QGroupBox* group;
  QFormLayout* form;
  Latin1LineEdit* idlabel;
  Latin1LineEdit* resetvalue;
  QCheckBox* resetonrun;
  QCheckBox* manualbuttons;
};
ResetConfigurationControls NewResetConfigurationGroup(QWidget* parent, int resetlimit, const char* manualtext);
template <class Fields>
void DeclareResetConfiguration(FieldTable<Fields, StateObjectField>& table,
                               const ResetConfigurationControls& controls) {
  table.template AddCleaned<&Fields::idlabel>(controls.idlabel, StateObjectField::IdLabel);
  table.template Add<&Fields::resetvalue>(controls.resetvalue, StateObjectField::ResetValue);
  table.template Add<&Fields::resetonrun>(controls.resetonrun);
  table.template Add<&Fields::manualbuttons>(controls.manualbuttons);
}

// "Conditionals": the three texts that, sent by a module, act on the object.
struct ConditionalTextControls {
  QGroupBox* group;
  Latin1LineEdit* first;
  Latin1LineEdit* second;
  Latin1LineEdit* third;
};
ConditionalTextControls NewConditionalTextGroup(QWidget* parent, const char* firstlabel, const char* secondlabel,
                                                const char* thirdlabel);
// The three texts are the members at `First`, `Second` and `Third`.
template <auto First, auto Second, auto Third, class Fields>
void DeclareConditionalTexts(FieldTable<Fields, StateObjectField>& table, const ConditionalTextControls& controls) {
  table.template AddCleaned<First>(controls.first, StateObjectField::FirstText);
  table.template AddCleaned<Second>(controls.second, StateObjectField::SecondText);
  table.template AddCleaned<Third>(controls.third, StateObjectField::ThirdText);
}

}  // namespace korvix
