#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/command_ids.h"
#include "comms/port_map.h"
#include "document/korvix_doc.h"
#include "document/project_file.h"
#include "platform/profile.h"
#include "platform/testing/recording_message_sink.h"
#include "scratch_folder.h"
#include "simulated_modules.h"
#include "ui/automation/script_list_dlg.h"
#include "ui/runloop/run_loop_ui.h"
#include "ui/shell/korvix_view.h"
#include "ui/shell/main_frame.h"
#include "ui/view_subsystems.h"

// The program has one event loop: while a run is on, no handler of the
// program's own dispatches events or enters a loop of its own. The
// application below sees every timer, port and queued-call event as it is
// delivered; one delivered while another is still being handled was
// dispatched from inside that handler.
namespace korvix::testing {
namespace {

struct Dispatches {
  bool counting = false;
  int base = 0;          // the loop level outside the test's own loop
  int nested = 0;        // dispatched from inside a handler
  int nestedinloop = 0;  // of those, by an event loop entered in the handler
  int deepestlevel = 0;  // the deepest event loop one was delivered in
};

Dispatches g_dispatches;

class DispatchCountingApplication final : public QApplication {
public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    const QEvent::Type type = event->type();
    const bool dispatched = type == QEvent::Timer || type == QEvent::SockAct || type == QEvent::MetaCall;
    if (!dispatched) return QApplication::notify(receiver, event);
    if (g_dispatches.counting) {
      const int level = QThread::currentThread()->loopLevel();
      g_dispatches.deepestlevel = std::max(g_dispatches.deepestlevel, level);
      if (m_handling > 0) {
        ++g_dispatches.nested;
        if (level > g_dispatches.base + 1) ++g_dispatches.nestedinloop;
      }
    }
    ++m_handling;
    const bool handled = QApplication::notify(receiver, event);
    --m_handling;
    return handled;
  }

private:
  int m_handling = 0;
};

constexpr int kLimitMs = 30000;

// The demo project against its simulated modules, in a main window of its
// own; each test makes the window side it runs.
class RunLoopOneLoop : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(modules.Start(ReadFile(KORVIX_SAMPLES_DIR "/demo-modules.txt")));
    MapComPort(profile, 0, modules.DevicePath());
    ASSERT_TRUE(OpenProjectFile(KORVIX_SAMPLES_DIR "/Demo.kvx", doc).Ok());
    doc.m_datalogfile = folder / "DataLog.txt";
  }

  // The window shows the project: its port opens, and the demo starts by
  // itself.
  void ShowWindow() {
    frame.show();
    frame.View()->OnInitialUpdate();
  }

  // Turns the application's loop, the test's `check` having its turn every
  // 20 ms, until the check says it is done or the limit passed; counting
  // stops either way.
  static void TurnUntil(const std::function<bool()>& check) {
    QElapsedTimer limit;
    limit.start();
    QEventLoop waiting;
    QTimer turn;
    QObject::connect(&turn, &QTimer::timeout, [&] {
      if (limit.elapsed() <= kLimitMs && !check()) return;
      g_dispatches.counting = false;
      waiting.quit();
    });
    turn.start(20);
    waiting.exec();
    turn.stop();
  }

  // Counts from here on, the loop the check runs in being the base.
  static void StartCounting() {
    g_dispatches = Dispatches{true, QThread::currentThread()->loopLevel() - 1};
    g_dispatches.deepestlevel = g_dispatches.base;
  }

  SimulatedModules modules;
  ScratchFolder folder;
  MemoryProfile profile;
  RecordingMessageSink sink;
  CKorvixDoc doc;
  CMainFrame frame{profile};
};
constexpr uint64_t kPassesCounted = 200;
constexpr int kBoxOpenMs = 1000;

