/*
 * Drives the page editor with synthetic mouse and key events and checks the document, the page's
 * selection and the view's drag state that result. PageEditorMouseTest places three Signal Lamps
 * at known positions and reads their selection flags through the page's run states.
 * PageEditorDragTest runs the same scenarios for a move, a resize and a group drag, with Grab
 * doing the selecting and the press. Each test works on the doc, page, view and mouse handler that
 * the base fixture shares with it.
 */
#include "page_editor_fixture.h"

#include <QScrollBar>

namespace korvix {
namespace {

class PageEditorMouseTest : public PageEditorUiTest {
protected:
  // Three Signal Lamps side by side, each clear of the others.
  void PlaceThreeLamps() {
    // The lamps end at x 100, 250 and 400, all at y 100; later tests rely on these values.
    for (int i = 0; i < 3; ++i) {
      Place(ScreenObjectKind::SignalLamp);
      doc.m_signallamps[i].x = 100 + 150 * i;
      doc.m_signallamps[i].y = 100;
    }
  }
  ScreenObject Lamp(int i) { return {ScreenObjectKind::SignalLamp, i}; }
  // Reads the page's run-state flag for lamp i, which the tests expect to be 1 when the lamp is
  // selected and 0 when it is not.
  int Selected(int i) { return page.m_runstates.At(ScreenObjectKind::SignalLamp, i).selected; }
};

TEST_F(PageEditorMouseTest, ShiftClickDeselectsAndCtrlClickAdds) {
  PlaceThreeLamps();
  Click(Inside(RectOf(Lamp(0))));
  Click(Inside(RectOf(Lamp(1))), Qt::ControlModifier);
  // The Control click adds lamp 1 to lamp 0 rather than replacing it.
  EXPECT_EQ(page.m_numselected, 2);
  EXPECT_EQ(Selected(0), 1);
  EXPECT_EQ(Selected(1), 1);
  Click(Inside(RectOf(Lamp(0))), Qt::ShiftModifier);
  // The Shift click removes only lamp 0 and leaves lamp 1 selected.
  EXPECT_EQ(page.m_numselected, 1);
  EXPECT_EQ(Selected(0), 0);
  EXPECT_EQ(Selected(1), 1);
  // A click beside every object with Shift held keeps the selection.
  Click({900, 600}, Qt::ShiftModifier);
  EXPECT_EQ(page.m_numselected, 1);
  // A plain click on empty page clears the whole selection.
  Click({900, 600});
  EXPECT_EQ(page.m_numselected, 0);
}

TEST_F(PageEditorMouseTest, AClickOnOneOfSeveralSelectedArmsAGroupDrag) {
  PlaceThreeLamps();
  Click(Inside(RectOf(Lamp(0))));
  Click(Inside(RectOf(Lamp(1))), Qt::ControlModifier);
  const QPoint from = Inside(RectOf(Lamp(1)));
  Press(from);
  // Pressing on an object that is already selected leaves both selected and sets the drag state to
  // 1, armed but not yet moved.
  EXPECT_EQ(View().m_dragstate, 1);
  EXPECT_EQ(page.m_numselected, 2);
  MoveTo(from + QPoint(33, 18));
  EXPECT_EQ(View().m_dragstate, kDragMoved);
  // There is one feedback outline for each of the two selected lamps.
  EXPECT_EQ(ui->Mouse().Feedback().size(), 2u);
  Release(from + QPoint(33, 18));
  EXPECT_EQ(View().m_dragstate, 0);
  // The offset on the grid of 5: 33 to 35 and 18 to 20, give or take where
  // the press itself snapped.
  const int dx = doc.m_signallamps[0].x - 100;
  const int dy = doc.m_signallamps[0].y - 100;
  EXPECT_EQ(dx % 5, 0);
  EXPECT_EQ(dy % 5, 0);
  EXPECT_NEAR(dx, 33, 5);
  EXPECT_NEAR(dy, 18, 5);
  // Lamp 1 moves by the same offset as lamp 0, and lamp 2, which is not selected, stays at 400.
  EXPECT_EQ(doc.m_signallamps[1].x - 250, dx);
  EXPECT_EQ(doc.m_signallamps[2].x, 400);
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(PageEditorMouseTest, APlainClickOnAnUnselectedObjectSelectsItAlone) {
  PlaceThreeLamps();
  Click(Inside(RectOf(Lamp(0))));
  Click(Inside(RectOf(Lamp(1))), Qt::ControlModifier);
  Click(Inside(RectOf(Lamp(2))));
  EXPECT_EQ(page.m_numselected, 1);
  EXPECT_EQ(Selected(0), 0);
  EXPECT_EQ(Selected(1), 0);
  EXPECT_EQ(Selected(2), 1);
  EXPECT_EQ(View().m_dragstate, 0);
}

TEST_F(PageEditorMouseTest, WithTheLockOnAClickSelectsButNeitherMovesNorResizes) {
  PlaceThreeLamps();
  // With the lock on, a drag still selects, but it neither moves nor resizes, whether the drag
  // starts inside the object or on its handle.
  doc.m_lockon = 1;
  const Rect before = RectOf(Lamp(0));
  Drag(Inside(before), Inside(before) + QPoint(60, 40));
  EXPECT_EQ(Selected(0), 1);
  EXPECT_EQ(RectOf(Lamp(0)), before);
  Drag(BottomRightHandle(before), BottomRightHandle(before) + QPoint(60, 40));
  EXPECT_EQ(RectOf(Lamp(0)), before);
  Click(Inside(RectOf(Lamp(1))), Qt::ControlModifier);
  Drag(Inside(RectOf(Lamp(1))), Inside(RectOf(Lamp(1))) + QPoint(60, 40));
  // Lamp 1, added by the Control click, also stays at its x of 250.
  EXPECT_EQ(doc.m_signallamps[1].x, 250);
  EXPECT_EQ(View().m_dragstate, 0);

  // With the first lock permission set, a drag of 60 moves lamp 2 from 400 to 460; 60 is already
  // on the grid of 5.
  doc.m_lockpermissions[0] = 1;
  Click(Inside(RectOf(Lamp(2))));
  Drag(Inside(RectOf(Lamp(2))), Inside(RectOf(Lamp(2))) + QPoint(60, 40));
  EXPECT_EQ(doc.m_signallamps[2].x, 460);
}

TEST_F(PageEditorMouseTest, AfterResizingAMeterGaugeATextBoxIsFreeAgain) {
  const ScreenObject meter = Place(ScreenObjectKind::MeterGauge);
  const ScreenObject box = Place(ScreenObjectKind::TextBox);
  doc.m_textboxes[box.index].y = 400;
  const Rect m = RectOf(meter);
  Click(Inside(m));
  Drag(BottomRightHandle(m), BottomRightHandle(m) + QPoint(40, 5));
  const Rect grown = RectOf(meter);
  // The meter gauge keeps its width at twice its height, so the 40 by 5 drag is not applied as it
  // stands.
  EXPECT_EQ(Width(grown), 2 * Height(grown));
  EXPECT_GT(Width(grown), Width(m));

  const Rect b = RectOf(box);
  Click(Inside(b));
  Drag(BottomRightHandle(b), BottomRightHandle(b) + QPoint(50, 10));
  const Rect resized = RectOf(box);
  // The Text Box takes the drag exactly, 50 wider and 10 taller, with its top-left corner
  // unchanged.
  EXPECT_EQ(Width(resized), Width(b) + 50);
  EXPECT_EQ(Height(resized), Height(b) + 10);
  EXPECT_EQ(resized.left, b.left);
  EXPECT_EQ(resized.top, b.top);
}

TEST_F(PageEditorMouseTest, NoResizeGoesUnderTheKindsMinimum) {
  struct Case {
    ScreenObjectKind kind;
    int minwidth;
    int minheight;
  };
  // Cell 16 x 45 for size code 28 at Font Size X 1.
  const Case cases[] = {
      {ScreenObjectKind::DialGauge, 225, 225},
      {ScreenObjectKind::MeterGauge, 180, 90},
      {ScreenObjectKind::TextBox, 20, 20},
      {ScreenObjectKind::PushButton, 20, 20},
  };
  for (const Case& c : cases) {
    const ScreenObject object = Place(c.kind);
    const Rect r = RectOf(object);
    Click(Inside(r));
    // Kinds that show all handles are grabbed at the bottom-right corner, the others at the right
    // handle.
    const QPoint handle = ShowsAllHandles(c.kind) ? BottomRightHandle(r) : RightHandle(r);
    // A pull of 500 up and to the left goes far past any of the listed minimums.
    Drag(handle, handle - QPoint(500, 500));
    const Rect shrunk = RectOf(object);
    EXPECT_GE(Width(shrunk), c.minwidth) << static_cast<int>(c.kind);
    EXPECT_GE(Height(shrunk), c.minheight) << static_cast<int>(c.kind);
    // Triggers the edit-clear command on the selected object before the next kind is placed.
    Trigger(ID_EDIT_CLEAR);
  }
}

TEST_F(PageEditorMouseTest, ADoubleClickIsAPressAndALostFocusEndsADrag) {
  PlaceThreeLamps();
  // A double-click followed by a release selects the lamp, just as a press would.
  Mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, Inside(RectOf(Lamp(0))));
  Release(Inside(RectOf(Lamp(0))));
  EXPECT_EQ(Selected(0), 1);

  const QPoint from = Inside(RectOf(Lamp(0)));
  Press(from);
  MoveTo(from + QPoint(80, 80));
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  // Focus is taken away in the middle of the drag; the release after it leaves lamp 0 at x 100 and
  // the mouse no longer tracking.
  QApplication::focusWidget()->clearFocus();
  Release(from + QPoint(80, 80));
  EXPECT_EQ(doc.m_signallamps[0].x, 100);
  EXPECT_FALSE(ui->Mouse().Tracking());
}

// What the user drags: one object by its middle or by a handle, or the
// whole selection by one of its objects.
enum class DragKind { Move, Resize, Group };

class PageEditorDragTest : public PageEditorMouseTest, public ::testing::WithParamInterface<DragKind> {
protected:
  // Selects as the drag needs, presses on the first lamp and returns the
  // grabbed point.
  QPoint Grab() {
    Click(Inside(RectOf(Lamp(0))));
    // For a group drag, lamp 1 joins the selection, so two objects are selected.
    if (GetParam() == DragKind::Group) Click(Inside(RectOf(Lamp(1))), Qt::ControlModifier);
    const Rect r = RectOf(Lamp(0));
    const QPoint grabbed = GetParam() == DragKind::Resize ? BottomRightHandle(r) : Inside(r);
    // Clears the modified flag so that a later IsModified check reflects only the drag.
    doc.SetModifiedFlag(false);
    Press(grabbed);
    return grabbed;
  }
};

TEST_P(PageEditorDragTest, AReleaseFarPastTheEdgeLeavesTheGrabbedPointOnThePage) {
  PlaceThreeLamps();
  const Rect before = RectOf(Lamp(0));
  const QPoint grabbed = Grab();
  const QPoint far = grabbed + QPoint(5000, 3000);
  // A move inside the view comes first, so the drag is already under way before it jumps to the
  // far point.
  MoveTo(grabbed + QPoint(300, 200));
  MoveTo(far);
  Release(far);
  const Rect after = RectOf(Lamp(0));
  ASSERT_NE(after, before);
  // For a resize the bottom-right handle is checked; otherwise the grabbed point is shifted by
  // however far the lamp moved.
  const QPoint now = GetParam() == DragKind::Resize
                         ? BottomRightHandle(after)
                         : grabbed + QPoint(after.left - before.left, after.top - before.top);
  EXPECT_TRUE(Viewport()->rect().contains(now)) << now.x() << "," << now.y();
  // The point must end up within 20 pixels of the right and bottom edges of the viewport, not
  // short of them.
  EXPECT_GT(now.x(), Viewport()->width() - 20);
  EXPECT_GT(now.y(), Viewport()->height() - 20);
}

TEST_P(PageEditorDragTest, EscapeInTheMiddleOfADragKeepsEverythingWhereItWas) {
  PlaceThreeLamps();
  const Rect before = RectOf(Lamp(0));
  const QPoint grabbed = Grab();
  MoveTo(grabbed + QPoint(60, 40));
  EXPECT_FALSE(ui->Mouse().Feedback().empty());
  Key(Qt::Key_Escape);
  // Escape removes the feedback outlines, and the moves and release that follow change nothing.
  EXPECT_TRUE(ui->Mouse().Feedback().empty());
  MoveTo(grabbed + QPoint(90, 70));
  Release(grabbed + QPoint(90, 70));
  EXPECT_EQ(RectOf(Lamp(0)), before);
  EXPECT_EQ(doc.m_signallamps[1].x, 250);
  EXPECT_EQ(View().m_dragstate, 0);
  EXPECT_FALSE(ui->Mouse().Tracking());
  EXPECT_FALSE(doc.IsModified());
  // Escape keeps the selection that Grab made: two lamps for a group drag, one otherwise.
  EXPECT_EQ(page.m_numselected, GetParam() == DragKind::Group ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Drags, PageEditorDragTest,
                         ::testing::Values(DragKind::Move, DragKind::Resize, DragKind::Group),
                         [](const ::testing::TestParamInfo<DragKind>& drag) {
                           switch (drag.param) {
                             case DragKind::Move: return "Move";
                             case DragKind::Resize: return "Resize";
                             case DragKind::Group: return "Group";
                           }
                           // Reached only for a value outside the three enumerators.
                           return "";
                         });

TEST_F(PageEditorMouseTest, ArrowKeysNudgeTheSelection) {
  PlaceThreeLamps();
  Click(Inside(RectOf(Lamp(0))));
  Click(Inside(RectOf(Lamp(2))), Qt::ControlModifier);
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  // One Right and two Down presses move each selected lamp by 5 and 10: lamp 0 goes from 100,100
  // to 105,110 and lamp 2 from 400 to 405, while lamp 1, not selected, stays at 250.
  EXPECT_EQ(doc.m_signallamps[0].x, 105);
  EXPECT_EQ(doc.m_signallamps[0].y, 110);
  EXPECT_EQ(doc.m_signallamps[2].x, 405);
  EXPECT_EQ(doc.m_signallamps[1].x, 250);
}

// The keys that move a selection scroll the page while nothing is selected,
// and only then.
TEST_F(PageEditorMouseTest, ArrowKeysScrollThePageWithoutASelection) {
  PlaceThreeLamps();
  // Lamp 1 at y 3000 on a page 4000 tall gives the view room to scroll down.
  doc.m_signallamps[1].y = 3000;
  frame.View()->SetPageExtent(QSize(1500, 4000));
  QScrollBar* scroll = frame.View()->verticalScrollBar();
  Click(Inside(RectOf(Lamp(0))));
  Key(Qt::Key_Down);
  // With a lamp selected, Down moves that lamp from 100 to 105 and leaves the scroll bar at 0.
  EXPECT_EQ(scroll->value(), 0);
  EXPECT_EQ(doc.m_signallamps[0].y, 105);

  Click({900, 600});
  ASSERT_EQ(page.m_numselected, 0);
  Key(Qt::Key_Down);
  // With nothing selected, Down scrolls the view, and lamp 0 stays at 105.
  EXPECT_GT(scroll->value(), 0);
  EXPECT_EQ(doc.m_signallamps[0].y, 105);
}

}  // namespace
}  // namespace korvix
