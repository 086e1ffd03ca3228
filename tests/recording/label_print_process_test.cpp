/*
 * Runs LabelPrintProcess against a shell script given as its program, which records its PID,
 * TMPDIR and arguments and, for the printer "hang", sleeps. Each fixture makes a private folder,
 * writes the script there and marks it executable, with temp as the parent of the per-label
 * temporary folders. Members initialise in declaration order, so folder exists before the paths
 * built from it. The argument round trip of LabelPrintArguments and LabelJobFromArguments is
 * checked on its own.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "recording/label_print_process.h"
#include "recording/label_print_queue.h"

// Labels printed by a program of their own, here a script in the label
// printing program's place that tells what it was given and, for the
// printer "hang", waits like a print system that never answers.
namespace korvix {
namespace {

using Clock = std::chrono::steady_clock;

// Writes to .tmp and renames, so .ran appears complete to the polling loop; $$ is the shell's PID,
// which exec sleep keeps, so the first line names the hanging process.
constexpr char kProgram[] = R"(#!/bin/sh
printf '%s\n' "$$" "$TMPDIR" "$@" > "$0.tmp"
mv "$0.tmp" "$0.ran"
echo spooled > "$TMPDIR/job"
[ "$1" = hang ] && exec sleep 120
exit 0
)";
// Far below the hanging program's wait, far above a give-up's moment.
constexpr auto kGiveUpBound = std::chrono::seconds(60);

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class LabelPrintProcessTest : public ::testing::Test {
protected:
  static std::string MakeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvix-labels-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return pattern;
  }
  LabelPrintProcessTest() {
    std::ofstream(program) << kProgram;
    chmod(program.c_str(), 0700);
  }
  ~LabelPrintProcessTest() override { std::filesystem::remove_all(folder); }

  bool TempFolderEmpty() const { return std::filesystem::is_empty(temp); }

  std::string folder = MakeFolder();
  std::string program = folder + "/print-label";
  std::string ran = program + ".ran";
  std::string temp = folder + "/temp";
  // Built after program and temp because it is declared after them.
  LabelPrintProcess printer{program, temp};
};

TEST_F(LabelPrintProcessTest, TheProgramGetsTheLabelAndATemporaryFolderThatGoesWithIt) {
  printer.Print({"Zebra", "Lot 7", 120, "K128", 10});
  const std::vector<std::string> lines = Lines(ran);
  // The PID, TMPDIR, then the five label fields.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_TRUE(lines[1].starts_with(temp + "/label-")) << lines[1];
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()),
            (std::vector<std::string>{"Zebra", "Lot 7", "120", "K128", "10"}));
  EXPECT_TRUE(TempFolderEmpty());
  // The temporary folders are this user's alone.
  struct stat info {};
  ASSERT_EQ(stat(temp.c_str(), &info), 0);
  // No permission bits for group or others.
  EXPECT_EQ(info.st_mode & 077, 0u);
}

TEST_F(LabelPrintProcessTest, AQueueThatEndsGivesUpALabelWhosePrintSystemNeverAnswers) {
  const auto start = Clock::now();
  {
    LabelPrintQueue queue(printer);
    queue.Add({"hang", "Lot 7", 120, "", 10});
    while (!std::filesystem::exists(ran) && Clock::now() - start < kGiveUpBound) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(std::filesystem::exists(ran));
  }
  EXPECT_LT(Clock::now() - start, kGiveUpBound);
  const pid_t child = std::stoi(Lines(ran).at(0));
  // Signal 0 only probes; ESRCH means the sleeping child no longer exists.
  EXPECT_EQ(kill(child, 0), -1);
  EXPECT_EQ(errno, ESRCH);
  EXPECT_TRUE(TempFolderEmpty());
}

TEST_F(LabelPrintProcessTest, OnceGivenUpNoLabelStartsAndAMissingProgramPrintsNothing) {
  // After GiveUp, Print starts no program and leaves no temporary folder.
  printer.GiveUp();
  printer.Print({"Zebra", "Lot 7", 120, "", 10});
  EXPECT_FALSE(std::filesystem::exists(ran));
  EXPECT_TRUE(TempFolderEmpty());

  LabelPrintProcess missing(folder + "/no-such-program", temp);
  missing.Print({"Zebra", "Lot 7", 120, "", 10});
  EXPECT_TRUE(TempFolderEmpty());
}

TEST(LabelPrintArguments, ReadBackAsTheSameLabelAndNothingElseIsALabel) {
  // Text with a line break and a dash-led word, a negative font size, an empty bar code and a zero
  // bar size all survive the round trip.
  const LabelJob job{"Zebra 2", "Lot 7\r\n-platform x", -3, "", 0};
  EXPECT_EQ(LabelJobFromArguments(LabelPrintArguments(job)), job);
  // Too few or too many words, a non-numeric font size and an empty bar size are each refused.
  const std::vector<std::vector<std::string>> notlabels = {
      {},
      {"Zebra", "Lot", "120", "K1"},
      {"Zebra", "Lot", "120", "K1", "10", "more"},
      {"Zebra", "Lot", "12x", "K1", "10"},
      {"Zebra", "Lot", "120", "K1", ""},
  };
  for (const auto& words : notlabels) EXPECT_EQ(LabelJobFromArguments(words), std::nullopt) << words.size();
}

}  // namespace
}  // namespace korvix
