/*
 * Builds and owns the view's subsystems on the main frame and wires them together. The Run-Loop UI
 * is made first, and its runtime, run mode, page and page window feed the rest: run-mode input,
 * the editor loop, the property editors, the page editor, the settings, the script and conditional
 * editors, and the data log. The view's input goes to OnViewEvent, where run-mode controls get the
 * first chance and the page editor the second. The object is also passed into the Run-Loop's
 * world, serving page switching, the window, quitting, saving and printing. The destructor removes
 * the parts in the reverse order of their making.
 */
#include "ui/view_subsystems.h"

#include <QCoreApplication>
#include <QEvent>

#include "platform/private_folder.h"
#include "recording/label_print_process.h"
#include "ui/comms/port_selection_dlg.h"
#include "ui/shell/korvix_view.h"
#include "ui/shell/main_frame.h"

namespace korvix {

// The frame is the QObject parent, so the frame deletes this object.
CViewSubsystems::CViewSubsystems(CMainFrame& frame, CKorvixDoc& doc, Profile& profile, MessageSink& messages,
                                 std::function<void()> saveproject, std::string labelprinter)
    : QObject(&frame),
      m_frame(frame),
      m_doc(doc),
      m_profile(profile),
      m_messages(messages),
      m_saveproject(std::move(saveproject)),
      m_telephone(profile),
      m_printer(std::make_unique<LabelPrintProcess>(std::move(labelprinter), PrivateTempFolderPath())) {
  m_runloop = std::make_unique<CRunLoopUi>(frame, doc, profile, messages,
                                           RunModeWorld{frame, frame.View()->State(), m_clock, m_wall, messages, *this,
                                                        m_sound, m_programs, m_telephone, m_printer});
  // Later subsystems keep references into the runtime and run mode, so m_runloop must outlive all
  // of them, and the destructor resets it last.
  ViewRuntime& runtime = m_runloop->Runtime();
  CRunMode& runmode = *m_runloop->RunMode();
  m_runinput = std::make_unique<CRunModeInput>(*frame.View(), runmode.Controls(), [this] { return Running(); });
  m_editorloop = std::make_unique<EditorLoop>(runtime.Link(), messages);
  m_editorwake = std::make_unique<EditorWake>(*m_editorloop, runtime.Link());
  // The Run-Loop asks whether any editor is open. When the count falls to zero, the wake is told
  // and the Run-Loop learns the editors have ended.
  m_runloop->SetEditorsOpen([this] { return m_editorloop->OpenEditors() > 0; });
  m_editorloop->SetOnEditorsChanged([this] {
    m_editorwake->EditorsChanged();
    if (m_editorloop->OpenEditors() == 0) m_runloop->OnEditorsEnded();
  });
  m_chartmemories = std::make_unique<RecorderChartMemories>(runtime.Charts());
  m_propertyeditors = std::make_unique<CPropertyEditors>(
      &frame, PropertyFrame{doc, frame.View()->State(), m_runloop->Page(), m_runloop->PageWindow(), *m_chartmemories},
      messages, ColorSelectChooser(profile), *m_editorloop, runmode.Email(),
      ChartPlotAccess{[&runtime](int index) -> ChartMemory& { return runtime.Charts().Memory(index); },
                      [&runtime](const std::string& text) { return runtime.ExpandLabelRefs(text); }});
  m_weblogging = std::make_unique<CWebLoggingCommand>(frame, doc, messages, ColorSelectChooser(profile),
                                                      [this] { return !Running() && m_doc.m_lockon == 0; });
  m_editor = std::make_unique<CPageEditorUi>(frame, doc, m_runloop->Page(), m_runloop->PageWindow(), messages,
                                             *m_chartmemories, *m_propertyeditors);
  // Lets the page editor grey the Place-Object items while the Run-Loop runs.
  m_editor->SetRunning([this] { return Running(); });
  m_view = frame.View();
  // The handler captures this, so the destructor clears it before anything else.
  m_view->SetInputHandler([this](QEvent* event) { return OnViewEvent(event); });
  frame.AddCommand(kCommunicateMenu, ID_PORT_SELECTION, "Port Selection", [this] { OnPortSelection(); });
  m_runloopsettings = std::make_unique<CRunLoopSettingsUi>(frame, doc, m_runloop->Page().m_runstates.Variables(),
                                                           messages, *m_editorloop, [this] { return Running(); });
  m_scripteditors = std::make_unique<CScriptEditorsUi>(frame, doc, profile, messages, *m_editorloop, *m_runloopsettings,
                                                       runmode.Email(), m_clock);
  // The conditional editors reach the script editors only through this lambda, so m_scripteditors
  // must be made first, as it is here.
  m_conditionaleditors = std::make_unique<CConditionalEditorsUi>(
      frame, doc, messages, *m_editorloop, *m_runloopsettings, [this](int script, std::function<void()> then) {
        m_scripteditors->EditScriptConfiguration(script, std::move(then));
      });
  m_datalog = std::make_unique<CDataLogUi>(frame, doc, profile, messages, *m_editorloop, runtime);
  // A single update gives every newly registered command its correct enabled state.
  frame.UpdateCommands();
}

// In reverse of the making: whatever refers to another goes before it.
CViewSubsystems::~CViewSubsystems() {
  if (m_view) m_view->SetInputHandler(nullptr);
  m_datalog.reset();
  m_conditionaleditors.reset();
  m_scripteditors.reset();
  m_runloopsettings.reset();
  m_editor.reset();
  m_weblogging.reset();
  m_propertyeditors.reset();
  m_chartmemories.reset();
  m_editorwake.reset();
  m_editorloop.reset();
  m_runinput.reset();
  m_runloop.reset();
}

bool CViewSubsystems::OnViewEvent(QEvent* event) {
  // Run-mode controls see each event first.
  if (m_runinput->OnViewEvent(event)) return true;
  // The page editor is edit mode: while the Run-Loop runs, the clicks and
  // keys that the controls leave must not select, move or edit objects.
  if (Running() && event->isInputEvent()) return false;
  return m_editor->OnViewEvent(event);
}

// Returns false when m_runloop has not been made or is already gone.
bool CViewSubsystems::Running() { return m_runloop && m_runloop->Runtime().IsRunning(); }

// The Run-Loop owns the port while it runs; pulling it away mid-command
// would turn into communications errors the user did not cause.
void CViewSubsystems::OnPortSelection() {
  // The check repeats what Running tells, but without the null test, since m_runloop is made in
  // the constructor.
  if (m_runloop->Runtime().IsRunning()) {
    m_messages.Show("Port Selection", "Halt the Run-Loop before selecting a port.", MessageIcon::Exclamation);
    return;
  }
  ViewRuntime& runtime = m_runloop->Runtime();
  CPortSelectionDlg dialog(runtime, runtime.Link(), m_profile, m_messages, &m_frame);
  dialog.exec();
}

void CViewSubsystems::GotoPage(int page) {
  // Ignores pages outside 1..Count and the current page. For example, asking for page 3 of 2 does
  // nothing.
  if (page < 1 || page > m_doc.m_pages.Count() || page == m_doc.m_curpage) return;
  m_doc.m_curpage = page;
  // Marks the whole page for redrawing, not just the changed controls.
  m_runloop->Page().m_redrawall = 1;
  m_frame.View()->viewport()->update();
}

void CViewSubsystems::MinimizeWindow() { m_frame.showMinimized(); }

void CViewSubsystems::RestoreWindow() { m_frame.showNormal(); }

void CViewSubsystems::QuitProgram() { QCoreApplication::quit(); }

void CViewSubsystems::SaveProject() {
  if (m_saveproject) m_saveproject();
}

// Ignores the kind and index and repaints the whole viewport.
void CViewSubsystems::InvalidateControl(ScreenObjectKind, int) { m_frame.View()->viewport()->update(); }

void CViewSubsystems::PrintChartRec(int index) {
  // The print document takes the chart memory at `index` from the runtime, along with the page's
  // run states.
  ChartRecorderPrint document(m_doc, m_frame.View()->State(), m_runloop->Page().m_runstates, index,
                              &m_runloop->Runtime().Charts().Memory(index), m_messages);
  PrintChartRecorder(&m_frame, m_chartprinter, document);
}

}  // namespace korvix
