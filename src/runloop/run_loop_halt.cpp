#include "runloop/view_runtime.h"
#include "values/value_refresh.h"

namespace korvix {

namespace {
constexpr char kLampOnText[] = "On";
constexpr char kLampOffText[] = "Off";
}  // namespace

void ViewRuntime::HaltRunLoop() {
  // A second halt asked for while the halt's lines go out (the menu chosen
  // twice) is the same halt.
  if (Halting()) return;
  const bool wasrunning = m_phase != RunPhase::Idle;
  const bool lines = wasrunning && m_comport != -1 && m_link.IsOpen() && !m_doc.m_runexitsend.empty();
  if (wasrunning) Advance(Standing(), lines ? RunPhase::HaltLines : RunPhase::HaltControls);
  m_values.ClearPendingReplies();
  if (lines) {
    ScheduleStep(0, false);
    return;
  }
  ResetRunState(wasrunning);
  // With no run, nothing is left for the controls to send.
  if (wasrunning) {
    HaltControlsStep();
  } else {
    EndHalt();
  }
}

// Once the lines went out, the reset; the controls' first command goes out
// at once.
void ViewRuntime::HaltLinesStep() {
  LineWait wait;
  if (m_haltlines.Step(wait)) {
    ScheduleStep(wait);
    return;
  }
  Advance(RunPhase::HaltLines, RunPhase::HaltControls);
  ResetRunState(true);
  HaltControlsStep();
}

// With no control command to send, or no port to send them to, the halt is
// over on return.
void ViewRuntime::HaltControlsStep() {
  LineWait wait;
  if (m_scripts.StepControlCommands(wait)) {
    ScheduleStep(wait);
    return;
  }
  EndHalt();
}

void ViewRuntime::EndHalt() {
  m_scripts.HangUpTelephone();
  Advance(Standing(), RunPhase::Idle);
  m_dde.SendDdeAdvise();
  // What waited for the halt may begin another one.
  std::vector<std::function<void()>> waiting;
  waiting.swap(m_afterhalt);
  for (const std::function<void()>& then : waiting) then();
}

void ViewRuntime::AfterHalt(std::function<void()> then) {
  if (Halting()) {
    m_afterhalt.push_back(std::move(then));
  } else {
    then();
  }
}

void ViewRuntime::ResetRunState(bool wasrunning) {
  for (int i = 0; i < m_doc.m_datawindows.Count(); ++i) {
    m_doc.m_datawindows[i].valuetext.clear();
    Invalidate(ScreenObjectKind::DataWindow, i, m_doc.m_datawindows[i].page);
  }
  for (int i = 0; i < m_doc.m_textwindows.Count(); ++i) {
    Invalidate(ScreenObjectKind::TextWindow, i, m_doc.m_textwindows[i].page);
  }
  for (int i = 0; i < m_doc.m_signallamps.Count(); ++i) {
    SignalLampRecord& r = m_doc.m_signallamps[i];
    r.state = r.resetstate != 0 ? 1 : 0;
    r.valuetext = r.state != 0 ? kLampOnText : kLampOffText;
    Invalidate(ScreenObjectKind::SignalLamp, i, r.page);
  }
  for (VariableRecord& variable : m_doc.m_variables) {
    variable.timerrunning = 0;
    RefreshVariableText(variable);
  }
  for (int i = 0; i < m_doc.m_pushbuttons.Count(); ++i) {
    Invalidate(ScreenObjectKind::PushButton, i, m_doc.m_pushbuttons[i].page);
  }
  for (int i = 0; i < m_doc.m_buttonarrays.Count(); ++i) {
    Invalidate(ScreenObjectKind::ButtonArray, i, m_doc.m_buttonarrays[i].page);
  }
  m_scripts.ResetControls(wasrunning);
  // The timers have stopped: each shows the time it keeps.
  for (int i = 0; i < m_doc.m_eventtimers.Count(); ++i) {
    EventTimerRecord& r = m_doc.m_eventtimers[i];
    r.valuetext = EventTimerText(r.elapsedms, r.timeformat);
    Invalidate(ScreenObjectKind::EventTimer, i, r.page);
  }
  // The samples stay, so that the plot of the run can still be saved.
  m_charts.HaltChartRecorders();
  for (int i = 0; i < m_doc.m_chartrecorders.Count(); ++i) {
    ChartRecorderRunState& state = m_runstates.ChartRecorders()[i];
    state.tostartpressed = state.toendpressed = state.stepbackpressed = state.stepforwardpressed = 0;
    state.cursor1downpressed = state.cursor1uppressed = state.cursor2downpressed = state.cursor2uppressed = 0;
    state.timedivdownpressed = state.timedivuppressed = state.printpressed = 0;
    Invalidate(ScreenObjectKind::ChartRecorder, i, m_doc.m_chartrecorders[i].page);
  }
}

}  // namespace korvix
