/*
 * Checks that the chart recorder's parts never overlap across a grid of size codes, Font Sizes and
 * recorder sizes. Drawing goes to a RecordingDeviceContext whose text measuring is handed to a
 * QtDeviceContext on a 1 x 1 image, so extents come from real fonts. Parts paints the recorder,
 * then gathers the rectangle of every control from ChartRecorderGeometry and of every value box
 * from the run state. It adds each drawn text that lies outside those controls, placed by
 * TextArea. The test then compares every pair for overlap.
 */
#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtdraw/qt_device_context.h"
#include "render/chart/chart_recorder_drawing.h"
#include "render/testing/recording_device_context.h"

namespace korvix {
namespace {

using Op = RecordingDeviceContext::Op;

struct Part {
  std::string name;
  Rect rect;
};

// Rectangles are half-open, so two parts that only share an edge do not intersect.
bool Intersect(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Edges count as inside, so a rect equal to outer is contained.
bool Contains(const Rect& outer, const Rect& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// Where a text drawn on one line in rect puts its pixels: its extent,
// aligned as asked and cut to rect.
Rect TextArea(const RecordingDeviceContext::Call& call, Size extent) {
  int left = call.rect.left;
  // Centring shifts by half the spare width; a 100-wide rect and a 40-wide text give left + 30.
  // Right alignment, checked after, overrides it.
  if (HasFlag(call.format, TextFormat::Centre)) left += (Width(call.rect) - extent.cx) / 2;
  if (HasFlag(call.format, TextFormat::Right)) left = call.rect.right - extent.cx;
  int top = call.rect.top;
  if (HasFlag(call.format, TextFormat::VCentre)) top += (Height(call.rect) - extent.cy) / 2;
  // Cut to the rect, so a text too long for its box is counted only where it can draw.
  return {std::max(left, call.rect.left), std::max(top, call.rect.top), std::min(left + extent.cx, call.rect.right),
          std::min(top + extent.cy, call.rect.bottom)};
}

// A recorder with three legend cards and both cursors shown, drawn with
// the texts measured in the fonts the program ships with.
class ChartRecorderLayoutTest : public ::testing::Test {
protected:
  ChartRecorderLayoutTest() {
    m_index = m_doc.m_chartrecorders.Add();
    ChartRecorderRecord& r = Recorder();
    r.x = 2;
    r.y = 2;
    r.windowdate = "09/14/25";
    r.windowtime = "13:05:09.42";
    r.timediv = "10.0";
    r.cursornone = 0;
    r.cursortime = 1;
    r.cursor1 = "3.50";
    r.cursor2 = "6.50";
    r.delta = "3.00";
    for (const char* label : {"Temperature", "Pressure", "Flow"}) {
      ChartRecorderField field;
      field.label = label;
      field.order = r.fields.Count();
      field.unitdiv = "10.0";
      field.position = "-4.00";
      r.fields.Add(field);
    }
    // Widths then match the shipped fonts rather than the recording context's fixed character
    // width.
    m_dc.measure = [this](const Font& font, std::string_view text) {
      m_measuring.SelectFont(font);
      return m_measuring.GetTextExtent(text);
    };
  }

  ChartRecorderRecord& Recorder() { return m_doc.m_chartrecorders[m_index]; }

  // Every button, arrow and value box, and every text that stands outside
  // them, as the last paint left them.
  std::vector<Part> Parts() {
    // Cleared so the texts read below come from this paint alone.
    m_dc.calls.clear();
    DrawingContext context{m_dc, m_doc, m_view, m_objects, m_states};
    DrawChartRecorder(context, m_geometry, m_index, m_objects.ObjectRect(ScreenObjectKind::ChartRecorder, m_index),
                      nullptr, m_traces);
    const ChartRecorderGeometry& g = m_geometry;
    const int i = m_index;
    std::vector<Part> parts{{"to start", g.ChartToStartButtonRect(i)},
                            {"step back", g.ChartStepBackButtonRect(i)},
                            {"step forward", g.ChartStepForwardButtonRect(i)},
                            {"to end", g.ChartToEndButtonRect(i)},
                            {"None", g.ChartCursorModeRect(i)},
                            {"Time", g.ChartCursorModeButton1Rect(i)},
                            {"Units", g.ChartCursorModeButton2Rect(i)},
                            {"Cursor1 -", g.ChartCursor1Rect(i)},
                            {"Cursor1 +", g.ChartCursor1ButtonRect(i)},
                            {"Cursor2 -", g.ChartCursor2Rect(i)},
                            {"Cursor2 +", g.ChartCursor2ButtonRect(i)},
                            {"Time/Div -", g.ChartTimeDivRect(i)},
                            {"Time/Div +", g.ChartTimeDivButtonRect(i)},
                            {"Print", g.ChartPrintButtonRect(i)}};
    const ChartRecorderRunState& state = m_states.ChartRecorders().At(i);
    for (int f = 0; f < Recorder().fields.Count(); ++f) {
      const std::string field = "field " + std::to_string(f) + " ";
      parts.push_back({field + "unit/div up", g.ChartFieldUpperUpRect(i, f)});
      parts.push_back({field + "unit/div down", g.ChartFieldUpperDownRect(i, f)});
      parts.push_back({field + "position up", g.ChartFieldLowerUpRect(i, f)});
      parts.push_back({field + "position down", g.ChartFieldLowerDownRect(i, f)});
      // The value boxes are filled in by the paint just made, so the paint must come first.
      parts.push_back({field + "unit/div box", state.unitdivboxes[static_cast<std::size_t>(f)]});
      parts.push_back({field + "position box", state.positionboxes[static_cast<std::size_t>(f)]});
    }
    // Entries before this index are controls; only drawn texts are appended after it.
    const std::size_t controls = parts.size();
    // A label is the control's own, shifted a pixel on a pressed button.
    for (const auto& call : m_dc.Only(Op::DrawText)) {
      const bool labels = std::any_of(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(controls),
                                      [&](const Part& part) { return Contains(Inflated(part.rect, 1, 1), call.rect); });
      // Empty texts put no pixels down, and control labels are already covered by the control's
      // rect.
      if (!call.text.empty() && !labels)
        parts.push_back({"\"" + call.text + "\"", TextArea(call, m_dc.measure(call.font, call.text))});
    }
    return parts;
  }

  CKorvixDoc m_doc;
  ViewState m_view;
  ObjectRunStates m_states;
  ObjectGeometry m_objects{m_doc, m_view, m_states};
  ChartRecorderGeometry m_geometry{m_doc, m_view};
  ChartTraces m_traces;
  RecordingDeviceContext m_dc;
  QImage m_image{1, 1, QImage::Format_RGB32};
  QtDeviceContext m_measuring{m_image};
  int m_index = 0;
};

// From the default size (36 x 8.2 cells) up, at every size code and Font
// Size, no button, arrow, value box, caption or readout lies on another.
TEST_F(ChartRecorderLayoutTest, NoPartCoversAnotherFromTheDefaultSizeUp) {
  // 5 size codes x 3 Font Sizes x 6 widths x 2 heights give 180 layouts.
  for (const int sizecode : {16, 22, 28, 36, 48})
    for (const int factor : {1, 2, 3})
      for (const double width : {36.0, 40.0, 42.0, 44.0, 45.0, 60.0})
        for (const double height : {8.2, 12.0}) {
          // Set before Parts, which paints with these settings.
          m_view.SetFontFactor(factor);
          Recorder().sizecode = sizecode;
          Recorder().widthfactor = width;
          Recorder().heightfactor = height;
          const std::vector<Part> parts = Parts();
          // Each pair is compared once, with b always after a.
          for (std::size_t a = 0; a < parts.size(); ++a)
            for (std::size_t b = a + 1; b < parts.size(); ++b)
              EXPECT_FALSE(Intersect(parts[a].rect, parts[b].rect))
                  << parts[a].name << " and " << parts[b].name << " at size code " << sizecode << ", Font Size "
                  << factor << ", " << width << " x " << height << " cells";
        }
}

}  // namespace
}  // namespace korvix
