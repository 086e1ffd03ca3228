/*
 * Runs the run's next step from the Qt event loop, either when a single-shot precise timer ends
 * or, for a step waiting on the port, when its descriptor turns readable. RunDueStep disarms both
 * wakers before calling the stepper, so each ScheduleStep yields at most one step. Posted start
 * and halt messages reach the runner on a later turn, and a quit calls the before-end writer, then
 * the watcher.
 */
#include "ui/runloop/run_loop_pump.h"

namespace korvix {

QtMessagePump::QtMessagePump(Runner runner) : m_runner(std::move(runner)) {
  m_steptimer.setSingleShot(true);
  // The idle wait between passes is 2 ms: a coarse timer would stretch it.
  m_steptimer.setTimerType(Qt::PreciseTimer);
  connect(&m_steptimer, &QTimer::timeout, this, &QtMessagePump::RunDueStep);
}

void QtMessagePump::SetStepper(std::function<void()> step, std::function<int()> port) {
  m_step = std::move(step);
  m_port = std::move(port);
}

void QtMessagePump::ScheduleStep(uint32_t ms, bool portwakes) {
  m_steptimer.start(static_cast<int>(ms));
  // With ms 0, with portwakes false or with no port getter, -1 is passed and any notifier is only
  // disabled.
  WatchPort(portwakes && ms > 0 && m_port ? m_port() : -1);
}

void QtMessagePump::WatchPort(int descriptor) {
  if (descriptor < 0) {
    if (m_portwake) m_portwake->setEnabled(false);
    return;
  }
  // A notifier for another descriptor is replaced, not reused.
  if (!m_portwake || m_portwake->socket() != descriptor) {
    m_portwake = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    connect(m_portwake.get(), &QSocketNotifier::activated, this, &QtMessagePump::RunDueStep);
  }
  m_portwake->setEnabled(true);
}

void QtMessagePump::RunDueStep() {
  m_steptimer.stop();
  if (m_portwake) m_portwake->setEnabled(false);
  if (m_step) m_step();
}

void QtMessagePump::PostRunLoopMessage(RunLoopMessage message) {
  // Deferred to a later turn, and dropped if this object is destroyed first.
  QTimer::singleShot(0, this, [this, message] { m_runner(message); });
}

void QtMessagePump::LeaveForQuit() {
  if (m_beforeend) m_beforeend();
  if (m_quitwatcher) m_quitwatcher();
}

}  // namespace korvix
