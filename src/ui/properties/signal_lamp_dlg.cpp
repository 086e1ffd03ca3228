/*
 * Builds the Signal Lamp properties dialog from four stacked groups: screen text, configuration,
 * flashing rate and conditionals. Each control is registered with m_table as it is created, paired
 * with a member of SignalLampFields and sometimes with a StateObjectField id. Once every control
 * is registered, m_table.Load fills them from the given fields. OK runs the fields through
 * CheckSignalLampFields via EndChecked. Shared builders from state_dlg_parts and value_groups
 * supply the screen text and conditional groups.
 */
#include "ui/properties/signal_lamp_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSlider>
#include <array>

#include "properties/property_choices.h"
#include "ui/kit/latin1_edits.h"
#include "ui/properties/choice_controls.h"
#include "ui/properties/state_dlg_parts.h"
#include "ui/properties/value_groups.h"

namespace korvix {

namespace {

constexpr const char* kCaption = "Signal Lamp Properties";
constexpr const char* kLampColorLabel = "Lamp Color";
// The array's size is fixed to kLampColourChoices, and the combo lists the names in this order.
constexpr std::array<const char*, kLampColourChoices> kLampColourNames = {"red", "yellow", "green", "blue", "white"};
constexpr const char* kOffText = "Off";
constexpr const char* kOnText = "On";
constexpr const char* kManualText = "Allow manual operation";
constexpr const char* kFlashingGroup = "Flashing Rate";
constexpr const char* kTurnOnLabel = "Turn-On if a DAQ Module sends this";
constexpr const char* kTurnOffLabel = "Turn-Off if a DAQ Module sends this";
constexpr const char* kToggleLabel = "Toggle state if DAQ Module sends this";

using F = SignalLampFields;

}  // namespace

CSignalLampDlg::CSignalLampDlg(QWidget* parent, MessageSink& messages, const ColourChooser& chooser,
                               const SignalLampFields& fields)
    : PropertyDialog(parent, messages, kCaption, kSignalLampHelpTopic) {
  // The screen text group comes ready built. DeclareScreenText registers its controls with
  // m_table, and the members below only keep pointers to them.
  const ScreenTextControls screentext = NewScreenTextGroup(this, chooser);
  DeclareScreenText(m_table, screentext);
  m_title = screentext.title;
  m_fontsize = screentext.fontsize;
  m_textcolor = screentext.textcolor;
  Body()->addWidget(screentext.group);

  auto* configuration = new QGroupBox(kStateConfigurationGroup, this);
  auto* configform = new QFormLayout(configuration);
  // The ID label is limited to kLabelFieldLimit characters. It is added as a cleaned field under
  // StateObjectField::IdLabel.
  m_idlabel = m_table.AddCleaned<&F::idlabel>(NewFieldEdit(kLabelFieldLimit, configuration), StateObjectField::IdLabel);
  m_lampcolor = m_table.Add<&F::lampcolor>(NamesCombo(configuration, kLampColourNames));
  // The Off/On radios form a group whose button order matches the order of these names.
  m_resetstate = m_table.Add<&F::resetstate>(NewRadioGroup(configuration, {kOffText, kOnText}));
  auto* resetrow = new QHBoxLayout;
  // A QButtonGroup is not a widget, so its buttons are placed one by one in a row. The stretch
  // after them keeps the buttons to the left.
  for (QAbstractButton* radio : m_resetstate->buttons()) resetrow->addWidget(radio);
  resetrow->addStretch(1);
  m_resetonrun = m_table.Add<&F::resetonrun>(new QCheckBox(kResetOnRunText, configuration));
  m_manualop = m_table.Add<&F::manualop>(new QCheckBox(kManualText, configuration));
  configform->addRow(kObjectIdLabel, m_idlabel);
  configform->addRow(kLampColorLabel, m_lampcolor);
  configform->addRow(kResetValueLabel, resetrow);
  // The two checkboxes carry their own text, so they take a whole form row with no label.
  configform->addRow(m_resetonrun);
  configform->addRow(m_manualop);
  Body()->addWidget(configuration);

  auto* flashing = new QGroupBox(kFlashingGroup, this);
  auto* flashlayout = new QHBoxLayout(flashing);
  // The slider's range is capped by kMaxFlashRate.
  m_flashrate = m_table.Add<&F::flashrate>(NewTrackBar(kMaxFlashRate, flashing));
  flashlayout->addWidget(m_flashrate);
  Body()->addWidget(flashing);

  const ConditionalTextControls texts = NewConditionalTextGroup(this, kTurnOnLabel, kTurnOffLabel, kToggleLabel);
  // The on, off and toggle texts are registered under the FirstText, SecondText and ThirdText ids,
  // in that order.
  DeclareConditionalTexts<&F::ontext, &F::offtext, &F::toggletext>(m_table, texts);
  m_ontext = texts.first;
  m_offtext = texts.second;
  m_toggletext = texts.third;
  Body()->addWidget(texts.group);
  // The trailing stretch keeps the groups packed at the top when the dialog grows.
  Body()->addStretch(1);
  // Load runs only after every control has been registered with m_table.
  m_table.Load(fields);
}

void CSignalLampDlg::OnOK() {
  // The lambda takes the fields by non-const reference, so CheckSignalLampFields may change them
  // before they are accepted.
  EndChecked(m_table, [this](SignalLampFields& fields) { return CheckSignalLampFields(fields, Messages()); });
}

}  // namespace korvix
