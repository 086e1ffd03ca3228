/*
 * Tests the slider's knob: mapping a value to a track position, parsing value text in its number
 * type, and where the knob is placed and drawn at font factors 1 and 3. SliderNumber turns the
 * record's value, top and bottom texts into numbers, and SliderPosition maps the value onto the
 * track between its bottom and top y. ObjectRectSliderKnob combines both from the document and
 * view. The drawing tests check that the painted knob lies on that same rectangle.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "control_canvas.h"
#include "render/controls/slider_control.h"
#include "render/controls/slider_knob.h"

namespace korvix {
namespace {

// The position is linear between the ends and rounded. For example, 1 in the range 0..3 gives 200
// − 33.3 ≈ 167. Values past either end are pinned to it, and a zero span puts the knob at the
// bottom. A reversed range (5 at the bottom, −5 at the top) places 0 halfway at 150.
TEST(SliderPositionTest, FollowsTheValueAndIsPinnedToTheEnds) {
  struct Case {
    double value;
    double bottom;
    double top;
    int expected;
  };
  // The track runs from y 200 (bottom value) up to y 100 (top value).
  for (const Case& c : {Case{0, 0, 100, 200}, Case{100, 0, 100, 100}, Case{50, 0, 100, 150}, Case{25, 0, 100, 175},
                        Case{-30, 0, 100, 200}, Case{1e9, 0, 100, 100}, Case{7, 7, 7, 200}, Case{0, 5, -5, 150},
                        Case{-5, 5, -5, 100}, Case{10, 5, -5, 200}, Case{1, 0, 3, 167}})
    EXPECT_EQ(SliderPosition(c.value, c.bottom, c.top, 200, 100), c.expected)
        << c.value << " in " << c.bottom << ".." << c.top;
}

// Value type 0 reads decimal, 1 hex ("-1a" is −26) and 2 binary ("101" is 5). A digit outside the
// type, as in "2" for binary or "12a" for decimal, is refused, and so are empty text, a lone sign,
// words and the 11-digit number.
TEST(SliderNumberTest, ReadsItsValueTypeAndRefusesWhatIsNoNumber) {
  struct Case {
    std::string text;
    int valuetype;
    std::optional<double> expected;
  };
  for (const Case& c : {Case{"50", 0, 50}, Case{"-5", 0, -5}, Case{"12.5", 0, 12.5}, Case{"FF", 1, 255},
                        Case{"-1a", 1, -26}, Case{"101", 2, 5}, Case{"Error", 0, std::nullopt},
                        Case{"Overflow", 1, std::nullopt}, Case{"", 0, std::nullopt}, Case{"12a", 0, std::nullopt},
                        Case{"2", 2, std::nullopt}, Case{"-", 0, std::nullopt}, Case{"99999999999", 0, std::nullopt}})
    EXPECT_EQ(SliderNumber(c.text, c.valuetype), c.expected) << c.text << " type " << c.valuetype;
}

class SliderKnobTest : public ::testing::TestWithParam<int> {
protected:
  SliderKnobTest() {
    canvas.view.SetFontFactor(GetParam());
    index = canvas.doc.m_slidercontrols.Add();
    canvas.doc.m_slidercontrols[index].x = 20;
    canvas.doc.m_slidercontrols[index].y = 10;
  }
  SliderControlRecord& Slider() { return canvas.doc.m_slidercontrols[index]; }
  // The knob rectangle is computed from the document and view alone, with no drawing involved.
  Rect Knob() const { return ObjectRectSliderKnob(canvas.doc, canvas.view, index); }

  ControlCanvas canvas;
  int index = 0;
};

TEST_P(SliderKnobTest, SliderRectangleIsTheObjectsAndLeavesTheRecordAlone) {
  Slider().x = -4;
  // A marker rectangle is put in the cached state, so any write to it by SliderControlRect would
  // show.
  canvas.states.Edit(ScreenObjectKind::SliderControl, index).screenrect = {1, 2, 3, 4};
  const Rect own = SliderControlRect(Slider(), canvas.view);
  EXPECT_EQ(Slider().x, -4);
  EXPECT_EQ(canvas.states.At(ScreenObjectKind::SliderControl, index).screenrect, (Rect{1, 2, 3, 4}));
  EXPECT_EQ(own, canvas.geometry.ObjectRect(ScreenObjectKind::SliderControl, index));
}

TEST_P(SliderKnobTest, KnobMovesWithTheValueAndStaysOnTheTrack) {
  const Rect slider = SliderControlRect(Slider(), canvas.view);
  const SliderTrack track = SliderTrackOf(Slider(), canvas.view);
  // One character cell is 16 pixels wide per factor; the knob must be two cells wide.
  const int cw = 16 * GetParam();
  // Starting below the track's bottom lets the first value pass the "did not move down" check.
  int previous = track.ybottom + 1;
  for (const char* value : {"-50", "0", "30", "70", "100", "250"}) {
    Slider().valuetext = value;
    const Rect knob = Knob();
    const int centre = (knob.top + knob.bottom) / 2;
    EXPECT_TRUE(Inside(knob, slider)) << value;
    EXPECT_EQ(Width(knob), 2 * cw);
    // Comparing the sums of the edges avoids halving, which would lose the odd pixel.
    EXPECT_LE(std::abs(knob.left + knob.right - (slider.left + slider.right)), 1) << "centred";
    EXPECT_GE(centre, track.ytop) << value;
    EXPECT_LE(centre, track.ybottom) << value;
    // Screen y grows downward, so a rising value must never move the knob's centre down.
    EXPECT_LE(centre, previous) << value;
    previous = centre;
  }
  // Values beyond the range give the same knob as the nearer end: −50 matches 0, and 250 matches
  // 100.
  Slider().valuetext = "-50";
  const Rect below = Knob();
  Slider().valuetext = "0";
  EXPECT_EQ(Knob(), below);
  Slider().valuetext = "250";
  const Rect above = Knob();
  Slider().valuetext = "100";
  EXPECT_EQ(Knob(), above);
}

TEST_P(SliderKnobTest, KnobIsDrawnOnItsRectangle) {
  // This includes "Error", which is no number, to check the knob is still drawn on the rectangle
  // Knob() reports.
  for (const char* value : {"-50", "40", "250", "Error"}) {
    Slider().valuetext = value;
    canvas.Clear();
    canvas.Paint([&](DrawingContext& c) { DrawSliderControl(c, index); });
    const Rect knob = Knob();
    EXPECT_EQ(canvas.At(knob.left, knob.top), Grey(255)) << value;
    EXPECT_EQ(canvas.At(knob.right - 1, knob.bottom - 1), Grey(51)) << value;
    // The pixel just above the knob must be the slider's face grey, so nothing of the knob spills
    // above its rectangle.
    EXPECT_EQ(canvas.At(knob.left + 1, knob.top - 1), Grey(153)) << value << ": face above the knob";
  }
}

TEST_P(SliderKnobTest, ZeroSpanAndReversedRangesKeepTheKnobOnTheTrack) {
  const SliderTrack track = SliderTrackOf(Slider(), canvas.view);
  // Recomputes the knob on each call, so it picks up the record changes made in between.
  const auto centre = [&] { return (Knob().top + Knob().bottom) / 2; };
  Slider().topvalue = "5";
  Slider().bottomvalue = "5";
  Slider().valuetext = "5";
  // Top equals bottom, so the zero span puts the knob at the bottom of the track.
  EXPECT_EQ(centre(), track.ybottom);
  Slider().topvalue = "-5";
  Slider().bottomvalue = "5";
  // With the range reversed, the value −5 is the top value and goes to the top of the track.
  Slider().valuetext = "-5";
  EXPECT_EQ(centre(), track.ytop);
  // In hex the top text "FF" reads as 255, which is the value, so the knob goes to the top.
  Slider().valuetype = 1;
  Slider().topvalue = "FF";
  Slider().bottomvalue = "0";
  Slider().valuetext = "FF";
  EXPECT_EQ(centre(), track.ytop);
}

// Runs the knob tests at factors 1 and 3, named with the suffixes X1 and X3.
INSTANTIATE_TEST_SUITE_P(AtFontSizes, SliderKnobTest, ::testing::Values(1, 3),
                         [](const ::testing::TestParamInfo<int>& test) {
                           std::string name = "X";
                           name += std::to_string(test.param);
                           return name;
                         });

}  // namespace
}  // namespace korvix
