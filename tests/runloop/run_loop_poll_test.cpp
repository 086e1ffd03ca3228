/*
 * These tests drive the run loop against the module simulator through the RunLoopOnSimulator
 * fixture. Each test starts a simulator from a small text config, adds polled or computed objects
 * to the document, and opens the project. It then pumps with RunUntil until a condition holds and
 * checks what went out on the wire, what the objects show, and whether the sink showed a message.
 * The cases cover poll order by object kind, retries that end in "Error", init lines sent again
 * after a reset notice, a halt during the settle, the cap on the reply wait, yielding while a
 * collision settles, and passes with nothing to poll.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "runloop_fixture.h"

namespace korvix::testing {
namespace {

using PollLoop = RunLoopOnSimulator;

// Each module answers its T command with its own constant (11, 22, 33, 44), so the value an object
// shows tells which poll reached it. The expected order is data windows first, then the level
// gauge, then the dial, although the dial was added first.
TEST_F(PollLoop, ValuesArriveInDataWindowsAndGaugesInThePollOrder) {
  StartSimulator(
      "module A\n  T constant 11\nmodule B\n  T constant 22\nmodule C\n  T constant 33\n"
      "module D\n  T constant 44\n");
  // Added against the poll order, which goes by kind and not by address.
  DialGaugeRecord& dial = doc.m_dialgauges[doc.m_dialgauges.Add()];
  dial.idlabel = "Dial";
  dial.pollcommand = "AT";
  dial.multiplier = "1";
  LevelGaugeRecord& level = doc.m_levelgauges[doc.m_levelgauges.Add()];
  level.idlabel = "Level";
  level.pollcommand = "BT";
  level.multiplier = "1";
  for (const char* command : {"CT", "DT"}) {
    DataWindowRecord& datawindow = doc.m_datawindows[doc.m_datawindows.Add()];
    datawindow.idlabel = std::string("Window") + command[0];
    datawindow.pollcommand = command;
    datawindow.multiplier = "1";
  }
  Open();

  std::vector<std::string> arrived;
  // A name is recorded only the first time its object shows the wanted value, so arrived keeps the
  // order of first arrival, and later passes showing the same value add nothing.
  const auto note = [&](const std::string& name, const std::string& value, const std::string& wanted) {
    if (value == wanted && std::find(arrived.begin(), arrived.end(), name) == arrived.end()) arrived.push_back(name);
  };
  ASSERT_TRUE(RunUntil([&] {
    note("WindowC", doc.m_datawindows[0].valuetext, "33");
    note("WindowD", doc.m_datawindows[1].valuetext, "44");
    note("Level", doc.m_levelgauges[0].valuetext, "22");
    note("Dial", doc.m_dialgauges[0].valuetext, "11");
    return arrived.size() == 4;
  }));
  EXPECT_EQ(arrived, (std::vector<std::string>{"WindowC", "WindowD", "Level", "Dial"}));
  // Each poll goes out as two letters and a lone CR, so 12 characters cover exactly the first four
  // polls: 4 × 3 = 12.
  EXPECT_EQ(wire.Written().substr(0, 12), "CT\rDT\rBT\rAT\r");
  EXPECT_TRUE(sink.shown.empty());
}

TEST_F(PollLoop, AModuleThatNeverAnswersTurnsItsObjectsToErrorAfterTheRetries) {
  // Module B never answers, and two objects, a data window and a meter gauge, both poll it with
  // BT.
  StartSimulator("module A\n  T constant 1\nmodule B\n  fault silent\n");
  DataWindowRecord& answering = doc.m_datawindows[doc.m_datawindows.Add()];
  answering.idlabel = "Answering";
  answering.pollcommand = "AT";
  DataWindowRecord& silent = doc.m_datawindows[doc.m_datawindows.Add()];
  silent.idlabel = "Silent";
  silent.pollcommand = "BT";
  MeterGaugeRecord& meter = doc.m_metergauges[doc.m_metergauges.Add()];
  meter.idlabel = "SilentMeter";
  meter.pollcommand = "BT";
  // With two retries, each silent object is asked once and then twice more before it shows
  // "Error". That is at least three BT lines, and more when both objects' polls are counted, hence
  // EXPECT_GE rather than EXPECT_EQ.
  doc.m_pollretries = 2;
  Open();
  doc.m_replytimeout = 50;

  ASSERT_TRUE(
      RunUntil([&] { return doc.m_datawindows[1].valuetext == "Error" && doc.m_metergauges[0].valuetext == "Error"; }));
  // The window on module A must keep its own value, so the error stays with the silent module's
  // objects.
  EXPECT_NE(doc.m_datawindows[0].valuetext, "Error");
  // Each object asked again before it gave up.
  const std::string written = wire.Written();
  size_t asked = 0;
  for (size_t at = written.find("BT\r"); at != std::string::npos; at = written.find("BT\r", at + 1)) ++asked;
  EXPECT_GE(asked, 3u);
}

TEST_F(PollLoop, AResetNoticeSendsTheInitializationCommandsAgain) {
  StartSimulator("module A\n  T constant 5\n  fault reset\nmodule B\n  I constant ok\n");
  DataWindowRecord& datawindow = doc.m_datawindows[doc.m_datawindows.Add()];
  datawindow.idlabel = "Resetting";
  datawindow.pollcommand = "AT";
  doc.m_runinitsend = "BI\r\n";
  // With retransmitonreset on, the reset notice from module A must bring the BI init line out a
  // second time.
  doc.m_retransmitonreset = 1;
  Open();

  ASSERT_TRUE(RunUntil([&] { return doc.m_datawindows[0].valuetext == "5"; }));
  const std::string written = wire.Written();
  const size_t first = written.find("BI\r");
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(written.find("BI\r", first + 1), std::string::npos) << written;
  // The second BI must come after the AT poll that drew the reset, so it answers the reset rather
  // than repeating the start.
  EXPECT_LT(written.find("AT\r"), written.find("BI\r", first + 1));
}

// A halt asked for while the modules settle after a reset: its line goes
// out once the settle and the flush are over, and the start's lines do not
// go out again.
TEST_F(PollLoop, AHaltWhileTheModulesSettleSendsItsLinesAfterwardsAndNoStartLines) {
  StartSimulator("module A\n  T constant 5\n  fault reset\nmodule B\n  I constant ok\n  H constant ok\n");
  DataWindowRecord& datawindow = doc.m_datawindows[doc.m_datawindows.Add()];
  datawindow.idlabel = "Resetting";
  datawindow.pollcommand = "AT";
  doc.m_runinitsend = "BI\r\n";
  doc.m_runexitsend = "BH\r\n";
  doc.m_retransmitonreset = 1;
  Open();

  bool halted = false;
  scheduler.onturn = [&] {
    // The hook halts once, on the first turn where the received data equals "A!", which here falls
    // inside the settle after the reset.
    if (halted || runtime->Values().State().m_recdata != "A!") return;
    halted = true;
    runtime->HaltRunLoop();
  };
  Run();

  EXPECT_TRUE(halted);
  EXPECT_FALSE(runtime->IsRunning());
  // The output is only the start's BI, the poll and the halt's BH: no second BI goes out, even
  // though retransmitonreset is set.
  EXPECT_EQ(wire.Written(), "BI\rAT\rBH\r");
  EXPECT_TRUE(sink.shown.empty());
}

struct ReplyWaitCase {
  int replytimeout;
  const char* name;
};

// Lets gtest print a case as its wait, e.g. "101 ms", instead of raw bytes.
void PrintTo(const ReplyWaitCase& c, std::ostream* out) { *out << c.replytimeout << " ms"; }

class ReplyWait : public RunLoopOnSimulator, public ::testing::WithParamInterface<ReplyWaitCase> {};

// The poll of a silent module waits the reply wait, but never long past
// 100 ms, whatever the project sets.
TEST_P(ReplyWait, APollWaitsAtMostAHundredMilliseconds) {
  // One config line makes five modules, A through E, all silent.
  StartSimulator("module A-E\n  fault silent\n");
  for (const char* command : {"AT", "BT", "CT", "DT", "ET"}) {
    DataWindowRecord& datawindow = doc.m_datawindows[doc.m_datawindows.Add()];
    datawindow.idlabel = std::string("Silent") + command[0];
    datawindow.pollcommand = command;
  }
  Open();
  // One case sits just above the 100 ms cap (101); the other would take 4 × 5000 = 20000 ms over
  // four waits if it were not capped.
  doc.m_replytimeout = GetParam().replytimeout;

  // Each module is asked once; every poll after the first adds one wait.
  using Clock = std::chrono::steady_clock;
  // A zero time_point means "not seen yet", so first is taken only on the first turn where one
  // poll has been made.
  Clock::time_point first{};
  Clock::time_point last{};
  ASSERT_TRUE(RunUntil([&] {
    if (runtime->PollCount() == 1 && first == Clock::time_point{}) first = Clock::now();
    if (runtime->PollCount() == 5) last = Clock::now();
    return runtime->PollCount() >= 5;
  }));
  const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(last - first).count();
  // Between poll 1 and poll 5 there are four waits of at least 100 ms each, so at least 400 ms.
  EXPECT_GE(waited, 4 * 100);
  // Far below even one full wait of 5000 ms; a loaded machine has room.
  EXPECT_LT(waited, 4000);
}

// The name generator names each instance by its case, e.g. .../JustOverTheLimit, instead of by its
// index.
INSTANTIATE_TEST_SUITE_P(Waits, ReplyWait,
                         ::testing::Values(ReplyWaitCase{101, "JustOverTheLimit"},
                                           ReplyWaitCase{5000, "FarOverTheLimit"}),
                         [](const auto& test) { return std::string(test.param.name); });

// A module that talks whenever another is asked: the wait after each
// collision runs on while the event loop has its turns.
TEST_F(PollLoop, WhileATalkersCollisionSettlesThePassYieldsToThePump) {
  // Modules A and B count upward; module P talks whenever another module is asked, so each poll of
  // A or B collides with it.
  StartSimulator("module A-B delay 2\n  RD counter 0 99999\nmodule P delay 2\n  RD constant 1\n  fault talk\n");
  for (const char* command : {"ARD", "BRD"}) {
    DataWindowRecord& datawindow = doc.m_datawindows[doc.m_datawindows.Add()];
    datawindow.idlabel = std::string("Counter") + command[0];
    datawindow.pollcommand = command;
  }
  Open();
  // The line also counts as settling while a poll awaits its answer, so
  // the pumps are counted only once a collision has been cancelled.
  int pumpswhilesettling = 0;
  ASSERT_TRUE(RunUntil([&] {
    // A '*' in what was written marks that a collision has been cancelled. Only after it do
    // settling turns count, which keeps the ordinary wait for an answer out of the count.
    const bool collided = wire.Written().find('*') != std::string::npos;
    if (collided && runtime->Link().LineSettling()) ++pumpswhilesettling;
    // Three pump turns seen while the line settles show that the pass hands control back during
    // the wait instead of blocking through it.
    return pumpswhilesettling >= 3;
  }));
  EXPECT_TRUE(sink.shown.empty());
}

TEST_F(PollLoop, WithOnlyComputedObjectsNothingIsSentAndThePollTimeStays) {
  StartSimulator("module A\n  T constant 1\n");
  VariableRecord& source = doc.m_variables[doc.m_variables.Add()];
  source.idlabel = "Source";
  source.valuetext = "21";
  // resetonrun is 0, so Source keeps 21 through the start. A reset variable starts at "0", which
  // would make the formula yield 0 instead of 42.
  source.resetonrun = 0;
  DataWindowRecord& datawindow = doc.m_datawindows[doc.m_datawindows.Add()];
  datawindow.idlabel = "Twice";
  datawindow.formula = "{Source}*2";
  datawindow.multiplier = "1";
  Open();

  uint32_t firstpoll = 0;
  std::string computed;
  ASSERT_TRUE(RunUntil([&] {
    // The poll time at pass 1 must equal the one after pass 50, showing that no pass made a poll.
    if (runtime->PassCount() == 1) firstpoll = runtime->LastPollTime();
    computed = doc.m_datawindows[0].valuetext;
    return runtime->PassCount() >= 50;
  }));
  EXPECT_EQ(runtime->PollCount(), 0u);
  EXPECT_EQ(runtime->LastPollTime(), firstpoll);
  EXPECT_EQ(wire.Written(), "");
  EXPECT_EQ(computed, "42");
}

// The baseline case: an empty document gives no polls and writes nothing.
TEST_F(PollLoop, WithNoPolledObjectsNothingIsSent) {
  StartSimulator("module A\n  T constant 1\n");
  Open();
  ASSERT_TRUE(RunUntil([&] { return runtime->PassCount() >= 50; }));
  EXPECT_EQ(runtime->PollCount(), 0u);
  EXPECT_EQ(wire.Written(), "");
}

}  // namespace
}  // namespace korvix::testing
