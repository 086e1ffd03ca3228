#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/text_mem_file.h"

namespace korvix {

// A loaded data log as the view shows it: the header's titles and each
// record's fields.
struct LogTable {
  std::vector<std::string> titles;
  std::vector<std::vector<std::string>> rows;
};

// Reads a loaded log into `table` a part at a time: the titles at once, then
// fields for as long as the caller lets it, resuming where it stopped. An
// empty log has no titles and no rows.
class LogTableReader {
public:
  LogTableReader(TextMemFile& memfile, LogTable& table);

  // Asks `goon` before each field; true once the whole log is read.
  bool Read(const std::function<bool()>& goon);

private:
  TextMemFile& m_memfile;
  LogTable& m_table;
  bool m_inrow = false;
};

}  // namespace korvix
