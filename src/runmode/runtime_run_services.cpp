/*
 * Carries out the run-time services that actions ask for by passing each one to the Run-Loop
 * runtime, with Chart Recorders picked by their ID label.
 */
#include "runmode/runtime_run_services.h"

#include "texts/label_texts.h"

namespace korvix {

void RuntimeRunServices::ShowPopupBox(const std::string& title, const std::string& message) {
  m_runtime.Popup().Show(title, message);
}

void RuntimeRunServices::LogDataToFile() { m_runtime.WriteDataLogRecord(); }

void RuntimeRunServices::StartChartRecorderAction(const std::string& label) {
  for (int i = 0; i < m_doc.m_chartrecorders.Count(); ++i) {
    // Every recorder with a matching label starts, not just the first; one already running is
    // skipped.
    if (m_runtime.Charts().IsRunning(i) || !LabelsEqual(m_doc.m_chartrecorders[i].idlabel, label)) continue;
    m_runtime.StartChartRecorder(i);
  }
}

void RuntimeRunServices::HaltChartRecorderAction(const std::string& label) {
  for (int i = 0; i < m_doc.m_chartrecorders.Count(); ++i) {
    // Halting goes to every match, running or not.
    if (LabelsEqual(m_doc.m_chartrecorders[i].idlabel, label)) m_runtime.Charts().HaltChartRecorder(i);
  }
}

void RuntimeRunServices::ReopenComPort() {
  ComLink& link = m_runtime.Link();
  link.CloseComPort();
  // The port is forgotten when it will not open again, as after any port
  // failure.
  const int port = m_runtime.SelectedComPort();
  // A negative selected port means none, so nothing is opened and nothing forgotten.
  if (port >= 0 && !link.OpenComPort(port)) m_runtime.ForgetComPort();
}

}  // namespace korvix
