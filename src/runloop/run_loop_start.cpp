#include <array>
#include <ctime>

#include "platform/configuration_keys.h"
#include "runloop/view_runtime.h"
#include "values/value_conversion.h"
#include "values/value_refresh.h"

namespace korvix {

namespace {

constexpr int kClearAtRunLoop = 2;
constexpr int kLevelLowestUnseen = 2147483647;
constexpr int kLevelHighestUnseen = -2147483647;
constexpr char kLampOnText[] = "On";
constexpr char kLampOffText[] = "Off";
// The start spins this close to a second's edge at most; before, it waits
// for it, up to twice.
constexpr int kEdgeSpinMs = 20;
constexpr int kMostEdgeWaits = 2;

uint32_t ProfileMs(Profile& profile, const char* key, int fallback) {
  const int value = profile.GetProfileInt(kConfigurationSection, key, fallback);
  return static_cast<uint32_t>(value > 0 ? value : fallback);
}

bool IsSpecial(const std::string& text) { return text == kErrorText || text == kOverflowText; }

// What a run starts each kind with: SetStartValues and StartChartRecorders
// set the first; the Scripts' StartControls the second; the last keep what
// they showed.
constexpr std::array kKindsStartedHere = {
    ScreenObjectKind::InputWindow,   ScreenObjectKind::LevelGauge,    ScreenObjectKind::DialGauge,
    ScreenObjectKind::MeterGauge,    ScreenObjectKind::VerticalGauge, ScreenObjectKind::HorizontalGauge,
    ScreenObjectKind::DualHandGauge, ScreenObjectKind::PIController,  ScreenObjectKind::SignalLamp,
    ScreenObjectKind::EventCounter,  ScreenObjectKind::EventTimer,    ScreenObjectKind::ButtonArray,
    ScreenObjectKind::ChartRecorder};
constexpr std::array kKindsStartedByControls = {ScreenObjectKind::RockerSwitch, ScreenObjectKind::SliderControl};
constexpr std::array kKindsKeepingTheirValue = {ScreenObjectKind::TextBox,    ScreenObjectKind::ImageBox,
                                                ScreenObjectKind::DataWindow, ScreenObjectKind::TextWindow,
                                                ScreenObjectKind::WindVane,   ScreenObjectKind::PivotTracker,
                                                ScreenObjectKind::PushButton};
static_assert(NamesEveryKindOnce(kKindsStartedHere, kKindsStartedByControls, kKindsKeepingTheirValue),
              "the start of a run says what every kind starts with");

}  // namespace

void ViewRuntime::StartRunLoop() {
  if (m_phase != RunPhase::Idle) return;
  if (m_comport < 0) m_comport = m_link.ReopenLostComPort();
  Advance(RunPhase::Idle, RunPhase::StartFlush);
  m_values.Random().Seed(static_cast<uint32_t>(std::time(nullptr)));
  m_window.DeselectAll();
  m_window.UpdateWindow();
  m_flush = m_link.BeginFlush();
  Suspend(0, false);
}

// Whatever the modules still say from before is dropped until the line has
// been quiet a while; the window has its turns meanwhile.
void ViewRuntime::StartFlushStep() {
  LineWait wait;
  if (!m_link.StepFlush(m_flush, wait)) {
    Suspend(wait);
    return;
  }
  // A Communications Error in the flush has halted the run already: nothing
  // of the start may follow its halt.
  if (!Recording()) return;
  Advance(RunPhase::StartFlush, RunPhase::SecondEdge);
  SecondEdgeStep();
}

// The run's clock starts at the edge of a second. The run waits for it as
// for any other wait, and the start spins only for its last few ms; a wait
// that woke after the edge waits for the next one, but not for ever.
void ViewRuntime::SecondEdgeStep() {
  const int left = 1000 - m_wall.Now().millisecond;
  if (left > kEdgeSpinMs && m_edgewaits < kMostEdgeWaits) {
    ++m_edgewaits;
    Suspend(static_cast<uint32_t>(left - kEdgeSpinMs), false);
    return;
  }
  StartRun();
  Advance(RunPhase::SecondEdge, RunPhase::StartControls);
  Suspend(0, false);
}

void ViewRuntime::StartRun() {
  m_values.ClearPendingReplies();
  m_link.BeginRun();
  m_values.State().m_recdata.clear();
  m_values.State().m_rawdata.clear();
  m_values.Tables().Clear();

  m_telephoneringtime = ProfileMs(m_profile, kTelephoneRingtimeKey, kDefaultTelephoneRingtime);
  m_values.State().m_transmittimeout = ProfileMs(m_profile, kTransmitTimeoutKey, kDefaultTransmitTimeout);
  m_values.State().m_transmitrepeat = ProfileMs(m_profile, kTransmitRepeatKey, kDefaultTransmitRepeat);

  const LocalDateTime edge = m_runclock.AlignToSecond();
  UpdateClockTexts(edge);
  m_clocksecond = edge.second;

  const uint32_t now = m_clock.Now();
  m_schedule.Start(now, m_wall.Now());

  m_webloginterval = ProfileMs(m_profile, kWebLogIntervalKey, kDefaultWebLogInterval);
  m_weblogprogress.m_weblogdone.Set(now);
  m_weblogprogress.m_webloglinelen.Set(0);
  // A second upload beside one still under way from the last run would race
  // it over the same page.
  if (!m_weblog.IsRunning()) {
    m_weblogprogress.m_weblogbusy.Set(0);
    m_weblogprogress.m_weblogreading.Set(0);
  }

  if (m_doc.m_logclearschedule == kClearAtRunLoop) m_datalog.ClearDataLog(ExpandLabelRefs(m_doc.m_datalogfile));

  SetStartValues();
  StartChartRecorders();
  m_scripts.StartControls();
}

// The controls' start, a command to a module or the wait after it; the
// event loop runs whatever arrives meanwhile. The PI-Controllers' first
// correction goes out in the step that ends it.
void ViewRuntime::ControlsStep() {
  LineWait wait;
  if (m_scripts.StepControlStart(wait)) {
    Suspend(wait);
    return;
  }
  Advance(RunPhase::StartControls, RunPhase::StartPIControllers);
  if (m_phase == RunPhase::StartPIControllers) PIControllersStep();
}

// A correction, or the wait after it; a command that failed may have begun
// the halt.
void ViewRuntime::PIControllersStep() {
  LineWait wait;
  if (m_scripts.StepControlCommands(wait)) {
    Suspend(wait);
    return;
  }
  Advance(RunPhase::StartPIControllers, RunPhase::StartLines);
  Suspend(0, false);
}

// One line of the start's commands, or the waits after it; the event loop
// runs whatever arrives meanwhile.
void ViewRuntime::StartLinesStep() {
  LineWait wait;
  if (m_startlines.Step(wait)) {
    Suspend(wait);
    return;
  }
  FinishStart();
}

// A command line that failed may have halted the run, or begun its halt.
void ViewRuntime::FinishStart() {
  if (Recording()) m_scripts.StartButtonArraysAtRun();
  const std::string script = ExpandLabelRefs(m_doc.m_runinitscript);
  if (Recording() && !script.empty()) m_scripts.RunScriptByName(script);
  m_values.PollConditionals(ConditionalSweep::Every);

  m_pollcursor = 0;
  m_lastpoll = m_clock.Now() - static_cast<uint32_t>(m_doc.m_polldelay);
  m_recomputestamps.assign(kObjectKindCount, {});
  Advance(RunPhase::StartLines, RunPhase::Passing);
  Suspend(0, false);
}

void ViewRuntime::SetStartValues() {
  StartVariables();
  for (ScriptRecord& script : m_doc.m_scripts) {
    script.isrunning = 0;
    script.curstep = 0;
  }
  for (ConditionalRecord& conditional : m_doc.m_conditionals) {
    conditional.armed = 1;
    conditional.actionstarted = 0;
  }
  for (int i = 0; i < m_doc.m_inputwindows.Count(); ++i) {
    InputWindowRecord& r = m_doc.m_inputwindows[i];
    if (r.resetonrun != 0) {
      r.valuetext = r.resetvalue;
      Invalidate(ScreenObjectKind::InputWindow, i, r.page);
    }
  }
  StartGauges();
  StartLampsCountersAndTimers();
  for (int i = 0; i < m_doc.m_buttonarrays.Count(); ++i) {
    Invalidate(ScreenObjectKind::ButtonArray, i, m_doc.m_buttonarrays[i].page);
  }
}

void ViewRuntime::StartVariables() {
  for (VariableRecord& variable : m_doc.m_variables) {
    variable.timerrunning = 0;
    if (variable.resetonrun == 1) {
      variable.valuetext = variable.valueformat == kVariableText ? "" : "0";
    } else if (IsSpecial(variable.valuetext)) {
      variable.valuetext = "0";
      m_doc.SetModifiedFlag();
    } else {
      continue;
    }
    RefreshVariableText(variable);
  }
}

void ViewRuntime::StartGauges() {
  for (int i = 0; i < m_doc.m_levelgauges.Count(); ++i) {
    LevelGaugeRecord& r = m_doc.m_levelgauges[i];
    r.minseen = kLevelLowestUnseen;
    r.maxseen = kLevelHighestUnseen;
    r.valuetext.clear();
    Invalidate(ScreenObjectKind::LevelGauge, i, r.page);
  }
  const auto scale = [this](auto& list, ScreenObjectKind kind) {
    for (int i = 0; i < list.Count(); ++i) {
      auto& r = list[i];
      r.valuetext = *m_runstates.DrawnValue(kind, i);
      Reformat(r.valuetext, ConversionOf(r));
      Invalidate(kind, i, r.page);
    }
  };
  scale(m_doc.m_dialgauges, ScreenObjectKind::DialGauge);
  scale(m_doc.m_metergauges, ScreenObjectKind::MeterGauge);
  scale(m_doc.m_vertgauges, ScreenObjectKind::VerticalGauge);
  scale(m_doc.m_horzgauges, ScreenObjectKind::HorizontalGauge);
  for (int i = 0; i < m_doc.m_dualhandgauges.Count(); ++i) {
    DualHandGaugeRecord& r = m_doc.m_dualhandgauges[i];
    r.valuetext = "0";
    Reformat(r.valuetext, ConversionOf(r));
    Invalidate(ScreenObjectKind::DualHandGauge, i, r.page);
  }
  for (int i = 0; i < m_doc.m_picontrollers.Count(); ++i) {
    m_doc.m_picontrollers[i].valuetext = "0.0";
    Invalidate(ScreenObjectKind::PIController, i, m_doc.m_picontrollers[i].page);
  }
}

void ViewRuntime::StartLampsCountersAndTimers() {
  for (int i = 0; i < m_doc.m_signallamps.Count(); ++i) {
    SignalLampRecord& r = m_doc.m_signallamps[i];
    if (r.resetonrun == 0) continue;
    r.state = r.resetstate != 0 ? 1 : 0;
    r.valuetext = r.state != 0 ? kLampOnText : kLampOffText;
    Invalidate(ScreenObjectKind::SignalLamp, i, r.page);
  }
  for (int i = 0; i < m_doc.m_eventcounters.Count(); ++i) {
    EventCounterRecord& r = m_doc.m_eventcounters[i];
    if (r.resetonrun == 0) continue;
    r.valuetext = r.resetvalue;
    Invalidate(ScreenObjectKind::EventCounter, i, r.page);
  }
  // No timer runs yet; one that shows no time shows the time it keeps.
  for (int i = 0; i < m_doc.m_eventtimers.Count(); ++i) {
    EventTimerRecord& r = m_doc.m_eventtimers[i];
    if (!IsSpecial(r.valuetext)) continue;
    r.valuetext = EventTimerText(r.elapsedms, r.timeformat);
    m_doc.SetModifiedFlag();
    Invalidate(ScreenObjectKind::EventTimer, i, r.page);
  }
}

void ViewRuntime::StartChartRecorders() {
  for (int i = 0; i < m_doc.m_chartrecorders.Count(); ++i)
    if (m_doc.m_chartrecorders[i].autostart != 0) StartChartRecorder(i);
}

void ViewRuntime::StartChartRecorder(int index) {
  if (!Recording()) return;
  const uint32_t now = m_clock.Now();
  m_charts.StartChartRecorder(index, now);
  ChartRecorderRunState& state = m_runstates.ChartRecorders()[index];
  state.windowheld = 0;
  state.lastfollow = static_cast<int>(now);
  Invalidate(ScreenObjectKind::ChartRecorder, index, m_doc.m_chartrecorders[index].page);
}

}  // namespace korvix
