/*
 * Tests ModuleBank, which is built from parsed configuration text and answers the commands that
 * end on the line. A module's reply is its letter, the text of the longest rule prefix that the
 * rest of the command begins with, and a CR. Counters, ramps and sines keep their own state or
 * depend on the time the caller passes. Faults such as reset, highbyte, nocr, silent, talk and
 * stream change the bytes that go out, or whether any go out at all. CommandStarted lets a talking
 * module speak over another module's command, and StreamChunk reports what a streaming module
 * sends.
 */
#include <gtest/gtest.h>

#include "daqsim/module_bank.h"

namespace korvix::daqsim {
namespace {

// On a parse error this records a test failure that shows the parser's message, then still returns
// an empty SimConfig so the test can run to its end.
SimConfig Parsed(const std::string& text) {
  ConfigResult r = ParseConfig(text);
  EXPECT_TRUE(r.config) << r.error;
  return r.config.value_or(SimConfig{});
}

std::string Answer(ModuleBank& bank, const std::string& command, double t_ms = 0) {
  const std::optional<Reply> reply = bank.CommandEnded(command, false, t_ms);
  return reply ? reply->bytes : "<none>";
}

TEST(DaqsimBank, AnswersByTheLongestMatchingCommand) {
  ModuleBank bank(
      Parsed("module A delay 7\n"
             "  R constant short\n"
             "  RD constant long\n"
             "  S echo\n"
             "module B\n"
             "  * constant any\n"));
  // "RD1" begins with both "R" and "RD". The longer prefix "RD" wins, so A answers "long".
  EXPECT_EQ(Answer(bank, "ARD1"), "Along\r");
  EXPECT_EQ(Answer(bank, "AR"), "Ashort\r");
  // Echo takes the number after the command. "-12.5x" gives -12.5, and the trailing x is dropped.
  EXPECT_EQ(Answer(bank, "AS -12.5x"), "A-12.5\r");
  EXPECT_EQ(Answer(bank, "AS"), "A?\r");  // no number to echo
  EXPECT_EQ(Answer(bank, "AX"), "A?\r");  // unknown command
  EXPECT_EQ(Answer(bank, "B"), "Bany\r");
  EXPECT_EQ(Answer(bank, "C1"), "<none>");  // no such module
  EXPECT_EQ(Answer(bank, "+++"), "<none>");
  // The module's "delay 7" goes out with the reply as delay_ms.
  EXPECT_EQ(bank.CommandEnded("AR", false, 0)->delay_ms, 7);
}

TEST(DaqsimBank, CountersRampsAndSinesStayBetweenTheirValues) {
  ModuleBank bank(
      Parsed("module A\n"
             "  C counter 8 10\n"
             "  D counter 0 100 50\n"
             "  R ramp 10 20 1000 1\n"
             "  S sine -1 1 1000 3\n"));
  std::vector<std::string> counts;
  for (int i = 0; i < 4; ++i) counts.push_back(Answer(bank, "AC"));
  // "counter 8 10" steps by 1 and wraps past 10 back to 8, so the fourth poll gives 8 again.
  EXPECT_EQ(counts, (std::vector<std::string>{"A8\r", "A9\r", "A10\r", "A8\r"}));
  EXPECT_EQ(Answer(bank, "AD"), "A0\r");  // each rule counts for itself
  EXPECT_EQ(Answer(bank, "AD"), "A50\r");
  EXPECT_EQ(Answer(bank, "AR", 0), "A10.0\r");
  // "ramp 10 20 1000 1" at 250 ms gives 10 + 0.25 × (20 − 10) = 12.5, with 1 decimal. At 1250 ms
  // the 1000 ms period has restarted, so the value is the same.
  EXPECT_EQ(Answer(bank, "AR", 250), "A12.5\r");
  EXPECT_EQ(Answer(bank, "AR", 1250), "A12.5\r");
  EXPECT_EQ(Answer(bank, "AS", 0), "A0.000\r");
  // "sine -1 1 1000 3" is at the midpoint 0 at 0 ms, at the top 1 a quarter period later (250 ms),
  // and at the bottom -1 at 750 ms, each with 3 decimals.
  EXPECT_EQ(Answer(bank, "AS", 250), "A1.000\r");
  EXPECT_EQ(Answer(bank, "AS", 750), "A-1.000\r");
}

TEST(DaqsimBank, FaultsChangeWhatGoesOut) {
  ModuleBank bank(
      Parsed("module A\n  * constant 5\n  fault reset\n"
             "module G\n  * constant 5\n  fault reset 3\n"
             "module B\n  * constant 5\n  fault highbyte\n"
             "module C\n  * constant 5\n  fault nocr\n"
             "module D\n  * constant 5\n  fault silent\n"
             "module E\n  fault talk hi\n"
             "module F\n  * constant 5\n  fault stream\n"));
  EXPECT_EQ(Answer(bank, "A1"), "A!\r");  // just restarted
  EXPECT_EQ(Answer(bank, "A1"), "A5\r");
  EXPECT_EQ(Answer(bank, "A1"), "A5\r");
  std::string resets;
  for (int i = 0; i < 7; ++i) resets += Answer(bank, "G1");
  // "reset 3" gives "!" on the first reply and on every third reply after it: replies 1, 4 and 7.
  EXPECT_EQ(resets, "G!\rG5\rG5\rG!\rG5\rG5\rG!\r");  // and every third after the first
  // The highbyte fault puts a 0xFF byte before an otherwise normal reply.
  EXPECT_EQ(Answer(bank, "B1"),
            "\xFF"
            "B5\r");
  EXPECT_EQ(Answer(bank, "C1"), "C5");
  EXPECT_EQ(Answer(bank, "D1"), "<none>");
  // A silent module gives no reply, even when its command was cancelled.
  EXPECT_EQ(bank.CommandEnded("D1", true, 0), std::nullopt);

  // When a command for A starts, the talking module E answers at once with its talk text and no
  // delay.
  const std::vector<Reply> talk = bank.CommandStarted('A');
  ASSERT_EQ(talk.size(), 1u);
  EXPECT_EQ(talk[0].bytes, "Ehi\r");
  EXPECT_EQ(talk[0].delay_ms, 0);
  EXPECT_TRUE(bank.CommandStarted('E').empty());  // not over its own command
  EXPECT_TRUE(bank.CommandStarted('+').empty());

  EXPECT_EQ(bank.CommandEnded("A123", true, 0)->bytes, "A?\r");  // cancelled by "*"

  EXPECT_EQ(bank.StreamChunk(), "");
  EXPECT_EQ(Answer(bank, "F1"), "F5\r");
  // StreamChunk is empty until F has answered once; afterwards it gives F's letter followed by the
  // stream digits, and Streaming() reports true.
  EXPECT_EQ(bank.StreamChunk(), "F0123456789");
  EXPECT_TRUE(bank.Streaming());
}

}  // namespace
}  // namespace korvix::daqsim
