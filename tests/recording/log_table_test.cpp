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

TEST_F(LogTableTest, AReadingStoppedBeforeAFieldGoesOnWhereItStopped) {
  m_memfile.Assign("A,B\r\n1,2\r\n3,4\r\n");
  LogTableReader reader(m_memfile, m_table);
  int asked = 0;
  int reads = 0;
  // Two fields a turn, as a reader sliced by the event loop is given.
  while (!reader.Read([&] { return ++asked % 3 != 0; })) ++reads;
  EXPECT_GE(reads, 1);
  EXPECT_EQ(m_table.titles, (Fields{"A", "B"}));
  EXPECT_EQ(m_table.rows, (std::vector<Fields>{{"1", "2"}, {"3", "4"}}));
}

}  // namespace
}  // namespace korvix
