#include <gtest/gtest.h>

#include <cstdint>

#include "runloop_fixture.h"

namespace korvix::testing {
namespace {

// The run's steps are events of whatever loop turns, a window's opened
// from a handler too; whether one may run depends on what of the run is
// under way.
class RunSteps : public RunLoopOnSimulator {
protected:
  // The steps one call from here ran, 0 or 1.
  uint64_t StepsNow() {
    ++m_depth;
    const bool ran = runtime->RunStep();
    --m_depth;
    return ran ? 1 : 0;
  }

  bool Outermost() const { return m_depth == 0; }

private:
  int m_depth = 0;
};

TEST_F(RunSteps, RunFromAHandlerButNeverDuringTheHaltOrTheRunLoopsOwnMessage) {
  StartSimulator("module A\n  T constant 1\n");
  // Two halt lines, so that the fake queue has a turn between them.
  doc.m_runinitsend = "AT\r\nAT\r\n";
  doc.m_runexitsend = "AT\r\nAT\r\n";
  Open();

  enum Moment { kDispatch, kOwnMessage, kHaltCommands, kStopped, kMoments };
  constexpr uint64_t kNotSeen = 9;
  uint64_t ran[kMoments] = {kNotSeen, kNotSeen, kNotSeen, kNotSeen};
  sink.onshow = [&] { ran[kOwnMessage] = StepsNow(); };
  scheduler.onturn = [&] {
    if (!Outermost() || !runtime->IsRunning()) return;
    if (runtime->PassCount() >= 3 && ran[kDispatch] == kNotSeen) {
      ran[kDispatch] = StepsNow();
    } else if (ran[kDispatch] != kNotSeen) {
      // A command the operator's click sends while no port is selected: the
      // Run-Loop says so, waits for the user and halts.
      runtime->ForgetComPort();
      EXPECT_EQ(runtime->Link().SendCommand("AT"), LineSend::Refused);
    }
  };
  Run();
  runtime->SelectComPort(0);

  bool halting = false;
  scheduler.onturn = [&] {
    if (!Outermost() || !runtime->IsRunning()) return;
    if (halting) {
      ran[kHaltCommands] = StepsNow();
    } else if (runtime->PassCount() >= 3) {
      halting = true;
      runtime->HaltRunLoop();
    }
  };
  Run();
  scheduler.onturn = nullptr;
  ran[kStopped] = StepsNow();

  EXPECT_EQ(ran[kDispatch], 1u);
  EXPECT_EQ(ran[kOwnMessage], 0u);
  EXPECT_EQ(ran[kHaltCommands], 0u);
  EXPECT_EQ(ran[kStopped], 0u);
  EXPECT_EQ(scheduler.leftforquit, 0);
  ASSERT_EQ(sink.shown.size(), 1u);
}

// The start's command lines are steps of their own: the loop has its turns
// between them, and the first pass comes once they are all out.
TEST_F(RunSteps, TheStartsCommandLinesGoOutAsStepsBeforeTheFirstPass) {
  StartSimulator("module A\n  T constant 1\n");
  doc.m_runinitsend = "AT\r\nAT\r\n";
  Open();

  runtime->StartRunLoop();
  EXPECT_EQ(wire.Written(), "");
  int steps = 0;
  std::string atfirstpass;
  while (runtime->IsRunning() && runtime->PassCount() == 0 && steps < 1000) {
    scheduler.WaitForStep(runtime->Link());
    ASSERT_TRUE(runtime->RunStep());
    ++steps;
    if (runtime->PassCount() > 0) atfirstpass = wire.Written();
  }
  runtime->HaltRunLoop();

  EXPECT_EQ(atfirstpass, "AT\rAT\r");
  // A line, its reply wait and the turn after it at the least.
  EXPECT_GE(steps, 5);
}

// A quit while a handler runs steps of its own: the program ends once.
TEST_F(RunSteps, AQuitWhileAHandlerRunsStepsEndsTheProgramOnce) {
  StartSimulator("module A\n  T constant 1\n");
  Open();
  scheduler.onturn = [&] {
    if (!Outermost() || runtime->PassCount() < 3) return;
    scheduler.quit = true;
    StepsNow();
  };
  Run();

  EXPECT_FALSE(runtime->IsRunning());
  EXPECT_EQ(scheduler.leftforquit, 1);
}

}  // namespace
}  // namespace korvix::testing
