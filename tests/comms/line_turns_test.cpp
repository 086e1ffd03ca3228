#include "comms/line_turns.h"

#include <gtest/gtest.h>

namespace korvix::testing {
namespace {

// Three senders that want the line while it is busy, then one turn after
// the other as each has it.
TEST(LineTurns, SendersHaveTheLineInTheOrderTheyFirstAsked) {
  LineTurns turns;
  EXPECT_TRUE(turns.Ask(7));
  EXPECT_FALSE(turns.Ask(3));
  EXPECT_FALSE(turns.Ask(5));
  // Asking again keeps the place it took.
  EXPECT_TRUE(turns.Ask(7));
  EXPECT_FALSE(turns.Ask(5));
  turns.Leave(7);
  EXPECT_FALSE(turns.Ask(5));
  EXPECT_TRUE(turns.Ask(3));
  turns.Leave(3);
  // One that had its turn asks anew behind those still waiting.
  EXPECT_FALSE(turns.Ask(7));
  EXPECT_TRUE(turns.Ask(5));
}

// A sender that asks in every pass keeps its place; one that let a whole
// pass go by without asking has given it up.
TEST(LineTurns, APlaceNotAskedForInAWholePassIsGivenUp) {
  LineTurns turns;
  EXPECT_TRUE(turns.Ask(1));
  EXPECT_FALSE(turns.Ask(2));
  turns.NextRound();
  EXPECT_FALSE(turns.Ask(2));  // 1 asked in the last pass
  turns.NextRound();
  EXPECT_TRUE(turns.Ask(2));
  turns.Clear();
  EXPECT_TRUE(turns.Ask(9));
}

}  // namespace
}  // namespace korvix::testing
