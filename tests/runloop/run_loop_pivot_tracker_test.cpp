/*
 * Builds a small project by hand in which a Dial Gauge polls a simulated module's heading and
 * hands it to a Pivot Tracker, then runs it in a real main window and compares pixels. The
 * tracker's screen rectangle is captured once before the run and once a few check ticks after its
 * position text first changes, with the run lamp set by the test. After the halt, the page's
 * tracker state is set to that heading and lamp and repainted. The live capture must equal that
 * repaint.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QTimer>
#include <memory>
#include <string>

#include "app/command_ids.h"
#include "comms/port_map.h"
#include "document/korvix_doc.h"
#include "platform/profile.h"
#include "platform/testing/recording_message_sink.h"
#include "render/object_geometry.h"
#include "simulated_modules.h"
#include "ui/runloop/run_loop_ui.h"
#include "ui/shell/korvix_view.h"
#include "ui/shell/main_frame.h"
#include "window_pixels.h"

namespace korvix::testing {
namespace {

// A Dial Gauge polls a module's heading and hands it on to a Pivot Tracker
// by its output label; the window shows the tracker at that heading, and
// with its run lamp lit once the run text says so.
TEST(RunLoopPivotTracker, TheWindowShowsTheHeadingAndLampsTheTrackersLabelsHold) {
  SimulatedModules modules;
  ASSERT_TRUE(modules.Start("module A\n  H constant 135\n"));

  MemoryProfile profile;
  MapComPort(profile, 0, modules.DevicePath());
  RecordingMessageSink sink;
  CKorvixDoc doc;
  CMainFrame frame(profile);
  DialGaugeRecord& dial = doc.m_dialgauges[doc.m_dialgauges.Add()];
  dial.idlabel = "Heading1";
  dial.pollcommand = "AH";
  dial.outputlabel = "Pivot1";
  dial.x = 20;
  dial.y = 20;
  dial.stacknum = 0;
  PivotTrackerRecord& tracker = doc.m_pivottrackers[doc.m_pivottrackers.Add()];
  tracker.idlabel = "Pivot1";
  tracker.x = 400;
  tracker.y = 20;
  tracker.stacknum = 1;
  // The page's count is set to match the two records added above.
  doc.m_pages[1].objectcount = 2;
  doc.m_replytimeout = 100;
  auto ui = std::make_unique<CRunLoopUi>(frame, doc, profile, sink);
  frame.resize(900, 600);
  frame.show();
  frame.View()->OnInitialUpdate();
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  // Port 0 must be selected after these two turns, or the run below would poll nothing.
  ASSERT_EQ(ui->Runtime().SelectedComPort(), 0);

  QWidget& viewport = *frame.View()->viewport();
  const Rect rect =
      ObjectGeometry(doc, frame.View()->State(), ui->Page().m_runstates).ObjectRect(ScreenObjectKind::PivotTracker, 0);
  const QRect area(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
  const auto shown = [&] { return ShownPixels(frame, viewport).copy(area); };
  const QImage idle = shown();

  RunState& texts = ui->Runtime().Values().State();
  QImage live;
  std::string heading;
  int lampticks = -1;
  QEventLoop waiting;
  QElapsedTimer limit;
  limit.start();
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, [&] {
    if (!ui->Runtime().IsRunning()) return;
    // A position text of "0" means no heading has arrived yet. The first other value is kept and
    // checked against the dial's text after the run.
    if (lampticks < 0 && texts.Pivot(0).position != "0") {
      heading = texts.Pivot(0).position;
      // As a lamp action would light it.
      texts.Pivot(0).run = PivotTrackerState::kLampOn;
      lampticks = 0;
    } else if (lampticks >= 0 && ++lampticks == 5) {
      live = shown();
      frame.CommandAction(ID_RUNLOOP_HALT)->trigger();
    }
    // This halts after 20 s if no heading arrives. The second handler quits the wait once the run
    // stops, or at 30 s.
    if (limit.elapsed() > 20000) frame.CommandAction(ID_RUNLOOP_HALT)->trigger();
  });
  check.start(20);
  QObject::connect(&check, &QTimer::timeout, &waiting, [&] {
    if (!ui->Runtime().IsRunning() || limit.elapsed() > 30000) waiting.quit();
  });
  frame.CommandAction(ID_RUNLOOP_START)->trigger();
  waiting.exec();
  check.stop();

  ASSERT_EQ(heading, doc.m_dialgauges[0].valuetext);
  ASSERT_FALSE(live.isNull());
  // Without this check, an unchanged picture could pass the equality below.
  EXPECT_NE(live, idle);

  // What the window showed is what a whole drawing of that heading and lamp
  // shows.
  PivotTrackerState& state = ui->Page().m_runstates.PivotTrackers()[0];
  state.valuetext = heading;
  state.lamps = {PivotTrackerState::kLampOn, PivotTrackerState::kLampOff, PivotTrackerState::kLampOff};
  state.drawnvalue = state.valuetext;
  state.drawnlamps = state.lamps;
  // The repaint draws at once, so shown() reads the drawing of the state set above.
  viewport.repaint();
  EXPECT_EQ(live, shown());
  EXPECT_TRUE(sink.shown.empty());
}

}  // namespace
}  // namespace korvix::testing
