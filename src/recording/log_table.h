#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mapped_array.h"
#include "platform/text_mem_file.h"

namespace korvix {

// A loaded data log as the view shows it: the header's titles and each
// record's fields. The file's bytes are held once, with where each line
// ends; a record's fields are found when they are asked for, so a log takes
// little more memory than its file. All of it goes back to the system with
// the table.
class LogTable {
public:
  LogTable() = default;
  // `lineends` holds the offset after each LF in `bytes`, in order.
  LogTable(MappedArray<char> bytes, MappedArray<uint32_t> lineends);

  const std::vector<std::string>& Titles() const { return m_titles; }
  std::size_t RowCount() const { return m_lines > 0 ? m_lines - 1 : 0; }
  // The fields of record `row` as ReadMemFileLine reads them, each as
  // gathered (FinishMemFileField makes the text shown of it); valid while
  // the table lives.
  void RawFields(std::size_t row, std::vector<std::string_view>& fields) const;
  // The finished fields of record `row`.
  std::vector<std::string> Fields(std::size_t row) const;

private:
  void LineFields(std::size_t line, std::vector<std::string_view>& fields) const;

  MappedArray<char> m_bytes;
  MappedArray<uint32_t> m_lineends;
  std::size_t m_lines = 0;
  std::vector<std::string> m_titles;
};

enum class LogRead { Reading, Complete, Failed };

// Reads a log into a table a block at a time: each `Read` loads and indexes
// blocks of the file for as long as the caller lets it, resuming where it
// stopped. An empty log has no titles and no rows; a last record without
// its line end is reported as ReadMemFileLine reports it.
class LogTableReader {
public:
  static constexpr std::size_t kBlockSize = 1 << 20;

  // `memfile` has begun loading the log, or holds it whole.
  explicit LogTableReader(TextMemFile& memfile, std::size_t block = kBlockSize) : m_memfile(memfile), m_block(block) {}

  // Asks `goon` before each block. A failure was reported (the memory file
  // is empty then).
  LogRead Read(const std::function<bool()>& goon);
  // The table of a complete read; the memory file is empty afterwards.
  LogTable TakeTable();

private:
  // Finds the line ends of the next block of loaded bytes; false when the
  // system has no room for them.
  bool IndexBlock();

  TextMemFile& m_memfile;
  std::size_t m_block;
  MappedArray<uint32_t> m_lineends;
  std::size_t m_indexed = 0;
  bool m_loaded = false;
};

}  // namespace korvix
