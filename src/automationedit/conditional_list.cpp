/*
 * Keeps the Conditional List's state: m_lines holds the Conditionals' labels sorted, and
 * m_selected holds the selected label, resolved to an index at each request. Each change keeps a
 * Conditional and its action Script together. New and Paste add both, Delete removes both, and
 * Copy puts both in the Spare(0) slots and sets the shared clip kind. New and Edit hand over to
 * the properties editor with a callback that refills and reselects once that editor has ended.
 */
#include "automationedit/conditional_list.h"

#include <algorithm>

#include "automation/unique_labels.h"
#include "automationedit/action_scripts.h"
#include "editor/id_labels.h"
#include "editorloop/editor_loop.h"

namespace korvix {

namespace {
constexpr const char* kNewLabelPrefix = "Conditional";
}  // namespace

ConditionalListEditor::ConditionalListEditor(CKorvixDoc& doc, MessageSink& sink, int& clipkind,
                                             EditConditional editconditional)
    : LabelListEditor(doc, sink, clipkind), m_editconditional(std::move(editconditional)) {
  Refill();
}

bool ConditionalListEditor::CanPaste() const { return m_clipkind == static_cast<int>(ClipKind::Conditional); }

void ConditionalListEditor::Refill() {
  m_lines.clear();
  for (const ConditionalRecord& conditional : m_doc.m_conditionals) m_lines.push_back(conditional.idlabel);
  // A stable sort keeps labels that compare equal in document order.
  std::stable_sort(m_lines.begin(), m_lines.end(), ListLineLess);
}

// The label is stored, not the index, so the selection follows the Conditional through re-sorting.
// An index out of range clears the selection.
void ConditionalListEditor::SelectLabelAt(int index) {
  if (index >= 0 && index < m_doc.m_conditionals.Count()) {
    m_selected = m_doc.m_conditionals[index].idlabel;
  } else {
    m_selected.reset();
  }
}

int ConditionalListEditor::SelectedIndex() const {
  if (!m_selected) return -1;
  for (int i = 0; i < m_doc.m_conditionals.Count(); ++i) {
    if (m_doc.m_conditionals[i].idlabel == *m_selected) return i;
  }
  return -1;
}

// The label skips the Conditionals' own labels too: two News would
// otherwise share one label and so one action Script.
void ConditionalListEditor::New(std::function<void()> done) {
  if (RefusedForConditionalLimits(m_doc, m_sink)) return;
  ConditionalRecord conditional;
  conditional.idlabel = MakeUniqueIdLabel(m_doc, kNewLabelPrefix, ConditionalLabels::Skipped);
  ScriptRecord action;
  action.idlabel = ActionScriptLabel(conditional.idlabel);
  const int index = m_doc.m_conditionals.Add(std::move(conditional));
  m_doc.m_scripts.Add(std::move(action));
  // Both records stay even when the properties editor is cancelled, so the
  // project has changed either way.
  m_doc.SetModifiedFlag();
  // The callback reselects by index, so a rename in the properties editor still selects this
  // Conditional under its new label.
  m_editconditional(index, [this, index, done = std::move(done)] {
    Refill();
    SelectLabelAt(index);
    if (done) done();
  });
}

void ConditionalListEditor::Edit(std::function<void()> done) {
  const int index = SelectedIndex();
  // Without an action Script, the properties editor is not opened.
  if (index < 0 || EnsureActionScript(m_doc, m_sink, index) < 0) return;
  m_editconditional(index, [this, index, done = std::move(done)] {
    Refill();
    SelectLabelAt(index);
    if (done) done();
  });
}

void ConditionalListEditor::Delete() {
  const int index = SelectedIndex();
  m_selected.reset();
  if (index >= 0) {
    // The action Script is found by the Conditional's label, so it is looked up before the
    // Conditional is removed.
    const int action = FindActionScript(m_doc, m_doc.m_conditionals[index].idlabel);
    if (action >= 0) m_doc.m_scripts.Remove(action);
    m_doc.m_conditionals.Remove(index);
    m_doc.SetModifiedFlag();
  }
  Refill();
}

void ConditionalListEditor::Copy() {
  const int index = SelectedIndex();
  if (index < 0) return;
  const int action = EnsureActionScript(m_doc, m_sink, index);
  if (action < 0) return;
  m_doc.m_scripts.Spare(0) = m_doc.m_scripts[action];
  m_doc.m_conditionals.Spare(0) = m_doc.m_conditionals[index];
  m_selected.reset();
  m_clipkind = static_cast<int>(ClipKind::Conditional);
}

void ConditionalListEditor::Paste() {
  if (!CanPaste() || RefusedForConditionalLimits(m_doc, m_sink)) return;
  ConditionalRecord conditional = m_doc.m_conditionals.Spare(0);
  // The copy's label is made unique among the Conditionals, and its action Script takes the label
  // derived from it. The clipboard is left as it is, so pasting can repeat.
  conditional.idlabel = MakeUniqueLabel(m_doc.m_conditionals, conditional.idlabel, m_doc.m_conditionals.Count());
  ScriptRecord action = m_doc.m_scripts.Spare(0);
  action.idlabel = ActionScriptLabel(conditional.idlabel);
  m_doc.m_scripts.Add(std::move(action));
  const int index = m_doc.m_conditionals.Add(std::move(conditional));
  Refill();
  SelectLabelAt(index);
  m_doc.SetModifiedFlag();
}

TextFileOutcome ConditionalListEditor::Import(const TextFileJob& job, TextMemFile& memfile) {
  const TextFileOutcome outcome = ImportConditionals(m_doc, job, memfile);
  m_selected.reset();
  Refill();
  return outcome;
}

}  // namespace korvix
