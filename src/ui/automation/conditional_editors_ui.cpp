/*
 * Opens the Conditional List and the Conditional Properties as modeless editors that the
 * EditorLoop runs. Each opening builds a session struct in a shared_ptr that holds the dialog, its
 * refusal sink and the editor object. The end callback given to m_editors.Open captures that
 * pointer, so every reference the request lambdas hold stays valid until the editor ends. The list
 * editor is given EditConditional as its way to open one Conditional. That Conditional's
 * Properties in turn open the Script Configuration through the injected m_editscript, and
 * re-render the steps once it ends.
 */
#include "ui/automation/conditional_editors_ui.h"

#include "app/command_ids.h"
#include "automationedit/conditional_list.h"
#include "automationedit/conditional_properties.h"
#include "automationedit/script_step_lines.h"
#include "editorloop/editor_message_sink.h"
#include "platform/text_mem_file.h"
#include "properties/name_list.h"
#include "ui/automation/conditional_dlg.h"
#include "ui/automation/conditional_list_dlg.h"
#include "ui/automation/list_editor_requests.h"
#include "ui/automation/run_loop_settings_ui.h"
#include "ui/automation/text_file_request.h"
#include "ui/shell/main_frame.h"

namespace korvix {

namespace {
constexpr char kConditionalsText[] = "Conditionals";
}  // namespace

CConditionalEditorsUi::CConditionalEditorsUi(CMainFrame& frame, CKorvixDoc& doc, MessageSink& messages,
                                             EditorLoop& editors, CRunLoopSettingsUi& settings,
                                             ConditionalEditor::EditScriptThen editscript)
    : m_frame(frame),
      m_doc(doc),
      m_messages(messages),
      m_editors(editors),
      m_settings(settings),
      m_editscript(std::move(editscript)) {
  // A shortcut or a stale menu may still reach the handler outside edit mode.
  m_frame.AddCommand(kRunLoopMenu, ID_RUNLOOP_CONDITIONALS, kConditionalsText, [this] {
    if (m_settings.EditModeCommandEnabled()) OnRunLoopConditionals();
  });
}

namespace {

// The Conditional List and what its requests share, alive until it ended.
struct ConditionalListSession {
  ConditionalListSession(QWidget* frame, EditorLoop& editors, MessageSink& messages, MillisecondClock& clock,
                         CKorvixDoc& doc, ConditionalListEditor::EditConditional edit)
      : dialog(frame),
        refusals(editors),
        editor(doc, refusals, editors.m_clipkind, std::move(edit)),
        memfile(messages, clock),
        files(dialog, frame, messages, kConditionalsFileName) {}
  // Members are built in declaration order, and files is built from dialog while editor is built
  // from refusals, so these must stay declared after the members they use.
  CConditionalListDlg dialog;
  EditorMessageSink refusals;
  ConditionalListEditor editor;
  TextMemFile memfile;
  TextFileRequests files;
};

// One Conditional's properties, alive until they ended.
struct ConditionalSession {
  ConditionalSession(QWidget* frame, EditorLoop& editors, CKorvixDoc& doc, int index,
                     ConditionalEditor::EditScriptThen editscript)
      : refusals(editors),
        dialog(frame, refusals, ConditionalFieldsOf(doc.m_conditionals[index]), BuildNameList(doc)),
        editor(doc, refusals, index, std::move(editscript)) {}
  // refusals must be declared before the dialog and the editor, which both take it. The dialog
  // gets a copy of the fields at `index`, which must be valid in m_conditionals, and the name list
  // as it stands now.
  EditorMessageSink refusals;
  CConditionalDlg dialog;
  ConditionalEditor editor;
};

}  // namespace

void CConditionalEditorsUi::OnRunLoopConditionals() {
  auto session = std::make_shared<ConditionalListSession>(
      &m_frame, m_editors, m_messages, m_clock, m_doc,
      [this](int index, std::function<void()> then) { EditConditional(index, std::move(then)); });
  CConditionalListDlg& dialog = session->dialog;
  ConditionalListEditor& editor = session->editor;
  TextFileRequests& files = session->files;
  TextMemFile& memfile = session->memfile;
  // `list` holds only pointers to the session's dialog and editor, so copying it into each request
  // is cheap and keeps it sharing them.
  const ListEditorRequests list(dialog, editor);
  EditorPass pass =
      list.Pass(list.Continued(&ConditionalListEditor::New), list.Continued(&ConditionalListEditor::Edit));
  // The selection is taken before exporting, and the list is re-shown from the export's completion
  // callback.
  pass.requests.push_back({&dialog.m_exportrequest, [this, list, &files] {
                             list.Select();
                             files.Export(ConditionalsExport(m_doc), [list] { list.Show(); });
                           }});
  // Unlike Export, the list is re-shown right after Import is called rather than from a completion
  // callback.
  pass.requests.push_back({&dialog.m_importrequest, [list, &files, &editor, &memfile] {
                             list.Select();
                             files.Import(
                                 [&editor, &memfile](const TextFileJob& job) { return editor.Import(job, memfile); });
                             list.Show();
                           }});
  list.Show();
  dialog.ShowEditor();
  // The end callback does nothing but hold `session`, which owns everything the requests
  // reference.
  m_editors.Open(dialog, std::move(pass), [session](EditorEnd) {});
}

void CConditionalEditorsUi::EditConditional(int index, std::function<void()> then) {
  auto session = std::make_shared<ConditionalSession>(&m_frame, m_editors, m_doc, index, m_editscript);
  CConditionalDlg& dialog = session->dialog;
  ConditionalEditor& editor = session->editor;
  // A Conditional with no action Script yields a null step list, shown as an empty list.
  const auto showsteps = [&dialog, &editor] {
    ScriptStepList* steps = editor.ActionSteps();
    dialog.ShowSteps(steps ? RenderScriptStepLines(*steps) : std::vector<std::string>{});
  };
  EditorPass pass;
  pass.requests = {{&dialog.m_editscript,
                    [&dialog, &editor, showsteps] {
                      // The Script is looked up by the ID Label as currently typed, not the stored
                      // one. Once that editor ends, the steps are rendered again and focus moves
                      // to Close. If it did not open, focus returns to the ID Label.
                      const bool opened = editor.EditScript(dialog.Fields().m_idlabel, [&dialog, showsteps] {
                        showsteps();
                        dialog.FocusClose();
                      });
                      if (!opened) dialog.FocusField(ConditionalField::IdLabel);
                    }},
                   {&dialog.m_closerequest, [&dialog, &editor] {
                      // Close is accepted only if the editor takes the typed fields; then m_open
                      // is cleared. Otherwise focus goes back to the ID Label.
                      if (editor.Close(dialog.Fields()))
                        dialog.m_open = 0;
                      else
                        dialog.FocusField(ConditionalField::IdLabel);
                    }}};
  // The steps are filled before the dialog is first shown.
  showsteps();
  dialog.ShowEditor();
  // The caller's `then`, such as re-showing the list, runs after the properties ended, and only if
  // one was given.
  m_editors.Open(dialog, std::move(pass), [session, then = std::move(then)](EditorEnd) {
    if (then) then();
  });
}

}  // namespace korvix
