/*
 * Registers the Run-Loop menu's settings commands on the main frame and runs their dialogs against
 * the document. Each handler is wrapped so it does nothing unless EditModeCommandEnabled holds,
 * and the frame's CommandUpdate signal enables or disables the eight edit-mode commands, including
 * ones other objects register. Initialization, Polling Setup and CPU Usage are modal: each reads
 * its fields from the document, runs a dialog and stores the result only on OK. The Variable List
 * is modeless: its dialog, message sink and editor live in a shared session kept by the
 * EditorLoop's end callback, and m_listwindow points at it so property dialogs open over it.
 */
#include "ui/automation/run_loop_settings_ui.h"

#include <QAction>

#include "app/command_ids.h"
#include "automationedit/run_loop_settings.h"
#include "automationedit/variable_list.h"
#include "automationedit/variable_properties.h"
#include "editorloop/editor_message_sink.h"
#include "properties/name_list.h"
#include "ui/automation/cpu_usage_dlg.h"
#include "ui/automation/data_polling_dlg.h"
#include "ui/automation/list_editor_requests.h"
#include "ui/automation/run_loop_init_dlg.h"
#include "ui/automation/variable_dlg.h"
#include "ui/automation/variable_list_dlg.h"
#include "ui/shell/main_frame.h"

