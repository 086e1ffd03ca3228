/*
 * Provides builders for the shared Text Attributes, Data Conversion and gauge groups, plus the
 * narrow, wide and combo controls they and the dialogs use. Each group builder writes the controls
 * it creates into the caller's controls struct and returns the group box for the caller to place.
 * None of them registers anything with a field table; callers do that afterwards. FollowTickMarks
 * keeps a sub-marks combo in step with a tick-marks combo.
 */
#include "ui/properties/value_groups.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <utility>

#include "properties/mark_choices.h"
#include "properties/property_choices.h"
#include "ui/kit/dialog_units.h"
#include "ui/kit/latin1_edits.h"
#include "ui/kit/wrapped_label.h"
#include "ui/properties/property_dialog.h"

namespace korvix {

namespace {

constexpr const char* kConversionGroup = "Data Conversion";
constexpr const char* kInputLabel = "Input";
constexpr const char* kOutputLabel = "Output";
constexpr const char* kMultiplierLabel = "Multiplier";
constexpr const char* kOffsetLabel = "Offset";
constexpr const char* kLookupTableLabel = "Lookup Table";
constexpr const char* kFormulaLabel = "Math Formula";
constexpr const char* kScreenTextGroup = "Screen Text";
constexpr const char* kTitleLabel = "Title";
constexpr const char* kSizeLabel = "Size";
constexpr const char* kColorLabel = "Color";
constexpr const char* kCommunicationsGroup = "Communications";
constexpr const char* kIdLabelLabel = "Object ID Label";
constexpr const char* kPollLabel = "Data Polling Command";
constexpr const char* kOutputTargetLabel = "Send output value to this Screen Object";
constexpr const char* kTextAttributesGroup = "Text Attributes";
constexpr const char* kFontSizeLabel = "Font Size";
constexpr const char* kFontColorLabel = "Font Color";
constexpr const char* kPrefixWidthLabel = "Prefix Window Width";
constexpr const char* kSuffixWidthLabel = "Suffix Window Width";
constexpr const char* kNoneEntry = "None";
constexpr int kWideEditCharacters = 22;

}  // namespace

QGroupBox* AddTextAttributesGroup(QWidget* parent, const ColourChooser& chooser, int maxprefixwidth, int maxsuffixwidth,
                                  TextAttributeControls& controls) {
  auto* group = new QGroupBox(kTextAttributesGroup, parent);
  auto* form = new QFormLayout(group);
  controls.fontsize = new QComboBox(group);
  FillFontSizeCombo(controls.fontsize, -1);
  controls.fontcolor = new ColourSwatch(chooser, group);
  controls.prefixwidth = new QComboBox(group);
  // The prefix and suffix combos take separate maxima, so each dialog can bound them differently.
  FillWidthCombo(controls.prefixwidth, maxprefixwidth);
  controls.suffixwidth = new QComboBox(group);
  FillWidthCombo(controls.suffixwidth, maxsuffixwidth);
  form->addRow(kFontSizeLabel, controls.fontsize);
  form->addRow(kFontColorLabel, controls.fontcolor);
  form->addRow(kPrefixWidthLabel, controls.prefixwidth);
  form->addRow(kSuffixWidthLabel, controls.suffixwidth);
  return group;
}

QGroupBox* AddConversionGroup(QWidget* parent, ConversionControls& controls) {
  auto* group = new QGroupBox(kConversionGroup, parent);
  auto* form = new QFormLayout(group);
  // Both base combos list kBaseNames and start with no current entry until the fields are loaded.
  controls.inputbase = NamesCombo(group, kBaseNames);
  controls.outputbase = NamesCombo(group, kBaseNames);
  // Multiplier and offset are numbers and get narrow edits. The lookup table and formula get wide
  // ones.
  controls.multiplier = NumberEdit(kNumberFieldLimit, group);
  controls.offset = NumberEdit(kNumberFieldLimit, group);
  controls.lookuptable = WideEdit(kLabelFieldLimit, group);
  controls.formula = WideEdit(kFormulaFieldLimit, group);
  form->addRow(kInputLabel, controls.inputbase);
  form->addRow(kOutputLabel, controls.outputbase);
  form->addRow(kMultiplierLabel, controls.multiplier);
  form->addRow(kOffsetLabel, controls.offset);
  form->addRow(kLookupTableLabel, controls.lookuptable);
  form->addRow(kFormulaLabel, controls.formula);
  return group;
}

QGroupBox* AddGaugeScreenTextGroup(QWidget* parent, const ColourChooser& chooser, GaugeTextControls& controls) {
  auto* group = new QGroupBox(kScreenTextGroup, parent);
  auto* form = new QFormLayout(group);
  controls.title = WideEdit(kLabelFieldLimit, group);
  controls.fontsize = new QComboBox(group);
  FillFontSizeCombo(controls.fontsize, -1);
  controls.gaugecolor = new ColourSwatch(chooser, group);
  form->addRow(kTitleLabel, controls.title);
  form->addRow(kSizeLabel, controls.fontsize);
  form->addRow(kColorLabel, controls.gaugecolor);
  return group;
}

QGroupBox* AddGaugeCommunicationsGroup(QWidget* parent, GaugeTextControls& controls) {
  // Each label above its edit: the target's label is too long to stand
  // beside one, and breaks into lines rather than widen the column.
  auto* group = new QGroupBox(kCommunicationsGroup, parent);
  auto* column = new QVBoxLayout(group);
  controls.idlabel = WideEdit(kLabelFieldLimit, group);
  controls.pollcommand = WideEdit(kCommandFieldLimit, group);
  controls.outputlabel = WideEdit(kLabelFieldLimit, group);
  // Each pair puts a label above its edit in a single column.
  for (auto [label, edit] : {std::pair{kIdLabelLabel, controls.idlabel}, std::pair{kPollLabel, controls.pollcommand},
                             std::pair{kOutputTargetLabel, controls.outputlabel}}) {
    // Only the output target's label is wrapped. It wraps at the edit's minimum width, which
    // WideEdit sets, so the label never makes the column wider than the edits.
    column->addWidget(edit == controls.outputlabel ? NewWrappedLabel(label, edit->minimumWidth(), group)
                                                   : new QLabel(label, group));
    column->addWidget(edit);
  }
  return group;
}

Latin1LineEdit* WideEdit(int limit, QWidget* parent) {
  auto* edit = new Latin1LineEdit(limit, parent);
  // The minimum width is 22 average characters of the edit's font. With a 7-pixel average that is
  // 154 pixels.
  edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * kWideEditCharacters);
  return edit;
}

