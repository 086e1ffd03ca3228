/*
 * Builds the Data Window property dialog and checks its fields on close. The constructor registers
 * each control in m_table while it lays out two columns: screen text, communications and
 * conversion on the left, alarm colours and text attributes on the right. It loads `fields` only
 * at the end, after every declared control exists. m_namelist serves both the formula selector and
 * the close-time check. OnOK hands the table to EndChecked with a check that runs
 * CheckDataWindowFields against that list, reporting through Messages().
 */
#include "ui/properties/data_window_dlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "properties/property_choices.h"
#include "ui/kit/latin1_edits.h"

namespace korvix {

namespace {

constexpr const char* kCaption = "Data Window Properties";
constexpr const char* kScreenTextGroup = "Screen Text";
constexpr const char* kCommunicationsGroup = "Communications";
constexpr const char* kAlarmGroup = "Alarm Colors";
constexpr const char* kPrefixLabel = "Prefix";
constexpr const char* kSuffixLabel = "Suffix";
constexpr const char* kIdLabelLabel = "Object ID Label";
constexpr const char* kPollLabel = "Data Polling Command";
constexpr const char* kHighTripLabel = "High Trip Level";
constexpr const char* kLowTripLabel = "Low Trip Level";
constexpr const char* kColorLabel = "Color";
constexpr const char* kOnLabel = "on";

using F = DataWindowFields;

// One alarm row: the level, then "Color", the text colour, "on" and the
// background colour.
void AddAlarmRow(QGridLayout* grid, int row, const char* label, Latin1LineEdit* level, ColourSwatch* text,
                 ColourSwatch* background) {
  // The labels get the same parent as the level edit and swatches, the group box that owns the
  // grid.
  QWidget* parent = grid->parentWidget();
  grid->addWidget(new QLabel(label, parent), row, 0);
  grid->addWidget(level, row, 1);
  grid->addWidget(new QLabel(kColorLabel, parent), row, 2);
  grid->addWidget(text, row, 3);
  grid->addWidget(new QLabel(kOnLabel, parent), row, 4);
  grid->addWidget(background, row, 5);
}

}  // namespace

CDataWindowDlg::CDataWindowDlg(QWidget* parent, MessageSink& messages, const ColourChooser& chooser,
                               const DataWindowFields& fields, std::string namelist)
    : PropertyDialog(parent, messages, kCaption, kDataWindowHelpTopic), m_namelist(std::move(namelist)) {
  auto* screentext = new QGroupBox(kScreenTextGroup, this);
  auto* screenform = new QFormLayout(screentext);
  // Add and AddCleaned bind each control to a member of DataWindowFields and return it, so one
  // step both keeps and places the control.
  m_prefix = m_table.Add<&F::prefix>(WideEdit(kLabelFieldLimit, screentext), ValueField::Prefix);
  m_suffix = m_table.Add<&F::suffix>(WideEdit(kLabelFieldLimit, screentext), ValueField::Suffix);
  screenform->addRow(kPrefixLabel, m_prefix);
  screenform->addRow(kSuffixLabel, m_suffix);

  auto* communications = new QGroupBox(kCommunicationsGroup, this);
  auto* commsform = new QFormLayout(communications);
  m_idlabel = m_table.AddCleaned<&F::idlabel>(WideEdit(kLabelFieldLimit, communications), ValueField::IdLabel);
  m_pollcommand =
      m_table.AddCleaned<&F::pollcommand>(WideEdit(kCommandFieldLimit, communications), ValueField::PollCommand);
  commsform->addRow(kIdLabelLabel, m_idlabel);
  commsform->addRow(kPollLabel, m_pollcommand);

  auto* left = new QVBoxLayout;
  left->addWidget(screentext);
  left->addWidget(communications);
  left->addWidget(AddConversionGroup(this, m_conversion));
  // The conversion controls can only be declared once AddConversionGroup has filled m_conversion.
  DeclareConversion<&F::conversion>(m_table, m_conversion);
  // This passes the member m_namelist, because the constructor's `namelist` was emptied when it
  // was moved into that member.
  AddFormulaSelector(m_conversion.formula, m_idlabel, m_namelist);

  auto* alarms = new QGroupBox(kAlarmGroup, this);
  auto* alarmgrid = new QGridLayout(alarms);
  // Each trip level gets its edit and two swatches; AddAlarmRow then places them in grid columns
  // 1, 3 and 5 between their labels.
  m_hightrip = m_table.Add<&F::hightrip>(NumberEdit(kNumberFieldLimit, alarms), ValueField::HighTrip);
  m_hightextcolor = m_table.Add<&F::hightextcolor>(new ColourSwatch(chooser, alarms));
  m_highbgcolor = m_table.Add<&F::highbgcolor>(new ColourSwatch(chooser, alarms));
  m_lowtrip = m_table.Add<&F::lowtrip>(NumberEdit(kNumberFieldLimit, alarms), ValueField::LowTrip);
  m_lowtextcolor = m_table.Add<&F::lowtextcolor>(new ColourSwatch(chooser, alarms));
  m_lowbgcolor = m_table.Add<&F::lowbgcolor>(new ColourSwatch(chooser, alarms));
  AddAlarmRow(alarmgrid, 0, kHighTripLabel, m_hightrip, m_hightextcolor, m_highbgcolor);
  // Row 0 holds the high trip and row 1 the low trip.
  AddAlarmRow(alarmgrid, 1, kLowTripLabel, m_lowtrip, m_lowtextcolor, m_lowbgcolor);

  TextAttributeControls textattributes;
  QGroupBox* attributes =
      AddTextAttributesGroup(this, chooser, kDataWindowMaxPrefixWidth, kDataWindowMaxSuffixWidth, textattributes);
  DeclareTextAttributes(m_table, textattributes);
  // The attribute controls are copied into members because the struct that holds them is local to
  // the constructor.
  m_fontsize = textattributes.fontsize;
  m_fontcolor = textattributes.fontcolor;
  m_prefixwidth = textattributes.prefixwidth;
  m_suffixwidth = textattributes.suffixwidth;

  auto* right = new QVBoxLayout;
  right->addWidget(alarms);
  right->addWidget(attributes);
  // The stretch keeps the right column's groups at the top when the left column is taller.
  right->addStretch(1);

  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  Body()->addLayout(columns);
  // Loading comes last, so every control declared above receives its value.
  m_table.Load(fields);
}

void CDataWindowDlg::OnOK() {
  // The check sees the same name list that the formula selector was given.
  EndChecked(m_table,
             [this](DataWindowFields& fields) { return CheckDataWindowFields(fields, m_namelist, Messages()); });
}

}  // namespace korvix
