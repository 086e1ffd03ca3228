/*
 * Tests DrawChartRecorder against a RecordingDeviceContext that logs every drawing call. The
 * checks look at the texts, clip cuts, shapes and fills it records. They also read the run state a
 * paint leaves behind, such as the readout and value-box rectangles and the pending trace-update
 * flag, and the invalidations sent to a FakeViewWindow. The fixture adds one recorder to the
 * document, and Draw builds a fresh DrawingContext over the shared document, view, geometry and
 * states. InvalidateOnly narrows the next paint's clip, so the tests can check what a partial
 * repaint draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "../page/fake_view_window.h"
#include "render/chart/chart_recorder_drawing.h"
#include "render/testing/recording_device_context.h"

namespace korvix {
namespace {

using Op = RecordingDeviceContext::Op;

class ChartRecorderDrawingTest : public ::testing::Test {
protected:
  // The index Add returns is the one every accessor and Draw use afterwards.
  ChartRecorderDrawingTest() { m_index = m_doc.m_chartrecorders.Add(); }

  ChartRecorderRecord& Recorder() { return m_doc.m_chartrecorders[m_index]; }
  ChartRecorderRunState& State() { return m_states.ChartRecorders()[m_index]; }

  void Draw(const ChartMemory* memory = nullptr) {
    DrawingContext context{m_dc, m_doc, m_view, m_objects, m_states};
    // No chart memory by default, so the face, band, buttons and cards are drawn without traces.
    DrawChartRecorder(context, m_geometry, m_index, m_objects.ObjectRect(ScreenObjectKind::ChartRecorder, m_index),
                      memory, m_traces, nullptr, &m_window);
  }

  // The next paint covers only `area` less `cuts`, as an invalidation
  // leaves it.
  void InvalidateOnly(const Rect& area, std::initializer_list<Rect> cuts = {}) {
    // A new context drops the previous paint's clip cuts and calls before the new clip is set.
    m_dc = RecordingDeviceContext();
    m_dc.clip = area;
    for (const Rect& cut : cuts) m_dc.ExcludeClipRect(cut);
    // The ExcludeClipRect calls just made are cleared so only the paint's own calls are inspected.
    m_dc.calls.clear();
  }

  // Adds a field with nothing set but its label.
  void AddField(const char* label) { Recorder().fields[Recorder().fields.Add()].label = label; }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& call : m_dc.Only(Op::DrawText)) texts.push_back(call.text);
    return texts;
  }
  bool Shows(const std::string& text) const {
    const std::vector<std::string> texts = Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  CKorvixDoc m_doc;
  ViewState m_view;
  ObjectRunStates m_states;
  ObjectGeometry m_objects{m_doc, m_view, m_states};
  ChartRecorderGeometry m_geometry{m_doc, m_view};
  ChartTraces m_traces;
  RecordingDeviceContext m_dc;
  FakeViewWindow m_window;
  int m_index = 0;
};

TEST_F(ChartRecorderDrawingTest, ARecorderWithoutFieldsShowsItsBandButtonsAndCaptionsButNoCards) {
  Recorder().windowdate = "09/14/25";
  Recorder().windowtime = "13:05:09.42";
  Draw();
  // With no fields the time band, cursor controls and Print button still draw, and the mode
  // readout shows "None".
  for (const char* text : {"09/14/25", "13:05:09.42", "5.0 Sec/Div", "None", "Time", "Units", "-", "+", "Print",
                           "Cursor Mode", "Cursor1", "Cursor2", "Time/Div"})
    EXPECT_TRUE(Shows(text)) << text;
  // The Unit/Div caption belongs to a field's card, so it is absent without fields.
  EXPECT_FALSE(Shows("Unit/Div"));
  // No cursor readout is drawn while the cursor mode is none.
  EXPECT_FALSE(Shows("Cursor 1  "));
  const Rect plot = m_geometry.ChartPlotRect(m_index);
  // The paint records the plot rect grown one pixel on each side, with the time readout sitting
  // right on top of the plot.
  EXPECT_EQ(State().plotrect, Inflated(plot, 1, 1));
  EXPECT_EQ(State().timerect.bottom, plot.top);
}

TEST_F(ChartRecorderDrawingTest, EachFieldHasACardWithItsValueBoxesCutOutOfTheClip) {
  ChartRecorderRecord& r = Recorder();
  for (const char* label : {"Tank1", "Pump"}) {
    ChartRecorderField field;
    field.label = label;
    // Each field gets its own legend row from its order.
    field.order = r.fields.Count();
    field.unitdiv = "2.50";
    r.fields.Add(field);
  }
  Draw();
  EXPECT_TRUE(Shows("Tank1"));
  EXPECT_TRUE(Shows("Pump"));
  const std::vector<std::string> texts = Texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "2.50"), 2);
  const Rect second = State().unitdivboxes[1];
  EXPECT_GT(second.top, State().unitdivboxes[0].top);
  const auto cuts = m_dc.Only(Op::ExcludeClipRect);
  // The second card's unit/div box is cut out of the clip, so the card's fill cannot paint over
  // the value shown in it.
  EXPECT_TRUE(std::any_of(cuts.begin(), cuts.end(), [&](const auto& call) { return call.rect == second; }));
  // The cards are rounded by a cell's width (16 at size code 28), over the
  // face colour they stand on.
  const auto cards = m_dc.Only(Op::RoundRect);
  ASSERT_EQ(cards.size(), 2u);
  for (const auto& card : cards) {
    EXPECT_EQ(card.corner, (Size{16, 16}));
    EXPECT_EQ(card.pen.colour, Rgb(51, 51, 76));
    EXPECT_EQ(card.brush.colour, Grey(153));
    const auto fills = m_dc.Only(Op::FillRect);
    EXPECT_TRUE(std::any_of(fills.begin(), fills.end(), [&](const auto& fill) {
      return fill.rect == card.rect && fill.colour == Rgb(102, 102, 115);
    }));
  }
  EXPECT_NE(cards[0].rect.top, cards[1].rect.top);
}

TEST_F(ChartRecorderDrawingTest, ReadoutsFollowTheCursorModeAndThePaintClearsThePendingUpdate) {
  ChartRecorderRecord& r = Recorder();
  // Switching from no cursor to time cursors brings in the Cursor 1, Delta and Cursor 2 readouts.
  r.cursornone = 0;
  r.cursortime = 1;
  r.cursor1 = "3.50";
  r.cursor2 = "6.50";
  r.delta = "3.00";
  ChartRecorderRunState& state = State();
  state.redrawtraces = 1;
  Draw();
  for (const char* text : {"Cursor 1  ", "3.50", "Delta  ", "3.00", "Cursor 2  ", "6.50"})
    EXPECT_TRUE(Shows(text)) << text;
  // The paint remembers the Cursor 1 text it showed and consumes the pending trace update.
  EXPECT_EQ(state.prevcursor1, "3.50");
  EXPECT_EQ(state.redrawtraces, 0);
  EXPECT_FALSE(IsEmpty(state.cursor1textrect));
  // The three readouts stand left to right without touching: Cursor 1, then Delta, then Cursor 2.
  EXPECT_LT(state.cursor1textrect.right, state.deltatextrect.left);
  EXPECT_LT(state.deltatextrect.right, state.cursor2textrect.left);
}

TEST_F(ChartRecorderDrawingTest, ATimeDivReadoutOfAnotherWidthInvalidatesWhereTheOldOneStoodGrownByAnX) {
  struct Case {
    const char* before;
    const char* after;
    bool invalidated;
  };
  // "10.0" and "5.0" differ in width by one character, so the change invalidates. "5.0" to "5.1"
  // keeps the width, so nothing is invalidated.
  const Case cases[] = {{"10.0", "5.0", true}, {"5.0", "10.0", true}, {"5.0", "5.1", false}};
  // The recording context measures every character at this fixed width.
  const int x = RecordingDeviceContext::kCharWidth;
  for (const Case& c : cases) {
    Recorder().timediv = c.before;
    Draw();
    const Rect old = State().timedivrect;
    // Only the invalidations made by the second paint are compared.
    m_window.invalidated.clear();
    Recorder().timediv = c.after;
    Draw();
    const std::vector<FakeViewWindow::Invalidation> expected =
        c.invalidated ? std::vector<FakeViewWindow::Invalidation>{{Inflated(old, x, 0), false}}
                      : std::vector<FakeViewWindow::Invalidation>{};
    EXPECT_EQ(m_window.invalidated, expected) << c.before << " to " << c.after;
    // Whatever its width, the readout stays right-aligned to the plot's right edge.
    EXPECT_EQ(State().timedivrect.right, m_geometry.ChartPlotRect(m_index).right) << c.after;
  }
}

TEST_F(ChartRecorderDrawingTest, AnInvalidAreaInsideTheTimeReadoutRepaintsOnlyTheFaceAndTheBand) {
  AddField("Tank1");
  Recorder().windowtime = "13:05:09.42";
  Draw();
  // The clip is exactly the time readout from the paint before.
  InvalidateOnly(State().timerect);
  Draw();
  EXPECT_FALSE(Shows("Tank1"));
  EXPECT_FALSE(Shows("Unit/Div"));
  EXPECT_FALSE(Shows("Print"));
  EXPECT_FALSE(Shows("Cursor Mode"));
  EXPECT_TRUE(Shows("13:05:09.42"));
  EXPECT_EQ(m_dc.Count(Op::Polygon), 0u);   // no card, arrow or button icon
  EXPECT_EQ(m_dc.Count(Op::SetPixel), 0u);  // no grid

  // A little more than the readout is a paint of the whole recorder.
  InvalidateOnly(Inflated(State().timerect, 1, 0));
  Draw();
  EXPECT_TRUE(Shows("Tank1"));
  EXPECT_TRUE(Shows("Print"));
}

// A window that follows its newest sample invalidates the time readout and
// the trace area, whose update is drawn first: the ring round the area is
// the face's, and the cards and buttons are left alone.
TEST_F(ChartRecorderDrawingTest, AFollowsUpdateOfTheTraceAreaAndTheTimeReadoutSkipsTheCardsAndButtons) {
  AddField("Tank1");
  Draw();
  const Rect time = State().timerect;
  const Rect plotrect = State().plotrect;
  // The bounds run from the top of the time readout to the bottom of the plot. Cutting the band on
  // both sides of the readout leaves the readout plus the trace area.
  const Rect bounds{plotrect.left, time.top, plotrect.right, plotrect.bottom};
  const Rect left{bounds.left, bounds.top, time.left, plotrect.top};
  const Rect right{time.right, bounds.top, bounds.right, plotrect.top};
  // With an update pending, the same clip draws only the trace area and readout. With none, it
  // paints the whole recorder, cards and buttons included.
  for (const int pending : {1, 0}) {
    State().redrawtraces = pending;
    InvalidateOnly(bounds, {left, right});
    Draw();
    EXPECT_EQ(Shows("Tank1"), pending == 0) << pending;
    EXPECT_EQ(Shows("Print"), pending == 0) << pending;
    EXPECT_GT(m_dc.Count(Op::SetPixel), 0u) << pending;  // the trace area's grid
    // Either way the paint leaves no update pending.
    EXPECT_EQ(State().redrawtraces, 0) << pending;
  }
}

TEST_F(ChartRecorderDrawingTest, OddSettingsFromAFileDrawWithoutFailing) {
  ChartRecorderRecord& r = Recorder();
  // Zero divisions and size factors, many vertical divisions, an empty Time/Div, a blank field,
  // and a memory with junk and empty lines before its one record.
  r.hdivisions = 0;
  r.vdivisions = 5000;
  r.widthfactor = 0;
  r.heightfactor = 0;
  r.timediv = "";
  r.fields.Add();
  std::string bytes = "garbage\r\n\n\n01/01/25,00:00:00.00,1\r\n";
  ChartMemory memory(1 << 16);
  ASSERT_TRUE(memory.Assign(bytes));
  // A write position at the end marks every byte as written, junk included.
  State().writepos = static_cast<int>(bytes.size());
  Draw(&memory);
  // A second paint at Font Size 2 with the default size must also finish and clear the pending
  // update.
  m_view.SetFontFactor(2);
  r.widthfactor = 36;
  r.heightfactor = 8.2;
  Draw(&memory);
  EXPECT_EQ(State().redrawtraces, 0);
}

}  // namespace
}  // namespace korvix
