#pragma once

#include "properties/text_box_properties.h"
#include "ui/properties/colour_swatch.h"
#include "ui/properties/property_dialog.h"

class QComboBox;

namespace korvix {

class Latin1LineEdit;
class Latin1TextEdit;

// "Text Box Properties": font, colours, alignment, border and the text.
class CTextBoxDlg final : public PropertyDialog {
  Q_OBJECT

public:
  CTextBoxDlg(QWidget* parent, MessageSink& messages, const ColourChooser& chooser, const TextBoxFields& fields);

  // What OK accepted, as its check cleaned it; empty before.
  TextBoxFields Fields() const { return m_table.Accepted(); }
  // The declarations of the controls.
  const auto& Table() const { return m_table; }

  QComboBox* m_fontsize;
  ColourSwatch* m_fontcolor;
  QComboBox* m_alignment;
  ColourSwatch* m_bgcolor;
  ColourSwatch* m_bordercolor;
  Latin1LineEdit* m_borderwidth;
  Latin1TextEdit* m_text;

private:
  void OnOK() override;

  FieldTable<TextBoxFields, TextBoxField> m_table;
};

}  // namespace korvix
