/*
 * Draws each gauge kind from gauge_kinds.h on a GaugeCanvas and checks the pixels by the colour
 * that only its moving part paints. Each parameterised test runs once for every kind and for font
 * factors 1 and 3. A drawing is made whole by calling forget before Draw. It is made partial by
 * changing the value after an earlier Draw without calling forget. RoundGaugeTest and
 * PointerGaugeTest get only the kinds whose round or pointer flag is set, and the edge tests at
 * the end call single draw functions directly with hand-set records and run states.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include <string>
#include <tuple>
#include <vector>

#include "gauge_kinds.h"
#include "render/selection.h"
#include "render/testing/recording_device_context.h"

namespace korvix {
namespace {

// Every test places its object at this point, so drawings made on separate canvases can be
// compared pixel for pixel.
constexpr int kX = 20;
constexpr int kY = 30;

// Values below, inside and above every default scale (0 to 100 or 200).
constexpr const char* kBelow = "-50";
constexpr const char* kInside = "37";
constexpr const char* kAbove = "5000";

// The parameter pairs an index into AllGaugeKinds() with a font factor; Kind() rebuilds the list
// on each call and picks that entry.
class GaugeDrawingTest : public ::testing::TestWithParam<std::tuple<std::size_t, int>> {
protected:
  GaugeKind Kind() const { return AllGaugeKinds()[std::get<0>(GetParam())]; }
  int Factor() const { return std::get<1>(GetParam()); }

  // A fresh canvas with one object of the kind drawn whole at value.
  QImage DrawWhole(const std::string& value, Rect* rect = nullptr) {
    // Placing the object, setting its value and then forgetting makes Draw paint every part, so
    // the image can serve as the reference a partial redraw must match; the rectangle, when asked
    // for, is read after drawing.
    GaugeCanvas canvas(Factor());
    const GaugeKind kind = Kind();
    const int index = kind.add(canvas, kX, kY);
    kind.setvalue(canvas, index, value);
    kind.forget(canvas, index);
    canvas.Draw([&](DrawingContext& c) { kind.draw(canvas, c, index); });
    if (rect != nullptr) *rect = kind.rect(canvas, index);
    return canvas.m_image;
  }

  static Rect Bounds(const QImage& image, Colour colour) {
    // Copies the image into a factor-1 probe canvas of the same size only to reuse BoundsOf; an
    // empty rectangle means the colour appears nowhere.
    GaugeCanvas probe(1, image.width(), image.height());
    probe.m_image = image;
    return probe.BoundsOf(colour);
  }
};

// The round kinds, cut out of the page by their ellipse.
class RoundGaugeTest : public GaugeDrawingTest {};
// The kinds whose value change repaints only needle and value.
class PointerGaugeTest : public GaugeDrawingTest {};

bool Inside(const Rect& inner, const Rect& outer) {
  return outer.left <= inner.left && inner.right <= outer.right && outer.top <= inner.top &&
         inner.bottom <= outer.bottom;
}

TEST_P(GaugeDrawingTest, NeedleMovesWithTheValueAndStaysInsideTheObject) {
  Rect rect;
  // Only the first drawing records the object's rectangle; all three use the same place and
  // factor, so it holds for the other two.
  const Rect below = Bounds(DrawWhole(kBelow, &rect), Kind().needle);
  const Rect inside = Bounds(DrawWhole(kInside), Kind().needle);
  const Rect above = Bounds(DrawWhole(kAbove), Kind().needle);
  for (const Rect& needle : {inside, above}) {
    ASSERT_FALSE(IsEmpty(needle));
    EXPECT_TRUE(Inside(needle, rect));
  }
  // Below the scale a pinned bar may paint nothing at all, so the needle only has to be inside the
  // object when it exists.
  EXPECT_TRUE(IsEmpty(below) || Inside(below, rect));
  EXPECT_NE(inside, below);
  EXPECT_NE(inside, above);
  // Pinned kinds must draw -50 exactly like 0 and 5000 exactly like 200; direction kinds instead
  // must still show a needle for -50.
  if (Kind().pinned) {
    // Beyond either end of the scale is at that end: a bar is empty below.
    EXPECT_EQ(below, Bounds(DrawWhole("0"), Kind().needle));
    EXPECT_EQ(above, Bounds(DrawWhole("200"), Kind().needle));
  } else {
    EXPECT_FALSE(IsEmpty(below));
  }
}

TEST_P(GaugeDrawingTest, ErrorAndOverflowShowTheirTextAndNoNeedle) {
  // An empty value is the baseline: Error and Overflow must each change the picture yet paint none
  // of the needle colour.
  const QImage blank = DrawWhole("");
  for (const char* text : {"Error", "Overflow"}) {
    const QImage image = DrawWhole(text);
    EXPECT_TRUE(IsEmpty(Bounds(image, Kind().needle))) << text;
    EXPECT_NE(image, blank) << text;
  }
}

TEST_P(RoundGaugeTest, PaintsNothingOutsideItsEllipse) {
  GaugeCanvas canvas(Factor());
  const GaugeKind kind = Kind();
  const int index = kind.add(canvas, kX, kY);
  kind.setvalue(canvas, index, kInside);
  kind.forget(canvas, index);
  const Rect rect = kind.rect(canvas, index);
  Region cut = Region::FromEllipse(rect);
  // PivotTracker is cut by the region its own first drawing marks as invalid rather than by the
  // ellipse; the canvas is then cleared and the drawn state forgotten, so the second drawing is
  // whole again.
  if (kind.name == "PivotTracker") {
    canvas.Draw([&](DrawingContext& c) { kind.draw(canvas, c, index); });
    cut = canvas.m_invalidrgn;
    canvas.Clear();
    kind.forget(canvas, index);
  }
  // Draw gets the cut region and the test expects no ink at all, so any pixel that is left lies
  // outside the cut.
  canvas.Draw([&](DrawingContext& c) { kind.draw(canvas, c, index); }, cut);
  EXPECT_TRUE(IsEmpty(canvas.InkBounds()));
}

TEST_P(PointerGaugeTest, PartialRedrawAfterAValueChangeEqualsAWholeDrawing) {
  const GaugeKind kind = Kind();
  // Each pair draws from whole, then sets to without forgetting, so the second Draw is partial;
  // the pairs cover a small move, leaving the Error text, and a move past the end of the scale.
  for (const auto& [from, to] : {std::pair{kInside, "90"}, std::pair{"Error", kInside}, std::pair{kInside, kAbove}}) {
    GaugeCanvas canvas(Factor());
    const int index = kind.add(canvas, kX, kY);
    kind.setvalue(canvas, index, from);
    kind.forget(canvas, index);
    canvas.Draw([&](DrawingContext& c) { kind.draw(canvas, c, index); });
    kind.setvalue(canvas, index, to);
    canvas.Draw([&](DrawingContext& c) { kind.draw(canvas, c, index); });
    EXPECT_EQ(canvas.m_image, DrawWhole(to)) << from << " to " << to;
  }
}

TEST_P(PointerGaugeTest, PartialRedrawLeavesTheFrameAlone) {
  const GaugeKind kind = Kind();
  GaugeCanvas canvas(Factor());
  const int index = kind.add(canvas, kX, kY);
  kind.setvalue(canvas, index, kInside);
  kind.forget(canvas, index);
  canvas.Draw([&](DrawingContext& c) { kind.draw(canvas, c, index); });
  const Rect rect = kind.rect(canvas, index);
  // One pixel below the top edge, at the horizontal middle; magenta is painted straight onto the
  // image, so only a repaint of the frame could remove it.
  const Point mark{(rect.left + rect.right) / 2, rect.top + 1};
  {
    QPainter painter(&canvas.m_image);
    painter.fillRect(mark.x, mark.y, 1, 1, Qt::magenta);
  }
  kind.setvalue(canvas, index, "60");
  canvas.Draw([&](DrawingContext& c) { kind.draw(canvas, c, index); });
  EXPECT_EQ(canvas.At(mark.x, mark.y), Rgb(255, 0, 255));
}

TEST_P(GaugeDrawingTest, ObjectSnappedToNothingPaintsNothing) {
  GaugeCanvas canvas(Factor());
  const GaugeKind kind = Kind();
  const int index = kind.add(canvas, kX, kY);
  // The object is shrunk before its value is set and nothing is forgotten: whether the drawing is
  // whole or partial, it must paint nothing.
  kind.shrink(canvas, index);
  kind.setvalue(canvas, index, kInside);
  canvas.Draw([&](DrawingContext& c) { kind.draw(canvas, c, index); });
  EXPECT_TRUE(IsEmpty(kind.rect(canvas, index)));
  EXPECT_TRUE(IsEmpty(canvas.InkBounds()));
}

TEST_P(GaugeDrawingTest, EveryDrawingPutsTheDeviceContextBack) {
  const GaugeKind kind = Kind();
  GaugeCanvas canvas(Factor());
  const int index = kind.add(canvas, kX, kY);
  RecordingDeviceContext dc;
  // The context wraps a recording device instead of the canvas, so the test sees the device state
  // that each draw leaves behind.
  DrawingContext context{dc, canvas.m_doc, canvas.m_view, canvas.m_geometry, canvas.m_states};
  for (const char* value : {kInside, "80"}) {  // whole, then partial
    kind.setvalue(canvas, index, value);
    kind.draw(canvas, context, index);
    EXPECT_EQ(dc.CurrentPen(), Pen{});
    EXPECT_EQ(dc.CurrentBrush(), Brush{});
    EXPECT_EQ(dc.CurrentFont(), Font{});
    EXPECT_EQ(dc.CurrentTextColour(), Grey(0));
    EXPECT_EQ(dc.SavedDepth(), 0u);
    // SetBackgroundMode returns the previous mode, so getting Opaque back shows the draw left the
    // mode opaque.
    EXPECT_EQ(dc.SetBackgroundMode(BackgroundMode::Opaque), BackgroundMode::Opaque);
  }
}

std::string CaseName(const ::testing::TestParamInfo<GaugeDrawingTest::ParamType>& info) {
  // Builds names such as DialGaugeAtFontSize3 from the kind's name and the factor.
  return AllGaugeKinds()[std::get<0>(info.param)].name + "AtFontSize" + std::to_string(std::get<1>(info.param));
}

template <class Keep>
std::vector<std::size_t> KindsWhere(Keep keep) {
  // Keeps, in list order, the positions in AllGaugeKinds() of the kinds that keep accepts.
  std::vector<std::size_t> indices;
  const auto kinds = AllGaugeKinds();
  for (std::size_t k = 0; k < kinds.size(); ++k)
    if (keep(kinds[k])) indices.push_back(k);
  return indices;
}

template <class Keep>
auto AtFontSizes1And3(Keep keep) {
  // Every kept index crossed with font factors 1 and 3.
  return ::testing::Combine(::testing::ValuesIn(KindsWhere(keep)), ::testing::Values(1, 3));
}

INSTANTIATE_TEST_SUITE_P(Kinds, GaugeDrawingTest, AtFontSizes1And3([](const GaugeKind&) { return true; }), CaseName);
INSTANTIATE_TEST_SUITE_P(Kinds, RoundGaugeTest, AtFontSizes1And3([](const GaugeKind& k) { return k.round; }), CaseName);
INSTANTIATE_TEST_SUITE_P(Kinds, PointerGaugeTest, AtFontSizes1And3([](const GaugeKind& k) { return k.pointer; }),
                         CaseName);

TEST(GaugeDrawingEdgeTest, ZeroSpanScaleDrawsItsNeedleAtTheStart) {
  GaugeCanvas canvas(1);
  const int index = detail::Place(canvas.m_doc.m_dialgauges, kX, kY);
  DialGaugeRecord& dial = canvas.m_doc.m_dialgauges[index];
  // A scale whose start and end are equal, with the value 70 above both; a needle must still be
  // drawn, on the start side.
  dial.scalestart = dial.scaleend = dial.warnlevel = "50";
  // The run state's unedited text is set to the same 70 as the record's value text.
  dial.valuetext = canvas.m_states.Of<ScreenObjectKind::DialGauge>()[index].uneditedtext = "70";
  canvas.Draw([&](DrawingContext& c) { DrawDialGauge(c, index); });
  const Rect needle = canvas.BoundsOf(kNeedleColour);
  ASSERT_FALSE(IsEmpty(needle));
  const Rect rect = canvas.m_geometry.ObjectRect(ScreenObjectKind::DialGauge, index);
  // The start of a dial's scale is at its lower left.
  EXPECT_LT(needle.left, (rect.left + rect.right) / 2);
  EXPECT_GT(needle.bottom, (rect.top + rect.bottom) / 2);
}

TEST(GaugeDrawingEdgeTest, LevelGaugeMarksTheExtremesItHasSeen) {
  for (const int showminmax : {1, 0}) {
    GaugeCanvas canvas(1);
    const int index = detail::Place(canvas.m_doc.m_levelgauges, kX, kY);
    LevelGaugeRecord& level = canvas.m_doc.m_levelgauges[index];
    // A fresh gauge has seen no extremes, so the needle colour, which marks them, must be absent.
    canvas.Draw([&](DrawingContext& c) { DrawLevelGauge(c, index); });
    EXPECT_TRUE(IsEmpty(canvas.BoundsOf(kNeedleColour))) << "none seen yet";
    level.showminmax = showminmax;
    level.minseen = 20;
    level.maxseen = 80;
    // With 20 and 80 recorded, the marks appear only when showminmax is 1; the zero case stops
    // after checking that they are absent.
    canvas.Draw([&](DrawingContext& c) { DrawLevelGauge(c, index); });
    const Rect marks = canvas.BoundsOf(kNeedleColour);
    const Rect rect = canvas.m_geometry.ObjectRect(ScreenObjectKind::LevelGauge, index);
    if (!showminmax) {
      EXPECT_TRUE(IsEmpty(marks));
      continue;
    }
    // 80 lies far above 20: the marks span most of the tank's height.
    EXPECT_GT(Height(marks), Height(rect) / 3);
    EXPECT_TRUE(Inside(marks, rect));
  }
}

TEST(GaugeDrawingEdgeTest, PivotTrackerLampChangeRedrawsToTheWholeDrawing) {
  GaugeCanvas canvas(2);
  const int index = detail::Place(canvas.m_doc.m_pivottrackers, kX, kY);
  // The first drawing has every lamp as created; lighting the water lamp afterwards without
  // forgetting makes the second drawing partial.
  canvas.Draw([&](DrawingContext& c) { DrawPivotTracker(c, index, canvas.m_trackers, canvas.m_invalidrgn); });
  canvas.m_trackers[index].lamps[PivotTrackerState::kWater] = PivotTrackerState::kLampOn;
  canvas.Draw([&](DrawingContext& c) { DrawPivotTracker(c, index, canvas.m_trackers, canvas.m_invalidrgn); });

  // The reference canvas lights the lamp before any drawing and forgets the drawn state, so its
  // only drawing is whole.
  GaugeCanvas whole(2);
  detail::Place(whole.m_doc.m_pivottrackers, kX, kY);
  whole.m_trackers[index].lamps[PivotTrackerState::kWater] = PivotTrackerState::kLampOn;
  whole.m_trackers.ForgetDrawn();
  whole.Draw([&](DrawingContext& c) { DrawPivotTracker(c, index, whole.m_trackers, whole.m_invalidrgn); });
  EXPECT_EQ(canvas.m_image, whole.m_image);
  // Shows that the lamp change is visible at all: the default water-on colour of a tracker record
  // appears in the whole drawing.
  EXPECT_FALSE(IsEmpty(whole.BoundsOf(static_cast<Colour>(PivotTrackerRecord{}.wateroncolor))));
}

}  // namespace
}  // namespace korvix
