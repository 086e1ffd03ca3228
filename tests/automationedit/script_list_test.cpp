/*
 * Drives the script list editor against a document held in memory. It checks what New, Copy,
 * Paste, Delete, Edit and Import do to the document's scripts, to the editor's Lines and to its
 * selection. The fixture builds the editor on first use from the document, a sink that records
 * each message shown, the m_clipkind integer and a configuration callback. Labels gives the
 * document's own order of scripts. Lines gives the editor's list, which the tests expect sorted
 * and without action scripts.
 */
#include "automationedit/script_list.h"

#include <gtest/gtest.h>

#include "automation/step_codes.h"
#include "platform/testing/fake_clocks.h"
#include "platform/testing/recording_message_sink.h"
#include "text_file_projects.h"

namespace korvix {
namespace {

constexpr int kStepStartScript = 4;
constexpr const char* kScriptsOverLimit = "Over Limit: Korvix can not contain more than 2000 Scripts.";
// This label carries kActionScriptMarker; scripts labelled this way are expected to stay out of
// Lines and to be ignored by Delete and Copy.
const std::string kAction = std::string("Guard") + kActionScriptMarker;

// Appends one script. A negative startstep, the default, leaves it without steps. Otherwise it
// gets one step of that code whose param1 is "Pump", so deleting a script called Pump shows
// whether references to it are left alone.
void AddLabelled(CKorvixDoc& doc, const std::string& label, int startstep = -1) {
  ScriptRecord script;
  script.idlabel = label;
  if (startstep >= 0) {
    ScriptStep step = NewScriptStep(startstep);
    step.param1 = "Pump";
    script.steps.Add(step);
  }
  doc.m_scripts.Add(std::move(script));
}

std::vector<std::string> Labels(const CKorvixDoc& doc) {
  std::vector<std::string> labels;
  for (const ScriptRecord& script : doc.m_scripts) labels.push_back(script.idlabel);
  return labels;
}

class ScriptList : public ::testing::Test {
protected:
  // The editor is built on the first call, so a test can emplace its own callback beforehand. The
  // default callback logs the index and calls ended() at once, so New and Edit finish before they
  // return.
  ScriptListEditor& Editor() {
    if (!m_editor)
      m_editor.emplace(m_doc, m_sink, m_clipkind, [this](int index, const std::function<void()>& ended) {
        m_configured.push_back(index);
        ended();
      });
    return *m_editor;
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& shown : m_sink.shown) texts.push_back(shown.caption + ": " + shown.text);
    return texts;
  }

