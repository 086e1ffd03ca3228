#include "recording/label_print_queue.h"

#include <chrono>

namespace korvix {

namespace {

// Ample for a label to leave for a print system that answers, short enough
// that a quit still ends within about a second.
constexpr std::chrono::milliseconds kLastLabelGrace{500};

}  // namespace

LabelPrintQueue::LabelPrintQueue(LabelJobPrinter& printer) : m_printer(printer) {}

LabelPrintQueue::~LabelPrintQueue() {
  {
    std::unique_lock lock(m_mutex);
    m_stop = true;
    m_queue.clear();
    m_wake.notify_one();
    m_idle.wait_for(lock, kLastLabelGrace, [this] { return !m_busy; });
  }
  m_printer.GiveUp();
  if (m_worker.joinable()) m_worker.join();
}

void LabelPrintQueue::Add(LabelJob job) {
  {
    std::lock_guard lock(m_mutex);
    m_queue.push_back(std::move(job));
    // Most projects never print a label: the worker and its stack wait for
    // the first one.
    if (!m_worker.joinable()) m_worker = std::thread([this] { Work(); });
  }
  m_wake.notify_one();
}

void LabelPrintQueue::Flush() {
  std::unique_lock lock(m_mutex);
  m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
}

void LabelPrintQueue::Work() {
  for (;;) {
    LabelJob job;
    {
      std::unique_lock lock(m_mutex);
      m_busy = false;
      m_idle.notify_all();
      m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
      if (m_stop) return;
      job = std::move(m_queue.front());
      m_queue.pop_front();
      m_busy = true;
    }
    m_printer.Print(job);
  }
}

}  // namespace korvix