// The demo against its simulated modules: a stretch of passes with nothing
// else open, then a message box of the test's own over the running plant.
TEST_F(RunLoopOneLoop, NoHandlerOfTheProgramDispatchesEventsWhileARunIsOn) {
  auto ui = std::make_unique<CRunLoopUi>(frame, doc, profile, sink);
  ShowWindow();

  uint64_t countedfrom = 0;
  uint64_t passesbeforebox = 0;
  uint64_t passesunderbox = 0;
  Dispatches alone;
  bool done = false;
  TurnUntil([&] {
    ViewRuntime& runtime = ui->Runtime();
    if (!runtime.IsRunning() || runtime.PassCount() == 0 || done) return false;
    if (!g_dispatches.counting && countedfrom == 0) {
      countedfrom = runtime.PassCount();
      StartCounting();
      return false;
    }
    if (runtime.PassCount() < countedfrom + kPassesCounted) return false;
    alone = g_dispatches;
    StartCounting();
    QMessageBox box(QMessageBox::Information, "Reading", "The operator reads this.", QMessageBox::Ok, &frame);
    QTimer::singleShot(kBoxOpenMs, &box, [&box] { box.done(QMessageBox::Ok); });
    passesbeforebox = runtime.PassCount();
    box.exec();
    passesunderbox = runtime.PassCount() - passesbeforebox;
    done = true;
    return true;
  });
  ui->OnRunLoopHalt();
  modules.Stop();

  ASSERT_TRUE(done);
  // Only the test's own check ran inside a dispatch of the test's loop;
  // every step of the run was an event of that loop.
  EXPECT_EQ(alone.nested, 0);
  EXPECT_EQ(alone.deepestlevel, alone.base + 1);
  // Under the box the passes go on, each an event of the box's own loop, the
  // one loop Qt's modal window adds.
  EXPECT_GT(passesunderbox, 10u);
  EXPECT_GT(g_dispatches.nested, 0);
  EXPECT_EQ(g_dispatches.nested, g_dispatches.nestedinloop);
  EXPECT_EQ(g_dispatches.deepestlevel, g_dispatches.base + 2);
  EXPECT_TRUE(sink.shown.empty());
}

// The halt's command lines are steps too: the halt returns at once, the
// loop turns between the lines and their reply waits, and the run ends
// once the last line is out, with nothing dispatched inside a handler.
TEST_F(RunLoopOneLoop, TheHaltsCommandLinesLeaveTheLoopTurning) {
  // Lines no module answers wait out their whole reply time.
  doc.m_runexitsend = "ZH\r\nYH\r\nXH\r\nAT\r\n";
  auto ui = std::make_unique<CRunLoopUi>(frame, doc, profile, sink);
  ShowWindow();

  bool haltbegun = false;
  bool haltreturnedhalting = false;
  int turnsduringhalt = 0;
  bool done = false;
  TurnUntil([&] {
    ViewRuntime& runtime = ui->Runtime();
    if (haltbegun) {
      if (runtime.Halting()) {
        ++turnsduringhalt;
        return false;
      }
      done = !runtime.IsRunning();
      return true;
    }
    if (!runtime.IsRunning() || runtime.PassCount() < 20) return false;
    StartCounting();
    haltbegun = true;
    frame.CommandAction(ID_RUNLOOP_HALT)->trigger();
    haltreturnedhalting = runtime.Halting() && runtime.IsRunning();
    return false;
  });
  modules.Stop();

  ASSERT_TRUE(done);
  EXPECT_TRUE(haltreturnedhalting);
  // Three lines wait out 100 ms each: the 20 ms check turns meanwhile.
  EXPECT_GE(turnsduringhalt, 5);
  EXPECT_EQ(g_dispatches.nested, 0);
  EXPECT_EQ(g_dispatches.deepestlevel, g_dispatches.base + 1);
}

// The controls' start waits for its module as steps of the run: a module
// that answers late leaves the loop turning, and nothing is dispatched
// inside a handler, until the first pass runs.
TEST_F(RunLoopOneLoop, AStartWithControlsWhoseModuleAnswersLateLeavesTheLoopTurning) {
  // No module answers "Z": each control waits out its whole reply time.
  constexpr int kSilentControls = 4;
  for (int i = 0; i < kSilentControls; ++i) {
    SliderControlRecord& slider = doc.m_slidercontrols[doc.m_slidercontrols.Add()];
    slider.title = "Silent " + std::to_string(i);
    slider.initmode = 1;
    slider.getcommand = "ZV";
  }
  // The window's own run mode, with its Slider Controls.
  auto* subsystems = new CViewSubsystems(frame, doc, profile, sink, {});
  CRunLoopUi* ui = &subsystems->RunLoop();
  ShowWindow();

  int turnsbeforefirstpass = 0;
  uint64_t passesbefore = 0;
  std::vector<std::string> started;
  bool done = false;
  TurnUntil([&] {
    ViewRuntime& runtime = ui->Runtime();
    if (!g_dispatches.counting) {
      // A project that starts by itself starts once more, counted.
      if (runtime.IsRunning()) {
        if (!runtime.Halting()) frame.CommandAction(ID_RUNLOOP_HALT)->trigger();
        return false;
      }
      StartCounting();
      passesbefore = runtime.PassCount();
      frame.CommandAction(ID_RUNLOOP_START)->trigger();
      return false;
    }
    if (runtime.PassCount() == passesbefore) {
      ++turnsbeforefirstpass;
      return false;
    }
    for (int i = doc.m_slidercontrols.Count() - kSilentControls; i < doc.m_slidercontrols.Count(); ++i) {
      started.push_back(doc.m_slidercontrols[i].valuetext);
    }
    done = true;
    return true;
  });
  ui->OnRunLoopHalt();
  modules.Stop();

  ASSERT_TRUE(done);
  // Four controls wait out 100 ms each: the 20 ms check turns meanwhile.
  EXPECT_GE(turnsbeforefirstpass, 10);
  EXPECT_EQ(g_dispatches.nested, 0);
  EXPECT_EQ(g_dispatches.deepestlevel, g_dispatches.base + 1);
  // Each took its start mode before the first pass: none had a value.
  EXPECT_EQ(started, std::vector<std::string>(kSilentControls, "Error"));
}

