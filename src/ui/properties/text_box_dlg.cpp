/*
 * Builds the Text Box properties dialog: text format and background format side by side, with the
 * text content below taking the spare height. Each control is registered with m_table against a
 * TextBoxFields member as it is created, and only the border width also carries a TextBoxField id.
 * The fields are loaded once every control exists and the combos are filled. OK checks them
 * through CheckTextBoxFields.
 */
#include "ui/properties/text_box_dlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/kit/latin1_edits.h"

namespace korvix {

namespace {

constexpr const char* kCaption = "Text Box Properties";
constexpr const char* kTextFormatGroup = "Text Format";
constexpr const char* kBackgroundFormatGroup = "Background Format";
constexpr const char* kTextContentGroup = "Text Content";
constexpr const char* kFontSizeLabel = "Font Size";
constexpr const char* kFontColorLabel = "Font Color";
constexpr const char* kAlignmentLabel = "Alignment";
constexpr const char* kBackgroundColorLabel = "Background Color";
constexpr const char* kBorderColorLabel = "Border Color";
constexpr const char* kBorderThicknessLabel = "Border Thickness (pixels)";
constexpr const char* kAlignments[] = {"Left", "Centered", "Right", "Justified"};

using F = TextBoxFields;

}  // namespace

CTextBoxDlg::CTextBoxDlg(QWidget* parent, MessageSink& messages, const ColourChooser& chooser,
                         const TextBoxFields& fields)
    : PropertyDialog(parent, messages, kCaption, kTextBoxHelpTopic) {
  auto* textformat = new QGroupBox(kTextFormatGroup, this);
  auto* textform = new QFormLayout(textformat);
  m_fontsize = m_table.Add<&F::fontsize>(new QComboBox(textformat));
  // The combo is registered first and filled here, and both happen before Load runs at the end.
  FillFontSizeCombo(m_fontsize, -1);
  m_fontcolor = m_table.Add<&F::fontcolor>(new ColourSwatch(chooser, textformat));
  m_alignment = m_table.Add<&F::alignment>(new QComboBox(textformat));
  // Each alignment keeps its position in kAlignments as its combo index: Left 0, Centered 1, Right
  // 2, Justified 3.
  for (const char* alignment : kAlignments) m_alignment->addItem(alignment);
  textform->addRow(kFontSizeLabel, m_fontsize);
  textform->addRow(kFontColorLabel, m_fontcolor);
  textform->addRow(kAlignmentLabel, m_alignment);

  auto* background = new QGroupBox(kBackgroundFormatGroup, this);
  auto* backgroundform = new QFormLayout(background);
  m_bgcolor = m_table.Add<&F::bgcolor>(new ColourSwatch(chooser, background));
  m_bordercolor = m_table.Add<&F::bordercolor>(new ColourSwatch(chooser, background));
  // Unlike the colours, the border width is registered with its own TextBoxField id.
  m_borderwidth = m_table.Add<&F::borderwidth>(new Latin1LineEdit(0, background), TextBoxField::BorderWidth);
  // The edit is capped at the width of four zeros in its font plus 12 pixels. If "0" is 7 pixels
  // wide, that gives 28 + 12 = 40 pixels.
  m_borderwidth->setMaximumWidth(m_borderwidth->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
  backgroundform->addRow(kBackgroundColorLabel, m_bgcolor);
  backgroundform->addRow(kBorderColorLabel, m_bordercolor);
  backgroundform->addRow(kBorderThicknessLabel, m_borderwidth);

  // The two format groups sit side by side in one row above the content.
  auto* formats = new QHBoxLayout;
  formats->addWidget(textformat);
  formats->addWidget(background);
  Body()->addLayout(formats);

  auto* content = new QGroupBox(kTextContentGroup, this);
  auto* contentlayout = new QVBoxLayout(content);
  m_text = m_table.Add<&F::text>(new Latin1TextEdit(content));
  contentlayout->addWidget(m_text);
  // A stretch factor of 1 gives the text content group all the spare height.
  Body()->addWidget(content, 1);
  m_table.Load(fields);
}

void CTextBoxDlg::OnOK() {
  // Here the lambda takes the fields by const reference, so CheckTextBoxFields only checks them
  // and cannot change them through it.
  EndChecked(m_table, [this](const TextBoxFields& fields) { return CheckTextBoxFields(fields, Messages()); });
}

}  // namespace korvix
