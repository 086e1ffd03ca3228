/*
 * Serves the Script List requests against the document's Scripts. The shown lines are the labels
 * of the Scripts not marked as action Scripts, re-sorted by Refill after every change. The
 * selection is kept as a label and turned back into a document index by a scan on each request.
 * New and Edit hand that index to the configuration editor and refill and reselect only in the
 * continuation it runs afterwards. Copy and Paste go through the Scripts' spare slot 0 and the
 * clipboard kind shared with the other list editors.
 */
#include "automationedit/script_list.h"

#include <algorithm>

#include "automation/unique_labels.h"
#include "editor/id_labels.h"
#include "editor/page_editor.h"
#include "editorloop/editor_loop.h"

namespace korvix {

namespace {

constexpr const char* kNewScriptPrefix = "Script";

// A label holding kActionScriptMarker anywhere hides its Script from the list and from
// IndexOfLine.
bool IsHidden(const ScriptRecord& script) { return script.idlabel.find(kActionScriptMarker) != std::string::npos; }

}  // namespace

ScriptListEditor::ScriptListEditor(CKorvixDoc& doc, MessageSink& sink, int& clipkind,
                                   EditConfiguration editconfiguration)
    : LabelListEditor(doc, sink, clipkind), m_editconfiguration(std::move(editconfiguration)) {
  // Filled at once, so the first request already finds lines.
  Refill();
}

bool ScriptListEditor::CanPaste() const { return m_clipkind == static_cast<int>(ClipKind::Script); }

void ScriptListEditor::Refill() {
  m_lines.clear();
  for (const ScriptRecord& script : m_doc.m_scripts) {
    if (!IsHidden(script)) m_lines.push_back(script.idlabel);
  }
  // The stable sort keeps lines that ListLineLess ranks equal, such as duplicate labels from an
  // import, in document order.
  std::stable_sort(m_lines.begin(), m_lines.end(), ListLineLess);
}

// An index out of range, such as -1, clears the selection instead of reading past the Scripts.
void ScriptListEditor::SelectLabelAt(int index) {
  if (index >= 0 && index < m_doc.m_scripts.Count()) {
    m_selected = m_doc.m_scripts[index].idlabel;
  } else {
    m_selected.reset();
  }
}

int ScriptListEditor::IndexOfLine(const std::string& line) const {
  for (int i = 0; i < m_doc.m_scripts.Count(); ++i) {
    const ScriptRecord& script = m_doc.m_scripts[i];
    if (!IsHidden(script) && script.idlabel == line) return i;
  }
  return -1;
}

bool ScriptListEditor::RefusedAtLimit() {
  if (!m_doc.m_scripts.IsFull()) return false;
  m_sink.Show(kOverLimitCaption, kTooManyScriptsMessage, MessageIcon::Warning);
  return true;
}

// The Script is added before the editor opens, so the editor works on the stored record; the shown
// code never removes it again, whatever the editor did.
void ScriptListEditor::New(std::function<void()> done) {
  if (RefusedAtLimit()) return;
  ScriptRecord script;
  script.idlabel = MakeUniqueIdLabel(m_doc, kNewScriptPrefix);
  const int index = m_doc.m_scripts.Add(std::move(script));
  m_editconfiguration(index, [this, index, done = std::move(done)] {
    Refill();
    SelectLabelAt(index);
    m_doc.SetModifiedFlag();
    if (done) done();
  });
}

void ScriptListEditor::Edit(std::function<void()> done) {
  if (!m_selected) return;
  // A selected label that no longer matches a visible Script opens nothing.
  const int index = IndexOfLine(*m_selected);
  if (index < 0) return;
  m_editconfiguration(index, [this, index, done = std::move(done)] {
    Refill();
    SelectLabelAt(index);
    if (done) done();
  });
}

void ScriptListEditor::Delete() {
  if (!m_selected) return;
  const int index = IndexOfLine(*m_selected);
  // Cleared before the removal so the selection never names a Script that is gone; the list is
  // refilled even when nothing matched.
  m_selected.reset();
  if (index >= 0) {
    m_doc.m_scripts.Remove(index);
    m_doc.SetModifiedFlag();
  }
  Refill();
}

void ScriptListEditor::Copy() {
  if (!m_selected) return;
  const int index = IndexOfLine(*m_selected);
  if (index < 0) return;
  // The whole record, label included, is copied; setting the shared kind makes every list editor's
  // Paste check follow this Copy.
  m_doc.m_scripts.Spare(0) = m_doc.m_scripts[index];
  m_selected.reset();
  m_clipkind = static_cast<int>(ClipKind::Script);
}

void ScriptListEditor::Paste() {
  if (!CanPaste() || RefusedAtLimit()) return;
  ScriptRecord pasted = m_doc.m_scripts.Spare(0);
  // The spare slot keeps the original label, so repeated pastes each get a label that
  // MakeUniqueLabel derives afresh from the current Scripts.
  pasted.idlabel = MakeUniqueLabel(m_doc.m_scripts, pasted.idlabel, m_doc.m_scripts.Count());
  const int index = m_doc.m_scripts.Add(std::move(pasted));
  Refill();
  SelectLabelAt(index);
  m_doc.SetModifiedFlag();
}

TextFileOutcome ScriptListEditor::Import(const TextFileJob& job, TextMemFile& memfile) {
  const TextFileOutcome outcome = ImportScripts(m_doc, job, memfile);
  // Imported Scripts may change which Script a label names, so the selection is dropped.
  m_selected.reset();
  Refill();
  return outcome;
}

}  // namespace korvix
