/*
 * Tests CEditMouse, the page editor's mouse handling. A left-button press, move and release either
 * move the selected objects or size one through a handle, and the result is stored in the document
 * in page units on a grid. A right press selects the object under the pointer and opens an editor
 * through the PropertyEditors interface, while a lost focus or a right press during a drag cancels
 * it. The parameterised test walks every object kind with ForEachKind at Font Size factors 1 to 3.
 * The shared pieces, such as doc, view, page, window, editor and PlaceOne, come from EditorTest.
 */
#include "editor/edit_mouse.h"
#include "editor/resize_rules.h"
#include "editor_fixture.h"

namespace korvix {
namespace {

// The test parameter is the view's Font Size factor.
class EditMouseTest : public EditorTest, public ::testing::WithParamInterface<int> {
protected:
  // The window shows the largest kind whole at Font Size X 3, so that its
  // handles lie inside it.
  EditMouseTest() { window.client = {0, 0, 3000, 2000}; }

  PropertyEditors editors;
  CEditMouse mouse{doc, view, page, window, editor, editors};

  // A full press, move and release, so that the handler stores the result.
  void Drag(Point from, Point to) {
    mouse.OnLButtonDown(0, from);
    mouse.OnMouseMove(to);
    mouse.OnLButtonUp(to);
  }

