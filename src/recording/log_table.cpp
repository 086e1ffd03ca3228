#include "recording/log_table.h"

namespace korvix {

LogTableReader::LogTableReader(TextMemFile& memfile, LogTable& table) : m_memfile(memfile), m_table(table) {
  m_table = {};
  // End of data is tested first: an empty log has no header to read.
  while (!m_memfile.AtEnd()) {
    std::string field = m_memfile.ReadMemFileLine();
    if (field == kEndOfLineMark) break;
    m_table.titles.push_back(std::move(field));
  }
}

bool LogTableReader::Read(const std::function<bool()>& goon) {
  for (;;) {
    if (!m_inrow) {
      if (m_memfile.AtEnd()) return true;
      m_table.rows.emplace_back();
      m_inrow = true;
    }
    if (!goon()) return false;
    std::string field = m_memfile.ReadMemFileLine();
    if (field == kEndOfLineMark)
      m_inrow = false;
    else
      m_table.rows.back().push_back(std::move(field));
  }
}

}  // namespace korvix
