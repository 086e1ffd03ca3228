// A modeless editor left open while a run is on, the run waiting for it and
// the editors reading the port, on the offscreen platform: the serves the application's loop makes and the CPU it uses
// with a quiet line and with a module sending a line every 5 ms, and how many of those lines it reads.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "comms/port_map.h"
#include "document/korvix_doc.h"
#include "platform/profile.h"
#include "platform/testing/recording_message_sink.h"
#include "pty_pair.h"
#include "ui/kit/modeless_editor_dialog.h"
#include "ui/shell/main_frame.h"
#include "ui/view_subsystems.h"

namespace korvix {
namespace {

// Each iteration keeps the editor open this long, until the single-shot timer below closes it.
constexpr std::chrono::milliseconds kOpenTime{3000};
// One line per 5 ms plus the send time gives just under 600 lines in the 3 s the editor is open.
constexpr std::chrono::milliseconds kLineEvery{5};

// RUSAGE_THREAD counts only the calling thread's user and system time. That is the thread running
// the Qt loop, not the thread sending the lines.
double ThreadCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The class adds nothing but the base constructors, so what is measured is the base dialog itself.
class BareEditor final : public ModelessEditorDialog {
public:
  using ModelessEditorDialog::ModelessEditorDialog;
};

void EditorOpenWhileARunIsOn(benchmark::State& state) {
  const bool talking = state.range(0) != 0;
  MemoryProfile profile;
  CMainFrame frame(profile);
  CKorvixDoc doc;
  RecordingMessageSink messages;
  auto* subsystems = new CViewSubsystems(frame, doc, profile, messages, {});
  frame.show();
  // The pty stands in for the serial line: port 0 is mapped to its slave side, and pty.Send writes
  // from the far end.
  testing::PtyPair pty;
  MapComPort(profile, 0, pty.SlavePath());
  subsystems->RunLoop().Runtime().SelectComPort(0);
  ComLink& link = subsystems->RunLoop().Runtime().Link();
  // Returns with the run marked as an error when the port cannot be opened; the loop never starts.
  if (!link.OpenComPort(0)) return state.SkipWithError("the port did not open");
  // The Run-Loop is started before any editor opens, so each editor is opened while a run is on.
  subsystems->RunLoop().OnRunLoopStart();

  // These sums are taken over all iterations; with Iterations(1) they hold one three-second pass.
  double passes = 0, sent = 0, read = 0, seconds = 0, cpu = 0;
  for (auto _ : state) {
    BareEditor editor(&frame);
    // Discards anything received before the measurement, so the final count covers only lines sent
    // during this pass.
    link.TakeReceivedLines();
    std::atomic<bool> stop{false};
    std::atomic<int> lines{0};
    // Plays the module: in the quiet case it only sleeps until stopped, so sent stays 0.
    std::thread far([&] {
      while (!stop) {
        if (talking) {
          pty.Send("A1\r");
          ++lines;
        }
        std::this_thread::sleep_for(kLineEvery);
      }
    });
    // Because the timer's context object is the editor, the timer cannot fire after the editor is
    // destroyed. Closing the editor ends the local event loop through the callback given to Open.
    QTimer::singleShot(kOpenTime, &editor, [&editor] { editor.CloseEditor(); });
    int pass = 0;
    // Each call of enables counts as one serve of the editor by the application's loop.
    const EditorPass counted{.enables = [&pass] { ++pass; }};
    const auto start = std::chrono::steady_clock::now();
    const double cpustart = ThreadCpuSeconds();
    editor.ShowEditor();
    QEventLoop application;
    // The end callback quits the local loop, so exec returns only when the editor closes, about
    // kOpenTime later.
    subsystems->Editors().Open(editor, counted, [&application](EditorEnd) { application.quit(); });
    application.exec();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpu += ThreadCpuSeconds() - cpustart;
    // The thread is stopped after the timings are taken, so joining it is not measured.
    stop = true;
    far.join();
    passes += pass;
    sent += lines;
    const std::string received = link.TakeReceivedLines();
    // Every line ends in CR, so this is the line count. For example, 600 lines of "A1\r" read in
    // full give 600.
    read += static_cast<double>(std::count(received.begin(), received.end(), '\r'));
  }
  // All rates divide by wall seconds, not by iterations.
  state.counters["passes_per_s"] = passes / seconds;
  state.counters["sent_per_s"] = sent / seconds;
  state.counters["read_per_s"] = read / seconds;
  state.counters["cpu_pct"] = 100.0 * cpu / seconds;
  // The run is halted and the port closed only after every iteration has finished.
  subsystems->RunLoop().OnRunLoopHalt();
  link.CloseComPort();
}

// Argument 0 is a quiet line and 1 is a talking one. Real time is used because most of each pass
// is spent waiting in the event loop.
BENCHMARK(EditorOpenWhileARunIsOn)
    ->ArgName("talking")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvix
