/*
 * Each test presses a control at the centre of its rectangle in a 1600x1200 client area and then
 * checks what the fixture's hooks sent. Commands are queued rather than written at once, so every
 * check of `hooks.sent` follows `values.ServicePendingSends()`. Repeats for held rockers, counter
 * buttons and PI buttons are driven by moving `clock.now` forward and calling
 * `ServiceHeldControls` or `AdvanceControls`. `NoPI` takes the place of the PI controllers: it
 * records each step request and answers every readings request with the same fixed values.
 */
#include "runmode/run_controls.h"

#include <gtest/gtest.h>

#include "../executors/executors_fixture.h"
#include "render/controls/keypad.h"
#include "render/controls/slider_knob.h"

namespace korvix::testing {
namespace {

// Integer midpoint, so the click lands inside the rectangle; for example {0, 0, 1600, 1200} gives
// {800, 600}.
Point Centre(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Records each (index, button) step in order and changes nothing. Readings always returns set
// point "7", which the PI panel test reads back.
class NoPI final : public PIStepper {
public:
  std::vector<std::pair<int, PIStepButton>> steps;
  void StepPIController(int index, PIStepButton button) override { steps.emplace_back(index, button); }
  PIControllerReadings Readings(int) override { return {"7", "1.5", std::nullopt}; }
};

class RunControlsTest : public ExecutorsFixture, public ::testing::Test {
protected:
  // The result tells whether any control took the click; it is false when nothing on the current
  // page lies under the point.
  bool Press(Point p) { return controls.OnLeftButtonDown(p, client); }

  ViewState view;
  ObjectRunStates states;
  ObjectGeometry geometry{doc, view, states};
  NoPI pi;
  InputWindowRunStates inputs;
  RunControls controls{doc, view, geometry, values, executors, services.All(), pi, clock, inputs};
  Rect client{0, 0, 1600, 1200};
};

// Action 0 sends the parameter text as given, so the press sends "AON" and the release sends
// "AOFF".
TEST_F(RunControlsTest, APushButtonSendsItsPressThenItsReleaseCommand) {
  PushButtonRecord& button = doc.m_pushbuttons[doc.m_pushbuttons.Add()];
  button.x = 100;
  button.y = 100;
  button.pressaction = 0;
  button.pressparam = "AON";
  button.releaseaction = 0;
  button.releaseparam = "AOFF";
  const Point at = Centre(geometry.ObjectRect(ScreenObjectKind::PushButton, 0));
  ASSERT_TRUE(Press(at));
  EXPECT_TRUE(controls.PushButtonDown(0));
  values.ServicePendingSends();
  EXPECT_EQ(hooks.sent, std::vector<std::string>{"AON"});
  EXPECT_TRUE(controls.OnLeftButtonUp(at));
  values.ServicePendingSends();
  EXPECT_EQ(hooks.sent, (std::vector<std::string>{"AON", "AOFF"}));
}

// With `pressholds` set, the button stays down after the mouse is released. It stays down while
// the command is unsent and while its reply is awaited, and it comes up only once module A's "Aok"
// has been dispatched.
TEST_F(RunControlsTest, APushButtonThatHoldsStaysDownUntilTheModuleAnswers) {
  PushButtonRecord& button = doc.m_pushbuttons[doc.m_pushbuttons.Add()];
  button.pressaction = 0;
  button.pressparam = "AON";
  button.presssecond = "Discard";
  button.pressholds = 1;
  button.releaseparam = "";
  const Point at = Centre(geometry.ObjectRect(ScreenObjectKind::PushButton, 0));
  Press(at);
  controls.OnLeftButtonUp(at);
  controls.AdvanceControls();
  EXPECT_TRUE(controls.PushButtonDown(0));
  values.ServicePendingSends();
  controls.AdvanceControls();
  EXPECT_TRUE(controls.PushButtonDown(0));
  hooks.rxbuffer = "Aok\r";
  values.DispatchReceivedLines();
  controls.AdvanceControls();
  EXPECT_FALSE(controls.PushButtonDown(0));
}

// `presssecond` names the variable that receives the reply, and the whole reply line "Aon" is
// stored in it.
TEST_F(RunControlsTest, APushButtonsReplyGoesToItsResponseLabel) {
  PushButtonRecord& button = doc.m_pushbuttons[doc.m_pushbuttons.Add()];
  button.pressaction = 0;
  button.pressparam = "AON";
  button.presssecond = "Reply";
  AddVariable("Reply", "");
  Press(Centre(geometry.ObjectRect(ScreenObjectKind::PushButton, 0)));
  values.ServicePendingSends();
  hooks.rxbuffer = "Aon\r";
  values.DispatchReceivedLines();
  EXPECT_EQ(Value("Reply"), "Aon");
}

// A code of 36 lies outside the action numbering, so the press shows exactly one message that
// quotes the code.
TEST_F(RunControlsTest, APushButtonActionCodeOutsideItsNumberingIsReported) {
  PushButtonRecord& button = doc.m_pushbuttons[doc.m_pushbuttons.Add()];
  button.pressaction = 36;
  Press(Centre(geometry.ObjectRect(ScreenObjectKind::PushButton, 0)));
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_NE(sink.shown[0].text.find("action code \"36\""), std::string::npos);
}

// The rocker starts at 8 within limits 0..10. A press on the upper half steps the value to 9 at
// once and sends the up prefix plus the value. Each full repeat interval while the half is held
// steps it once more, and the value stops at the limit.
TEST_F(RunControlsTest, RockerHalvesStepTheirWayAndRepeatWhileHeld) {
  RockerSwitchRecord& rocker = doc.m_rockerswitches[doc.m_rockerswitches.Add()];
  rocker.x = 50;
  rocker.y = 50;
  rocker.valuetext = "8";
  rocker.uplimit = "10";
  rocker.downlimit = "0";
  rocker.upprefix = "AU";
  rocker.downprefix = "AD";
  rocker.repeatrate = 5;
  rocker.sendvalueto = "copy";
  AddVariable("copy");
  const Point upper = Centre(geometry.ObjectRectRockerSwitchUpper(0));
  Press(upper);
  values.ServicePendingSends();
  EXPECT_EQ(hooks.sent, std::vector<std::string>{"AU9"});
  EXPECT_EQ(controls.HeldRockerHalf(0), RockerHalf::Upper);
  // One millisecond short of the interval no repeat is due, so the value stays at 9. The next
  // millisecond steps it to 10, and a further interval leaves it at 10.
  clock.now += RunControls::RockerRepeatMs(5) - 1;
  controls.ServiceHeldControls();
  EXPECT_EQ(rocker.valuetext, "9");
  clock.now += 1;
  controls.ServiceHeldControls();
  clock.now += RunControls::RockerRepeatMs(5);
  controls.ServiceHeldControls();
  EXPECT_EQ(rocker.valuetext, "10");  // held at its limit
  EXPECT_EQ(Value("copy"), "10");
  controls.OnLeftButtonUp(upper);
  // The lower half steps the other way, from 10 to 9, and sends the down prefix.
  Press(Centre(geometry.ObjectRectRockerSwitchLower(0)));
  values.ServicePendingSends();
  EXPECT_EQ(hooks.sent.back(), "AD9");
  // A repeat rate of 0 gives a 1000 ms interval and a rate of 10 gives 0 ms.
  EXPECT_EQ(RunControls::RockerRepeatMs(0), 1000u);
  EXPECT_EQ(RunControls::RockerRepeatMs(10), 0u);
}

// With the record's default range, moving the knob to the track midpoint gives 50. Releasing 40 px
// above the top of the track clamps the value to 100, and each value is sent as the prefix plus
// the number.
TEST_F(RunControlsTest, DraggingTheSliderKnobSendsTheValueUnderIt) {
  SliderControlRecord& slider = doc.m_slidercontrols[doc.m_slidercontrols.Add()];
  slider.x = 200;
  slider.y = 50;
  slider.valuetext = "0";
  slider.sendprefix = "AS";
  const Point knob = Centre(ObjectRectSliderKnob(doc, view, 0));
  const SliderTrack track = SliderTrackOf(slider, view);
  ASSERT_TRUE(Press(knob));
  controls.OnMouseMove({knob.x, (track.ytop + track.ybottom) / 2});
  values.ServicePendingSends();
  EXPECT_EQ(slider.valuetext, "50");
  EXPECT_EQ(hooks.sent, std::vector<std::string>{"AS50"});
  controls.OnLeftButtonUp({knob.x, track.ytop - 40});
  values.ServicePendingSends();
  EXPECT_EQ(slider.valuetext, "100");
  EXPECT_EQ(hooks.sent.back(), "AS100");
}

// A click on the edit button opens the keypad once the mouse is released. The keys 1 . 2 . 5 +/-
// Enter give "-1.25": the second point is dropped and +/- negates the entry. Enter closes the
// keypad and runs action 0, which replaces {setpoint} with the window's value.
TEST_F(RunControlsTest, TheKeypadEntryIsCleanedAndTheActionRuns) {
  InputWindowRecord& window = doc.m_inputwindows[doc.m_inputwindows.Add()];
  window.idlabel = "setpoint";
  window.x = 300;
  window.y = 300;
  window.action = 0;
  window.actiontext = "AV{setpoint}";
  ASSERT_TRUE(Press(Centre(geometry.ObjectRectInputWindowEditButton(0))));
  controls.OnLeftButtonUp({0, 0});
  ASSERT_TRUE(inputs[0].keypadopen);
  const Rect keypad = geometry.ObjectRectInputWindowKeypad(0, client);
  // Finds the key by its caption and clicks the centre of its rectangle with a press followed by a
  // release.
  const auto key = [&](std::string_view caption) {
    for (size_t k = 0; k < kKeypadKeys.size(); ++k) {
      if (kKeypadKeys[k].caption != caption) continue;
      const Point p = Centre(KeypadKeyRect(keypad, static_cast<int>(k)));
      Press(p);
      controls.OnLeftButtonUp(p);
    }
  };
  for (const char* caption : {"1", ".", "2", ".", "5", "+/-", "Enter"}) key(caption);
  EXPECT_EQ(window.valuetext, "-1.25");
  EXPECT_FALSE(inputs[0].keypadopen);
  values.ServicePendingSends();
  EXPECT_EQ(hooks.sent, std::vector<std::string>{"AV-1.25"});
}

// Each press of the up button adds one, so two clicks take the count from empty to "2".
TEST_F(RunControlsTest, ACounterButtonStepsTheCount) {
  EventCounterRecord& counter = doc.m_eventcounters[doc.m_eventcounters.Add()];
  counter.idlabel = "count";
  counter.x = 400;
  counter.y = 20;
  Press(Centre(geometry.ObjectRectEventCounterUpButton(0)));
  controls.OnLeftButtonUp({0, 0});
  Press(Centre(geometry.ObjectRectEventCounterUpButton(0)));
  EXPECT_EQ(counter.valuetext, "2");
}

// A held up button steps once on the press and again after 250 ms: at 249 ms the count is still 1,
// at 250 ms it becomes 2. Releasing the button stops the repeats.
TEST_F(RunControlsTest, HeldCounterAndPIControllerButtonsStepAgainUntilReleased) {
  EventCounterRecord& counter = doc.m_eventcounters[doc.m_eventcounters.Add()];
  counter.x = 400;
  counter.y = 20;
  PIControllerRecord& controller = doc.m_picontrollers[doc.m_picontrollers.Add()];
  controller.x = 20;
  controller.y = 300;
  const Point up = Centre(geometry.ObjectRectEventCounterUpButton(0));
  Press(up);
  EXPECT_EQ(controls.HeldCounterButton(0), CounterButton::Up);
  clock.now += 249;
  controls.AdvanceControls();
  EXPECT_EQ(counter.valuetext, "1");
  clock.now += 1;
  controls.AdvanceControls();
  EXPECT_EQ(counter.valuetext, "2");
  controls.OnLeftButtonUp(up);
  EXPECT_FALSE(controls.HeldCounterButton(0));
  clock.now += 1000;
  controls.AdvanceControls();
  EXPECT_EQ(counter.valuetext, "2");

  // A reset sets the count to 0 once, and holding the button does not repeat it.
  Press(Centre(geometry.ObjectRectEventCounterResetButton(0)));
  clock.now += 1000;
  controls.AdvanceControls();  // a reset is not repeated
  EXPECT_EQ(counter.valuetext, "0");
  controls.OnLeftButtonUp({0, 0});

  // The Kp-up button steps on the press and once more after 250 ms, giving two recorded steps.
  // While the button is held, the panel shows it as pressed, together with the readings from
  // `NoPI`.
  const Rect panel = geometry.ObjectRect(ScreenObjectKind::PIController, 0);
  const Rect kpup =
      PIControllerPanel(panel, view, controller.sizecode).buttons[static_cast<size_t>(PIStepButton::KpUp)];
  Press(Centre(kpup));
  EXPECT_EQ(controls.PIControllerReadingsOf(0).pressed, PIStepButton::KpUp);
  EXPECT_EQ(controls.PIControllerReadingsOf(0).setpoint, "7");
  clock.now += 250;
  controls.AdvanceControls();
  controls.OnLeftButtonUp(Centre(kpup));
  clock.now += 250;
  controls.AdvanceControls();
  EXPECT_EQ(pi.steps, (std::vector<std::pair<int, PIStepButton>>{{0, PIStepButton::KpUp}, {0, PIStepButton::KpUp}}));
  EXPECT_FALSE(controls.PIControllerReadingsOf(0).pressed);
}

// The button lies on page 2, which is not the view's current page, so the click is not taken.
TEST_F(RunControlsTest, OnlyControlsOnTheCurrentPageTakeClicks) {
  PushButtonRecord& button = doc.m_pushbuttons[doc.m_pushbuttons.Add()];
  button.page = 2;
  EXPECT_FALSE(Press(Centre(geometry.ObjectRect(ScreenObjectKind::PushButton, 0))));
}

}  // namespace
}  // namespace korvix::testing
