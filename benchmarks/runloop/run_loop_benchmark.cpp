// The Run-Loop polling 16 simulated modules at 9600-baud pace: polls per
// second beside the bound the protocol sets, and the CPU the loop's thread
// uses, with and without the reduced-CPU setting. Then a bank where one
// module talks over the others, and one where a module resets now and
// then: polls per second and the longest time the event loop waited for
// its turn. Last a module that streams without end: the longest wait of the
// event loop until the stream ends the run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "timed_run.h"

namespace korvix::bench {
namespace {

constexpr int kModules = 16;
constexpr double kAnswerDelayMs = 2;
const char kBank[] = "module A-P delay 2\n  RD constant 1234\n";
const char kCommandBody[] = "RD";
constexpr size_t kReplyBytes = 6;  // letter, "1234", CR

void RunLoopPolling(benchmark::State& state) {
  const bool reducedcpu = state.range(0) != 0;
  SimulatedLine line(kBank);
  if (!line.Error().empty()) {
    state.SkipWithError(line.Error().c_str());
    return;
  }
  PolledBank bank(line.Simulator(), kModules, kCommandBody, reducedcpu);
  bank.Open();
  ViewRuntime& runtime = *bank.runtime;
  TimedScheduler& scheduler = bank.scheduler;

  double polls = 0;
  double seconds = 0;
  double cpu = 0;
  for (auto _ : state) {
    scheduler.Run(runtime);
    seconds += scheduler.Seconds();
    cpu += ThreadCpuSeconds() - scheduler.cpufirst;
    polls += static_cast<double>(runtime.PollCount() - scheduler.pollsfirst);
  }

  const double bound_ms = ExchangeMs(std::string(kCommandBody).size() + 2, kAnswerDelayMs, kReplyBytes);
  const double polls_per_s = polls / seconds;
  state.counters["polls_per_s"] = polls_per_s;
  state.counters["bound_per_s"] = 1000.0 / bound_ms;
  state.counters["ratio"] = polls_per_s * bound_ms / 1000.0;
  state.counters["cpu_pct"] = 100.0 * cpu / seconds;
  state.counters["errors"] = static_cast<double>(bank.sink.shown.size());
}

BENCHMARK(RunLoopPolling)
    ->ArgName("reducedcpu")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Runs the bank's polls for the run time: polls per second, the longest
// wait of the event loop and how many waits were stalls.
void RunPolledBank(benchmark::State& state, const char* config, int modules, const char* initcommands = "") {
  SimulatedLine line(config);
  if (!line.Error().empty()) {
    state.SkipWithError(line.Error().c_str());
    return;
  }
  PolledBank bank(line.Simulator(), modules, kCommandBody, false);
  bank.doc.m_runinitsend = initcommands;
  bank.doc.m_retransmitonreset = 1;
  bank.Open();
  ViewRuntime& runtime = *bank.runtime;
  TimedScheduler& scheduler = bank.scheduler;

  double polls = 0;
  double seconds = 0;
  double longest = 0;
  double stalls = 0;
  for (auto _ : state) {
    scheduler.Run(runtime);
    seconds += scheduler.Seconds();
    polls += static_cast<double>(runtime.PollCount() - scheduler.pollsfirst);
    longest = std::max(longest, scheduler.longestgapms);
    stalls += scheduler.longgaps;
  }
  state.counters["polls_per_s"] = polls / seconds;
  state.counters["longest_event_wait_ms"] = longest;
  state.counters["event_waits_over_50ms"] = stalls;
  state.counters["errors"] = static_cast<double>(bank.sink.shown.size());
}

// Eight counting modules and one that talks whenever a command for another
// starts, all polled with no delay between polls.
const char kTalkerBank[] =
    "module A-H delay 2\n  RD counter 0 99999\nmodule P delay 2\n  RD constant 1\n  fault talk\n";
constexpr int kCountingModules = 8;

void RunLoopWithATalker(benchmark::State& state) { RunPolledBank(state, kTalkerBank, kCountingModules); }

BENCHMARK(RunLoopWithATalker)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Eight counting modules, the last of which resets at its first command
// and every tenth after it; the project sends its start commands again at
// each reset.
const char kResettingBank[] =
    "module A-G delay 2\n  RD counter 0 99999\n  I constant ok\n"
    "module H delay 2\n  RD counter 0 99999\n  I constant ok\n  fault reset 10\n";
const char kStartCommands[] = "AI\r\nHI\r\n";

void RunLoopWithAResettingModule(benchmark::State& state) {
  RunPolledBank(state, kResettingBank, kCountingModules, kStartCommands);
}

BENCHMARK(RunLoopWithAResettingModule)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// After its first command the module sends without a line end for ever; the
// run goes on until the saturation error halts it.
const char kStreamerBank[] = "module A delay 2\n  RD constant 1\n  fault stream\n";

void RunLoopWithAStreamer(benchmark::State& state) {
  SimulatedLine line(kStreamerBank);
  if (!line.Error().empty()) {
    state.SkipWithError(line.Error().c_str());
    return;
  }
  PolledBank bank(line.Simulator(), 1, kCommandBody, false);
  bank.Open();
  ViewRuntime& runtime = *bank.runtime;
  TimedScheduler& scheduler = bank.scheduler;

  double seconds = 0;
  double longest = 0;
  double stalls = 0;
  for (auto _ : state) {
    scheduler.Run(runtime);
    seconds += scheduler.Seconds();
    longest = std::max(longest, scheduler.longestgapms);
    stalls += scheduler.longgaps;
  }
  state.counters["run_until_error_s"] = seconds;
  state.counters["longest_event_wait_ms"] = longest;
  state.counters["event_waits_over_50ms"] = stalls;
  state.counters["errors"] = static_cast<double>(bank.sink.shown.size());
}

BENCHMARK(RunLoopWithAStreamer)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvix::bench

BENCHMARK_MAIN();
