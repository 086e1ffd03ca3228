/*
 * Tests the editor for one script's step list: adding a step from a function-list line, copying
 * and pasting through the clip kind shared with the Script List, moving, editing and deleting
 * steps, and the checks made on close. Each Editor(script) call builds a new editor bound to that
 * script index. Its edit callback records the step and, when m_deletes is set, deletes the step
 * the way a dialog that removes it would. CheckClose trims the label and reports the first refusal
 * without writing, and CommitLabel then stores the label, refusing a duplicate.
 */
#include "automationedit/script_configuration.h"

#include <gtest/gtest.h>

#include "automation/step_codes.h"
#include "automationedit/script_list.h"
#include "automationedit/script_step_properties.h"
#include "platform/testing/recording_message_sink.h"

namespace korvix {
namespace {

constexpr const char* kStepsOverLimit = "Over Limit: A Script can not contain more than 1000 Steps.";

class ScriptConfiguration : public ::testing::Test {
protected:
  // Returns the index Add gives the new script, which is what Editor and Codes take.
  int AddScript(const std::string& label, std::initializer_list<int> codes = {}) {
    ScriptRecord script;
    script.idlabel = label;
    for (const int code : codes) script.steps.Add(NewScriptStep(code));
    return m_doc.m_scripts.Add(std::move(script));
  }
  ScriptConfigurationEditor& Editor(int script) {
    m_editor.emplace(m_doc, m_sink, m_clipkind, script, [this, script](int step) {
      m_edited.push_back(step);
      if (m_deletes) DeleteScriptStep(m_doc, script, step);
      return true;
    });
    return *m_editor;
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& shown : m_sink.shown) texts.push_back(shown.caption + ": " + shown.text);
    return texts;
  }
  std::vector<int> Codes(int script) const {
    std::vector<int> codes;
    for (const ScriptStep& step : m_doc.m_scripts[script].steps) codes.push_back(step.code);
    return codes;
  }

