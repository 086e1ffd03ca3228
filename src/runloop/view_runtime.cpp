/*
 * Builds the view's run-time core from the services it is handed, and wires the COM link, label
 * values, data log, chart memories, popup box and command lines to each other and back to the
 * view. On a new or opened project, it closes the popup and halts. Once the halt is over, it
 * empties the charts, resets the web-log progress, may clear the data log, opens the port and may
 * post the start message. It also copies Slider Control and Rocker Switch records into the mirrors
 * the dispatcher reads and writes, and turns a flat poll position into a kind and an index,
 * following the polling order.
 */
#include "runloop/view_runtime.h"

#include <array>

#include "comms/port_map.h"
#include "texts/label_texts.h"
#include "values/value_refresh.h"

namespace korvix {

namespace {

constexpr char kTransmitTimeoutTitle[] = "Transmit Time-Out";
constexpr char kTransmitTimeoutText[] = "No module acknowledged the command ";
constexpr char kTransmitTimeoutHelp[] = "XmitVerify.htm";

// The polled kinds in the order a poll cycle visits them: kind order, but the
// Wind Vanes before the Dual Hand Gauges.
constexpr std::array kPollingOrder = {
    ScreenObjectKind::DataWindow, ScreenObjectKind::LevelGauge,    ScreenObjectKind::DialGauge,
    ScreenObjectKind::MeterGauge, ScreenObjectKind::VerticalGauge, ScreenObjectKind::HorizontalGauge,
    ScreenObjectKind::WindVane,   ScreenObjectKind::DualHandGauge, ScreenObjectKind::PIController};
// The build fails unless every kind whose traits mark it polled appears exactly once in
// kPollingOrder, so a new polled kind must be placed here too.
static_assert(NamesKindsWhere([](auto tag) { return KindTraits<decltype(tag)::value>::kPolled; }, kPollingOrder),
              "the polling order holds every polled kind once");

// m_ownlogfiles is declared ahead of m_datalog, so it already exists when this fills it from
// m_datalog's initializer, and it owns the fallback file access for the runtime's lifetime.
LogFileAccess& LogFilesOf(RuntimeServices& services, std::unique_ptr<LogFileAccess>& own) {
  if (services.logfiles) return *services.logfiles;
  own = std::make_unique<PosixLogFileAccess>();
  return *own;
}

}  // namespace

// Members are built in declaration order, not in this list's order. m_run and m_numbers come
// before m_link, which takes them, and m_scripts comes last, so services.scripts(*this) sees every
// other member built.
ViewRuntime::ViewRuntime(CKorvixDoc& doc, RuntimeServices services)
    : m_doc(doc),
      m_profile(services.profile),
      m_sink(services.sink),
      m_runmessages(services.sink),
      m_clock(services.clock),
      m_wall(services.wall),
      m_scheduler(services.scheduler),
      m_window(services.window),
      m_weblog(services.weblog),
      m_dde(services.dde),
      m_runstates(services.runstates ? *services.runstates : m_ownrunstates),
      m_link(PeersOf(*this), m_run, services.linksink ? *services.linksink : m_runmessages, services.clock,
             services.profile, m_numbers, services.serialports),
      m_linkservices(m_link),
      m_values(doc, m_runmessages, *this, *this, *this, m_linkservices, services.clock),
      m_refresher(m_values.Values(), m_values.Random(), m_values.Tables()),
      m_runclock(services.wall, services.clock),
      m_datalog(doc, m_values.Values(), m_runclock, services.recordsink ? *services.recordsink : m_runmessages,
                LogFilesOf(services, m_ownlogfiles), services.clock),
      m_schedule(doc, m_weblogprogress.m_weblogreading),
      m_charts(doc, m_runstates, m_values.Values(), m_runclock, m_runmessages),
      m_popupbox(services.popupwindow),
      m_startlines(m_link, m_linkservices, m_values),
      m_resendlines(m_link, m_linkservices, m_values),
      m_haltlines(m_link, m_linkservices, m_values),
      m_scripts(services.scripts(*this)) {
  m_popupbox.AttachTo(m_sink);
  // Halting from the popup box goes through the same path as any other halt.
  m_popupbox.SetHaltHandler([this] { HaltRunLoop(); });
}

ViewRuntime::~ViewRuntime() {
  // The sink's popup closer is emptied before the popup box is destroyed, then the port is closed.
  m_sink.SetPopupCloser({});
  m_link.CloseComPort();
}

void ViewRuntime::OnInitialUpdate() {
  m_popupbox.Close();
  HaltRunLoop();
  // When the halt has no lines to send, it is over on return, so AfterInitialHalt runs at once;
  // otherwise it runs as the halt ends, or never if a quit comes first.
  AfterHalt([this] { AfterInitialHalt(); });
}

void ViewRuntime::AfterInitialHalt() {
  m_charts.EmptyAll();
  m_weblogprogress.m_weblogreading.Set(0);
  m_weblogprogress.m_weblogbusy.Set(0);
  constexpr int kClearAtStartUp = 1;
  if (m_doc.m_logclearschedule == kClearAtStartUp) m_datalog.ClearDataLog(ExpandLabelRefs(m_doc.m_datalogfile));

  m_link.SetSampleProject(m_doc.IsInSamplesFolder());
  const int port = m_comport >= 0 ? m_comport : DefaultComPort(m_profile);
  // Example: with m_comport -1 the profile's default, say 0, is opened; success stores 0 and
  // failure stores -1. With m_comport 2 and the link open, port equals m_comport and nothing
  // reopens.
  if (!m_link.IsOpen() || port != m_comport) m_comport = m_link.OpenComPort(port) ? port : -1;

  if (m_doc.m_autostartrunloop != 0) m_scheduler.PostRunLoopMessage(RunLoopMessage::Start);
}

SliderMirror ViewRuntime::GetSliderControl(int index) {
  const SliderControlRecord& r = m_doc.m_slidercontrols[index];
  SliderMirror mirror;
  mirror.command = r.sendprefix;
  mirror.valuetext = r.valuetext;
  mirror.valuetype = r.valuetype;
  mirror.topvalue = r.topvalue;
  mirror.bottomvalue = r.bottomvalue;
  mirror.idlabel = r.title;
  mirror.link = r.sendvalueto;
  mirror.oncurrentpage = OnCurrentPage(r.page);
  return mirror;
}

void ViewRuntime::SetSliderValueText(int index, const std::string& value) {
  m_doc.m_slidercontrols[index].valuetext = value;
}

void ViewRuntime::InvalidateSliderControl(int index) {
  Invalidate(ScreenObjectKind::SliderControl, index, m_doc.m_slidercontrols[index].page);
}

RockerMirror ViewRuntime::GetRockerSwitch(int index) {
  const RockerSwitchRecord& r = m_doc.m_rockerswitches[index];
  RockerMirror mirror;
  mirror.initmode = r.initmode;
  mirror.command1 = r.upprefix;
  mirror.command2 = r.downprefix;
  mirror.statetext = r.valuetext;
  mirror.valuetype = r.valuetype;
  mirror.uplimit = r.uplimit;
  mirror.downlimit = r.downlimit;
  mirror.link = r.sendvalueto;
  mirror.oncurrentpage = OnCurrentPage(r.page);
  return mirror;
}

void ViewRuntime::SetRockerStateText(int index, const std::string& value) {
  m_doc.m_rockerswitches[index].valuetext = value;
}

void ViewRuntime::InvalidateRockerSwitch(int index) {
  Invalidate(ScreenObjectKind::RockerSwitch, index, m_doc.m_rockerswitches[index].page);
}

void ViewRuntime::InvalidateObject(ScreenObjectKind kind, int index) { m_window.InvalidateObject(kind, index); }

void ViewRuntime::ShowTransmitTimeout(const std::string& command) {
  // The command is placed after the fixed text and closed with a period.
  m_popupbox.Show(kTransmitTimeoutTitle, kTransmitTimeoutText + command + ".", kTransmitTimeoutHelp);
}

void ViewRuntime::StartChartRecorderAction(const std::string& label) {
  for (int i = 0; i < m_doc.m_chartrecorders.Count(); ++i) {
    // Running recorders are skipped, and every idle recorder sharing the label starts, not just
    // the first.
    if (m_charts.IsRunning(i) || !LabelsEqual(m_doc.m_chartrecorders[i].idlabel, label)) continue;
    StartChartRecorder(i);
  }
}

void ViewRuntime::HaltChartRecorderAction(const std::string& label) {
  for (int i = 0; i < m_doc.m_chartrecorders.Count(); ++i) {
    if (LabelsEqual(m_doc.m_chartrecorders[i].idlabel, label)) m_charts.HaltChartRecorder(i);
  }
}

void ViewRuntime::ReopenComPort() {
  m_link.CloseComPort();
  // With no port selected the link stays closed; a failed open forgets the port.
  if (m_comport >= 0 && !m_link.OpenComPort(m_comport)) m_comport = -1;
}

void ViewRuntime::Invalidate(ScreenObjectKind kind, int index, int page) {
  // Objects off the current page are not redrawn.
  if (OnCurrentPage(page)) m_window.InvalidateObject(kind, index);
}

void ViewRuntime::Reformat(std::string& valuetext, const ValueConversion& conversion) {
  m_refresher.Refresh(valuetext, conversion);
}

void ViewRuntime::UpdateClockTexts(const LocalDateTime& now) {
  m_runclock.SetTimestamp(now);
  m_values.State().m_clock.Set(now);
}

int ViewRuntime::PolledCount() {
  int count = 0;
  ForEachKind([&](auto tag) {
    // Only kinds marked polled add their list's count, so valid poll positions run from 0 to this
    // total minus one.
    if constexpr (KindTraits<decltype(tag)::value>::kPolled) count += ListOf<decltype(tag)::value>(m_doc).Count();
  });
  return count;
}

ViewRuntime::PolledRef ViewRuntime::PolledAt(int position) {
  // The count of each kind before the last is subtracted in turn. Example: with 3 Data Windows and
  // 2 Level Gauges, position 4 becomes 1, which is below 2, giving Level Gauge 1. Whatever remains
  // indexes the last kind without a check, so position must stay below PolledCount().
  for (std::size_t k = 0; k + 1 < kPollingOrder.size(); ++k) {
    int count = 0;
    VisitKind(kPollingOrder[k], [&](auto tag) { count = ListOf<decltype(tag)::value>(m_doc).Count(); });
    if (position < count) return {kPollingOrder[k], position};
    position -= count;
  }
  return {kPollingOrder.back(), position};
}

}  // namespace korvix
