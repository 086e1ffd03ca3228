/*
 * Checks how a page reacts to its selection: which sizing cursor the tracker's handles set, when
 * the cursor is left to the window, how deselecting repaints, and how cancelling a drag undoes its
 * feedback. Each test sets up document records and run states through the PageFixture members,
 * calls one page method, and reads what the fake window or the recording device context received.
 * The tracker tests depend on SelectOneBox, which sets the tracker rectangle and exactly one
 * selection.
 */
#include <gtest/gtest.h>

#include <vector>

#include "page_fixture.h"
#include "render/testing/recording_device_context.h"

namespace korvix {
namespace {

using Op = RecordingDeviceContext::Op;

class PageSelectionTest : public PageFixture, public ::testing::Test {
protected:
  // One selected Text Box whose tracker lies on {100, 100, 200, 160}.
  void SelectOneBox() {
    const int box = Add(m_doc.m_textboxes, 1, 0, 100, 100);
    m_page.m_runstates.Edit(ScreenObjectKind::TextBox, box).selected = 1;
    // The factors are set as quotients so the box comes to 60 high and 100 wide, which the
    // assertion below checks against the tracker rectangle.
    m_doc.m_textboxes[box].heightfactor = 60.0 / 45;
    m_doc.m_textboxes[box].widthfactor = 100.0 / 16;
    // The count is kept by hand, apart from the run states, and TrackerCursor reads it, as the
    // next test shows by raising it to 2.
    m_page.m_numselected = 1;
    // Placing the tracker on the object's own rectangle means the handle points below sit just
    // inside its edges.
    m_page.m_tracker.m_rect = m_page.m_geometry.ObjectRect(ScreenObjectKind::TextBox, box);
    ASSERT_EQ(m_page.m_tracker.m_rect, (Rect{100, 100, 200, 160}));
  }
};

TEST_F(PageSelectionTest, EachHandleSetsTheSizingCursorOfItsDirection) {
  SelectOneBox();
  struct Case {
    Point point;
    Cursor cursor;
  };
  // Points one or two pixels inside the edges of {100, 100, 200, 160}: mid-edges give the straight
  // cursors, top-right and bottom-left share one diagonal, and top-left and bottom-right share the
  // other.
  for (const Case& c :
       {Case{{198, 130}, Cursor::SizeWE}, Case{{101, 130}, Cursor::SizeWE}, Case{{150, 101}, Cursor::SizeNS},
        Case{{150, 158}, Cursor::SizeNS}, Case{{198, 101}, Cursor::SizeNESW}, Case{{101, 158}, Cursor::SizeNESW},
        Case{{101, 101}, Cursor::SizeNWSE}, Case{{198, 158}, Cursor::SizeNWSE}}) {
    // Cleared for each case, so the check sees only the one cursor this point set.
    m_window.cursors.clear();
    EXPECT_EQ(m_page.TrackerCursor(c.point), 1) << c.point.x << "," << c.point.y;
    EXPECT_EQ(m_window.cursors, std::vector<Cursor>{c.cursor}) << c.point.x << "," << c.point.y;
  }
  m_window.cursors.clear();
  // Neither the middle of the box nor a point outside it is a handle: both return 0 and set no
  // cursor.
  EXPECT_EQ(m_page.TrackerCursor({150, 130}), 0);
  EXPECT_EQ(m_page.TrackerCursor({300, 300}), 0);
  EXPECT_TRUE(m_window.cursors.empty());
}

TEST_F(PageSelectionTest, NoSizingCursorUnlessExactlyOneObjectMayBeSized) {
  SelectOneBox();
  // With two selected, no single object can be sized from the tracker.
  m_page.m_numselected = 2;
  EXPECT_EQ(m_page.TrackerCursor({101, 101}), 0);

  m_page.m_numselected = 1;
  // Lock alone turns sizing off, and OnSetCursor then leaves the cursor to the window; setting the
  // permission below brings sizing back.
  m_doc.m_lockon = 1;
  EXPECT_EQ(m_page.TrackerCursor({101, 101}), 0);
  EXPECT_FALSE(m_page.OnSetCursor({101, 101}));
  m_doc.m_lockpermissions[0] = 1;
  EXPECT_EQ(m_page.TrackerCursor({101, 101}), 1);
}

TEST_F(PageSelectionTest, TheFrontObjectUnderTheMouseDecidesTheCursor) {
  SelectOneBox();
  // On a handle of the selected front object, OnSetCursor sets the sizing cursor and returns true
  // because it chose the cursor.
  EXPECT_TRUE(m_page.OnSetCursor({101, 101}));
  EXPECT_EQ(m_window.cursors.back(), Cursor::SizeNWSE);
  EXPECT_FALSE(m_page.OnSetCursor({150, 130}));  // the middle: the window's own cursor

  // An unselected object in front hides the handle below it.
  Add(m_doc.m_pushbuttons, 1, 1, 90, 90);
  // The Push Button is on layer 1, in front of the box on layer 0, and from 90,90 it covers the
  // handle at 101,101.
  EXPECT_FALSE(m_page.OnSetCursor({101, 101}));

  // While objects are dragged the move cursor shows everywhere.
  m_window.cursors.clear();
  // With the drag state set, even a point far from every object gets the move cursor.
  m_view.m_dragstate = 1;
  EXPECT_TRUE(m_page.OnSetCursor({500, 400}));
  EXPECT_EQ(m_window.cursors, std::vector<Cursor>{Cursor::Move});
}

TEST_F(PageSelectionTest, AnImageBoxNeverShowsASizingCursor) {
  const int image = Add(m_doc.m_imageboxes, 1, 0, 100, 100);
  m_page.m_runstates.Edit(ScreenObjectKind::ImageBox, image).selected = 1;
  m_page.m_numselected = 1;
  m_page.m_tracker.m_rect = m_page.m_geometry.ObjectRect(ScreenObjectKind::ImageBox, image);
  // TrackerCursor still reports a handle, yet for this kind OnSetCursor sets no cursor and returns
  // false.
  EXPECT_EQ(m_page.TrackerCursor({101, 101}), 1);
  m_window.cursors.clear();
  EXPECT_FALSE(m_page.OnSetCursor({101, 101}));
  EXPECT_TRUE(m_window.cursors.empty());
}

TEST_F(PageSelectionTest, DeselectAllClearsEveryPageAndRepaintsWhereTheObjectsWere) {
  const int box = Add(m_doc.m_textboxes, 1, 0, 10, 10);
  // The dial lies on page 2, so DeselectAll reaches beyond the page being shown.
  const int dial = Add(m_doc.m_dialgauges, 2, 0, 50, 50);
  Add(m_doc.m_pushbuttons, 1, 1, 300, 10);
  m_page.m_runstates.Edit(ScreenObjectKind::TextBox, box).selected = 1;
  m_page.m_runstates.Edit(ScreenObjectKind::DialGauge, dial).selected = 1;
  m_page.m_numselected = 2;
  m_page.DeselectAll();
  // Each selected object's rectangle is invalidated once, with the flag true, text box before
  // dial; the unselected button gets nothing.
  EXPECT_EQ(m_window.invalidated, (std::vector<FakeViewWindow::Invalidation>{
                                      {m_page.m_geometry.ObjectRect(ScreenObjectKind::TextBox, box), true},
                                      {m_page.m_geometry.ObjectRect(ScreenObjectKind::DialGauge, dial), true}}));
  EXPECT_EQ(m_page.m_runstates.At(ScreenObjectKind::TextBox, box).selected, 0);
  EXPECT_EQ(m_page.m_runstates.At(ScreenObjectKind::DialGauge, dial).selected, 0);
  EXPECT_EQ(m_page.m_numselected, 0);
}

TEST_F(PageSelectionTest, CancellingADragErasesItsFeedbackAndBringsTheCachedRectanglesUpToDate) {
  const int box = Add(m_doc.m_textboxes, 1, 0, 10, 10);
  const int lamp = Add(m_doc.m_signallamps, 1, 1, 100, 10);
  Add(m_doc.m_pushbuttons, 1, 2, 300, 10);
  m_page.m_runstates.Edit(ScreenObjectKind::TextBox, box).selected = 1;
  m_page.m_runstates.Edit(ScreenObjectKind::SignalLamp, lamp).selected = 1;
  // Where the drag feedback left them.
  m_page.m_runstates.Edit(ScreenObjectKind::TextBox, box).screenrect = {30, 30, 60, 60};
  m_page.m_runstates.Edit(ScreenObjectKind::SignalLamp, lamp).screenrect = {130, 30, 160, 60};
  // A nonzero drag state marks a drag in progress; cancelling must bring it back to 0.
  m_view.m_dragstate = 0xFF;

  RecordingDeviceContext dc;
  m_page.CancelDragFeedback(dc);
  // Only the two selected objects are outlined again, at the rectangles the drag left, which
  // erases the feedback drawn there; the unselected button adds no outline.
  const auto focus = dc.Only(Op::DrawFocusRect);
  ASSERT_EQ(focus.size(), 2u);
  EXPECT_EQ(focus[0].rect, (Rect{30, 30, 60, 60}));
  EXPECT_EQ(focus[1].rect, (Rect{130, 30, 160, 60}));
  EXPECT_EQ(m_view.m_dragstate, 0);
  EXPECT_EQ(m_window.cursors, std::vector<Cursor>{Cursor::Arrow});
  // Cancelling resets the cached screen rectangles to the objects' stored positions, so later hit
  // tests no longer use the dragged ones.
  EXPECT_EQ(m_page.m_runstates.At(ScreenObjectKind::TextBox, box).screenrect,
            m_page.m_geometry.ObjectRect(ScreenObjectKind::TextBox, box));
  EXPECT_EQ(m_page.m_runstates.At(ScreenObjectKind::SignalLamp, lamp).screenrect,
            m_page.m_geometry.ObjectRect(ScreenObjectKind::SignalLamp, lamp));
}

}  // namespace
}  // namespace korvix
