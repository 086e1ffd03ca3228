/*
 * Carries out the actions on Signal Lamps, Event Counters and Event Timers, writing each result
 * into the document record's value text and asking the window to redraw that control. Beside the
 * document it keeps per-index state that grows on demand: when each lamp last changed and, per
 * timer, whether it runs and since when. Reset folds the time of running timers into their records
 * before dropping that state.
 */
#include "executors/control_actions.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "texts/number_texts.h"
#include "values/value_refresh.h"

namespace korvix {
namespace {

constexpr const char* kLampOnText = "On";
constexpr const char* kLampOffText = "Off";
constexpr const char* kOverflowValue = "Overflow";

}  // namespace

void ControlActions::TurnOnLampAction(int index) {
  SignalLampRecord& lamp = m_doc.m_signallamps[index];
  lamp.valuetext = kLampOnText;
  lamp.state = 1;
  LampStamp(index) = m_clock.Now();
  m_window.InvalidateControl(ScreenObjectKind::SignalLamp, index);
}

void ControlActions::TurnOffLampAction(int index) {
  SignalLampRecord& lamp = m_doc.m_signallamps[index];
  lamp.valuetext = kLampOffText;
  lamp.state = 0;
  m_window.InvalidateControl(ScreenObjectKind::SignalLamp, index);
}

void ControlActions::ToggleLampAction(int index) {
  // Only the exact text On counts as lit; any other text turns the lamp on.
  if (m_doc.m_signallamps[index].valuetext == kLampOnText) {
    TurnOffLampAction(index);
  } else {
    TurnOnLampAction(index);
  }
}

uint32_t& ControlActions::LampStamp(int index) {
  if (static_cast<size_t>(index) >= m_lampon.size()) m_lampon.resize(static_cast<size_t>(index) + 1);
  return m_lampon[static_cast<size_t>(index)];
}

void ControlActions::FlashLamps() {
  constexpr uint32_t kDarkMs = 199;
  const uint32_t now = m_clock.Now();
  for (int i = 0; i < m_doc.m_signallamps.Count(); ++i) {
    SignalLampRecord& lamp = m_doc.m_signallamps[i];
    const int r = lamp.flashrate;
    if (r < 1 || r > 5 || lamp.valuetext != kLampOnText) continue;
    // How long a flashing lamp stays lit, from its rate 1 to 5: rate 1 gives 300 × 6 = 1800 ms,
    // rate 3 gives 200 × 4 = 800 ms, rate 5 gives 100 × 2 = 200 ms. The dark part lasts over 199
    // ms, and the value text stays On throughout.
    const uint32_t lit = static_cast<uint32_t>((350 - 50 * r) * (7 - r));
    uint32_t& stamp = LampStamp(i);
    if (lamp.state && ElapsedMs(now, stamp) >= lit) {
      lamp.state = 0;
    } else if (!lamp.state && ElapsedMs(now, stamp) > kDarkMs) {
      lamp.state = 1;
    } else {
      continue;
    }
    // Restamped only on a change, so each lit or dark phase is timed from its own start.
    stamp = now;
    m_window.InvalidateControl(ScreenObjectKind::SignalLamp, i);
  }
}

void ControlActions::StepCounter(int index, int step) {
  EventCounterRecord& counter = m_doc.m_eventcounters[index];
  long long value = 0;
  const std::string& text = counter.valuetext;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "Error" and "Overflow" stay until the counter is reset.
  if (error != std::errc() || end != text.data() + text.size()) return;
  value += step;
  // The sum is held in long long so a step past the 32-bit range is caught: 2147483647 plus one
  // shows Overflow.
  if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min()) {
    counter.valuetext = kOverflowValue;
  } else {
    counter.valuetext = std::to_string(value);
  }
  m_window.InvalidateControl(ScreenObjectKind::EventCounter, index);
}

void ControlActions::IncrementCounterAction(int index) { StepCounter(index, 1); }
void ControlActions::DecrementCounterAction(int index) { StepCounter(index, -1); }

void ControlActions::ResetCounterAction(int index) {
  EventCounterRecord& counter = m_doc.m_eventcounters[index];
  // The reset text is copied as stored; if it is not an integer, later steps leave it unchanged.
  counter.valuetext = counter.resetvalue;
  m_window.InvalidateControl(ScreenObjectKind::EventCounter, index);
}

ControlActions::TimerRun& ControlActions::Timer(int index) {
  if (static_cast<size_t>(index) >= m_timers.size()) m_timers.resize(static_cast<size_t>(index) + 1);
  return m_timers[static_cast<size_t>(index)];
}

bool ControlActions::TimerRunning(int index) const {
  return static_cast<size_t>(index) < m_timers.size() && m_timers[static_cast<size_t>(index)].running;
}

void ControlActions::ShowTimer(int index) {
  EventTimerRecord& timer = m_doc.m_eventtimers[index];
  // elapsedms holds the time of finished runs; a running timer adds the span since its start.
  int64_t elapsed = timer.elapsedms;
  if (TimerRunning(index)) elapsed += ElapsedMs(m_clock.Now(), Timer(index).start);
  timer.valuetext = EventTimerText(elapsed, timer.timeformat);
  m_window.InvalidateControl(ScreenObjectKind::EventTimer, index);
}

void ControlActions::StartEventTimerAction(int index) {
  TimerRun& run = Timer(index);
  // A second start does nothing, so the start stamp is not moved forward.
  if (run.running) return;
  run.running = 1;
  run.start = m_clock.Now();
  run.idlabel = m_doc.m_eventtimers[index].idlabel;
  ShowTimer(index);
}

void ControlActions::StopEventTimerAction(int index) {
  TimerRun& run = Timer(index);
  if (!run.running) return;
  EventTimerRecord& timer = m_doc.m_eventtimers[index];
  const int64_t elapsed = int64_t{timer.elapsedms} + ElapsedMs(m_clock.Now(), run.start);
  // Clamped to the largest int32 because the record stores an int: 1000 ms stored plus a 500 ms
  // run gives 1500.
  timer.elapsedms = static_cast<int>(std::min<int64_t>(elapsed, std::numeric_limits<int32_t>::max()));
  run.running = 0;
  ShowTimer(index);
}

void ControlActions::ResetEventTimerAction(int index) {
  m_doc.m_eventtimers[index].elapsedms = m_doc.m_eventtimers[index].resetms;
  // A running timer goes on counting from the reset time; a stopped one stays stopped.
  Timer(index).start = m_clock.Now();
  ShowTimer(index);
}

void ControlActions::AdvanceEventTimers() {
  for (int i = 0; i < m_doc.m_eventtimers.Count(); ++i) {
    if (TimerRunning(i)) ShowTimer(i);
  }
}

// A timer still running keeps the time it ran, as when it is stopped; not
// when the project it ran in has been replaced meanwhile.
void ControlActions::Reset() {
  // Bounded by both lists, since the current project may have fewer timers than were tracked.
  for (int i = 0; i < std::min(static_cast<int>(m_timers.size()), m_doc.m_eventtimers.Count()); ++i) {
    if (TimerRunning(i) && m_timers[static_cast<size_t>(i)].idlabel == m_doc.m_eventtimers[i].idlabel) {
      StopEventTimerAction(i);
    }
  }
  // Afterwards no timer counts as running and every lamp stamp is recorded afresh.
  m_timers.clear();
  m_lampon.clear();
}

}  // namespace korvix
