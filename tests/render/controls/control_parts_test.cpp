/*
 * Paints single controls onto an offscreen ControlCanvas at font factors 1 and 3. It then checks
 * pixels at the corners of each part rectangle that the geometry reports. A raised part shows
 * white at the top left and grey 51 at the bottom right, while a held part shows a darker top-left
 * pixel. So each test checks both the layout and the state the drawing shows. Part rectangles come
 * from the same geometry, view and document the drawing uses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_canvas.h"
#include "render/controls/button_array.h"
#include "render/controls/event_counter.h"
#include "render/controls/event_timer.h"
#include "render/controls/keypad.h"
#include "render/controls/pi_controller.h"
#include "render/controls/push_button.h"
#include "render/controls/rocker_switch.h"
#include "render/controls/signal_lamp.h"

namespace korvix {
namespace {

// Outer edge lines of an up button and a raised bevel alike: white at the
// top left, grey 51 at the bottom right.
constexpr Colour kUpLight = Grey(255);
constexpr Colour kUpDark = Grey(51);

// The test parameter is the font factor.
class ControlPartsTest : public ::testing::TestWithParam<int> {
protected:
  ControlPartsTest() { canvas.view.SetFontFactor(GetParam()); }

  // A part is drawn on its rectangle when its outer edge lines lie on the
  // rectangle's own border.
  void ExpectUpOn(const Rect& part, const std::string& what) {
    // Rectangles are half-open, so right − 1 and bottom − 1 are the last pixels. The right edge is
    // sampled one pixel below the top, and the left edge two pixels above the bottom, to stay off
    // the corners where the light and dark lines meet.
    EXPECT_EQ(canvas.At(part.left, part.top), kUpLight) << what;
    EXPECT_EQ(canvas.At(part.right - 1, part.top + 1), kUpDark) << what;
    EXPECT_EQ(canvas.At(part.right - 1, part.bottom - 1), kUpDark) << what;
    EXPECT_EQ(canvas.At(part.left, part.bottom - 2), kUpLight) << what;
  }

  // Held parts are dark at the top left: a pressed box's outer line is grey
  // 153, a sunken bevel's grey 102 (127 with doubled edges).
  Colour SunkenTopLeft() const { return GetParam() == 1 ? Grey(102) : Grey(127); }

  ControlCanvas canvas;
};

// Counter and timer buttons must each be drawn as a raised button exactly on their reported part
// rectangles.
TEST_P(ControlPartsTest, CounterAndTimerButtonsLieOnTheirPartRectangles) {
  const int counter = canvas.doc.m_eventcounters.Add();
  const int timer = canvas.doc.m_eventtimers.Add();
  // Moves the timer down so its buttons and the counter's occupy different places on the page.
  canvas.doc.m_eventtimers[timer].y = 100;
  canvas.Paint([&](DrawingContext& c) {
    DrawEventCounter(c, counter);
    DrawEventTimer(c, timer);
  });
  const ObjectGeometry& g = canvas.geometry;
  ExpectUpOn(g.ObjectRectEventCounterUpButton(counter), "counter up");
  ExpectUpOn(g.ObjectRectEventCounterResetButton(counter), "counter reset");
  ExpectUpOn(g.ObjectRectEventCounterDownButton(counter), "counter down");
  ExpectUpOn(g.ObjectRectEventTimerStartButton(timer), "timer start");
  ExpectUpOn(g.ObjectRectEventTimerResetButton(timer), "timer reset");
  ExpectUpOn(g.ObjectRectEventTimerHaltButton(timer), "timer halt");
}

// With manual buttons off, nothing raised may appear at the spot where the up button would be.
TEST_P(ControlPartsTest, CounterWithoutManualButtonsShowsNone) {
  const int counter = canvas.doc.m_eventcounters.Add();
  canvas.doc.m_eventcounters[counter].manualbuttons = 0;
  canvas.doc.m_eventcounters[counter].buttonwidth = 1;
  canvas.Paint([&](DrawingContext& c) { DrawEventCounter(c, counter); });
  const Rect up = canvas.geometry.ObjectRectEventCounterUpButton(counter);
  EXPECT_NE(canvas.At(up.left, up.top), kUpLight);
}

TEST_P(ControlPartsTest, RockerHalvesLieOnTheirPartRectanglesAndTheHeldOneSinks) {
  const int rocker = canvas.doc.m_rockerswitches.Add();
  // The part rectangles are taken before painting. Both paints below are checked against them.
  const Rect upper = canvas.geometry.ObjectRectRockerSwitchUpper(rocker);
  const Rect lower = canvas.geometry.ObjectRectRockerSwitchLower(rocker);
  canvas.Paint([&](DrawingContext& c) { DrawRockerSwitch(c, rocker); });
  ExpectUpOn(upper, "upper at rest");
  ExpectUpOn(lower, "lower at rest");

  // Clearing stops the first paint's bevels from passing the second paint's checks.
  canvas.Clear();
  canvas.Paint([&](DrawingContext& c) { DrawRockerSwitch(c, rocker, RockerHalf::Lower); });
  ExpectUpOn(upper, "upper while lower held");
  EXPECT_EQ(canvas.At(lower.left, lower.top), SunkenTopLeft());
}

TEST_P(ControlPartsTest, PushButtonPressedIsDarkAtTheTopLeft) {
  const int button = canvas.doc.m_pushbuttons.Add();
  const Rect rect = canvas.geometry.ObjectRect(ScreenObjectKind::PushButton, button);
  canvas.Paint([&](DrawingContext& c) { DrawPushButton(c, button); });
  ExpectUpOn(rect, "up");
  // copy() takes a separate image, so clearing and repainting the canvas cannot change this
  // snapshot before the comparison.
  const QImage up = canvas.Image().copy();
  canvas.Clear();
  canvas.Paint([&](DrawingContext& c) { DrawPushButton(c, button, true); });
  EXPECT_EQ(canvas.At(rect.left, rect.top), Grey(153));
  EXPECT_NE(canvas.Image(), up);
}

// Sub-button 2 is marked down. It must be drawn pressed, and the others raised.
TEST_P(ControlPartsTest, ButtonArrayShowsItsDownButtonPressedAndLitWhileRunning) {
  const int array = canvas.doc.m_buttonarrays.Add();
  ButtonArrayRecord& r = canvas.doc.m_buttonarrays[array];
  r.buttons[0].isdown = 0;
  r.buttons[2].isdown = 1;
  const Rect rect = canvas.geometry.ObjectRect(ScreenObjectKind::ButtonArray, array);
  canvas.Paint([&](DrawingContext& c) { DrawButtonArray(c, array); });
  for (int k = 0; k < 4; ++k) {
    const Rect sub = ButtonArraySubButtonRect(rect, 4, k);
    // Drawing reads the project and leaves the record as it was.
    EXPECT_EQ(r.buttons[k].placement, Rect{}) << k;
    if (k == 2)
      EXPECT_EQ(canvas.At(sub.left, sub.top), Grey(153));
    else
      ExpectUpOn(sub, std::string("sub button ").append(std::to_string(k)));
  }
  // The four sub-buttons together must span the array's full width.
  EXPECT_EQ(ButtonArraySubButtonRect(rect, 4, 0).left, rect.left);
  EXPECT_EQ(ButtonArraySubButtonRect(rect, 4, 3).right, rect.right);

  // The second paint goes over the first without clearing. With running set, the down button's
  // top-left turns to the lit colour and its inside to a darker blue.
  canvas.Paint([&](DrawingContext& c) { DrawButtonArray(c, array, true); });
  const Rect lit = ButtonArraySubButtonRect(rect, 4, 2);
  EXPECT_EQ(canvas.At(lit.left, lit.top), Rgb(127, 127, 179));
  EXPECT_EQ(canvas.At((lit.left + lit.right) / 2, lit.top + Height(lit) / 5), Rgb(51, 51, 153));
}

TEST_P(ControlPartsTest, PIControllerStepButtonsLieOnTheirRectanglesAndSinkWhenHeld) {
  const int pi = canvas.doc.m_picontrollers.Add();
  const Rect rect = canvas.geometry.ObjectRect(ScreenObjectKind::PIController, pi);
  // The layout is computed from the same rectangle, view and size code that DrawPIController uses,
  // so its button rectangles are the ones drawn.
  const PIControllerLayout layout = PIControllerPanel(rect, canvas.view, canvas.doc.m_picontrollers[pi].sizecode);
  // The third field holds KiDown, so that step button must show sunken while the others stay
  // raised.
  canvas.Paint([&](DrawingContext& c) { DrawPIController(c, pi, {"", "", PIStepButton::KiDown}); });
  for (std::size_t b = 0; b < layout.buttons.size(); ++b) {
    const Rect& button = layout.buttons[b];
    EXPECT_TRUE(Inside(button, rect)) << b;
    if (b == static_cast<std::size_t>(PIStepButton::KiDown))
      EXPECT_EQ(canvas.At(button.left, button.top), SunkenTopLeft());
    else
      ExpectUpOn(button, std::string("step button ").append(std::to_string(b)));
  }
  for (const Rect& value : layout.values) EXPECT_TRUE(Inside(value, rect));
}

TEST_P(ControlPartsTest, KeypadKeysFillItsRectangleWithoutOverlapping) {
  const int window = canvas.doc.m_inputwindows.Add();
  canvas.doc.m_inputwindows[window].x = 300;
  // The keypad rectangle depends on the canvas's client area. The window is moved to x 300 first.
  const Rect keypad = canvas.geometry.ObjectRectInputWindowKeypad(window, canvas.Client());
  InputWindowRunState state;
  state.keypadopen = 1;
  // Key 4 is held. Its top-left must show the pressed grey 153.
  state.keypadkey = KeypadKeyNumber(4);
  canvas.Paint([&](DrawingContext& c) { DrawKeypad(c, window, keypad, state); });
  const Rect band = KeypadDisplayBand(keypad);
  EXPECT_TRUE(Inside(band, keypad));
  for (int k = 0; k < static_cast<int>(kKeypadKeys.size()); ++k) {
    const Rect key = KeypadKeyRect(keypad, k);
    EXPECT_TRUE(Inside(key, keypad)) << k;
    EXPECT_GE(key.top, band.bottom) << k;
    for (int other = 0; other < k; ++other) {
      const Rect o = KeypadKeyRect(keypad, other);
      // Two half-open rectangles are disjoint when one lies wholly left of, right of, above or
      // below the other. Touching edges count as disjoint.
      EXPECT_TRUE(key.right <= o.left || o.right <= key.left || key.bottom <= o.top || o.bottom <= key.top)
          << k << " overlaps " << other;
    }
    if (k == 4)
      EXPECT_EQ(canvas.At(key.left, key.top), Grey(153));
    else
      ExpectUpOn(key, std::string("key ").append(kKeypadKeys[static_cast<std::size_t>(k)].caption));
  }
}

TEST_P(ControlPartsTest, SignalLampLensShowsItsColourLitOrDim) {
  for (int colour = 0; colour <= 5; ++colour) {
    for (int state : {0, 1}) {
      // Each colour and state gets a fresh canvas, so no earlier lamp is left under the centre
      // pixel.
      ControlCanvas lamp;
      lamp.view.SetFontFactor(GetParam());
      const int index = lamp.doc.m_signallamps.Add();
      SignalLampRecord& r = lamp.doc.m_signallamps[index];
      r.title.clear();
      r.lampcolor = colour;
      r.state = state;
      const Rect rect = lamp.geometry.ObjectRect(ScreenObjectKind::SignalLamp, index);
      lamp.Paint([&](DrawingContext& c) { DrawSignalLamp(c, index); });
      // The lamp's centre pixel must show exactly the lens colour for that colour index and lit
      // state.
      EXPECT_EQ(lamp.At((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2), LampColour(colour, state != 0))
          << "colour " << colour << " state " << state;
    }
  }
  // Colour 2 must differ between lit and dim, so the lens checks can tell the states apart.
  EXPECT_NE(LampColour(2, true), LampColour(2, false));
  // An out-of-range index such as 9 gives the same lit colour as index 0.
  EXPECT_EQ(LampColour(9, true), LampColour(0, true));
}

// Runs every test at factors 1 and 3, named with the suffixes X1 and X3.
INSTANTIATE_TEST_SUITE_P(AtFontSizes, ControlPartsTest, ::testing::Values(1, 3),
                         [](const ::testing::TestParamInfo<int>& test) {
                           std::string name = "X";
                           name += std::to_string(test.param);
                           return name;
                         });

}  // namespace
}  // namespace korvix
