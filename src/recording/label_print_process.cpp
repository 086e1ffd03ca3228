/*
 * Prints each label by running the label printing program as a child process that another thread
 * can end. Print makes a private temporary folder, spawns the program with the job as arguments
 * and TMPDIR pointing at that folder, then waits for the program to end. After that it removes the
 * folder. Start and GiveUp share m_mutex, m_givenup and m_child: once given up, no new child is
 * spawned, and a running child is killed. LabelPrintArguments and LabelJobFromArguments write and
 * read the same five words in a fixed order.
 */
#include "recording/label_print_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "platform/private_folder.h"

extern char** environ;

namespace korvix {

namespace {

constexpr size_t kArgumentCount = 5;
constexpr char kTempFolderVariable[] = "TMPDIR=";
constexpr char kLabelFolderPattern[] = "/label-XXXXXX";

std::optional<int> WholeNumber(const std::string& text) {
  int value = 0;
  // from_chars must use up the whole text: "12" gives 12, while "12a", "" and " 12" are refused.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Ours, with the temporary folder replaced.
std::vector<std::string> EnvironmentWithTempFolder(const std::string& folder) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    // Any existing TMPDIR entry is dropped, and one naming the folder is added at the end.
    if (std::strncmp(*entry, kTempFolderVariable, std::strlen(kTempFolderVariable)) != 0) {
      environment.emplace_back(*entry);
    }
  }
  environment.push_back(kTempFolderVariable + folder);
  return environment;
}

// The pointers point into `words`, which must stay alive and unchanged while they are used; the
// closing null ends the list as spawn expects.
std::vector<char*> Pointers(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

void WaitUntilEnded(pid_t child) {
  siginfo_t info{};
  // WNOWAIT waits for the end but leaves the child unreaped, so its number cannot be reused while
  // m_child still holds it; an EINTR retries.
  while (::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
  }
}

void Reap(pid_t child) {
  while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

std::vector<std::string> LabelPrintArguments(const LabelJob& job) {
  // The order is printer, text, font size, barcode, bar size, and LabelJobFromArguments reads them
  // back by the same positions.
  return {job.printer, job.text, std::to_string(job.fontsize), job.barcode, std::to_string(job.barsize)};
}

std::optional<LabelJob> LabelJobFromArguments(const std::vector<std::string>& arguments) {
  if (arguments.size() != kArgumentCount) return std::nullopt;
  const std::optional<int> fontsize = WholeNumber(arguments[2]);
  const std::optional<int> barsize = WholeNumber(arguments[4]);
  if (!fontsize || !barsize) return std::nullopt;
  return LabelJob{arguments[0], arguments[1], *fontsize, arguments[3], *barsize};
}

LabelPrintProcess::LabelPrintProcess(std::string program, std::string tempfolder)
    : m_program(std::move(program)), m_tempfolder(std::move(tempfolder)) {}

void LabelPrintProcess::Print(const LabelJob& job) {
  std::string problem;
  if (EnsurePrivateFolder(m_tempfolder, problem).empty()) {
    std::cerr << "korvix: no label printed: " << problem << '\n';
    return;
  }
  std::string folder = m_tempfolder + kLabelFolderPattern;
  // mkdtemp fills in the XXXXXX in place, so `folder` holds the real name afterwards.
  if (::mkdtemp(folder.data()) == nullptr) {
    std::cerr << "korvix: no label printed: " << folder << ": " << std::strerror(errno) << '\n';
    return;
  }
  std::vector<std::string> words = LabelPrintArguments(job);
  // The program comes first as argv[0], which is also the path that is spawned.
  words.insert(words.begin(), m_program);
  pid_t child = 0;
  if (Start(std::move(words), folder, child)) {
    // The wait holds no lock, so GiveUp can take the lock and kill the child meanwhile.
    WaitUntilEnded(child);
    {
      std::lock_guard lock(m_mutex);
      m_child = 0;
    }
    Reap(child);
  }
  std::error_code ignored;
  // The folder is removed whether or not the program ran, and errors are ignored.
  std::filesystem::remove_all(folder, ignored);
}

bool LabelPrintProcess::Start(std::vector<std::string> words, const std::string& tempfolder, pid_t& child) {
  std::vector<std::string> environment = EnvironmentWithTempFolder(tempfolder);
  const std::vector<char*> argv = Pointers(words);
  const std::vector<char*> envp = Pointers(environment);
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  // The serial port, the transfers' connections and the like stay ours.
  ::posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  // Spawning under the lock means GiveUp comes either before, so nothing starts, or after, when
  // m_child already names the child.
  std::lock_guard lock(m_mutex);
  int error = 0;
  // posix_spawn takes argv[0] as a path and does not search PATH.
  if (!m_givenup) error = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  ::posix_spawn_file_actions_destroy(&actions);
  if (m_givenup) return false;
  if (error != 0) {
    std::cerr << "korvix: no label printed: " << m_program << ": " << std::strerror(error) << '\n';
    return false;
  }
  m_child = child;
  return true;
}

void LabelPrintProcess::GiveUp() {
  std::lock_guard lock(m_mutex);
  m_givenup = true;
  // m_child is 0 outside a run, so only a live, unreaped child is killed.
  if (m_child > 0) ::kill(m_child, SIGKILL);
}

}  // namespace korvix
