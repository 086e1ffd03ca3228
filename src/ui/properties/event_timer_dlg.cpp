/*
 * Builds the Event Timer dialog from the same shared groups as the event counter. It adds a time
 * format combo to the reset configuration group and watches the reset value field. A format change
 * rewrites the reset value's text through ReformatTimerResetValue. The first time the reset value
 * gains focus, an information note is queued, and it appears once per dialog. OK ends through
 * EndChecked with the event timer check.
 */
#include "ui/properties/event_timer_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <array>

#include "properties/property_choices.h"
#include "ui/kit/latin1_edits.h"
#include "ui/properties/choice_controls.h"
#include "ui/properties/state_dlg_parts.h"
#include "ui/properties/value_groups.h"

namespace korvix {

namespace {

constexpr const char* kCaption = "Event Timer Properties";
constexpr const char* kTimeFormatLabel = "Time Format";
constexpr const char* kManualText = "Show manual operate buttons";
constexpr const char* kStartLabel = "Start Timer if a DAQ Module sends this";
constexpr const char* kHaltLabel = "Halt Timer if a DAQ Module sends this";
constexpr const char* kResetLabel = "Reset Timer if a DAQ Module sends this";
constexpr const char* kNoteCaption = "Important Note";
constexpr const char* kNoteText =
    "If the Reset Value is non zero, the Timer will \rstart from this value and count down to zero.";
// The names follow the index order of the stored format; std::array refuses more names than
// kTimeFormatChoices at compile time.
constexpr std::array<const char*, kTimeFormatChoices> kTimeFormatNames = {
    "h:mm", "h:mm:ss", "h:mm:ss.d", "h:mm:ss.dd", "seconds", "seconds.d", "seconds.dd"};

using F = EventTimerFields;

}  // namespace

CEventTimerDlg::CEventTimerDlg(QWidget* parent, MessageSink& messages, const ColourChooser& chooser,
                               const EventTimerFields& fields)
    : PropertyDialog(parent, messages, kCaption, kEventTimerHelpTopic) {
  const ScreenTextControls screentext = NewScreenTextGroup(this, chooser);
  DeclareScreenText(m_table, screentext);
  m_title = screentext.title;
  m_fontsize = screentext.fontsize;
  m_textcolor = screentext.textcolor;
  m_titlewidth = m_table.Add<&F::titlewidth>(AddTitleWidthRow(screentext));
  Body()->addWidget(screentext.group);

  const ResetConfigurationControls configuration = NewResetConfigurationGroup(this, kTimerResetLimit, kManualText);
  DeclareResetConfiguration(m_table, configuration);
  m_idlabel = configuration.idlabel;
  m_resetvalue = configuration.resetvalue;
  // The filter lets eventFilter see the reset value's FocusIn.
  m_resetvalue->installEventFilter(this);
  m_resetonrun = configuration.resetonrun;
  m_manualbuttons = configuration.manualbuttons;
  // The format is read before the reset value it formats, in the tab order
  // too.
  m_timeformat = m_table.Add<&F::timeformat>(NamesCombo(configuration.group, kTimeFormatNames));
  // Row 1 places the format directly under the form's first row.
  configuration.form->insertRow(1, kTimeFormatLabel, m_timeformat);
  // Without this the combo, created after the group's other controls, would come last in the tab
  // chain.
  setTabOrder(m_idlabel, m_timeformat);
  Body()->addWidget(configuration.group);

  const ConditionalTextControls texts = NewConditionalTextGroup(this, kStartLabel, kHaltLabel, kResetLabel);
  DeclareConditionalTexts<&F::starttext, &F::halttext, &F::resettext>(m_table, texts);
  m_starttext = texts.first;
  m_halttext = texts.second;
  m_resettext = texts.third;
  Body()->addWidget(texts.group);
  Body()->addStretch(1);
  m_table.Load(fields);

  // This is connected after Load, so showing the stored format does not reformat the stored reset
  // value.
  connect(m_timeformat, &QComboBox::currentIndexChanged, this, &CEventTimerDlg::OnTimeFormatChange);
}

void CEventTimerDlg::OnTimeFormatChange(int timeformat) {
  // currentIndexChanged sends -1 when the combo has no current item, and then there is no format
  // to apply.
  if (timeformat < 0) return;
  m_resetvalue->SetText(ReformatTimerResetValue(m_resetvalue->Text(), timeformat));
}

// The note is shown from the event loop: a message box opened inside the
// focus change would leave the field half focused beneath it.
bool CEventTimerDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_resetvalue && event->type() == QEvent::FocusIn && !m_noteshown) {
    // The flag is set before queuing, so a second FocusIn before the queued call runs queues
    // nothing more.
    m_noteshown = true;
    QMetaObject::invokeMethod(this, &CEventTimerDlg::ShowResetNote, Qt::QueuedConnection);
  }
  // The event is always passed on, so the note never swallows the focus change.
  return PropertyDialog::eventFilter(watched, event);
}

void CEventTimerDlg::ShowResetNote() {
  Messages().Show(kNoteCaption, kNoteText, MessageIcon::Information);
  // The message box took the focus, so it is handed back to the reset value once the box closes.
  m_resetvalue->setFocus(Qt::OtherFocusReason);
}

void CEventTimerDlg::OnOK() {
  EndChecked(m_table, [this](EventTimerFields& fields) { return CheckEventTimerFields(fields, Messages()); });
}

}  // namespace korvix
