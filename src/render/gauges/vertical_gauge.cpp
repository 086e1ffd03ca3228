/*
 * Draws an upright bar gauge by handing VerticalNeedle to DrawNeedleGauge as its kind. Measure
 * lays out a sunken track, a warning strip beside it and a tick scale with labels to the right of
 * the strip, all between the title box and the value box. Paint fills the track's channel from the
 * bottom up by the fraction it is given. MovingArea names the channel as the part of the picture
 * that changes with the value.
 */
#include "render/gauges/vertical_gauge.h"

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

struct VerticalLayout : UprightTexts {
  Rect track;
  Rect channel;  // inside the track's bevel: where the bar rises
  Rect warningstrip;
  LineScale scale;
  int labelleft = 0;
};

struct VerticalNeedle : OnItsScale {
  static constexpr ScreenObjectKind kKind = ScreenObjectKind::VerticalGauge;

  static VerticalLayout Measure(DeviceContext& dc, const ViewState& view, const Rect& rect,
                                const VerticalGaugeRecord& record) {
    VerticalLayout l;
    const int f = view.m_fontfactor;
    // The padding keeps texts and track clear of the raised outer bevel: the bevel's own lines
    // plus two font-scaled pixels.
    const int pad = BevelLines(view) + 2 * f;
    static_cast<UprightTexts&>(l) = UprightTextsOf(dc, view, rect, record.sizecode, 5, pad);
    const int width = Width(rect) - 2 * pad;
    const int trackleft = rect.left + pad + width / 8;
    // A quarter of the inner width, but never narrower than both bevels plus four scaled pixels,
    // so the channel left after the bevel is taken off keeps some width. For example, a width of
    // 80 with bevel 2 and factor 1 gives max(8, 20) = 20.
    const int trackwidth = std::max(2 * BevelLines(view) + 4 * f, width / 4);
    // Half a label height is left above and below, so the labels centred on the full and zero
    // marks stay clear of the title and value texts.
    l.track = {trackleft, l.titlebox.bottom + l.labelhalf + f, trackleft + trackwidth,
               l.valuebox.top - l.labelhalf - f};
    l.channel = Inflated(l.track, -BevelLines(view), -BevelLines(view));
    const int stripwidth = 3 * f;
    l.warningstrip = {l.track.right + f, l.channel.top, l.track.right + f + stripwidth, l.channel.bottom};
    // Zero is the channel's last pixel row and full is its first, so the scale runs up the full
    // height of the bar.
    l.scale.zero = {l.warningstrip.right + f, l.channel.bottom - 1};
    l.scale.full = {l.warningstrip.right + f, l.channel.top};
    l.scale.side = {1, 0};
    l.scale.ticks = record.tickmarks;
    l.scale.submarks = record.submarks;
    // Minor marks are half the length of major marks, and both use the gauge colour.
    l.scale.majorlength = std::max(4 * f, width / 8);
    l.scale.minorlength = l.scale.majorlength / 2;
    l.scale.majorpen = SolidPen(1, record.gaugecolor);
    l.scale.minorpen = SolidPen(1, record.gaugecolor);
    // Labels start two scaled pixels past the end of a major mark.
    l.labelleft = l.scale.zero.x + l.scale.majorlength + 2 * f;
    KeepShownMarks(l.scale);
    return l;
  }

  // The bar stands in its channel, whatever the value.
  static Rect MovingArea(const VerticalLayout& l) { return l.channel; }

  static void Paint(const NeedlePaint& paint, const VerticalLayout& l, const VerticalGaugeRecord& record,
                    const std::optional<double>& at) {
    DeviceContext& dc = paint.dc;
    DrawBevelRaised(paint.view, paint.rect.left, paint.rect.top, paint.rect.right, paint.rect.bottom, dc);
    DrawBevelSunken(paint.view, l.track.left, l.track.top, l.track.right, l.track.bottom, dc, kScaleFace);
    if (at) {
      // The value is taken as a fraction of the channel height. For example, 0.25 of a 200-pixel
      // channel fills the bottom 50 rows. std::lround rounds halves away from zero, so 0.5 of 101
      // rows fills 51 rows.
      const int height = static_cast<int>(std::lround(*at * Height(l.channel)));
      dc.FillRect({l.channel.left, l.channel.bottom - height, l.channel.right, l.channel.bottom}, kBarColour);
    }
    if (const auto warning = WarningPosition(record)) {
      // The strip runs from the channel top down to the warning mark, and the +1 makes it include
      // the mark's own row.
      const int bottom = LinePoint(l.scale, *warning).y + 1;
      dc.FillRect({l.warningstrip.left, l.warningstrip.top, l.warningstrip.right, bottom}, kWarningColour);
    }
    DrawLineMarks(dc, l.scale);
    DrawLineLabels(dc, l.scale, ShownTickLabels(record, l.scale.ticks), l.labelleft, l.labelfont, record.gaugecolor);
    DrawTextLine(dc, record.title, l.titlebox, l.titlefont, record.gaugecolor);
    DrawTextLine(dc, record.valuetext, l.valuebox, l.valuefont, record.gaugecolor);
  }
};

}  // namespace

void DrawVerticalGauge(DrawingContext& context, int index) { DrawNeedleGauge<VerticalNeedle>(context, index); }

}  // namespace korvix
