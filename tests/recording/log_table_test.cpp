/*
 * Tests LogTableReader, which turns a log loaded through a TextMemFile into a table of titles and
 * rows of fields. Each test writes the log to a temporary file, starts the load, and drives the
 * reader in slices until it reports Complete. A callback passed to each Read bounds how many
 * blocks that slice may read. The checks cover the table the reader builds, the messages that
 * reach the sink, and the lock held on the file. Taking the table at the end is expected to leave
 * the memory file empty.
 */
#include "recording/log_table.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/testing/fake_clocks.h"
#include "platform/testing/recording_message_sink.h"

namespace korvix {
namespace {

namespace fs = std::filesystem;
using Fields = std::vector<std::string>;

class LogTableTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id in the name keeps test processes running at once from sharing one file.
    m_path = (fs::temp_directory_path() / ("korvix_log_table_" + std::to_string(::getpid()) + ".txt")).string();
  }
  void TearDown() override { fs::remove(m_path); }

  // Reads the log from its file in blocks of `block` bytes, `blocks` of them
  // a slice; the number of slices it took.
  int ReadFile(const std::string& log, std::size_t block, int blocks, LogTable& table) {
    std::ofstream(m_path, std::ios::binary) << log;
    EXPECT_TRUE(m_memfile.BeginLoad(m_path));
    LogTableReader reader(m_memfile, block);
    int slices = 1;
    for (;; ++slices) {
      // Each slice gets a fresh lambda whose counter starts at zero, so it says go on `blocks`
      // times and then stops that slice.
      const LogRead state = reader.Read([calls = 0, blocks]() mutable { return calls++ < blocks; });
      if (state != LogRead::Reading) {
        EXPECT_EQ(state, LogRead::Complete);
        break;
      }
      // Stops a reader that keeps answering Reading without finishing, so the test fails instead
      // of looping for ever.
      if (slices > 10000) {
        ADD_FAILURE() << "the reading must move on";
        break;
      }
    }
    table = reader.TakeTable();
    // Once the table is taken the load must have let go of its memory file.
    EXPECT_TRUE(m_memfile.IsEmpty());
    return slices;
  }

  static std::vector<Fields> Rows(const LogTable& table) {
    std::vector<Fields> rows;
    for (std::size_t r = 0; r < table.RowCount(); ++r) rows.push_back(table.Fields(r));
    return rows;
  }

  std::string m_path;
  RecordingMessageSink m_sink;
  FakeMillisecondClock m_clock;
  TextMemFile m_memfile{m_sink, m_clock};
};

TEST_F(LogTableTest, TitlesThenOneRowPerRecordAsTheFieldReaderReadsThem) {
  struct Case {
    std::string log;
    Fields titles;
    std::vector<Fields> rows;
    std::size_t messages;
  } cases[] = {
      {"", {}, {}, 0},
      {"A,B\r\n", {"A", "B"}, {}, 0},
      {"A,B", {"A", "B"}, {}, 0},  // a header alone needs no line end
      {"A,B\r\n1,2\r\n3,4,5\r\n", {"A", "B"}, {{"1", "2"}, {"3", "4", "5"}}, 0},
      {"A,B\r\n1,2\r\n3", {"A", "B"}, {{"1", "2"}, {"3"}}, 1},  // the last record lost its line end
      {"A,B\r\n1,\r\n\r\n", {"A", "B"}, {{"1", ""}, {""}}, 0},
      {"A,B\r\n\n1,lost\n", {"A", "B"}, {{}, {"1"}}, 0},  // a bare LF drops what was gathered
      {" A ,\x1b B\r\n 1 \x1b 2 ,x\r\n", {"A", "\r\nB"}, {{"1\r\n2", "x"}}, 0},
  };
  for (const Case& c : cases) {
    // Blocks of 1 and 3 bytes split fields and CR LF pairs across block edges. Every case must
    // give the same table and the same number of messages whatever the block size.
    for (const std::size_t block : {std::size_t{1}, std::size_t{3}, LogTableReader::kBlockSize}) {
      // Cleared so the count below holds only this case's messages at this block size.
      m_sink.shown.clear();
      LogTable table;
      ReadFile(c.log, block, 1, table);
      EXPECT_EQ(table.Titles(), c.titles) << c.log << " in blocks of " << block;
      EXPECT_EQ(Rows(table), c.rows) << c.log << " in blocks of " << block;
      EXPECT_EQ(m_sink.shown.size(), c.messages) << c.log << " in blocks of " << block;
    }
  }
}

TEST_F(LogTableTest, AStoppedReadingResumesWhereItStopped) {
  std::string log = "A,B\r\n";
  for (int r = 0; r < 1000; ++r) log += std::to_string(r) + "," + std::to_string(r * 2) + "\r\n";
  LogTable table;
  // Two blocks of 64 bytes a slice.
  EXPECT_GT(ReadFile(log, 64, 2, table), static_cast<int>(log.size() / 128));
  EXPECT_EQ(table.Titles(), (Fields{"A", "B"}));
  ASSERT_EQ(table.RowCount(), 1000u);
  for (int r = 0; r < 1000; ++r) EXPECT_EQ(table.Fields(r), (Fields{std::to_string(r), std::to_string(r * 2)}));
  EXPECT_TRUE(m_sink.shown.empty());
}

// The program's writers of the log ask for its lock: the rows are the file
// as it was when the loading began.
TEST_F(LogTableTest, TheLogIsLockedFromTheFirstSliceUntilLoadedOrDropped) {
  // A second exclusive, non-blocking flock on a new descriptor fails while the reader holds its
  // own lock.
  const auto lockable = [this] {
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return locked;
  };
  for (const bool complete : {true, false}) {
    std::ofstream(m_path, std::ios::binary) << "A\r\n1\r\n";
    ASSERT_TRUE(m_memfile.BeginLoad(m_path));
    LogTableReader reader(m_memfile, 2);
    // The 6-byte log read in 2-byte blocks is still Reading after one block, so the lock is taken
    // during the first slice.
    ASSERT_EQ(reader.Read([calls = 0]() mutable { return calls++ < 1; }), LogRead::Reading);
    EXPECT_FALSE(lockable());
    if (complete) {
      while (reader.Read([] { return true; }) == LogRead::Reading) {
      }
      EXPECT_EQ(Rows(reader.TakeTable()), std::vector<Fields>{{"1"}});
    } else {
      // Emptying the memory file drops the unfinished load, and that must release the lock just as
      // completing does.
      m_memfile.Empty();
    }
    EXPECT_TRUE(lockable());
  }
}

}  // namespace
}  // namespace korvix