  CKorvixDoc m_doc;
  RecordingMessageSink m_sink;
  int m_clipkind = 0;
  bool m_deletes = false;
  std::vector<int> m_edited;
  std::optional<ScriptConfigurationEditor> m_editor;
};

// AddStep inserts after the selection and selects the new step; for example, with step 2 selected
// the step lands at index 3. With no selection it appends. A line of dashes cannot be added, and
// AddStep does nothing with it.
TEST_F(ScriptConfiguration, AddStepGoesAfterTheSelectionOrAtTheEnd) {
  const int script = AddScript("Fill", {2, 2, 2, 2});
  ScriptConfigurationEditor& editor = Editor(script);
  editor.Select(2);
  editor.AddStep("\tTransmit Command");
  EXPECT_EQ(Codes(script), (std::vector<int>{2, 2, 2, 0, 2}));
  EXPECT_EQ(editor.Selected(), 3);
  EXPECT_EQ(m_doc.m_scripts[script].steps[3].param2, "Discard");
  EXPECT_EQ(editor.Lines()[3], "<Transmit Command> , , Discard");
  EXPECT_TRUE(m_doc.IsModified());

  editor.Select(std::nullopt);
  editor.AddStep("\tIF");
  editor.AddStep(std::string(36, '-'));
  EXPECT_EQ(Codes(script), (std::vector<int>{2, 2, 2, 0, 2, kStepIf}));
  EXPECT_EQ(editor.Selected(), 5);
  EXPECT_FALSE(ScriptConfigurationEditor::CanAddStep(std::string(36, '-')));
  EXPECT_TRUE(m_sink.shown.empty());
}

// At kMaxScriptSteps, CopyStep still works, but AddStep and PasteStep each show the limit message
// and change nothing.
TEST_F(ScriptConfiguration, AThousandStepsRefuseAddAndPaste) {
  const int script = AddScript("Full");
  for (int i = 0; i < kMaxScriptSteps; ++i) m_doc.m_scripts[script].steps.Add(NewScriptStep(2));
  ScriptConfigurationEditor& editor = Editor(script);
  editor.Select(0);
  editor.CopyStep();
  editor.AddStep("\tIF");
  editor.PasteStep();
  EXPECT_EQ(Messages(), (std::vector<std::string>{kStepsOverLimit, kStepsOverLimit}));
  EXPECT_EQ(m_doc.m_scripts[script].steps.Count(), kMaxScriptSteps);
  EXPECT_FALSE(m_doc.IsModified());
}

// MoveUp on the first step and MoveDown on the last change nothing, not even the modified flag. A
// real move swaps the step with its neighbour, and the selection follows the moved step.
TEST_F(ScriptConfiguration, MovesStopAtTheEndsAndEditDeleteFollowTheSelection) {
  const int script = AddScript("Order", {0, 1, 2});
  ScriptConfigurationEditor& editor = Editor(script);
  editor.Select(0);
  editor.MoveUp();
  editor.Select(2);
  editor.MoveDown();
  EXPECT_EQ(Codes(script), (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(m_doc.IsModified());
  editor.MoveUp();
  EXPECT_EQ(Codes(script), (std::vector<int>{0, 2, 1}));
  EXPECT_EQ(editor.Selected(), 1);

  // EditStep keeps the selection when the step survives and clears it when the callback deleted
  // the step.
  editor.EditStep();
  EXPECT_EQ(m_edited, std::vector<int>{1});
  EXPECT_EQ(editor.Selected(), 1);
  m_deletes = true;
  editor.EditStep();
  EXPECT_EQ(Codes(script), (std::vector<int>{0, 1}));
  EXPECT_EQ(editor.Selected(), std::nullopt);

  editor.Select(0);
  editor.DeleteStep();
  EXPECT_EQ(Codes(script), (std::vector<int>{1}));
  EXPECT_EQ(editor.Selected(), std::nullopt);
  EXPECT_EQ(editor.Lines().size(), 1u);
}

// With no selection, CanEditStep is false; among these codes only the IF step has fields to edit.
TEST_F(ScriptConfiguration, EditStepIsOffForStepsWithoutFields) {
  const int script = AddScript("Flow", {kStepIf, kStepElse, kStepEndIf, kStepExitScript});
  ScriptConfigurationEditor& editor = Editor(script);
  EXPECT_FALSE(editor.CanEditStep());
  const bool expected[] = {true, false, false, false};
  for (int step = 0; step < 4; ++step) {
    editor.Select(step);
    EXPECT_EQ(editor.CanEditStep(), expected[step]) << step;
  }
}

// Without a copied step, Paste does nothing. CopyStep sets the clip kind to -2 and clears the
// selection. Each Paste inserts a full copy after the selection and selects it, so the copy at
// index 1 still carries spare5 = 7, and a second Paste lands behind the first.
TEST_F(ScriptConfiguration, PasteNeedsACopiedStepRepeatsAndYieldsToACopiedScript) {
  const int script = AddScript("Source", {0, 1});
  ScriptConfigurationEditor& editor = Editor(script);
  EXPECT_FALSE(editor.CanPaste());
  editor.Select(1);
  editor.PasteStep();
  EXPECT_EQ(Codes(script), (std::vector<int>{0, 1}));

  m_doc.m_scripts[script].steps[1].spare5 = 7;
  editor.CopyStep();
  EXPECT_EQ(m_clipkind, -2);
  EXPECT_EQ(editor.Selected(), std::nullopt);
  editor.Select(0);
  editor.PasteStep();
  editor.PasteStep();
  EXPECT_EQ(Codes(script), (std::vector<int>{0, 1, 1, 1}));
  EXPECT_EQ(m_doc.m_scripts[script].steps[1].spare5, 7);
  EXPECT_EQ(editor.Selected(), 2);

  // Copying in the Script List overwrites the shared kind, which disables Paste here. Forcing the
  // kind back to -2 makes Paste append the clip that the Script List's copy left.
  ScriptListEditor list(m_doc, m_sink, m_clipkind, [](int, const std::function<void()>& ended) { ended(); });
  AddScript("Other", {5});
  list.Select("Other");
  list.Copy();
  EXPECT_FALSE(editor.CanPaste());
  m_clipkind = -2;
  editor.Select(std::nullopt);
  editor.PasteStep();
  EXPECT_EQ(m_doc.m_scripts[script].steps[4].code, 0) << "the copied Script brought an empty step slot";
}

// CheckClose trims the label, then checks IF nesting before the label and selects the unmatched
// IF. The trimmed "p u M P" passes CheckClose, yet CommitLabel refuses it as taken by Pump, so
// that duplicate check ignores letter case and spaces. Labels used by a variable or a conditional
// are accepted.
TEST_F(ScriptConfiguration, CloseChecksTheLabelThenTheNestingThenOtherScripts) {
  AddScript("Pump");
  VariableRecord variable;
  variable.idlabel = "Level";
  m_doc.m_variables.Add(variable);
  ConditionalRecord conditional;
  conditional.idlabel = "Alarm";
  m_doc.m_conditionals.Add(conditional);
  const int script = AddScript("Fill", {kStepIf, kStepTransmitCommand});
  ScriptConfigurationEditor& editor = Editor(script);

  std::string label = "  p u M P ";
  EXPECT_EQ(editor.CheckClose(label), CloseRefusal::Nesting);
  EXPECT_EQ(label, "p u M P");
  EXPECT_EQ(editor.Selected(), 0);
  m_doc.m_scripts[script].steps.Add(NewScriptStep(kStepEndIf));
  EXPECT_EQ(editor.CheckClose(label), CloseRefusal::None);
  EXPECT_FALSE(editor.CommitLabel(label));
  EXPECT_EQ(m_doc.m_scripts[script].idlabel, "Fill");
  EXPECT_EQ(m_doc.m_scripts[script].steps.Count(), 3);

  label = "1 2";
  EXPECT_EQ(editor.CheckClose(label), CloseRefusal::Label);
  EXPECT_FALSE(m_doc.IsModified());
  for (const char* taken : {"Level", "Alarm"}) {
    label = taken;
    ASSERT_EQ(editor.CheckClose(label), CloseRefusal::None);
    EXPECT_TRUE(editor.CommitLabel(label));
    EXPECT_EQ(m_doc.m_scripts[script].idlabel, taken);
  }
  EXPECT_TRUE(m_doc.IsModified());
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{
                "Entry Error: <IF> function without a subsequent \r<End IF> function in this grouping level.",
                "Entry Error: The ID Label \"p u M P\" already exists. You \rmust rename the Script before "
                "continuing.",
                "Entry Error: ID label must contain at least one non-numerical character."}));
}

// Two scripts share one action label, and the label may be empty, yet no check fires. CommitLabel
// returns true without changing the label or marking the document modified.
TEST_F(ScriptConfiguration, AnActionScriptsLabelIsNeitherCheckedNorChanged) {
  const std::string action = std::string(70, 'C') + kActionScriptMarker;
  AddScript(action);
  const int script = AddScript(action);
  ScriptConfigurationEditor& editor = Editor(script);
  EXPECT_TRUE(editor.IsActionScript());
  std::string label = "";
  EXPECT_EQ(editor.CheckClose(label), CloseRefusal::None);
  EXPECT_TRUE(editor.CommitLabel(label));
  EXPECT_EQ(m_doc.m_scripts[script].idlabel, action);
  EXPECT_TRUE(m_sink.shown.empty());
  EXPECT_FALSE(m_doc.IsModified());
}

}  // namespace
}  // namespace korvix
