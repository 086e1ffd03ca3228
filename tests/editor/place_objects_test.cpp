/*
 * Tests placing new screen objects with the page editor through the shared fixture. They pin down
 * where an object lands under scrolling and zoom, how it is stepped aside from objects of its own
 * kind, the stacking number, label and defaults it receives, and how the editor deselects, redraws
 * and marks the document modified. They also check that once a kind's list is full, a placement
 * only shows a warning, after closing any popup that is shown.
 */
#include "editor_fixture.h"

namespace korvix {
namespace {

using PlaceTest = EditorTest;

TEST_F(PlaceTest, SameKindInTheSamePlaceStepsAsideByTen) {
  editor.Place(ScreenObjectKind::TextBox);
  editor.Place(ScreenObjectKind::TextBox);
  editor.Place(ScreenObjectKind::TextBox);
  ASSERT_EQ(doc.m_textboxes.Count(), 3);
  // The first text box lands at 100,80, and each later one is shifted by 10 in both directions:
  // 110,90, then 120,100.
  EXPECT_EQ(doc.m_textboxes[0].x, 100);
  EXPECT_EQ(doc.m_textboxes[0].y, 80);
  EXPECT_EQ(doc.m_textboxes[1].x, 110);
  EXPECT_EQ(doc.m_textboxes[1].y, 90);
  EXPECT_EQ(doc.m_textboxes[2].x, 120);
  EXPECT_EQ(doc.m_textboxes[2].y, 100);
}

TEST_F(PlaceTest, AnObjectOfTheKindOnAnotherPagePushesTooButOtherKindsDoNot) {
  editor.Place(ScreenObjectKind::TextBox);
  editor.Place(ScreenObjectKind::DataWindow);
  AddPage();
  editor.Place(ScreenObjectKind::TextBox);
  editor.Place(ScreenObjectKind::PushButton);
  // The text box on page 2 still moves to 110,90 because of the one on page 1, so the pages share
  // one offset per kind.
  EXPECT_EQ(doc.m_textboxes[1].page, 2);
  EXPECT_EQ(doc.m_textboxes[1].x, 110);
  EXPECT_EQ(doc.m_textboxes[1].y, 90);
  // The push button ignores the data window and text boxes already placed, so it lands at the
  // unshifted 100,80.
  EXPECT_EQ(doc.m_pushbuttons[0].x, 100);
  EXPECT_EQ(doc.m_pushbuttons[0].y, 80);
}

TEST_F(PlaceTest, LandsRelativeToTheScrolledAndZoomedPage) {
  view.SetFontFactor(2);
  view.m_scrollx = 300;
  view.m_scrolly = 200;
  editor.Place(ScreenObjectKind::DialGauge);
  editor.Place(ScreenObjectKind::ChartRecorder);
  // Under the same scroll and zoom the two kinds land at different points, so the landing point
  // depends on the kind as well as on the view.
  EXPECT_EQ(doc.m_dialgauges[0].x, 250);
  EXPECT_EQ(doc.m_dialgauges[0].y, 180);
  EXPECT_EQ(doc.m_chartrecorders[0].x, 200);
  EXPECT_EQ(doc.m_chartrecorders[0].y, 140);
}

// The newest object is the front-most layer of its page.
TEST_F(PlaceTest, TakesThePagesObjectCountAsItsStackingNumber) {
  editor.Place(ScreenObjectKind::TextBox);
  editor.Place(ScreenObjectKind::DialGauge);
  editor.Place(ScreenObjectKind::ChartRecorder);
  EXPECT_EQ(doc.m_textboxes[0].stacknum, 0);
  EXPECT_EQ(doc.m_dialgauges[0].stacknum, 1);
  EXPECT_EQ(doc.m_chartrecorders[0].stacknum, 2);
  EXPECT_EQ(doc.m_pages[1].objectcount, 3);
  const Rect dial = editor.ObjectRect({ScreenObjectKind::DialGauge, 0});
  // The point is just inside the dial's corner, where the chart recorder overlaps it; since the
  // chart has the higher stacking number, the hit test finds the chart.
  const ScreenObject front = editor.HitTest({dial.left + 1, dial.top + 1});
  EXPECT_EQ(front.kind, ScreenObjectKind::ChartRecorder);
}

TEST_F(PlaceTest, LeavesNothingSelectedMarksModifiedAndInvalidatesWithoutErasing) {
  const ScreenObject first = PlaceOne(ScreenObjectKind::SignalLamp);
  editor.SelectOnly(first);
  // Invalidations from the first placement are dropped, so the front entry comes from the second
  // Place.
  window.invalidated.clear();
  editor.Place(ScreenObjectKind::SignalLamp);
  EXPECT_EQ(page.m_numselected, 0);
  EXPECT_EQ(page.m_runstates.At(ScreenObjectKind::SignalLamp, 0).selected, 0);
  EXPECT_TRUE(doc.IsModified());
  ASSERT_FALSE(window.invalidated.empty());
  // The first redraw request covers exactly the new lamp's rectangle, without erasing the
  // background.
  EXPECT_EQ(window.invalidated.front().rect, editor.ObjectRect({ScreenObjectKind::SignalLamp, 1}));
  EXPECT_FALSE(window.invalidated.front().erase);
}

TEST_F(PlaceTest, LabelledKindsGetTheirPrefixAndTheChartItsPlotFile) {
  editor.Place(ScreenObjectKind::LevelGauge);
  editor.Place(ScreenObjectKind::LevelGauge);
  editor.Place(ScreenObjectKind::ChartRecorder);
  editor.Place(ScreenObjectKind::PIController);
  editor.Place(ScreenObjectKind::TextBox);
  EXPECT_EQ(doc.m_levelgauges[0].idlabel, "Level1");
  EXPECT_EQ(doc.m_levelgauges[1].idlabel, "Level2");
  EXPECT_EQ(doc.m_chartrecorders[0].idlabel, "ChartRec1");
  // The plot file name is the label followed by ".txt".
  EXPECT_EQ(doc.m_chartrecorders[0].plotfile, "ChartRec1.txt");
  EXPECT_EQ(doc.m_picontrollers[0].idlabel, "Controller1");
}

TEST_F(PlaceTest, AVariableNamedLikeTheFirstLabelMovesItOn) {
  VariableRecord variable;
  variable.idlabel = "Level1";
  doc.m_variables.Add(variable);
  editor.Place(ScreenObjectKind::LevelGauge);
  // The variable's label blocks Level1, so the gauge gets the next number.
  EXPECT_EQ(doc.m_levelgauges[0].idlabel, "Level2");
}

TEST_F(PlaceTest, PageAndZoomDependentDefaults) {
  doc.m_pages[1].bgcolor = Rgb(1, 2, 3);
  view.SetFontFactor(3);
  editor.Place(ScreenObjectKind::TextBox);
  editor.Place(ScreenObjectKind::ImageBox);
  EXPECT_EQ(doc.m_textboxes[0].bgcolor, Rgb(1, 2, 3));
  // The image box's size depends on the font factor set above; the text box takes the page's
  // background colour.
  EXPECT_EQ(doc.m_imageboxes[0].width, 240);
  EXPECT_EQ(doc.m_imageboxes[0].height, 300);
}

// A removed object's fields never reach the next one placed in its slot.
TEST_F(PlaceTest, ANewObjectStartsFromAFreshRecord) {
  const ScreenObject first = PlaceOne(ScreenObjectKind::DataWindow);
  doc.m_datawindows[0].prefix = "PUMP";
  doc.m_datawindows[0].pollcommand = "A1";
  // Even a stale value left in the spare slot must not carry over to the next object placed there.
  doc.m_datawindows.Spare(0).prefix = "STALE";
  editor.SelectOnly(first);
  editor.OnEditDelete();
  editor.Place(ScreenObjectKind::DataWindow);
  const DataWindowRecord fresh;
  EXPECT_EQ(doc.m_datawindows[0].prefix, fresh.prefix);
  EXPECT_EQ(doc.m_datawindows[0].pollcommand, "");
  EXPECT_EQ(doc.m_datawindows[0].idlabel, "DataWindow1");
}

TEST_F(PlaceTest, AtTheLimitOnlyTheMessage) {
  struct Case {
    ScreenObjectKind kind;
    const char* message;
  };
  const Case cases[] = {
      {ScreenObjectKind::DataWindow, "Korvix can not contain more than 2000 Data Windows."},
      {ScreenObjectKind::PIController, "Korvix can not contain more than 100 PI-Controllers."},
      {ScreenObjectKind::ChartRecorder, "Korvix can not contain more than 10 Chart Recorders."},
  };
  for (const Case& c : cases) {
    messages.shown.clear();
    VisitKind(c.kind, [&](auto tag) {
      auto& list = ListOf<decltype(tag)::value>(doc);
      // The list is filled directly to one below its limit, and each record gets the next stacking
      // number, so the stacking check in TearDown still holds.
      while (list.Count() < list.kLimit - 1) {
        RecordOf<decltype(tag)::value> record;
        record.stacknum = doc.m_pages[1].objectcount++;
        list.Add(record);
      }
      // The last free slot is filled without any message, which shows that the limit is the list's
      // own size.
      editor.Place(c.kind);
      ASSERT_TRUE(list.IsFull());
      ASSERT_TRUE(messages.shown.empty());
      const int objects = doc.m_pages[1].objectcount;
      // The modified flag is cleared, so the check below shows that a refused placement does not
      // set it again.
      doc.SetModifiedFlag(false);
      editor.Place(c.kind);
      // After the refusal the list, the page's object count and the modified flag are all
      // unchanged.
      EXPECT_EQ(list.Count(), list.kLimit);
      EXPECT_EQ(doc.m_pages[1].objectcount, objects);
      EXPECT_FALSE(doc.IsModified());
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_EQ(messages.shown[0].caption, "Over Limit");
      EXPECT_EQ(messages.shown[0].text, c.message);
      EXPECT_EQ(messages.shown[0].icon, MessageIcon::Warning);
    });
  }
}

TEST_F(PlaceTest, AShownPopupClosesBeforeTheLimitMessage) {
  int closed = 0;
  messages.SetPopupCloser([&] { ++closed; });
  // Reaching the limit closes no popup; only the refused placement after it closes one.
  for (int i = 0; i < kMaxChartRecorders; ++i) editor.Place(ScreenObjectKind::ChartRecorder);
  EXPECT_EQ(closed, 0);
  editor.Place(ScreenObjectKind::ChartRecorder);
  EXPECT_EQ(closed, 1);
}

TEST_F(PlaceTest, EveryKindGoesOnTheCurrentPageUnselected) {
  AddPage();
  // Places one object of every kind on page 2, so page 2's object count must equal the number of
  // kinds and page 1 must stay empty.
  ForEachKind([&](auto tag) {
    const ScreenObject placed = PlaceOne(tag.value);
    EXPECT_EQ(page.m_runstates.At(placed.kind, placed.index).selected, 0);
    EXPECT_EQ(ListOf<decltype(tag)::value>(doc)[placed.index].page, 2);
  });
  EXPECT_EQ(doc.m_pages[2].objectcount, kObjectKindCount);
  EXPECT_EQ(doc.m_pages[1].objectcount, 0);
}

}  // namespace
}  // namespace korvix
