/*
 * Builds the part of the Rocker Switch and Slider Control dialogs that both share. The constructor
 * creates the "Screen Text" and "Initialization" groups, AddMonitoringGroup adds the two ID
 * Labels, and LayOut places everything in two columns and wires the enables. A derived dialog must
 * call AddMonitoringGroup, and build the communications group that sets m_responseexpected, before
 * it calls LayOut. LayOut adds m_monitoring to the layout and connects m_responseexpected, and
 * EnableControls reads both.
 */
#include "ui/properties/value_sender_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "properties/control_properties.h"
#include "ui/kit/latin1_edits.h"
#include "ui/properties/choice_controls.h"
#include "ui/properties/control_dlg_parts.h"

namespace korvix {

ValueSenderDlg::ValueSenderDlg(QWidget* parent, MessageSink& messages, const char* caption, const char* helptopic,
                               const ColourChooser& chooser, std::initializer_list<const char*> initmodes)
    : PropertyDialog(parent, messages, caption, helptopic) {
  const ScreenTextControls screentext = NewScreenTextGroup(this, chooser);
  m_screentext = screentext.group;
  m_title = screentext.title;
  m_fontsize = screentext.fontsize;
  m_textcolor = screentext.textcolor;

  const InitializationControls init = NewInitializationGroup(this, initmodes);
  m_initialization = init.group;
  m_initmode = init.initmode;
  m_startvalue = init.startvalue;
  m_getcommand = init.getcommand;
  m_valuetype = init.valuetype;
}

void ValueSenderDlg::AddMonitoringGroup(const char* caption, const std::string& namelist) {
  const MonitoringControls monitoring = NewMonitoringGroup(this, caption);
  m_monitoring = monitoring.group;
  m_responseto = monitoring.responseto;
  m_sendvalueto = monitoring.sendvalueto;
  AddLabelSelector(m_responseto, namelist);
  AddLabelSelector(m_sendvalueto, namelist);
}

void ValueSenderDlg::LayOut(QGroupBox* communications, std::initializer_list<QWidget*> right) {
  auto* left = new QVBoxLayout;
  left->addWidget(m_screentext);
  left->addWidget(m_initialization);
  left->addWidget(communications);
  left->addStretch(1);
  auto* rightcolumn = new QVBoxLayout;
  rightcolumn->addWidget(m_monitoring);
  for (QWidget* widget : right) rightcolumn->addWidget(widget);
  rightcolumn->addStretch(1);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addLayout(rightcolumn);
  Body()->addLayout(columns);

  // Only clicks re-run the enables, not the radios and box set while loading, so the direct call
  // below fits the controls to the loaded state.
  connect(m_initmode, &QButtonGroup::idClicked, this, &ValueSenderDlg::EnableControls);
  connect(m_responseexpected, &QCheckBox::clicked, this, &ValueSenderDlg::EnableControls);
  EnableControls();
}

// The Slider Control offers no "No value used" radio, so its value type
// stays enabled whichever start is chosen.
void ValueSenderDlg::EnableControls() {
  // For example, with the "get value from module" radio checked, only the get command and the
  // value type can be edited, and the start value cannot.
  const int initmode = m_initmode->checkedId();
  m_responseto->setEnabled(m_responseexpected->isChecked());
  m_startvalue->setEnabled(initmode == kStartWithValue);
  m_getcommand->setEnabled(initmode == kGetValueFromModule);
  m_valuetype->setEnabled(initmode != kNoValueUsed);
}

}  // namespace korvix
