/*
 * Builds the PI controller's property dialog and binds each control to a member of
 * PIControllerFields through m_table. The constructor declares every control into the table first,
 * then fills them all with one Load from the stored fields, then lays the groups out in two
 * columns under Body(). The sensor-target edit and the formula edit get selectors that open when
 * the user moves into them. OK hands the table to EndChecked, whose check also gets the name list
 * kept from construction.
 */
#include "ui/properties/pi_controller_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>
#include <array>

#include "properties/property_choices.h"
#include "ui/kit/latin1_edits.h"
#include "ui/properties/choice_controls.h"
#include "ui/properties/value_groups.h"

namespace korvix {

namespace {

constexpr const char* kCaption = "PI Controller Properties";
constexpr const char* kCommunicationsGroup = "Communications";
constexpr const char* kIdLabelLabel = "Object ID Label";
constexpr const char* kPollCommandLabel = "Sensor Polling Command";
constexpr const char* kSensorToLabel = "Send sensor data to this Screen Object";
constexpr const char* kFormatGroup = "Kp/Ki  Format";
constexpr const char* kDecPointLabel = "Dec Point";
// One name per Kp/Ki format choice, in choice order, so the combo's index is the stored format:
// index 1 shows "0.0".
constexpr std::array<const char*, kKpKiFormatChoices> kDecPointNames = {"0", "0.0", "0.00"};
constexpr const char* kLockText = "Lock Settings";
constexpr const char* kConversionGroup = "Sensor Data Conversion";
constexpr const char* kMultiplierLabel = "Multiplier";
constexpr const char* kOffsetLabel = "Offset";
constexpr const char* kLookupTableLabel = "Lookup Table";
constexpr const char* kFormulaLabel = "Math Formula";
constexpr const char* kPositiveGroup = "Positive Correction";
constexpr const char* kNegativeGroup = "Negative Correction";
constexpr const char* kMaxLabel = "Max Value";
constexpr const char* kMinLabel = "Min Value";
constexpr const char* kAppendLabel = "Append value to these characters when transmitting";

using F = PIControllerFields;
using Id = PIControllerField;

// The widgets of one correction group. The group owns its three edits, but the caller still has to
// declare each of them in the table.
struct CorrectionControls {
  QGroupBox* group;
  Latin1LineEdit* max;
  Latin1LineEdit* min;
  Latin1LineEdit* prefix;
};

// Builds the group that the positive and negative corrections share, so the two stay laid out
// alike and differ only in their caption.
CorrectionControls NewCorrectionGroup(QWidget* parent, const char* caption) {
  CorrectionControls controls;
  controls.group = new QGroupBox(caption, parent);
  auto* layout = new QFormLayout(controls.group);
  controls.max = NewFieldEdit(kNumberFieldLimit, controls.group);
  controls.min = NewFieldEdit(kNumberFieldLimit, controls.group);
  controls.prefix = NewFieldEdit(kPrefixFieldLimit, controls.group);
  layout->addRow(kMaxLabel, controls.max);
  layout->addRow(kMinLabel, controls.min);
  auto* prefixrow = new QFormLayout;
  // The append label is too long to sit beside its edit. This nested form puts that label above
  // the edit, while Max and Min keep their labels beside theirs.
  prefixrow->setRowWrapPolicy(QFormLayout::WrapAllRows);
  prefixrow->addRow(kAppendLabel, controls.prefix);
  layout->addRow(prefixrow);
  return controls;
}

}  // namespace

CPIControllerDlg::CPIControllerDlg(QWidget* parent, MessageSink& messages, const ColourChooser& chooser,
                                   const PIControllerFields& fields, const std::string& namelist)
    : PropertyDialog(parent, messages, kCaption, kPIControllerHelpTopic), m_namelist(namelist) {
  // The title, font size and text colour come from the shared screen-text group. DeclareScreenText
  // binds them into the table, and the members below only keep pointers for callers.
  const ScreenTextControls screentext = NewScreenTextGroup(this, chooser);
  DeclareScreenText(m_table, screentext);
  m_title = screentext.title;
  m_fontsize = screentext.fontsize;
  m_textcolor = screentext.textcolor;

  auto* communications = new QGroupBox(kCommunicationsGroup, this);
  auto* commform = new QFormLayout(communications);
  // Wrapping every row puts each long label above its edit.
  commform->setRowWrapPolicy(QFormLayout::WrapAllRows);
  // Each Add or AddCleaned hands back the control it declares, so declaring it and keeping the
  // pointer happen in one step. The Id lets a refused check send the focus back to this edit
  // through FocusOf.
  m_idlabel = m_table.AddCleaned<&F::idlabel>(NewFieldEdit(kLabelFieldLimit, communications), Id::IdLabel);
  m_pollcommand =
      m_table.AddCleaned<&F::pollcommand>(NewFieldEdit(kCommandFieldLimit, communications), Id::PollCommand);
  m_sensorto = m_table.AddCleaned<&F::sensorto>(NewFieldEdit(kLabelFieldLimit, communications), Id::SensorTo);
  commform->addRow(kIdLabelLabel, m_idlabel);
  commform->addRow(kPollCommandLabel, m_pollcommand);
  commform->addRow(kSensorToLabel, m_sensorto);
  // Moving into the sensor-target edit opens the ID Label Selector over the name list.
  AddLabelSelector(m_sensorto, namelist);

  auto* format = new QGroupBox(kFormatGroup, this);
  auto* formatform = new QFormLayout(format);
  m_kpkiformat = m_table.Add<&F::kpkiformat>(NamesCombo(format, kDecPointNames));
  m_locksettings = m_table.Add<&F::locksettings>(new QCheckBox(kLockText, format));
  formatform->addRow(kDecPointLabel, m_kpkiformat);
  formatform->addRow(m_locksettings);

  auto* conversion = new QGroupBox(kConversionGroup, this);
  auto* conversionform = new QFormLayout(conversion);
  m_multiplier = m_table.Add<&F::multiplier>(NewFieldEdit(kNumberFieldLimit, conversion), Id::Multiplier);
  m_offset = m_table.Add<&F::offset>(NewFieldEdit(kNumberFieldLimit, conversion), Id::Offset);
  m_lookuptable = m_table.AddCleaned<&F::lookuptable>(NewFieldEdit(kLabelFieldLimit, conversion), Id::LookupTable);
  m_formula = m_table.AddCleaned<&F::formula>(NewFieldEdit(kFormulaFieldLimit, conversion), Id::Formula);
  conversionform->addRow(kMultiplierLabel, m_multiplier);
  conversionform->addRow(kOffsetLabel, m_offset);
  conversionform->addRow(kLookupTableLabel, m_lookuptable);
  conversionform->addRow(kFormulaLabel, m_formula);
  // This has to come after m_idlabel exists, because the selector reads that edit each time it
  // opens.
  AddFormulaSelector(m_formula, m_idlabel, namelist);

  // Both groups are built before their edits are declared, so the table receives the positive max,
  // min and prefix first and the negative ones after.
  const CorrectionControls positive = NewCorrectionGroup(this, kPositiveGroup);
  m_posmax = m_table.Add<&F::posmax>(positive.max, Id::PosMax);
  m_posmin = m_table.Add<&F::posmin>(positive.min, Id::PosMin);
  m_posprefix = m_table.AddCleaned<&F::posprefix>(positive.prefix, Id::PosPrefix);
  const CorrectionControls negative = NewCorrectionGroup(this, kNegativeGroup);
  m_negmax = m_table.Add<&F::negmax>(negative.max, Id::NegMax);
  m_negmin = m_table.Add<&F::negmin>(negative.min, Id::NegMin);
  m_negprefix = m_table.AddCleaned<&F::negprefix>(negative.prefix, Id::NegPrefix);
  // Load comes after the last declaration, so every control, the screen-text ones included, gets
  // its stored value.
  m_table.Load(fields);

  // The left column holds the screen text, communications and format groups; the right column
  // holds the conversion and the two corrections. Each column's stretch keeps its groups packed at
  // the top.
  auto* left = new QVBoxLayout;
  left->addWidget(screentext.group);
  left->addWidget(communications);
  left->addWidget(format);
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(conversion);
  right->addWidget(positive.group);
  right->addWidget(negative.group);
  right->addStretch(1);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  Body()->addLayout(columns);
}

// The check receives the name list as well as the fields. A refusal leaves the dialog open with
// the focus on the refused field.
void CPIControllerDlg::OnOK() {
  EndChecked(m_table,
             [this](PIControllerFields& fields) { return CheckPIControllerFields(fields, m_namelist, Messages()); });
}

}  // namespace korvix
