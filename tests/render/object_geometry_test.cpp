/*
 * Checks the pixel rectangles that ObjectGeometry works out for each screen object kind from the
 * record's position, size code and width and height factors, and the ViewState font factor.
 * FontCellSize and SnapExtent are tested first on their own. The fixture shares one document, view
 * and run-state set with the geometry, so tests can also see what ObjectRect stores in the run
 * state's screenrect. Later tests cover the part rectangles inside input windows, event counters,
 * event timers and rocker switches, and check that these parts leave the record and the cache
 * untouched.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "render/font_cell.h"
#include "render/object_geometry.h"

namespace korvix {
namespace {

TEST(FontCellTest, SizeCodesGiveTheirCellsAndAnyOtherTheLargeDefault) {
  struct Case {
    int sizecode;
    Size cell;
  };
  // Size codes 16, 22, 36 and 48 each map to their own cell; 28 and 0 both give the 16 by 45 cell
  // that unlisted codes get.
  for (const Case& c : {Case{16, {9, 25}}, Case{22, {13, 35}}, Case{36, {21, 58}}, Case{48, {28, 77}},
                        Case{28, {16, 45}}, Case{0, {16, 45}}})
    EXPECT_EQ(FontCellSize(c.sizecode), c.cell) << c.sizecode;
}

TEST(FontCellTest, GridSnapRoundsAnExactHalfDown) {
  struct Case {
    int value;
    int grid;
    int snapped;
  };
  // Snaps to the nearest multiple of the grid: on 5, 12 goes to 10 and 13 to 15. An exact half
  // such as 15 on 10 goes down to 10, and on the odd grid 15, 22 goes to 15 and 23 to 30.
  for (const Case& c : {Case{12, 5, 10}, Case{13, 5, 15}, Case{10, 5, 10}, Case{0, 5, 0}, Case{2, 5, 0},
                        Case{15, 10, 10}, Case{16, 10, 20}, Case{22, 15, 15}, Case{23, 15, 30}})
    EXPECT_EQ(SnapExtent(c.value, c.grid), c.snapped) << c.value << " on " << c.grid;
}

class ObjectGeometryTest : public ::testing::Test {
protected:
  CKorvixDoc m_doc;
  ViewState m_view;
  ObjectRunStates m_states;
  // Takes the three members above by reference; members are built in declaration order, so they
  // already exist when it is constructed.
  ObjectGeometry m_geometry{m_doc, m_view, m_states};
};

// A record at (10, 20) with the given cell and factors.
template <class Record>
Record Sized(int sizecode, double widthfactor, double heightfactor) {
  // Every record built here sits at (10, 20), so each expected rectangle starts there at factor 1.
  Record r;
  r.x = 10;
  r.y = 20;
  r.sizecode = sizecode;
  r.widthfactor = widthfactor;
  r.heightfactor = heightfactor;
  return r;
}

template <class Record>
Record ThreePart(int sizecode, int first, double widthfactor, int third, double heightfactor) {
  Record r = Sized<Record>(sizecode, widthfactor, heightfactor);
  // Fills the first and third part widths under whichever field names the record type has: prefix
  // and suffix, title and edit, or else title and button.
  if constexpr (requires { r.prefixwidth; }) {
    r.prefixwidth = first;
    r.suffixwidth = third;
  } else if constexpr (requires { r.editwidth; }) {
    r.titlewidth = first;
    r.editwidth = third;
  } else {
    r.titlewidth = first;
    r.buttonwidth = third;
  }
  return r;
}

using MakeRect = std::function<Rect(CKorvixDoc&, ObjectGeometry&)>;

// One object kind together with the rectangle expected at font factors 1, 2 and 3.
struct KindCase {
  const char* kind;
  MakeRect rect;
  std::array<Rect, 3> atfactor;  // Font Size X 1, 2, 3
};

TEST_F(ObjectGeometryTest, EveryKindAtEveryFontSize) {
  const std::vector<KindCase> cases = {
      {"Text Box",
       [](CKorvixDoc& d, ObjectGeometry& g) {
         // At factor 1 this is 135 by 45 pixels; at factors 2 and 3 every coordinate, origin
         // included, is two and three times the factor-1 value.
         return g.ObjectRect(ScreenObjectKind::TextBox, d.m_textboxes.Add(Sized<TextBoxRecord>(22, 10.5, 1.25)));
       },
       {{{10, 20, 145, 65}, {20, 40, 290, 130}, {30, 60, 435, 195}}}},
      {"Text Box at its minimum",
       [](CKorvixDoc& d, ObjectGeometry& g) {
         // Factors this small give a 20 by 20 box whose size is the same at every factor; only the
         // origin scales.
         return g.ObjectRect(ScreenObjectKind::TextBox, d.m_textboxes.Add(Sized<TextBoxRecord>(16, 0.5, 0.25)));
       },
       {{{10, 20, 30, 40}, {20, 40, 40, 60}, {30, 60, 50, 80}}}},
      {"Image Box, which does not zoom",
       [](CKorvixDoc& d, ObjectGeometry& g) {
         // Sized directly in pixels: at higher factors only the origin moves, and the 83 by 61
         // size stays.
         ImageBoxRecord r;
         r.x = 10;
         r.y = 20;
         r.width = 83;
         r.height = 61;
         return g.ObjectRect(ScreenObjectKind::ImageBox, d.m_imageboxes.Add(r));
       },
       {{{10, 20, 93, 81}, {20, 40, 103, 101}, {30, 60, 113, 121}}}},
      {"Data Window",
       [](CKorvixDoc& d, ObjectGeometry& g) {
         return g.ObjectRect(ScreenObjectKind::DataWindow,
                             d.m_datawindows.Add(ThreePart<DataWindowRecord>(22, 5, 8.25, 4, 1.25)));
       },
       {{{10, 20, 230, 65}, {20, 40, 460, 130}, {30, 60, 690, 195}}}},
      {"Text Window",
       [](CKorvixDoc& d, ObjectGeometry& g) {
         return g.ObjectRect(ScreenObjectKind::TextWindow,
                             d.m_textwindows.Add(ThreePart<TextWindowRecord>(36, 3, 6.5, 2, 1.5)));
       },
       {{{10, 20, 250, 105}, {20, 40, 500, 210}, {30, 60, 750, 315}}}},
      {"Input Window",
       [](CKorvixDoc& d, ObjectGeometry& g) {
         return g.ObjectRect(ScreenObjectKind::InputWindow,
                             d.m_inputwindows.Add(ThreePart<InputWindowRecord>(22, 5, 8.25, 4, 1.25)));
       },
       {{{10, 20, 230, 65}, {20, 40, 460, 130}, {30, 60, 690, 195}}}},
      {"Level Gauge",
       [](CKorvixDoc& d, ObjectGeometry& g) {
         return g.ObjectRect(ScreenObjectKind::LevelGauge, d.m_levelgauges.Add(Sized<LevelGaugeRecord>(22, 4.0, 5.5)));
       },
       {{{10, 20, 60, 210}, {20, 40, 120, 420}, {30, 60, 180, 630}}}},
      {"Level Gauge snapped to nothing",
       [](CKorvixDoc& d, ObjectGeometry& g) {
         // Factors this small give an empty rectangle at the origin, whereas the text box, lamp
         // and button keep a 20 by 20 minimum.
         return g.ObjectRect(ScreenObjectKind::LevelGauge,
                             d.m_levelgauges.Add(Sized<LevelGaugeRecord>(16, 0.125, 0.0625)));
       },
       {{{10, 20, 10, 20}, {20, 40, 20, 40}, {30, 60, 30, 60}}}},
      {"Dial Gauge, square on equal factors",
       [](CKorvixDoc& d, ObjectGeometry& g) {
         // 5.5 by 5.5 gives 190 by 190 pixels at factor 1.
         return g.ObjectRect(ScreenObjectKind::DialGauge, d.m_dialgauges.Add(Sized<DialGaugeRecord>(22, 5.5, 5.5)));
       },
       {{{10, 20, 200, 210}, {20, 40, 400, 420}, {30, 60, 600, 630}}}},
      {"Meter Gauge",
       [](CKorvixDoc& d, ObjectGeometry& g) {
         // 5.5 by 2.75 gives 190 by 95 pixels, half the dial's height.
         return g.ObjectRect(ScreenObjectKind::MeterGauge, d.m_metergauges.Add(Sized<MeterGaugeRecord>(22, 5.5, 2.75)));
       },
       {{{10, 20, 200, 115}, {20, 40, 400, 230}, {30, 60, 600, 345}}}},
      {"Vertical Gauge",
       [](CKorvixDoc& d, ObjectGeometry& g) {
         return g.ObjectRect(ScreenObjectKind::VerticalGauge,
                             d.m_vertgauges.Add(Sized<VerticalGaugeRecord>(22, 4.0, 5.5)));
       },
       {{{10, 20, 60, 210}, {20, 40, 120, 420}, {30, 60, 180, 630}}}},
      {"Horizontal Gauge",
       [](CKorvixDoc& d, ObjectGeometry& g) {
         return g.ObjectRect(ScreenObjectKind::HorizontalGauge,
                             d.m_horzgauges.Add(Sized<HorizontalGaugeRecord>(22, 5.5, 1.75)));
       },
       {{{10, 20, 200, 80}, {20, 40, 400, 160}, {30, 60, 600, 240}}}},
      {"Dual Hand Gauge",
       [](CKorvixDoc& d, ObjectGeometry& g) {
         return g.ObjectRect(ScreenObjectKind::DualHandGauge,
                             d.m_dualhandgauges.Add(Sized<DualHandGaugeRecord>(22, 5.0, 5.0)));
       },
       {{{10, 20, 185, 195}, {20, 40, 370, 390}, {30, 60, 555, 585}}}},
      {"Wind Vane with size code 28",
       [](CKorvixDoc& d, ObjectGeometry& g) {
         // Size code 28 gets the same cell as code 0; 4.5 cells each way gives a 200 by 200
         // square.
         return g.ObjectRect(ScreenObjectKind::WindVane, d.m_windvanes.Add(Sized<WindVaneRecord>(28, 4.5, 4.5)));
       },
       {{{10, 20, 210, 220}, {20, 40, 420, 440}, {30, 60, 630, 660}}}},
      {"Pivot Tracker",
       [](CKorvixDoc& d, ObjectGeometry& g) {
         // The largest cell, code 48, at 5.5 each way gives 425 by 425 at factor 1 and 1275 by
         // 1275 at factor 3.
         return g.ObjectRect(ScreenObjectKind::PivotTracker,
                             d.m_pivottrackers.Add(Sized<PivotTrackerRecord>(48, 5.5, 5.5)));
       },
       {{{10, 20, 435, 445}, {20, 40, 870, 890}, {30, 60, 1305, 1335}}}},
      {"Signal Lamp",
       [](CKorvixDoc& d, ObjectGeometry& g) {
         return g.ObjectRect(ScreenObjectKind::SignalLamp, d.m_signallamps.Add(Sized<SignalLampRecord>(22, 4.0, 1.0)));
       },
       {{{10, 20, 60, 55}, {20, 40, 120, 110}, {30, 60, 180, 165}}}},
      {"Signal Lamp at its minimum",
       [](CKorvixDoc& d, ObjectGeometry& g) {
         return g.ObjectRect(ScreenObjectKind::SignalLamp, d.m_signallamps.Add(Sized<SignalLampRecord>(16, 0.5, 0.25)));
       },
       {{{10, 20, 30, 40}, {20, 40, 40, 60}, {30, 60, 50, 80}}}},
      {"Event Counter",
       [](CKorvixDoc& d, ObjectGeometry& g) {
         return g.ObjectRect(ScreenObjectKind::EventCounter,
                             d.m_eventcounters.Add(ThreePart<EventCounterRecord>(22, 5, 8.25, 3, 1.25)));
       },
       {{{10, 20, 220, 65}, {20, 40, 440, 130}, {30, 60, 660, 195}}}},
      {"Event Timer",
       [](CKorvixDoc& d, ObjectGeometry& g) {
         return g.ObjectRect(ScreenObjectKind::EventTimer,
                             d.m_eventtimers.Add(ThreePart<EventTimerRecord>(22, 5, 10.5, 3, 1.25)));
       },
       {{{10, 20, 250, 65}, {20, 40, 500, 130}, {30, 60, 750, 195}}}},
      {"Push Button",
       [](CKorvixDoc& d, ObjectGeometry& g) {
         return g.ObjectRect(ScreenObjectKind::PushButton, d.m_pushbuttons.Add(Sized<PushButtonRecord>(22, 5.75, 1.0)));
       },
       {{{10, 20, 85, 55}, {20, 40, 170, 110}, {30, 60, 255, 165}}}},
      {"Push Button at its minimum",
       [](CKorvixDoc& d, ObjectGeometry& g) {
         return g.ObjectRect(ScreenObjectKind::PushButton, d.m_pushbuttons.Add(Sized<PushButtonRecord>(16, 0.5, 0.25)));
       },
       {{{10, 20, 30, 40}, {20, 40, 40, 60}, {30, 60, 50, 80}}}},
      {"Button Array of three",
       [](CKorvixDoc& d, ObjectGeometry& g) {
         ButtonArrayRecord r = Sized<ButtonArrayRecord>(22, 4.25, 1.25);
         // Removes entry 3 from the button list before the record is added.
         r.buttons.Remove(3);
         return g.ObjectRect(ScreenObjectKind::ButtonArray, d.m_buttonarrays.Add(r));
       },
       {{{10, 20, 175, 65}, {20, 40, 350, 130}, {30, 60, 525, 195}}}},
      {"Rocker Switch",
       [](CKorvixDoc& d, ObjectGeometry& g) {
         return g.ObjectRect(ScreenObjectKind::RockerSwitch,
                             d.m_rockerswitches.Add(Sized<RockerSwitchRecord>(22, 4.0, 2.25)));
       },
       {{{10, 20, 60, 100}, {20, 40, 120, 200}, {30, 60, 180, 300}}}},
      {"Slider Control",
       [](CKorvixDoc& d, ObjectGeometry& g) {
         return g.ObjectRect(ScreenObjectKind::SliderControl,
                             d.m_slidercontrols.Add(Sized<SliderControlRecord>(22, 4.0, 5.5)));
       },
       {{{10, 20, 60, 210}, {20, 40, 120, 420}, {30, 60, 180, 630}}}},
      {"PI-Controller",
       [](CKorvixDoc& d, ObjectGeometry& g) {
         return g.ObjectRect(ScreenObjectKind::PIController,
                             d.m_picontrollers.Add(Sized<PIControllerRecord>(22, 14.25, 5.25)));
       },
       {{{10, 20, 195, 205}, {20, 40, 390, 410}, {30, 60, 585, 615}}}},
  };
  // Each call of c.rect adds a fresh record to the shared document, so three records build up per
  // case; only the index just returned is measured, after the font factor has been set.
  for (const KindCase& c : cases) {
    for (int factor = 1; factor <= 3; ++factor) {
      m_view.SetFontFactor(factor);
      EXPECT_EQ(c.rect(m_doc, m_geometry), c.atfactor[factor - 1]) << c.kind << " at factor " << factor;
    }
  }
}

// Positions are held on the page where they are written; a rectangle takes
// whatever is stored, so what is drawn is what the project holds.
TEST_F(ObjectGeometryTest, WholeRectanglePlacesTheStoredPositionOffsetByTheScroll) {
  // Negative stored positions with a scroll of (100, 30): the origin is (-5 - 100, -7 - 30) and
  // the size stays 135 by 45, which gives (-105, -37, 30, 8).
  TextBoxRecord r = Sized<TextBoxRecord>(22, 10.5, 1.25);
  r.x = -5;
  r.y = -7;
  const int index = m_doc.m_textboxes.Add(r);
  m_view.m_scrollx = 100;
  m_view.m_scrolly = 30;
  EXPECT_EQ(m_geometry.ObjectRect(ScreenObjectKind::TextBox, index), (Rect{-105, -37, 30, 8}));
  EXPECT_EQ(m_doc.m_textboxes[index].x, -5);
  EXPECT_EQ(m_doc.m_textboxes[index].y, -7);
  // ObjectRect also writes its result into the run state's cached screenrect.
  EXPECT_EQ(m_states.At(ScreenObjectKind::TextBox, index).screenrect, (Rect{-105, -37, 30, 8}));
}

TEST_F(ObjectGeometryTest, DuringADragTheCacheKeepsWhatTheDragSet) {
  const int index = m_doc.m_dialgauges.Add(Sized<DialGaugeRecord>(22, 5.5, 5.5));
  const Rect dragged{300, 300, 490, 490};
  // The cache holds a dragged rectangle, and the view is marked as dragging.
  m_states.Edit(ScreenObjectKind::DialGauge, index).screenrect = dragged;
  m_view.m_dragstate = 1;
  // During the drag, ObjectRect still returns the rectangle from the record but leaves the cache
  // alone; once the drag state is 0, the next call refreshes the cache.
  EXPECT_EQ(m_geometry.ObjectRect(ScreenObjectKind::DialGauge, index), (Rect{10, 20, 200, 210}));
  EXPECT_EQ(m_states.At(ScreenObjectKind::DialGauge, index).screenrect, dragged);
  m_view.m_dragstate = 0;
  m_geometry.ObjectRect(ScreenObjectKind::DialGauge, index);
  EXPECT_EQ(m_states.At(ScreenObjectKind::DialGauge, index).screenrect, (Rect{10, 20, 200, 210}));
}

TEST_F(ObjectGeometryTest, PartRectanglesLeaveTheRecordAlone) {
  InputWindowRecord r = ThreePart<InputWindowRecord>(22, 5, 8.25, 4, 1.25);
  r.x = -10;
  const int index = m_doc.m_inputwindows.Add(r);
  // Neither part rectangle writes to the record, and the cached screenrect keeps its default.
  m_geometry.ObjectRectInputWindowEditButton(index);
  m_geometry.ObjectRectInputWindowKeypad(index, {0, 0, 800, 600});
  EXPECT_EQ(m_doc.m_inputwindows[index].x, -10);
  EXPECT_EQ(m_states.At(ScreenObjectKind::InputWindow, index).screenrect, Rect{});
}

TEST_F(ObjectGeometryTest, EditButtonSitsInTheThirdPartShrunkAllRound) {
  const int index = m_doc.m_inputwindows.Add(ThreePart<InputWindowRecord>(22, 5, 8.25, 4, 1.25));
  // Scales with the font factor: every coordinate doubles at factor 2.
  EXPECT_EQ(m_geometry.ObjectRectInputWindowEditButton(index), (Rect{185, 29, 225, 56}));
  m_view.SetFontFactor(2);
  EXPECT_EQ(m_geometry.ObjectRectInputWindowEditButton(index), (Rect{370, 58, 450, 112}));
}

TEST_F(ObjectGeometryTest, KeypadIsCentredOnItsWindowAndPushedInsideTheClientArea) {
  InputWindowRecord r = ThreePart<InputWindowRecord>(22, 5, 8.25, 4, 1.25);
  r.y = 200;
  const int middle = m_doc.m_inputwindows.Add(r);
  r.x = 700;
  const int nearright = m_doc.m_inputwindows.Add(r);
  r.x = 0;
  r.y = 0;
  const int nearcorner = m_doc.m_inputwindows.Add(r);
  // The expected results keep the keypad 5 pixels from each edge of this 800 by 600 area.
  const Rect client{0, 0, 800, 600};

  // 4 x 52 by 70 + 4 x 39 keys, grown by 5: 218 x 236.
  EXPECT_EQ(m_geometry.ObjectRectInputWindowKeypad(middle, client), (Rect{11, 104, 229, 340}));
  // A window at x 700 would put the keypad past the client edge, so it is pushed left until its
  // right side is at 795, 5 inside.
  EXPECT_EQ(m_geometry.ObjectRectInputWindowKeypad(nearright, client).right, 795);
  // A window at the corner puts the keypad at (5, 5), and it keeps its 218 by 236 size.
  EXPECT_EQ(m_geometry.ObjectRectInputWindowKeypad(nearcorner, client), (Rect{5, 5, 223, 241}));
  // Too small a client area: the right and bottom margins win.
  EXPECT_EQ(m_geometry.ObjectRectInputWindowKeypad(nearcorner, {0, 0, 100, 100}), (Rect{-123, -141, 95, 95}));
}

TEST_F(ObjectGeometryTest, CounterButtonsStackInTheThirdPartAndStayInsideIt) {
  const int roomy = m_doc.m_eventcounters.Add(ThreePart<EventCounterRecord>(22, 5, 8.25, 3, 1.25));
  // The three buttons stack from top to bottom in the same 189 to 212 column, with 2-pixel gaps,
  // on a counter 45 pixels high.
  EXPECT_EQ(m_geometry.ObjectRectEventCounterUpButton(roomy), (Rect{189, 23, 212, 35}));
  EXPECT_EQ(m_geometry.ObjectRectEventCounterResetButton(roomy), (Rect{189, 37, 212, 48}));
  EXPECT_EQ(m_geometry.ObjectRectEventCounterDownButton(roomy), (Rect{189, 50, 212, 62}));

  // Half a cell high: the up button starts at the counter's top, 20, and the down button only 3
  // pixels lower, so the two overlap.
  const int flat = m_doc.m_eventcounters.Add(ThreePart<EventCounterRecord>(22, 5, 8.25, 3, 0.5));
  EXPECT_EQ(m_geometry.ObjectRectEventCounterUpButton(flat), (Rect{189, 20, 212, 32}));    // moved down
  EXPECT_EQ(m_geometry.ObjectRectEventCounterDownButton(flat), (Rect{189, 23, 212, 35}));  // moved up
}

TEST_F(ObjectGeometryTest, TimerButtonsShareTheCounterColumnAndEndAtTheTimerEdges) {
  const int flat = m_doc.m_eventtimers.Add(ThreePart<EventTimerRecord>(22, 5, 10.5, 3, 0.5));
  const Rect timer = m_geometry.ObjectRect(ScreenObjectKind::EventTimer, flat);
  const Rect start = m_geometry.ObjectRectEventTimerStartButton(flat);
  const Rect reset = m_geometry.ObjectRectEventTimerResetButton(flat);
  const Rect halt = m_geometry.ObjectRectEventTimerHaltButton(flat);
  // Start begins at the timer's top and halt ends at its bottom, with reset between them in the
  // same column.
  EXPECT_EQ(start.top, timer.top);
  EXPECT_EQ(halt.bottom, timer.bottom);
  EXPECT_LT(start.top, reset.top);
  EXPECT_GT(halt.bottom, reset.bottom);
  EXPECT_EQ(start.bottom, (timer.top + timer.bottom) / 2 - 8 + 1);  // 0.24 cell heights above the centre
  EXPECT_EQ(reset.left, start.left);
  EXPECT_EQ(reset.right, halt.right);
}

TEST_F(ObjectGeometryTest, RockerHalvesSplitTheRockerBelowItsTitle) {
  const int index = m_doc.m_rockerswitches.Add(Sized<RockerSwitchRecord>(22, 4.0, 2.25));
  const Rect rocker = m_geometry.ObjectRect(ScreenObjectKind::RockerSwitch, index);
  const Rect upper = m_geometry.ObjectRectRockerSwitchUpper(index);
  const Rect lower = m_geometry.ObjectRectRockerSwitchLower(index);
  // The halves start below the title, share the edge between them and stay within the switch; the
  // last check shows the upper half has height.
  EXPECT_EQ(upper.top, rocker.top + 20);  // 0.59 cell heights
  EXPECT_EQ(upper.left, rocker.left + 4);
  EXPECT_EQ(upper.bottom, lower.top);
  EXPECT_LE(lower.bottom, rocker.bottom);
  EXPECT_LE(lower.right, rocker.right);
  EXPECT_GT(Height(upper), 0);
}

}  // namespace
}  // namespace korvix
