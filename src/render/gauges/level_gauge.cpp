/*
 * Draws a Level Gauge: a sunken tank whose fill rises from the bottom to the value's place on the
 * scale, a vertical scale with labels to the tank's right, optional lines across the tank at the
 * lowest and highest values seen, and the title above and value text below. The whole gauge is
 * painted on every call, with no partial redraw. LevelLayout adds the tank, fill area and scale to
 * the text boxes and fonts of UprightTexts.
 */
#include "render/gauges/level_gauge.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "render/bevel.h"
#include "render/gauges/gauge_colours.h"
#include "render/gauges/gauge_painting.h"
#include "render/gauges/gauge_scale.h"
#include "render/selection.h"

namespace korvix {

namespace {

struct LevelLayout : UprightTexts {
  Rect tank;
  Rect liquid;  // inside the tank's bevel: where the fill rises
  LineScale scale;
  int labelleft = 0;
};

LevelLayout Layout(DeviceContext& dc, const ViewState& view, const Rect& rect, const LevelGaugeRecord& record) {
  LevelLayout l;
  const int f = view.m_fontfactor;
  const int pad = BevelLines(view) + 2 * f;
  // The inherited text boxes are measured first, because the tank is fitted between them.
  static_cast<UprightTexts&>(l) = UprightTextsOf(dc, view, rect, record.sizecode, 4, pad);
  const int width = Width(rect) - 2 * pad;
  // Without numbers the tank takes most of the width.
  const int tankwidth = record.showvalues ? width * 2 / 5 : width * 3 / 4;
  // With values shown, the tank starts a tenth of the width in, leaving room for marks and labels;
  // without them a third of the spare width lies to its left. A width of 100 gives a 40-pixel tank
  // at 10, or a 75-pixel tank at 8.
  const int tankleft = rect.left + pad + (record.showvalues ? width / 10 : (width - tankwidth) / 3);
  // labelhalf plus f above and below keeps the labels centred on the end ticks off the title and
  // value boxes.
  l.tank = {tankleft, l.titlebox.bottom + l.labelhalf + f, tankleft + tankwidth, l.valuebox.top - l.labelhalf - f};
  l.liquid = Inflated(l.tank, -BevelLines(view), -BevelLines(view));
  // Zero sits on the fill area's bottom pixel row and full on its top row, matching how the fill
  // grows upward from liquid.bottom.
  l.scale.zero = {l.tank.right + f, l.liquid.bottom - 1};
  l.scale.full = {l.tank.right + f, l.liquid.top};
  l.scale.side = {1, 0};
  l.scale.ticks = record.tickmarks;
  // A tenth of the inner width, but at least 3f.
  l.scale.majorlength = std::max(3 * f, width / 10);
  l.scale.majorpen = SolidPen(1, record.gaugecolor);
  l.labelleft = l.scale.zero.x + l.scale.majorlength + f;
  KeepShownMarks(l.scale);
  return l;
}

// A line across the tank where a recorded extreme lies.
void DrawSeenMark(DeviceContext& dc, const ViewState& view, const LevelLayout& l, const GaugeScale& scale, int seen) {
  // ScaleFraction pins a seen value beyond either end of the scale, so its line stays inside the
  // tank.
  const double at = ScaleFraction(seen, static_cast<double>(scale.start), static_cast<double>(scale.end));
  const int y = LinePoint(l.scale, at).y;
  // The line runs from y - half + 1 to y + half, centred on the value's row and about twice the
  // stroke width thick.
  const int half = StrokeWidth(view);
  dc.FillRect({l.liquid.left, y - half + 1, l.liquid.right, y + half}, kNeedleColour);
}

}  // namespace

void DrawLevelGauge(DrawingContext& context, int index) {
  DeviceContext& dc = context.dc;
  const ViewState& view = context.view;
  const LevelGaugeRecord& record = context.doc.m_levelgauges[index];
  const Rect rect = context.geometry.ObjectRect(ScreenObjectKind::LevelGauge, index);
  // An object with no area on screen draws nothing.
  if (IsEmpty(rect)) return;
  SavedState saved(dc);
  const LevelLayout l = Layout(dc, view, rect, record);
  const GaugeScale scale = ScaleOf(record);
  DrawBevelRaised(view, rect.left, rect.top, rect.right, rect.bottom, dc);
  DrawBevelSunken(view, l.tank.left, l.tank.top, l.tank.right, l.tank.bottom, dc, kScaleFace);
  if (const auto at = ScalePosition(scale, record.valuetext)) {
    // Fill height is the fraction of the fill area's height, rounded; 0.5 of 81 gives lround(40.5)
    // = 41.
    const int height = static_cast<int>(std::lround(*at * Height(l.liquid)));
    dc.FillRect({l.liquid.left, l.liquid.bottom - height, l.liquid.right, l.liquid.bottom},
                static_cast<Colour>(record.barcolor));
  }
  // Both at 0 is how a new or just edited gauge says that it has seen none.
  if (record.showminmax && (record.minseen != 0 || record.maxseen != 0)) {
    // Both lines are drawn once either is non-zero, even if the other is still 0.
    DrawSeenMark(dc, view, l, scale, record.minseen);
    DrawSeenMark(dc, view, l, scale, record.maxseen);
  }
  DrawLineMarks(dc, l.scale);
  DrawLineLabels(dc, l.scale, ShownTickLabels(record, l.scale.ticks), l.labelleft, l.labelfont, record.gaugecolor);
  DrawTextLine(dc, record.title, l.titlebox, l.titlefont, record.gaugecolor);
  DrawTextLine(dc, record.valuetext, l.valuebox, l.valuefont, record.gaugecolor);
}

}  // namespace korvix
