#include <gtest/gtest.h>

#include <ostream>

#include <atomic>
#include <chrono>
#include <thread>

#include "link_fixture.h"

namespace korvix::testing {
namespace {

using std::chrono::milliseconds;

struct LineCase {
  const char* name;
  std::string sent;
  std::string stored;
};

void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class ReplyLines : public LinkOnPty, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ReplyLines, AreStoredAsTheDispatcherExpects) {
  pty.Send(GetParam().sent);
  AwaitReply(link, 3000, "A");
  EXPECT_EQ(link.TakeReceivedLines(), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Bytes, ReplyLines,
                         ::testing::Values(LineCase{"Plain", "A12\r", "A12\r"},
                                           LineCase{"EndedBySilence", "A12", "A12\r"},
                                           LineCase{"HighFirstByteDropped",
                                                    "\xF0"
                                                    "A12\r",
                                                    "A12\r"},
                                           LineCase{"HighByteLaterKept", "A\xF0\r", "A\xF0\r"},
                                           LineCase{"NulDroppedLfKept",
                                                    std::string("A1\0"
                                                                "2\n3\r",
                                                                7),
                                                    "A12\n3\r"},
                                           LineCase{"LeadingControlBytesSkipped", std::string("\r\n\0A5\r", 6), "A5\r"},
                                           LineCase{"TwoLines", "B1\rA2\r", "B1\rA2\r"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(LinkOnPty, AReplyWaitEndsOnTheExpectedModule) {
  pty.Send("B1\r");
  std::thread late([this] {
    std::this_thread::sleep_for(milliseconds(30));
    pty.Send("A2\r");
  });
  AwaitReply(link, 5000, "A");
  late.join();
  EXPECT_EQ(link.TakeReceivedLines(), "B1\rA2\r");
  EXPECT_TRUE(host.calls.empty());  // answered: no time-out service
}

TEST_F(LinkOnPty, AReplyWaitTimesOutIntoTheReplyService) {
  pty.SendDelivered("B1\r");
  AwaitReply(link, 60, "A");
  EXPECT_EQ(link.TakeReceivedLines(), "B1\r");
  EXPECT_EQ(host.calls, std::vector<std::string>{"ServiceReplyTimeouts"});

  host.calls.clear();
  AwaitReply(link, 30, "");  // an empty text waits the full time
  EXPECT_EQ(host.calls, std::vector<std::string>{"ServiceReplyTimeouts"});
}

// The reply wait of a command sent in turn runs on, and ends as a sender's
// own reply wait does: on the awaited module's line without the time-out
// service, or on its time with it.
TEST_F(LinkOnPty, ASentInTurnsReplyWaitRunsOnUntilItsLineOrItsTime) {
  EXPECT_EQ(link.SendInTurn(1, "A1", 5000), LineSend::Sent);
  EXPECT_TRUE(link.LineSettling());
  pty.SendDelivered("B1\r");
  link.PollComPort();
  EXPECT_TRUE(link.LineSettling());
  pty.SendDelivered("A2\r");
  link.PollComPort();
  EXPECT_FALSE(link.LineSettling());
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(link.TakeReceivedLines(), "B1\rA2\r");

  EXPECT_EQ(link.SendInTurn(1, "A1", 30), LineSend::Sent);
  while (link.LineSettling()) link.WaitReadable(1);
  EXPECT_EQ(host.calls, std::vector<std::string>{"ServiceReplyTimeouts"});
}

// Another send first waits out a reply wait that runs on, so that it cannot
// cut into the reply.
TEST_F(LinkOnPty, ASendDuringAReplyWaitGoesOutAfterTheReply) {
  EXPECT_EQ(link.SendInTurn(1, "A1", 5000), LineSend::Sent);
  std::thread late([this] {
    std::this_thread::sleep_for(milliseconds(30));
    pty.Send("A2\r");
  });
  EXPECT_TRUE(Send(link, "C1"));
  late.join();
  EXPECT_FALSE(link.LineSettling());
  EXPECT_EQ(link.TakeReceivedLines(), "A2\r");
  pty.WaitForBytes(6);
  EXPECT_EQ(pty.Received(), "A1\rC1\r");
}

// The senders of the passes share the line in the order they asked: while
// one's reply is owed the others wait, and then the one that asked first
// goes first, ahead of one that asks anew.
TEST_F(LinkOnPty, SendersInTurnShareTheLineInTheOrderTheyAsked) {
  EXPECT_EQ(link.SendInTurn(1, "A1", 5000), LineSend::Sent);
  EXPECT_EQ(link.SendInTurn(2, "B1", 5000), LineSend::Busy);
  EXPECT_EQ(link.SendInTurn(3, "C1", 5000), LineSend::Busy);
  pty.SendDelivered("A5\r");
  link.PollComPort();
  EXPECT_FALSE(link.LineSettling());
  EXPECT_EQ(link.SendInTurn(1, "A2", 5000), LineSend::Busy);
  EXPECT_EQ(link.SendInTurn(3, "C1", 5000), LineSend::Busy);
  EXPECT_EQ(link.SendInTurn(2, "B1", 5000), LineSend::Sent);
  pty.SendDelivered("B5\r");
  link.PollComPort();
  EXPECT_EQ(link.SendInTurn(3, "C1", 0), LineSend::Sent);
  EXPECT_EQ(link.SendInTurn(1, "A2", 0), LineSend::Sent);
  pty.WaitForBytes(12);
  EXPECT_EQ(pty.Received(), "A1\rB1\rC1\rA2\r");
}

// A held line (modules settling after a reset, or on a port just opened)
// takes no command; a sender that waits for the line sends once the hold is
// over.
TEST_F(LinkOnPty, AHeldLineSendsNothingUntilTheHoldIsOver) {
  link.BeginFlush(60000);
  EXPECT_TRUE(link.LineSettling());
  EXPECT_EQ(link.SendCommand("A1"), LineSend::Busy);
  uint32_t waitms = 0;
  EXPECT_FALSE(link.StepLineFree(waitms));
  EXPECT_GT(waitms, 0u);
  EXPECT_LE(waitms, 60000u);

  link.BeginFlush(50);
  const auto before = std::chrono::steady_clock::now();
  EXPECT_TRUE(Send(link, "B1"));
  EXPECT_GE(std::chrono::steady_clock::now() - before, milliseconds(50));
  EXPECT_FALSE(link.LineSettling());
  EXPECT_EQ(link.SendCommand("C1"), LineSend::Sent);
  pty.WaitForBytes(6);
  EXPECT_EQ(pty.Received(), "B1\rC1\r");
}

// A line left open while nobody read the port (a run halted in the middle
// of it) may have paused unseen: that time is no saturation, and the line
// ends on the silence found when it is read again.
TEST_F(LinkOnPty, ALineLeftUnreadIsNoStream) {
  pty.SendDelivered("A12");
  link.PollComPort();
  EXPECT_EQ(link.TakeReceivedLines(), "");
  EXPECT_TRUE(link.LineSettling());
  std::this_thread::sleep_for(milliseconds(2100));
  link.PollComPort();
  EXPECT_EQ(link.TakeReceivedLines(), "A12\r");
  EXPECT_TRUE(sink.shown.empty());
  EXPECT_TRUE(link.IsOpen());
}

TEST_F(LinkOnPty, PollReadsOneLineOrNothing) {
  link.PollComPort();
  EXPECT_EQ(link.TakeReceivedLines(), "");
  pty.SendDelivered("\n");
  link.PollComPort();
  EXPECT_EQ(link.TakeReceivedLines(), "");
  pty.SendDelivered("C3\rC4\r");
  link.PollComPort();
  EXPECT_EQ(link.TakeReceivedLines(), "C3\r");
}

TEST_F(LinkOnPty, FlushDiscardsInputUntilTheLineIsQuiet) {
  pty.SendDelivered("A1\r");
  link.PollComPort();
  pty.SendDelivered("B2\rB3");
  Flush(link);
  EXPECT_EQ(link.TakeReceivedLines(), "");
  link.PollComPort();
  EXPECT_EQ(link.TakeReceivedLines(), "");
  EXPECT_TRUE(sink.shown.empty());
  EXPECT_TRUE(link.IsOpen());
}

TEST_F(LinkOnPty, ARunawayLineIsBoundedAndKeepsItsEnd) {
  std::thread sender([this] { pty.Send("A" + std::string(100000, '7')); });
  AwaitReply(link, 2500, "A");
  sender.join();
  const std::string lines = link.TakeReceivedLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_LE(lines.size(), ComLink::kMaxLineBytes);
  EXPECT_EQ(lines[0], 'A');
  EXPECT_EQ(lines.back(), '\r');
}

TEST_F(LinkOnPty, AnUnreadBufferMakesRoomByWholeOldLines) {
  std::string flood;
  for (int i = 0; i < 12000; ++i) flood += "B" + std::to_string(i) + "\r";
  std::atomic<bool> sent{false};
  std::thread sender([&] {
    pty.Send(flood);
    sent = true;
  });
  while (!sent) link.PollComPort();
  sender.join();
  // Whatever is still unread; an empty text waits the whole time.
  AwaitReply(link, 500, "");
  const std::string lines = link.TakeReceivedLines();
  EXPECT_LE(lines.size(), ComLink::kMaxReceiveBytes);
  EXPECT_EQ(lines[0], 'B');
  EXPECT_EQ(lines.substr(lines.size() - 7), "B11999\r");
}

}  // namespace
}  // namespace korvix::testing
