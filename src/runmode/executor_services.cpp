/*
 * Forwards each run-loop call to Executors, RunControls, ControlStart or PIControllers, and keeps
 * no state of its own.
 */
#include "runmode/executor_services.h"

namespace korvix {

void ExecutorServices::RunScriptByName(const std::string& label) { m_executors.RunScriptByName(label); }

void ExecutorServices::TakeScriptReply(int index, const std::string& line) {
  m_executors.Scripts().TakeScriptReply(index, line);
}

// The executors and controls are reset before ControlStart rewinds, so start values are set from a
// clean state.
void ExecutorServices::StartControls() {
  m_executors.Reset();
  m_controls.Reset();
  m_start.Begin();
}

void ExecutorServices::StartButtonArraysAtRun() {
  // The Button Array record holds no start-at-run flag: no array starts by
  // itself at the start of a run.
}

void ExecutorServices::ServiceHeldControls() { m_controls.ServiceHeldControls(); }

void ExecutorServices::ExecuteRunningButtonArrays() { m_executors.ExecuteRunningButtonArrays(); }

void ExecutorServices::ExecuteRunningScripts() { m_executors.ExecuteRunningScripts(); }

// One pass advances the run controls first and then the PI controllers.
void ExecutorServices::AdvanceControls() {
  m_controls.AdvanceControls();
  m_picontrollers.Advance();
}

void ExecutorServices::ServiceDialQueue(uint32_t ringtime) { m_executors.Dialer().Service(ringtime); }

void ExecutorServices::HaltButtonArrayAction(const std::string& label) {
  m_executors.Arrays().HaltButtonArrayAction(label);
}

// Unlike StartControls, this halts the PI controllers, passing on whether a run was under way, and
// does not rewind ControlStart.
void ExecutorServices::ResetControls(bool wasrunning) {
  m_executors.Reset();
  m_controls.Reset();
  m_picontrollers.HaltRun(wasrunning);
}

void ExecutorServices::HangUpTelephone() { m_executors.Dialer().HangUp(); }

void ExecutorServices::SetButtonArrayAction(const std::string& label, const std::string& value) {
  m_executors.Arrays().SetButtonArrayAction(label, value);
}

}  // namespace korvix
