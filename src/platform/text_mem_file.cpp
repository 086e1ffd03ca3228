#include "platform/text_mem_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace korvix {

namespace {

constexpr const char* kFileAccessCaption = "File Access Error";
constexpr const char* kUnexpectedEndText = "Unexpected end of m_memfile.";
constexpr uint32_t kOpenRetryMs = 1000;
constexpr uint32_t kOpenRetryPauseMs = 5;
// Loading a file whole takes it in steps of this size.
constexpr std::size_t kWholeLoadStep = 1 << 20;
// What a read past the size found at the open asks for.
constexpr std::size_t kGrowthRead = 64 * 1024;
constexpr char kEsc = 27;

std::string CouldNotOpen(const std::string& name) { return "The file " + name + " could not be opened."; }
std::string TooLarge(const std::string& name) { return "The file " + name + " is too large to load into memory."; }
std::string ReadError(const std::string& name) { return "Error while reading from file " + name; }

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
  return text;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  std::string result;
  result.reserve(text.size());
  std::size_t start = 0;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
    result.append(text, start, at - start);
    result.append(to);
    start = at + from.size();
  }
  result.append(text, start, std::string::npos);
  text = std::move(result);
}

// A lock another opener holds may be let go soon; nothing else clears by
// waiting, so only that is retried.
bool WorthRetrying(int error) { return error == EWOULDBLOCK || error == EAGAIN || error == EINTR; }

int OpenLocked(const std::string& name, MissingFile missing, int& error) {
  const int create = missing == MissingFile::Create ? O_CREAT : 0;
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | create, 0666);
  if (fd < 0) {
    error = errno;
    return -1;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    error = errno;
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

RawField ScanMemFileField(std::string_view text, std::size_t from) {
  for (std::size_t at = from; at < text.size(); ++at) {
    const char c = text[at];
    if (c == ',' || c == '\r') return {at, at + 1, false};
    if (c == '\n') return {at, at + 1, true};
  }
  return {text.size(), text.size(), false};
}

std::string FinishMemFileField(std::string_view gathered) {
  std::string field(Trim(gathered));
  if (field.find(kEsc) == std::string::npos) return field;
  ReplaceAll(field, std::string_view(&kEsc, 1), "\r\n");
  ReplaceAll(field, " \r\n", "\r\n");
  ReplaceAll(field, "\r\n ", "\r\n");
  return field;
}

void TextMemFile::CloseFile() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
}

void TextMemFile::Empty() {
  CloseFile();
  m_data.Release();
  m_position = 0;
  m_endreported = false;
  m_filesize = 0;
}

bool TextMemFile::Assign(std::string_view bytes) {
  Empty();
  if (!m_data.Append(bytes.data(), bytes.size())) return false;
  m_filesize = m_data.Size();
  return true;
}

MappedArray<char> TextMemFile::TakeBytes() {
  MappedArray<char> bytes = std::move(m_data);
  Empty();
  return bytes;
}

void TextMemFile::Report(const std::string& text) {
  Empty();
  m_sink.Show(kFileAccessCaption, text, MessageIcon::Exclamation);
}

bool TextMemFile::LoadTextFile(const std::string& name, MissingFile missing) {
  if (!BeginLoad(name, missing)) return false;
  LoadStep step = LoadStep::More;
  while (step == LoadStep::More) step = LoadSome(kWholeLoadStep);
  return step == LoadStep::Done;
}

bool TextMemFile::BeginLoad(const std::string& name, MissingFile missing) {
  Empty();
  const uint32_t first = m_clock.Now();
  int error = 0;
  int fd = OpenLocked(name, missing, error);
  while (fd < 0 && WorthRetrying(error) && ElapsedMs(m_clock.Now(), first) <= kOpenRetryMs) {
    m_clock.SleepMs(kOpenRetryPauseMs);
    fd = OpenLocked(name, missing, error);
  }
  if (fd < 0) {
    Report(CouldNotOpen(name));
    return false;
  }
  m_fd = fd;
  m_name = name;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    Report(ReadError(name));
    return false;
  }
  const auto size = static_cast<std::size_t>(std::max<off_t>(info.st_size, 0));
  // Room for the whole file at once: the pages cost nothing until read into.
  if (size >= kMemFileTooLarge || !m_data.Reserve(size)) {
    Report(TooLarge(name));
    return false;
  }
  m_filesize = size;
  return true;
}

LoadStep TextMemFile::LoadSome(std::size_t most) {
  if (m_fd < 0) return LoadStep::Done;
  // Past the size found at the open only a file that grew has more: asked
  // for in small reads, so a file that did not grow takes no further room.
  const std::size_t loaded = m_data.Size();
  const std::size_t wanted = loaded < m_filesize ? std::min(most, m_filesize - loaded) : std::min(most, kGrowthRead);
  char* room = m_data.Room(wanted);
  if (!room) {
    ReportTooLarge();
    return LoadStep::Failed;
  }
  ssize_t got = 0;
  do {
    got = ::read(m_fd, room, wanted);
  } while (got < 0 && errno == EINTR);
  if (got < 0 || loaded + static_cast<std::size_t>(got) >= kMemFileTooLarge) {
    Report(ReadError(m_name));
    return LoadStep::Failed;
  }
  if (got == 0) {
    CloseFile();
    m_position = 0;
    return LoadStep::Done;
  }
  m_data.Commit(static_cast<std::size_t>(got));
  return LoadStep::More;
}

void TextMemFile::ReportTooLarge() { Report(TooLarge(m_name)); }

void TextMemFile::ReportUnexpectedEnd() {
  if (m_endreported) return;
  m_endreported = true;
  m_sink.Show(kFileAccessCaption, kUnexpectedEndText, MessageIcon::Exclamation);
}

std::string TextMemFile::ReadMemFileLine() {
  if (AtEnd()) {
    ReportUnexpectedEnd();
    return std::string(kEndOfLineMark);
  }
  const std::string_view text = Bytes();
  const RawField field = ScanMemFileField(text, m_position);
  const std::size_t start = m_position;
  m_position = field.next;
  if (field.endofline) return std::string(kEndOfLineMark);
  return FinishMemFileField(text.substr(start, field.end - start));
}

}  // namespace korvix
