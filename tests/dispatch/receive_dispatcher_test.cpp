/*
 * Checks how RunValues sorts received lines among the screen objects and commands that await them.
 * Receive puts raw bytes into the fake hooks' receive buffer and calls DispatchReceivedLines. The
 * cases then check which awaiting flags cleared, which values and labels changed, and which hook
 * calls were made. One FakeValueHooks object fills every hook role RunValues takes, so its records
 * of calls, resets, script replies and the remaining buffer show each side effect. The fake clock
 * lets the timeout case move time forward by hand.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "dispatch/run_values.h"
#include "document/korvix_doc.h"
#include "platform/testing/fake_clocks.h"
#include "platform/testing/recording_message_sink.h"
#include "values/testing/fake_value_hooks.h"

namespace korvix::testing {
namespace {

class ReceiveDispatcherTest : public ::testing::Test {
protected:
  // Appends a record to any record list and sets its label and poll command. The record is
  // returned so that a case can set further fields.
  template <class List>
  auto& AddPolled(List& list, const std::string& label, const std::string& command) {
    auto& record = list[list.Add()];
    record.idlabel = label;
    record.pollcommand = command;
    return record;
  }
  // Marks the object as awaiting, as if its poll had just been sent.
  void Await(ScreenObjectKind kind, int index) { run.State().Polled(kind, index).awaiting = 1; }
  // The buffer is replaced, not appended to, so each call starts clean. The cases read it
  // afterwards to see what the dispatch left behind.
  void Receive(const std::string& bytes) {
    hooks.rxbuffer = bytes;
    run.DispatchReceivedLines();
  }

  CKorvixDoc doc;
  RecordingMessageSink sink;
  FakeValueHooks hooks;
  FakeMillisecondClock clock;
  // The same fake is passed for all four hook roles.
  RunValues run{doc, sink, hooks, hooks, hooks, hooks, clock};
};

TEST_F(ReceiveDispatcherTest, AReplyReachesEveryAwaitingObjectOfItsModuleInKindOrder) {
  AddPolled(doc.m_datawindows, "Temp", "ART");
  AddPolled(doc.m_datawindows, "Other", "BRT");
  AddPolled(doc.m_levelgauges, "Level", "A{Channel}");
  // This one uses the same module A command but is never marked as awaiting, so its value must
  // stay at its default "0".
  AddPolled(doc.m_windvanes, "Idle", "ART");
  // The expectations below show that this bracketed command form still matches module A.
  AddPolled(doc.m_picontrollers, "PI", "[65]RT");
  doc.m_variables[doc.m_variables.Add()].idlabel = "Channel";
  Await(ScreenObjectKind::DataWindow, 0);
  Await(ScreenObjectKind::DataWindow, 1);
  Await(ScreenObjectKind::LevelGauge, 0);
  Await(ScreenObjectKind::PIController, 0);
  CommandState& script = run.State().Command(CommandKind::Script, 3);
  script.command = "ARUN";
  script.awaiting = 1;
  // The third argument selects the slot. The control's expected label, Ack, is where its reply
  // goes.
  CommandState& rocker = run.State().Command(CommandKind::RockerSwitch, 0, 1);
  rocker.command = "AUP";
  rocker.expected = "Ack";
  rocker.awaiting = 1;
  doc.m_variables[doc.m_variables.Add()].idlabel = "Ack";

  Receive("A21.5\r");

  EXPECT_EQ(doc.m_datawindows[0].valuetext, "21.5");
  EXPECT_EQ(doc.m_datawindows[1].valuetext, "");
  EXPECT_EQ(doc.m_levelgauges[0].valuetext, "21.5");
  EXPECT_EQ(doc.m_windvanes[0].valuetext, "0");  // not awaiting
  EXPECT_EQ(doc.m_picontrollers[0].valuetext, "21.5");
  // The Ack variable is index 1, because Channel was added first. A label receives the whole line,
  // letter included, while screen objects show only the value after it.
  EXPECT_EQ(doc.m_variables[1].valuetext, "A21.5");
  EXPECT_EQ(hooks.scriptreplies, (std::vector<std::pair<int, std::string>>{{3, "A21.5"}}));
  EXPECT_EQ(run.State().Polled(ScreenObjectKind::DataWindow, 0).awaiting, 0);
  // This window polls module B, so the module A line leaves it waiting.
  EXPECT_EQ(run.State().Polled(ScreenObjectKind::DataWindow, 1).awaiting, 1);
  EXPECT_EQ(run.State().Polled(ScreenObjectKind::LevelGauge, 0).awaiting, 0);
  EXPECT_EQ(run.State().Command(CommandKind::Script, 3).awaiting, 0);
  EXPECT_EQ(run.State().Command(CommandKind::RockerSwitch, 0, 1).awaiting, 0);
  EXPECT_TRUE(hooks.rxbuffer.empty());
  EXPECT_TRUE(sink.shown.empty());

  // recdata holds the last line whole, and rawdata holds it without its module letter.
  std::string recdata;
  run.GetLabelValue(recdata, "recdata", false);
  EXPECT_EQ(recdata, "A21.5");
  run.GetLabelValue(recdata, "rawdata", false);
  EXPECT_EQ(recdata, "21.5");
}

TEST_F(ReceiveDispatcherTest, AControlsReplyGoesToItsResponseLabelUnlessItIsDiscarded) {
  struct Case {
    CommandKind kind;
    int slot;
    std::string target;
  };
  const std::vector<Case> cases{{CommandKind::PushButton, 1, "Press"},
                                {CommandKind::ButtonArray, 4, "Array"},
                                {CommandKind::InputWindow, 0, "Entry"},
                                {CommandKind::SliderControl, 0, "discard"},
                                {CommandKind::RockerSwitch, 0, ""}};
  for (const Case& c : cases) {
    // Every named target gets a variable, "discard" included, so the read-back can show whether
    // anything was written to it.
    if (!c.target.empty()) doc.m_variables[doc.m_variables.Add()].idlabel = c.target;
    CommandState& command = run.State().Command(c.kind, 0, c.slot);
    command.command = "BSET";
    command.expected = c.target;
    command.awaiting = 1;
  }

  Receive("Bok\r");

  for (const Case& c : cases) {
    EXPECT_EQ(run.State().Command(c.kind, 0, c.slot).awaiting, 0) << c.target;
    if (c.target.empty()) continue;
    std::string value;
    run.GetLabelValue(value, c.target, false);
    // A target named "discard" takes no reply and keeps its default "0". An empty target only
    // clears the awaiting flag.
    EXPECT_EQ(value, c.target == "discard" ? "0" : "Bok") << c.target;
  }
  EXPECT_TRUE(sink.shown.empty());
}

TEST_F(ReceiveDispatcherTest, ADataWindowTakesANoValueReplyWithoutShowingIt) {
  AddPolled(doc.m_datawindows, "B", "BRD").valuetext = "old";
  doc.m_variables[doc.m_variables.Add()].idlabel = "B";
  Await(ScreenObjectKind::DataWindow, 0);
  // replystate 1 makes the next reply be taken without being shown. The dispatch clears it along
  // with the awaiting flag.
  run.State().Polled(ScreenObjectKind::DataWindow, 0).replystate = 1;
  Receive("B1G5\r");
  EXPECT_EQ(run.State().Polled(ScreenObjectKind::DataWindow, 0).awaiting, 0);
  EXPECT_EQ(run.State().Polled(ScreenObjectKind::DataWindow, 0).replystate, 0);
  EXPECT_EQ(doc.m_datawindows[0].valuetext, "old");
  EXPECT_EQ(doc.m_variables[0].valuetext, "0");
  EXPECT_TRUE(hooks.calls.empty());

  Await(ScreenObjectKind::DataWindow, 0);
  Receive("B123\r");
  // With replystate back at 0, the same window shows the value. The label B gets the whole line,
  // and the single hook call records that update.
  EXPECT_EQ(doc.m_variables[0].valuetext, "B123");  // delivered whole
  EXPECT_EQ(doc.m_datawindows[0].valuetext, "123");
  EXPECT_EQ(hooks.calls, std::vector<std::string>{"SetButtonArray B=B123"});
}

// Only misses in a row count against the retry limit: any reply the module
// gives, even one without a value, starts the count again.
TEST_F(ReceiveDispatcherTest, AReplyBetweenMissedPollsStartsTheRetryCountAgain) {
  const struct {
    ScreenObjectKind kind;
    std::vector<const char*> polls;  // each answered with its line, or "" for a miss
    bool error;
  } cases[] = {
      {ScreenObjectKind::DataWindow, {"", "A21.5\r", ""}, false},
      {ScreenObjectKind::DataWindow, {"", ""}, true},
      {ScreenObjectKind::DataWindow, {"", "A21.5\r", "", ""}, true},
      {ScreenObjectKind::DataWindow, {"", "A1G\r", "", "A21.5\r", ""}, false},
      {ScreenObjectKind::DialGauge, {"", "A21.5\r", "", "A21.5\r", ""}, false},
      {ScreenObjectKind::DialGauge, {"", "A21.5\r", "", ""}, true},
  };
  // With one retry allowed, two misses in a row show "Error". For example, in the third case the
  // sequence miss, reply, miss, miss counts 1, then 0, then 1, then 2, so the last miss shows the
  // error.
  doc.m_pollretries = 1;
  doc.m_replytimeout = 2500;
  AddPolled(doc.m_datawindows, "Window", "ART");
  AddPolled(doc.m_dialgauges, "Dial", "ART");
  for (size_t n = 0; n < std::size(cases); ++n) {
    const auto& c = cases[n];
    SCOPED_TRACE(n);
    // The fixture is shared across the cases, so the retry count and the shown values are reset
    // each time to keep a previous Error from carrying over.
    run.State().Polled(c.kind, 0).retries = 0;
    doc.m_datawindows[0].valuetext = doc.m_dialgauges[0].valuetext = "";
    const std::string& shown =
        c.kind == ScreenObjectKind::DataWindow ? doc.m_datawindows[0].valuetext : doc.m_dialgauges[0].valuetext;
    bool error = false;
    for (const char* reply : c.polls) {
      Await(c.kind, 0);
      run.State().Polled(c.kind, 0).senttime = clock.now;
      if (*reply != '\0') Receive(reply);
      // Time moves forward by exactly the reply timeout. The two-miss case only errors if an
      // elapsed time equal to the timeout already counts as a miss.
      clock.now += 2500;
      run.ServiceReplyTimeouts();
      // The error is latched, because a later reply would overwrite the shown "Error".
      error = error || shown == "Error";
    }
    EXPECT_EQ(error, c.error);
  }
}

// The settle, the flush and the start's lines are the run's next steps: the
// dispatch asks for them, waits for nothing and leaves the rest of the
// buffer to the flush.
TEST_F(ReceiveDispatcherTest, AResetNoticeWithRetransmitClearsTheFlagsAndLeavesTheRestToTheRunsAnswer) {
  AddPolled(doc.m_datawindows, "A", "ARD");
  AddPolled(doc.m_dialgauges, "B", "BRD");
  Await(ScreenObjectKind::DataWindow, 0);
  Await(ScreenObjectKind::DialGauge, 0);
  // With retransmit on reset set, the reset notice A! clears every awaiting flag, not only those
  // of module A.
  doc.m_retransmitonreset = 1;
  clock.now = 1000;
  Receive("A!\rA55\r");
  EXPECT_EQ(run.State().Polled(ScreenObjectKind::DataWindow, 0).awaiting, 0);
  EXPECT_EQ(run.State().Polled(ScreenObjectKind::DialGauge, 0).awaiting, 0);
  // The clock is unchanged, so the dispatch did not sleep through any settle time itself.
  EXPECT_EQ(clock.now, 1000u);
  EXPECT_EQ(hooks.resets, 1);
  EXPECT_EQ(hooks.rxbuffer, "A55\r");
  EXPECT_EQ(doc.m_datawindows[0].valuetext, "");
}

TEST_F(ReceiveDispatcherTest, AResetNoticeWithoutRetransmitClearsTheFlagsAndDispatchesOn) {
  AddPolled(doc.m_datawindows, "A", "ARD");
  doc.m_retransmitonreset = 0;
  Await(ScreenObjectKind::DataWindow, 0);
  run.State().Command(CommandKind::InputWindow, 0).awaiting = 1;
  // Without retransmit, the dispatch moves past the notice to B7. Nothing awaits module B, so B7
  // only becomes the last received line.
  Receive("A!\rB7\r");
  EXPECT_EQ(run.State().Polled(ScreenObjectKind::DataWindow, 0).awaiting, 0);
  EXPECT_EQ(run.State().Command(CommandKind::InputWindow, 0).awaiting, 0);
  // No reset was requested from the hooks in this case.
  EXPECT_EQ(hooks.resets, 0);
  EXPECT_EQ(doc.m_datawindows[0].valuetext, "");
  std::string last;
  run.GetLabelValue(last, "recdata", false);
  EXPECT_EQ(last, "B7");
}

TEST_F(ReceiveDispatcherTest, AOneCharacterLineReachesNothing) {
  AddPolled(doc.m_datawindows, "A", "ARD");
  Await(ScreenObjectKind::DataWindow, 0);
  // Neither the one-character line nor the empty lines reach the awaiting window.
  Receive("A\r\r\r");
  EXPECT_EQ(run.State().Polled(ScreenObjectKind::DataWindow, 0).awaiting, 1);
  EXPECT_TRUE(hooks.calls.empty());
}

TEST_F(ReceiveDispatcherTest, APositionReportIsAlsoOfferedToObjectsAwaitingDollar) {
  AddPolled(doc.m_datawindows, "Radio", "$GPTLL?");
  doc.m_variables[doc.m_variables.Add()].idlabel = "Radio";
  Await(ScreenObjectKind::DataWindow, 0);
  // This line starts with $, not with a module letter, yet it reaches the window whose command
  // starts with $. The label takes the whole line.
  Receive("$GPTLL,4916.45,N,12311.12,W\r");
  EXPECT_EQ(run.State().Polled(ScreenObjectKind::DataWindow, 0).awaiting, 0);
  EXPECT_EQ(doc.m_variables[0].valuetext, "$GPTLL,4916.45,N,12311.12,W");
}

TEST_F(ReceiveDispatcherTest, ABufferWithoutCarriageReturnIsOneLine) {
  AddPolled(doc.m_datawindows, "A", "ARD");
  Await(ScreenObjectKind::DataWindow, 0);
  Receive("A12\rA34");
  // A12 clears the awaiting flag, so the trailing A34 that follows it reaches nothing.
  EXPECT_EQ(doc.m_datawindows[0].valuetext, "12");
  Await(ScreenObjectKind::DataWindow, 0);
  // Once the window is awaiting again, a lone A34 with no carriage return is taken as a complete
  // line.
  Receive("A34");
  EXPECT_EQ(doc.m_datawindows[0].valuetext, "34");
}

TEST_F(ReceiveDispatcherTest, AnyBytesAreConsumedWithoutHarm) {
  AddPolled(doc.m_datawindows, "A", "A{Missing}");
  AddPolled(doc.m_datawindows, "B", "BRD").inputbase = 1;
  doc.m_datawindows[1].formula = "{A} / {B}";
  // A fixed seed makes the 200 rounds of random bytes the same on every run.
  std::mt19937 random(8);
  for (int round = 0; round < 200; ++round) {
    Await(ScreenObjectKind::DataWindow, 1);
    std::string bytes(static_cast<size_t>(random() % 64), '\0');
    for (char& c : bytes) c = static_cast<char>(random() % 256);
    // Each buffer starts with B, so its first line is offered to window 1, which applies a formula
    // and an input base to what it receives.
    bytes[0] = 'B';
    Receive(bytes);
    // Every round must leave the receive buffer empty, whatever bytes it held.
    EXPECT_TRUE(hooks.rxbuffer.empty());
  }
  EXPECT_TRUE(sink.shown.empty());
  Await(ScreenObjectKind::DataWindow, 0);
  // A reply to window 0 is expected to show a message. This proves the sink records messages, so
  // the empty sink after the random rounds means something.
  Receive("A1\r");
  ASSERT_FALSE(sink.shown.empty());
  EXPECT_EQ(sink.shown[0].caption, "Illegal Operation");
}

}  // namespace
}  // namespace korvix::testing
