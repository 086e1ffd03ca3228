/*
 * Tests the Conditional List editor's New, Copy, Paste, Delete, Edit and Import on a document
 * whose conditionals each pair with an action script, labelled with the conditional's label plus
 * kActionScriptMarker. The fixture builds the editor lazily, so a test can fill m_doc before the
 * editor binds to it. The editor shares the int m_clipkind with other list editors, and that value
 * decides whether Paste is enabled. The properties dialog is replaced by a callback that records
 * the index it was given, may rename the conditional, and then calls the continuation the editor
 * passed in.
 */
#include "automationedit/conditional_list.h"

#include <gtest/gtest.h>

#include "automationedit/action_scripts.h"
#include "platform/testing/fake_clocks.h"
#include "platform/testing/recording_message_sink.h"
#include "text_file_projects.h"

namespace korvix {
namespace {

using testing::MakeScript;
using testing::ScratchFolder;

// Messages() joins caption and text with ": ", so these strings are the whole expected refusal for
// each over-limit case.
constexpr const char* kTooManyConditionals = "Over Limit: Korvix can not contain more than 1000 Conditionals.";
constexpr const char* kTooManyScripts = "Over Limit: Korvix can not contain more than 2000 Scripts.";
// A one-character string holding the marker; a conditional label plus kA0 gives that conditional's
// action script label.
const std::string kA0(1, kActionScriptMarker);

VariableRecord NamedVariable(const char* label) {
  VariableRecord variable;
  variable.idlabel = label;
  return variable;
}

// Adds an armed conditional with a fixed expression and, unless withaction is false, its action
// script holding the given steps; passing false leaves a conditional with no action script.
void AddConditional(CKorvixDoc& doc, const std::string& label, bool withaction = true,
                    std::vector<testing::StepRow> steps = {}) {
  ConditionalRecord conditional;
  conditional.idlabel = label;
  conditional.expression = "{Temp} > 80";
  conditional.armed = 1;
  doc.m_conditionals.Add(conditional);
  if (withaction) doc.m_scripts.Add(MakeScript(label + kA0, steps));
}

std::vector<std::string> ScriptLabels(const CKorvixDoc& doc) {
  std::vector<std::string> labels;
  for (const ScriptRecord& script : doc.m_scripts) labels.push_back(script.idlabel);
  return labels;
}

class ConditionalList : public ::testing::Test {
protected:
  // Built on first use; tests that replace m_doc also reset m_editor so the next call binds a new
  // editor to the new document. The callback must call ended, or the editor's follow-up after the
  // dialog never runs.
  ConditionalListEditor& Editor() {
    if (!m_editor) {
      m_editor.emplace(m_doc, m_sink, m_clipkind, [this](int index, const std::function<void()>& ended) {
        m_edited.push_back(index);
        if (!m_renameto.empty()) RenameConditional(m_doc, index, m_renameto);
        ended();
      });
    }
    return *m_editor;
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& shown : m_sink.shown) texts.push_back(shown.caption + ": " + shown.text);
    return texts;
  }

