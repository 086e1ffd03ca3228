/*
 * Draws the dual-hand gauge by passing DualHandNeedle to DrawNeedleGauge. The struct supplies four
 * things: the layout, the hand bearings parsed from the value text, the rectangle the hands cover
 * and the painting. Measure derives every size from the round face's radius, and Paint and
 * MovingArea both read that one layout, so the drawn hands and their bounds stay in step. Paint
 * draws the face, marks and texts first and the hands last.
 */
#include "render/gauges/dual_hand_gauge.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "render/gauges/gauge_colours.h"
#include "render/gauges/gauge_painting.h"
#include "render/gauges/gauge_scale.h"
#include "render/gauges/needle_redraw.h"
#include "render/gauges/round_face.h"
#include "render/selection.h"

namespace korvix {

namespace {

// Must agree with kDualHandDigits in gauge_scale.cpp, where one digit is 36 degrees of bearing;
// Paint places digit k at fraction k/10 of the turn.
constexpr int kDigits = 10;

struct DualHandLayout {
  RoundFace round;
  ArcScale scale;
  double longlength = 0;
  double longwidth = 0;
  double shortlength = 0;
  double shortwidth = 0;
  double hubradius = 0;
  Rect titlebox;
  Rect factorbox;
  Rect valuebox;
  Font digitfont;
  Font titlefont;
  Font valuefont;
};

struct DualHandNeedle {
  static constexpr ScreenObjectKind kKind = ScreenObjectKind::DualHandGauge;

  static DualHandLayout Measure(DeviceContext& dc, const ViewState& view, const Rect& rect,
                                const DualHandGaugeRecord& record) {
    DualHandLayout l;
    l.round = RoundFaceIn(view, rect);
    const double r = l.round.radius;
    l.scale = FullTurnScale(view, l.round, kDigits, record.submarks, record.gaugecolor);
    // Lengths scale with the radius while widths and hub have floors, so small faces keep visible
    // hands: r 100 gives a long hand 80 by 5, a short hand 52 by 11 and hub 8; r 30 gives widths 3
    // and 4 and hub 2.4.
    l.longlength = r * 0.8;
    l.longwidth = std::max(3.0, r * 0.05);
    l.shortlength = r * 0.52;
    l.shortwidth = std::max(4.0, r * 0.11);
    l.hubradius = std::max(2.0, r * 0.08);
    l.digitfont = GaugeFont(kFaceArial, view, record.sizecode, 5);
    l.titlefont = GaugeFont(kFaceTimesNewRoman, view, record.sizecode, 4);
    l.valuefont = GaugeFont(kFaceArialUnicode, view, record.sizecode, 5);
    const FaceTextBoxes texts = FaceTextBoxesOf(dc, l.round, l.titlefont, l.valuefont, 0.4, 0.28, 0.3);
    l.titlebox = texts.title;
    // The factor line sits directly above the title, one title-box height higher.
    l.factorbox = Offset(l.titlebox, 0, -Height(l.titlebox));
    l.valuebox = texts.value;
    return l;
  }

  static std::optional<HandBearings> PositionOf(const DualHandGaugeRecord& record, std::string_view valuetext) {
    return DualHandBearings(record, valuetext);
  }

  // Empty when the value text gives no bearings. Otherwise it joins both hand outlines and the
  // hub, the three things drawn at the end of Paint.
  static Rect MovingArea(const DualHandLayout& l, const std::optional<HandBearings>& hands) {
    if (!hands) return {};
    const PointF c = l.scale.centre;
    return Union(Union(NeedleBounds(c, l.longlength, BearingAngle(hands->longhand), l.longwidth),
                       NeedleBounds(c, l.shortlength, BearingAngle(hands->shorthand), l.shortwidth)),
                 DiscBounds(c, l.hubradius));
  }

  static void Paint(const NeedlePaint& paint, const DualHandLayout& l, const DualHandGaugeRecord& record,
                    const std::optional<HandBearings>& hands) {
    DeviceContext& dc = paint.dc;
    DrawRoundFace(dc, paint.view, l.round, kDarkFace, paint.withframe);
    DrawArcMarks(dc, l.scale);
    if (record.showvalues) {
      for (int digit = 0; digit < kDigits; ++digit) {
        const std::string text = std::to_string(digit);
        const double at = static_cast<double>(digit) / kDigits;
        // Digits sit at 0.66 of the radius, inside the marks, each centred in a box of its own
        // text size.
        const Point centre = Pixel(Polar(l.scale.centre, l.round.radius * 0.66, TurnAngle(at)));
        DrawTextLine(dc, text, TextBoxAt(dc, text, l.digitfont, centre), l.digitfont, record.gaugecolor);
      }
    }
    if (record.showfactor) {
      std::string factor = "x";
      factor += std::to_string(record.dialfactor);
      DrawTextLine(dc, factor, l.factorbox, l.titlefont, record.gaugecolor);
    }
    DrawTextLine(dc, record.title, l.titlebox, l.titlefont, record.gaugecolor);
    DrawTextLine(dc, record.valuetext, l.valuebox, l.valuefont, record.gaugecolor);
    // The short hand goes first, the long hand over it, and the hub last so it covers both roots.
    if (hands) {
      const PointF c = l.scale.centre;
      DrawNeedle(dc, c, l.shortlength, BearingAngle(hands->shorthand), l.shortwidth, record.gaugecolor);
      DrawNeedle(dc, c, l.longlength, BearingAngle(hands->longhand), l.longwidth, kNeedleColour);
      DrawDisc(dc, c, l.hubradius, kHubColour);
    }
  }
};

}  // namespace

void DrawDualHandGauge(DrawingContext& context, int index) { DrawNeedleGauge<DualHandNeedle>(context, index); }

}  // namespace korvix
