#pragma once

#include <array>
#include <string>

#include "properties/value_fields.h"
#include "ui/properties/colour_swatch.h"
#include "ui/properties/field_table.h"

class QComboBox;
class QFormLayout;
class QGroupBox;
class QWidget;

namespace korvix {

class Latin1LineEdit;

// The groups of controls that the value displays' dialogs share, and their
// fields' declarations.

// "Data Conversion": the bases, Multiplier, Offset, Lookup Table and Math
// Formula.
struct ConversionControls {
  QComboBox* inputbase = nullptr;
  QComboBox* outputbase = nullptr;
  Latin1LineEdit* multiplier = nullptr;
  Latin1LineEdit* offset = nullptr;
  Latin1LineEdit* lookuptable = nullptr;
  Latin1LineEdit* formula = nullptr;
};
QGroupBox* AddConversionGroup(QWidget* parent, ConversionControls& controls);
// The conversion is the group at `Group` in the dialog's fields.
template <auto Group, class Fields>
void DeclareConversion(FieldTable<Fields, ValueField>& table, const ConversionControls& controls) {
  table.template Add<Group, &ConversionFields::inputbase>(controls.inputbase);
  table.template Add<Group, &ConversionFields::outputbase>(controls.outputbase);
  table.template AddCleaned<Group, &ConversionFields::multiplier>(controls.multiplier, ValueField::Multiplier);
  table.template AddCleaned<Group, &ConversionFields::offset>(controls.offset, ValueField::Offset);
  table.template AddCleaned<Group, &ConversionFields::lookuptable>(controls.lookuptable, ValueField::LookupTable);
  table.template AddCleaned<Group, &ConversionFields::formula>(controls.formula, ValueField::Formula);
}

// "Screen Text" and "Communications" of the gauges, the Dual Hand Gauge and
// the Wind Vane.
struct GaugeTextControls {
  Latin1LineEdit* title = nullptr;
  QComboBox* fontsize = nullptr;
  ColourSwatch* gaugecolor = nullptr;
  Latin1LineEdit* idlabel = nullptr;
  Latin1LineEdit* pollcommand = nullptr;
  Latin1LineEdit* outputlabel = nullptr;
};
QGroupBox* AddGaugeScreenTextGroup(QWidget* parent, const ColourChooser& chooser, GaugeTextControls& controls);
QGroupBox* AddGaugeCommunicationsGroup(QWidget* parent, GaugeTextControls& controls);
// The texts are the group at `Group` in the dialog's fields.
template <auto Group, class Fields>
void DeclareGaugeTexts(FieldTable<Fields, ValueField>& table, const GaugeTextControls& controls) {
  table.template AddCleaned<Group, &GaugeTextFields::title>(controls.title, ValueField::Title);
  table.template Add<Group, &GaugeTextFields::fontsize>(controls.fontsize);
  table.template Add<Group, &GaugeTextFields::gaugecolor>(controls.gaugecolor);
  table.template AddCleaned<Group, &GaugeTextFields::idlabel>(controls.idlabel, ValueField::IdLabel);
  table.template AddCleaned<Group, &GaugeTextFields::pollcommand>(controls.pollcommand, ValueField::PollCommand);
  table.template AddCleaned<Group, &GaugeTextFields::outputlabel>(controls.outputlabel, ValueField::OutputLabel);
}

// "Text Attributes" of the Data Window and the Text Window: the font, and
// how wide the prefix and suffix windows are.
struct TextAttributeControls {
  QComboBox* fontsize = nullptr;
  ColourSwatch* fontcolor = nullptr;
  QComboBox* prefixwidth = nullptr;
  QComboBox* suffixwidth = nullptr;
};
QGroupBox* AddTextAttributesGroup(QWidget* parent, const ColourChooser& chooser, int maxprefixwidth, int maxsuffixwidth,
                                  TextAttributeControls& controls);
template <class Fields, class Id>
void DeclareTextAttributes(FieldTable<Fields, Id>& table, const TextAttributeControls& controls) {
  table.template Add<&Fields::fontsize>(controls.fontsize);
  table.template Add<&Fields::fontcolor>(controls.fontcolor);
  table.template Add<&Fields::prefixwidth>(controls.prefixwidth);
  table.template Add<&Fields::suffixwidth>(controls.suffixwidth);
}

// An edit wide enough to show a label, a command or a formula.
Latin1LineEdit* WideEdit(int limit, QWidget* parent);

// A narrow edit for a number of up to `limit` characters.
Latin1LineEdit* NumberEdit(int limit, QWidget* parent);

// "None" and then the numbers `first` to `last`, none shown.
QComboBox* CountCombo(QWidget* parent, int first, int last);
// The entries `names`, none shown.
QComboBox* NamesCombo(QWidget* parent, const char* const* names, int count);
template <std::size_t N>
QComboBox* NamesCombo(QWidget* parent, const std::array<const char*, N>& names) {
  return NamesCombo(parent, names.data(), static_cast<int>(N));
}

// Sub Marks offered only where the tick marks leave room for them.
void FollowTickMarks(QComboBox* tickmarks, QComboBox* submarks);

}  // namespace korvix
