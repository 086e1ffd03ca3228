/*
 * Registers the Run-Loop Scripts command and runs the chain of Script editors: the modeless Script
 * List, one modeless Script Configuration window per edited Script, and modal dialogs for single
 * steps. Each modeless editor keeps its dialog, refusal sink and editor in a shared session held
 * by the EditorLoop's end callback, while m_window tracks the innermost open one so modal dialogs
 * open over it and the outer window comes back when it ends. Editing a Script from the list hands
 * a then callback to the configuration editor, run once that editor ends. Step editing dispatches
 * on the step code to a matching dialog and marks the document modified when a step changed.
 */
#include "ui/automation/script_editors_ui.h"

#include "app/command_ids.h"
#include "automation/script_text_files.h"
#include "automation/step_codes.h"
#include "automationedit/script_configuration.h"
#include "automationedit/script_list.h"
#include "automationedit/script_step_properties.h"
#include "editorloop/editor_message_sink.h"
#include "properties/name_list.h"
#include "properties/shared_checks.h"
#include "ui/automation/list_editor_requests.h"
#include "ui/automation/run_loop_settings_ui.h"
#include "ui/automation/script_conditional_dlg.h"
#include "ui/automation/script_configuration_dlg.h"
#include "ui/automation/script_list_dlg.h"
#include "ui/automation/script_step_dlg.h"
#include "ui/automation/text_file_request.h"
#include "ui/properties/action_dialogs.h"
#include "ui/properties/math_conversion_dlg.h"
#include "ui/shell/main_frame.h"

