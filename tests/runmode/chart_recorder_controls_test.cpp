/*
 * Drives a chart recorder's strip, scale, cursor and print buttons through RunControls with clicks
 * at the centres of their parts, and checks the record and run-state fields that change. The
 * fixture builds one recorder and wires RunControls to geometry over the same document, view and
 * run states, so a rect from ChartRecorderGeometry is where a press lands. Held presses are
 * advanced by moving the fixture's clock and calling AdvanceControls, with the value read back
 * after each call. Invalidations are read from the services' recorded list.
 */
#include "runmode/run_controls.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../executors/executors_fixture.h"
#include "recording/time_stamps.h"
#include "render/chart/chart_steps.h"
#include "texts/number_texts.h"

namespace korvix::testing {
namespace {

// Integer midpoint, truncated: {10,20,31,41} gives {20,30}.
Point Centre(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// RunControls takes a PIStepper; this one ignores every step and reports empty readings with no
// value.
class NoPI final : public PIStepper {
public:
  void StepPIController(int, PIStepButton) override {}
  PIControllerReadings Readings(int) override { return {"", "", std::nullopt}; }
};

// A recorder of one field whose samples run from 00:00:10 to 00:02:00,
// showing 00:01:00 and following the newest sample.
class ChartRecorderControlsTest : public ExecutorsFixture, public ::testing::Test {
protected:
  ChartRecorderControlsTest() {
    ChartRecorderRecord& r = doc.m_chartrecorders[doc.m_chartrecorders.Add()];
    r.fields[r.fields.Add()].label = "Tank1";
    r.startdate = r.lastdate = r.windowdate = "01/01/25";
    r.starttime = "00:00:10.00";
    r.lasttime = "00:02:00.00";
    r.windowtime = "00:01:00.00";
    r.timediv = "5.0";
  }

  ChartRecorderRecord& R() { return doc.m_chartrecorders[0]; }
  ChartRecorderRunState& S() { return states.ChartRecorders()[0]; }
  // Zero means the window still stands at 00:01:00; moving it to the first sample at 00:00:10
  // gives -50000, and to the last at 00:02:00 gives 60000.
  int64_t WindowMs() { return StampToMs(R().windowdate, R().windowtime) - StampToMs("01/01/25", "00:01:00.00"); }
  // One strip step in ms, as the tests expect a step back or forward to move the window.
  int TimeSpan() { return ChartPlotTimeSpan(R(), chart.ChartPlotRect(0)); }

  // A press and a release at the same point; both must report the point as taken.
  void Click(const Rect& part) {
    const Point at = Centre(part);
    ASSERT_TRUE(controls.OnLeftButtonDown(at, client));
    ASSERT_TRUE(controls.OnLeftButtonUp(at));
  }

  // Members are built in declaration order, and geometry, chart and controls hold the ones above
  // them, so this order must stay.
  ViewState view;
  ObjectRunStates states;
  ObjectGeometry geometry{doc, view, states};
  ChartRecorderGeometry chart{doc, view};
  NoPI pi;
  InputWindowRunStates inputs;
  RunControls controls{doc, view, geometry, values, executors, services.All(), pi, clock, inputs};
  Rect client{0, 0, 1600, 1200};
};

TEST_F(ChartRecorderControlsTest, EachStripButtonMakesOneStepAndHoldsOrFollowsTheWindow) {
  struct Case {
    const char* name;
    std::function<Rect()> part;
    int64_t window;  // ms from 00:01:00
    // 1 when the click must leave the window held, 0 when it must follow the newest sample.
    int windowheld;
  };
  const int span = TimeSpan();
  const Case cases[] = {
      {"to start", [&] { return chart.ChartToStartButtonRect(0); }, -50000, 1},
      {"step back", [&] { return chart.ChartStepBackButtonRect(0); }, -span, 1},
      {"step forward", [&] { return chart.ChartStepForwardButtonRect(0); }, span, 1},
      {"to end", [&] { return chart.ChartToEndButtonRect(0); }, 60000, 0},
  };
  for (const Case& c : cases) {
    R().windowtime = "00:01:00.00";
    // Starts each case with the opposite flag, so the check sees the click set it rather than find
    // it already set.
    S().windowheld = 1 - c.windowheld;
    // Cleared so each case sees its own request to redraw the traces.
    S().redrawtraces = 0;
    Click(c.part());
    EXPECT_EQ(WindowMs(), c.window) << c.name;
    EXPECT_EQ(S().windowheld, c.windowheld) << c.name;
    EXPECT_EQ(S().redrawtraces, 1) << c.name;
  }
}

// From the case names and values: the ...ButtonRect parts step up and the plain ...Rect parts step
// down. Time/Div moves by 0.1 within 0.1 to 9999.9, and an empty Time/Div steps up to 0.2. The
// cursors move by 0.01 within 0.00 to 10.00, while Position passes below zero.
TEST_F(ChartRecorderControlsTest, ScaleAndCursorButtonsStepWithinTheirBounds) {
  struct Case {
    const char* name;
    std::function<Rect()> part;
    std::string* value;
    const char* before;
    const char* after;
  };
  ChartRecorderField& field = R().fields[0];
  // Time cursors selected, the flags the cursor mode test shows its first mode button setting.
  R().cursornone = 0;
  R().cursortime = 1;
  R().cursor2 = "6.50";
  const Case cases[] = {
      {"Time/Div up", [&] { return chart.ChartTimeDivButtonRect(0); }, &R().timediv, "5.0", "5.1"},
      {"Time/Div down", [&] { return chart.ChartTimeDivRect(0); }, &R().timediv, "5.0", "4.9"},
      {"Time/Div floor", [&] { return chart.ChartTimeDivRect(0); }, &R().timediv, "0.1", "0.1"},
      {"Time/Div ceiling", [&] { return chart.ChartTimeDivButtonRect(0); }, &R().timediv, "9999.9", "9999.9"},
      {"Time/Div of no number", [&] { return chart.ChartTimeDivButtonRect(0); }, &R().timediv, "", "0.2"},
      {"Cursor1 up", [&] { return chart.ChartCursor1ButtonRect(0); }, &R().cursor1, "3.50", "3.51"},
      {"Cursor1 floor", [&] { return chart.ChartCursor1Rect(0); }, &R().cursor1, "0.00", "0.00"},
      {"Cursor2 ceiling", [&] { return chart.ChartCursor2ButtonRect(0); }, &R().cursor2, "10.00", "10.00"},
      {"Cursor2 down", [&] { return chart.ChartCursor2Rect(0); }, &R().cursor2, "6.50", "6.49"},
      {"Unit/Div up", [&] { return chart.ChartFieldUpperUpRect(0, 0); }, &field.unitdiv, "10.0", "10.1"},
      {"Unit/Div down", [&] { return chart.ChartFieldUpperDownRect(0, 0); }, &field.unitdiv, "10.0", "9.99"},
      {"Position up", [&] { return chart.ChartFieldLowerUpRect(0, 0); }, &field.position, "4.00", "4.01"},
      {"Position down", [&] { return chart.ChartFieldLowerDownRect(0, 0); }, &field.position, "0.00", "-0.01"},
  };
  for (const Case& c : cases) {
    *c.value = c.before;
    Click(c.part());
    EXPECT_EQ(*c.value, c.after) << c.name;
  }
  // Cursor1 last stood at 0.00 and Cursor2 at 6.49.
  EXPECT_EQ(R().delta, "6.49");
}

// A held button's repeats step by the recorder's span for it times the
// speed, which grows by one at every repeat; Unit/Div steps a decade's
// digit each time.
TEST_F(ChartRecorderControlsTest, HeldCursorPositionAndUnitDivButtonsStepBySpanTimesTheHoldSpeed) {
  struct Case {
    const char* name;
    std::function<Rect()> part;
    std::string* value;
    const char* before;
    int direction;
    // A span in hundredths: moved(100, 1, V) gives 1.01, then 1.01 + V, then 1.01 + 3V, the second
    // repeat running at speed 2.
    int span;                        // hundredths; 0 for a decade's digit
    std::vector<std::string> steps;  // after the press and two repeats
  };
  ChartRecorderField& field = R().fields[0];
  R().cursornone = 0;
  R().cursortime = 1;
  const Rect plot = chart.ChartPlotRect(0);
  const int value = ChartPlotValueSpan(R(), plot);
  const int height = ChartPlotHeightSpan(R(), plot);
  // Returns the press's single step and then the two repeats, formatted with two decimals.
  const auto moved = [](int from, int direction, int span) {
    std::vector<std::string> texts;
    int at = from + direction;
    texts.push_back(FormatNumberText(at, 2));
    for (int speed = 1; speed <= 2; ++speed) texts.push_back(FormatNumberText(at += direction * span * speed, 2));
    return texts;
  };
  const Case cases[] = {
      {"Cursor1 up", [&] { return chart.ChartCursor1ButtonRect(0); }, &R().cursor1, "1.00", 1, value,
       moved(100, 1, value)},
      {"Cursor2 down", [&] { return chart.ChartCursor2Rect(0); }, &R().cursor2, "6.50", -1, value,
       moved(650, -1, value)},
      {"Position up", [&] { return chart.ChartFieldLowerUpRect(0, 0); }, &field.position, "4.00", 1, height,
       moved(400, 1, height)},
      {"Position down", [&] { return chart.ChartFieldLowerDownRect(0, 0); }, &field.position, "4.00", -1, height,
       moved(400, -1, height)},
      {"Unit/Div up",
       [&] { return chart.ChartFieldUpperUpRect(0, 0); },
       &field.unitdiv,
       "9.98",
       1,
       0,
       {"9.99", "10.0", "10.1"}},
  };
  // With a span of 1 the repeats would step no further than the press does, and the speed would go
  // unseen.
  ASSERT_GT(value, 1);
  ASSERT_GT(height, 1);
  for (const Case& c : cases) {
    *c.value = c.before;
    const Point at = Centre(c.part());
    ASSERT_TRUE(controls.OnLeftButtonDown(at, client));
    std::vector<std::string> seen{*c.value};
    // The first repeat comes after 250 ms at speed 1, the second 100 ms later at speed 2.
    clock.now += 250;
    controls.AdvanceControls();
    seen.push_back(*c.value);
    clock.now += 100;
    controls.AdvanceControls();
    seen.push_back(*c.value);
    ASSERT_TRUE(controls.OnLeftButtonUp(at));
    EXPECT_EQ(seen, c.steps) << c.name;
  }
}

// A step invalidates the button pressed and what it changed where the
// drawing last put it, and the trace area; the release, the button again.
TEST_F(ChartRecorderControlsTest, EachStepInvalidatesItsButtonWhatItChangedAndTheTraceArea) {
  // Small rects that differ from one another, so each one is recognisable in the invalidated list.
  ChartRecorderRunState& state = S();
  state.daterect = {1, 1, 2, 2};
  state.timerect = {3, 3, 4, 4};
  state.timedivrect = {5, 5, 6, 6};
  state.plotrect = {7, 7, 8, 8};
  state.unitdivboxes[0] = {9, 9, 10, 10};
  state.positionboxes[0] = {11, 11, 12, 12};
  struct Case {
    const char* name;
    Rect button;
    std::vector<Rect> invalidated;
  };
  const Rect tostart = chart.ChartToStartButtonRect(0);
  const Rect timedivup = chart.ChartTimeDivButtonRect(0);
  const Rect cursor1up = chart.ChartCursor1ButtonRect(0);
  const Rect unitdivup = chart.ChartFieldUpperUpRect(0, 0);
  const Rect positiondown = chart.ChartFieldLowerDownRect(0, 0);
  const Rect modes[] = {chart.ChartCursorModeRect(0), chart.ChartCursorModeButton1Rect(0),
                        chart.ChartCursorModeButton2Rect(0)};
  const Rect print = chart.ChartPrintButtonRect(0);
  // Each list reads: the button at the press, what the step changed, the trace area, then the
  // button at the release. The cursor mode parts list all three modes and the trace area, and
  // Print lists only its button, pressed and released.
  const Case cases[] = {
      {"to start", tostart, {tostart, state.daterect, state.timerect, state.plotrect, tostart}},
      {"Time/Div up", timedivup, {timedivup, state.timedivrect, state.plotrect, timedivup}},
      {"Cursor1 up", cursor1up, {cursor1up, state.plotrect, cursor1up}},
      {"Unit/Div up", unitdivup, {unitdivup, state.unitdivboxes[0], state.plotrect, unitdivup}},
      {"Position down", positiondown, {positiondown, state.positionboxes[0], state.plotrect, positiondown}},
      {"Time cursors", modes[1], {modes[0], modes[1], modes[2], state.plotrect}},
      {"Print", print, {print, print}},
  };
  for (const Case& c : cases) {
    services.invalidated.clear();
    Click(c.button);
    EXPECT_EQ(services.invalidated, c.invalidated) << c.name;
  }
}

// The cursors stand at 35 % and 65 % of the division count: 3.50 and 6.50 of 10 horizontal
// divisions, and 2.80 and 5.20 of 8 vertical ones, the delta being their difference.
TEST_F(ChartRecorderControlsTest, ACursorModeSetsItsCursorsAThirdInFromEachSide) {
  R().hdivisions = 10;
  R().vdivisions = 8;
  Click(chart.ChartCursorModeButton1Rect(0));
  EXPECT_EQ((std::vector<int>{R().cursornone, R().cursortime, R().cursorunits}), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ((std::vector<std::string>{R().cursor1, R().cursor2, R().delta}),
            (std::vector<std::string>{"3.50", "6.50", "3.00"}));
  Click(chart.ChartCursorModeButton2Rect(0));
  EXPECT_EQ((std::vector<std::string>{R().cursor1, R().cursor2, R().delta}),
            (std::vector<std::string>{"2.80", "5.20", "2.40"}));
  // The mode part itself turns the cursors off again.
  Click(chart.ChartCursorModeRect(0));
  EXPECT_EQ((std::vector<int>{R().cursornone, R().cursortime, R().cursorunits}), (std::vector<int>{1, 0, 0}));
}

// The press steps once (span). At 249 ms nothing repeats; at 250 ms the first repeat adds one
// span, and 100 ms later the second adds two, giving 4 spans. After the release nothing moves, and
// a new press starts back at one span.
TEST_F(ChartRecorderControlsTest, AHeldButtonRepeatsAfter250MsThenEvery100MsFasterEachTime) {
  const int span = TimeSpan();
  const Point at = Centre(chart.ChartStepForwardButtonRect(0));
  ASSERT_TRUE(controls.OnLeftButtonDown(at, client));
  EXPECT_EQ(S().stepforwardpressed, 1);
  EXPECT_EQ(WindowMs(), span);
  clock.now += 249;
  controls.AdvanceControls();
  EXPECT_EQ(WindowMs(), span);
  clock.now += 1;
  controls.AdvanceControls();
  EXPECT_EQ(WindowMs(), 2 * span);
  clock.now += 99;
  controls.AdvanceControls();
  EXPECT_EQ(WindowMs(), 2 * span);
  clock.now += 1;
  controls.AdvanceControls();
  EXPECT_EQ(WindowMs(), 4 * span);
  ASSERT_TRUE(controls.OnLeftButtonUp(at));
  EXPECT_EQ(S().stepforwardpressed, 0);
  clock.now += 1000;
  controls.AdvanceControls();
  EXPECT_EQ(WindowMs(), 4 * span);
  // The next press starts slow again.
  ASSERT_TRUE(controls.OnLeftButtonDown(at, client));
  EXPECT_EQ(WindowMs(), 5 * span);
}

TEST_F(ChartRecorderControlsTest, PressedLooksLastUntilTheReleaseAndOtherPagesTakeNoPress) {
  const Point print = Centre(chart.ChartPrintButtonRect(0));
  ASSERT_TRUE(controls.OnLeftButtonDown(print, client));
  EXPECT_EQ(S().printpressed, 1);
  ASSERT_TRUE(controls.OnLeftButtonUp(print));
  EXPECT_EQ(S().printpressed, 0);

  const Point arrow = Centre(chart.ChartFieldLowerUpRect(0, 0));
  ASSERT_TRUE(controls.OnLeftButtonDown(arrow, client));
  EXPECT_EQ(R().fields[0].positionuppressed, 1);
  ASSERT_TRUE(controls.OnLeftButtonUp(arrow));
  EXPECT_EQ(R().fields[0].positionuppressed, 0);

  // On page 2 the same point is taken neither by a press nor by a release.
  R().page = 2;
  EXPECT_FALSE(controls.OnLeftButtonDown(print, client));
  EXPECT_FALSE(controls.OnLeftButtonUp(print));
}

}  // namespace
}  // namespace korvix::testing
