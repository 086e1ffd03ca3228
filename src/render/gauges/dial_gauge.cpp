/*
 * Describes a dial gauge for DrawNeedleGauge. DialNeedle supplies the kind, a Measure step that
 * lays out face, arc scale, needle, hub and text boxes from the record, a MovingArea for the
 * needle's footprint, and a Paint step. Measure's DialLayout is what the other two steps read, and
 * DrawDialGauge instantiates DrawNeedleGauge with DialNeedle.
 */
#include "render/gauges/dial_gauge.h"

#include <algorithm>
#include <optional>

#include "render/gauges/gauge_colours.h"
#include "render/gauges/gauge_painting.h"
#include "render/gauges/gauge_scale.h"
#include "render/gauges/needle_redraw.h"
#include "render/gauges/round_face.h"
#include "render/selection.h"

namespace korvix {

namespace {

// Every measurement that MovingArea and Paint read, filled in by Measure.
struct DialLayout {
  RoundFace round;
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

struct DialNeedle : OnItsScale {
  static constexpr ScreenObjectKind kKind = ScreenObjectKind::DialGauge;

  static DialLayout Measure(DeviceContext& dc, const ViewState& view, const Rect& rect, const DialGaugeRecord& record) {
    DialLayout l;
    l.round = RoundFaceIn(view, rect);
    const PointF centre = l.round.centre;
    const double r = l.round.radius;
    l.scale.centre = centre;
    // All lengths are fractions of the face radius. With r = 100, the scale sits at 92, ticks are
    // 12 and 6 long, the needle is 78 and the labels sit at 64.
    l.scale.radius = r * 0.92;
    l.scale.angle = DialAngle;
    l.scale.ticks = record.tickmarks;
    l.scale.submarks = record.submarks;
    l.scale.majorlength = r * 0.12;
    l.scale.minorlength = r * 0.06;
    l.scale.majorpen = SolidPen(2 * StrokeWidth(view), record.gaugecolor);
    l.scale.minorpen = SolidPen(StrokeWidth(view), record.gaugecolor);
    l.needlelength = r * 0.78;
    // Needle width and hub radius have floors of 3 and 2 pixels, so small dials still show them.
    l.needlewidth = std::max(3.0, r * 0.07);
    l.hubradius = std::max(2.0, r * 0.07);
    l.labelradius = r * 0.64;
    l.labelfont = GaugeFont(kFaceArial, view, record.sizecode, 4);
    l.titlefont = GaugeFont(kFaceTimesNewRoman, view, record.sizecode, 5);
    l.valuefont = GaugeFont(kFaceArialUnicode, view, record.sizecode, 6);
    const FaceTextBoxes texts = FaceTextBoxesOf(dc, l.round, l.titlefont, l.valuefont, 0.42, 0.3, 0.42);
    l.titlebox = texts.title;
    l.valuebox = texts.value;
    KeepShownMarks(l.scale);
    return l;
  }

  // Where the needle of a value lies, hub included; empty without a needle.
  static Rect MovingArea(const DialLayout& l, const std::optional<double>& at) {
    return ArcNeedleArea(l.scale, l.needlelength, l.needlewidth, l.hubradius, at);
  }

  static void Paint(const NeedlePaint& paint, const DialLayout& l, const DialGaugeRecord& record,
                    const std::optional<double>& at) {
    DeviceContext& dc = paint.dc;
    DrawRoundFace(dc, paint.view, l.round, kScaleFace, paint.withframe);
    DrawArcScale(dc, l.scale, WarningPosition(record), ShownTickLabels(record, l.scale.ticks), l.labelradius,
                 l.labelfont, record.gaugecolor);
    DrawTextLine(dc, record.title, l.titlebox, l.titlefont, record.gaugecolor);
    DrawTextLine(dc, record.valuetext, l.valuebox, l.valuefont, record.gaugecolor);
    // Without a value the needle and hub are left out, matching the empty MovingArea.
    if (at) {
      DrawNeedle(dc, l.scale.centre, l.needlelength, DialAngle(*at), l.needlewidth, kNeedleColour);
      DrawDisc(dc, l.scale.centre, l.hubradius, kHubColour);
    }
  }
};

}  // namespace

void DrawDialGauge(DrawingContext& context, int index) { DrawNeedleGauge<DialNeedle>(context, index); }

}  // namespace korvix
