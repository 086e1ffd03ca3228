#include "recording/log_table.h"

#include <gtest/gtest.h>

#include "platform/testing/fake_clocks.h"
#include "platform/testing/recording_message_sink.h"

namespace korvix {
namespace {

using Fields = std::vector<std::string>;

class LogTableTest : public ::testing::Test {
protected:
  RecordingMessageSink m_sink;
  FakeMillisecondClock m_clock;
  TextMemFile m_memfile{m_sink, m_clock};
  LogTable m_table;
};

TEST_F(LogTableTest, TitlesThenOneRowPerRecord) {
  struct Case {
    std::string log;
    Fields titles;
    std::vector<Fields> rows;
    std::size_t messages;
  } cases[] = {
      {"", {}, {}, 0},
      {"A,B\r\n", {"A", "B"}, {}, 0},
      {"A,B\r\n1,2\r\n3,4,5\r\n", {"A", "B"}, {{"1", "2"}, {"3", "4", "5"}}, 0},
      {"A,B\r\n1,2\r\n3", {"A", "B"}, {{"1", "2"}, {"3"}}, 1},  // the last record lost its line end
  };
  for (const Case& c : cases) {
    m_sink.shown.clear();
    m_memfile.Assign(c.log);
    EXPECT_TRUE(LogTableReader(m_memfile, m_table).Read([] { return true; }));
    EXPECT_EQ(m_table.titles, c.titles) << c.log;
    EXPECT_EQ(m_table.rows, c.rows) << c.log;
    EXPECT_EQ(m_sink.shown.size(), c.messages) << c.log;
  }
}

TEST_F(LogTableTest, AStoppedReadingResumesWhereItStopped) {
  std::string log = "A,B\r\n";
  for (int r = 0; r < 10; ++r) log += std::to_string(r) + "," + std::to_string(r * 2) + "\r\n";
  m_memfile.Assign(log);
  LogTableReader reader(m_memfile, m_table);
  int slices = 1;
  // Two fields a slice.
  while (!reader.Read([calls = 0]() mutable { return calls++ < 2; })) {
    ASSERT_LT(++slices, 100) << "the reading must move on";
  }
  EXPECT_GT(slices, 10);
  EXPECT_EQ(m_table.titles, (Fields{"A", "B"}));
  ASSERT_EQ(m_table.rows.size(), 10u);
  for (int r = 0; r < 10; ++r) EXPECT_EQ(m_table.rows[r], (Fields{std::to_string(r), std::to_string(r * 2)}));
}

}  // namespace
}  // namespace korvix