Latin1LineEdit* NumberEdit(int limit, QWidget* parent) {
  auto* edit = new Latin1LineEdit(limit, parent);
  // The cap is the width of limit + 2 zeros plus 12 pixels. With a limit of 10, twelve zeros are
  // measured.
  edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QString(limit + 2, QLatin1Char('0'))) + 12);
  return edit;
}

QComboBox* CountCombo(QWidget* parent, int first, int last) {
  auto* combo = new QComboBox(parent);
  // "None" always takes index 0, so index k at or above 1 means the count first + k - 1. With
  // first 2 and last 5 the entries are None, 2, 3, 4, 5. If last is below first, only None is
  // listed.
  combo->addItem(kNoneEntry);
  for (int count = first; count <= last; ++count) combo->addItem(QString::number(count));
  // No entry is current, so the combo shows nothing until a value is loaded.
  combo->setCurrentIndex(-1);
  return combo;
}

QComboBox* NamesCombo(QWidget* parent, const char* const* names, int count) {
  auto* combo = new QComboBox(parent);
  for (int i = 0; i < count; ++i) combo->addItem(names[i]);
  // As with CountCombo, the combo starts with no current entry.
  combo->setCurrentIndex(-1);
  return combo;
}

void FollowTickMarks(QComboBox* tickmarks, QComboBox* submarks) {
  // SubMarksFollowTicks decides from both current indices. The sub-marks combo takes the index it
  // returns and is enabled or disabled to match.
  const SubMarksState state = SubMarksFollowTicks(tickmarks->currentIndex(), submarks->currentIndex());
  submarks->setCurrentIndex(state.index);
  submarks->setEnabled(state.enabled);
}

}  // namespace korvix
