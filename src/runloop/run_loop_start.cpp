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

// What a run starts each kind with: SetStartValues sets the first, in their
// order; the Scripts' StartControls the second; the last keep what they
// showed.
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

// A needle kind starts from the value it last drew. Every other kind the
// start sets starts in a StartValue of its own.
template <ScreenObjectKind K>
void ViewRuntime::StartValue(int index) {
  static_assert(KindTraits<K>::kNeedle, "a kind that is no needle starts a run in a StartValue of its own");
  auto& r = ListOf<K>(m_doc)[index];
  r.valuetext = *m_runstates.DrawnValue(K, index);
  Reformat(r.valuetext, ConversionOf(r));
  Invalidate(K, index, r.page);
}

template <>
void ViewRuntime::StartValue<ScreenObjectKind::InputWindow>(int index) {
  InputWindowRecord& r = m_doc.m_inputwindows[index];
  if (r.resetonrun == 0) return;
  r.valuetext = r.resetvalue;
  Invalidate(ScreenObjectKind::InputWindow, index, r.page);
}

template <>
void ViewRuntime::StartValue<ScreenObjectKind::LevelGauge>(int index) {
  LevelGaugeRecord& r = m_doc.m_levelgauges[index];
  r.minseen = kLevelLowestUnseen;
  r.maxseen = kLevelHighestUnseen;
  r.valuetext.clear();
  Invalidate(ScreenObjectKind::LevelGauge, index, r.page);
}

template <>
void ViewRuntime::StartValue<ScreenObjectKind::DualHandGauge>(int index) {
  DualHandGaugeRecord& r = m_doc.m_dualhandgauges[index];
  r.valuetext = "0";
  Reformat(r.valuetext, ConversionOf(r));
  Invalidate(ScreenObjectKind::DualHandGauge, index, r.page);
}

template <>
void ViewRuntime::StartValue<ScreenObjectKind::PIController>(int index) {
  m_doc.m_picontrollers[index].valuetext = "0.0";
  Invalidate(ScreenObjectKind::PIController, index, m_doc.m_picontrollers[index].page);
}

template <>
void ViewRuntime::StartValue<ScreenObjectKind::SignalLamp>(int index) {
  SignalLampRecord& r = m_doc.m_signallamps[index];
  if (r.resetonrun == 0) return;
  r.state = r.resetstate != 0 ? 1 : 0;
  r.valuetext = r.state != 0 ? kLampOnText : kLampOffText;
  Invalidate(ScreenObjectKind::SignalLamp, index, r.page);
}

template <>
void ViewRuntime::StartValue<ScreenObjectKind::EventCounter>(int index) {
  EventCounterRecord& r = m_doc.m_eventcounters[index];
  if (r.resetonrun == 0) return;
  r.valuetext = r.resetvalue;
  Invalidate(ScreenObjectKind::EventCounter, index, r.page);
}

// No timer runs yet; one that shows no time shows the time it keeps.
template <>
void ViewRuntime::StartValue<ScreenObjectKind::EventTimer>(int index) {
  EventTimerRecord& r = m_doc.m_eventtimers[index];
  if (!IsSpecial(r.valuetext)) return;
  r.valuetext = EventTimerText(r.elapsedms, r.timeformat);
  m_doc.SetModifiedFlag();
  Invalidate(ScreenObjectKind::EventTimer, index, r.page);
}

// A Button Array starts as it stands, drawn afresh.
template <>
void ViewRuntime::StartValue<ScreenObjectKind::ButtonArray>(int index) {
  Invalidate(ScreenObjectKind::ButtonArray, index, m_doc.m_buttonarrays[index].page);
}

template <>
void ViewRuntime::StartValue<ScreenObjectKind::ChartRecorder>(int index) {
  if (m_doc.m_chartrecorders[index].autostart != 0) StartChartRecorder(index);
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
  ForEachKindIn<kKindsStartedHere>([this](auto tag) {
    constexpr ScreenObjectKind K = decltype(tag)::value;
    for (int i = 0; i < ListOf<K>(m_doc).Count(); ++i) StartValue<K>(i);
  });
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
