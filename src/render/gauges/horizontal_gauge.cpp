/*
 * Draws the Horizontal Gauge: a raised panel with the title and value text along its top, a sunken
 * track whose bar grows from the left to the value's place on the scale, a warning strip under the
 * track, and tick marks with labels below that. HorizontalNeedle supplies Measure, MovingArea and
 * Paint to DrawNeedleGauge. That template measures the layout, gets the position from
 * OnItsScale::PositionOf and, when only the value text has changed, clips painting to the channel
 * and the value box. The bar never leaves its channel, so MovingArea takes no position.
 */
#include "render/gauges/horizontal_gauge.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "render/bevel.h"
#include "render/gauges/gauge_colours.h"
#include "render/gauges/gauge_painting.h"
#include "render/gauges/gauge_scale.h"
#include "render/gauges/needle_redraw.h"
#include "render/selection.h"

namespace korvix {

namespace {

// Every box, scale and font that Paint uses, measured once per draw so the redrawn areas and the
// painting agree.
struct HorizontalLayout {
  Rect track;
  Rect channel;  // inside the track's bevel: where the bar grows
  Rect warningstrip;
  LineScale scale;
  int labeltop = 0;
  Rect titlebox;
  Rect valuebox;
  Font labelfont;
  Font titlefont;
  Font valuefont;
};

struct HorizontalNeedle : OnItsScale {
  static constexpr ScreenObjectKind kKind = ScreenObjectKind::HorizontalGauge;

  static HorizontalLayout Measure(DeviceContext& dc, const ViewState& view, const Rect& rect,
                                  const HorizontalGaugeRecord& record) {
    HorizontalLayout l;
    const int f = view.m_fontfactor;
    // The bevel's lines plus two font-factor units keep every part clear of the raised bevel.
    const int pad = BevelLines(view) + 2 * f;
    l.labelfont = GaugeFont(kFaceArial, view, record.sizecode, 3);
    l.titlefont = GaugeFont(kFaceTimesNewRoman, view, record.sizecode, 4);
    l.valuefont = GaugeFont(kFaceArialUnicode, view, record.sizecode, 4);
    SelectedFont font(dc, l.valuefont);
    const int bandheight = dc.GetTextExtent("0").cy;
    SelectedFont labelfont(dc, l.labelfont);
    // Half of a three-digit label's width is taken off each end of the track, so labels centred on
    // the end ticks stay inside the object.
    const Size label = dc.GetTextExtent("000");
    const Rect band{rect.left + pad, rect.top + pad, rect.right - pad, rect.top + pad + bandheight};
    // The title gets three fifths of the band and the value the rest; a 200-pixel band splits 120
    // pixels from its left.
    const int split = band.left + Width(band) * 3 / 5;
    l.titlebox = {band.left, band.top, split, band.bottom};
    l.valuebox = {split, band.top, band.right, band.bottom};
    const int height = Height(rect) - 2 * pad;
    // A sixth of the inner height, but never less than both bevels plus 4f, so the channel keeps
    // some height; with height 60, bevel 2 and f 1 it is max(8, 10) = 10.
    const int trackheight = std::max(2 * BevelLines(view) + 4 * f, height / 6);
    l.labeltop = rect.bottom - pad - label.cy;
    // Two thirds of what is left between the text band and the labels after the track and 5f of
    // gaps, at least 2f; 40 pixels, a track of 10 and f 1 give (40 - 10 - 5) * 2 / 3 = 16.
    l.scale.majorlength = std::max(2 * f, (l.labeltop - band.bottom - trackheight - 5 * f) * 2 / 3);
    l.scale.minorlength = l.scale.majorlength / 2;
    const int stripheight = 2 * f;
    // Built up from the labels: f gap, major marks, f, the 2f warning strip, f, then the track, so
    // the marks end exactly f above labeltop.
    const int tracktop = l.labeltop - l.scale.majorlength - stripheight - 3 * f - trackheight;
    l.track = {rect.left + pad + label.cx / 2, tracktop, rect.right - pad - label.cx / 2, tracktop + trackheight};
    l.channel = Inflated(l.track, -BevelLines(view), -BevelLines(view));
    l.warningstrip = {l.channel.left, l.track.bottom + f, l.channel.right, l.track.bottom + f + stripheight};
    l.scale.zero = {l.channel.left, l.warningstrip.bottom + f};
    // Full lies on the channel's last pixel, so a fraction of 1 marks the bar's right end; side
    // {0, 1} sends the marks down toward the labels.
    l.scale.full = {l.channel.right - 1, l.warningstrip.bottom + f};
    l.scale.side = {0, 1};
    l.scale.ticks = record.tickmarks;
    l.scale.submarks = record.submarks;
    l.scale.majorpen = SolidPen(1, record.gaugecolor);
    l.scale.minorpen = SolidPen(1, record.gaugecolor);
    KeepShownMarks(l.scale);
    return l;
  }

  // The bar stands in its channel, whatever the value.
  static Rect MovingArea(const HorizontalLayout& l) { return l.channel; }

  static void Paint(const NeedlePaint& paint, const HorizontalLayout& l, const HorizontalGaugeRecord& record,
                    const std::optional<double>& at) {
    DeviceContext& dc = paint.dc;
    DrawBevelRaised(paint.view, paint.rect.left, paint.rect.top, paint.rect.right, paint.rect.bottom, dc);
    DrawBevelSunken(paint.view, l.track.left, l.track.top, l.track.right, l.track.bottom, dc, kScaleFace);
    // A value text that is no number leaves the channel empty, showing only the scale face.
    if (at) {
      // The bar's width is the fraction of the channel's width, rounded; 0.25 of 120 pixels gives
      // 30.
      const int width = static_cast<int>(std::lround(*at * Width(l.channel)));
      dc.FillRect({l.channel.left, l.channel.top, l.channel.left + width, l.channel.bottom}, kBarColour);
    }
    if (const auto warning = WarningPosition(record)) {
      // The strip starts at the warning point on the same line scale as the ticks, so it lines up
      // with them, and runs to the right end.
      const int left = LinePoint(l.scale, *warning).x;
      dc.FillRect({left, l.warningstrip.top, l.warningstrip.right, l.warningstrip.bottom}, kWarningColour);
    }
    DrawLineMarks(dc, l.scale);
    DrawLineLabels(dc, l.scale, ShownTickLabels(record, l.scale.ticks), l.labeltop, l.labelfont, record.gaugecolor);
    DrawTextLine(dc, record.title, l.titlebox, l.titlefont, record.gaugecolor, TextFormat::Left);
    DrawTextLine(dc, record.valuetext, l.valuebox, l.valuefont, record.gaugecolor, TextFormat::Right);
  }
};

}  // namespace

void DrawHorizontalGauge(DrawingContext& context, int index) { DrawNeedleGauge<HorizontalNeedle>(context, index); }

}  // namespace korvix
