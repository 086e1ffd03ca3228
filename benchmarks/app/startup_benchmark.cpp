// Start-up to a shown main window, with an empty project and with one that
// holds 2000 screen objects, on the offscreen platform.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <cstdlib>
#include <filesystem>

#include "../../tests/ui/fake_shell_dialogs.h"
#include "document/project_file.h"
#include "platform/profile.h"
#include "platform/testing/fake_clocks.h"
#include "platform/testing/recording_message_sink.h"
#include "ui/korvix_app.h"
#include "ui/shell/main_frame.h"

namespace {

// Creates one temporary folder per process on the first call, because the function-local static is
// initialised only once. Every later call returns the same path, so the large project, the shell
// folders and the final removal all name one folder.
std::string ScratchFolder() {
  static const std::string folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvix-bench-XXXXXX").string();
    // mkdtemp fills in the trailing XXXXXX in place and returns null on failure; without a scratch
    // folder nothing can run, so the process aborts.
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
  }();
  return folder;
}

// 100 objects of each of the 20 kinds that have a limit of 2000.
std::string LargeProject() {
  korvix::CKorvixDoc doc;
  // The fold calls the inner lambda once per list passed, and each call adds 100 records, so the
  // 20 lists below give 2000 objects.
  auto fill = [](auto&... lists) {
    (
        (void)[&] {
          for (int i = 0; i < 100; ++i) lists.Add();
        }(),
        ...);
  };
  fill(doc.m_textboxes, doc.m_imageboxes, doc.m_datawindows, doc.m_textwindows, doc.m_inputwindows, doc.m_levelgauges,
       doc.m_dialgauges, doc.m_metergauges, doc.m_vertgauges, doc.m_horzgauges, doc.m_dualhandgauges, doc.m_windvanes,
       doc.m_pivottrackers, doc.m_signallamps, doc.m_eventcounters, doc.m_eventtimers, doc.m_pushbuttons,
       doc.m_buttonarrays, doc.m_rockerswitches, doc.m_slidercontrols);
  // The file is built and saved once per benchmark, before the timed loop, so saving never counts
  // in the start-up time.
  const std::string path = ScratchFolder() + "/large.kvx";
  if (!korvix::SaveProjectFile(doc, path).ok) std::abort();
  return path;
}

void StartToShownWindow(benchmark::State& state, bool large) {
  // The empty case keeps an empty path, and that path is never passed on.
  const std::string project = large ? LargeProject() : std::string();
  korvix::ShellEnvironment env;
  // The current, home and data folders all point into the scratch folder, so each iteration starts
  // against the same folders.
  env.currentdir = ScratchFolder();
  env.homedir = ScratchFolder();
  env.datahome = ScratchFolder() + "/data";
  env.executable = "/usr/bin/korvix";
  env.refreshdesktopcaches = false;
  for (auto _ : state) {
    // Each iteration builds a fresh profile, sink, clock, dialogs and application, so no state
    // carries between iterations. Their construction and destruction fall inside the measured
    // time.
    korvix::MemoryProfile profile;
    profile.WriteProfileString("Configuration", "UpdateAvailable", "NEVER");
    profile.WriteProfileString("Configuration", "InfoVersion", "15.3");
    profile.WriteProfileString("Configuration", "DemoVersion", "8.1");
    korvix::RecordingMessageSink messages;
    korvix::FakeWallClock clock;
    korvix::FakeShellDialogs dialogs;
    korvix::CKorvixApp app(profile, messages, clock, dialogs, env);
    app.InitApplication();
    // The large case passes the saved project as the only argument, and the empty case passes no
    // arguments.
    const bool shown = app.InitInstance(large ? std::vector<std::string>{project} : std::vector<std::string>{});
    // Pending events run once, inside the timed loop, before the window is checked, so their cost
    // counts as start-up.
    QCoreApplication::processEvents();
    // An iteration is an error if InitInstance failed, the frame is hidden, or any message reached
    // the sink.
    if (!shown || !app.MainFrame()->isVisible() || !messages.shown.empty()) state.SkipWithError("no window");
    // Only the text boxes are counted, as a sign that the saved project was loaded: 100 of them,
    // not the 2000 in all.
    if (large && app.Document().m_textboxes.Count() != 100) state.SkipWithError("project not loaded");
  }
}

void BM_StartEmpty(benchmark::State& state) { StartToShownWindow(state, false); }
void BM_StartWith2000Objects(benchmark::State& state) { StartToShownWindow(state, true); }

// Nine repetitions each, and only their aggregates are reported.
BENCHMARK(BM_StartEmpty)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_StartWith2000Objects)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  // The platform is chosen before QApplication is built, because Qt reads the variable at
  // construction.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // This runs after all benchmarks. If none ran, the call first creates the folder and then
  // removes it.
  std::filesystem::remove_all(ScratchFolder());
  return 0;
}
