// Delivery of one value to a label that 50 objects share, in a project of
// 2000 objects and 200 Conditionals, and one dispatch of a 16-line buffer.

#include <benchmark/benchmark.h>

#include <string>

#include "dispatch/run_values.h"
#include "document/korvix_doc.h"
#include "platform/testing/fake_clocks.h"
#include "platform/testing/recording_message_sink.h"
#include "values/testing/fake_value_hooks.h"

namespace {

using namespace korvix;

// The Run-Loop, view, executor and link, doing nothing.
class QuietHooks final : public RunLoopControl, public ObjectActions, public ScriptStarter, public LinkServices {
public:
  // The bytes TakeReceivedLine and HasReceived read from; BM_DispatchSixteenLines refills it
  // before each dispatch.
  std::string rxbuffer;
  // Counts RunScriptByName calls; nothing is run.
  int scripts = 0;

  bool IsRunning() override { return true; }
  void RequestHalt() override {}
  void AnswerModuleReset() override {}
  bool WebLogBusy() override { return false; }
  void InvalidateObject(ScreenObjectKind, int) override {}
  ControlTriggers& Triggers() override { return m_triggers; }
  void SetButtonArrayAction(const std::string&, const std::string&) override {}
  void ShowTransmitTimeout(const std::string&) override {}
  void RunScriptByName(const std::string&) override { ++scripts; }
  void TakeScriptReply(int, const std::string&) override {}
  bool TakeReceivedLine(std::string& line) override { return korvix::testing::TakeLineOf(rxbuffer, line); }
  bool HasReceived(const std::string& text) override { return rxbuffer.find(text) != std::string::npos; }
  // Reports every send as Sent without writing anywhere.
  SendResult SendInTurn(LineTurn, std::string, uint32_t) override { return SendResult::Sent; }
  SendResult SendCommand(std::string) override { return SendResult::Sent; }
  // Returns true at once, so the line is always free and no reply is ever awaited.
  bool StepLineFree(uint32_t&) override { return true; }
  void BeginReplyWait(uint32_t, const std::string&) override {}
  bool StepReplyWait(uint32_t&) override { return true; }

private:
  NoControlTriggers m_triggers;
};

constexpr const char* kShared = "Shared";

// 2000 objects over the kinds a screen holds most: 50 of them (Data
// Windows, gauges and Variables) share one label; 200 Conditionals, five
// of which watch it, each with its action Script.
struct Project {
  Project() {
    int shared = 0;
    // The counter advances on every call, and the calls with counts 0, 40, 80, … get kShared. The
    // 2000 calls yield 50 shared labels: 20 Data Windows, 8 level gauges, 7 dial gauges and 5 each
    // of text windows, counters and Variables. The other labels are the prefix plus i + 1.
    const auto label = [&](const char* prefix, int i) {
      return shared++ % 40 == 0 && shared <= 40 * 50 ? std::string(kShared) : prefix + std::to_string(i + 1);
    };
    for (int i = 0; i < 800; ++i) {
      DataWindowRecord& window = doc.m_datawindows[doc.m_datawindows.Add()];
      window.idlabel = label("DataWindow", i);
      // The module letter cycles through A to P by index: i = 17 gives "BRD17".
      window.pollcommand = std::string(1, static_cast<char>('A' + i % 16)) + "RD" + std::to_string(i);
      window.multiplier = "0.5";
      window.offset = "1.0";
    }
    for (int i = 0; i < 300; ++i) doc.m_levelgauges[doc.m_levelgauges.Add()].idlabel = label("Level", i);
    for (int i = 0; i < 300; ++i) doc.m_dialgauges[doc.m_dialgauges.Add()].idlabel = label("Dial", i);
    for (int i = 0; i < 200; ++i) doc.m_textwindows[doc.m_textwindows.Add()].idlabel = label("TextWindow", i);
    for (int i = 0; i < 200; ++i) doc.m_eventcounters[doc.m_eventcounters.Add()].idlabel = label("Counter", i);
    for (int i = 0; i < 200; ++i) doc.m_variables[doc.m_variables.Add()].idlabel = label("Variable", i);
    for (int i = 0; i < 200; ++i) {
      ConditionalRecord& conditional = doc.m_conditionals[doc.m_conditionals.Add()];
      conditional.idlabel = "Conditional" + std::to_string(i + 1);
      conditional.armed = 1;
      // Conditionals 0, 40, 80, 120 and 160 watch the shared label; each of the others watches the
      // Data Window two numbers on.
      conditional.expression =
          i % 40 == 0 ? "{Shared} > 50 AND {Level7} < 20" : "{DataWindow" + std::to_string(i + 2) + "} >= 1000";
      // Each Conditional has a Script named by its label plus kActionScriptMarker.
      doc.m_scripts[doc.m_scripts.Add()].idlabel = conditional.idlabel + kActionScriptMarker;
    }
    // Recounts the shared labels from the records rather than trusting the builder; the count is
    // 50.
    for (auto& record : doc.m_datawindows) sharedcount += record.idlabel == kShared;
    for (auto& record : doc.m_levelgauges) sharedcount += record.idlabel == kShared;
    for (auto& record : doc.m_dialgauges) sharedcount += record.idlabel == kShared;
    for (auto& record : doc.m_textwindows) sharedcount += record.idlabel == kShared;
    for (auto& record : doc.m_eventcounters) sharedcount += record.idlabel == kShared;
    for (auto& record : doc.m_variables) sharedcount += record.idlabel == kShared;
  }

  CKorvixDoc doc;
  RecordingMessageSink sink;
  QuietHooks hooks;
  FakeMillisecondClock clock;
  // run takes references to doc, sink, hooks and clock, which are declared above it and so
  // constructed first.
  RunValues run{doc, sink, hooks, hooks, hooks, hooks, clock};
  int sharedcount = 0;
};

void BM_DeliverToSharedLabel(benchmark::State& state) {
  Project project;
  int n = 0;
  for (auto _ : state) {
    // Alternates between two values, so consecutive deliveries never carry the same text.
    project.run.DeliverLabelValue(kShared, n++ % 2 ? "A123.4" : "A12.5");
  }
  state.counters["sharing"] = project.sharedcount;
  // Matches 800 + 300 + 300 + 200 + 200 + 200 records.
  state.counters["objects"] = 2000;
}
BENCHMARK(BM_DeliverToSharedLabel)->Unit(benchmark::kMicrosecond);

void BM_DispatchSixteenLines(benchmark::State& state) {
  Project project;
  std::string lines;
  // Builds one CR-ended line per module letter A to P, e.g. "E21.4\r".
  for (int m = 0; m < 16; ++m) lines += std::string(1, static_cast<char>('A' + m)) + "21." + std::to_string(m) + "\r";
  for (auto _ : state) {
    // Data Windows 100 to 115 poll letters E to P and then A to D, so each of the 16 lines has
    // exactly one awaiting window. They are marked again on every pass so each dispatch starts
    // from the same awaiting set.
    for (int m = 0; m < 16; ++m) project.run.State().Polled(ScreenObjectKind::DataWindow, 100 + m).awaiting = 1;
    project.hooks.rxbuffer = lines;
    project.run.DispatchReceivedLines();
  }
  int delivered = 0;
  // Counts, after the last pass, how many of those 16 windows hold a value text.
  for (int m = 0; m < 16; ++m) delivered += !project.doc.m_datawindows[100 + m].valuetext.empty();
  state.counters["lines"] = 16;
  state.counters["delivered"] = delivered;
}
BENCHMARK(BM_DispatchSixteenLines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