  // The handle that sizes an object from its lower right, or from its
  // right side for the kinds sized by their sides only.
  static Point SizingHandle(ScreenObject object, const Rect& r) {
    // The point used is 2 pixels inside the lower right corner, or inside the middle of the right
    // side for kinds that show only side handles.
    if (ShowsAllHandles(object.kind)) return {r.right - 2, r.bottom - 2};
    return {r.right - 2, (r.top + r.bottom) / 2};
  }
};

// At every Font Size, for every kind: the size fields a resize stores give
// the tracked rectangle back, and no resize goes under the kind's minimum.
TEST_P(EditMouseTest, ResizingEveryKindStoresItsRectangleAndKeepsItsMinimum) {
  view.SetFontFactor(GetParam());
  ForEachKind([&](auto tag) {
    constexpr ScreenObjectKind K = decltype(tag)::value;
    const ScreenObject object = PlaceOne(K);
    const Rect before = editor.ObjectRect(object);
    const ResizeRule rule = ResizeRuleOf(doc, view, object);
    const Point handle = SizingHandle(object, before);

    // The drag grows the object by 60 pixels right and 45 pixels down.
    Drag(handle, {handle.x + 60, handle.y + 45});
    const Rect grown = editor.ObjectRect(object);
    if (!rule.resizable) {
      // A kind that cannot be resized keeps its size after the drag.
      EXPECT_EQ(Width(grown), Width(before)) << KindIndex(K);
      EXPECT_EQ(Height(grown), Height(before)) << KindIndex(K);
    } else {
      EXPECT_GT(Height(grown), Height(before)) << KindIndex(K);
      // A resize keeps a square or a two-to-one kind in its fixed proportion.
      if (rule.proportion == CObjectTracker::kProportionSquare) {
        EXPECT_EQ(Width(grown), Height(grown)) << KindIndex(K);
      }
      if (rule.proportion == CObjectTracker::kProportionTwoToOne) {
        EXPECT_EQ(Width(grown), 2 * Height(grown)) << KindIndex(K);
      }
      // A resize from the lower right corner leaves the top left corner where it was.
      EXPECT_EQ(grown.left, before.left) << KindIndex(K);
      EXPECT_EQ(grown.top, before.top) << KindIndex(K);
    }

    const Point larger = SizingHandle(object, grown);
    // A drag of 3000 pixels up and left would shrink far below the minimum, so the stored size
    // must stop at it.
    Drag(larger, {larger.x - 3000, larger.y - 3000});
    const Rect shrunk = editor.ObjectRect(object);
    EXPECT_GE(Width(shrunk), rule.minimum.cx) << KindIndex(K);
    EXPECT_GE(Height(shrunk), rule.minimum.cy) << KindIndex(K);
    // The object is deleted before the next kind is placed.
    editor.OnEditDelete();
  });
}

INSTANTIATE_TEST_SUITE_P(FontSizes, EditMouseTest, ::testing::Values(1, 2, 3));

using EditMouseBasicsTest = EditorTest;

TEST_F(EditMouseBasicsTest, AMoveStoresThePositionOnTheGridInPageUnits) {
  PropertyEditors editors;
  CEditMouse mouse{doc, view, page, window, editor, editors};
  view.SetFontFactor(2);
  view.m_scrollx = 40;
  const ScreenObject box = PlaceOne(ScreenObjectKind::TextBox);  // at (120, 80)
  const Rect r = editor.ObjectRect(box);
  // With factor 2 and a horizontal scroll of 40, the box placed at (120, 80) is drawn from (200,
  // 160), since 120 × 2 − 40 is 200.
  mouse.OnLButtonDown(0, {r.left + 30, r.top + 12});
  EXPECT_TRUE(mouse.Tracking());
  mouse.OnMouseMove({r.left + 30 + 23, r.top + 12 + 7});
  // One feedback rectangle is shown during the move, for the one object being dragged.
  ASSERT_EQ(mouse.Feedback().size(), 1u);
  mouse.OnLButtonUp({r.left + 30 + 23, r.top + 12 + 7});
  EXPECT_FALSE(mouse.Tracking());
  // Left 200 + 23 snaps to 220 on the grid of 10; 160 + 7 to 170.
  EXPECT_EQ(doc.m_textboxes[0].x, (220 + 40) / 2);
  // Screen positions convert back to page units by adding the scroll and dividing by the factor.
  // So x is (220 + 40) / 2, which is 130, and y is 170 / 2, which is 85.
  EXPECT_EQ(doc.m_textboxes[0].y, 170 / 2);
  EXPECT_TRUE(doc.IsModified());
  // A plain move leaves the tracker's proportion free.
  EXPECT_EQ(page.m_tracker.m_proportion, CObjectTracker::kProportionFree);
}

// A move or a resize that carries an object past the page's corner stores
// the corner, and the object is drawn where it is stored. The pointer stays
// in the window, so it is an object grabbed well inside whose corner goes
// past the page's.
TEST_F(EditMouseBasicsTest, APositionDraggedOffThePageIsHeldAtItsEdge) {
  PropertyEditors editors;
  CEditMouse mouse{doc, view, page, window, editor, editors};
  view.m_scrollx = 20;
  const ScreenObject box = PlaceOne(ScreenObjectKind::TextBox);
  const int y = doc.m_textboxes[box.index].y;
  Rect r = editor.ObjectRect(box);
  ASSERT_GT(Width(r), 50);
  mouse.OnLButtonDown(0, {r.left + 50, r.top + 5});
  // The box is moved 500 pixels left, well past the page's left edge. It stores x 0, keeps its y,
  // and is drawn at −20 because of the scroll of 20.
  mouse.OnMouseMove({r.left + 50 - 500, r.top + 5});
  mouse.OnLButtonUp({r.left + 50 - 500, r.top + 5});
  EXPECT_EQ(doc.m_textboxes[box.index].x, 0);
  EXPECT_EQ(doc.m_textboxes[box.index].y, y);
  EXPECT_EQ(editor.ObjectRect(box).left, -20);

  const ScreenObject gauge = PlaceOne(ScreenObjectKind::LevelGauge);
  editor.ToggleSelected(gauge);
  r = editor.ObjectRect(gauge);
  // This press at the gauge's corner, dragged 500 pixels up, must store y 0 and draw the gauge
  // with its top at 0.
  mouse.OnLButtonDown(0, {r.left + 1, r.top + 1});
  ASSERT_TRUE(mouse.Tracking());
  mouse.OnMouseMove({r.left + 1, r.top + 1 - 500});
  mouse.OnLButtonUp({r.left + 1, r.top + 1 - 500});
  EXPECT_EQ(doc.m_levelgauges[gauge.index].y, 0);
  EXPECT_EQ(editor.ObjectRect(gauge).top, 0);
}

TEST_F(EditMouseBasicsTest, ALostFocusEndsAPressWithoutStoringIt) {
  PropertyEditors editors;
  CEditMouse mouse{doc, view, page, window, editor, editors};
  const ScreenObject a = PlaceOne(ScreenObjectKind::TextBox);
  const ScreenObject b = PlaceOne(ScreenObjectKind::LevelGauge);
  doc.m_levelgauges[b.index].x = 400;
  const Rect ra = editor.ObjectRect(a);
  mouse.OnLButtonDown(0, {ra.left + 5, ra.top + 5});
  mouse.OnMouseMove({ra.left + 105, ra.top + 105});
  // Losing focus in the middle of a drag drops the press, so the release that follows stores
  // nothing, and the box keeps x 100.
  mouse.OnKillFocus();
  mouse.OnLButtonUp({ra.left + 105, ra.top + 105});
  EXPECT_EQ(doc.m_textboxes[0].x, 100);

  editor.ToggleSelected(b);
  mouse.OnLButtonDown(0, {ra.left + 5, ra.top + 5});
  // With two objects selected, the press starts a group drag, marked by drag state 1.
  EXPECT_EQ(view.m_dragstate, 1);
  mouse.OnMouseMove({ra.left + 105, ra.top + 105});
  mouse.OnKillFocus();
  // Losing focus ends the group drag, clears its feedback, and leaves both objects where they
  // were.
  EXPECT_EQ(view.m_dragstate, 0);
  EXPECT_TRUE(mouse.Feedback().empty());
  EXPECT_EQ(doc.m_textboxes[0].x, 100);
  EXPECT_EQ(doc.m_levelgauges[0].x, 400);
}

// Records the kind name and index of each editor that is opened. The page background is recorded
// with index −1.
struct RecordingEditors final : PropertyEditors {
  std::vector<std::pair<std::string, int>> opened;
  void OpenPropertyEditor(ScreenObjectKind kind, int i) override {
    VisitKind(kind, [&](auto tag) { opened.emplace_back(std::string(KindTraits<decltype(tag)::value>::kName), i); });
  }
  void EditPageBackground() override { opened.emplace_back("Page Background", -1); }
};

TEST_F(EditMouseBasicsTest, TheRightButtonOpensTheEditorOfTheObjectUnderIt) {
  RecordingEditors editors;
  CEditMouse mouse{doc, view, page, window, editor, editors};
  PlaceOne(ScreenObjectKind::DialGauge);
  // This is the second Dial Gauge, so its index is 1.
  const ScreenObject dial = PlaceOne(ScreenObjectKind::DialGauge);
  const ScreenObject chart = PlaceOne(ScreenObjectKind::ChartRecorder);
  // The chart is moved to x 600, away from the dials, so that a right press on it hits only the
  // chart.
  doc.m_chartrecorders[chart.index].x = 600;
  const Rect r = editor.ObjectRect(dial);
  mouse.OnRButtonDown({r.left + 3, r.top + 3});
  EXPECT_EQ(page.m_numselected, 1);
  EXPECT_TRUE(editor.IsSelected(dial));
  // This point is expected to be empty page, which opens the page background editor.
  mouse.OnRButtonDown({900, 690});
  const Rect c = editor.ObjectRect(chart);
  mouse.OnRButtonDown({c.left + 3, c.top + 3});
  mouse.OnEditProperties();
  // The expected list has one entry for each right press and each Edit Properties made before the
  // lock. With m_lockon set, the last press and Edit Properties add nothing.
  doc.m_lockon = 1;
  mouse.OnRButtonDown({r.left + 3, r.top + 3});
  mouse.OnEditProperties();
  EXPECT_EQ(editors.opened,
            (std::vector<std::pair<std::string, int>>{
                {"Dial Gauge", 1}, {"Page Background", -1}, {"Chart Recorder", 0}, {"Chart Recorder", 0}}));
}

TEST_F(EditMouseBasicsTest, ARightPressDuringAGroupDragCancelsIt) {
  RecordingEditors editors;
  CEditMouse mouse{doc, view, page, window, editor, editors};
  const ScreenObject a = PlaceOne(ScreenObjectKind::DialGauge);
  const ScreenObject b = PlaceOne(ScreenObjectKind::TextBox);
  editor.SelectOnly(a);
  editor.ToggleSelected(b);
  const Rect r = editor.ObjectRect(a);
  mouse.OnLButtonDown(0, {r.left + 3, r.top + 3});
  mouse.OnMouseMove({r.left + 50, r.top + 50});
  // A right press during a group drag ends the drag and opens no editor. The later release then
  // leaves the dial at its placed x of 100.
  mouse.OnRButtonDown({r.left + 50, r.top + 50});
  EXPECT_EQ(view.m_dragstate, 0);
  EXPECT_TRUE(editors.opened.empty());
  mouse.OnLButtonUp({r.left + 50, r.top + 50});
  EXPECT_EQ(doc.m_dialgauges[0].x, 100);
}

// A Button Array is configured in its modeless editor, from either gesture.
TEST_F(EditMouseBasicsTest, AButtonArrayOpensItsConfiguration) {
  RecordingEditors editors;
  CEditMouse mouse{doc, view, page, window, editor, editors};
  const ScreenObject array = PlaceOne(ScreenObjectKind::ButtonArray);
  const Rect r = editor.ObjectRect(array);
  mouse.OnRButtonDown({r.left + 3, r.top + 3});
  mouse.OnEditProperties();
  // The right press and Edit Properties each open the editor for Button Array 0.
  EXPECT_EQ(editors.opened, (std::vector<std::pair<std::string, int>>{{"Button Array", 0}, {"Button Array", 0}}));
}

}  // namespace
}  // namespace korvix
