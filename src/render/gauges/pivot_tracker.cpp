/*
 * Draws a Pivot Tracker: a bordered circle with a full-turn heading scale, red lines at the arm's
 * clockwise and counter-clockwise limits, the arm at its heading, the heading text, and run, water
 * and sis lamps in three corners of the circle's square. Its heading and lamp states come from
 * PivotTrackerState rather than the record, and drawnvalue and drawnlamps hold what was last
 * drawn. On a change, the repaint is clipped to the arm's old and new areas, the value box and any
 * changed lamps. After each draw the circle and lamp ellipses are handed back as the region the
 * tracker covers.
 */
#include "render/gauges/pivot_tracker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "render/gauges/gauge_colours.h"
#include "render/gauges/gauge_painting.h"
#include "render/gauges/gauge_scale.h"
#include "render/selection.h"

namespace korvix {

namespace {

constexpr Colour kFieldColour = Rgb(214, 235, 200);
constexpr Colour kLimitColour = Rgb(204, 0, 0);
constexpr Colour kLampRim = Grey(51);

// A fraction of a turn becomes a compass bearing and then a drawing angle; 0.25 is a bearing of
// 90, east.
double FullTurnAngle(double fraction) { return BearingAngle(360.0 * fraction); }

struct TrackerLayout {
  Rect circle;
  ArcScale scale;
  std::array<Rect, 3> lamps;
  double armlength = 0;
  int armwidth = 0;
  double hubradius = 0;
  double labelradius = 0;
  Rect valuebox;
  Font labelfont;
  Font valuefont;
};

TrackerLayout Layout(DeviceContext& dc, const ViewState& view, const Rect& rect, const PivotTrackerRecord& record) {
  TrackerLayout l;
  l.circle = CentredSquare(rect);
  const int side = Width(l.circle);
  // Lamps are 11% of the square's side and sit 2% in from its corners; a 200-pixel side gives
  // 22-pixel lamps 4 pixels in.
  const int lamp = side * 11 / 100;
  const int margin = side * 2 / 100;
  const Rect& c = l.circle;
  // Lamps are indexed by the state's lamp constants, so `lamps`, the on and off colours and
  // drawnlamps all share one order.
  l.lamps[PivotTrackerState::kRun] = {c.left + margin, c.top + margin, c.left + margin + lamp, c.top + margin + lamp};
  l.lamps[PivotTrackerState::kWater] = {c.right - margin - lamp, c.top + margin, c.right - margin,
                                        c.top + margin + lamp};
  l.lamps[PivotTrackerState::kSis] = {c.right - margin - lamp, c.bottom - margin - lamp, c.right - margin,
                                      c.bottom - margin};
  const PointF centre = CentreOf(c);
  // r leaves three stroke widths for the border ring drawn in Paint, and the scale sits one stroke
  // width further in.
  const double r = RadiusOf(c) - 3.0 * StrokeWidth(view);
  l.scale.centre = centre;
  l.scale.radius = r - StrokeWidth(view);
  l.scale.angle = FullTurnAngle;
  // The last tick falls on the first.
  l.scale.ticks = record.tickmarks >= 2 ? ShownMarks(record.tickmarks, 2 * std::numbers::pi * l.scale.radius) + 1 : 0;
  l.scale.submarks = record.submarks;
  l.scale.majorlength = r * 0.1;
  l.scale.minorlength = r * 0.05;
  l.scale.majorpen = SolidPen(2 * StrokeWidth(view), static_cast<Colour>(record.textcolor));
  l.scale.minorpen = SolidPen(StrokeWidth(view), static_cast<Colour>(record.textcolor));
  l.armlength = r * 0.86;
  l.armwidth = 3 * StrokeWidth(view);
  l.hubradius = std::max(2.0, r * 0.06);
  l.labelradius = r * 0.74;
  l.labelfont = GaugeFont(kFaceArial, view, record.sizecode, 3);
  l.valuefont = GaugeFont(kFaceArialUnicode, view, record.sizecode, 4);
  SelectedFont font(dc, l.valuefont);
  const int valueheight = dc.GetTextExtent("0").cy;
  // The heading text is 0.8r wide, centred, with its top 0.3r below the centre and one line of the
  // value font high.
  const int half = static_cast<int>(r * 0.4);
  const int cx = static_cast<int>(centre.x);
  const int top = static_cast<int>(centre.y + r * 0.3);
  l.valuebox = {cx - half, top, cx + half, top + valueheight};
  KeepShownMarks(l.scale);
  return l;
}

// The arm's bounding box, grown by the arm's width plus 2 to cover the pen's thickness, joined
// with the hub disc. No heading gives an empty rect, which adds nothing to the clip.
Rect ArmArea(const TrackerLayout& l, const std::optional<double>& bearing) {
  if (!bearing) return {};
  const Point tip = Pixel(Polar(l.scale.centre, l.armlength, BearingAngle(*bearing)));
  const Point hub = Pixel(l.scale.centre);
  const Rect line{std::min(tip.x, hub.x), std::min(tip.y, hub.y), std::max(tip.x, hub.x) + 1,
                  std::max(tip.y, hub.y) + 1};
  return Union(Inflated(line, l.armwidth + 2, l.armwidth + 2), DiscBounds(l.scale.centre, l.hubradius));
}

void PaintLamp(DeviceContext& dc, const Rect& bounds, Colour colour) {
  SelectedPen pen(dc, SolidPen(1, kLampRim));
  SelectedBrush brush(dc, SolidBrush(colour));
  dc.Ellipse(bounds);
}

// The arm's travel ends, unless it may turn all the way round.
void PaintLimits(DeviceContext& dc, const ViewState& view, const TrackerLayout& l, const PivotTrackerRecord& record) {
  // Limits equal modulo 360 mean the arm may turn all the way round. The second modulo keeps
  // negative differences in 0..359: cw 10 and ccw 350 give -340, then 20, so the lines are drawn,
  // while cw 90 and ccw 450 give 0.
  if (((record.cwlimit - record.ccwlimit) % 360 + 360) % 360 == 0) return;
  const Pen pen = SolidPen(2 * StrokeWidth(view), kLimitColour);
  for (const int limit : {record.cwlimit, record.ccwlimit})
    DrawRadialLine(dc, l.scale.centre, l.scale.radius * 0.5, l.scale.radius, BearingAngle(limit), pen);
}

void Paint(DeviceContext& dc, const ViewState& view, const TrackerLayout& l, const PivotTrackerRecord& record,
           const PivotTrackerState& state, const std::optional<double>& bearing) {
  const Colour text = static_cast<Colour>(record.textcolor);
  {
    // Two filled ellipses rather than a wide pen, so that the region the
    // page cuts out holds exactly what was painted.
    SelectedPen pen(dc, NullPen());
    SelectedBrush border(dc, SolidBrush(static_cast<Colour>(record.bordercolor)));
    dc.Ellipse(l.circle);
    const int rim = 3 * StrokeWidth(view);
    SelectedBrush field(dc, SolidBrush(kFieldColour));
    // The inner ellipse, inset by the rim, leaves a ring of the border colour three stroke widths
    // wide.
    dc.Ellipse(Inflated(l.circle, -rim, -rim));
  }
  PaintLimits(dc, view, l, record);
  DrawArcMarks(dc, l.scale);
  // Labels need at least two ticks. The last tick repeats the first, so only marks = ticks - 1
  // labels are drawn; ticks of 5 give 0, 90, 180 and 270.
  if (record.showvalues && l.scale.ticks >= 2) {
    const int marks = l.scale.ticks - 1;
    for (int k = 0; k < marks; ++k) {
      const std::string label = std::to_string(static_cast<int>(std::lround(360.0 * k / marks)));
      const double at = static_cast<double>(k) / marks;
      const Point centre = Pixel(Polar(l.scale.centre, l.labelradius, FullTurnAngle(at)));
      DrawTextLine(dc, label, TextBoxAt(dc, label, l.labelfont, centre), l.labelfont, text);
    }
  }
  DrawTextLine(dc, state.valuetext, l.valuebox, l.valuefont, text);
  // The arm and hub appear only when the heading text is a number.
  if (bearing) {
    const Pen pen = SolidPen(l.armwidth, kPivotArmColour);
    DrawRadialLine(dc, l.scale.centre, 0, l.armlength, BearingAngle(*bearing), pen);
    DrawDisc(dc, l.scale.centre, l.hubradius, kHubColour);
  }
  // On and off colours follow the run, water, sis order of the lamp constants used to index them.
  const std::array<Colour, 3> on{static_cast<Colour>(record.runoncolor), static_cast<Colour>(record.wateroncolor),
                                 static_cast<Colour>(record.sisoncolor)};
  const std::array<Colour, 3> off{static_cast<Colour>(record.runoffcolor), static_cast<Colour>(record.wateroffcolor),
                                  static_cast<Colour>(record.sisoffcolor)};
  for (const auto lamp : {PivotTrackerState::kRun, PivotTrackerState::kWater, PivotTrackerState::kSis})
    PaintLamp(dc, l.lamps[lamp], state.IsOn(lamp) ? on[lamp] : off[lamp]);
}

}  // namespace

void DrawPivotTracker(DrawingContext& context, int index, PivotTrackerStates& states, Region& invalidrgn) {
  const PivotTrackerRecord& record = context.doc.m_pivottrackers[index];
  PivotTrackerState& state = states[index];
  const Rect rect = context.geometry.ObjectRect(ScreenObjectKind::PivotTracker, index);
  if (IsEmpty(rect)) {
    // With nothing on screen, the state is still marked as drawn and the covered region is empty,
    // so the page cuts out nothing.
    state.drawnvalue = state.valuetext;
    state.drawnlamps = state.lamps;
    invalidrgn = Region();
    return;
  }
  SavedState saved(context.dc);
  const TrackerLayout layout = Layout(context.dc, context.view, rect, record);
  const std::optional<double> bearing = PivotArmBearing(state.valuetext);
  if (state.drawnvalue != state.valuetext || state.drawnlamps != state.lamps) {
    // Slots for parts that did not change stay empty rects, so they add nothing to the clip.
    std::array<Rect, 6> areas{};
    if (state.drawnvalue != state.valuetext) {
      // The old heading's arm area is included so the arm at its previous position is painted
      // over.
      areas[0] = ArmArea(layout, PivotArmBearing(state.drawnvalue));
      areas[1] = ArmArea(layout, bearing);
      areas[2] = layout.valuebox;
    }
    for (std::size_t lamp = 0; lamp < layout.lamps.size(); ++lamp)
      if (state.drawnlamps[lamp] != state.lamps[lamp]) areas[3 + lamp] = layout.lamps[lamp];
    ClipToAreas(context.dc, rect, areas);
  }
  // Everything is painted; on a partial redraw the clip limits what reaches the screen.
  Paint(context.dc, context.view, layout, record, state, bearing);
  state.drawnvalue = state.valuetext;
  state.drawnlamps = state.lamps;
  // The corner lamps lie outside the circle, so each lamp ellipse is added to the circle's.
  Region covered = Region::FromEllipse(layout.circle);
  for (const Rect& lamp : layout.lamps) covered.Add(Region::FromEllipse(lamp));
  invalidrgn = covered;
}

}  // namespace korvix