namespace korvix {

namespace {

constexpr char kScriptsText[] = "Scripts";
// Step codes that get their own dialog here; the conditional codes come from step_codes.h.
constexpr int kStepMathConversion = 20;
constexpr int kStepSendEmail = 27;
constexpr int kStepPrintLabel = 31;
constexpr const char* kIfExplain =
    "If this expression evaluates to TRUE, any subsequent Steps will be \rexecuted until reaching an \"Else IF\", "
    "\"Else\", or \"End IF\" statement.";
constexpr const char* kExitLoopExplain =
    "If this expression evaluates to TRUE, the current Loop will be exited \rand the Script will jump to the "
    "corresponding \"End Loop\" statement.";

}  // namespace

CScriptEditorsUi::CScriptEditorsUi(CMainFrame& frame, CKorvixDoc& doc, Profile& profile, MessageSink& messages,
                                   EditorLoop& editors, CRunLoopSettingsUi& settings, EmailReporter& reports,
                                   MillisecondClock& clock)
    : m_frame(frame),
      m_doc(doc),
      m_profile(profile),
      m_messages(messages),
      m_editors(editors),
      m_settings(settings),
      m_reports(reports),
      m_chooser(ColorSelectChooser(profile)),
      m_memfile(messages, clock) {
  // A shortcut or a stale menu may still reach the handler outside edit
  // mode; the settings' menu update sets the command with theirs.
  m_frame.AddCommand(kRunLoopMenu, ID_RUNLOOP_SCRIPTS, kScriptsText, [this] {
    if (m_settings.EditModeCommandEnabled()) OnRunLoopScripts();
  });
}

// m_window is a QPointer, so a destroyed editor window reads null and modal dialogs fall back to
// the main frame.
QWidget* CScriptEditorsUi::DialogParent() const { return m_window ? m_window.data() : static_cast<QWidget*>(&m_frame); }

namespace {

// The Script List and what its requests share, alive until it ended.
struct ScriptListSession {
  // The sink must exist before the editor that takes it, and the dialog before the file requests
  // that take it; the field order keeps both.
  ScriptListSession(QWidget* frame, EditorLoop& editors, MessageSink& messages, CKorvixDoc& doc,
                    ScriptListEditor::EditConfiguration configure)
      : dialog(frame),
        refusals(editors),
        editor(doc, refusals, editors.m_clipkind, std::move(configure)),
        files(dialog, frame, messages, kScriptsFileName) {}
  CScriptListDlg dialog;
  EditorMessageSink refusals;
  ScriptListEditor editor;
  TextFileRequests files;
};

// One Script's configuration editor, alive until it ended.
struct ScriptConfigurationSession {
  // Here the editor is declared before the dialog, because the dialog is built from the editor's
  // Label and IsActionScript.
  ScriptConfigurationSession(QWidget* frame, Profile& profile, EditorLoop& editors, CKorvixDoc& doc, int script,
                             std::function<bool(int)> editstep)
      : refusals(editors),
        editor(doc, refusals, editors.m_clipkind, script, std::move(editstep)),
        dialog(frame, profile, editor.Label(), editor.IsActionScript()) {}
  EditorMessageSink refusals;
  ScriptConfigurationEditor editor;
  CScriptConfigurationDlg dialog;
};

}  // namespace

void CScriptEditorsUi::OnRunLoopScripts() {
  auto session = std::make_shared<ScriptListSession>(
      &m_frame, m_editors, m_messages, m_doc,
      [this](int index, std::function<void()> then) { EditScriptConfiguration(index, std::move(then)); });
  CScriptListDlg& dialog = session->dialog;
  ScriptListEditor& editor = session->editor;
  TextFileRequests& files = session->files;
  // Saving and replacing m_window makes this list the parent for modal dialogs until it ends.
  QPointer<QWidget> outer = m_window;
  m_window = &dialog;
  const ListEditorRequests list(dialog, editor);
  EditorPass pass = list.Pass(list.Continued(&ScriptListEditor::New), list.Continued(&ScriptListEditor::Edit));
  pass.requests.push_back(
      {&dialog.m_exportrequest, [this, list, &files] { files.Export(ScriptsExport(m_doc), [list] { list.Show(); }); }});
  // Each imported file job goes to the editor with the shared m_memfile; the list is redrawn right
  // after Import returns.
  pass.requests.push_back({&dialog.m_importrequest, [this, list, &files, &editor] {
                             files.Import(
                                 [this, &editor](const TextFileJob& job) { return editor.Import(job, m_memfile); });
                             list.Show();
                           }});
  list.Show();
  dialog.ShowEditor();
  // The end callback keeps the session alive and restores the outer window however the list ended.
  m_editors.Open(dialog, std::move(pass), [this, session, outer](EditorEnd) { m_window = outer; });
}

void CScriptEditorsUi::EditScriptConfiguration(int script, std::function<void()> then) {
  auto session = std::make_shared<ScriptConfigurationSession>(
      &m_frame, m_profile, m_editors, m_doc, script, [this, script](int step) { return EditScriptStep(script, step); });
  ScriptConfigurationEditor& editor = session->editor;
  CScriptConfigurationDlg& dialog = session->dialog;
  QPointer<QWidget> outer = m_window;
  m_window = &dialog;
  // Redraws the step list from the editor and selects its current step, with -1 for none.
  const auto show = [&dialog, &editor] { dialog.FillScriptStepList(editor.Lines(), editor.Selected().value_or(-1)); };
  const auto serve = [&dialog, &editor, show](void (ScriptConfigurationEditor::*request)()) {
    return [&dialog, &editor, show, request] {
      // Each request first copies the visible selection into the editor, so it acts on the row the
      // user sees, then redraws.
      editor.Select(dialog.SelectedStep());
      (editor.*request)();
      show();
    };
  };
  const auto add = [&dialog, &editor, show] {
    editor.Select(dialog.SelectedStep());
    // AddStep gets the selected palette line as text after the editor learned the selected step.
    editor.AddStep(dialog.PaletteLine());
    show();
  };
  const auto close = [&dialog, &editor, show] {
    std::string label = dialog.IdLabel();
    // An action Script's label cannot be edited, so it is checked as shown; any other label is
    // trimmed and shown trimmed before the check.
    if (!editor.IsActionScript()) {
      label = TrimEntry(label);
      dialog.ShowIdLabel(label);
    }
    const CloseRefusal refusal = editor.CheckClose(label);
    // A nesting refusal keeps the window open, clears the palette choice and redraws the list.
    if (refusal == CloseRefusal::Nesting) {
      dialog.ClearPaletteSelection();
      show();
      return;
    }
    // A label refusal, or a label CommitLabel does not take, leaves the window open with the ID
    // Label focused and selected.
    if (refusal == CloseRefusal::Label || !editor.CommitLabel(label)) {
      dialog.FocusIdLabel();
      return;
    }
    // Every refusal above returns before this line, so m_open is cleared only once the label is
    // committed.
    dialog.m_open = 0;
  };
  EditorPass pass;
  pass.requests = {{&dialog.m_addstep, add},
                   {&dialog.m_editstep, serve(&ScriptConfigurationEditor::EditStep)},
                   {&dialog.m_deletestep, serve(&ScriptConfigurationEditor::DeleteStep)},
                   {&dialog.m_moveup, serve(&ScriptConfigurationEditor::MoveUp)},
                   {&dialog.m_movedown, serve(&ScriptConfigurationEditor::MoveDown)},
                   {&dialog.m_copystep, serve(&ScriptConfigurationEditor::CopyStep)},
                   {&dialog.m_pastestep, serve(&ScriptConfigurationEditor::PasteStep)},
                   {&dialog.m_variables, [this] { m_settings.OnRunLoopVariables(); }},
                   {&dialog.m_closerequest, close}};
  // Also syncs the selection and drops a palette choice that cannot be added, so Add Step is
  // enabled only for an addable line.
  pass.enables = [&dialog, &editor] {
    editor.Select(dialog.SelectedStep());
    const std::string line = dialog.PaletteLine();
    const bool addable = ScriptConfigurationEditor::CanAddStep(line);
    if (!line.empty() && !addable) dialog.ClearPaletteSelection();
    dialog.SetEnables(addable, editor.HasSelection(), editor.CanEditStep(), editor.CanPaste());
  };
  show();
  dialog.Open();
  // then runs after m_window is restored, so the Script List is again the innermost window when it
  // resumes.
  m_editors.Open(dialog, std::move(pass), [this, session, outer, then = std::move(then)](EditorEnd) {
    m_window = outer;
    if (then) then();
  });
}

bool CScriptEditorsUi::EditScriptStep(int script, int step) {
  // script and step must both index existing entries of the document.
  ScriptStep& edited = m_doc.m_scripts[script].steps[step];
  bool changed = false;
  switch (edited.code) {
    case kStepMathConversion: changed = EditMathConversionStep(edited); break;
    case kStepSendEmail: changed = EditEmailStep(edited); break;
    case kStepPrintLabel: changed = EditPrintLabelStep(edited); break;
    case kStepIf:
    case kStepElseIf:
    case kStepExitLoopIf: changed = EditConditionalStep(edited); break;
    // Plain steps return without SetModifiedFlag here; their change goes through
    // StoreScriptStepFields or DeleteScriptStep.
    default: return EditPlainStep(script, step);
  }
  if (changed) m_doc.SetModifiedFlag();
  return changed;
}

// The target is read back from Scripts.txt as one field, so a comma in it
// is refused and the dialog opens again on what was typed.
bool CScriptEditorsUi::EditMathConversionStep(ScriptStep& step) {
  // Edits work on copies, so a cancel at any round leaves the step untouched.
  std::string target = step.param1;
  std::string formula = step.param2;
  const std::string names = BuildNameList(m_doc);
  do {
    CMathConversionDlg dialog(DialogParent(), m_messages, names, formula, target, 0);
    if (dialog.exec() != QDialog::Accepted) return false;
    target = dialog.Target();
    formula = dialog.Formula();
  } while (RefuseComma(m_messages, target));
  step.param1 = target;
  step.param2 = formula;
  return true;
}

bool CScriptEditorsUi::EditEmailStep(ScriptStep& step) {
  std::string address = step.param1;
  std::string text = step.param2;
  // Same loop as for Math Conversion: the address is refused while it holds a comma, and a cancel
  // returns without a change.
  do {
    if (!EditEmailAction(DialogParent(), m_messages, m_doc, m_reports, address, text)) return false;
  } while (RefuseComma(m_messages, address));
  step.param1 = address;
  step.param2 = text;
  return true;
}

bool CScriptEditorsUi::EditPrintLabelStep(ScriptStep& step) {
  // The five fields are copied out, edited as one action and written back only after OK with a
  // comma-free printer.
  PrintLabelAction action{step.param1, step.param2, step.barcode, step.fontsize, step.barsize};
  do {
    if (!EditPrintLabelAction(DialogParent(), m_messages, m_doc, action)) return false;
  } while (RefuseComma(m_messages, action.printer));
  step.param1 = action.printer;
  step.param2 = action.text;
  step.barcode = action.barcode;
  step.fontsize = action.fontsize;
  step.barsize = action.barsize;
  return true;
}

bool CScriptEditorsUi::EditConditionalStep(ScriptStep& step) {
  // Else IF shares the IF explanation; only Exit Loop IF gets its own.
  const char* explain = step.code == kStepExitLoopIf ? kExitLoopExplain : kIfExplain;
  CScriptConditionalDlg dialog(DialogParent(), m_messages, explain, step.param1, BuildNameList(m_doc));
  if (dialog.exec() != QDialog::Accepted) return false;
  step.param1 = dialog.Expression();
  return true;
}

bool CScriptEditorsUi::EditPlainStep(int script, int step) {
  const ScriptStep& edited = m_doc.m_scripts[script].steps[step];
  CScriptStepDlg dialog(DialogParent(), m_messages, m_chooser, edited.code, ScriptStepFieldsOf(edited),
                        BuildNameList(m_doc));
  if (dialog.exec() == QDialog::Accepted) {
    StoreScriptStepFields(m_doc, script, step, dialog.Fields());
    return true;
  }
  // A rejected dialog still deletes the step when m_delete is set, and that counts as a change.
  if (dialog.m_delete == 0) return false;
  DeleteScriptStep(m_doc, script, step);
  return true;
}

}  // namespace korvix
