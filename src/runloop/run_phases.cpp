#include "runloop/view_runtime.h"

namespace korvix {

namespace {

// Modules that reported a reset are left this long before anything more
// goes to them.
constexpr uint32_t kResetSettleMs = 200;

bool Answering(ViewRuntime::RunPhase phase) {
  return phase == ViewRuntime::RunPhase::ResetSettle || phase == ViewRuntime::RunPhase::Resending;
}

bool OfTheHalt(ViewRuntime::RunPhase phase) {
  return phase == ViewRuntime::RunPhase::HaltLines || phase == ViewRuntime::RunPhase::HaltControls;
}

}  // namespace

ViewRuntime::RunPhase ViewRuntime::Standing() const { return Answering(m_phase) ? m_resume : m_phase; }

bool ViewRuntime::Halting() const { return OfTheHalt(Standing()); }

void ViewRuntime::Advance(RunPhase from, RunPhase to) {
  if (to == RunPhase::Idle) {
    // HaltControls -> Idle: the halt is over. Any phase -> Idle: a quit.
    // Whatever a reset interrupted ends with it.
    m_phase = m_resume = RunPhase::Idle;
    m_run.SetRunning(false);
    return;
  }
  const bool answering = Answering(m_phase);
  RunPhase* at = m_phase == from ? &m_phase : answering && m_resume == from ? &m_resume : nullptr;
  if (!at) return;
  if (at == &m_phase && answering && !Answering(to)) {
    // ResetSettle or Resending -> the phase the reset interrupted, or the
    // halt's that began meanwhile: that phase made its start already.
    m_phase = to;
    return;
  }
  switch (to) {
    case RunPhase::Idle: break;
    // Idle -> StartFlush: the start.
    case RunPhase::StartFlush: break;
    // StartFlush -> SecondEdge: the line has been quiet a while.
    case RunPhase::SecondEdge: m_edgewaits = 0; break;
    // SecondEdge -> StartControls: the run's clock started at the edge.
    case RunPhase::StartControls: break;
    // StartControls -> StartPIControllers: every control took its start mode.
    case RunPhase::StartPIControllers: m_scripts.StartPIControllers(); break;
    // StartPIControllers -> StartLines: the controls' commands are out, and
    // what their modules answered is no more news.
    case RunPhase::StartLines:
      m_link.TakeReceivedLines();
      m_startlines.Begin(m_doc.m_runinitsend);
      break;
    // StartLines -> Passing: the first pass. Passing -> PassRest: the pass's
    // reduced-CPU wait. PassRest or Passing -> Passing: the next pass.
    case RunPhase::Passing:
    case RunPhase::PassRest: break;
    // Any phase of a run -> ResetSettle: a module reported a reset. The
    // start's lines go out again once the modules settled, unless the halt
    // begins first. A second report during the settle, the flush or those
    // lines starts the settle again, and the lines go on where they were.
    case RunPhase::ResetSettle:
      if (!answering) {
        m_resume = from;
        if (!OfTheHalt(from)) m_resendlines.Begin(m_doc.m_runinitsend);
      }
      m_flush = m_link.BeginFlush(kResetSettleMs);
      break;
    // ResetSettle -> Resending: the modules settled and the line is quiet.
    case RunPhase::Resending: break;
    // A phase of the run -> HaltLines, or HaltControls when there are no
    // lines to send: the halt. HaltLines -> HaltControls: the lines are out.
    // The start's lines sent again end where the halt begins; a settle and
    // flush under way go on, and the halt follows them.
    case RunPhase::HaltLines:
    case RunPhase::HaltControls:
      if (m_phase == RunPhase::Resending) at = &m_phase;
      if (to == RunPhase::HaltLines) m_haltlines.Begin(m_doc.m_runexitsend);
      break;
  }
  *at = to;
  m_run.SetRunning(true);
}

bool ViewRuntime::RunStep() {
  if (m_phase == RunPhase::Idle || Halting() || m_stepping != Stepping::None || m_runmessages.AnyOpen()) {
    return false;
  }
  TakeStep(Stepping::Run);
  return true;
}

bool ViewRuntime::HaltStep() {
  if (!Halting() || m_stepping == Stepping::Halt) return false;
  TakeStep(Stepping::Halt);
  return true;
}

void ViewRuntime::TakeStep(Stepping part) {
  const Stepping outer = m_stepping;
  m_stepping = part;
  const RunPhase phase = m_phase;
  switch (phase) {
    case RunPhase::Idle: break;
    case RunPhase::StartFlush: StartFlushStep(); break;
    case RunPhase::SecondEdge: SecondEdgeStep(); break;
    case RunPhase::StartControls: ControlsStep(); break;
    case RunPhase::StartPIControllers: PIControllersStep(); break;
    case RunPhase::StartLines: StartLinesStep(); break;
    case RunPhase::Passing: WorkStep(); break;
    case RunPhase::PassRest: FinishStep(RunPhase::PassRest); break;
    case RunPhase::ResetSettle: ResetSettleStep(); break;
    case RunPhase::Resending: ResendStep(); break;
    case RunPhase::HaltLines: HaltLinesStep(); break;
    case RunPhase::HaltControls: HaltControlsStep(); break;
  }
  m_stepping = outer;
  // A reset reported inside the step goes first.
  if (phase != RunPhase::ResetSettle && phase != RunPhase::Resending && m_phase == RunPhase::ResetSettle) {
    ScheduleStep(0, false);
  }
}

void ViewRuntime::Suspend(uint32_t ms, bool portwakes) {
  if (Recording()) m_scheduler.ScheduleStep(ms, portwakes);
}

void ViewRuntime::ScheduleStep(uint32_t ms, bool portwakes) {
  if (m_run.IsRunning()) m_scheduler.ScheduleStep(ms, portwakes);
}

// What the modules say while they restart is dropped by the flush after
// it. The line is held at once, so that the step that read the report
// sends nothing more either.
void ViewRuntime::AnswerModuleReset() {
  if (m_phase == RunPhase::Idle) return;
  Advance(m_phase, RunPhase::ResetSettle);
  if (m_stepping == Stepping::None) ScheduleStep(0, false);
}

// The settle, with nothing sent, then the flush, each a wait the window has
// its turns in; then the start's lines, unless the halt has begun.
void ViewRuntime::ResetSettleStep() {
  LineWait wait;
  if (!m_link.StepFlush(m_flush, wait)) {
    ScheduleStep(wait);
    return;
  }
  Advance(RunPhase::ResetSettle, Recording() && m_resendlines.UnderWay() ? RunPhase::Resending : m_resume);
  ScheduleStep(0, false);
}

// The start's lines once more, ahead of whatever step of the run was next;
// a halt ends them.
void ViewRuntime::ResendStep() {
  LineWait wait;
  if (m_resendlines.Step(wait)) {
    Suspend(wait);
    return;
  }
  Advance(RunPhase::Resending, m_resume);
  Suspend(0, false);
}

void ViewRuntime::OnQuit() {
  if (m_phase == RunPhase::Idle) return;
  Advance(m_phase, RunPhase::Idle);
  m_afterhalt.clear();
  m_scheduler.LeaveForQuit();
}

}  // namespace korvix