  CKorvixDoc m_doc;
  RecordingMessageSink m_sink;
  // Written by Copy (to -3 here) and read by CanPaste and Paste, as the tests that set it by hand
  // show.
  int m_clipkind = 0;
  std::string m_renameto;
  std::vector<int> m_edited;
  std::optional<ConditionalListEditor> m_editor;
};

// Case 1 leaves room for one conditional, so the first New succeeds and the second New and the
// Paste are refused. Case 2 starts with the scripts list full, so both News and the Paste are
// refused with the script message. In both cases the Copy of C1 shows nothing, because C1 already
// has its action script.
TEST_F(ConditionalList, NewAddsAConditionalWithItsActionScriptUntilEitherListIsFull) {
  struct Case {
    int conditionals;
    int scripts;
    std::vector<std::string> messages;
  } cases[] = {
      {kMaxConditionals - 1, kMaxScripts - 1, {kTooManyConditionals, kTooManyConditionals}},
      {10, kMaxScripts, {kTooManyScripts, kTooManyScripts, kTooManyScripts}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.conditionals);
    m_doc = CKorvixDoc();
    m_editor.reset();
    m_sink.shown.clear();
    // Each AddConditional also adds a script, so the scripts count starts at c.conditionals before
    // padding with "S" entries.
    for (int i = 0; i < c.conditionals; ++i) AddConditional(m_doc, "C" + std::to_string(i));
    while (m_doc.m_scripts.Count() < c.scripts) m_doc.m_scripts.Add(MakeScript("S", {}));
    const int before = m_doc.m_conditionals.Count();
    Editor().Select("C1");
    Editor().Copy();
    Editor().New();
    Editor().New();
    Editor().Paste();
    const int added = m_doc.m_conditionals.Count() - before;
    EXPECT_EQ(Messages(), c.messages);
    // Every conditional that was added brought exactly one new script, and a refused request added
    // neither.
    EXPECT_EQ(m_doc.m_scripts.Count() - c.scripts, added);
    if (c.scripts < kMaxScripts) {
      ASSERT_EQ(added, 1);
      EXPECT_EQ(Editor().Selected(), "Conditional1");
      // The new action script is appended, so in case 1 it lands at the last slot, index
      // kMaxScripts - 1.
      EXPECT_EQ(m_doc.m_scripts[kMaxScripts - 1].idlabel, "Conditional1" + kA0);
    }
  }
}

// A variable already named Conditional1 makes New skip to Conditional2, so generated labels avoid
// labels of other object kinds as well. The callback here closes without changes, as a Cancel
// would, and the new records remain.
TEST_F(ConditionalList, TwoNewsGiveTwoLabelsAndStayAfterCancel) {
  m_doc.m_variables.Add(NamedVariable("Conditional1"));
  Editor().New();
  Editor().New();
  ASSERT_EQ(m_doc.m_conditionals.Count(), 2);
  EXPECT_EQ(m_doc.m_conditionals[0].idlabel, "Conditional2");
  EXPECT_EQ(m_doc.m_conditionals[1].idlabel, "Conditional3");
  EXPECT_EQ(ScriptLabels(m_doc), (std::vector<std::string>{"Conditional2" + kA0, "Conditional3" + kA0}));
  // A fresh conditional starts with an empty expression and actionstarted 0.
  EXPECT_EQ(m_doc.m_conditionals[1].expression, "");
  EXPECT_EQ(m_doc.m_conditionals[1].actionstarted, 0);
  // New opens the properties for each new record, at indices 0 and 1.
  EXPECT_EQ(m_edited, (std::vector<int>{0, 1}));
  EXPECT_EQ(Editor().Lines(), (std::vector<std::string>{"Conditional2", "Conditional3"}));
  EXPECT_TRUE(m_doc.IsModified());

  // What a cancelled New leaves behind goes through the text file and back.
  ScratchFolder folder;
  FakeMillisecondClock clock;
  TextMemFile memfile(m_sink, clock);
  const TextFileJob job{(folder / kConditionalsFileName).string(), m_sink};
  // Export writes both conditionals. After one is deleted, Import leaves exactly the two exported
  // records and their two action scripts, with no duplicate of Conditional3.
  EXPECT_EQ(ExportConditionals(m_doc, job), TextFileOutcome::Done);
  Editor().Select("Conditional2");
  Editor().Delete();
  EXPECT_EQ(Editor().Import(job, memfile), TextFileOutcome::Done);
  EXPECT_EQ(Editor().Lines(), (std::vector<std::string>{"Conditional2", "Conditional3"}));
  EXPECT_EQ(ScriptLabels(m_doc), (std::vector<std::string>{"Conditional2" + kA0, "Conditional3" + kA0}));
  EXPECT_FALSE(Editor().HasSelection());
}

// A pasted label is the copied label plus the lowest unused number, keeping the letter case of the
// copied one. In case 2, "Hightemp" and "hightemp" both exist, and pasting "hightemp" twice gives
// "hightemp1" and then "hightemp2".
TEST_F(ConditionalList, PasteGivesUniqueLabelsAndCopiesOfTheSteps) {
  struct Case {
    std::vector<std::string> existing;
    const char* copied;
    std::vector<std::string> pasted;
  } cases[] = {
      {{"HighTemp"}, "HighTemp", {"HighTemp1", "HighTemp2"}},
      {{"Hightemp", "hightemp"}, "hightemp", {"hightemp1", "hightemp2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.copied);
    m_doc = CKorvixDoc();
    m_editor.reset();
    m_doc.m_scripts.Add(MakeScript("Visible", {}));
    // The step's param1 holds the conditional's own label, which is how each pasted action script
    // is traced back to its source.
    for (const std::string& label : c.existing) AddConditional(m_doc, label, true, {{41, label, "Drain"}});
    Editor().Select(c.copied);
    Editor().Copy();
    Editor().Paste();
    Editor().Paste();
    EXPECT_EQ(Editor().Selected(), c.pasted.back());
    ASSERT_EQ(m_doc.m_conditionals.Count(), static_cast<int>(c.existing.size() + 2));
    for (std::size_t i = 0; i < 2; ++i) {
      // Pasted conditionals are appended after the existing ones, in paste order.
      const ConditionalRecord& pasted = m_doc.m_conditionals[static_cast<int>(c.existing.size() + i)];
      EXPECT_EQ(pasted.idlabel, c.pasted[i]);
      EXPECT_EQ(pasted.expression, "{Temp} > 80");
      EXPECT_EQ(pasted.armed, 1);
      const int action = FindActionScript(m_doc, pasted.idlabel);
      ASSERT_GE(action, 0);
      ASSERT_EQ(m_doc.m_scripts[action].steps.Count(), 1);
      EXPECT_EQ(m_doc.m_scripts[action].steps[0].param1, c.copied);
    }
    // The unrelated script added first keeps index 0, so Paste appends action scripts instead of
    // inserting them.
    EXPECT_EQ(m_doc.m_scripts[0].idlabel, "Visible");
    EXPECT_TRUE(m_doc.IsModified());
  }
}

// Action scripts are interleaved with the visible scripts, so Delete has to remove the Alarm
// action script by label and keep the order of the rest.
TEST_F(ConditionalList, DeleteTakesTheActionScriptAndLeavesTheVisibleScripts) {
  m_doc.m_scripts.Add(MakeScript("Fill", {}));
  AddConditional(m_doc, "Alarm");
  m_doc.m_scripts.Add(MakeScript("Drain", {}));
  AddConditional(m_doc, "Guard");
  Editor().Select("Alarm");
  Editor().Delete();
  EXPECT_EQ(Editor().Lines(), std::vector<std::string>{"Guard"});
  EXPECT_FALSE(Editor().HasSelection());
  EXPECT_EQ(ScriptLabels(m_doc), (std::vector<std::string>{"Fill", "Drain", "Guard" + kA0}));
  EXPECT_TRUE(m_doc.IsModified());
}

// Copy clears the selection and sets the shared clip kind without modifying the document. Once
// another editor overwrites the kind, Paste is disabled and a forced Paste adds nothing.
TEST_F(ConditionalList, CopyEnablesPasteUntilAnotherKindIsCopied) {
  AddConditional(m_doc, "Alarm");
  Editor().Select("Alarm");
  EXPECT_TRUE(Editor().HasSelection());
  EXPECT_FALSE(Editor().CanPaste());
  Editor().Copy();
  EXPECT_FALSE(Editor().HasSelection());
  EXPECT_EQ(m_clipkind, -3);
  EXPECT_TRUE(Editor().CanPaste());
  EXPECT_FALSE(m_doc.IsModified());
  // A Script copied in the Script List.
  m_clipkind = -1;
  EXPECT_FALSE(Editor().CanPaste());
  Editor().Paste();
  EXPECT_EQ(m_doc.m_conditionals.Count(), 1);
}

// After the callback renames Guard to Beacon, the editor selects whatever label the record now
// holds. The action script at index 1 is found under the new label.
TEST_F(ConditionalList, EditSelectsTheLabelThePropertiesLeft) {
  AddConditional(m_doc, "Alarm");
  AddConditional(m_doc, "Guard");
  m_renameto = "Beacon";
  Editor().Select("Guard");
  Editor().Edit();
  EXPECT_EQ(m_edited, std::vector<int>{1});
  EXPECT_EQ(Editor().Selected(), "Beacon");
  EXPECT_EQ(Editor().Lines(), (std::vector<std::string>{"Alarm", "Beacon"}));
  EXPECT_EQ(FindActionScript(m_doc, "Beacon"), 1);
}

// Project data made elsewhere may hold a Conditional without its Script.
TEST_F(ConditionalList, AMissingActionScriptIsMadeBeforeEditAndCopy) {
  // Edit and Copy first create the missing action script, which marks the document modified. At
  // the script limit they show the over-limit message and stop, so the properties are not opened
  // and the clip kind is not set.
  struct Case {
    const char* what;
    std::function<void(ConditionalListEditor&)> request;
    bool full;
    std::vector<std::string> messages;
    bool edited;
  } cases[] = {
      {"Edit", [](ConditionalListEditor& editor) { editor.Edit(); }, false, {}, true},
      {"Copy", [](ConditionalListEditor& editor) { editor.Copy(); }, false, {}, false},
      {"Edit at the limit", [](ConditionalListEditor& editor) { editor.Edit(); }, true, {kTooManyScripts}, false},
      {"Copy at the limit", [](ConditionalListEditor& editor) { editor.Copy(); }, true, {kTooManyScripts}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_doc = CKorvixDoc();
    m_editor.reset();
    m_sink.shown.clear();
    m_edited.clear();
    m_clipkind = 0;
    if (c.full)
      for (int i = 0; i < kMaxScripts; ++i) m_doc.m_scripts.Add(MakeScript("S" + std::to_string(i), {}));
    AddConditional(m_doc, "Orphan", false);
    Editor().Select("Orphan");
    c.request(Editor());
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(!m_edited.empty(), c.edited);
    EXPECT_EQ(FindActionScript(m_doc, "Orphan") >= 0, !c.full);
    EXPECT_EQ(m_doc.IsModified(), !c.full);
    // The clip kind becomes -3 only in the case where Copy succeeded.
    EXPECT_EQ(m_clipkind == -3, !c.full && c.edited == false);
  }
  // Delete takes the Conditional alone.
  m_doc = CKorvixDoc();
  m_editor.reset();
  m_doc.m_scripts.Add(MakeScript("Fill", {}));
  AddConditional(m_doc, "Orphan", false);
  Editor().Select("Orphan");
  Editor().Delete();
  EXPECT_EQ(m_doc.m_conditionals.Count(), 0);
  EXPECT_EQ(ScriptLabels(m_doc), std::vector<std::string>{"Fill"});
}

}  // namespace
}  // namespace korvix
