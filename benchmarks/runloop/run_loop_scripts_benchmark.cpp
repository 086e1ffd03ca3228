// Eight counting modules polled with no delay between polls while 0, 1, 10
// or 50 Scripts each loop "Transmit Command to a Variable, Pause 100": polls
// and Script transactions per second, their sum beside the bound the wire
// sets for one command and its reply, and the longest time the event loop
// waited for its turn.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>

#include "automation/step_codes.h"
#include "render/object_geometry.h"
#include "runmode/run_mode_parts.h"
#include "timed_run.h"

namespace korvix::bench {
namespace {

// Used both as the number of polled Data Windows and as the modulus that spreads the Scripts over
// modules A to H, so Script 9 targets module B.
constexpr int kModules = 8;
constexpr double kAnswerDelayMs = 2;
// Four-digit counters, so that every reply has the same length.
const char kBank[] = "module A-H delay 2\n  RD counter 1000 9999\n  SC counter 1000 9999\n";
const char kPollBody[] = "RD";
const char kScriptBody[] = "SC";
// Feeds ExchangeMs for the bound; with the four-digit counters, every poll and every Script
// command costs the same wire time, so one bound fits both.
constexpr size_t kCommandBytes = 4;  // letter, two characters, CR
constexpr size_t kReplyBytes = 6;    // letter, four digits, CR
// Passed as the Pause step's text, so each Looper holds about 100 ms between its commands.
const char kScriptPause[] = "100";

// The port to the simulator, counting the Scripts' commands that went out
// whole.
class CountingPort final : public SerialPort {
public:
  explicit CountingPort(std::atomic<uint64_t>& sent) : m_sent(sent) {}
  bool Open(const std::string& device) override { return m_port.Open(device); }
  bool IsOpen() const override { return m_port.IsOpen(); }
  SerialRead ReadByte(uint8_t& byte) override { return m_port.ReadByte(byte); }
  // Counts a Script command only when a lone CR follows a three-byte write ending in the Script
  // body, such as "CSC" then "\r". A poll like "ARD" never counts, and a body whose CR never goes
  // out is not counted.
  bool Write(const std::string& bytes) override {
    // m_last holds the previous write, so the test looks one write back.
    if (bytes == "\r" && m_last.size() == 3 && m_last.compare(1, 2, kScriptBody) == 0) ++m_sent;
    m_last = bytes;
    return m_port.Write(bytes);
  }
  bool WaitReadable(std::chrono::microseconds timeout) override { return m_port.WaitReadable(timeout); }
  void Purge() override { m_port.Purge(); }
  void Close() override { m_port.Close(); }

private:
  // Refers to the counter owned by RunLoopWithScripts, which must outlive every port the factory
  // makes.
  std::atomic<uint64_t>& m_sent;
  std::string m_last;
  PosixSerialPort m_port;
};

// Each outside action does nothing and reports success or an empty answer; one instance fills all
// five slots of OutsideActions.
class NoOutside final : public SoundPlayer,
                        public ProgramRunner,
                        public TelephoneLine,
                        public EmailReporter,
                        public LabelPrinter {
public:
  bool PlaySoundFile(const std::string&) override { return true; }
  std::string RunProgram(const std::string&) override { return ""; }
  std::string Dial(const std::string&) override { return ""; }
  void HangUp() override {}
  void SendEmailReport(const std::string&, const std::string&) override {}
  int SendsInFlight() const override { return 0; }
  void PrintLabel(const std::string&, const std::string&, int, const std::string&, int) override {}
};

class NoWindowActions final : public RunWindowActions {
public:
  void GotoPage(int) override {}
  void MinimizeWindow() override {}
  void RestoreWindow() override {}
  void QuitProgram() override {}
  void SaveProject() override {}
  void InvalidateControl(ScreenObjectKind, int) override {}
  void PrintChartRec(int) override {}
};

ScriptStep Step(int code, const std::string& param1 = "", const std::string& param2 = "") {
  ScriptStep step = NewScriptStep(code);
  step.param1 = param1;
  step.param2 = param2;
  return step;
}

// The run mode the view makes, with nothing of it reaching outside.
struct ScriptedRunMode {
  // The returned callback builds the RunModeParts only when the run-time calls it and keeps them
  // in `parts`. The ScriptServices reference it hands back lives inside `parts`, so this object
  // must outlive the run-time.
  ScriptServicesMaker Maker(CKorvixDoc& doc, MillisecondClock& clock, MessageSink& sink) {
    return [this, &doc, &clock, &sink](ViewRuntime& runtime) -> ScriptServices& {
      parts = std::make_unique<RunModeParts>(doc, runtime,
                                             RunModeSurroundings{view, geometry, inputs, clock, sink, window,
                                                                 OutsideActions{none, none, none, none, none}});
      return parts->Scripts();
    };
  }

