#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "comms/port_map.h"
#include "comms/serial_port.h"
#include "daqsim/simulator.h"
#include "document/korvix_doc.h"
#include "platform/millisecond_clock.h"
#include "platform/profile.h"
#include "platform/testing/recording_message_sink.h"
#include "platform/wall_clock.h"
#include "recording/popup_box.h"
#include "runloop/publishing.h"
#include "runloop/run_loop_services.h"
#include "runloop/runtime_window.h"
#include "runloop/step_scheduler.h"
#include "runloop/view_runtime.h"

namespace korvix::testing {

// An event loop that holds nothing but the posted Run-Loop messages and a
// quit the test asks for; the test's hook runs at each of its turns: once a
// pass, and before each step of the halt.
class FakeStepScheduler final : public StepScheduler {
public:
  std::function<void()> onturn;
  std::vector<RunLoopMessage> posted;
  bool quit = false;
  int leftforquit = 0;
  // The step the run asked for last.
  uint32_t stepms = 0;
  bool portwakes = false;

  void ScheduleStep(uint32_t ms, bool wakes) override {
    stepms = ms;
    portwakes = wakes;
  }
  // Waits as an event loop would for the step asked for.
  void WaitForStep(ComLink& link) const {
    if (stepms == 0) return;
    if (portwakes)
      link.WaitReadable(stepms);
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(stepms));
  }
  void PostRunLoopMessage(RunLoopMessage message) override { posted.push_back(message); }
  void LeaveForQuit() override { ++leftforquit; }
  // The loop's turn between two steps; false once the test asked for a quit.
  bool TakeTurn() const {
    if (onturn) onturn();
    return !quit;
  }
};

class FakeRuntimeWindow final : public RuntimeWindow {
public:
  std::vector<std::pair<ScreenObjectKind, int>> invalidated;
  std::vector<Rect> invalidatedrects;
  int deselects = 0;
  void InvalidateObject(ScreenObjectKind kind, int index) override { invalidated.emplace_back(kind, index); }
  void InvalidateRect(const Rect& rect) override { invalidatedrects.push_back(rect); }
  void UpdateWindow() override {}
  void DeselectAll() override { ++deselects; }
};

class FakePopupWindow final : public PopupWindow {
public:
  void Create(const std::string&, const std::string&, const std::string&) override {}
  void Destroy() override {}
};

// The port to the simulator, keeping a copy of every byte the program wrote.
class WireLog {
public:
  std::string Written() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_written;
  }
  void Add(const std::string& bytes) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_written += bytes;
  }
  void Clear() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_written.clear();
  }

private:
  std::mutex m_lock;
  std::string m_written;
};

class LoggingSerialPort final : public SerialPort {
public:
  explicit LoggingSerialPort(WireLog& log) : m_log(log) {}
  bool Open(const std::string& device) override { return m_port.Open(device); }
  bool IsOpen() const override { return m_port.IsOpen(); }
  SerialRead ReadByte(uint8_t& byte) override { return m_port.ReadByte(byte); }
  bool Write(const std::string& bytes) override {
    const bool done = m_port.Write(bytes);
    if (done) m_log.Add(bytes);
    return done;
  }
  bool WaitReadable(std::chrono::microseconds timeout) override { return m_port.WaitReadable(timeout); }
  void Purge() override { m_port.Purge(); }
  void Close() override { m_port.Close(); }

private:
  WireLog& m_log;
  PosixSerialPort m_port;
};

// A project run against the module simulator on COM1. Every run ends by
// itself after a generous limit, so a fault fails the test instead of
// hanging it.
class RunLoopOnSimulator : public ::testing::Test {
protected:
  static constexpr std::chrono::seconds kRunLimit{20};

  void StartSimulator(const std::string& config) {
    daqsim::ConfigResult parsed = daqsim::ParseConfig(config);
    ASSERT_TRUE(parsed.config) << parsed.error;
    m_simulator = std::make_unique<daqsim::Simulator>(*parsed.config);
    std::string error;
    ASSERT_TRUE(m_simulator->Open(error)) << error;
    m_wire = std::thread([this] { m_simulator->Run(); });
    MapComPort(profile, 0, m_simulator->DevicePath());
  }

  // The adapter goes away, as when it is unplugged: its line ends. A later
  // StartSimulator plugs one in again.
  void Unplug() {
    m_simulator->Stop();
    m_wire.join();
    m_simulator.reset();
  }

  std::string SimulatorDevice() const { return m_simulator->DevicePath(); }

  void TearDown() override {
    runtime.reset();
    if (m_simulator) {
      m_simulator->Stop();
      m_wire.join();
    }
  }

  // The view's initial update: the port opens.
  void Open() {
    InitialUpdate();
    ASSERT_EQ(runtime->SelectedComPort(), 0);
    wire.Clear();
  }

  // The view's initial update, which opens COM1 when it can.
  void InitialUpdate() {
    doc.m_replytimeout = 100;
    RuntimeServices services{
        profile, sink, *runclock, wall, scheduler, window, popup, ExistingScripts(scripts), weblog, dde, [this] {
          return std::make_unique<LoggingSerialPort>(wire);
        }};
    services.runstates = &runstates;
    runtime = std::make_unique<ViewRuntime>(doc, services);
    runtime->OnInitialUpdate();
  }

  // Runs until `done` holds at a turn of the loop; false when the limit ended
  // the run.
  bool RunUntil(std::function<bool()> done) {
    const auto start = std::chrono::steady_clock::now();
    bool reached = false;
    scheduler.onturn = [&] {
      if (!runtime->IsRunning()) return;
      if (done()) {
        reached = true;
      } else if (std::chrono::steady_clock::now() - start < kRunLimit) {
        return;
      }
      runtime->HaltRunLoop();
    };
    Run();
    scheduler.onturn = nullptr;
    return reached;
  }

  // The start, then the steps as an event loop runs them until the run
  // ends; the loop has its turn once a pass and before each of the halt's
  // steps. A quit the test asks for there leaves the program as its main
  // would.
  void Run() {
    runtime->StartRunLoop();
    uint64_t passes = runtime->PassCount();
    while (runtime->IsRunning()) {
      scheduler.WaitForStep(runtime->Link());
      if (runtime->PassCount() != passes || runtime->Halting()) {
        passes = runtime->PassCount();
        if (!scheduler.TakeTurn()) {
          runtime->OnQuit();
          break;
        }
      }
      if (!runtime->HaltStep()) runtime->RunStep();
    }
  }

  CKorvixDoc doc;
  MemoryProfile profile;
  RecordingMessageSink sink;
  MonotonicClock clock;
  // The clock the run reads; a test may set its own before Open.
  MillisecondClock* runclock = &clock;
  SystemWallClock wall;
  FakeStepScheduler scheduler;
  FakeRuntimeWindow window;
  FakePopupWindow popup;
  NoScriptServices scripts;
  NoWebLogThread weblog;
  NoDdeAdvisor dde;
  WireLog wire;
  ObjectRunStates runstates;
  std::unique_ptr<ViewRuntime> runtime;

private:
  std::unique_ptr<daqsim::Simulator> m_simulator;
  std::thread m_wire;
};

}  // namespace korvix::testing
