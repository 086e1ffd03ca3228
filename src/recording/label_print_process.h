#pragma once

#include <sys/types.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "recording/label_print_queue.h"

namespace korvix {

// The words after its name that hand `job` to the label printing program,
// and the job read back from them; nullopt when they are no such words.
std::vector<std::string> LabelPrintArguments(const LabelJob& job);
std::optional<LabelJob> LabelJobFromArguments(const std::vector<std::string>& arguments);

// Prints each label by running `program`, the label printing program, in a
// process of its own. Qt's print calls cannot be cut short, and a print
// system that takes the connection and never answers would hold them, and
// with them the end of the program, for ever; a process can be ended. Each
// process has a folder of its own below `tempfolder` as its temporary
// folder, where the print system keeps its spool files, and the folder goes
// with the process. A label whose program cannot be started is not printed.
class LabelPrintProcess final : public LabelJobPrinter {
public:
  LabelPrintProcess(std::string program, std::string tempfolder);

  void Print(const LabelJob& job) override;
  void GiveUp() override;

private:
  // False when nothing was started: given up, or the program could not be.
  bool Start(std::vector<std::string> words, const std::string& tempfolder, pid_t& child);

  std::string m_program;
  std::string m_tempfolder;
  std::mutex m_mutex;
  bool m_givenup = false;
  // Cleared before the ended process is reaped, so that the number can
  // never name another process when GiveUp ends this one.
  pid_t m_child = 0;
};

}  // namespace korvix