namespace korvix {

namespace {
constexpr char kInitializationText[] = "Initialization";
constexpr char kPollingSetupText[] = "Polling Setup";
constexpr char kCpuUsageText[] = "CPU Usage";
constexpr char kVariablesText[] = "Variables";
// Holds the four commands registered here and the four Run-Loop commands added by other objects,
// so one update sets all eight alike.
constexpr CommandId kEditModeCommands[] = {ID_RUNLOOP_INITIALIZATION, ID_RUNLOOP_POLLING_SETUP, ID_RUNLOOP_CPU_USAGE,
                                           ID_RUNLOOP_VARIABLES,      ID_RUNLOOP_SCRIPTS,       ID_RUNLOOP_CONDITIONALS,
                                           ID_RUNLOOP_DATA_LOGGING,   ID_RUNLOOP_WEBLOGGING};
}  // namespace

CRunLoopSettingsUi::CRunLoopSettingsUi(CMainFrame& frame, CKorvixDoc& doc, VariableRunStates& variables,
                                       MessageSink& messages, EditorLoop& editors, std::function<bool()> running)
    : m_frame(frame),
      m_doc(doc),
      m_variables(variables),
      m_messages(messages),
      m_editors(editors),
      m_running(std::move(running)) {
  // A shortcut or a stale menu may still reach a handler outside edit mode.
  const auto guarded = [this](void (CRunLoopSettingsUi::*handler)()) {
    // The inner lambda copies the member pointer, so each menu entry keeps its own handler after
    // guarded returns.
    return [this, handler] {
      if (EditModeCommandEnabled()) (this->*handler)();
    };
  };
  m_frame.AddSeparator(kRunLoopMenu);
  m_frame.AddCommand(kRunLoopMenu, ID_RUNLOOP_INITIALIZATION, kInitializationText,
                     guarded(&CRunLoopSettingsUi::OnRunLoopInitialization));
  m_frame.AddCommand(kRunLoopMenu, ID_RUNLOOP_POLLING_SETUP, kPollingSetupText,
                     guarded(&CRunLoopSettingsUi::OnRunLoopPollingSetup));
  m_frame.AddCommand(kRunLoopMenu, ID_RUNLOOP_CPU_USAGE, kCpuUsageText,
                     guarded(&CRunLoopSettingsUi::OnRunLoopCpuUsage));
  m_frame.AddCommand(kRunLoopMenu, ID_RUNLOOP_VARIABLES, kVariablesText,
                     guarded(&CRunLoopSettingsUi::OnRunLoopVariables));
  // The state is asked for each time the frame updates its commands, as it
  // can change by a Script, a message or a loaded project without this
  // object hearing of it.
  connect(&m_frame, &CMainFrame::CommandUpdate, this, &CRunLoopSettingsUi::OnUpdateEditModeCommand);
  // Sets the enabled state once at construction instead of waiting for the frame's first update.
  OnUpdateEditModeCommand();
}

// Edit mode needs both: the running callback reports false and m_lockon is zero; any non-zero
// m_lockon blocks editing.
bool CRunLoopSettingsUi::EditModeCommandEnabled() const { return !m_running() && m_doc.m_lockon == 0; }

void CRunLoopSettingsUi::OnUpdateEditModeCommand() {
  const bool enabled = EditModeCommandEnabled();
  for (CommandId id : kEditModeCommands) {
    // When CommandAction gives null for an id, such as a command not yet added, that id is
    // skipped.
    if (QAction* action = m_frame.CommandAction(id)) action->setEnabled(enabled);
  }
}

QWidget* CRunLoopSettingsUi::DialogParent() const {
  // The QPointer reads null once the Variable List window is destroyed, so dialogs then fall back
  // to the main frame.
  return m_listwindow ? m_listwindow.data() : static_cast<QWidget*>(&m_frame);
}

namespace {

// The Variable List and what its requests share, alive until it ended.
struct VariableListSession {
  // Fields are built in declaration order: the dialog, then the sink that reports refusals through
  // the EditorLoop, then the editor, which takes that sink by reference, so the order below must
  // stay.
  VariableListSession(QWidget* frame, EditorLoop& editors, CKorvixDoc& doc, VariableRunStates& variables,
                      std::function<void(int)> properties)
      : dialog(frame), refusals(editors), editor(doc, variables, refusals, editors.m_clipkind, std::move(properties)) {}
  CVariableListDlg dialog;
  EditorMessageSink refusals;
  VariableListEditor editor;
};

}  // namespace

void CRunLoopSettingsUi::OnRunLoopVariables() {
  // The session is shared so the end callback can hold it; the dialog and editor live as long as
  // the EditorLoop keeps that callback.
  auto session = std::make_shared<VariableListSession>(&m_frame, m_editors, m_doc, m_variables,
                                                       [this](int index) { EditVariableProperties(index); });
  CVariableListDlg& dialog = session->dialog;
  VariableListEditor& editor = session->editor;
  // Saves the previously innermost window, so a Variable List opened from inside a Script editor
  // gives that editor back as dialog parent when it ends.
  QPointer<QWidget> outer = m_listwindow;
  m_listwindow = &dialog;
  const ListEditorRequests list(dialog, editor);
  EditorPass pass = list.Pass(list.Served(&VariableListEditor::New), list.Served(&VariableListEditor::Edit));
  list.Show();
  dialog.ShowEditor();
  // The callback keeps the session alive and puts back the outer window however the list ended.
  m_editors.Open(dialog, std::move(pass), [this, session, outer](EditorEnd) { m_listwindow = outer; });
}

void CRunLoopSettingsUi::EditVariableProperties(int index) {
  // index must be valid in m_doc.m_variables; the dialog opens over the Variable List when one is
  // open.
  CVariableDlg dialog(DialogParent(), m_messages, m_doc, index, VariableFieldsOf(m_doc.m_variables[index]));
  VariableFields fields;
  const DialogOutcome outcome = RunPropertyDialog(dialog, fields);
  // The OK and remove outcomes are checked independently, storing first and deleting second.
  if (outcome.ok) StoreVariableFields(m_doc, m_variables, index, fields);
  if (outcome.remove) DeleteVariable(m_doc, m_variables, index);
}

void CRunLoopSettingsUi::OnRunLoopInitialization() {
  // The name list built from the document is handed to the dialog for its check; nothing is
  // written back on cancel.
  CRunLoopInitDlg dialog(&m_frame, m_messages, RunLoopInitFieldsOf(m_doc), BuildNameList(m_doc));
  RunLoopInitFields fields;
  if (RunPropertyDialog(dialog, fields).ok) StoreRunLoopInitFields(m_doc, fields);
}

void CRunLoopSettingsUi::OnRunLoopPollingSetup() {
  CDataPollingDlg dialog(&m_frame, m_messages, PollingFieldsOf(m_doc));
  PollingFields fields;
  if (RunPropertyDialog(dialog, fields).ok) StorePollingFields(m_doc, fields);
}

void CRunLoopSettingsUi::OnRunLoopCpuUsage() {
  // This dialog is run with exec directly, and its public m_reduced field is read only after
  // acceptance.
  CCpuUsageDlg dialog(&m_frame, m_doc.m_reducedcpu);
  if (dialog.exec() == QDialog::Accepted) StoreReducedCpu(m_doc, dialog.m_reduced);
}

}  // namespace korvix
