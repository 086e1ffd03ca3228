#include "recording/log_table.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace korvix {

// No line end can exceed the file size, so this guarantees the uint32_t cast in IndexBlock keeps
// every bit.
static_assert(kMemFileTooLarge - 1 <= std::numeric_limits<uint32_t>::max(), "a line end must fit its index");

LogTable::LogTable(MappedArray<char> bytes, MappedArray<uint32_t> lineends)
    : m_bytes(std::move(bytes)), m_lineends(std::move(lineends)) {
  // A last line with no LF still counts: "a\n1" has one line end, two lines and so one row.
  const bool lastcut = !m_bytes.Empty() && m_bytes.Back() != '\n';
  m_lines = m_lineends.Size() + (lastcut ? 1 : 0);
  if (m_lines == 0) return;
  std::vector<std::string_view> titles;
  LineFields(0, titles);
  for (std::string_view title : titles) m_titles.push_back(FinishMemFileField(title));
}

void LogTable::LineFields(std::size_t line, std::vector<std::string_view>& fields) const {
  fields.clear();
  const std::string_view text(m_bytes.Data(), m_bytes.Size());
  // Line n starts just past the LF of line n-1 and ends just past its own; only a cut last line
  // runs to the end of the bytes.
  const std::size_t start = line == 0 ? 0 : m_lineends[line - 1];
  const std::size_t end = line < m_lineends.Size() ? m_lineends[line] : text.size();
  for (std::size_t at = start; at < end;) {
    const RawField field = ScanMemFileField(text, at);
    if (field.endofline) break;
    fields.push_back(text.substr(at, field.end - at));
    at = field.next;
  }
}

void LogTable::RawFields(std::size_t row, std::vector<std::string_view>& fields) const { LineFields(row + 1, fields); }

std::vector<std::string> LogTable::Fields(std::size_t row) const {
  std::vector<std::string_view> raw;
  RawFields(row, raw);
  std::vector<std::string> fields;
  for (std::string_view field : raw) fields.push_back(FinishMemFileField(field));
  return fields;
}

LogRead LogTableReader::Read(const std::function<bool()>& goon) {
  for (;;) {
    if (!goon()) return LogRead::Reading;
    // More is loaded only while the loaded bytes fall short of the next whole block to index.
    if (!m_loaded && m_memfile.Size() < m_indexed + m_block) {
      const LoadStep step = m_memfile.LoadSome(m_block);
      if (step == LoadStep::Failed) return LogRead::Failed;
      m_loaded = step == LoadStep::Done;
    }
    if (!IndexBlock()) {
      m_memfile.ReportTooLarge();
      return LogRead::Failed;
    }
    if (m_loaded && m_indexed == m_memfile.Size()) break;
  }
  // Only a record can lose its line end: a header alone is read to its end.
  const std::string_view bytes = m_memfile.Bytes();
  if (!bytes.empty() && bytes.back() != '\n' && !m_lineends.Empty()) m_memfile.ReportUnexpectedEnd();
  return LogRead::Complete;
}

bool LogTableReader::IndexBlock() {
  const std::string_view bytes = m_memfile.Bytes();
  // Only loaded bytes are scanned, one block at most. With a block of 4 over "ab\ncd\n", the first
  // call records 3 and stops at 4; the second records 6. Each LF is therefore recorded once.
  const std::size_t end = std::min(bytes.size(), m_indexed + m_block);
  for (std::size_t at = m_indexed; at < end;) {
    const void* found = std::memchr(bytes.data() + at, '\n', end - at);
    if (!found) break;
    at = static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data()) + 1;
    if (!m_lineends.PushBack(static_cast<uint32_t>(at))) return false;
  }
  m_indexed = end;
  return true;
}

LogTable LogTableReader::TakeTable() {
  m_indexed = 0;
  m_loaded = false;
  return LogTable(m_memfile.TakeBytes(), std::move(m_lineends));
}

}  // namespace korvix
