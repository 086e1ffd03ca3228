#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>

#include "runloop/step_scheduler.h"

namespace korvix {

// The Qt event loop as the Run-Loop sees it. The run's steps are events of
// that loop: a timer, or the port's notifier while a step waits for a byte,
// runs the next one, in whatever loop is turning (a modal window's too).
class QtStepScheduler final : public QObject, public StepScheduler {
public:
  using Runner = std::function<void(RunLoopMessage)>;

  explicit QtStepScheduler(Runner runner);

  // `step` runs the run's next step; `port` gives the descriptor a step may
  // wait on, -1 for none.
  void SetStepper(std::function<void()> step, std::function<int()> port);

  void ScheduleStep(uint32_t ms, bool portwakes) override;
  void PostRunLoopMessage(RunLoopMessage message) override;
  void LeaveForQuit() override;

  // What the program writes and stops as soon as a quit has ended a run.
  void SetBeforeEnd(std::function<void()> write) { m_beforeend = std::move(write); }
  // Told after that, once per quit: a test's view of the run leaving.
  void SetQuitWatcher(std::function<void()> watcher) { m_quitwatcher = std::move(watcher); }

private:
  void RunDueStep();
  // Unread bytes keep a descriptor readable: the notifier is on only while
  // a step waits for one, or it would spin the loop.
  void WatchPort(int descriptor);

  Runner m_runner;
  std::function<void()> m_beforeend;
  std::function<void()> m_quitwatcher;
  std::function<void()> m_step;
  std::function<int()> m_port;
  QTimer m_steptimer;
  std::unique_ptr<QSocketNotifier> m_portwake;
};

}  // namespace korvix
