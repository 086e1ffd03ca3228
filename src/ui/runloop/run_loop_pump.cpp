#include "ui/runloop/run_loop_pump.h"

#include <QCoreApplication>

namespace korvix {

QtMessagePump::QtMessagePump(Runner runner) : m_runner(std::move(runner)) {
  QCoreApplication::instance()->installEventFilter(this);
  m_steptimer.setSingleShot(true);
  // The idle wait between passes is 2 ms: a coarse timer would stretch it.
  m_steptimer.setTimerType(Qt::PreciseTimer);
  connect(&m_steptimer, &QTimer::timeout, this, &QtMessagePump::RunDueStep);
}

QtMessagePump::~QtMessagePump() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

void QtMessagePump::SetStepper(std::function<void()> step, std::function<int()> port) {
  m_step = std::move(step);
  m_port = std::move(port);
}

QueuedMessage QtMessagePump::PeekQueuedMessage() {
  if (m_pumped) return QueuedMessage::None;
  return m_paintqueued ? QueuedMessage::Paint : QueuedMessage::Other;
}

// A quit event dispatched since the last pump, here or in an editor's wait,
// is told once.
bool QtMessagePump::PumpMessage() {
  m_pumped = true;
  m_paintqueued = false;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  const bool quit = m_quitevent;
  m_quitevent = false;
  return !quit;
}

void QtMessagePump::PostQuitMessage() {
  QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
}

bool QtMessagePump::OnIdle(int) {
  m_pumped = false;
  return false;
}

void QtMessagePump::ScheduleStep(uint32_t ms, bool portwakes) {
  m_steptimer.start(static_cast<int>(ms));
  WatchPort(portwakes && ms > 0 && m_port ? m_port() : -1);
}

void QtMessagePump::WatchPort(int descriptor) {
  if (descriptor < 0) {
    if (m_portwake) m_portwake->setEnabled(false);
    return;
  }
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
  QTimer::singleShot(0, this, [this, message] { m_runner(message); });
}

void QtMessagePump::LeaveForQuit() {
  if (m_beforeend) m_beforeend();
  if (m_quitwatcher) m_quitwatcher();
}

bool QtMessagePump::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Quit && watched == QCoreApplication::instance()) m_quitevent = true;
  return QObject::eventFilter(watched, event);
}

}  // namespace korvix
