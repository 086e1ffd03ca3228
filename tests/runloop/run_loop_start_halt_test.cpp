/*
 * These tests cover the run loop's start and halt on the simulator fixture. They check that init
 * and exit command lines go out in order, what a halt does while stopped, that a second start is
 * ignored, and which values the start sets and the halt keeps, for variables, gauges,
 * conditionals, event timers and chart recorders. Other cases check that data log records are
 * limited to one per pass, and what the start says when the serial adapter is missing or was
 * unplugged and how it recovers once the adapter is back. The last ones cover a start ending in
 * its first flush, the autostart message, and a quit seen in the pump. Occurrences counts
 * substrings for the wire checks, and ScratchLog gives the data log a throwaway folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "runloop_fixture.h"
#include "scratch_folder.h"

namespace korvix::testing {
namespace {

using StartAndHalt = RunLoopOnSimulator;

// These are pieces of the expected communications error text, joined after "There is no
// <adapter>". The leading "." closes that sentence, and CR separates the lines of the message.
constexpr char kPlugInAdvice[] =
    ".\rPlug the serial adapter in, or choose the device it has (the list shows the serial devices present).";
constexpr char kChoosePortAdvice[] = "\rChoose the modules' serial port in Communicate > Port Selection.";

// The search resumes one character past each match, so overlapping matches count: "aa" occurs
// twice in "aaa". An empty part matches at every position, giving text.size() + 1.
size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST_F(StartAndHalt, InitializationAndHaltCommandsGoOutLineByLineInTheirOrder) {
  // Every module answers any command with "ok", so the init and exit lines all get replies.
  StartSimulator("module A-C\n  * constant ok\n");
  // The last line lacks its CR LF; it is still sent.
  doc.m_runinitsend = "AI1\r\n\r\nBSC\r\nCI3";
  doc.m_runexitsend = "AH\r\nBH\r\n";
  Open();

  ASSERT_TRUE(RunUntil([&] { return runtime->PassCount() >= 5; }));
  // Each line leaves with a lone CR, the blank line between AI1 and BSC sends nothing, the
  // unterminated CI3 still goes out, and AH and BH follow once the run has ended.
  EXPECT_EQ(wire.Written(), "AI1\rBSC\rCI3\rAH\rBH\r");
  EXPECT_FALSE(runtime->IsRunning());
}

TEST_F(StartAndHalt, AHaltWhileStoppedResetsTheObjectsAndSendsNothing) {
  StartSimulator("module A\n  * constant ok\n");
  DataWindowRecord& datawindow = doc.m_datawindows[doc.m_datawindows.Add()];
  datawindow.valuetext = "12.5";
  SignalLampRecord& lamp = doc.m_signallamps[doc.m_signallamps.Add()];
  lamp.resetstate = 1;
  doc.m_chartrecorders.Add();
  doc.m_runexitsend = "AH\r\n";
  Open();
  // The values are set again after Open, so clearing them is proven to be the halt's work.
  datawindow.valuetext = "12.5";
  lamp.valuetext = "Off";
  runstates.ChartRecorders()[0].running = 1;
  runstates.ChartRecorders()[0].printpressed = 1;

  runtime->HaltRunLoop();
  EXPECT_EQ(doc.m_datawindows[0].valuetext, "");
  // The lamp's resetstate of 1 shows as "On" after the halt, replacing "Off".
  EXPECT_EQ(doc.m_signallamps[0].valuetext, "On");
  EXPECT_EQ(runstates.ChartRecorders()[0].running, 0);
  EXPECT_EQ(runstates.ChartRecorders()[0].printpressed, 0);
  // The run loop is not running, so the halt sends no exit line.
  EXPECT_EQ(wire.Written(), "");
}

TEST_F(StartAndHalt, ASecondStartWhileRunningDoesNothing) {
  StartSimulator("module A\n  * constant ok\n");
  doc.m_runinitsend = "AI\r\n";
  Open();

  int nested = 0;
  ASSERT_TRUE(RunUntil([&] {
    if (runtime->PassCount() == 3) {
      // Had the start run here, AI would appear twice on the wire; the single occurrence checked
      // below proves it did nothing.
      runtime->StartRunLoop();  // returns at once instead of running a loop inside the loop
      ++nested;
    }
    return runtime->PassCount() >= 6;
  }));
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(Occurrences(wire.Written(), "AI\r"), 1u);
}

TEST_F(StartAndHalt, StartValuesAreSetAndTheHaltKeepsTheChartSamples) {
  StartSimulator("module A\n  T constant 7\n");
  LevelGaugeRecord& level = doc.m_levelgauges[doc.m_levelgauges.Add()];
  level.idlabel = "Level";
  level.valuetext = "55";
  VariableRecord& keep = doc.m_variables[doc.m_variables.Add()];
  keep.idlabel = "Kept";
  keep.resetonrun = 0;
  // Although resetonrun is 0, this variable shows "Error", and the start still gives it "0"
  // (checked below alongside the reset variable's 9 turning to 0).
  keep.valuetext = "Error";
  VariableRecord& reset = doc.m_variables[doc.m_variables.Add()];
  reset.idlabel = "Reset";
  reset.valuetext = "9";
  ConditionalRecord& conditional = doc.m_conditionals[doc.m_conditionals.Add()];
  conditional.idlabel = "Watch";
  conditional.expression = "{Reset}>100";
  conditional.actionstarted = 1;
  DataWindowRecord& sampled = doc.m_datawindows[doc.m_datawindows.Add()];
  sampled.idlabel = "Sampled";
  sampled.pollcommand = "AT";
  sampled.multiplier = "1";
  ChartRecorderRecord& recorder = doc.m_chartrecorders[doc.m_chartrecorders.Add()];
  recorder.fields.Add();
  recorder.fields[0].label = "Sampled";
  recorder.scanrate = 50;
  Open();

  ASSERT_TRUE(RunUntil([&] {
    // The level gauge has no poll command, so its reset sentinels stay during the whole run: min
    // at INT_MAX and max at its negation.
    EXPECT_EQ(doc.m_levelgauges[0].minseen, 2147483647);
    EXPECT_EQ(doc.m_levelgauges[0].maxseen, -2147483647);
    return runtime->Charts().Memory(0).Length() > 0 && doc.m_datawindows[0].valuetext == "7";
  }));
  EXPECT_EQ(doc.m_variables[0].valuetext, "0");
  EXPECT_EQ(doc.m_variables[1].valuetext, "0");
  // The conditional had actionstarted set before the run; the check below expects it armed
  // afterwards.
  EXPECT_EQ(doc.m_conditionals[0].armed, 1);
  EXPECT_EQ(runstates.ChartRecorders()[0].running, 0);
  // The halt stops the recorder (running is 0) but leaves its chart memory filled.
  EXPECT_GT(runtime->Charts().Memory(0).Length(), 0u);
}

// A timer that shows no time shows the time it keeps once the run starts,
// and the project is changed; at the halt every timer shows the time it
// keeps.
TEST_F(StartAndHalt, EventTimersShowTheTimeTheyKeepAtTheStartAndAtTheHalt) {
  StartSimulator("module A\n  T constant 7\n");
  const struct {
    const char* shown;
    const char* atstart;
  } cases[] = {{"Overflow", "0:00:05.0"}, {"Error", "0:00:05.0"}, {"0:00:01.0", "0:00:01.0"}};
  for (size_t i = 0; i < std::size(cases); ++i) doc.m_eventtimers[doc.m_eventtimers.Add()].elapsedms = 5000;
  Open();
  for (size_t i = 0; i < std::size(cases); ++i) doc.m_eventtimers[static_cast<int>(i)].valuetext = cases[i].shown;
  // The flag is cleared so that the modified flag seen during the run proves the start itself
  // changed the project.
  doc.SetModifiedFlag(false);

  std::vector<std::string> atstart;
  bool modified = false;
  ASSERT_TRUE(RunUntil([&] {
    atstart.clear();
    for (const EventTimerRecord& timer : doc.m_eventtimers) atstart.push_back(timer.valuetext);
    modified = doc.IsModified();
    return runtime->PassCount() > 0;
  }));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(atstart[i], cases[i].atstart) << cases[i].shown;
    // At the halt every timer shows its kept 5000 ms, including the one that showed 0:00:01.0 at
    // the start.
    EXPECT_EQ(doc.m_eventtimers[static_cast<int>(i)].valuetext, "0:00:05.0") << cases[i].shown;
  }
  EXPECT_TRUE(modified);
}

TEST_F(StartAndHalt, ARecorderStartsShowingTheClockAndThenFollowsItsNewestSample) {
  StartSimulator("module A\n  T constant 7\n");
  VariableRecord& sampled = doc.m_variables[doc.m_variables.Add()];
  sampled.idlabel = "Sampled";
  sampled.valuetext = "3";
  ChartRecorderRecord& recorder = doc.m_chartrecorders[doc.m_chartrecorders.Add()];
  recorder.fields.Add();
  recorder.fields[0].label = "Sampled";
  recorder.scanrate = 20;
  // Set before Open, windowheld must be 0 by the end, so it does not survive into the run.
  runstates.ChartRecorders()[0].windowheld = 1;
  Open();

  std::string started;
  ASSERT_TRUE(RunUntil([&] {
    const ChartRecorderRecord& r = doc.m_chartrecorders[0];
    // Only the first window time seen is kept; it must be a real clock time rather than the zero
    // time.
    if (started.empty()) started = r.windowtime;
    // The loop waits until a sample has moved lasttime past starttime and the chart window has
    // caught up with it.
    return r.starttime != r.lasttime && r.windowtime == r.lasttime;
  }));
  EXPECT_NE(started, "00:00:00.00");
  EXPECT_EQ(runstates.ChartRecorders()[0].windowheld, 0);
  EXPECT_EQ(doc.m_chartrecorders[0].windowdate, doc.m_chartrecorders[0].lastdate);
}

class ScratchLog {
public:
  // mkdtemp replaces the XXXXXX with a unique suffix and creates the folder, or the constructor
  // throws.
  ScratchLog() {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvix-runloop-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    m_folder = pattern;
  }
  ~ScratchLog() {
    std::error_code ignored;
    // Everything in the folder is removed, and errors are ignored so the destructor never throws.
    std::filesystem::remove_all(m_folder, ignored);
  }
  std::string Path() const { return m_folder + "/DataLog.txt"; }
  // A record ends in CR LF, so the count of CR LF pairs is the line count; a file that cannot be
  // opened reads as empty, giving 0.
  size_t Lines() const {
    std::ifstream in(Path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return Occurrences(text.str(), "\r\n");
  }

private:
  std::string m_folder;
};

TEST_F(StartAndHalt, ADataLogIntervalShorterThanAPassWritesAtMostOneRecordEachPass) {
  StartSimulator("module A\n  fault silent\n");
  ScratchLog log;
  DataWindowRecord& datawindow = doc.m_datawindows[doc.m_datawindows.Add()];
  datawindow.idlabel = "Slow";
  datawindow.pollcommand = "AT";  // asked again and again, never answering
  datawindow.logcolumn = 0;
  doc.m_logfieldcount = 1;
  doc.m_datalogfile = log.Path();
  // Every pass waits 20 ms for messages.
  doc.m_reducedcpu = 1;
  // The data log interval is far shorter than a pass, which waits for the silent module and 20 ms
  // for messages.
  doc.m_loginterval = "0.01";
  doc.m_logintervalunit = 0;
  // The retry limit is so large that it is never reached during the test.
  doc.m_pollretries = 1000000;
  Open();

  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(RunUntil([&] { return runtime->PassCount() >= 8; }));
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  // The first line of the log is the header, so one is subtracted to count only records.
  const size_t records = log.Lines() - 1;  // after the header
  EXPECT_GE(records, 1u);
  EXPECT_LE(records, runtime->PassCount());
  // Missed intervals are skipped, not caught up.
  EXPECT_LT(records, static_cast<size_t>(elapsed / 10));
}

// An adapter unplugged during a run: the next start opens the port last
// chosen again, says which device and why while it is away, and polls once
// it is back under its name.
TEST_F(StartAndHalt, AStartAfterAnUnplugOpensTheLostPortAgain) {
  ScratchFolder folder;
  const std::string adapter = folder / "ttyUSB0";
  // Plugging in means starting a simulator, linking its device under the adapter's path and
  // mapping COM1 to that path.
  const auto plugin = [&] {
    StartSimulator("module A delay 2\n  RD counter 0 99999\n");
    std::filesystem::create_symlink(SimulatorDevice(), adapter);
    MapComPort(profile, 0, adapter);
  };
  plugin();
  DataWindowRecord& datawindow = doc.m_datawindows[doc.m_datawindows.Add()];
  datawindow.idlabel = "Counter";
  datawindow.pollcommand = "ARD";
  Open();

  bool unplugged = false;
  // The predicate never returns true, and its result is not checked; the test only relies on what
  // the run did before RunUntil stopped.
  RunUntil([&] {
    if (!unplugged && runtime->PollCount() >= 3) {
      Unplug();
      std::filesystem::remove(adapter);
      unplugged = true;
    }
    return false;
  });
  ASSERT_TRUE(unplugged);
  ASSERT_EQ(sink.shown.size(), 1u);
  // rfind(x, 0) == 0 is a prefix test: the caption starts with "Communications Error", whatever
  // follows.
  EXPECT_EQ(sink.shown[0].caption.rfind("Communications Error", 0), 0u) << sink.shown[0].caption;
  // After the error the run loop forgets the port, as -1 shows.
  EXPECT_EQ(runtime->SelectedComPort(), -1);

  sink.shown.clear();
  // This call lets the next start be tried with the adapter still gone.
  RunUntil([] { return false; });
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].text, "COM port has not been selected.\rCannot open COM1 on " + adapter + ".\rThere is no " +
                                    adapter + kPlugInAdvice + kChoosePortAdvice);
  EXPECT_FALSE(runtime->IsRunning());

  // The adapter comes back under the same path, and the next start reopens COM1 without any
  // message.
  plugin();
  sink.shown.clear();
  const uint64_t polled = runtime->PollCount();
  EXPECT_TRUE(RunUntil([&] { return runtime->PollCount() >= polled + 3; }));
  EXPECT_EQ(runtime->SelectedComPort(), 0);
  EXPECT_TRUE(sink.shown.empty());
}

// A module still streaming when a run starts ends that run in its first
// flush; nothing of the start may follow the halt.
// The first start of a new user: the demo opens, COM1's adapter is not
// there, and the run's start says so, where to choose a port and how to see
// the demo anyway; once the adapter is in, the next start opens it.
TEST_F(StartAndHalt, AStartWithoutTheAdapterSaysWhyAndRunsOnceItIsPluggedIn) {
  ScratchFolder folder;
  const std::string adapter = folder / "ttyUSB0";
  // COM1 is mapped to a path where no device is created until the end of the test.
  MapComPort(profile, 0, adapter);
  DataWindowRecord& datawindow = doc.m_datawindows[doc.m_datawindows.Add()];
  datawindow.idlabel = "Counter";
  datawindow.pollcommand = "ARD";
  for (const bool sample : {true, false}) {
    SCOPED_TRACE(sample ? "a sample project" : "a project of the user's");
    sink.shown.clear();
    doc.SetSamplesFolder(folder / "samples");
    // A project under the samples folder counts as a sample, which adds the demo hint to the
    // message.
    doc.SetPathName(folder / (sample ? "samples/Demo.kvx" : "Plant.kvx"));
    InitialUpdate();
    ASSERT_EQ(runtime->SelectedComPort(), -1);
    // InitialUpdate shows nothing by itself; the message comes from the start.
    EXPECT_TRUE(sink.shown.empty());  // the page is shown first

    RunUntil([] { return false; });
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].caption, "Communications Error");
    EXPECT_EQ(sink.shown[0].text,
              "COM port has not been selected.\rCannot open COM1 on " + adapter + ".\rThere is no " + adapter +
                  kPlugInAdvice + kChoosePortAdvice +
                  (sample ? "\rTo see this demo live on the module simulator, run korvix-demo." : ""));
    EXPECT_FALSE(runtime->IsRunning());
  }

  StartSimulator("module A delay 2\n  RD counter 0 99999\n");
  std::filesystem::create_symlink(SimulatorDevice(), adapter);
  MapComPort(profile, 0, adapter);
  sink.shown.clear();
  // Once the linked device exists at the mapped path, a new start polls and reselects port 0.
  EXPECT_TRUE(RunUntil([&] { return runtime->PollCount() >= 3; }));
  EXPECT_EQ(runtime->SelectedComPort(), 0);
  EXPECT_TRUE(sink.shown.empty());
}

TEST_F(StartAndHalt, AStartThatEndsInItsFirstFlushStartsNothingAfterTheHalt) {
  // The module keeps streaming once polled, so its replies never stop.
  StartSimulator("module A delay 2\n  RD constant 1\n  fault stream\n");
  DataWindowRecord& datawindow = doc.m_datawindows[doc.m_datawindows.Add()];
  datawindow.idlabel = "Streaming";
  datawindow.pollcommand = "ARD";
  VariableRecord& always = doc.m_variables[doc.m_variables.Add()];
  always.idlabel = "Always";
  always.resetonrun = 0;
  always.valuetext = "5";
  ConditionalRecord& conditional = doc.m_conditionals[doc.m_conditionals.Add()];
  conditional.idlabel = "Watch";
  conditional.expression = "{Always}>1";
  doc.m_scripts[doc.m_scripts.Add()].idlabel = "Watch\xA0";
  ChartRecorderRecord& recorder = doc.m_chartrecorders[doc.m_chartrecorders.Add()];
  recorder.fields.Add();
  recorder.fields[0].label = "Streaming";
  Open();

  // The first run's poll sets the module streaming until the run ends.
  RunUntil([] { return false; });
  ASSERT_EQ(sink.shown.size(), 1u);
  ASSERT_EQ(sink.shown[0].caption, "Communications Error 201");

  sink.shown.clear();
  // The conditional is armed by hand before the second start; it must still be armed afterwards.
  doc.m_conditionals[0].armed = 1;
  const uint64_t polled = runtime->PollCount();
  RunUntil([] { return false; });
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].caption, "Communications Error 401");
  EXPECT_FALSE(runtime->IsRunning());
  EXPECT_EQ(runstates.ChartRecorders()[0].running, 0);
  EXPECT_EQ(doc.m_conditionals[0].armed, 1);
  // The poll count does not move, so the start, ended by its first flush, ran no pass before the
  // halt.
  EXPECT_EQ(runtime->PollCount(), polled);
}

TEST_F(StartAndHalt, AProjectSetToStartByItselfPostsTheStartMessage) {
  StartSimulator("module A\n  * constant ok\n");
  doc.m_autostartrunloop = 1;
  Open();
  // Opening a project set to autostart only posts Start to the scheduler; the run itself has not
  // begun.
  EXPECT_EQ(scheduler.posted, std::vector<RunLoopMessage>{RunLoopMessage::Start});
  EXPECT_FALSE(runtime->IsRunning());
}

TEST_F(StartAndHalt, AQuitSeenInThePumpEndsTheProgram) {
  StartSimulator("module A\n  * constant ok\n");
  doc.m_runexitsend = "AH\r\n";
  Open();
  scheduler.onturn = [&] {
    if (runtime->PassCount() >= 3) scheduler.quit = true;
  };
  Run();
  EXPECT_EQ(scheduler.leftforquit, 1);
  EXPECT_FALSE(runtime->IsRunning());
  // Leaving for the quit skips the exit lines, so AH never reaches the wire.
  EXPECT_EQ(wire.Written().find("AH"), std::string::npos);
}

}  // namespace
}  // namespace korvix::testing
