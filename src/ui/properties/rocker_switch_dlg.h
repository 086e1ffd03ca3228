#pragma once

#include <string>

#include "properties/control_properties.h"
#include "ui/properties/value_sender_dlg.h"

class QButtonGroup;
class QCheckBox;
class QSlider;

namespace korvix {

class Latin1LineEdit;

// "Rocker Switch Properties": how the switch starts, what each half sends
// and within which limits, and to whom replies and values go.
class CRockerSwitchDlg final : public ValueSenderDlg {
  Q_OBJECT

public:
  CRockerSwitchDlg(QWidget* parent, MessageSink& messages, const ColourChooser& chooser,
                   const RockerSwitchFields& fields, const std::string& namelist);

  // What OK accepted, as its check cleaned it; empty before.
  RockerSwitchFields Fields() const { return m_table.Accepted(); }
  // The declarations of the controls.
  const auto& Table() const { return m_table; }

  QSlider* m_repeatrate;
  QButtonGroup* m_upstep;
  Latin1LineEdit* m_uplimit;
  Latin1LineEdit* m_upprefix;
  QButtonGroup* m_downstep;
  Latin1LineEdit* m_downlimit;
  Latin1LineEdit* m_downprefix;
  QCheckBox* m_rollover;

private:
  void OnOK() override;

  FieldTable<RockerSwitchFields, RockerSwitchField> m_table;
};

}  // namespace korvix
