/*
 * Builds the Initialization and monitoring group boxes that the Rocker Switch and Slider Control
 * dialogs share. NewInitializationGroup places one radio button per start mode, puts the start
 * value and command fields indented under the first two radios, and ends with a Value Type combo.
 * NewMonitoringGroup sets two ID Label fields under their long captions. Each function returns its
 * widgets in a struct so the dialog can declare and load them.
 */
#include "ui/properties/control_dlg_parts.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <array>

#include "properties/property_choices.h"
#include "ui/kit/latin1_edits.h"
#include "ui/properties/choice_controls.h"
#include "ui/properties/value_groups.h"

namespace korvix {

namespace {

constexpr const char* kInitializationGroup = "Initialization";
constexpr const char* kValueTypeLabel = "Value Type";
constexpr std::array<const char*, 3> kValueTypeNames = {"Dec", "Hex", "Bin"};
constexpr const char* kResponseToLabel = "Send the response to this Screen Object";
constexpr const char* kSendValueToLabel = "Send current value to this Screen Object";

// How far a radio button's text stands from its left edge.
int RadioTextIndent(const QAbstractButton& radio) {
  // The indent is the width of the radio indicator plus the gap before its label, both taken from
  // the radio's own style.
  const QStyle* style = radio.style();
  return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &radio) +
         style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &radio);
}

}  // namespace

InitializationControls NewInitializationGroup(QWidget* parent, std::initializer_list<const char*> modes) {
  InitializationControls controls;
  controls.group = new QGroupBox(kInitializationGroup, parent);
  auto* layout = new QGridLayout(controls.group);
  controls.initmode = NewRadioGroup(controls.group, modes);
  controls.startvalue = NewFieldEdit(kNumberFieldLimit, controls.group);
  controls.getcommand = NewFieldEdit(kPrefixFieldLimit, controls.group);
  // Each radio's entry under its text, indented as far as the text: the
  // texts are long enough that a field beside them would widen the dialog.
  const QList<QAbstractButton*> radios = controls.initmode->buttons();
  Latin1LineEdit* entries[] = {controls.startvalue, controls.getcommand};
  int row = 0;
  // With three modes the grid rows are radio 0, start value, radio 1, command and radio 2, so
  // `row` ends at 5, and the Value Type row goes there.
  for (qsizetype i = 0; i < radios.size(); ++i) {
    // The radio spans both columns, while the entry below it takes only column 1 and so lines up
    // with the radio's text.
    layout->addWidget(radios[i], row++, 0, 1, 2);
    if (i < 2) layout->addWidget(entries[i], row++, 1);
  }
  // The indent comes from the first radio, so `modes` must not be empty.
  layout->setColumnMinimumWidth(0, RadioTextIndent(*radios.front()));
  // Column 1 takes all the spare width, so the entries stretch while column 0 stays at the indent.
  layout->setColumnStretch(1, 1);
  controls.valuetype = NamesCombo(controls.group, kValueTypeNames);
  auto* typerow = new QFormLayout;
  typerow->addRow(kValueTypeLabel, controls.valuetype);
  // The nested form aligns the combo's label like a form row and spans both grid columns.
  layout->addLayout(typerow, row, 0, 1, 2);
  return controls;
}

MonitoringControls NewMonitoringGroup(QWidget* parent, const char* caption) {
  MonitoringControls controls;
  controls.group = new QGroupBox(caption, parent);
  auto* layout = new QFormLayout(controls.group);
  // WrapAllRows puts each field below its caption, since the captions are too long to share a line
  // with it.
  layout->setRowWrapPolicy(QFormLayout::WrapAllRows);
  controls.responseto = NewFieldEdit(kLabelFieldLimit, controls.group);
  controls.sendvalueto = NewFieldEdit(kLabelFieldLimit, controls.group);
  layout->addRow(kResponseToLabel, controls.responseto);
  layout->addRow(kSendValueToLabel, controls.sendvalueto);
  return controls;
}

}  // namespace korvix
