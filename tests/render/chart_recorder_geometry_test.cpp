/*
 * Tests where a chart recorder's object rectangle, trace area and control parts land on screen at
 * font factors 1 to 3, and how the width factor, grid snapping, scrolling and dragging change
 * them. The fixture places one recorder with two fields in a document. ObjectGeometry and
 * ChartRecorderGeometry read the same document and view. ObjectRect also stores its result as the
 * recorder's screen rectangle in the run states, so each test asks for ObjectRect before it reads
 * that cache.
 */
#include <gtest/gtest.h>

#include "render/chart_recorder_geometry.h"
#include "render/object_geometry.h"

namespace korvix {
namespace {

class ChartRecorderGeometryTest : public ::testing::Test {
protected:
  // The default recorder (36 x 8.2 cells) in size code 16 at 10, 20.
  ChartRecorderGeometryTest() {
    // Add returns the new recorder's index. Recorder() looks the record up by this index on every
    // call instead of holding a reference.
    m_index = m_doc.m_chartrecorders.Add();
    ChartRecorderRecord& r = Recorder();
    r.sizecode = 16;
    r.x = 10;
    r.y = 20;
    // Two fields are added. The first keeps its default order and the second gets order 1; field
    // 1's buttons sit 52 pixels below field 0's at factor 1.
    r.fields.Add();
    r.fields[r.fields.Add()].order = 1;
  }
  ChartRecorderRecord& Recorder() { return m_doc.m_chartrecorders[m_index]; }

