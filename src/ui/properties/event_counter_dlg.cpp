/*
 * Builds the Event Counter dialog from three shared groups stacked in the body: screen text with a
 * title width row, reset configuration, and the three conditional texts for increment, decrement
 * and reset. Each helper's controls are declared in the same field table, and the dialog keeps the
 * returned pointers as its public members. Load runs once at the end, and OK ends through
 * EndChecked with the event counter check.
 */
#include "ui/properties/event_counter_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>

#include "properties/property_choices.h"
#include "ui/kit/latin1_edits.h"
#include "ui/properties/choice_controls.h"
#include "ui/properties/state_dlg_parts.h"

namespace korvix {

namespace {

constexpr const char* kCaption = "Event Counter Properties";
constexpr const char* kManualText = "Show manual edit buttons";
constexpr const char* kIncrementLabel = "Increment if a DAQ Module sends this";
constexpr const char* kDecrementLabel = "Decrement if a DAQ Module sends this";
constexpr const char* kResetLabel = "Reset if a DAQ Module sends this";

using F = EventCounterFields;

}  // namespace

CEventCounterDlg::CEventCounterDlg(QWidget* parent, MessageSink& messages, const ColourChooser& chooser,
                                   const EventCounterFields& fields)
    : PropertyDialog(parent, messages, kCaption, kEventCounterHelpTopic) {
  const ScreenTextControls screentext = NewScreenTextGroup(this, chooser);
  DeclareScreenText(m_table, screentext);
  m_title = screentext.title;
  m_fontsize = screentext.fontsize;
  m_textcolor = screentext.textcolor;
  // The title width row is added to the screen text group, but the dialog declares it itself,
  // against its own titlewidth member.
  m_titlewidth = m_table.Add<&F::titlewidth>(AddTitleWidthRow(screentext));
  Body()->addWidget(screentext.group);

  // Here the reset value is limited by kNumberFieldLimit; the event timer passes its own limit to
  // the same helper.
  const ResetConfigurationControls configuration = NewResetConfigurationGroup(this, kNumberFieldLimit, kManualText);
  DeclareResetConfiguration(m_table, configuration);
  m_idlabel = configuration.idlabel;
  m_resetvalue = configuration.resetvalue;
  m_resetonrun = configuration.resetonrun;
  m_manualbuttons = configuration.manualbuttons;
  Body()->addWidget(configuration.group);

  const ConditionalTextControls texts = NewConditionalTextGroup(this, kIncrementLabel, kDecrementLabel, kResetLabel);
  // The member pointers tie the group's first, second and third edits to the increment, decrement
  // and reset texts, in that order.
  DeclareConditionalTexts<&F::inctext, &F::dectext, &F::resettext>(m_table, texts);
  m_inctext = texts.first;
  m_dectext = texts.second;
  m_resettext = texts.third;
  Body()->addWidget(texts.group);
  // The stretch after the last group keeps all the groups packed at the top.
  Body()->addStretch(1);
  m_table.Load(fields);
}

void CEventCounterDlg::OnOK() {
  EndChecked(m_table, [this](EventCounterFields& fields) { return CheckEventCounterFields(fields, Messages()); });
}

}  // namespace korvix
