#pragma once

#include <span>

#include "render/device_context.h"
#include "render/gauges/gauge_painting.h"
#include "render/rect.h"
#include "render/view_state.h"

namespace korvix {

// The face of the Dial Gauge, the Dual Hand Gauge and the Wind Vane: a
// raised bezel around a disc of one colour, in the largest square that fits.
struct RoundFace {
  Rect square;  // the bezel's
  Rect face;    // inside the bezel
  PointF centre;
  double radius = 0;
};
RoundFace RoundFaceIn(const ViewState& view, const Rect& rect);

// The drawing angle of a fraction of a full turn clockwise from the top.
double TurnAngle(double fraction);

// The marks of a full-turn scale just inside the face's rim, in the gauge's
// colour: `marks` major marks round the turn (0 for none) with `submarks`
// between them.
ArcScale FullTurnScale(const ViewState& view, const RoundFace& round, int marks, int submarks, Colour colour);

// The title's box above the face's centre and the value text's below it,
// each one line of its font high and `halfwidth` of the radius to either
// side; `above` and `below` part of the radius away from the centre.
struct FaceTextBoxes {
  Rect title;
  Rect value;
};
FaceTextBoxes FaceTextBoxesOf(DeviceContext& dc, const RoundFace& face, const Font& titlefont, const Font& valuefont,
                              double halfwidth, double above, double below);

// The bezel (unless `withframe` is false) and the disc inside it.
void DrawRoundFace(DeviceContext& dc, const ViewState& view, const RoundFace& face, Colour colour, bool withframe);

// Clips a partial redraw to areas; true when the bezel lies outside them
// all and so need not be painted again.
bool ClipPartialRedraw(DeviceContext& dc, const Rect& rect, const RoundFace& face, std::span<const Rect> areas);

}  // namespace korvix