  CKorvixDoc m_doc;
  ViewState m_view;
  ObjectRunStates m_states;
  // Members are built in declaration order, so the document, view and states already exist when
  // this constructor receives references to them.
  ObjectGeometry m_objects{m_doc, m_view, m_states};
  ChartRecorderGeometry m_geometry{m_doc, m_view};
  int m_index = 0;
};

// At factor 1 the object is 325 x 205 and the trace area 238 x 162. Factors 2 and 3 scale the
// position and size alike, giving trace areas of 478 x 328 and 720 x 496.
TEST_F(ChartRecorderGeometryTest, ObjectAndTraceAreaAtEachFontSize) {
  struct Case {
    int factor;
    Rect object;
    Rect plot;
  };
  // At 2 and 3 an odd trace extent moves its left or top edge one pixel in.
  for (const Case& c :
       {Case{1, {10, 20, 335, 225}, {19, 32, 257, 194}}, Case{2, {20, 40, 670, 450}, {39, 66, 517, 394}},
        Case{3, {30, 60, 1005, 675}, {57, 98, 777, 594}}}) {
    m_view.SetFontFactor(c.factor);
    // The next line checks that this call wrote the same rectangle into the recorder's cached
    // screen rectangle.
    EXPECT_EQ(m_objects.ObjectRect(ScreenObjectKind::ChartRecorder, m_index), c.object) << c.factor;
    EXPECT_EQ(m_states.At(ScreenObjectKind::ChartRecorder, m_index).screenrect, c.object) << c.factor;
    const Rect plot = m_geometry.ChartPlotRect(m_index);
    EXPECT_EQ(plot, c.plot) << c.factor;
    // Both trace extents must come out even at every factor.
    EXPECT_EQ(Width(plot) % 2, 0);
    EXPECT_EQ(Height(plot) % 2, 0);
  }
}

// The five buttons are 25-pixel squares on one strip from y 197 to 222. The to-start and step-back
// buttons abut at x 44, and the step-forward and to-end buttons abut at 232, whose right edge 257
// is the trace area's right edge. The cursor row is 13 pixels high, from 209 to 222.
TEST_F(ChartRecorderGeometryTest, EveryPartAtFontSizeOne) {
  struct Case {
    const char* name;
    Rect rect;
    Rect expected;
  };
  const ChartRecorderGeometry& g = m_geometry;
  for (const Case& c : {
           // Cursor row gaps at width 36: step-back ends at 69 and cursor mode starts at 73, a
           // 4-pixel gap. The same 4 recurs at 136→140 and 169→173, with a 5-pixel remainder
           // before step-forward at 207.
           Case{"to start", g.ChartToStartButtonRect(m_index), {19, 197, 44, 222}},
           Case{"step back", g.ChartStepBackButtonRect(m_index), {44, 197, 69, 222}},
           Case{"step forward", g.ChartStepForwardButtonRect(m_index), {207, 197, 232, 222}},
           Case{"to end", g.ChartToEndButtonRect(m_index), {232, 197, 257, 222}},
           Case{"print", g.ChartPrintButtonRect(m_index), {300, 197, 325, 222}},
           // The cursor row spaced evenly between the step buttons.
           Case{"cursor mode", g.ChartCursorModeRect(m_index), {73, 209, 94, 222}},
           Case{"cursor mode 1", g.ChartCursorModeButton1Rect(m_index), {94, 209, 115, 222}},
           Case{"cursor mode 2", g.ChartCursorModeButton2Rect(m_index), {115, 209, 136, 222}},
           Case{"cursor 1", g.ChartCursor1Rect(m_index), {140, 209, 153, 222}},
           Case{"cursor 1 button", g.ChartCursor1ButtonRect(m_index), {156, 209, 169, 222}},
           Case{"cursor 2", g.ChartCursor2Rect(m_index), {173, 209, 186, 222}},
           Case{"cursor 2 button", g.ChartCursor2ButtonRect(m_index), {189, 209, 202, 222}},
           Case{"time/div", g.ChartTimeDivRect(m_index), {266, 209, 279, 222}},
           Case{"time/div button", g.ChartTimeDivButtonRect(m_index), {283, 209, 296, 222}},
           Case{"field 0 upper up", g.ChartFieldUpperUpRect(m_index, 0), {290, 49, 301, 55}},
           Case{"field 0 upper down", g.ChartFieldUpperDownRect(m_index, 0), {290, 55, 301, 61}},
           Case{"field 0 lower up", g.ChartFieldLowerUpRect(m_index, 0), {290, 64, 301, 70}},
           Case{"field 0 lower down", g.ChartFieldLowerDownRect(m_index, 0), {290, 70, 301, 76}},
           Case{"field 1 upper up", g.ChartFieldUpperUpRect(m_index, 1), {290, 101, 301, 107}},
       })
    EXPECT_EQ(c.rect, c.expected) << c.name;
}

// The Cursor Mode boxes start a strip square and a quarter of the free room
// after the step-back button, and the cursor pairs follow a quarter of
// the room measured from that button apart; in a recorder too narrow for
// those to clear the step-forward button, the row is spaced evenly.
TEST_F(ChartRecorderGeometryTest, TheCursorRowKeepsItsSpacingWhereItClearsTheStepButtons) {
  // At width factor 50, step-forward moves to 332. Cursor mode starts 55 pixels after step-back's
  // right edge of 69, cursor 2 starts 64 pixels after cursor 1, and 17 pixels remain after cursor
  // 2's button.
  Recorder().widthfactor = 50.0;
  const ChartRecorderGeometry& g = m_geometry;
  EXPECT_EQ(g.ChartStepForwardButtonRect(m_index), (Rect{332, 197, 357, 222}));
  EXPECT_EQ(g.ChartCursorModeRect(m_index), (Rect{124, 209, 145, 222}));
  EXPECT_EQ(g.ChartCursor1Rect(m_index), (Rect{222, 209, 235, 222}));
  EXPECT_EQ(g.ChartCursor2Rect(m_index), (Rect{286, 209, 299, 222}));
  EXPECT_EQ(g.ChartCursor2ButtonRect(m_index), (Rect{302, 209, 315, 222}));

  // At widths 36 and 40 the row is too narrow for the wide spacing, so it falls back to even gaps.
  for (const double width : {36.0, 40.0}) {
    Recorder().widthfactor = width;
    const int back = g.ChartStepBackButtonRect(m_index).right;
    const int forward = g.ChartStepForwardButtonRect(m_index).left;
    // This is the gap after the step-back button; at width 36 it is 73 − 69 = 4.
    const int before = g.ChartCursorModeRect(m_index).left - back;
    EXPECT_GT(before, 0) << width;
    EXPECT_EQ(g.ChartCursor1Rect(m_index).left - g.ChartCursorModeButton2Rect(m_index).right, before) << width;
    EXPECT_EQ(g.ChartCursor2Rect(m_index).left - g.ChartCursor1ButtonRect(m_index).right, before) << width;
    // The last gap may exceed the others by up to 3 pixels. At width 36 it is 5 against 4.
    EXPECT_GE(forward - g.ChartCursor2ButtonRect(m_index).right, before) << width;
    EXPECT_LT(forward - g.ChartCursor2ButtonRect(m_index).right, before + 4) << width;
  }
}

// Containment is checked on a sample of parts: the trace area, the print button, the last cursor
// button, the time/div button and field 1's lowest button.
TEST_F(ChartRecorderGeometryTest, PartsStayInsideTheObjectAndTheStripSquaresTouchAtEveryFontSize) {
  for (int factor = 1; factor <= 3; ++factor) {
    m_view.SetFontFactor(factor);
    const Rect object = m_objects.ObjectRect(ScreenObjectKind::ChartRecorder, m_index);
    const Rect plot = m_geometry.ChartPlotRect(m_index);
    const Rect back = m_geometry.ChartStepBackButtonRect(m_index);
    // The strip squares must touch with no gap: to-start meets step-back, step-forward meets
    // to-end, and to-end ends at the trace area's right edge.
    EXPECT_EQ(m_geometry.ChartToStartButtonRect(m_index).right, back.left) << factor;
    EXPECT_EQ(m_geometry.ChartStepForwardButtonRect(m_index).right, m_geometry.ChartToEndButtonRect(m_index).left);
    EXPECT_EQ(m_geometry.ChartToEndButtonRect(m_index).right, plot.right);
    // The buttons stay square at every factor even though their size is scaled.
    EXPECT_EQ(Width(back), Height(back));
    const Rect cursor2 = m_geometry.ChartCursor2ButtonRect(m_index);
    EXPECT_EQ(Width(cursor2), Height(cursor2));
    for (const Rect& part :
         {plot, m_geometry.ChartPrintButtonRect(m_index), cursor2, m_geometry.ChartTimeDivButtonRect(m_index),
          m_geometry.ChartFieldLowerDownRect(m_index, 1)}) {
      EXPECT_GE(part.left, object.left) << factor;
      EXPECT_GE(part.top, object.top) << factor;
      EXPECT_LE(part.right, object.right) << factor;
      EXPECT_LE(part.bottom, object.bottom) << factor;
    }
  }
}

// At factor 2 the three width factors give 105.5, 106.5 and 90 pixels. The expected 100 and 110
// show the first landing on the lower grid line and the second on the upper one, while 90 is
// already on the grid.
TEST_F(ChartRecorderGeometryTest, ExtentsSnapToTheGridWithAnExactHalfGoingDown) {
  m_view.SetFontFactor(2);  // grid 10, cell 18 x 50
  struct Case {
    double widthfactor;
    int width;
  };
  for (const Case& c : {Case{105.5 / 18, 100}, Case{106.5 / 18, 110}, Case{5.0, 90}}) {
    Recorder().widthfactor = c.widthfactor;
    EXPECT_EQ(Width(m_objects.ObjectRect(ScreenObjectKind::ChartRecorder, m_index)), c.width) << c.widthfactor;
  }
}

// Scroll is subtracted from the document position: x −4 − 7 = −11 and y 20 − 3 = 17. The width of
// 325 carries over, so the right edge is 314. The record's own x is left unchanged.
TEST_F(ChartRecorderGeometryTest, ScrollMovesTheObjectAndADragLeavesTheCachedRectangle) {
  Recorder().x = -4;
  m_view.m_scrollx = 7;
  m_view.m_scrolly = 3;
  const Rect moved = m_objects.ObjectRect(ScreenObjectKind::ChartRecorder, m_index);
  EXPECT_EQ(Recorder().x, -4);
  EXPECT_EQ(moved, (Rect{-11, 17, 314, 222}));
  // The trace area keeps its 9-pixel inset from the object's left edge after scrolling.
  EXPECT_EQ(m_geometry.ChartPlotRect(m_index).left, moved.left + 9);
  // While a drag is in progress, ObjectRect still follows the current scroll (left −4 with scroll
  // 0). However, it no longer writes the cache, which keeps the rectangle from before the drag.
  m_view.m_dragstate = 1;
  m_view.m_scrollx = 0;
  EXPECT_EQ(m_objects.ObjectRect(ScreenObjectKind::ChartRecorder, m_index).left, -4);
  EXPECT_EQ(m_states.At(ScreenObjectKind::ChartRecorder, m_index).screenrect, moved);
}

}  // namespace
}  // namespace korvix
