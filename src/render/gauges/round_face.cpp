/*
 * Holds the geometry and painting shared by round-faced gauges. RoundFaceIn fits a bezel square
 * and an inner disc into an object's rect; FullTurnScale and FaceTextBoxesOf place marks and texts
 * relative to that disc; DrawRoundFace paints it. ClipPartialRedraw clips a partial redraw and
 * reports whether the bezel can be skipped, a result DrawNeedleGauge stores as
 * NeedlePaint::withframe.
 */
#include "render/gauges/round_face.h"

#include <algorithm>
#include <numbers>

#include "render/bezel.h"
#include "render/selection.h"

namespace korvix {

RoundFace RoundFaceIn(const ViewState& view, const Rect& rect) {
  RoundFace face;
  // Wide arcs stray a pixel beyond their ellipse, which would leave a dot
  // outside the object's own ellipse.
  face.square = Inflated(CentredSquare(rect), -1, -1);
  // The disc lies inside the raised bezel's inset, and the scales and texts take their centre and
  // radius from the disc, not the square.
  face.face = Inflated(face.square, -RaisedBezelInset(view), -RaisedBezelInset(view));
  face.centre = CentreOf(face.face);
  face.radius = RadiusOf(face.face);
  return face;
}

double TurnAngle(double fraction) { return BearingAngle(360.0 * fraction); }

void DrawRoundFace(DeviceContext& dc, const ViewState& view, const RoundFace& face, Colour colour, bool withframe) {
  if (withframe) {
    Rect inside = face.square;
    DrawBezelRaised(view, inside, dc);
  }
  // The null pen leaves the disc as fill only, with no outline beyond face.face.
  SelectedPen pen(dc, NullPen());
  SelectedBrush brush(dc, SolidBrush(colour));
  dc.Ellipse(face.face);
}

FaceTextBoxes FaceTextBoxesOf(DeviceContext& dc, const RoundFace& face, const Font& titlefont, const Font& valuefont,
                              double halfwidth, double above, double below) {
  const int cx = static_cast<int>(face.centre.x);
  const int cy = static_cast<int>(face.centre.y);
  const int half = static_cast<int>(face.radius * halfwidth);
  FaceTextBoxes boxes;
  SelectedFont title(dc, titlefont);
  // The title box's bottom sits `above` radius above the centre, one line of the title font high;
  // the value box's top sits `below` radius under it.
  const int titlebottom = cy - static_cast<int>(face.radius * above);
  boxes.title = {cx - half, titlebottom - dc.GetTextExtent("T").cy, cx + half, titlebottom};
  SelectedFont value(dc, valuefont);
  const int valuetop = cy + static_cast<int>(face.radius * below);
  boxes.value = {cx - half, valuetop, cx + half, valuetop + dc.GetTextExtent("0").cy};
  return boxes;
}

bool ClipPartialRedraw(DeviceContext& dc, const Rect& rect, const RoundFace& face, std::span<const Rect> areas) {
  ClipToAreas(dc, rect, areas);
  // True only when every non-empty area lies inside the disc. Empty slots, such as the unused one
  // for a part that stays in one area, count as inside.
  return std::all_of(areas.begin(), areas.end(), [&face](const Rect& area) {
    return IsEmpty(area) || InsideCircle(area, face.centre, face.radius);
  });
}

ArcScale FullTurnScale(const ViewState& view, const RoundFace& round, int marks, int submarks, Colour colour) {
  ArcScale scale;
  scale.centre = round.centre;
  // The scale sits at 94% of the disc's radius, with major marks 12% and minor marks 6% of the
  // radius long.
  scale.radius = round.radius * 0.94;
  scale.angle = TurnAngle;
  // The last tick falls on the first.
  scale.ticks = marks > 0 ? ShownMarks(marks, 2 * std::numbers::pi * scale.radius) + 1 : 0;
  scale.submarks = submarks;
  scale.majorlength = round.radius * 0.12;
  scale.minorlength = round.radius * 0.06;
  scale.majorpen = SolidPen(2 * StrokeWidth(view), colour);
  scale.minorpen = SolidPen(StrokeWidth(view), colour);
  KeepShownMarks(scale);
  return scale;
}

}  // namespace korvix