  CKorvixDoc m_doc;
  RecordingMessageSink m_sink;
  int m_clipkind = 0;
  std::vector<int> m_configured;
  std::optional<ScriptListEditor> m_editor;
};

TEST_F(ScriptList, NewOpensTheConfigurationUpToTheLimitAndKeepsAnEmptyScript) {
  // kMaxScripts - 1 scripts leave room for exactly one more.
  for (int i = 0; i < kMaxScripts - 1; ++i) AddLabelled(m_doc, "S" + std::to_string(i));
  // A variable already called Script1 makes New skip that label and take Script2.
  VariableRecord variable;
  variable.idlabel = "Script1";
  m_doc.m_variables.Add(variable);
  Editor().New();
  ASSERT_EQ(m_doc.m_scripts.Count(), kMaxScripts);
  EXPECT_EQ(m_configured, std::vector<int>{kMaxScripts - 1});
  EXPECT_EQ(m_doc.m_scripts[kMaxScripts - 1].idlabel, "Script2");
  EXPECT_EQ(m_doc.m_scripts[kMaxScripts - 1].steps.Count(), 0);
  EXPECT_EQ(Editor().Selected(), "Script2");
  EXPECT_TRUE(m_doc.IsModified());

  // At the limit, New and the Paste of a copied script each refuse with the over-limit message,
  // add nothing and open no configuration.
  Editor().New();
  Editor().Select("S1");
  Editor().Copy();
  Editor().Paste();
  EXPECT_EQ(Messages(), (std::vector<std::string>{kScriptsOverLimit, kScriptsOverLimit}));
  EXPECT_EQ(m_doc.m_scripts.Count(), kMaxScripts);
  EXPECT_EQ(m_configured.size(), 1u);
}

TEST_F(ScriptList, PastedLabelsAreMadeUniqueAndTheClipboardStays) {
  AddLabelled(m_doc, "Pump", kStepWaitForData);
  Editor().Select("Pump");
  Editor().Copy();
  // Copy sets m_clipkind to -1 and clears the selection.
  EXPECT_EQ(m_clipkind, -1);
  EXPECT_FALSE(Editor().HasSelection());
  // Each paste appends a copy, steps included, under the first free numbered label: Pump1, then
  // Pump2.
  Editor().Paste();
  Editor().Paste();
  EXPECT_EQ(Labels(m_doc), (std::vector<std::string>{"Pump", "Pump1", "Pump2"}));
  EXPECT_EQ(Editor().Selected(), "Pump2");
  EXPECT_EQ(m_doc.m_scripts[2].steps.Count(), 1);
  // With the original deleted, the clipboard still holds its copy, and the plain label is free
  // again, so the paste keeps it unchanged.
  Editor().Select("Pump");
  Editor().Delete();
  Editor().Paste();
  EXPECT_EQ(Labels(m_doc), (std::vector<std::string>{"Pump1", "Pump2", "Pump"}));
  EXPECT_EQ(Editor().Lines(), (std::vector<std::string>{"Pump", "Pump1", "Pump2"}));
}

TEST_F(ScriptList, AnActionScriptIsNeverListedDeletedOrCopied) {
  AddLabelled(m_doc, "Start", kStepStartScript);
  AddLabelled(m_doc, kAction);
  AddLabelled(m_doc, "Pump");
  EXPECT_EQ(Editor().Lines(), (std::vector<std::string>{"Pump", "Start"}));
  Editor().Select("Pump");
  Editor().Copy();
  for (const char* line : {"Pump", "Start"}) {
    Editor().Select(line);
    Editor().Delete();
  }
  // Selecting the action label changes nothing for Delete and Copy: the later Paste still yields
  // the Pump copied earlier.
  Editor().Select(kAction);
  Editor().Delete();
  Editor().Copy();
  Editor().Paste();
  EXPECT_EQ(Labels(m_doc), (std::vector<std::string>{kAction, "Pump"}));
  EXPECT_EQ(Editor().Lines(), std::vector<std::string>{"Pump"});
}

TEST_F(ScriptList, DeleteRemovesOneScriptAndLeavesItsReferences) {
  AddLabelled(m_doc, "Tank");
  AddLabelled(m_doc, "Starter", kStepStartScript);
  // Two scripts share the label Tank. The first gets an exit step so the test can tell which one
  // Delete removes.
  AddLabelled(m_doc, "Tank");
  m_doc.m_scripts[0].steps.Add(NewScriptStep(kStepExitScript));
  AddLabelled(m_doc, "Pump");
  Editor().Select("Pump");
  // Starter's step still names Pump afterwards, so Delete leaves references in other scripts
  // untouched.
  Editor().Delete();
  EXPECT_EQ(m_doc.m_scripts[1].steps[0].param1, "Pump");
  Editor().Select("Tank");
  // Only the first Tank, the one with the step, goes; the later duplicate stays.
  Editor().Delete();
  EXPECT_EQ(Labels(m_doc), (std::vector<std::string>{"Starter", "Tank"}));
  EXPECT_EQ(m_doc.m_scripts[1].steps.Count(), 0);
  EXPECT_EQ(Editor().Lines(), (std::vector<std::string>{"Starter", "Tank"}));
  EXPECT_FALSE(Editor().HasSelection());
}

TEST_F(ScriptList, EditSelectsTheLabelTheConfigurationLeft) {
  AddLabelled(m_doc, "Fill");
  // This callback renames the script it configures, so Selected must follow the new label rather
  // than the one selected before Edit.
  m_editor.emplace(m_doc, m_sink, m_clipkind, [this](int index, const std::function<void()>& ended) {
    m_doc.m_scripts[index].idlabel = "Drain";
    ended();
  });
  Editor().Select("Fill");
  Editor().Edit();
  EXPECT_EQ(Editor().Selected(), "Drain");
  EXPECT_EQ(Editor().Lines(), std::vector<std::string>{"Drain"});
}

TEST_F(ScriptList, ExportAndImportRoundTripAndRefill) {
  testing::ScratchFolder folder;
  FakeMillisecondClock clock;
  TextMemFile memfile(m_sink, clock);
  m_doc = testing::EveryStepProject();
  const TextFileJob job{(folder / kScriptsFileName).string(), m_sink};
  // The exported file must match the fixture byte for byte.
  ASSERT_EQ(ExportScripts(m_doc, job), TextFileOutcome::Done);
  EXPECT_EQ(testing::ReadBytes(folder / kScriptsFileName), testing::Fixture("every-step.Scripts.txt"));

  // Empty is removed and Extra added and selected between export and import; Import must undo both
  // and clear the selection.
  Editor().Select("Empty");
  Editor().Delete();
  AddLabelled(m_doc, "Extra");
  Editor().Select("Extra");
  ASSERT_EQ(Editor().Import(job, memfile), TextFileOutcome::Done);
  EXPECT_EQ(Editor().Lines(), (std::vector<std::string>{"Empty", "Every Step"}));
  EXPECT_FALSE(Editor().HasSelection());
  EXPECT_EQ(Labels(m_doc), (std::vector<std::string>{kAction, "Empty", "Every Step"}));
  EXPECT_EQ(m_doc.m_scripts[2].steps.Count(), testing::EveryStepProject().m_scripts[2].steps.Count());
}

}  // namespace
}  // namespace korvix
