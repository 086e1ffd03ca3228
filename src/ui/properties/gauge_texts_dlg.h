#pragma once

#include <string>

#include "ui/properties/colour_swatch.h"
#include "ui/properties/property_dialog.h"
#include "ui/properties/value_groups.h"

class QGroupBox;
class QVBoxLayout;

namespace korvix {

// The dialogs of the displays that draw a polled value on a face (the scale
// gauges, the Dual Hand Gauge, the Wind Vane): "Screen Text" and
// "Communications" in the left column, the kind's "Configuration" on the
// right, and, for the kinds that convert the value, "Data Conversion" in
// between. The columns are built left to right, so the tab order follows
// them.
class GaugeTextsDlg : public PropertyDialog {
  Q_OBJECT

public:
  GaugeTextControls m_texts;

protected:
  GaugeTextsDlg(QWidget* parent, MessageSink& messages, const char* caption, const char* helptopic,
                const ColourChooser& chooser, std::string namelist);

  // The Data Conversion column; its formula opens the Math Conversion
  // dialog on the ID Label.
  QVBoxLayout* NewConversionColumn(ConversionControls& controls);
  // The columns side by side, `middle` (if any) between the texts and
  // `configuration`.
  void LayOut(QVBoxLayout* middle, QGroupBox* configuration);

  const std::string& NameList() const { return m_namelist; }

private:
  std::string m_namelist;
  QVBoxLayout* m_left;
};

}  // namespace korvix
