/*
 * Runs a whole program window against a simulated module that answers with a constant, in a
 * project set to start its Run-Loop by itself, and checks what the window shows. A timer checks
 * from inside a Qt event loop until the value lands, then grabs the Data Window's pixels and halts
 * through the Halt command. A second handler on the same timer ends the loop once the run has
 * stopped or a time limit passes.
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

namespace korvix::testing {
namespace {

// Rect's right and bottom edges are exclusive here: {20,20,120,50} grabs a 100 by 30 region.
// QWidget::grab renders the viewport afresh.
QImage Grab(CKorvixView& view, const Rect& rect) {
  return view.viewport()->grab(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top)).toImage();
}

TEST(RunLoopWindow, AProjectSetToStartByItselfShowsTheModulesValueInTheWindow) {
  SimulatedModules modules;
  ASSERT_TRUE(modules.Start("module A\n  T constant 23.5\n"));

  MemoryProfile profile;
  MapComPort(profile, 0, modules.DevicePath());
  RecordingMessageSink sink;
  CKorvixDoc doc;
  CMainFrame frame(profile);
  DataWindowRecord& window = doc.m_datawindows[doc.m_datawindows.Add()];
  window.idlabel = "Temperature";
  window.pollcommand = "AT";
  window.x = 20;
  window.y = 20;
  doc.m_pages[1].objectcount = 1;
  doc.m_autostartrunloop = 1;
  doc.m_replytimeout = 100;
  auto ui = std::make_unique<CRunLoopUi>(frame, doc, profile, sink);
  int ended = 0;
  // Counts the quits the Scheduler is asked for; a halt must not ask for one.
  ui->Scheduler().SetQuitWatcher([&ended] { ++ended; });
  frame.resize(640, 480);
  frame.show();

  frame.View()->OnInitialUpdate();  // opens COM1 and posts the start
  EXPECT_EQ(ui->Runtime().SelectedComPort(), 0);

  const Rect rect =
      ObjectGeometry(doc, frame.View()->State(), ui->Page().m_runstates).ObjectRect(ScreenObjectKind::DataWindow, 0);
  QImage live;
  bool arrived = false;
  bool startdisabled = false;
  QEventLoop waiting;
  QElapsedTimer limit;
  limit.start();
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, [&] {
    // Nothing is judged before the run starts, so the grab never catches the window before its
    // first pass.
    if (!ui->Runtime().IsRunning()) return;
    if (doc.m_datawindows[0].valuetext == "23.5" || limit.elapsed() > 20000) {
      arrived = doc.m_datawindows[0].valuetext == "23.5";
      live = Grab(*frame.View(), rect);
      startdisabled = !frame.CommandAction(ID_RUNLOOP_START)->isEnabled();
      frame.CommandAction(ID_RUNLOOP_HALT)->trigger();
    }
  });
  check.start(20);
  QObject::connect(&check, &QTimer::timeout, &waiting, [&] {
    // A Run-Loop that never starts must fail the test, not hang it.
    if ((!live.isNull() && !ui->Runtime().IsRunning()) || limit.elapsed() > 30000) waiting.quit();
  });
  waiting.exec();
  check.stop();

  EXPECT_TRUE(arrived);
  EXPECT_TRUE(startdisabled);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(sink.shown.empty());
  // The halt empties the window again; what it showed while running was the
  // value.
  EXPECT_EQ(doc.m_datawindows[0].valuetext, "");
  QCoreApplication::processEvents();
  // The paint after the halt has to run first; then the emptied window must differ from the grab
  // taken while the value showed.
  EXPECT_NE(Grab(*frame.View(), rect), live);
}

}  // namespace
}  // namespace korvix::testing
