/*
 * Builds the pivot tracker's property dialog and binds each control to a member of
 * PivotTrackerFields through m_table. The constructor declares the frame, communications, centre,
 * jump page, lamp colour and dial configuration controls, loads them once from the stored fields,
 * and arranges them in two columns. The sub-mark combo follows the tick-mark combo through
 * OnTickMarksChange, which runs once after the load and again on every tick change. With no help
 * topic, the key handler keeps F1 from reaching the frame's help, and OK runs the pivot tracker
 * check through EndChecked.
 */
#include "ui/properties/pivot_tracker_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <tuple>

#include "properties/mark_choices.h"
#include "properties/property_choices.h"
#include "ui/kit/latin1_edits.h"
#include "ui/properties/choice_controls.h"
#include "ui/properties/value_groups.h"

namespace korvix {

namespace {

constexpr const char* kCaption = "Pivot Tracker Properties";
constexpr const char* kFrameGroup = "Frame Size and Colors";
constexpr const char* kSizeLabel = "Size";
constexpr const char* kTextColourLabel = "Text";
constexpr const char* kBorderColourLabel = "Border";
constexpr const char* kCommunicationsGroup = "Communications";
constexpr const char* kIdLabelLabel = "Object ID Label";
constexpr const char* kSisFromLabel = "Get SIS value from this Screen Object";
constexpr const char* kSignalToLabel = "Send signal strength to this Screen Object";
constexpr const char* kCentreGroup = "Pivot Center Coordinates";
constexpr const char* kLatLabel = "Lat";
constexpr const char* kLonLabel = "Lon";
constexpr const char* kJumpGroup = "Jump To Page";
constexpr const char* kLampColoursGroup = "Lamp Colors";
constexpr const char* kOnLabel = "On";
constexpr const char* kOffLabel = "Off";
constexpr const char* kRunLampLabel = "Run Lamp";
constexpr const char* kWaterLampLabel = "Water Lamp";
constexpr const char* kSisLampLabel = "SIS Lamp";
constexpr const char* kConfigurationGroup = "Configuration";
constexpr const char* kTickMarksLabel = "Tick Marks";
constexpr const char* kSubMarksLabel = "Sub Marks";
constexpr const char* kShowValuesText = "Show Values";
constexpr const char* kCwLimitLabel = "Full CW Limit";
constexpr const char* kCcwLimitLabel = "Full CCW Limit";
constexpr const char* kAutoRotateText = "Auto Rotate Dial";
constexpr int kFirstTickCount = 2;
constexpr int kFirstSubMarkCount = 1;

using F = PivotTrackerFields;
using Id = PivotTrackerField;

}  // namespace

CPivotTrackerDlg::CPivotTrackerDlg(QWidget* parent, MessageSink& messages, const ColourChooser& chooser,
                                   const PivotTrackerFields& fields, const std::string& namelist)
    : PropertyDialog(parent, messages, kCaption, {}) {
  auto* frame = new QGroupBox(kFrameGroup, this);
  auto* frameform = new QFormLayout(frame);
  m_fontsize = m_table.Add<&F::fontsize>(new QComboBox(frame));
  // The sizes are added before Load, and -1 leaves none shown until Load picks the stored one.
  FillFontSizeCombo(m_fontsize, -1);
  m_textcolor = m_table.Add<&F::textcolor>(new ColourSwatch(chooser, frame));
  m_bordercolor = m_table.Add<&F::bordercolor>(new ColourSwatch(chooser, frame));
  frameform->addRow(kSizeLabel, m_fontsize);
  frameform->addRow(kTextColourLabel, m_textcolor);
  frameform->addRow(kBorderColourLabel, m_bordercolor);

  auto* communications = new QGroupBox(kCommunicationsGroup, this);
  auto* commform = new QFormLayout(communications);
  // Wrapping every row puts each long label above its edit.
  commform->setRowWrapPolicy(QFormLayout::WrapAllRows);
  m_idlabel = m_table.AddCleaned<&F::idlabel>(NewFieldEdit(kLabelFieldLimit, communications), Id::IdLabel);
  m_sisfrom = m_table.AddCleaned<&F::sisfrom>(NewFieldEdit(kLabelFieldLimit, communications), Id::SisFrom);
  m_signalto = m_table.AddCleaned<&F::signalto>(NewFieldEdit(kLabelFieldLimit, communications), Id::SignalTo);
  commform->addRow(kIdLabelLabel, m_idlabel);
  commform->addRow(kSisFromLabel, m_sisfrom);
  commform->addRow(kSignalToLabel, m_signalto);
  // Only the two link fields open the ID Label Selector; the object's own ID label is typed
  // freely.
  AddLabelSelector(m_sisfrom, namelist);
  AddLabelSelector(m_signalto, namelist);

  auto* centre = new QGroupBox(kCentreGroup, this);
  auto* centreform = new QFormLayout(centre);
  m_centerlat = m_table.Add<&F::centerlat>(NewFieldEdit(kCoordinateFieldLimit, centre), Id::Lat);
  m_centerlon = m_table.Add<&F::centerlon>(NewFieldEdit(kCoordinateFieldLimit, centre), Id::Lon);
  centreform->addRow(kLatLabel, m_centerlat);
  centreform->addRow(kLonLabel, m_centerlon);

  auto* jump = new QGroupBox(kJumpGroup, this);
  auto* jumplayout = new QVBoxLayout(jump);
  m_jumppage = m_table.Add<&F::jumppage>(NewFieldEdit(kLabelFieldLimit, jump), Id::JumpPage);
  jumplayout->addWidget(m_jumppage);

  auto* lamps = new QGroupBox(kLampColoursGroup, this);
  // Column 0 holds the lamp names and columns 1 and 2 the On and Off swatches; row 0 carries only
  // the two headings.
  auto* lampgrid = new QGridLayout(lamps);
  m_runoncolor = m_table.Add<&F::runoncolor>(new ColourSwatch(chooser, lamps));
  m_runoffcolor = m_table.Add<&F::runoffcolor>(new ColourSwatch(chooser, lamps));
  m_wateroncolor = m_table.Add<&F::wateroncolor>(new ColourSwatch(chooser, lamps));
  m_wateroffcolor = m_table.Add<&F::wateroffcolor>(new ColourSwatch(chooser, lamps));
  m_sisoncolor = m_table.Add<&F::sisoncolor>(new ColourSwatch(chooser, lamps));
  m_sisoffcolor = m_table.Add<&F::sisoffcolor>(new ColourSwatch(chooser, lamps));
  lampgrid->addWidget(new QLabel(kOnLabel, lamps), 0, 1, Qt::AlignHCenter);
  lampgrid->addWidget(new QLabel(kOffLabel, lamps), 0, 2, Qt::AlignHCenter);
  // One row per lamp, in Run, Water, SIS order. Adding a lamp means declaring its two swatches
  // above and adding one entry here.
  const std::tuple<const char*, ColourSwatch*, ColourSwatch*> lamprows[] = {
      {kRunLampLabel, m_runoncolor, m_runoffcolor},
      {kWaterLampLabel, m_wateroncolor, m_wateroffcolor},
      {kSisLampLabel, m_sisoncolor, m_sisoffcolor}};
  // Starts at 1 because row 0 holds the On and Off headings.
  int row = 1;
  for (const auto& [label, on, off] : lamprows) {
    lampgrid->addWidget(new QLabel(label, lamps), row, 0);
    lampgrid->addWidget(on, row, 1);
    lampgrid->addWidget(off, row, 2);
    ++row;
  }

  auto* configuration = new QGroupBox(kConfigurationGroup, this);
  auto* configform = new QFormLayout(configuration);
  m_tickmarks = m_table.Add<&F::tickmarks>(CountCombo(configuration, kFirstTickCount, kMostPivotTickMarks));
  m_submarks = m_table.Add<&F::submarks>(CountCombo(configuration, kFirstSubMarkCount, kMostGaugeSubMarks));
  m_showvalues = m_table.Add<&F::showvalues>(new QCheckBox(kShowValuesText, configuration));
  m_cwlimit = m_table.Add<&F::cwlimit>(NewFieldEdit(0, configuration), Id::CwLimit);
  m_ccwlimit = m_table.Add<&F::ccwlimit>(NewFieldEdit(0, configuration), Id::CcwLimit);
  m_autorotate = m_table.Add<&F::autorotate>(new QCheckBox(kAutoRotateText, configuration));
  configform->addRow(kTickMarksLabel, m_tickmarks);
  configform->addRow(kSubMarksLabel, m_submarks);
  configform->addRow(m_showvalues);
  configform->addRow(kCwLimitLabel, m_cwlimit);
  configform->addRow(kCcwLimitLabel, m_ccwlimit);
  configform->addRow(m_autorotate);
  // Load runs after the last declaration and before the tick-mark signal is connected. Because of
  // that order, the index changes that Load makes on the combos trigger no OnTickMarksChange.
  m_table.Load(fields);

  auto* left = new QVBoxLayout;
  left->addWidget(frame);
  left->addWidget(communications);
  left->addWidget(centre);
  left->addWidget(jump);
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(lamps);
  right->addWidget(configuration);
  right->addStretch(1);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  Body()->addLayout(columns);

  // Connected only after Load, so from here on each change of the tick count reapplies the
  // sub-mark rule.
  connect(m_tickmarks, &QComboBox::currentIndexChanged, this, &CPivotTrackerDlg::OnTickMarksChange);
  // This explicit call brings the sub-mark combo in line with the loaded tick count, since no
  // signal fired during Load.
  OnTickMarksChange();
}

void CPivotTrackerDlg::OnTickMarksChange() {
  // SubMarksFollowTicks takes both current indexes and returns the sub-mark index to show and
  // whether the combo stays usable. The index is set before the enabled state, so a disabled combo
  // still shows the value it was given.
  const SubMarksState state = SubMarksFollowTicks(m_tickmarks->currentIndex(), m_submarks->currentIndex());
  m_submarks->setCurrentIndex(state.index);
  m_submarks->setEnabled(state.enabled);
}

void CPivotTrackerDlg::keyPressEvent(QKeyEvent* event) {
  // Returning without passing the event on keeps PropertyDialog::keyPressEvent from asking for
  // help on the empty topic; every other key takes the usual path.
  if (event->key() == Qt::Key_F1) return;
  PropertyDialog::keyPressEvent(event);
}

void CPivotTrackerDlg::OnOK() {
  // Unlike the PI controller's check, this one gets no name list, only the fields and the message
  // sink.
  EndChecked(m_table, [this](PivotTrackerFields& fields) { return CheckPivotTrackerFields(fields, Messages()); });
}

}  // namespace korvix
