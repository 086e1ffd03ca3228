#pragma once

#include "properties/push_button_properties.h"
#include "ui/properties/action_slot_widget.h"
#include "ui/properties/colour_swatch.h"
#include "ui/properties/property_dialog.h"

class QCheckBox;
class QComboBox;

namespace korvix {

class Latin1LineEdit;

// "Push Button Properties": the caption and the functions run when the
// button is pressed and when it is released, each with its own slot.
class CPushButtonDlg final : public PropertyDialog {
  Q_OBJECT

public:
  CPushButtonDlg(QWidget* parent, const ColourChooser& chooser, const PushButtonFields& fields,
                 const ActionSlotServices& services);

  // What OK accepted, as its check cleaned it; empty before.
  PushButtonFields Fields() const { return m_table.Accepted(); }
  // The declarations of the controls.
  const auto& Table() const { return m_table; }

  Latin1LineEdit* m_title;
  QComboBox* m_fontsize;
  ColourSwatch* m_textcolor;
  ActionSlotWidget* m_press;
  QCheckBox* m_pressholds;
  ActionSlotWidget* m_release;
  QCheckBox* m_releaseholds;

private:
  void OnOK() override;

  FieldTable<PushButtonFields, PushButtonField> m_table;

  std::string m_namelist;
};

}  // namespace korvix