// An editor open during a run holds the passes without the loop waking for
// them, and the run goes on as soon as the last editor ended.
TEST_F(RunLoopOneLoop, ARunHeldByAnOpenEditorGoesOnWhenTheEditorEnds) {
  auto ui = std::make_unique<CRunLoopUi>(frame, doc, profile, sink);
  bool editing = false;
  ui->SetEditorsOpen([&editing] { return editing; });
  ShowWindow();

  enum class Stage { Running, Held, Resumed } stage = Stage::Running;
  uint64_t heldat = 0;
  uint64_t passesheld = 0;
  int turnsheld = 0;
  TurnUntil([&] {
    ViewRuntime& runtime = ui->Runtime();
    if (!runtime.IsRunning() || runtime.PassCount() == 0) return false;
    if (stage == Stage::Running) {
      editing = true;
      stage = Stage::Held;
      // A step already asked for when the editor opened may still run.
      heldat = runtime.PassCount() + 1;
      return false;
    }
    if (stage == Stage::Held) {
      if (++turnsheld < 15) return false;
      passesheld = runtime.PassCount() - std::min(heldat, runtime.PassCount());
      heldat = runtime.PassCount();
      editing = false;
      ui->OnEditorsEnded();
      stage = Stage::Resumed;
      return false;
    }
    return runtime.PassCount() > heldat + 10;
  });
  ui->OnRunLoopHalt();
  modules.Stop();

  EXPECT_EQ(stage, Stage::Resumed);
  EXPECT_EQ(passesheld, 0u);
  EXPECT_GT(ui->Runtime().PassCount(), heldat + 10);
}

// The Script List opened from a handler during a run returns at once: the
// editor is served by the application's loop, no loop of its own turns
// while it is open, and the run goes on once it ended.
TEST_F(RunLoopOneLoop, AScriptEditorOpenedDuringARunEntersNoLoopOfItsOwn) {
  auto* subsystems = new CViewSubsystems(frame, doc, profile, sink, {});
  ShowWindow();

  enum class Stage { Running, Open, Closed } stage = Stage::Running;
  bool openreturned = false;
  int turnsopen = 0;
  uint64_t closedat = 0;
  TurnUntil([&] {
    ViewRuntime& runtime = subsystems->RunLoop().Runtime();
    if (!runtime.IsRunning() || runtime.PassCount() < 20) return false;
    if (stage == Stage::Running) {
      StartCounting();
      // The menu command is greyed while a run is on, so the handler is
      // called as a stale menu or shortcut would reach it.
      subsystems->ScriptEditors().OnRunLoopScripts();
      openreturned = subsystems->Editors().OpenEditors() == 1;
      stage = Stage::Open;
      return false;
    }
    if (stage == Stage::Open) {
      if (++turnsopen < 10) return false;
      if (auto* list = frame.findChild<CScriptListDlg*>()) list->CloseEditor();
      stage = Stage::Closed;
      closedat = runtime.PassCount();
      return false;
    }
    return subsystems->Editors().OpenEditors() == 0 && runtime.PassCount() > closedat + 10;
  });
  subsystems->RunLoop().OnRunLoopHalt();
  modules.Stop();

  EXPECT_EQ(stage, Stage::Closed);
  EXPECT_TRUE(openreturned);
  EXPECT_EQ(subsystems->Editors().OpenEditors(), 0);
  EXPECT_GT(subsystems->RunLoop().Runtime().PassCount(), closedat + 10);
  EXPECT_EQ(g_dispatches.nested, 0);
  EXPECT_EQ(g_dispatches.deepestlevel, g_dispatches.base + 1);
}

// A project of the test's own with one Data Window polling module A, not
// starting by itself.
class OwnProjectOneLoop : public RunLoopOneLoop {
protected:
  void SetUp() override {}

  void StartModules(const std::string& config, std::function<void(const std::string&)> watcher = nullptr) {
    ASSERT_TRUE(modules.Start(config, std::move(watcher)));
    MapComPort(profile, 0, modules.DevicePath());
    DataWindowRecord& window = doc.m_datawindows[doc.m_datawindows.Add()];
    window.idlabel = "Polled";
    window.pollcommand = "AT";
    doc.m_replytimeout = 100;
  }
};

