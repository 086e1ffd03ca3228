#pragma once

#include <string>

#include "properties/wind_vane_properties.h"
#include "ui/properties/gauge_texts_dlg.h"

class QCheckBox;
class QComboBox;

namespace korvix {

class Latin1LineEdit;

// "Wind Vane Properties": title, communications, the values that mean a
// full turn and north, and the compass face's marks and labels.
class CWindVaneDlg final : public GaugeTextsDlg {
  Q_OBJECT

public:
  CWindVaneDlg(QWidget* parent, MessageSink& messages, const ColourChooser& chooser, const WindVaneFields& fields,
               std::string namelist);

  // What OK accepted, as its check cleaned it; empty before.
  WindVaneFields Fields() const { return m_table.Accepted(); }
  // The declarations of the controls.
  const auto& Table() const { return m_table; }

  Latin1LineEdit* m_fulldata;
  Latin1LineEdit* m_zerodata;
  QComboBox* m_tickmarks;
  QComboBox* m_submarks;
  QCheckBox* m_showlabels;

private:
  void OnOK() override;

  FieldTable<WindVaneFields, ValueField> m_table;
};

}  // namespace korvix
