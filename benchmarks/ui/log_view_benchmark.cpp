// The Data Log View over a log of 100,000 records of 10 fields, on the
// offscreen platform: the time from the command to the table's first paint,
// and through the command, the longest wait between two turns of the event
// loop until the loaded table shows, which is how long the window could not
// react.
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

constexpr int kRecords = 100000;

std::string WriteLog() {
  const std::string path = (fs::temp_directory_path() / ("korvix_log_view_" + std::to_string(::getpid()))).string();
  std::ofstream file(path, std::ios::binary);
  file << "Date,Time,F1,F2,F3,F4,F5,F6,F7,F8\r\n";
  for (int r = 0; r < kRecords; ++r) file << "12/10/26,10:00:00," << r << ",1.5,2.25,3,4,5,6,7\r\n";
  return path;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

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
      view->m_open = 0;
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

void LoadAndFirstPaint(benchmark::State& state) {
  const std::string path = WriteLog();
  MemoryProfile profile;
  CMainFrame frame(profile);
  CKorvixDoc doc;
  doc.m_datalogfile = path;
  RecordingMessageSink messages;
  auto* subsystems = new CViewSubsystems(frame, doc, profile, messages, {});
  frame.show();
  double painted = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    OpenLogView(
        frame, [] {},
        [&](CLogViewDlg& view) {
          view.Table()->viewport()->repaint();
          painted = Ms(Clock::now() - start);
        });
  }
  state.counters["first_paint_ms"] = painted;
  delete subsystems;
  fs::remove(path);
}

void LongestTurnGapWhileLoading(benchmark::State& state) {
  const std::string path = WriteLog();
  MemoryProfile profile;
  CMainFrame frame(profile);
  CKorvixDoc doc;
  doc.m_datalogfile = path;
  RecordingMessageSink messages;
  auto* subsystems = new CViewSubsystems(frame, doc, profile, messages, {});
  frame.show();
  double longest = 0;
  double turns = 0;
  for (auto _ : state) {
    Clock::time_point last = Clock::now();
    OpenLogView(
        frame,
        [&] {
          const Clock::time_point now = Clock::now();
          longest = std::max(longest, Ms(now - last));
          last = now;
          ++turns;
        },
        [](CLogViewDlg&) {});
  }
  state.counters["longest_turn_gap_ms"] = longest;
  state.counters["turns"] = turns;
  delete subsystems;
  fs::remove(path);
}

BENCHMARK(LoadAndFirstPaint)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LongestTurnGapWhileLoading)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvix
