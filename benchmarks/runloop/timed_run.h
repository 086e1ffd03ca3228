#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "comms/port_map.h"
#include "daqsim/simulator.h"
#include "document/korvix_doc.h"
#include "platform/millisecond_clock.h"
#include "platform/profile.h"
#include "platform/testing/recording_message_sink.h"
#include "platform/wall_clock.h"
#include "runloop/view_runtime.h"

namespace korvix::bench {

constexpr std::chrono::seconds kRunTime{5};
constexpr double kStallMs = 50;
// After a received line the next command may start this soon.
constexpr double kGapAfterLineMs = 2;

inline double ThreadCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The milliseconds one command and its reply keep the wire busy: the gap
// after the last reply, the command with its CR, the module's delay and the
// reply with its CR.
inline double ExchangeMs(size_t commandbytes, double delayms, size_t replybytes) {
  const double byte_ms = std::chrono::duration<double, std::milli>(daqsim::Simulator::kByteTime).count();
  return kGapAfterLineMs + static_cast<double>(commandbytes) * byte_ms + delayms +
         static_cast<double>(replybytes) * byte_ms;
}

// Nothing queued: the event loop runs the run's steps when they fall due
// and nothing else. It measures from the first pass, after the start has
// waited for its second edge, the longest time a step kept the loop from
// its turn, and ends the run when its time is up.
class TimedScheduler final : public StepScheduler {
public:
  std::chrono::steady_clock::time_point first{};
  double cpufirst = 0;
  uint64_t pollsfirst = 0;
  double longestgapms = 0;
  // Waits over what a user notices as a stall; on a loaded machine the
  // longest one alone may be the scheduler's.
  int longgaps = 0;
  // Called once as the first pass begins, so that a case can take its own
  // counts from there.
  std::function<void()> onfirstpass;

  void ScheduleStep(uint32_t ms, bool portwakes) override {
    m_stepms = ms;
    m_portwakes = portwakes;
  }
  void PostRunLoopMessage(RunLoopMessage) override {}
  void LeaveForQuit() override {}

  void Run(ViewRuntime& runtime) {
    first = {};
    runtime.StartRunLoop();
    while (runtime.IsRunning()) {
      if (m_stepms > 0) {
        if (m_portwakes)
          runtime.Link().WaitReadable(m_stepms);
        else
          std::this_thread::sleep_for(std::chrono::milliseconds(m_stepms));
      }
      const auto before = std::chrono::steady_clock::now();
      if (first == std::chrono::steady_clock::time_point{} && runtime.PassCount() > 0) {
        first = before;
        longestgapms = 0;
        longgaps = 0;
        cpufirst = ThreadCpuSeconds();
        pollsfirst = runtime.PollCount();
        if (onfirstpass) onfirstpass();
      } else if (first != std::chrono::steady_clock::time_point{} && before - first >= kRunTime) {
        runtime.HaltRunLoop();
        break;
      }
      if (!runtime.HaltStep()) runtime.RunStep();
      const double gapms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
      if (first == std::chrono::steady_clock::time_point{}) continue;
      longestgapms = std::max(longestgapms, gapms);
      if (gapms > kStallMs) ++longgaps;
    }
  }

  double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - first).count(); }

private:
  uint32_t m_stepms = 0;
  bool m_portwakes = false;
};

class NoWindow final : public RuntimeWindow {
public:
  void InvalidateObject(ScreenObjectKind, int) override {}
  void InvalidateRect(const Rect&) override {}
  void UpdateWindow() override {}
  void DeselectAll() override {}
};

class NoPopup final : public PopupWindow {
public:
  void Create(const std::string&, const std::string&, const std::string&) override {}
  void Destroy() override {}
};

// The simulated modules on a thread of their own for as long as it lives.
class SimulatedLine {
public:
  explicit SimulatedLine(const char* config) : m_simulator(*daqsim::ParseConfig(config).config) {
    if (!m_simulator.Open(m_error)) return;
    m_wire = std::thread([this] { m_simulator.Run(); });
  }
  ~SimulatedLine() {
    if (!m_wire.joinable()) return;
    m_simulator.Stop();
    m_wire.join();
  }
  SimulatedLine(const SimulatedLine&) = delete;
  SimulatedLine& operator=(const SimulatedLine&) = delete;

  // Empty once the line is up.
  const std::string& Error() const { return m_error; }
  const daqsim::Simulator& Simulator() const { return m_simulator; }

private:
  daqsim::Simulator m_simulator;
  std::string m_error;
  std::thread m_wire;
};

// Data Windows that poll modules A, B, ... with `command` through the
// simulator's port, and a run-time with no window and no outside services
// that polls them.
struct PolledBank {
  PolledBank(const daqsim::Simulator& simulator, int modules, const std::string& command, bool reducedcpu) {
    for (int i = 0; i < modules; ++i) {
      DataWindowRecord& record = doc.m_datawindows[doc.m_datawindows.Add()];
      record.idlabel = "Module" + std::string(1, static_cast<char>('A' + i));
      record.pollcommand = std::string(1, static_cast<char>('A' + i)) + command;
    }
    doc.m_polldelay = 0;
    doc.m_reducedcpu = reducedcpu ? 1 : 0;
    MapComPort(profile, 0, simulator.DevicePath());
  }

  // The view's initial update: the port opens. `scripts` gives the Script
  // services, none when empty.
  void Open(ScriptServicesMaker scripts = {}, SerialPortFactory ports = MakePosixSerialPort) {
    runtime.emplace(
        doc, RuntimeServices{profile, sink, clock, wall, scheduler, window, popup,
                             scripts ? std::move(scripts) : ExistingScripts(noscripts), weblog, dde, std::move(ports)});
    runtime->OnInitialUpdate();
  }

  CKorvixDoc doc;
  MemoryProfile profile;
  RecordingMessageSink sink;
  MonotonicClock clock;
  SystemWallClock wall;
  TimedScheduler scheduler;
  NoWindow window;
  NoPopup popup;
  NoScriptServices noscripts;
  NoWebLogThread weblog;
  NoDdeAdvisor dde;
  std::optional<ViewRuntime> runtime;
};

}  // namespace korvix::bench
