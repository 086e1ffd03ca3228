/*
 * Exports and imports the Scripts and Conditionals as CRLF text files made of blocks. An export is
 * a TextFileExport whose block writer appends each item's block to one string; Save writes that
 * string atomically once the question was answered Yes. An import asks first, loads the file into
 * a TextMemFile and parses every block into staged records. Only then does a commit step replace
 * the document's lists. Hidden Scripts, those whose label holds kActionScriptMarker, are the
 * Conditionals' action Scripts: the Scripts file leaves them out, and the Conditionals file
 * carries their steps.
 */
#include "automation/script_text_files.h"

#include <vector>

#include "automation/step_lines.h"
#include "document/atomic_file.h"
#include "texts/label_texts.h"

namespace korvix {

// What differs between the two files' exports and imports.
struct FileTexts {
  const char* exportcaption;
  const char* exportquestion;
  const char* importcaption;
  const char* importquestion;
  // Save shows this when the atomic write failed at creating the file, and writefailed at any
  // later stage.
  const char* openfailed;
  const char* writefailed;
  const char* invalid;
};

namespace {

constexpr const char* kFileAccessCaption = "File Access Error";
constexpr const char* kIllegalFormatCaption = "Illegal File Format";
constexpr const char* kLineEnd = "\r\n";

constexpr FileTexts kScriptTexts{
    "Export Script Configuration to File",
    "Caution, you are about to replace any data in the file \rScripts.txt with the current Script "
    "configuration. \rDo you wish to continue?",
    "Import Script Configuration from File",
    "Caution, you are about to replace the current Script \rconfiguration with the data from the file "
    "Scripts.txt. \rDo you wish to continue?",
    "The Script export file could not be opened.",
    "Error while writing Script configuration to file.",
    "The file format of Scripts.txt is invalid.",
};

constexpr FileTexts kConditionalTexts{
    "Export Conditional Configuration to File",
    "Caution, you are about to replace any data in the file \rConditionals.txt with the current "
    "Conditional configuration. \rDo you wish to continue?",
    "Import Conditional Configuration from File",
    "Caution, you are about to replace the current Conditional \rconfiguration with the data from the "
    "file Conditionals.txt. \rDo you wish to continue?",
    "The Conditional export file could not be opened.",
    "Error while writing Conditional configuration to file.",
    "The file format of Conditionals.txt is invalid.",
};

// The marker anywhere in the label marks a Conditional's action Script.
bool IsHidden(const ScriptRecord& script) { return script.idlabel.find(kActionScriptMarker) != std::string::npos; }

// Only Yes agrees, and No is the default button.
bool Agreed(MessageSink& sink, const char* caption, const char* question) {
  return sink.Show(caption, question, MessageIcon::Warning, MessageButtons::YesNoDefaultNo) == MessageResult::Yes;
}

// The always-true goon writes every block in one pass. A declined export writes nothing.
TextFileOutcome Export(const TextFileJob& job, TextFileExport work) {
  if (!work.Agreed(job.sink)) return TextFileOutcome::Declined;
  work.Write([] { return true; });
  return work.Save(job.filename, job.sink);
}

void AppendLine(std::string& text, std::string_view line) {
  text += line;
  text += kLineEnd;
}

// ReadMemFileLine returns a line end as a field equal to kEndOfLineMark.
bool IsEndOfLine(std::string_view field) { return field == kEndOfLineMark; }

// The empty line between a block's parts: its line end, an empty field and
// the next line end.
bool ReadEmptyLineAfter(TextMemFile& file) {
  if (!IsEndOfLine(file.ReadMemFileLine())) return false;
  if (!file.ReadMemFileLine().empty()) return false;
  return IsEndOfLine(file.ReadMemFileLine());
}

// A label holding the marker would pass for a Conditional's action Script.
bool ReadLabel(TextMemFile& file, std::string& label) {
  // A missing label, or a line end in its place, refuses the file. An overlong label is cut, not
  // refused.
  label = file.ReadMemFileLine();
  if (label.empty() || IsEndOfLine(label)) return false;
  if (label.find(kActionScriptMarker) != std::string::npos) return false;
  if (label.size() > kMaxLabelLength) label.resize(kMaxLabelLength);
  return true;
}

enum class StepsRead { Done, Invalid };

// Ends at the block-end line or at the end of the file, so the last block needs no end line. Any
// invalid step line refuses the whole file.
StepsRead ReadSteps(TextMemFile& file, ScriptStepList& steps, const TextFileJob& job) {
  while (!file.AtEnd()) {
    const StepLineRead read = ReadStepLine(file, steps, job.sink);
    if (read == StepLineRead::BlockEnd) return StepsRead::Done;
    if (read == StepLineRead::Invalid) return StepsRead::Invalid;
  }
  return StepsRead::Done;
}

// The file's start: present, and its first field an empty one.
bool ReadFileStart(TextMemFile& file) {
  if (file.IsEmpty()) return false;
  return file.ReadMemFileLine().empty();
}

enum class Parse { Done, Invalid };

// The memory file is emptied whatever the parse gave. An invalid file shows a warning and returns
// Refused without commit, so the document changes only on Done. A load failure returns Failed with
// no message from here.
TextFileOutcome Import(const TextFileJob& job, const FileTexts& texts, TextMemFile& memfile,
                       const std::function<Parse()>& parse, const std::function<void()>& commit) {
  if (!Agreed(job.sink, texts.importcaption, texts.importquestion)) return TextFileOutcome::Declined;
  if (!memfile.LoadTextFile(job.filename, job.missing)) return TextFileOutcome::Failed;
  const Parse parsed = ReadFileStart(memfile) ? parse() : Parse::Invalid;
  memfile.Empty();
  if (parsed == Parse::Invalid) {
    job.sink.Show(kIllegalFormatCaption, texts.invalid, MessageIcon::Warning);
    return TextFileOutcome::Refused;
  }
  commit();
  return TextFileOutcome::Done;
}

int CountHidden(const ScriptList& scripts) {
  int hidden = 0;
  for (const ScriptRecord& script : scripts) hidden += IsHidden(script) ? 1 : 0;
  return hidden;
}

}  // namespace

// texts is kept by pointer; both FileTexts here are constants that outlive every export.
TextFileExport::TextFileExport(const FileTexts& texts, int count, BlockWriter block)
    : m_texts(&texts), m_count(count), m_block(std::move(block)) {}

bool TextFileExport::Agreed(MessageSink& sink) const {
  return korvix::Agreed(sink, m_texts->exportcaption, m_texts->exportquestion);
}

// m_done moves on before goon is asked, so a stop keeps the block just written and the next call
// resumes after it. With 3 blocks and goon false once, the first call writes block 0 and the next
// writes blocks 1 and 2.
bool TextFileExport::Write(const std::function<bool()>& goon) {
  while (m_done < m_count) {
    m_block(m_done++, m_text);
    if (!goon()) return false;
  }
  return true;
}

TextFileOutcome TextFileExport::Save(const std::string& filename, MessageSink& sink) const {
  AtomicWriteStage stage = AtomicWriteStage::Done;
  // An empty result means the write succeeded. Otherwise stage tells where it failed.
  if (WriteFileAtomically(filename, m_text, &stage).empty()) return TextFileOutcome::Done;
  sink.Show(kFileAccessCaption, stage == AtomicWriteStage::Create ? m_texts->openfailed : m_texts->writefailed,
            MessageIcon::Warning);
  return TextFileOutcome::Failed;
}

TextFileExport ScriptsExport(const CKorvixDoc& doc) {
  return TextFileExport(kScriptTexts, doc.m_scripts.Count(), [&doc](int index, std::string& text) {
    const ScriptRecord& script = doc.m_scripts[index];
    // Hidden Scripts add no text but still count as blocks done.
    if (IsHidden(script)) return;
    text += kLineEnd;
    AppendLine(text, script.idlabel);
    text += kLineEnd;
    AppendStepLines(text, script.steps);
  });
}

TextFileExport ConditionalsExport(const CKorvixDoc& doc) {
  return TextFileExport(kConditionalTexts, doc.m_conditionals.Count(), [&doc](int index, std::string& text) {
    const ConditionalRecord& conditional = doc.m_conditionals[index];
    text += kLineEnd;
    AppendLine(text, conditional.idlabel);
    text += kLineEnd;
    AppendLine(text, ToTextForm(conditional.expression));
    text += kLineEnd;
    const std::string action = conditional.idlabel + kActionScriptMarker;
    // The action Script is the first whose label is exactly the Conditional's label plus the
    // marker. Without one, the block ends after the expression's empty line.
    for (const ScriptRecord& script : doc.m_scripts) {
      if (script.idlabel == action) {
        AppendStepLines(text, script.steps);
        break;
      }
    }
  });
}

TextFileOutcome ExportScripts(const CKorvixDoc& doc, const TextFileJob& job) { return Export(job, ScriptsExport(doc)); }

TextFileOutcome ExportConditionals(const CKorvixDoc& doc, const TextFileJob& job) {
  return Export(job, ConditionalsExport(doc));
}

TextFileOutcome ImportScripts(CKorvixDoc& doc, const TextFileJob& job, TextMemFile& memfile) {
  // Hidden Scripts are kept, so only what remains of kMaxScripts is room: with 3 hidden,
  // kMaxScripts - 3 blocks fit.
  const int room = kMaxScripts - CountHidden(doc.m_scripts);
  std::vector<ScriptRecord> staged;
  const auto parse = [&]() -> Parse {
    while (!memfile.AtEnd()) {
      std::string label;
      if (!IsEndOfLine(memfile.ReadMemFileLine()) || !ReadLabel(memfile, label) || !ReadEmptyLineAfter(memfile)) {
        return Parse::Invalid;
      }
      // A file with more blocks than fit is refused whole, not cut.
      if (static_cast<int>(staged.size()) >= room) return Parse::Invalid;
      ScriptRecord& script = staged.emplace_back();
      script.idlabel = std::move(label);
      const StepsRead steps = ReadSteps(memfile, script.steps, job);
      if (steps == StepsRead::Invalid) return Parse::Invalid;
    }
    return Parse::Done;
  };
  // Hidden Scripts come first, then the file's Scripts in file order. The Spare(0) record, which a
  // copy fills, is carried over so the clipboard survives.
  const auto commit = [&] {
    ScriptList scripts;
    for (const ScriptRecord& script : doc.m_scripts) {
      if (IsHidden(script)) scripts.Add(script);
    }
    for (ScriptRecord& script : staged) scripts.Add(std::move(script));
    scripts.Spare(0) = doc.m_scripts.Spare(0);
    doc.m_scripts = std::move(scripts);
    doc.SetModifiedFlag();
  };
  return Import(job, kScriptTexts, memfile, parse, commit);
}

TextFileOutcome ImportConditionals(CKorvixDoc& doc, const TextFileJob& job, TextMemFile& memfile) {
  // Every action Script is replaced, so the room is kMaxScripts less the visible Scripts. The
  // Conditional limit also caps it.
  const int room = kMaxScripts - (doc.m_scripts.Count() - CountHidden(doc.m_scripts));
  std::vector<ConditionalRecord> conditionals;
  std::vector<ScriptRecord> actions;
  const auto parse = [&]() -> Parse {
    while (!memfile.AtEnd()) {
      std::string label;
      if (!IsEndOfLine(memfile.ReadMemFileLine()) || !ReadLabel(memfile, label) || !ReadEmptyLineAfter(memfile)) {
        return Parse::Invalid;
      }
      std::string expression = memfile.ReadMemFileLine();
      // A line end where the expression should be refuses the file. An overlong expression is cut.
      if (IsEndOfLine(expression) || !ReadEmptyLineAfter(memfile)) return Parse::Invalid;
      if (expression.size() > kMaxExpressionLength) expression.resize(kMaxExpressionLength);
      // The run time finds an action Script by a label compare, so a second
      // Conditional of an equal label would run the first one's steps.
      for (const ConditionalRecord& earlier : conditionals) {
        if (LabelsEqual(earlier.idlabel, label)) return Parse::Invalid;
      }
      if (static_cast<int>(conditionals.size()) >= std::min(kMaxConditionals, room)) return Parse::Invalid;
      ConditionalRecord& conditional = conditionals.emplace_back();
      conditional.idlabel = label;
      conditional.expression = std::move(expression);
      ScriptRecord& action = actions.emplace_back();
      action.idlabel = label + kActionScriptMarker;
      const StepsRead steps = ReadSteps(memfile, action.steps, job);
      if (steps == StepsRead::Invalid) return Parse::Invalid;
    }
    return Parse::Done;
  };
  // Visible Scripts keep their order and come first. Every old hidden Script is dropped in favour
  // of the file's actions, and both Spare(0) records are kept.
  const auto commit = [&] {
    ScriptList scripts;
    for (const ScriptRecord& script : doc.m_scripts) {
      if (!IsHidden(script)) scripts.Add(script);
    }
    for (ScriptRecord& action : actions) scripts.Add(std::move(action));
    scripts.Spare(0) = doc.m_scripts.Spare(0);
    ConditionalList list;
    for (ConditionalRecord& conditional : conditionals) list.Add(std::move(conditional));
    list.Spare(0) = doc.m_conditionals.Spare(0);
    doc.m_scripts = std::move(scripts);
    doc.m_conditionals = std::move(list);
    doc.SetModifiedFlag();
  };
  return Import(job, kConditionalTexts, memfile, parse, commit);
}

}  // namespace korvix
