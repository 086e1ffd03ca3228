/*
 * Drives a page's OnDraw and OnEraseBkgnd against a recording device context and checks the
 * recorded calls rather than pixels: the order objects are drawn in, how each one is cut out of
 * the clip, selection handles, skipping when nothing is visible, input keypads, the page bitmap,
 * the scroll extent and erasing. Each test builds objects with the fixture's Add, paints through
 * m_page, then reads m_dc with Only, Count or the Drawn and Handles helpers below. The recording
 * context keeps the calls of every paint in a test, so a test that needs only a later paint's
 * calls clears them first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "page_fixture.h"
#include "render/testing/recording_device_context.h"

namespace korvix {
namespace {

using Op = RecordingDeviceContext::Op;
using Call = RecordingDeviceContext::Call;

// One recording context per test collects every call of every paint made in it.
class PageDrawingTest : public PageFixture, public ::testing::Test {
protected:
  // Which of the given labels were drawn, in drawing order; the other
  // texts of a drawing (scales, values) are left out.
  std::vector<std::string> Drawn(const std::vector<std::string>& labels) const {
    std::vector<std::string> texts;
    for (const Call& call : m_dc.calls) {
      if (call.op != Op::DrawText) continue;
      if (std::find(labels.begin(), labels.end(), call.text) == labels.end()) continue;
      // Only back-to-back repeats are merged, so one object drawing its label twice in a row shows
      // once; for calls "Dial1", "Dial1", "text", "Dial1" the result is {"Dial1", "text",
      // "Dial1"}.
      if (texts.empty() || texts.back() != call.text) texts.push_back(call.text);
    }
    return texts;
  }

  // A selection handle is recognised only as a 6-by-6 fill in Grey(0); other texts and fills are
  // ignored.
  std::size_t Handles() const {
    std::size_t count = 0;
    for (const Call& call : m_dc.Only(Op::FillRect))
      if (Width(call.rect) == 6 && Height(call.rect) == 6 && call.colour == Grey(0)) ++count;
    return count;
  }

  RecordingDeviceContext m_dc;
};

TEST_F(PageDrawingTest, ObjectsAreDrawnFrontToBackByLayerThenKindAndOtherPagesNever) {
  Add(m_doc.m_pushbuttons, 1, 0, 10, 10, "button at the back");
  Add(m_doc.m_dialgauges, 1, 2, 40, 10, "Dial1");
  Add(m_doc.m_textboxes, 1, 1, 80, 10, "text");
  Add(m_doc.m_signallamps, 1, 2, 120, 10, "Lamp1");
  const int chart = Add(m_doc.m_chartrecorders, 1, 2, 10, 200, "ChartRec1");
  // A recorder shows its data fields' labels, not its own.
  ChartRecorderRecord& recorder = m_doc.m_chartrecorders[chart];
  recorder.fields[recorder.fields.Add()].label = "ChartRec1";
  Add(m_doc.m_levelgauges, 2, 2, 10, 10, "Level on page 2");
  Add(m_doc.m_levelgauges, 1, 3, 160, 10, "Level1");
  // A stacking number beyond the page's layers belongs to none of them.
  const int stray = Add(m_doc.m_levelgauges, 1, 0, 200, 10, "stray");
  m_doc.m_levelgauges[stray].stacknum = 9;

  m_page.OnDraw(m_dc);
  // Stacking 3 comes first, then the three of stacking 2 in kind order (dial, lamp, recorder) even
  // though the lamp was added after the dial, then stacking 1 and 0. The page-2 level and the
  // stray at stacking 9 never appear, and the recorder is found by its field's label.
  EXPECT_EQ(Drawn({"button at the back", "Dial1", "text", "Lamp1", "ChartRec1", "Level on page 2", "Level1", "stray"}),
            (std::vector<std::string>{"Level1", "Dial1", "Lamp1", "ChartRec1", "text", "button at the back"}));
  // The level on page 1 is index 1 of its kind because the page-2 level took index 0.
  EXPECT_EQ(PageObjectsFrontToBack(m_doc), (std::vector<ScreenObject>{{ScreenObjectKind::LevelGauge, 1},
                                                                      {ScreenObjectKind::DialGauge, 0},
                                                                      {ScreenObjectKind::SignalLamp, 0},
                                                                      {ScreenObjectKind::ChartRecorder, 0},
                                                                      {ScreenObjectKind::TextBox, 0},
                                                                      {ScreenObjectKind::PushButton, 0}}));
}

TEST_F(PageDrawingTest, EachDrawnObjectIsCutOutOfTheClipRegionRoundKindsByTheirEllipse) {
  const int dial = Add(m_doc.m_dialgauges, 1, 0, 10, 10, "Dial1");
  const int pivot = Add(m_doc.m_pivottrackers, 1, 1, 200, 10, "Pivot1");
  const int button = Add(m_doc.m_pushbuttons, 1, 2, 10, 300, "Start");
  m_page.OnDraw(m_dc);

  const auto regions = m_dc.Only(Op::SubtractClipRegion);
  // Objects are handled front to back: the button at stacking 2 is excluded as a plain rectangle,
  // then the pivot tracker (stacking 1) and the dial (stacking 0) are subtracted as regions, which
  // fixes regions[0] as the pivot's and regions[1] as the dial's.
  ASSERT_EQ(regions.size(), 2u);
  // The Pivot Tracker cuts out what its drawing covered, all of it inside
  // its rectangle.
  const Rect pivotrect = m_page.m_geometry.ObjectRect(ScreenObjectKind::PivotTracker, pivot);
  ASSERT_FALSE(regions[0].region.Shapes().empty());
  for (const auto& shape : regions[0].region.Shapes()) {
    EXPECT_GE(shape.bounds.left, pivotrect.left);
    EXPECT_GE(shape.bounds.top, pivotrect.top);
    EXPECT_LE(shape.bounds.right, pivotrect.right);
    EXPECT_LE(shape.bounds.bottom, pivotrect.bottom);
  }
  const auto& dialshape = regions[1].region.Shapes().at(0);
  EXPECT_EQ(dialshape.kind, Region::ShapeKind::Ellipse);
  EXPECT_EQ(dialshape.bounds, m_page.m_geometry.ObjectRect(ScreenObjectKind::DialGauge, dial));
  const auto rects = m_dc.Only(Op::ExcludeClipRect);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].rect, m_page.m_geometry.ObjectRect(ScreenObjectKind::PushButton, button));
  // After a paint the page's invalid region is left empty.
  EXPECT_TRUE(m_page.m_invalidrgn.IsEmpty());
}

TEST_F(PageDrawingTest, SelectedRoundKindsShowFourHandlesAndTheOthersEight) {
  const int dial = Add(m_doc.m_dialgauges, 1, 1, 10, 10, "Dial1");
  const int button = Add(m_doc.m_pushbuttons, 1, 0, 300, 10, "Start");
  m_page.m_runstates.Edit(ScreenObjectKind::DialGauge, dial).selected = 1;
  m_page.OnDraw(m_dc);
  // The selected dial, a round kind, shows four handles.
  EXPECT_EQ(Handles(), 4u);

  // Cleared so the next count sees only the second paint.
  m_dc.calls.clear();
  m_page.m_runstates.Edit(ScreenObjectKind::DialGauge, dial).selected = 0;
  m_page.m_runstates.Edit(ScreenObjectKind::PushButton, button).selected = 1;
  m_page.OnDraw(m_dc);
  EXPECT_EQ(Handles(), 8u);
  // The tracker is left on the selected object drawn last.
  EXPECT_EQ(m_page.m_tracker.m_rect, m_page.m_geometry.ObjectRect(ScreenObjectKind::PushButton, button));
  // The button, drawn last and selected, leaves the tracker set to show all eight handles.
  EXPECT_EQ(m_page.m_tracker.m_allhandles, 1);
}

TEST_F(PageDrawingTest, OnlyVisibleObjectsAreDrawnExceptOnceAfterAPageChange) {
  Add(m_doc.m_textboxes, 1, 0, 10, 10, "text");
  Add(m_doc.m_pushbuttons, 1, 1, 10, 100, "Start");
  // With nothing visible a plain paint records no call at all, not even erasing or clip changes.
  m_dc.visible = false;
  m_page.OnDraw(m_dc);
  EXPECT_TRUE(m_dc.calls.empty());

  // m_redrawall makes one paint draw every object whether visible or not, and that paint sets it
  // back to 0.
  m_page.m_redrawall = 1;
  m_page.OnDraw(m_dc);
  // Stacking 1 before stacking 0: front to back.
  EXPECT_EQ(Drawn({"text", "Start"}), (std::vector<std::string>{"Start", "text"}));
  EXPECT_EQ(m_page.m_redrawall, 0);

  m_dc.calls.clear();
  m_page.OnDraw(m_dc);
  // With the flag spent, the page skips drawing again.
  EXPECT_TRUE(m_dc.calls.empty());
}

// A project opened afresh shows no keypad the last one left open, and its
// objects are drawn where their records place them.
TEST_F(PageDrawingTest, AProjectOpenedAfreshKeepsNoneOfTheStatesOfTheLast) {
  const int window = Add(m_doc.m_inputwindows, 1, 0, 7, 3, "Input1");
  m_page.m_runstates.InputWindows()[window].keypadopen = 1;
  m_page.m_runstates.PivotTrackers()[0].valuetext = "90";
  // The keypad flag and the pivot value set above must not survive ForgetObjects, and the paint
  // that follows must not bring them back.
  m_page.ForgetObjects();
  m_page.OnDraw(m_dc);
  EXPECT_EQ(m_page.m_runstates.InputWindows().Count(), 0);
  EXPECT_EQ(m_page.m_runstates.PivotTrackers().Count(), 0);
  const Rect rect = m_page.m_geometry.ObjectRect(ScreenObjectKind::InputWindow, window);
  EXPECT_EQ(rect.left, 7);
  EXPECT_EQ(rect.top, 3);
  ASSERT_FALSE(m_dc.calls.empty());
  // The first call of the paint is not the keypad's frame, so no keypad is drawn for a window
  // whose state was forgotten.
  EXPECT_NE(m_dc.calls.front().rect, m_page.m_geometry.ObjectRectInputWindowKeypad(window, m_window.clientrect));
}

TEST_F(PageDrawingTest, AnOpenKeypadIsDrawnFirstAndClosedWhenItsPageIsNotShown) {
  const int here = Add(m_doc.m_inputwindows, 1, 0, 10, 10, "Input1");
  const int elsewhere = Add(m_doc.m_inputwindows, 2, 0, 10, 10, "Input2");
  const int nokeypad = Add(m_doc.m_inputwindows, 1, 1, 10, 200, "Input3");
  m_doc.m_inputwindows[nokeypad].keypadsize = 0;
  m_page.m_runstates.InputWindows()[here].keypadopen = 1;
  m_page.m_runstates.InputWindows()[elsewhere].keypadopen = 1;
  m_page.m_runstates.InputWindows()[elsewhere].keypadkey = 3;
  m_page.m_runstates.InputWindows()[nokeypad].keypadopen = 1;
  m_page.OnDraw(m_dc);

  const Rect keypad = m_page.m_geometry.ObjectRectInputWindowKeypad(here, m_window.clientrect);
  ASSERT_FALSE(m_dc.calls.empty());
  EXPECT_EQ(m_dc.calls.front().op, Op::Rectangle);
  // The keypad frame is the first call of the paint and, below, the first rectangle excluded from
  // the clip, so no object drawn later paints over it.
  EXPECT_EQ(m_dc.calls.front().rect, keypad);
  EXPECT_EQ(m_dc.Only(Op::ExcludeClipRect).front().rect, keypad);
  // The window on page 2 is not shown, so the paint closes its keypad and resets its key to 0.
  EXPECT_EQ(m_page.m_runstates.InputWindows()[elsewhere].keypadopen, 0);
  EXPECT_EQ(m_page.m_runstates.InputWindows()[elsewhere].keypadkey, 0);
  EXPECT_EQ(m_page.m_runstates.InputWindows()[here].keypadopen, 1);
  // A window without a keypad keeps its open flag.
  EXPECT_EQ(m_page.m_runstates.InputWindows()[nokeypad].keypadopen, 1);
  const auto frames = m_dc.Only(Op::Rectangle);
  // Only the open keypad on the shown page gets a frame, drawn once.
  EXPECT_EQ(std::count_if(frames.begin(), frames.end(), [&](const Call& c) { return c.rect == keypad; }), 1);
}

TEST_F(PageDrawingTest, ThePageBitmapIsDrawnLastAtTheScrollOffsetAndReadOnce) {
  m_doc.m_pages[1].bgbitmapfile = "back.bmp";
  bitmaps.emplace("back.bmp", Bitmap(300, 200, std::vector<std::uint32_t>(300 * 200, 0xFF102030u)));
  Add(m_doc.m_textboxes, 1, 0, 10, 10, "text");
  m_view.m_scrollx = 100;
  m_view.m_scrolly = 20;
  m_page.OnDraw(m_dc);
  m_page.OnDraw(m_dc);
  const auto drawn = m_dc.Only(Op::DrawBitmap);
  ASSERT_EQ(drawn.size(), 2u);
  // The bitmap is placed at the scroll offset negated: a scroll of (100, 20) puts its corner at
  // (-100, -20).
  EXPECT_EQ(drawn[0].from, (Point{-100, -20}));
  // Drawn after every object, with the objects already excluded from the clip.
  EXPECT_EQ(m_dc.calls.back().op, Op::DrawBitmap);
  // Two paints load the file only once.
  EXPECT_EQ(loads, 1);

  // A file that does not load leaves the page without a picture.
  m_dc.calls.clear();
  m_doc.m_pages[1].bgbitmapfile = "missing.bmp";
  m_page.OnDraw(m_dc);
  EXPECT_EQ(m_dc.Count(Op::DrawBitmap), 0u);
}

TEST_F(PageDrawingTest, TheScrollExtentCoversObjectsAndBitmapAndIsPassedOnOnlyWhenItChanges) {
  const int box = Add(m_doc.m_textboxes, 1, 0, 400, 300, "text");
  m_page.OnDraw(m_dc);
  m_page.OnDraw(m_dc);
  const Rect rect = m_page.m_geometry.ObjectRect(ScreenObjectKind::TextBox, box);
  // The second paint finds the same extent and passes nothing on.
  ASSERT_EQ(m_window.extents.size(), 1u);
  // The extent reaches the right and bottom edges of the furthest object.
  EXPECT_EQ(m_window.extents[0], (Size{rect.right, rect.bottom}));

  m_doc.m_pages[1].bgbitmapfile = "wide.bmp";
  bitmaps.emplace("wide.bmp", Bitmap(2000, 10, std::vector<std::uint32_t>(20000, 0u)));
  m_page.OnDraw(m_dc);
  ASSERT_EQ(m_window.extents.size(), 2u);
  // Each dimension takes the larger of objects and bitmap: the 2000-wide bitmap sets the width,
  // while its 10-pixel height leaves the box's bottom.
  EXPECT_EQ(m_window.extents[1], (Size{2000, rect.bottom}));
}

TEST_F(PageDrawingTest, ErasingFillsWithThePageColourAndMakesPointerKindsDrawWhole) {
  m_doc.m_pages[1].bgcolor = Rgb(1, 2, 3);
  const int dial = Add(m_doc.m_dialgauges, 2, 0, 0, 0);
  m_doc.m_dialgauges[dial].valuetext = "75";
  m_page.m_runstates.Of<ScreenObjectKind::DialGauge>()[dial].uneditedtext = "70";
  const int vane = Add(m_doc.m_windvanes, 1, 0, 0, 0);
  m_doc.m_windvanes[vane].valuetext = "180";
  m_doc.m_chartrecorders.Add();
  m_page.m_runstates.ChartRecorders()[0].redrawtraces = 1;

  EXPECT_TRUE(m_page.OnEraseBkgnd(m_dc));
  // Erasing is a single fill of the whole client rectangle.
  ASSERT_EQ(m_dc.calls.size(), 1u);
  EXPECT_EQ(m_dc.calls[0].op, Op::FillRect);
  EXPECT_EQ(m_dc.calls[0].rect, m_window.clientrect);
  EXPECT_EQ(m_dc.calls[0].colour, Rgb(1, 2, 3));
  // Erasing copies the value into the unedited text even for a dial on another page, so the next
  // draw of a pointer kind is whole.
  EXPECT_EQ(m_page.m_runstates.Of<ScreenObjectKind::DialGauge>()[dial].uneditedtext, "75");
  EXPECT_EQ(m_page.m_runstates.Of<ScreenObjectKind::WindVane>()[vane].uneditedtext, "180");
  // Recorder traces are no longer marked for redrawing after erasing.
  EXPECT_EQ(m_page.m_runstates.ChartRecorders()[0].redrawtraces, 0);
}

TEST_F(PageDrawingTest, APageTheDocumentDoesNotHaveDrawsNothing) {
  Add(m_doc.m_textboxes, 1, 0, 10, 10, "text");
  // Page 7 is not among the document's pages.
  m_doc.m_curpage = 7;
  m_page.OnDraw(m_dc);
  EXPECT_EQ(m_dc.Count(Op::DrawText), 0u);
  EXPECT_TRUE(m_page.OnEraseBkgnd(m_dc));
  // Erasing still fills, falling back to kDefaultPageColor.
  EXPECT_EQ(m_dc.Only(Op::FillRect).back().colour, static_cast<Colour>(kDefaultPageColor));
}

}  // namespace
}  // namespace korvix
