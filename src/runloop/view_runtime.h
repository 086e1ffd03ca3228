#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "comms/com_link.h"
#include "comms/com_link_peers.h"
#include "dispatch/com_link_services.h"
#include "dispatch/run_values.h"
#include "document/kind_traits.h"
#include "document/korvix_doc.h"
#include "platform/configuration_keys.h"
#include "platform/message_sink.h"
#include "platform/millisecond_clock.h"
#include "platform/profile.h"
#include "platform/wall_clock.h"
#include "recording/chart_memories.h"
#include "recording/data_log.h"
#include "recording/data_log_schedule.h"
#include "recording/log_file_access.h"
#include "recording/popup_box.h"
#include "recording/run_clock.h"
#include "runloop/command_lines.h"
#include "runloop/publishing.h"
#include "runloop/run_loop_messages.h"
#include "runloop/run_loop_services.h"
#include "runloop/runtime_window.h"
#include "runloop/step_scheduler.h"
#include "runstate/object_run_states.h"
#include "texts/number_texts.h"
#include "values/value_hooks.h"
#include "values/value_refresh.h"

namespace korvix {

class ViewRuntime;

// The executors work on the runtime's label values and link, and every pass
// calls them: the runtime makes them once those exist, so that both sides
// are built whole.
using ScriptServicesMaker = std::function<ScriptServices&(ViewRuntime&)>;

// Script services that need nothing of the runtime (a project run without
// executors, a test's fake).
inline ScriptServicesMaker ExistingScripts(ScriptServices& scripts) {
  return [&scripts](ViewRuntime&) -> ScriptServices& { return scripts; };
}

// What the view hands its run-time core: the program's own services, and the
// parts a test or a tool may give in place of the real ones.
struct RuntimeServices {
  Profile& profile;
  MessageSink& sink;
  MillisecondClock& clock;
  WallClock& wall;
  StepScheduler& scheduler;
  RuntimeWindow& window;
  PopupWindow& popupwindow;
  ScriptServicesMaker scripts;
  WebLogThread& weblog;
  DdeAdvisor& dde;
  SerialPortFactory serialports = MakePosixSerialPort;
  LogFileAccess* logfiles = nullptr;  // the local disk when null
  // Where the data log's faults are told: one that shows them once the
  // event loop gets to them, so that the box does not hold the pass that
  // raised it. The run's own messages when null.
  MessageSink* recordsink = nullptr;
  // Where the COM link tells its failures and a module that keeps colliding,
  // the same way: a failure still ends the run at once, and a collision
  // message does not stop the polling. The run's own messages when null.
  MessageSink* linksink = nullptr;
  // The view's run-time states of the objects, which hold the gauges'
  // values as last drawn; the runtime's own when null.
  ObjectRunStates* runstates = nullptr;
};

// The run-time state of the view and its Run-Loop, apart from any toolkit:
// the COM link, the label values with their dispatcher, the data log, the
// Chart Recorder memories, the run-time clock and the popup box. The run is
// a sequence of steps that the event loop of the caller's thread runs when
// they fall due, the halt's command lines too (docs/run-loop.md).
class ViewRuntime final : public PortSelection,
                          public RunLoopHalt,
                          public ReplyTracking,
                          public LabelValueAccess,
                          public PopupDisplay,
                          public ControlMirrors,
                          public RunLoopControl,
                          public ObjectActions,
                          public RunLoopActions,
                          public ScriptStarter {
public:
  // Where the run stands: the step the event loop runs next. One function
  // alone changes it (docs/run-loop.md tells the phases in order).
  enum class RunPhase : uint8_t {
    Idle,                // no run
    StartFlush,          // what the modules still say from before is dropped
    SecondEdge,          // the wait for the edge of a second, where the clock starts
    StartControls,       // Rocker Switches and Slider Controls take their start mode
    StartPIControllers,  // PI-Controllers send their first output
    StartLines,          // the project's start command lines
    Passing,             // a pass: the read of the port and the work up to its reduced-CPU wait
    PassRest,            // the rest of the pass after that wait
    ResetSettle,         // a module's reset: the modules settle, then their input is flushed
    Resending,           // then the start command lines once more
    HaltLines,           // the halt: the project's halt command lines
    HaltControls,        // then the PI-Controllers' last output, after which the run ends
  };

  ViewRuntime(CKorvixDoc& doc, RuntimeServices services);
  ~ViewRuntime() override;
  ViewRuntime(const ViewRuntime&) = delete;
  ViewRuntime& operator=(const ViewRuntime&) = delete;

  // A project was created or opened: the Run-Loop halts (resetting every
  // object); once the halt is over, the data log is cleared when the project
  // asks for it at start-up, and the selected port is kept open, else the
  // profile's default is opened.
  // A project set to start by itself posts the start message.
  void OnInitialUpdate();

  // Begins the start and asks the event loop for its first step, the flush
  // of the port; returns before any of the start's steps runs.
  void StartRunLoop();
  // The run's next step, once the event loop finds it due: one step of the
  // phase the run is in (a wait of the start or of a module's reset, a
  // control's start, a start command line, a pass up to its reduced-CPU
  // wait or the rest of it).
  // False, and nothing done, while no run is on, while the halt is under
  // way, or while the run is held: a step of it further down the stack, or
  // a message of the Run-Loop waiting for the user. The host then looks
  // again a little later, unless what held it asks for a step first.
  bool RunStep();
  // The program is leaving: a run still on ends without its halt commands,
  // and a halt under way without the rest of them.
  void OnQuit();
  // Begins the halt. With no command lines to send it is over on return;
  // else the lines go out as steps (HaltStep), the run stays on meanwhile
  // but runs nothing of its own, and the halt ends after the last line.
  void HaltRunLoop() override;
  // The halt's next command line or control command, or the wait after
  // one, once the event loop finds it due; false, and nothing done, while no
  // halt sends any, or while a step of the halt is further down the stack.
  bool HaltStep();
  // True from the halt's begin to its end.
  bool Halting() const;
  // Runs `then` once no halt is under way: at once, or as the halt ends.
  // A quit that ends the program first drops it.
  void AfterHalt(std::function<void()> then);
  // A module reported a reset: nothing goes out while the modules settle,
  // then the input is flushed and the start's command lines go out again,
  // all as the run's next steps, before the pass goes on (the halt's when
  // the halt has begun, without the lines).
  void AnswerModuleReset() override;
  bool IsRunning() override { return m_run.IsRunning(); }
  bool WebLogBusy() override { return m_weblogprogress.m_weblogbusy.Get() == 1; }
  void RequestHalt() override { HaltRunLoop(); }

  ComLink& Link() { return m_link; }
  RunValues& Values() { return m_values; }
  DataLog& Log() { return m_datalog; }
  ChartMemories& Charts() { return m_charts; }
  RunClock& Clock() { return m_runclock; }
  PopupBox& Popup() { return m_popupbox; }
  // Passes run since construction; a test's and a benchmark's measure.
  uint64_t PassCount() const { return m_passes; }
  // Commands sent by the poll step since construction.
  uint64_t PollCount() const { return m_polls; }
  // The tick of the last poll that went out (its seed at the start).
  uint32_t LastPollTime() const { return m_lastpoll; }

  // What the COM link needs of the view.
  int SelectedComPort() override { return m_comport; }
  void SelectComPort(int port) override { m_comport = port; }
  void ForgetComPort() override { m_comport = -1; }
  bool IsReplyPending(char address) override { return m_values.IsReplyPending(address); }
  void ServiceReplyTimeouts() override { m_values.ServiceReplyTimeouts(); }
  void DispatchReceivedLines() override { m_values.DispatchReceivedLines(); }
  std::string ExpandLabelRefs(const std::string& text) override { return m_values.ExpandLabelRefs(text); }
  void DeliverLabelValue(const std::string& label, const std::string& value) override {
    m_values.DeliverLabelValue(label, value);
  }
  void ShowPopupBox(const std::string& title, const std::string& text) override { m_popupbox.Show(title, text); }
  void SetModifiedFlag() override { m_doc.SetModifiedFlag(); }
  int SliderControlCount() override { return m_doc.m_slidercontrols.Count(); }
  SliderMirror GetSliderControl(int index) override;
  void SetSliderValueText(int index, const std::string& value) override;
  void InvalidateSliderControl(int index) override;
  int RockerSwitchCount() override { return m_doc.m_rockerswitches.Count(); }
  RockerMirror GetRockerSwitch(int index) override;
  void SetRockerStateText(int index, const std::string& value) override;
  void InvalidateRockerSwitch(int index) override;

  // RunLoopActions
  // The timed record or a "Log Data to File": one data log record of the
  // running plant, to the data log file named now. None once the halt has
  // begun, nor when naming the file began it (a label that does not
  // exist): the values are then the halt's.
  void WriteDataLogRecord() override;
  // "Start Chart Recorder": each recorder with that label that is not
  // running starts as at the start of a run (StartChartRecorder).
  void StartChartRecorderAction(const std::string& label) override;
  void HaltChartRecorderAction(const std::string& label) override;
  // The port is forgotten when it will not open again, as after any port
  // failure.
  void ReopenComPort() override;
  void InvalidateRect(const Rect& rect) override { m_window.InvalidateRect(rect); }

  // ObjectActions
  void InvalidateObject(ScreenObjectKind kind, int index) override;
  ControlTriggers& Triggers() override { return m_scripts.Triggers(); }
  void SetButtonArrayAction(const std::string& label, const std::string& value) override {
    m_scripts.SetButtonArrayAction(label, value);
  }
  void ShowTransmitTimeout(const std::string& command) override;

  // ScriptStarter
  void RunScriptByName(const std::string& label) override { m_scripts.RunScriptByName(label); }
  void TakeScriptReply(int index, const std::string& line) override { m_scripts.TakeScriptReply(index, line); }

private:
  struct PolledRef {
    ScreenObjectKind kind;
    int index;
  };

  // Which part of the run has a step under way further down the stack (a
  // step that shows a message box, or whose handler opened a window): that
  // part takes no step until the one under way returned. The halt's steps
  // may run above a step of the run, never the other way round.
  enum class Stepping : uint8_t { None, Run, Halt };

  // `from` gives way to `to` where it stands: as the phase that runs next,
  // or as the one a module's reset interrupted. A phase that no longer
  // stands (a halt or a reset took over inside the step) gives way to
  // nothing.
  void Advance(RunPhase from, RunPhase to);
  // The phase the run is in, a reset's interruption aside.
  RunPhase Standing() const;
  void TakeStep(Stepping part);

  // Start: what comes before its command lines, each step of those, and
  // what follows them.
  void AfterInitialHalt();
  // Recorder `index` starts afresh with its window at the clock's texts,
  // following its newest sample, and is redrawn. Not once the halt has
  // begun.
  void StartChartRecorder(int index);
  void StartFlushStep();
  void SecondEdgeStep();
  void StartRun();
  void ControlsStep();
  void PIControllersStep();
  void StartLinesStep();
  // A module's reset: the settle and the flush, then the start's lines.
  void ResetSettleStep();
  void ResendStep();
  // The step under way asks for its successor: a step of the halt or of a
  // module's reset while the run is on, a step of the run only while no halt
  // began inside it (the halt asked for its own first step).
  void ScheduleStep(uint32_t ms, bool portwakes);
  void ScheduleStep(LineWait wait) { ScheduleStep(wait.ms, wait.portwakes); }
  void Suspend(uint32_t ms, bool portwakes);
  void Suspend(LineWait wait) { Suspend(wait.ms, wait.portwakes); }
  void FinishStart();
  void SetStartValues();
  void StartVariables();
  // What object `index` of kind K starts a run with: one for every kind of
  // the list of kinds the start sets (run_loop_start.cpp).
  template <ScreenObjectKind K>
  void StartValue(int index);

  // The steps of one pass, and between them the pass's waits.
  void WorkStep();
  void FinishStep(RunPhase from);
  void PollStep();
  void RecomputeStep();
  void ChartStep();
  void DataLogStep();
  void WebLogStep();
  void PivotTrackerStep();
  void ClockStep();
  // How long the pass may wait for the port before the next one.
  uint32_t IdleWait();

  // Halt: once its lines went out, the reset; then the controls' commands
  // go out and the run ends.
  void HaltLinesStep();
  void HaltControlsStep();
  void EndHalt();
  void ResetRunState(bool wasrunning);
  // Running, and no halt begun: what the plant shows is the run's.
  bool Recording() const { return m_phase != RunPhase::Idle && !Halting(); }
  // A halt, a module's reset or the start lines sent again began inside
  // the step under way: the rest of the step is left to them.
  bool LinesAhead() const { return Halting() || m_phase == RunPhase::ResetSettle || m_phase == RunPhase::Resending; }

  int PolledCount();
  PolledRef PolledAt(int position);
  // Visits the record of a polled object.
  template <class Use>
  void WithPolled(PolledRef ref, Use&& use);
  bool OnCurrentPage(int page) const { return page == m_doc.m_curpage; }
  void Invalidate(ScreenObjectKind kind, int index, int page);
  void Reformat(std::string& valuetext, const ValueConversion& conversion);
  // The run clock's texts and those the clock names read, from one reading.
  void UpdateClockTexts(const LocalDateTime& now);

  CKorvixDoc& m_doc;
  Profile& m_profile;
  MessageSink& m_sink;
  RunLoopMessages m_runmessages;
  MillisecondClock& m_clock;
  WallClock& m_wall;
  StepScheduler& m_scheduler;
  RuntimeWindow& m_window;
  WebLogThread& m_weblog;
  DdeAdvisor& m_dde;
  std::unique_ptr<LogFileAccess> m_ownlogfiles;
  ObjectRunStates m_ownrunstates;
  ObjectRunStates& m_runstates;
  // Whether the run is on, as the COM link sees it: written by Advance alone.
  RunLoopState m_run;
  // 0 for COM1, -1 for none. The project file does not hold it, so it lives
  // as long as the view and survives a new or opened project.
  int m_comport = -1;

  NumberTexts m_numbers;
  ComLink m_link;
  ComLinkServices m_linkservices;
  RunValues m_values;
  ValueRefresher m_refresher;
  RunClock m_runclock;
  DataLog m_datalog;
  // Shared with the web-log upload, which may outlive a run.
  WebLogProgress m_weblogprogress;
  DataLogSchedule m_schedule;
  ChartMemories m_charts;
  PopupBox m_popupbox;

  uint32_t m_telephoneringtime = kDefaultTelephoneRingtime;
  uint32_t m_webloginterval = kDefaultWebLogInterval;
  // Local to one run.
  int m_pollcursor = 0;
  uint32_t m_lastpoll = 0;
  int m_clocksecond = -1;
  std::vector<std::vector<uint32_t>> m_recomputestamps;
  // The run is held by its phase and by two facts besides: which part of it
  // has a step under way further down the stack, and whether a message of
  // the Run-Loop waits for the user (m_runmessages).
  RunPhase m_phase = RunPhase::Idle;
  // While a module's reset is answered (ResetSettle, Resending): the phase
  // the run goes on with afterwards, or the halt's that began meanwhile.
  RunPhase m_resume = RunPhase::Idle;
  Stepping m_stepping = Stepping::None;
  // How often the start has waited for a second's edge.
  int m_edgewaits = 0;
  // The start's command lines, those sent again after a module's reset, and
  // the halt's.
  CommandLines m_startlines;
  CommandLines m_resendlines;
  CommandLines m_haltlines;
  // The start's flush, or a reset's settle and flush.
  ComLink::Flush m_flush;
  std::vector<std::function<void()>> m_afterhalt;
  uint64_t m_passes = 0;
  uint64_t m_polls = 0;
  // Made last, from everything above.
  ScriptServices& m_scripts;
};

}  // namespace korvix
