/*
 * Edits an image box's bitmap file, border colour and border thickness in one Configuration group.
 * Each control is declared in m_table against an ImageBoxFields member, and Load fills them all
 * from `fields`. OK hands the values the table reads back to CheckImageBoxFields through
 * EndChecked.
 */
#include "ui/properties/image_box_dlg.h"

#include <QFormLayout>
#include <QGroupBox>

#include "ui/kit/latin1_edits.h"
#include "ui/properties/value_groups.h"

namespace korvix {

namespace {

constexpr const char* kCaption = "Image Box Properties";
constexpr const char* kConfigurationGroup = "Configuration";
constexpr const char* kBitmapFileLabel = "Bitmap File";
constexpr const char* kBorderColorLabel = "Border Color";
constexpr const char* kBorderThicknessLabel = "Border Thickness (pixels)";
constexpr int kBorderDigits = 2;

using F = ImageBoxFields;

}  // namespace

CImageBoxDlg::CImageBoxDlg(QWidget* parent, MessageSink& messages, const ColourChooser& chooser,
                           const ImageBoxFields& fields)
    : PropertyDialog(parent, messages, kCaption, kImageBoxHelpTopic) {
  auto* configuration = new QGroupBox(kConfigurationGroup, this);
  auto* form = new QFormLayout(configuration);
  m_bitmapfile = m_table.AddCleaned<&F::bitmapfile>(new Latin1LineEdit(0, configuration), ImageBoxField::BitmapFile);
  // About forty average characters wide, so that typical file paths show without scrolling.
  m_bitmapfile->setMinimumWidth(m_bitmapfile->fontMetrics().averageCharWidth() * 40);
  m_bordercolor = m_table.Add<&F::bordercolor>(new ColourSwatch(chooser, configuration));
  m_borderwidth = m_table.Add<&F::borderwidth>(NumberEdit(kBorderDigits, configuration), ImageBoxField::BorderWidth);
  form->addRow(kBitmapFileLabel, m_bitmapfile);
  form->addRow(kBorderColorLabel, m_bordercolor);
  form->addRow(kBorderThicknessLabel, m_borderwidth);
  Body()->addWidget(configuration);
  Body()->addStretch(1);
  // Runs after every control is declared, so each one gets its value.
  m_table.Load(fields);
}

void CImageBoxDlg::OnOK() {
  EndChecked(m_table, [this](ImageBoxFields& fields) { return CheckImageBoxFields(fields, Messages()); });
}

}  // namespace korvix
