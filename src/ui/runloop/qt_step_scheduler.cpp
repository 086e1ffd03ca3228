/*
 * Drives the run's steps from the Qt event loop. ScheduleStep arms a single-shot timer and, when
 * asked, a read notifier on the port's descriptor. Whichever fires first calls RunDueStep, which
 * disarms both and runs the step that SetStepper gave. Start and halt messages run on a later turn
 * of the loop. LeaveForQuit calls the before-end writer, then the quit watcher.
 */
#include "ui/runloop/qt_step_scheduler.h"

namespace korvix {

QtStepScheduler::QtStepScheduler(Runner runner) : m_runner(std::move(runner)) {
  m_steptimer.setSingleShot(true);
  // The idle wait between passes is 2 ms: a coarse timer would stretch it.
  m_steptimer.setTimerType(Qt::PreciseTimer);
  connect(&m_steptimer, &QTimer::timeout, this, &QtStepScheduler::RunDueStep);
}

void QtStepScheduler::SetStepper(std::function<void()> step, std::function<int()> port) {
  m_step = std::move(step);
  m_port = std::move(port);
}

void QtStepScheduler::ScheduleStep(uint32_t ms, bool portwakes) {
  m_steptimer.start(static_cast<int>(ms));
  // The port is watched only for a nonzero wait with a port getter set: ScheduleStep(0, true) just
  // lets the timer fire on the next turn and turns any notifier off.
  WatchPort(portwakes && ms > 0 && m_port ? m_port() : -1);
}

void QtStepScheduler::WatchPort(int descriptor) {
  if (descriptor < 0) {
    if (m_portwake) m_portwake->setEnabled(false);
    return;
  }
  // A new descriptor replaces the notifier; the unique_ptr destroys the old one.
  if (!m_portwake || m_portwake->socket() != descriptor) {
    m_portwake = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    connect(m_portwake.get(), &QSocketNotifier::activated, this, &QtStepScheduler::RunDueStep);
  }
  m_portwake->setEnabled(true);
}

void QtStepScheduler::RunDueStep() {
  // Both sources are turned off first, so one ScheduleStep runs at most one step.
  m_steptimer.stop();
  if (m_portwake) m_portwake->setEnabled(false);
  if (m_step) m_step();
}

void QtStepScheduler::PostRunLoopMessage(RunLoopMessage message) {
  // The zero-delay single shot runs the message after the caller unwinds; with this as context it
  // is dropped if the object is gone by then.
  QTimer::singleShot(0, this, [this, message] { m_runner(message); });
}

void QtStepScheduler::LeaveForQuit() {
  if (m_beforeend) m_beforeend();
  if (m_quitwatcher) m_quitwatcher();
}

}  // namespace korvix