  // geometry takes view and states by reference; they are declared above it, so they are
  // constructed first.
  explicit ScriptedRunMode(CKorvixDoc& doc) : geometry(doc, view, states) {}

  ViewState view;
  ObjectRunStates states;
  ObjectGeometry geometry;
  InputWindowRunStates inputs;
  NoWindowActions window;
  NoOutside none;
  std::unique_ptr<RunModeParts> parts;
};

// Script n loops on module A + n % 8; a start Script starts them all.
void AddTransmittingScripts(CKorvixDoc& doc, int scripts) {
  // The Loopers' start steps are later appended to m_scripts[0], which is this record only when it
  // is the first Script in the document.
  ScriptRecord& start = doc.m_scripts[doc.m_scripts.Add()];
  start.idlabel = "StartAll";
  doc.m_runinitscript = start.idlabel;
  for (int n = 0; n < scripts; ++n) {
    const std::string label = "Looper" + std::to_string(n);
    const std::string target = "Reading" + std::to_string(n);
    VariableRecord& variable = doc.m_variables[doc.m_variables.Add()];
    variable.idlabel = target;
    ScriptRecord& script = doc.m_scripts[doc.m_scripts.Add()];
    script.idlabel = label;
    // The module letter comes from n modulo 8 followed by the Script body: n = 10 gives "CSC".
    const std::string command = std::string(1, static_cast<char>('A' + n % kModules)) + kScriptBody;
    for (const ScriptStep& step : {Step(kStepLoop), Step(kStepTransmitCommand, command, target),
                                   Step(kStepPauseMilliseconds, kScriptPause), Step(kStepEndLoop)}) {
      script.steps.Add(step);
    }
    // The start Script gains one step per Looper, naming that Looper's label.
    doc.m_scripts[0].steps.Add(Step(4, label));
  }
}

void RunLoopWithScripts(benchmark::State& state) {
  const int scripts = static_cast<int>(state.range(0));
  SimulatedLine line(kBank);
  if (!line.Error().empty()) {
    state.SkipWithError(line.Error().c_str());
    return;
  }
  std::atomic<uint64_t> scriptsent{0};
  PolledBank bank(line.Simulator(), kModules, kPollBody, false);
  ScriptedRunMode runmode(bank.doc);
  // The Scripts go into the document before Open, so they exist when the run-time is built.
  AddTransmittingScripts(bank.doc, scripts);
  // Every port the run-time opens is a CountingPort over the shared counter.
  bank.Open(runmode.Maker(bank.doc, bank.clock, bank.sink),
            [&scriptsent] { return std::make_unique<CountingPort>(scriptsent); });
  ViewRuntime& runtime = *bank.runtime;
  TimedScheduler& scheduler = bank.scheduler;
  uint64_t scriptsfirst = 0;
  // Takes the Script count at the same first pass where the scheduler takes its poll count, so
  // both rates cover the same span.
  scheduler.onfirstpass = [&] { scriptsfirst = scriptsent.load(); };

  double polls = 0;
  double transactions = 0;
  double seconds = 0;
  double longest = 0;
  double stalls = 0;
  for (auto _ : state) {
    scheduler.Run(runtime);
    seconds += scheduler.Seconds();
    polls += static_cast<double>(runtime.PollCount() - scheduler.pollsfirst);
    transactions += static_cast<double>(scriptsent.load() - scriptsfirst);
    longest = std::max(longest, scheduler.longestgapms);
    stalls += scheduler.longgaps;
  }

  const double bound_ms = ExchangeMs(kCommandBytes, kAnswerDelayMs, kReplyBytes);
  const double polls_per_s = polls / seconds;
  const double scripts_per_s = transactions / seconds;
  state.counters["polls_per_s"] = polls_per_s;
  state.counters["script_tx_per_s"] = scripts_per_s;
  state.counters["sum_per_s"] = polls_per_s + scripts_per_s;
  state.counters["bound_per_s"] = 1000.0 / bound_ms;
  // Shows the share of the wire's capacity used by polls and Scripts together; 1.0 means
  // back-to-back exchanges.
  state.counters["ratio"] = (polls_per_s + scripts_per_s) * bound_ms / 1000.0;
  state.counters["longest_event_wait_ms"] = longest;
  state.counters["event_waits_over_50ms"] = stalls;
  state.counters["errors"] = static_cast<double>(bank.sink.shown.size());
  // The run-time calls into the run mode: it goes first.
  bank.runtime.reset();
}

BENCHMARK(RunLoopWithScripts)
    ->ArgName("scripts")
    ->Arg(0)
    ->Arg(1)
    ->Arg(10)
    ->Arg(50)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvix::bench
