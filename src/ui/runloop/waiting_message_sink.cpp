/*
 * Shows a worker thread's message on the interface thread and blocks the worker until it is
 * answered. Present queues the box to the receiver object and waits on a shared Waiting record;
 * the shown box fills its result and wakes the worker. Cancel sets a flag that makes later calls
 * return Ok at once and releases the one waiting now.
 */
#include "ui/runloop/waiting_message_sink.h"

#include <QMetaObject>

namespace korvix {

void WaitingMessageSink::Cancel() {
  std::shared_ptr<Waiting> waiting;
  {
    const std::lock_guard lock(m_mutex);
    m_cancel = true;
    // m_mutex is released before the record's own mutex is taken.
    waiting = m_current;
  }
  if (!waiting) return;
  const std::lock_guard lock(waiting->mutex);
  waiting->done = true;
  waiting->answered.notify_all();
}

MessageResult WaitingMessageSink::Present(const std::string& caption, const std::string& text, MessageIcon icon,
                                          MessageButtons buttons) {
  auto waiting = std::make_shared<Waiting>();
  {
    const std::lock_guard lock(m_mutex);
    // After Cancel, or once the receiver object is destroyed, nothing is shown and Ok is returned.
    if (m_cancel || !m_receiver) return MessageResult::Ok;
    m_current = waiting;
  }
  MessageSink* target = &m_target;
  QMetaObject::invokeMethod(
      m_receiver.data(),
      [target, waiting, caption, text, icon, buttons] {
        {
          const std::lock_guard lock(waiting->mutex);
          // Cancelled before it could be shown: no box appears.
          if (waiting->done) return;
        }
        // Shown without the record's lock held, so Cancel can release the worker while the box is
        // open.
        const MessageResult result = target->Show(caption, text, icon, buttons);
        const std::lock_guard lock(waiting->mutex);
        waiting->result = result;
        waiting->done = true;
        waiting->answered.notify_all();
      },
      Qt::QueuedConnection);
  std::unique_lock lock(waiting->mutex);
  // The predicate guards against spurious wake-ups and a notify sent before the wait began.
  waiting->answered.wait(lock, [&] { return waiting->done; });
  const MessageResult result = waiting->result;
  lock.unlock();
  const std::lock_guard guard(m_mutex);
  // Only its own record is cleared.
  if (m_current == waiting) m_current.reset();
  return result;
}

}  // namespace korvix
