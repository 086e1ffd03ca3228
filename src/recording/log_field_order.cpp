#include "recording/log_field_order.h"

#include "recording/log_column_edits.h"

namespace korvix {

namespace {

constexpr const char* kWarningCaption = "Warning";
constexpr const char* kOrderChangedMessage =
    "The current field order does not match the field order of \rthe existing file. Do you want to erase the old "
    "data from \rthe log file? <Recommended>";

// The header is read in blocks of this size.
constexpr std::size_t kHeaderBlock = 64 * 1024;

// Loads the log up to its first line end, or whole when it has none, so
// that a long log is not read for its header; false after a reported
// failure.
bool LoadHeader(TextMemFile& memfile, const std::string& path) {
  if (!memfile.BeginLoad(path)) return false;
  std::size_t searched = 0;
  for (;;) {
    const std::string_view bytes = memfile.Bytes();
    if (bytes.find('\n', searched) != std::string_view::npos) return true;
    searched = bytes.size();
    const LoadStep step = memfile.LoadSome(kHeaderBlock);
    if (step != LoadStep::More) return step == LoadStep::Done;
  }
}

}  // namespace

bool LogHeaderMatches(TextMemFile& memfile, const std::vector<std::string>& titles) {
  for (const std::string& title : titles) {
    if (memfile.ReadMemFileLine() != title) return false;
  }
  return memfile.ReadMemFileLine() == kEndOfLineMark;
}

void CheckLogFieldOrder(const CKorvixDoc& doc, const std::string& path, TextMemFile& memfile, MessageSink& sink,
                        const std::function<void(const std::string&)>& clear) {
  if (!LoadHeader(memfile, path)) return;
  if (memfile.IsEmpty()) {
    memfile.Empty();
    return;
  }
  const bool matches = LogHeaderMatches(memfile, LogColumnTitles(doc));
  memfile.Empty();
  if (matches) return;
  if (sink.Show(kWarningCaption, kOrderChangedMessage, MessageIcon::Exclamation, MessageButtons::YesNoDefaultNo) ==
      MessageResult::Yes) {
    clear(path);
  }
}

}  // namespace korvix
