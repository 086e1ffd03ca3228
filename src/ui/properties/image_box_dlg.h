#pragma once

#include "properties/image_box_properties.h"
#include "ui/properties/colour_swatch.h"
#include "ui/properties/property_dialog.h"

namespace korvix {

class Latin1LineEdit;

// "Image Box Properties": the bitmap file and the border around it.
class CImageBoxDlg final : public PropertyDialog {
  Q_OBJECT

public:
  CImageBoxDlg(QWidget* parent, MessageSink& messages, const ColourChooser& chooser, const ImageBoxFields& fields);

  // What OK accepted, as its check cleaned it; empty before.
  ImageBoxFields Fields() const { return m_table.Accepted(); }
  // The declarations of the controls.
  const auto& Table() const { return m_table; }

  Latin1LineEdit* m_bitmapfile;
  ColourSwatch* m_bordercolor;
  Latin1LineEdit* m_borderwidth;

private:
  void OnOK() override;

  FieldTable<ImageBoxFields, ImageBoxField> m_table;
};

}  // namespace korvix
