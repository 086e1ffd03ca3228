/*
 * Checks and applies the fields of the Conditional Properties editor. CheckConditionalFields is
 * the full check before closing: it trims the label, cleans the expression, checks the syntax
 * against namelist and requires a non-empty expression, naming the first field that failed.
 * CheckEditScriptFields only limits lengths before the action Script is opened. ConditionalEditor
 * applies the fields, refusing a label another Conditional holds before anything is renamed.
 */
#include "automationedit/conditional_properties.h"

#include "automation/unique_labels.h"
#include "automationedit/action_scripts.h"
#include "expressions/expression_syntax.h"
#include "properties/data_exchange.h"
#include "properties/entry_report.h"
#include "properties/entry_validation.h"
#include "properties/shared_checks.h"

namespace korvix {

namespace {

constexpr const char* kNoExpressionMessage = "Conditional must contain an expression.";
constexpr const char* kTakenAtCloseLead = "The ID Label \"";
constexpr const char* kTakenAtEditScriptLead = "The Object ID Label \"";
constexpr const char* kTakenTail = "\" already exists. You \rmust rename the Conditional before continuing.";

std::optional<ConditionalField> LabelRefusal(MessageSink& sink, const std::string& label) {
  // The length check comes first and short-circuits, so only one problem is shown. A refusal names
  // the label field.
  if (!ReportEntryProblem(sink, TextLengthProblem(label, kConditionalLabelLimit)) || !CheckIdLabel(sink, label))
    return ConditionalField::IdLabel;
  return std::nullopt;
}

}  // namespace

ConditionalFields ConditionalFieldsOf(const ConditionalRecord& conditional) {
  return {conditional.idlabel, conditional.expression};
}

std::optional<ConditionalField> CheckConditionalFields(MessageSink& sink, ConditionalFields& fields,
                                                       const std::string& namelist) {
  fields.m_idlabel = TrimWhiteSpace(fields.m_idlabel);
  // Shown cleaned even when the label is refused.
  NormalizeExpression(fields.m_expression);
  if (const auto refused = LabelRefusal(sink, fields.m_idlabel)) return refused;
  // An empty expression is refused only once the syntax check has passed.
  if (!CheckScriptConditionalText(sink, fields.m_expression, namelist)) return ConditionalField::Expression;
  if (fields.m_expression.empty()) {
    sink.Show(kEntryErrorCaption, kNoExpressionMessage, MessageIcon::Warning);
    return ConditionalField::Expression;
  }
  return std::nullopt;
}

// Nothing is trimmed or cleaned here, and only the expression's length is checked.
std::optional<ConditionalField> CheckEditScriptFields(MessageSink& sink, const ConditionalFields& fields) {
  if (const auto refused = LabelRefusal(sink, fields.m_idlabel)) return refused;
  if (!ReportEntryProblem(sink, TextLengthProblem(fields.m_expression, kConditionalExpressionLimit)))
    return ConditionalField::Expression;
  return std::nullopt;
}

ConditionalEditor::ConditionalEditor(CKorvixDoc& doc, MessageSink& sink, int index, EditScriptThen editscript)
    : m_doc(doc), m_sink(sink), m_index(index), m_editscript(std::move(editscript)) {}

bool ConditionalEditor::RefusedAsTaken(const std::string& label, const char* lead) {
  // A label that MakeUniqueLabel would change, with this Conditional's index passed, counts as
  // taken.
  if (MakeUniqueLabel(m_doc.m_conditionals, label, m_index) == label) return false;
  m_sink.Show(kEntryErrorCaption, lead + label + kTakenTail, MessageIcon::Warning);
  return true;
}

bool ConditionalEditor::EditScript(const std::string& idlabel, std::function<void()> then) {
  if (RefusedAsTaken(idlabel, kTakenAtEditScriptLead)) return false;
  // Without an action Script nothing is renamed, but then still runs and true is returned, so the
  // caller goes on.
  if (EnsureActionScript(m_doc, m_sink, m_index) < 0) {
    if (then) then();
    return true;
  }
  // The action Script is looked up under the new label, after the rename.
  RenameConditional(m_doc, m_index, idlabel);
  m_doc.SetModifiedFlag();
  m_editscript(FindActionScript(m_doc, idlabel), std::move(then));
  return true;
}

bool ConditionalEditor::Close(const ConditionalFields& fields) {
  if (RefusedAsTaken(fields.m_idlabel, kTakenAtCloseLead)) return false;
  RenameConditional(m_doc, m_index, fields.m_idlabel);
  m_doc.m_conditionals[m_index].expression = fields.m_expression;
  m_doc.SetModifiedFlag();
  return true;
}

ScriptStepList* ConditionalEditor::ActionSteps() {
  const int action = FindActionScript(m_doc, m_doc.m_conditionals[m_index].idlabel);
  // nullptr when no action Script holds the current label.
  return action >= 0 ? &m_doc.m_scripts[action].steps : nullptr;
}

}  // namespace korvix
