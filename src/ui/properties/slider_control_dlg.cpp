/*
 * Builds the Slider Control properties dialog on top of ValueSenderDlg, which is given the two
 * start-up choices and is later asked to lay the groups out. The constructor creates the
 * communications box and the monitoring group, registers the shared controls, then builds the
 * slider's configuration group. Each slider-specific control is registered with m_table against a
 * SliderControlFields member and, for the text edits, a SliderControlField id. The fields are
 * loaded before the final layout, and OK checks them through CheckSliderControlFields.
 */
#include "ui/properties/slider_control_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "properties/mark_choices.h"
#include "properties/property_choices.h"
#include "ui/kit/dialog_units.h"
#include "ui/kit/latin1_edits.h"
#include "ui/kit/wrapped_label.h"
#include "ui/properties/choice_controls.h"
#include "ui/properties/control_dlg_parts.h"
#include "ui/properties/value_groups.h"

namespace korvix {

namespace {

constexpr const char* kCaption = "Slider Control Properties";
constexpr const char* kMonitoringGroup = "Slider Monitoring";
constexpr const char* kContinuousText = "Continue to transmit new value while slider is being moved";
constexpr const char* kConfigurationGroup = "Configuration";
constexpr const char* kTickMarksLabel = "Tick Marks";
constexpr const char* kShowValuesText = "Show Values";
constexpr const char* kTopValueLabel = "Top Value";
constexpr const char* kBottomValueLabel = "Bottom Value";
constexpr const char* kPrefixLabel = "When slider is moved, append new value to these characters and transmit";
constexpr int kFirstTickCount = 2;
constexpr int kPrefixWidthUnits = 120;

using F = SliderControlFields;
using Id = SliderControlField;

}  // namespace

CSliderControlDlg::CSliderControlDlg(QWidget* parent, MessageSink& messages, const ColourChooser& chooser,
                                     const SliderControlFields& fields, const std::string& namelist)
    : ValueSenderDlg(parent, messages, kCaption, kSliderControlHelpTopic, chooser,
                     {kStartWithValueText, kGetValueText}) {
  auto* communications = new QGroupBox(kCommunicationsGroup, this);
  auto* commlayout = new QVBoxLayout(communications);
  // This checkbox is not registered with m_table in this constructor.
  m_responseexpected = new QCheckBox(kResponseExpectedText, communications);
  m_continuoussend = m_table.Add<&F::continuoussend>(new QCheckBox(kContinuousText, communications));
  commlayout->addWidget(m_responseexpected);
  commlayout->addWidget(m_continuoussend);

  // DeclareShared is called only after the communications box and the monitoring group have been
  // created.
  AddMonitoringGroup(kMonitoringGroup, namelist);
  DeclareShared(m_table);

  auto* configuration = new QGroupBox(kConfigurationGroup, this);
  auto* configform = new QFormLayout(configuration);
  // Entries are "None" followed by the counts from kFirstTickCount up to kMostTickMarks. Index 1
  // is therefore a count of 2 and index k a count of k + 1. No entry is current until Load sets
  // one.
  m_tickmarks = m_table.Add<&F::tickmarks>(CountCombo(configuration, kFirstTickCount, kMostTickMarks));
  m_showvalues = m_table.Add<&F::showvalues>(new QCheckBox(kShowValuesText, configuration));
  // The top and bottom values are limited to kNumberFieldLimit characters and are added as cleaned
  // fields under their own ids.
  m_topvalue = m_table.AddCleaned<&F::topvalue>(NewFieldEdit(kNumberFieldLimit, configuration), Id::TopValue);
  m_bottomvalue = m_table.AddCleaned<&F::bottomvalue>(NewFieldEdit(kNumberFieldLimit, configuration), Id::BottomValue);
  m_sendprefix = m_table.AddCleaned<&F::sendprefix>(NewFieldEdit(kPrefixFieldLimit, configuration), Id::Prefix);
  configform->addRow(kTickMarksLabel, m_tickmarks);
  configform->addRow(m_showvalues);
  configform->addRow(kTopValueLabel, m_topvalue);
  configform->addRow(kBottomValueLabel, m_bottomvalue);
  // The prefix label is long, so a nested form with WrapAllRows puts it above the edit instead of
  // beside it.
  auto* prefixrow = new QFormLayout;
  prefixrow->setRowWrapPolicy(QFormLayout::WrapAllRows);
  // The label wraps at 120 dialog units, converted to pixels for this dialog.
  prefixrow->addRow(NewWrappedLabel(kPrefixLabel, DialogUnitsX(this, kPrefixWidthUnits), configuration), m_sendprefix);
  configform->addRow(prefixrow);

  // The fields are loaded only after every control is registered, and before LayOut places the
  // communications box and configuration group.
  m_table.Load(fields);
  LayOut(communications, {configuration});
}

void CSliderControlDlg::OnOK() {
  // The lambda takes the fields by non-const reference, so CheckSliderControlFields may change
  // them before they are accepted.
  EndChecked(m_table, [this](SliderControlFields& fields) { return CheckSliderControlFields(fields, Messages()); });
}

}  // namespace korvix
