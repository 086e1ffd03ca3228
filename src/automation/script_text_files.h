#pragma once

#include <functional>
#include <string>

#include "document/korvix_doc.h"
#include "platform/message_sink.h"
#include "platform/text_mem_file.h"

namespace korvix {

// The files' names in the current directory, which the program never changes.
constexpr const char* kScriptsFileName = "Scripts.txt";
constexpr const char* kConditionalsFileName = "Conditionals.txt";
// What the busy window says while either file is exported.
constexpr const char* kExportingText = "Exporting files, please wait.";

enum class TextFileOutcome {
  Done,      // written, or imported (warnings may have been shown)
  Declined,  // No to the question
  Refused,   // invalid file: nothing changed
  Failed,    // the file could not be opened, read or written
};

// What the four routines work with besides the document.
struct TextFileJob {
  std::string filename;
  MessageSink& sink;
  // Imports: the program's own file is made empty when missing; a file the
  // user named is not.
  MissingFile missing = MissingFile::Create;
};

struct FileTexts;

// An export a block at a time, for work that runs in slices: the question,
// then the blocks, then one write of the whole text, which replaces the old
// file only once it is complete.
class TextFileExport {
public:
  // Appends the block of item `index` to the text; nothing when it is skipped.
  using BlockWriter = std::function<void(int index, std::string& text)>;

  TextFileExport(const FileTexts& texts, int count, BlockWriter block);

  bool Agreed(MessageSink& sink) const;
  int Count() const { return m_count; }
  // Writes blocks, asking `goon` after each; true once all are written.
  bool Write(const std::function<bool()>& goon);
  // Blocks written.
  int Done() const { return m_done; }
  // Writes the file, or shows why it could not be written.
  TextFileOutcome Save(const std::string& filename, MessageSink& sink) const;

private:
  const FileTexts* m_texts;
  int m_count;
  BlockWriter m_block;
  int m_done = 0;
  std::string m_text;
};

// The exports of the two files; `doc` must outlive them.
// Every visible Script as a block: an empty line, its label, an empty line,
// its step lines.
TextFileExport ScriptsExport(const CKorvixDoc& doc);
// Every Conditional as a block: empty line, label, empty line, expression,
// empty line, the step lines of its action Script.
TextFileExport ConditionalsExport(const CKorvixDoc& doc);

// Either export in one go, for work that need not give the loop its turn.
TextFileOutcome ExportScripts(const CKorvixDoc& doc, const TextFileJob& job);
TextFileOutcome ExportConditionals(const CKorvixDoc& doc, const TextFileJob& job);

// Replaces the visible Scripts by those of the file, after the hidden ones.
// The file is read in full before anything changes: a refused or failed
// import leaves the document as it was and unmarked. `memfile` is
// empty afterwards.
TextFileOutcome ImportScripts(CKorvixDoc& doc, const TextFileJob& job, TextMemFile& memfile);

// Replaces every Conditional and every action Script by those of the file;
// the visible Scripts keep their order. Staged as ImportScripts.
TextFileOutcome ImportConditionals(CKorvixDoc& doc, const TextFileJob& job, TextMemFile& memfile);

}  // namespace korvix
