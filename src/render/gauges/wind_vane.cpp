/*
 * Draws a round wind vane by handing VaneNeedle to DrawNeedleGauge as its kind. Measure sizes the
 * arrow and hub from the face radius, builds a full-turn tick scale and places the title and value
 * boxes. PositionOf turns the value text into a bearing. MovingArea bounds the arrow and hub drawn
 * for that bearing. Paint draws the face, the marks, any compass labels, the texts and, when there
 * is a bearing, the arrow and hub on top.
 */
#include "render/gauges/wind_vane.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "render/gauges/gauge_colours.h"
#include "render/gauges/gauge_painting.h"
#include "render/gauges/gauge_scale.h"
#include "render/gauges/needle_redraw.h"
#include "render/gauges/round_face.h"
#include "render/selection.h"

namespace korvix {

namespace {

// The sixteen points of the compass, clockwise from north.
constexpr std::array<std::string_view, 16> kPoints{"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                                   "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};

struct VaneLayout {
  RoundFace round;
  ArcScale scale;
  double arrowlength = 0;
  double arrowwidth = 0;
  double hubradius = 0;
  Rect titlebox;
  Rect valuebox;
  Font pointfont;
  Font titlefont;
  Font valuefont;
};

struct VaneNeedle {
  static constexpr ScreenObjectKind kKind = ScreenObjectKind::WindVane;

  static VaneLayout Measure(DeviceContext& dc, const ViewState& view, const Rect& rect, const WindVaneRecord& record) {
    VaneLayout l;
    l.round = RoundFaceIn(view, rect);
    const double r = l.round.radius;
    l.scale = FullTurnScale(view, l.round, record.tickmarks, record.submarks, record.gaugecolor);
    // Arrow and hub sizes are fractions of the face radius. The 3- and 2-pixel floors keep them
    // visible on small faces.
    l.arrowlength = r * 0.62;
    l.arrowwidth = std::max(3.0, r * 0.07);
    l.hubradius = std::max(2.0, r * 0.05);
    l.pointfont = GaugeFont(kFaceArial, view, record.sizecode, 4);
    l.titlefont = GaugeFont(kFaceTimesNewRoman, view, record.sizecode, 4);
    l.valuefont = GaugeFont(kFaceArialUnicode, view, record.sizecode, 5);
    // The title and value boxes come from FaceTextBoxesOf, using the face and the two fonts
    // measured just above.
    const FaceTextBoxes texts = FaceTextBoxesOf(dc, l.round, l.titlefont, l.valuefont, 0.4, 0.3, 0.3);
    l.titlebox = texts.title;
    l.valuebox = texts.value;
    return l;
  }

  static std::optional<double> PositionOf(const WindVaneRecord& record, std::string_view valuetext) {
    return WindVaneBearing(record, valuetext);
  }

  static Rect MovingArea(const VaneLayout& l, const std::optional<double>& bearing) {
    // With no bearing nothing moving is drawn, so the area is empty.
    if (!bearing) return {};
    // These are the same centre, length, angle, width and radius that Paint uses for the arrow and
    // hub, so the area covers exactly what moves.
    return Union(ArrowBounds(l.scale.centre, l.arrowlength, BearingAngle(*bearing), l.arrowwidth),
                 DiscBounds(l.scale.centre, l.hubradius));
  }

  static void Paint(const NeedlePaint& paint, const VaneLayout& l, const WindVaneRecord& record,
                    const std::optional<double>& bearing) {
    DeviceContext& dc = paint.dc;
    DrawRoundFace(dc, paint.view, l.round, kDarkFace, paint.withframe);
    DrawArcMarks(dc, l.scale);
    // Labels sit on the marks, so only the counts that fall on compass points
    // get them.
    const bool onpoints = record.tickmarks == 4 || record.tickmarks == 8 || record.tickmarks == 16;
    if (record.showlabels && onpoints) {
      // The stride steps through the sixteen names so that one label falls on each mark. 4 marks
      // give a stride of 4 (N, E, S, W), 8 give 2, and 16 give 1.
      const int stride = static_cast<int>(kPoints.size()) / record.tickmarks;
      for (int k = 0; k < static_cast<int>(kPoints.size()); k += stride) {
        // Index k as a fraction of a turn: k = 4 is 0.25 of a turn, the fourth entry, E.
        const double at = static_cast<double>(k) / kPoints.size();
        // Labels are centred at 0.7 of the radius, past the arrow's 0.62, so the arrow tip does
        // not reach them.
        const Point centre = Pixel(Polar(l.scale.centre, l.round.radius * 0.7, TurnAngle(at)));
        const std::string_view text = kPoints[static_cast<std::size_t>(k)];
        DrawTextLine(dc, text, TextBoxAt(dc, text, l.pointfont, centre), l.pointfont, record.gaugecolor);
      }
    }
    DrawTextLine(dc, record.title, l.titlebox, l.titlefont, record.gaugecolor);
    DrawTextLine(dc, record.valuetext, l.valuebox, l.valuefont, record.gaugecolor);
    // The arrow and hub are drawn last, over the labels and texts.
    if (bearing) {
      DrawArrow(dc, l.scale.centre, l.arrowlength, BearingAngle(*bearing), l.arrowwidth, kNeedleColour);
      DrawDisc(dc, l.scale.centre, l.hubradius, kHubColour);
    }
  }
};

}  // namespace

void DrawWindVane(DrawingContext& context, int index) { DrawNeedleGauge<VaneNeedle>(context, index); }

}  // namespace korvix
