#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/mapped_array.h"
#include "platform/message_sink.h"
#include "platform/millisecond_clock.h"

namespace korvix {

// What ReadMemFileLine returns at a line feed: a field never holds a lone LF.
constexpr std::string_view kEndOfLineMark = "\n";

// Files of this size or more are not loaded: every offset into a loaded
// file fits 31 bits.
inline constexpr std::size_t kMemFileTooLarge = std::size_t{1} << 31;

// Whether loading a file that is not there makes it, empty.
enum class MissingFile { Create, Refuse };

enum class LoadStep { More, Done, Failed };

// Where the field that starts at `from` in `text` ends, as ReadMemFileLine
// reads it: `end` is its separator ("," or CR, not part of it) or the end of
// the text; `next` is where the next read starts. At a LF the field is no
// field but the end of its line (`endofline`), with what was gathered
// dropped.
struct RawField {
  std::size_t end = 0;
  std::size_t next = 0;
  bool endofline = false;
};
RawField ScanMemFileField(std::string_view text, std::size_t from);

// A field as ReadMemFileLine gives it from the bytes gathered for it:
// trimmed of white space, each ESC turned into CR LF and blanks next to a
// line break dropped.
std::string FinishMemFileField(std::string_view gathered);

// A whole text file held in memory and read back field by field. One user at
// a time: each empties it when done. The bytes live in pages of their own,
// which go back to the system when it is emptied.
class TextMemFile {
public:
  TextMemFile(MessageSink& sink, MillisecondClock& clock) : m_sink(sink), m_clock(clock) {}
  ~TextMemFile() { Empty(); }
  TextMemFile(const TextMemFile&) = delete;
  TextMemFile& operator=(const TextMemFile&) = delete;

  // Copies the file into memory and positions at its start. The file is
  // created when missing unless `missing` refuses that, and held with an
  // exclusive lock while it is read, retrying a held lock for up to 1000 ms.
  // False after the failure was reported ("File Access Error"); the memory
  // is empty then.
  bool LoadTextFile(const std::string& name, MissingFile missing = MissingFile::Create);

  // The same loading a part at a time, for callers that must not hold the
  // loop for a whole file: opens and locks the file as LoadTextFile does,
  // and each `LoadSome` reads up to `most` bytes more. The lock is held from
  // the open until the loading is done, failed or emptied, so the loaded
  // bytes are the file as it was when the loading began.
  bool BeginLoad(const std::string& name, MissingFile missing = MissingFile::Create);
  LoadStep LoadSome(std::size_t most);
  // The file's size when its loading began, for the progress of loading.
  std::size_t FileSize() const { return m_filesize; }

  // The next field: text up to a "," or a CR, trimmed of white space, each
  // ESC turned into CR LF and blanks next to a line break dropped. A LF gives
  // kEndOfLineMark and drops what was gathered. Text that runs into the end
  // of the data is the last field; a read with nothing left reports the
  // unexpected end (once per loaded file) and gives kEndOfLineMark.
  std::string ReadMemFileLine();
  // What a read past the end reports, for readers that find the end of the
  // data by other means.
  void ReportUnexpectedEnd();
  // What a file too large to load reports, for readers that have no room
  // for what they make of the loaded bytes; empties the memory file.
  void ReportTooLarge();

  bool AtEnd() const { return m_position >= m_data.Size(); }
  // Bytes read so far and in all, for progress shown while reading.
  std::size_t Position() const { return m_position; }
  std::size_t Size() const { return m_data.Size(); }
  bool IsEmpty() const { return m_data.Empty(); }
  // The whole loaded text, for callers that take it in one piece.
  std::string_view Bytes() const { return {m_data.Data(), m_data.Size()}; }
  // Hands the loaded bytes over whole, leaving the memory file empty.
  MappedArray<char> TakeBytes();
  void Empty();

  // Takes bytes as if loaded from a file, for callers that already hold them;
  // false (and empty) when the system has no room for them.
  bool Assign(std::string_view bytes);

private:
  // Empties the memory file and shows `text` as a file access error.
  void Report(const std::string& text);
  void CloseFile();

  MessageSink& m_sink;
  MillisecondClock& m_clock;
  MappedArray<char> m_data;
  std::size_t m_position = 0;
  bool m_endreported = false;
  // The file being loaded, -1 when none is.
  int m_fd = -1;
  std::string m_name;
  std::size_t m_filesize = 0;
};

}  // namespace korvix
