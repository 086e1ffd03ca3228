/*
 * Lays out the columns shared by the gauge-like property dialogs. The constructor fills the left
 * column with the text and communications groups. A subclass may ask NewConversionColumn for a
 * middle column and must then call LayOut with its Configuration group, which puts the columns
 * side by side in the body.
 */
#include "ui/properties/gauge_texts_dlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/kit/latin1_edits.h"

namespace korvix {

GaugeTextsDlg::GaugeTextsDlg(QWidget* parent, MessageSink& messages, const char* caption, const char* helptopic,
                             const ColourChooser& chooser, std::string namelist)
    : PropertyDialog(parent, messages, caption, helptopic), m_namelist(std::move(namelist)), m_left(new QVBoxLayout) {
  m_left->addWidget(AddGaugeScreenTextGroup(this, chooser, m_texts));
  m_left->addWidget(AddGaugeCommunicationsGroup(this, m_texts));
  m_left->addStretch(1);
  AddLabelSelector(m_texts.outputlabel, m_namelist);
}

QVBoxLayout* GaugeTextsDlg::NewConversionColumn(ConversionControls& controls) {
  auto* middle = new QVBoxLayout;
  middle->addWidget(AddConversionGroup(this, controls));
  middle->addStretch(1);
  AddFormulaSelector(controls.formula, m_texts.idlabel, m_namelist);
  return middle;
}

void GaugeTextsDlg::LayOut(QVBoxLayout* middle, QGroupBox* configuration) {
  auto* right = new QVBoxLayout;
  right->addWidget(configuration);
  right->addStretch(1);
  auto* columns = new QHBoxLayout;
  columns->addLayout(m_left);
  // `middle` is null for kinds without Data Conversion; the configuration column then sits
  // directly beside the texts.
  if (middle) columns->addLayout(middle);
  columns->addLayout(right);
  Body()->addLayout(columns);
}

}  // namespace korvix
