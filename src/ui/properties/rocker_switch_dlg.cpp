/*
 * Builds the rocker switch property dialog on top of ValueSenderDlg. It has a communications group
 * with a response check box and a slider running from Slow to Fast, then the monitoring group.
 * Below those come two function groups of the same layout for press up and press down, and a
 * rollover check box. The controls are registered in m_table against RockerSwitchFields members
 * and loaded once all of them exist. On OK they are checked by CheckRockerSwitchFields, and the
 * accepted result is what Fields returns.
 */
#include "ui/properties/rocker_switch_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>

#include "properties/property_choices.h"
#include "ui/kit/dialog_units.h"
#include "ui/kit/latin1_edits.h"
#include "ui/kit/wrapped_label.h"
#include "ui/properties/choice_controls.h"
#include "ui/properties/control_dlg_parts.h"

namespace korvix {

namespace {

constexpr const char* kCaption = "Rocker Switch Properties";
constexpr const char* kNoValueUsedText = "No value used";
constexpr const char* kMonitoringGroup = "Switch Monitoring";
constexpr const char* kRepeatRateLabel = "Repeat Rate";
constexpr const char* kSlowLabel = "Slow";
constexpr const char* kFastLabel = "Fast";
constexpr const char* kPressUpGroup = "Press Up Function";
constexpr const char* kPressDownGroup = "Press Down Function";
constexpr const char* kIncrementText = "Increment Value";
constexpr const char* kDecrementText = "Decrement Value";
constexpr const char* kValueLimitLabel = "Value Limit";
constexpr const char* kAppendLabel = "Append value to these characters when transmitting";
constexpr int kAppendWidthUnits = 90;
constexpr const char* kRolloverText = "Rollover value when reaching limits";

using F = RockerSwitchFields;
using Id = RockerSwitchField;

// The controls of one function group, returned so that the constructor can register each against
// the up or down field.
struct FunctionControls {
  QGroupBox* group;
  QButtonGroup* step;
  Latin1LineEdit* limit;
  Latin1LineEdit* prefix;
};

// Lays out the increment and decrement radios one per row, then the value limit edit, then a
// caption wrapped at kAppendWidthUnits dialog units with the prefix edit beneath it; none of these
// are registered here.
FunctionControls NewFunctionGroup(QWidget* parent, const char* caption) {
  FunctionControls controls;
  controls.group = new QGroupBox(caption, parent);
  auto* layout = new QFormLayout(controls.group);
  controls.step = NewRadioGroup(controls.group, {kIncrementText, kDecrementText});
  for (QAbstractButton* radio : controls.step->buttons()) layout->addRow(radio);
  controls.limit = NewFieldEdit(kNumberFieldLimit, controls.group);
  controls.prefix = NewFieldEdit(kPrefixFieldLimit, controls.group);
  layout->addRow(kValueLimitLabel, controls.limit);
  layout->addRow(NewWrappedLabel(kAppendLabel, DialogUnitsX(parent, kAppendWidthUnits), controls.group));
  layout->addRow(controls.prefix);
  return controls;
}

}  // namespace

// The base receives the three value texts together with the caption, the help topic and the
// chooser.
CRockerSwitchDlg::CRockerSwitchDlg(QWidget* parent, MessageSink& messages, const ColourChooser& chooser,
                                   const RockerSwitchFields& fields, const std::string& namelist)
    : ValueSenderDlg(parent, messages, kCaption, kRockerSwitchHelpTopic, chooser,
                     {kStartWithValueText, kGetValueText, kNoValueUsedText}) {
  auto* communications = new QGroupBox(kCommunicationsGroup, this);
  auto* commlayout = new QGridLayout(communications);
  m_responseexpected = new QCheckBox(kResponseExpectedText, communications);
  // The slider's range is capped at kMaxRepeatRate. The check box and the "Repeat Rate" label each
  // span all three grid columns, above the Slow, slider, Fast row.
  m_repeatrate = m_table.Add<&F::repeatrate>(NewTrackBar(kMaxRepeatRate, communications));
  commlayout->addWidget(m_responseexpected, 0, 0, 1, 3);
  commlayout->addWidget(new QLabel(kRepeatRateLabel, communications), 1, 0, 1, 3, Qt::AlignHCenter);
  commlayout->addWidget(new QLabel(kSlowLabel, communications), 2, 0);
  commlayout->addWidget(m_repeatrate, 2, 1);
  commlayout->addWidget(new QLabel(kFastLabel, communications), 2, 2);

  AddMonitoringGroup(kMonitoringGroup, namelist);
  // The shared controls are declared in the table after the monitoring group that the base built
  // from namelist.
  DeclareShared(m_table);

  const FunctionControls up = NewFunctionGroup(this, kPressUpGroup);
  // Both groups are registered the same way: the step group and the limit with Add, and the prefix
  // with AddCleaned, each limit and prefix under its own field id.
  m_upstep = m_table.Add<&F::upstep>(up.step);
  m_uplimit = m_table.Add<&F::uplimit>(up.limit, Id::UpLimit);
  m_upprefix = m_table.AddCleaned<&F::upprefix>(up.prefix, Id::UpPrefix);
  const FunctionControls down = NewFunctionGroup(this, kPressDownGroup);
  m_downstep = m_table.Add<&F::downstep>(down.step);
  m_downlimit = m_table.Add<&F::downlimit>(down.limit, Id::DownLimit);
  m_downprefix = m_table.AddCleaned<&F::downprefix>(down.prefix, Id::DownPrefix);
  m_rollover = m_table.Add<&F::rollover>(new QCheckBox(kRolloverText, this));

  // The table is loaded after every control is registered, including the shared ones and the
  // rollover box.
  m_table.Load(fields);
  // The communications group is passed to LayOut first, then the up group, the down group and the
  // rollover box in that order.
  LayOut(communications, {up.group, down.group, m_rollover});
}

void CRockerSwitchDlg::OnOK() {
  // Unlike the push button dialog, this handler does not move the focus before the check.
  EndChecked(m_table, [this](RockerSwitchFields& fields) { return CheckRockerSwitchFields(fields, Messages()); });
}

}  // namespace korvix
