#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "daqsim/simulator.h"

namespace korvix::testing {

// Modules simulated on a line of their own, answering on a thread of their
// own until stopped; stopped and joined however the test ends.
class SimulatedModules {
public:
  SimulatedModules() = default;
  SimulatedModules(const SimulatedModules&) = delete;
  SimulatedModules& operator=(const SimulatedModules&) = delete;
  ~SimulatedModules() { Stop(); }

  // The modules `config` describes start answering on their line;
  // `watcher` hears each command they hear, on their thread.
  ::testing::AssertionResult Start(const std::string& config,
                                   std::function<void(const std::string&)> watcher = nullptr) {
    daqsim::ConfigResult parsed = daqsim::ParseConfig(config);
    if (!parsed.config) return ::testing::AssertionFailure() << parsed.error;
    m_simulator = std::make_unique<daqsim::Simulator>(*parsed.config);
    m_simulator->WatchCommands(std::move(watcher));
    std::string error;
    if (!m_simulator->Open(error)) return ::testing::AssertionFailure() << error;
    m_thread = std::thread([this] { m_simulator->Run(); });
    return ::testing::AssertionSuccess();
  }

  std::string DevicePath() const { return m_simulator->DevicePath(); }

  void Stop() {
    if (!m_thread.joinable()) return;
    m_simulator->Stop();
    m_thread.join();
  }

private:
  std::unique_ptr<daqsim::Simulator> m_simulator;
  std::thread m_thread;
};

}  // namespace korvix::testing
