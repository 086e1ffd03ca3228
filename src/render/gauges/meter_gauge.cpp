/*
 * Draws the Meter Gauge: a sunken face holding a 140-degree arc scale over a pivot near its
 * bottom, a needle from the pivot to the value's place, and the title and value text in a band
 * under the face. MeterNeedle plugs into DrawNeedleGauge, taking its position from OnItsScale. Its
 * MovingArea depends on the position, so a partial redraw clips to the needle's old and new areas
 * plus the value box.
 */
#include "render/gauges/meter_gauge.h"

#include <algorithm>
#include <optional>

#include "render/bevel.h"
#include "render/gauges/gauge_colours.h"
#include "render/gauges/gauge_painting.h"
#include "render/gauges/gauge_scale.h"
#include "render/gauges/needle_redraw.h"
#include "render/selection.h"

namespace korvix {

namespace {

struct MeterLayout {
  Rect face;
  ArcScale scale;
  double needlelength = 0;
  double needlewidth = 0;
  double hubradius = 0;
  double labelradius = 0;
  Rect titlebox;
  Rect valuebox;
  Font labelfont;
  Font titlefont;
  Font valuefont;
};

struct MeterNeedle : OnItsScale {
  static constexpr ScreenObjectKind kKind = ScreenObjectKind::MeterGauge;

  static MeterLayout Measure(DeviceContext& dc, const ViewState& view, const Rect& rect,
                             const MeterGaugeRecord& record) {
    MeterLayout l;
    const int pad = BevelLines(view) + 2 * view.m_fontfactor;
    l.labelfont = GaugeFont(kFaceArial, view, record.sizecode, 4);
    l.titlefont = GaugeFont(kFaceTimesNewRoman, view, record.sizecode, 5);
    l.valuefont = GaugeFont(kFaceArialUnicode, view, record.sizecode, 5);
    SelectedFont font(dc, l.valuefont);
    // The band is one line of the value font plus 2f.
    const int bandheight = dc.GetTextExtent("0").cy + 2 * view.m_fontfactor;
    const Rect band{rect.left + pad, rect.bottom - pad - bandheight, rect.right - pad, rect.bottom - pad};
    const int split = band.left + Width(band) * 3 / 5;
    l.titlebox = {band.left, band.top, split, band.bottom};
    l.valuebox = {split, band.top, band.right, band.bottom};
    // The face fills everything above the band, f above it.
    l.face = {rect.left + pad, rect.top + pad, rect.right - pad, band.top - view.m_fontfactor};
    const Rect inner = Inflated(l.face, -BevelLines(view), -BevelLines(view));
    // The hub is 7% of the face's inner height, at least 2 pixels.
    l.hubradius = std::max(2.0, Height(inner) * 0.07);
    // The pivot is centred across the face and raised by the hub's radius plus f, so the hub disc
    // stays inside the face.
    const PointF pivot{(inner.left + inner.right) / 2.0, inner.bottom - l.hubradius - view.m_fontfactor};
    // The radius is limited by half the width and by the pivot's height above the top, with a 6%
    // margin and never negative. For an inner face 200 wide and 120 high with f 1, the pivot lies
    // 9.4 above the bottom, so r = min(100, 110.6) * 0.94 = 94.
    const double r = std::max(0.0, std::min(Width(inner) / 2.0, pivot.y - inner.top) * 0.94);
    l.scale.centre = pivot;
    l.scale.radius = r;
    l.scale.angle = MeterAngle;
    l.scale.ticks = record.tickmarks;
    l.scale.submarks = record.submarks;
    // Every part scales with r: marks at 14% and 7%, the needle at 86%, and labels at 68%, inside
    // the needle's reach.
    l.scale.majorlength = r * 0.14;
    l.scale.minorlength = r * 0.07;
    l.scale.majorpen = SolidPen(2 * StrokeWidth(view), record.gaugecolor);
    l.scale.minorpen = SolidPen(StrokeWidth(view), record.gaugecolor);
    l.needlelength = r * 0.86;
    l.needlewidth = std::max(3.0, r * 0.06);
    l.labelradius = r * 0.68;
    KeepShownMarks(l.scale);
    return l;
  }

  static Rect MovingArea(const MeterLayout& l, const std::optional<double>& at) {
    return ArcNeedleArea(l.scale, l.needlelength, l.needlewidth, l.hubradius, at);
  }

  static void Paint(const NeedlePaint& paint, const MeterLayout& l, const MeterGaugeRecord& record,
                    const std::optional<double>& at) {
    DeviceContext& dc = paint.dc;
    DrawBevelRaised(paint.view, paint.rect.left, paint.rect.top, paint.rect.right, paint.rect.bottom, dc);
    DrawBevelSunken(paint.view, l.face.left, l.face.top, l.face.right, l.face.bottom, dc, kScaleFace);
    // Tick labels and the warning zone are drawn together with the arc.
    DrawArcScale(dc, l.scale, WarningPosition(record), ShownTickLabels(record, l.scale.ticks), l.labelradius,
                 l.labelfont, record.gaugecolor);
    DrawTextLine(dc, record.title, l.titlebox, l.titlefont, record.gaugecolor, TextFormat::Left);
    DrawTextLine(dc, record.valuetext, l.valuebox, l.valuefont, record.gaugecolor, TextFormat::Right);
    // The needle comes after the scale and texts so it lies over them; the hub disc is painted
    // last to cover the needle's root.
    if (at) DrawNeedle(dc, l.scale.centre, l.needlelength, MeterAngle(*at), l.needlewidth, kNeedleColour);
    DrawDisc(dc, l.scale.centre, l.hubradius, kHubColour);
  }
};

}  // namespace

void DrawMeterGauge(DrawingContext& context, int index) { DrawNeedleGauge<MeterNeedle>(context, index); }

}  // namespace korvix