// The start waits for the line to be quiet and for a second's edge as steps
// of the run: the loop turns until the first pass, and nothing is
// dispatched inside a handler.
TEST_F(OwnProjectOneLoop, TheStartsFlushAndSecondEdgeLeaveTheLoopTurning) {
  StartModules("module A\n  T constant 5\n");
  auto ui = std::make_unique<CRunLoopUi>(frame, doc, profile, sink);
  ShowWindow();

  bool started = false;
  int turnsbeforefirstpass = 0;
  TurnUntil([&] {
    ViewRuntime& runtime = ui->Runtime();
    if (!started) {
      StartCounting();
      started = true;
      frame.CommandAction(ID_RUNLOOP_START)->trigger();
      return false;
    }
    if (runtime.PassCount() == 0) {
      ++turnsbeforefirstpass;
      return false;
    }
    return true;
  });
  ui->OnRunLoopHalt();
  modules.Stop();

  ASSERT_GT(ui->Runtime().PassCount(), 0u);
  // The flush alone waits 100 ms: the 20 ms check turns meanwhile.
  EXPECT_GE(turnsbeforefirstpass, 3);
  EXPECT_EQ(g_dispatches.nested, 0);
  EXPECT_EQ(g_dispatches.deepestlevel, g_dispatches.base + 1);
}

// A module that restarts during a run: the Data Window polls it, and the
// project sends its start command to another module again after a reset.
class ModuleResetOneLoop : public OwnProjectOneLoop {
protected:
  struct Heard {
    std::string command;
    int ticks = 0;
    int queued = 0;
    std::chrono::steady_clock::time_point at;
  };

  void SetUp() override {
    StartModules("module A\n  T constant 5\n  fault reset\nmodule B\n  I constant ok\n",
                 [this](const std::string& command) {
                   const std::lock_guard<std::mutex> hold(m_lock);
                   m_heard.push_back({command, ticks, queued, std::chrono::steady_clock::now()});
                 });
    doc.m_runinitsend = "BI\r\n";
    doc.m_retransmitonreset = 1;
    doc.m_autostartrunloop = 1;
  }

  // The modules' thread tells what they heard until it is stopped.
  void TearDown() override { modules.Stop(); }

  std::vector<Heard> HeardSoFar() {
    const std::lock_guard<std::mutex> hold(m_lock);
    return m_heard;
  }

  // Handlers of the loop's own: a timer, and a call it queues each time.
  std::atomic<int> ticks{0};
  std::atomic<int> queued{0};

private:
  std::mutex m_lock;
  std::vector<Heard> m_heard;
};

// The reset notice answers the first poll; the settle and the flush after it
// are waits of the run, not of the thread: the loop's timer and queued calls
// go on meanwhile, and the start command goes out again after the settle.
TEST_F(ModuleResetOneLoop, TheLoopTurnsWhileTheModulesSettleAndTheStartCommandFollowsTheSettle) {
  auto ui = std::make_unique<CRunLoopUi>(frame, doc, profile, sink);
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [this, &timer] {
    ++ticks;
    QMetaObject::invokeMethod(
        &timer, [this] { ++queued; }, Qt::QueuedConnection);
  });
  timer.start(5);
  StartCounting();
  ShowWindow();
  bool polled = false;
  TurnUntil([&] { return polled = doc.m_datawindows[0].valuetext == "5"; });
  ui->OnRunLoopHalt();
  timer.stop();
  modules.Stop();

  ASSERT_TRUE(polled);
  const std::vector<Heard> heard = HeardSoFar();
  std::vector<std::string> commands;
  for (const Heard& h : heard) commands.push_back(h.command);
  ASSERT_GE(commands.size(), 4u);
  // The start command, the poll the notice answers, the start command again,
  // the poll again.
  EXPECT_EQ(std::vector<std::string>(commands.begin(), commands.begin() + 4),
            (std::vector<std::string>{"BI\r", "AT\r", "BI\r", "AT\r"}));
  const Heard& notice = heard[1];
  const Heard& again = heard[2];
  EXPECT_GE(again.at - notice.at, std::chrono::milliseconds(200));
  // Over the settle and the flush a 5 ms timer fires dozens of times.
  EXPECT_GE(again.ticks - notice.ticks, 10);
  EXPECT_GE(again.queued - notice.queued, 10);
  EXPECT_EQ(g_dispatches.nested, 0);
  EXPECT_TRUE(sink.shown.empty());
}

}  // namespace
}  // namespace korvix::testing

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  korvix::testing::DispatchCountingApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
