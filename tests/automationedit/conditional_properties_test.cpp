/*
 * Tests the checks and the editor behind a single conditional's properties dialog.
 * CheckConditionalFields cleans both fields in place, then validates them, and returns the field
 * to focus for the first problem, or nullopt when they pass. CheckEditScriptFields checks only the
 * label as typed and the expression length. ConditionalEditor works on one conditional index of
 * the document: Close refuses a label held by another conditional and otherwise commits both
 * fields, while EditScript commits the label at once and then opens the action script through a
 * callback.
 */
#include "automationedit/conditional_properties.h"

#include <gtest/gtest.h>

#include "automationedit/action_scripts.h"
#include "platform/testing/recording_message_sink.h"
#include "properties/name_list.h"

namespace korvix {
namespace {

// The duplicate-label refusals differ: Close says "ID Label" and EditScript says "Object ID
// Label".
constexpr const char* kTakenAtClose =
    "Entry Error: The ID Label \"alarm\" already exists. You \rmust rename the Conditional before continuing.";
constexpr const char* kTakenAtEditScript =
    "Entry Error: The Object ID Label \"alarm\" already exists. You \rmust rename the Conditional before "
    "continuing.";
const std::string kA0(1, kActionScriptMarker);

VariableRecord NamedVariable(const char* label) {
  VariableRecord variable;
  variable.idlabel = label;
  return variable;
}

std::vector<std::string> Messages(const RecordingMessageSink& sink) {
  std::vector<std::string> texts;
  for (const auto& shown : sink.shown) texts.push_back(shown.caption + ": " + shown.text);
  return texts;
}

// The name list is built from a document holding the variable Tank, so an unbraced "Tank" in an
// expression raises a question. The cases show the order of checks: cleaning, an empty expression,
// expression syntax, the label, then the lengths, and finally the unbraced-label question.
// Cleaning trims the label, spaces out operators, upper-cases AND and OR, and trims around line
// breaks.
TEST(ConditionalProperties, CloseChecksInOrderAndShowsTheCleanedFields) {
  CKorvixDoc doc;
  doc.m_variables.Add(NamedVariable("Tank"));
  const std::string namelist = BuildNameList(doc);
  struct Case {
    const char* what;
    ConditionalFields fields;
    std::vector<MessageResult> answers;
    std::optional<ConditionalField> focus;
    std::vector<std::string> messages;
    ConditionalFields shown;
  } cases[] = {
      {"cleaned and accepted", {" Alarm\t", "a>=b and c<>d"}, {}, std::nullopt, {}, {"Alarm", "a >= b AND c <> d"}},
      {"two lines", {"Alarm", "{a} > 1 \r\n or {b} < 2"}, {}, std::nullopt, {}, {"Alarm", "{a} > 1\r\nOR {b} < 2"}},
      {"no expression",
       {"Alarm", "  "},
       {},
       ConditionalField::Expression,
       {"Entry Error: Conditional must contain an expression."},
       {"Alarm", ""}},
      {"the expression before anything else of the document",
       {"Alarm", "{Tank} >"},
       {},
       ConditionalField::Expression,
       {"Entry Error: The expression is missing a right-side operand."},
       {"Alarm", "{Tank} >"}},
      {"a bad label",
       {"12", "{a} = 1"},
       {},
       ConditionalField::IdLabel,
       {"Entry Error: ID label must contain at least one non-numerical character."},
       {"12", "{a} = 1"}},
      {"a long label",
       {std::string(71, 'x'), "{a} = 1"},
       {},
       ConditionalField::IdLabel,
       {"Entry Error: Please enter no more than 70 characters."},
       {std::string(71, 'x'), "{a} = 1"}},
      {"a long expression",
       {"Alarm", "{a} = " + std::string(995, '1')},
       {},
       ConditionalField::Expression,
       {"Entry Error: Please enter no more than 1000 characters."},
       {"Alarm", "{a} = " + std::string(995, '1')}},
      {"an unbraced label, going back",
       {"Alarm", "Tank > 5"},
       {MessageResult::Yes},
       ConditionalField::Expression,
       {"Possible Entry Error: Your text contains the ID label \"Tank\". \rIf "
        "intending to use the value of this object, \renclose it in curly braces "
        "like this {Tank}. \rDo you wish to go back and edit?"},
       {"Alarm", "Tank > 5"}},
      {"an unbraced label, going on",
       {"Alarm", "Tank > 5"},
       {MessageResult::No},
       std::nullopt,
       {"*"},
       {"Alarm", "Tank > 5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingMessageSink sink;
    // Queued replies are given to questions in the order they are asked. Answering Yes returns
    // focus to Expression, and No lets the check pass.
    sink.answers.assign(c.answers.begin(), c.answers.end());
    ConditionalFields fields = c.fields;
    EXPECT_EQ(CheckConditionalFields(sink, fields, namelist), c.focus);
    // The "*" marker checks only that exactly one question was shown, not its text.
    if (c.messages == std::vector<std::string>{"*"})
      EXPECT_EQ(sink.shown.size(), 1u);
    else
      EXPECT_EQ(Messages(sink), c.messages);
    // The cleaned values stay in the fields even when a check fails; for example, "  " becomes ""
    // in the "no expression" case.
    EXPECT_EQ(fields.m_idlabel, c.shown.m_idlabel);
    EXPECT_EQ(fields.m_expression, c.shown.m_expression);
  }
}

// An incomplete expression passes here, because only the length is checked. The braces in "
// {Alarm} " make the label fail. Each refusal shows one message.
TEST(ConditionalProperties, EditScriptChecksTheLabelAsTyped) {
  RecordingMessageSink sink;
  EXPECT_EQ(CheckEditScriptFields(sink, {" Alarm ", "anything >"}), std::nullopt);
  EXPECT_EQ(CheckEditScriptFields(sink, {" {Alarm} ", ""}), ConditionalField::IdLabel);
  EXPECT_EQ(CheckEditScriptFields(sink, {"Alarm", std::string(1001, 'x')}), ConditionalField::Expression);
  EXPECT_EQ(sink.shown.size(), 2u);
}

class ConditionalEditing : public ::testing::Test {
protected:
  // Alarm and Guard are at indices 0 and 1, with their action scripts at the same indices, and
  // Level is a variable label for the cross-kind case.
  void SetUp() override {
    for (const char* label : {"Alarm", "Guard"}) {
      ConditionalRecord conditional;
      conditional.idlabel = label;
      conditional.expression = "{a} = 1";
      m_doc.m_conditionals.Add(conditional);
      ScriptRecord action;
      action.idlabel = ActionScriptLabel(label);
      m_doc.m_scripts.Add(action);
    }
    m_doc.m_variables.Add(NamedVariable("Level"));
  }

  // Edits Guard; the Script editor adds one step.
  ConditionalEditor Editor() {
    // The editor is bound to index 1 (Guard). The callback records which script was opened and
    // adds one step to it, as an edit in the Script editor would.
    return ConditionalEditor(m_doc, m_sink, 1, [this](int script, const std::function<void()>& ended) {
      m_opened.push_back(m_doc.m_scripts[script].idlabel);
      m_doc.m_scripts[script].steps.Add(ScriptStep{});
      if (ended) ended();
    });
  }

  CKorvixDoc m_doc;
  RecordingMessageSink m_sink;
  std::vector<std::string> m_opened;
};

// "alarm" differs from Alarm only in letter case and is still refused, by both EditScript and
// Close, with the document left unchanged. Guard's own label in another case, and a variable's
// label, are accepted, and Close renames the action script to match.
TEST_F(ConditionalEditing, AnotherConditionalsLabelIsRefusedButNotObjectsOrItsOwn) {
  ConditionalEditor editor = Editor();
  EXPECT_FALSE(editor.EditScript("alarm", {}));
  EXPECT_FALSE(editor.Close({"alarm", "{b} = 2"}));
  EXPECT_EQ(Messages(m_sink), (std::vector<std::string>{kTakenAtEditScript, kTakenAtClose}));
  EXPECT_TRUE(m_opened.empty());
  EXPECT_EQ(m_doc.m_conditionals[1].idlabel, "Guard");
  EXPECT_EQ(m_doc.m_conditionals[1].expression, "{a} = 1");
  EXPECT_FALSE(m_doc.IsModified());

  for (const char* label : {"GUARD", "Level"}) {
    SCOPED_TRACE(label);
    EXPECT_TRUE(editor.Close({label, "{b} = 2"}));
    EXPECT_EQ(m_doc.m_conditionals[1].idlabel, label);
    EXPECT_EQ(m_doc.m_scripts[1].idlabel, ActionScriptLabel(label));
    EXPECT_EQ(m_doc.m_conditionals[1].expression, "{b} = 2");
  }
  // The accepted closes add no messages to the two refusals.
  EXPECT_EQ(m_sink.shown.size(), 2u);
  EXPECT_TRUE(m_doc.IsModified());
}

// EditScript stores the label untrimmed ("Beacon ") and renames the action script before opening
// it, so a later Cancel keeps both the rename and the step. Close then trims the label and renames
// the action script again.
TEST_F(ConditionalEditing, EditScriptCommitsTheRenameAtOnceAndCloseTrimsIt) {
  ConditionalEditor editor = Editor();
  ASSERT_TRUE(editor.EditScript("Beacon ", {}));
  EXPECT_EQ(m_opened, std::vector<std::string>{"Beacon " + kA0});
  EXPECT_EQ(m_doc.m_conditionals[1].idlabel, "Beacon ");
  ASSERT_NE(editor.ActionSteps(), nullptr);
  EXPECT_EQ(editor.ActionSteps()->Count(), 1);
  EXPECT_TRUE(m_doc.IsModified());
  // A Cancel now keeps the rename and the step; the expression never changed.
  EXPECT_EQ(m_doc.m_conditionals[1].expression, "{a} = 1");

  ASSERT_TRUE(editor.Close({"Beacon", "{b} = 2"}));
  EXPECT_EQ(m_doc.m_conditionals[1].idlabel, "Beacon");
  EXPECT_EQ(m_doc.m_scripts[1].idlabel, "Beacon" + kA0);
  EXPECT_EQ(m_doc.m_scripts[1].steps.Count(), 1);
  EXPECT_EQ(m_doc.m_scripts[0].idlabel, "Alarm" + kA0);
}

// A label at kConditionalLabelLimit gives an action label one byte longer, 71 here, with the
// marker last.
TEST_F(ConditionalEditing, TheActionLabelIsOneByteLongerThanTheLongestLabel) {
  const std::string label(kConditionalLabelLimit, 'L');
  ConditionalEditor editor = Editor();
  ASSERT_TRUE(editor.EditScript(label, {}));
  ASSERT_EQ(m_opened.size(), 1u);
  EXPECT_EQ(m_opened[0].size(), 71u);
  EXPECT_EQ(m_opened[0].back(), kActionScriptMarker);
}

// Removing script 1 leaves Guard without an action script, so ActionSteps is null until EditScript
// creates the script, with no message, and opens it.
TEST_F(ConditionalEditing, EditScriptMakesAMissingActionScriptFirst) {
  m_doc.m_scripts.Remove(1);
  ConditionalEditor editor = Editor();
  EXPECT_EQ(editor.ActionSteps(), nullptr);
  ASSERT_TRUE(editor.EditScript("Guard", {}));
  EXPECT_EQ(m_opened, std::vector<std::string>{"Guard" + kA0});
  ASSERT_NE(editor.ActionSteps(), nullptr);
  EXPECT_EQ(editor.ActionSteps()->Count(), 1);
  EXPECT_TRUE(m_sink.shown.empty());
}

}  // namespace
}  // namespace korvix
