#include "ui/kit/busy_work.h"

namespace korvix {

BusyWork::BusyWork(QWidget* mainwindow) : m_mainwindow(mainwindow) {
  m_next.setSingleShot(true);
  m_next.setInterval(0);
  connect(&m_next, &QTimer::timeout, this, &BusyWork::RunSlice);
}

BusyWork::~BusyWork() { Abandon(); }

void BusyWork::Start(const std::string& text, Slice slice, Done done) {
  Abandon();
  m_busy = new CSystemBusyDlg(m_mainwindow);
  m_slice = std::move(slice);
  m_done = std::move(done);
  m_busy->Show(text);
  m_next.start();
}

void BusyWork::Abandon() {
  m_next.stop();
  m_slice = {};
  m_done = {};
  delete m_busy;
}

void BusyWork::RunSlice() {
  if (!m_busy) return Abandon();
  const uint32_t start = m_clock.Now();
  const std::function<bool()> intime = [this, start] { return ElapsedMs(m_clock.Now(), start) < kSliceMs; };
  const bool finished = m_busy->Running() && m_slice(*m_busy, intime);
  if (!finished && m_busy && m_busy->Running()) return m_next.start();
  // Taken first: `done` may start the next work, or run for a long while
  // (another window's own loop) with this one long closed.
  const Done done = std::move(m_done);
  Abandon();
  done(finished);
}

}  // namespace korvix
