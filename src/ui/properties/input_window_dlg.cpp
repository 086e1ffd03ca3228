/*
 * Builds the Input Window properties dialog as three stacked groups: screen text, configuration,
 * and the action to run when a new value is entered. Each control is declared in m_table against
 * an InputWindowFields member, some also under an InputWindowField id that the check can send the
 * focus back to. Load fills them all at the end. OK passes the fields read back, together with the
 * name list kept from the services, to CheckInputWindowFields.
 */
#include "ui/properties/input_window_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "properties/property_choices.h"
#include "ui/kit/latin1_edits.h"

namespace korvix {

namespace {

constexpr const char* kCaption = "Input Window Properties";
constexpr const char* kScreenTextGroup = "Screen Text";
constexpr const char* kConfigurationGroup = "Configuration";
constexpr const char* kFunctionGroup = "When a new value is entered, execute this Function";
constexpr const char* kTitleLabel = "Title";
constexpr const char* kSizeLabel = "Size";
constexpr const char* kColorLabel = "Color";
constexpr const char* kTitleWidthLabel = "Title Width";
constexpr const char* kIdLabelLabel = "Object ID Label";
constexpr const char* kKeypadLabel = "Keypad Size";
constexpr const char* kResetValueLabel = "Reset Value";
constexpr const char* kResetOnRunLabel = "Reset when start/stop run loop";

using F = InputWindowFields;
using Id = InputWindowField;

}  // namespace

CInputWindowDlg::CInputWindowDlg(QWidget* parent, const ColourChooser& chooser, const InputWindowFields& fields,
                                 ActionSlotServices services)
    : PropertyDialog(parent, services.messages, kCaption, kInputWindowHelpTopic), m_namelist(services.namelist) {
  auto* screentext = new QGroupBox(kScreenTextGroup, this);
  auto* screenform = new QFormLayout(screentext);
  m_title = m_table.Add<&F::title>(new Latin1LineEdit(kLabelFieldLimit, screentext), Id::Title);
  m_fontsize = m_table.Add<&F::fontsize>(new QComboBox(screentext));
  FillFontSizeCombo(m_fontsize, -1);
  m_inputcolor = m_table.Add<&F::inputcolor>(new ColourSwatch(chooser, screentext));
  m_titlewidth = m_table.Add<&F::titlewidth>(new QComboBox(screentext));
  FillWidthCombo(m_titlewidth, kInputWindowMaxTitleWidth);
  screenform->addRow(kTitleLabel, m_title);
  screenform->addRow(kSizeLabel, m_fontsize);
  screenform->addRow(kColorLabel, m_inputcolor);
  screenform->addRow(kTitleWidthLabel, m_titlewidth);
  Body()->addWidget(screentext);

  auto* configuration = new QGroupBox(kConfigurationGroup, this);
  auto* configform = new QFormLayout(configuration);
  m_idlabel = m_table.AddCleaned<&F::idlabel>(new Latin1LineEdit(kLabelFieldLimit, configuration), Id::IdLabel);
  m_keypad = m_table.Add<&F::keypad>(new QComboBox(configuration));
  // Every font size name comes first and "no keypad" is last, so a keypad index equal to the
  // number of font size names means no keypad.
  for (const char* name : kFontSizeNames) m_keypad->addItem(name);
  m_keypad->addItem(kNoKeypadName);
  m_resetvalue = m_table.Add<&F::resetvalue>(new Latin1LineEdit(kResetValueLimit, configuration), Id::ResetValue);
  m_resetonrun = m_table.Add<&F::resetonrun>(new QCheckBox(kResetOnRunLabel, configuration));
  configform->addRow(kIdLabelLabel, m_idlabel);
  configform->addRow(kKeypadLabel, m_keypad);
  configform->addRow(kResetValueLabel, m_resetvalue);
  configform->addRow(m_resetonrun);
  Body()->addWidget(configuration);

  auto* function = new QGroupBox(kFunctionGroup, this);
  auto* functionlayout = new QVBoxLayout(function);
  m_slot = m_table.AddCleaned<&F::slot>(
      new ActionSlotWidget(this, OkButton(), ActionNumbering::Control, {}, std::move(services)));
  // The slot's two edits are registered under Parameter and Second, so a refusal of either one
  // puts the focus inside the slot widget.
  m_table.AddFocus(Id::Parameter, m_slot->FieldEdit(SlotField::Parameter));
  m_table.AddFocus(Id::Second, m_slot->FieldEdit(SlotField::Second));
  functionlayout->addWidget(m_slot);
  Body()->addWidget(function);
  Body()->addStretch(1);
  AddFocusSelector(m_slot->m_param, m_slot->ParameterOpener());
  AddFocusSelector(m_slot->m_second, m_slot->SecondOpener());
  m_table.Load(fields);
}

void CInputWindowDlg::OnOK() {
  EndChecked(m_table,
             [this](InputWindowFields& fields) { return CheckInputWindowFields(fields, m_namelist, Messages()); });
}

}  // namespace korvix
