#pragma once

#include <initializer_list>
#include <string>

class QButtonGroup;
class QCheckBox;
class QFormLayout;
class QGroupBox;
class QComboBox;
class QSlider;
class QWidget;

#include "ui/properties/colour_swatch.h"
#include "ui/properties/field_table.h"

namespace korvix {

class Latin1LineEdit;

// The controls that the property dialogs of the controls and state objects
// build many of, empty until the dialog loads its fields into them.

// Radio buttons whose ids are the stored numbers 0, 1, ...; the caller lays
// them out, each with the field that belongs to it.
QButtonGroup* NewRadioGroup(QWidget* parent, std::initializer_list<const char*> texts);
// A horizontal track bar from 0 to `maximum`, with a tick at every step.
QSlider* NewTrackBar(int maximum, QWidget* parent);
Latin1LineEdit* NewFieldEdit(int limit, QWidget* parent);

// The "Screen Text" group that the dialogs open with: Title, Size, Color,
// and room in `form` for more rows.
struct ScreenTextControls {
  QGroupBox* group;
  QFormLayout* form;
  Latin1LineEdit* title;
  QComboBox* fontsize;
  ColourSwatch* textcolor;
};
ScreenTextControls NewScreenTextGroup(QWidget* parent, const ColourChooser& chooser);
template <class Fields, class Field>
void DeclareScreenText(FieldTable<Fields, Field>& table, const ScreenTextControls& controls) {
  table.template Add<&Fields::title>(controls.title, Field::Title);
  table.template Add<&Fields::fontsize>(controls.fontsize);
  table.template Add<&Fields::textcolor>(controls.textcolor);
}

}  // namespace korvix
