/*
 * Checks that ToQString and FromQString carry all 256 byte values through a QString unchanged, and
 * that ToDisplayText turns CR and CRLF into LF and empty input into a null QString.
 */
#include <gtest/gtest.h>

#include "ui/kit/latin1.h"

namespace korvix {
namespace {

TEST(Latin1, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  EXPECT_EQ(FromQString(ToQString(all)), all);
}

TEST(Latin1, StoredLineBreaksBecomeNewlines) {
  EXPECT_EQ(ToDisplayText("a\rb\r\nc\n"), QStringLiteral("a\nb\nc\n"));
  EXPECT_EQ(ToDisplayText(""), QString());
}

}  // namespace
}  // namespace korvix
