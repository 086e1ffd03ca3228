#include "ui/runloop/run_loop_ui.h"

#include <QAction>

#include "app/command_ids.h"
#include "qtdraw/bitmap_file.h"
#include "qtdraw/qt_device_context.h"
#include "render/object_geometry.h"
#include "ui/shell/korvix_view.h"
#include "ui/shell/main_frame.h"

namespace korvix {

namespace {
constexpr char kStartRunLoopText[] = "Start Run Loop";
constexpr char kHaltRunLoopText[] = "Halt Run Loop";
}  // namespace

CRunLoopUi::CRunLoopUi(CMainFrame& frame, CKorvixDoc& doc, Profile& profile, MessageSink& messages,
                       std::optional<RunModeWorld> runmode)
    : m_frame(frame),
      m_view(*frame.View()),
      m_viewalive(frame.View()),
      m_doc(doc),
      m_pagewindow(*frame.View()),
      m_objects(doc, frame.View()->State()),
      m_scheduler([this](RunLoopMessage message) { OnRunLoopMessage(message); }),
      m_popupwindow(&frame),
      m_weblogmessages(&frame, messages),
      m_weblog(m_weblogmessages, m_clock),
      m_livelink(doc, m_objects.runstates,
                 [this](std::string& out, std::string_view name) {
                   return m_runtime && m_runtime->Values().Values().FindLabelValueQuietly(out, name);
                 }),
      m_passmessages(this, messages),
      m_runtime(MakeRuntime(profile, messages, std::move(runmode))),
      m_page(doc, frame.View()->State(), m_pagewindow, &LoadBitmapFile, m_objects,
             PageRunSources{m_runmode ? &m_runmode->Controls() : nullptr, &m_runtime->Charts(), &m_passmessages}) {
  m_popupwindow.SetBox(&m_runtime->Popup());
  m_scheduler.SetStepper([this] { OnStepDue(); }, [this] { return m_runtime->Link().PortDescriptor(); });

  m_frame.AddCommand(kRunLoopMenu, ID_RUNLOOP_START, kStartRunLoopText, [this] { OnRunLoopStart(); });
  m_frame.AddCommand(kRunLoopMenu, ID_RUNLOOP_HALT, kHaltRunLoopText, [this] { OnRunLoopHalt(); });
  connect(&m_frame, &CMainFrame::CommandUpdate, this, [this] { ShowRunning(m_runtime->IsRunning()); });
  m_view.SetPaintHandler([this](const QRegion& dirty) { Paint(dirty); });
  m_view.AddInitialUpdateStep([this] {
    m_page.m_bitmaps.Clear();
    m_page.ForgetObjects();
    m_page.m_redrawall = 1;
    m_livelink.EndConversation();
    m_runtime->OnInitialUpdate();
    m_runtime->AfterHalt([this] { UpdateCommands(); });
  });
  UpdateCommands();
}

// The runtime makes the run mode once its label values and link exist, so
// that both are built whole.
std::unique_ptr<ViewRuntime> CRunLoopUi::MakeRuntime(Profile& profile, MessageSink& messages,
                                                     std::optional<RunModeWorld> runmode) {
  ScriptServicesMaker scripts = ExistingScripts(m_noscripts);
  if (runmode) {
    scripts = [this, world = *runmode](ViewRuntime& runtime) -> ScriptServices& {
      m_runmode = std::make_unique<CRunMode>(m_doc, runtime, m_objects, world);
      return m_runmode->Scripts();
    };
  }
  RuntimeServices services{
      profile,  messages,           m_clock, m_wall, m_scheduler, *this, m_popupwindow, std::move(scripts),
      m_weblog, m_livelink.Server()};
  services.recordsink = &m_passmessages;
  services.linksink = &m_passmessages;
  services.runstates = &m_objects.runstates;
  return std::make_unique<ViewRuntime>(m_doc, services);
}

CRunLoopUi::~CRunLoopUi() {
  // An upload still running must not wait for a box nobody will answer,
  // nor outlive the runtime whose progress it reports to.
  m_weblogmessages.Cancel();
  m_weblog.End();
  if (m_viewalive) m_view.SetPaintHandler(nullptr);
  m_popupwindow.SetBox(nullptr);
  m_popupwindow.Destroy();
}

void CRunLoopUi::OnRunLoopStart() {
  if (m_runtime->IsRunning()) return;
  m_runtime->StartRunLoop();
  UpdateCommands();
}

void CRunLoopUi::OnQuit() {
  m_runtime->OnQuit();
  UpdateCommands();
}

// The halt's lines go out whatever is open. While a long-lived editor is
// open the run's step waits for the editors' end, which asks for it again;
// a run held otherwise tries a little later.
void CRunLoopUi::OnStepDue() {
  constexpr uint32_t kHeldRetryMs = 20;
  if (m_runtime->HaltStep() || !m_runtime->IsRunning()) return;
  if (m_editorsopen && m_editorsopen()) return;
  if (!m_runtime->RunStep()) m_scheduler.ScheduleStep(kHeldRetryMs, false);
}

void CRunLoopUi::OnEditorsEnded() {
  if (m_runtime->IsRunning()) m_scheduler.ScheduleStep(0, false);
}

void CRunLoopUi::OnRunLoopHalt() {
  m_runtime->HaltRunLoop();
  m_runtime->AfterHalt([this] { UpdateCommands(); });
}

void CRunLoopUi::OnRunLoopMessage(RunLoopMessage message) {
  if (message == RunLoopMessage::Start) {
    OnRunLoopStart();
  } else {
    if (m_runtime->IsRunning()) m_runtime->HaltRunLoop();
    m_runtime->AfterHalt([this] { UpdateCommands(); });
  }
}

void CRunLoopUi::UpdateCommands() { m_frame.UpdateCommands(); }

void CRunLoopUi::ShowRunning(bool running) {
  if (QAction* start = m_frame.CommandAction(ID_RUNLOOP_START)) start->setEnabled(!running);
  if (QAction* halt = m_frame.CommandAction(ID_RUNLOOP_HALT)) halt->setEnabled(running);
}

void CRunLoopUi::InvalidateObject(ScreenObjectKind kind, int index) {
  InvalidateRect(ObjectGeometry(m_doc, m_view.State(), m_page.m_runstates).ObjectRect(kind, index));
}

void CRunLoopUi::InvalidateRect(const Rect& rect) {
  m_pagewindow.InvalidateRect(rect, false);
  m_quietregion += QRect(rect.left, rect.top, Width(rect), Height(rect));
}

void CRunLoopUi::UpdateWindow() { m_view.viewport()->repaint(); }

void CRunLoopUi::DeselectAll() { m_page.DeselectAll(); }

// The page is drawn straight onto the viewport, clipped to the invalid
// region itself, not its bounds, so that objects between two invalid parts
// are left alone. The viewport keeps what it showed, so a paint of the
// Run-Loop's own invalidations alone draws over it: a needle gauge whose
// value changed redraws no more than its needles and value.
void CRunLoopUi::Paint(const QRegion& dirty) {
  const QRegion client =
      dirty.translated(-m_view.State().m_scrollx, -m_view.State().m_scrolly).intersected(m_view.viewport()->rect());
  if (client.isEmpty()) return;
  m_page.m_quietpaint = (client - m_quietregion).isEmpty();
  m_quietregion = QRegion();
  QtDeviceContext dc(*m_view.viewport(), client);
  m_page.OnEraseBkgnd(dc);
  m_page.OnDraw(dc);
}

}  // namespace korvix
