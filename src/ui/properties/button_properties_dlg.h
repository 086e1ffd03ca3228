#pragma once

#include "properties/button_array_properties.h"
#include "ui/properties/action_slot_widget.h"
#include "ui/properties/colour_swatch.h"
#include "ui/properties/property_dialog.h"

namespace korvix {

class Latin1LineEdit;

// "Button Properties": one sub button of a Button Array, its caption and
// its action, waits included.
class CButtonPropertiesDlg final : public PropertyDialog {
  Q_OBJECT

public:
  CButtonPropertiesDlg(QWidget* parent, const ColourChooser& chooser, const ArrayButtonFields& fields,
                       const ActionSlotServices& services);

  // What OK accepted, as its check cleaned it; empty before.
  ArrayButtonFields Fields() const { return m_table.Accepted(); }
  // The declarations of the controls.
  const auto& Table() const { return m_table; }

  Latin1LineEdit* m_title;
  ColourSwatch* m_textcolor;
  ActionSlotWidget* m_slot;

private:
  void OnOK() override;

  std::string m_namelist;
  FieldTable<ArrayButtonFields, ArrayButtonField> m_table;
};

}  // namespace korvix
