// The Data Log View over logs of records of 10 fields, on the offscreen
// platform, one run per log size (in megabytes): through the command, the
// time until the loaded table shows and has painted, the longest wait
// between two turns of the event loop until then (how long the window could
// not react), the resident memory the shown view added, as a multiple of the
// file's size, and the resident memory left after it closed. A view over a
// small log is opened and closed first, so that what Qt keeps for any first
// table (fonts, styles) is not counted against the log.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <QApplication>
#include <QEventLoop>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "document/korvix_doc.h"
#include "platform/profile.h"
#include "platform/testing/recording_message_sink.h"
#include "ui/recording/log_view_dlg.h"
#include "ui/shell/main_frame.h"
#include "ui/view_subsystems.h"

namespace korvix {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kMegabyte = 1e6;
constexpr int kSettleTurns = 20;

// A log of about `megabytes` million bytes; its size in bytes.
std::uintmax_t WriteLog(const std::string& path, double megabytes) {
  std::ofstream file(path, std::ios::binary);
  std::string text = "Date,Time,F1,F2,F3,F4,F5,F6,F7,F8\r\n";
  const auto target = static_cast<std::size_t>(megabytes * kMegabyte);
  for (std::size_t r = 0, written = 0; written + text.size() < target; ++r) {
    text += "12/10/26,10:00:00," + std::to_string(r) + ",1.5,2.25,3,4,5,6,7\r\n";
    if (text.size() < (1 << 20)) continue;
    file << text;
    written += text.size();
    text.clear();
  }
  file << text;
  file.close();
  return fs::file_size(path);
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / kMegabyte;
}

void TurnLoop(int turns) {
  for (int i = 0; i < turns; ++i) {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }
}

// Asks for the log view by its command and turns the event loop until the
// loaded table shows: `turned` has every turn, `shows` the view once it
// shows, which is then closed.
void OpenLogView(CMainFrame& frame, const std::function<void()>& turned,
                 const std::function<void(CLogViewDlg&)>& shows) {
  bool shown = false;
  QEventLoop waiting;
  QTimer turn;
  QObject::connect(&turn, &QTimer::timeout, [&] {
    turned();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* view = qobject_cast<CLogViewDlg*>(widget);
      if (!view || !view->isVisible()) continue;
      shows(*view);
      view->CloseEditor();
      shown = true;
      turn.stop();
      waiting.quit();
    }
  });
  turn.start(0);
  frame.CommandAction(ID_VIEW_LOG_FILE)->trigger();
  // The log loads in slices of the loop after the command returned.
  if (!shown) waiting.exec();
}

void OpenTheLogView(benchmark::State& state) {
  const double megabytes = static_cast<double>(state.range(0));
  const std::string path = (fs::temp_directory_path() / ("korvix_log_view_" + std::to_string(::getpid()))).string();
  MemoryProfile profile;
  CMainFrame frame(profile);
  CKorvixDoc doc;
  doc.m_datalogfile = path;
  RecordingMessageSink messages;
  auto* subsystems = new CViewSubsystems(frame, doc, profile, messages, {});
  frame.show();
  WriteLog(path, 0.1);
  OpenLogView(
      frame, [] {}, [](CLogViewDlg& view) { view.Table()->viewport()->repaint(); });
  TurnLoop(kSettleTurns);
  const double filemegabytes = static_cast<double>(WriteLog(path, megabytes)) / kMegabyte;

  double shownms = 0;
  double longest = 0;
  double before = 0;
  double added = 0;
  double after = 0;
  for (auto _ : state) {
    before = ResidentMegabytes();
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    OpenLogView(
        frame,
        [&] {
          const Clock::time_point now = Clock::now();
          longest = std::max(longest, Ms(now - last));
          last = now;
        },
        [&](CLogViewDlg& view) {
          view.Table()->viewport()->repaint();
          shownms = Ms(Clock::now() - start);
          added = ResidentMegabytes() - before;
        });
    TurnLoop(kSettleTurns);
    after = ResidentMegabytes();
  }
  state.counters["file_MB"] = filemegabytes;
  state.counters["shown_ms"] = shownms;
  state.counters["longest_turn_gap_ms"] = longest;
  state.counters["added_MB"] = added;
  state.counters["added_per_file"] = added / filemegabytes;
  state.counters["rss_before_MB"] = before;
  state.counters["rss_after_close_MB"] = after;
  state.counters["after_close_pct"] = 100.0 * (after - before) / before;
  delete subsystems;
  fs::remove(path);
}

BENCHMARK(OpenTheLogView)->Arg(4)->Arg(100)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvix
