#pragma once

#include <cstdint>

namespace korvix {

// The view's private messages that start and halt the Run-Loop.
enum class RunLoopMessage : int { Start = 0x600, Halt = 0x601 };

// The event loop of the interface thread as the Run-Loop sees it: it runs
// the run's and the halt's steps when they fall due. The program implements
// it over its toolkit; tests over a scripted queue.
class StepScheduler {
public:
  virtual ~StepScheduler() = default;
  // The run's next step (ViewRuntime::RunStep) is due in `ms`, or as soon as
  // the port has a byte to read when `portwakes`. One request stands at a
  // time: a new one replaces it. The loop handles what arrives meanwhile.
  virtual void ScheduleStep(uint32_t ms, bool portwakes) = 0;
  // Queued, so that it runs after the handler that posts it returns.
  virtual void PostRunLoopMessage(RunLoopMessage message) = 0;
  // A quit seen while running has ended the run, with no save question and
  // no halt commands; the program leaves through its ordinary exit once the
  // handlers under way have returned. Called once per quit.
  virtual void LeaveForQuit() = 0;
};

}  // namespace korvix
