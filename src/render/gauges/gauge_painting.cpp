/*
 * Shared drawing helpers for the gauges. They cover fonts and text boxes, polar geometry where
 * angles run counter-clockwise from three o'clock, needle, arrow and disc figures with matching
 * bounding rectangles, tick marks along arcs and lines, and a clip that limits a redraw to given
 * areas. Each figure's Draw and Bounds pair builds the same outline, so a bound always matches
 * what is painted. The scale marks and labels place major mark k at fraction k/(ticks-1), which
 * ties the labels to the marks when their counts agree.
 */
#include "render/gauges/gauge_painting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "render/font_cell.h"
#include "render/gauges/gauge_colours.h"
#include "render/selection.h"
#include "render/shown_marks.h"

namespace korvix {

namespace {

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

int Floor(double value) { return static_cast<int>(std::floor(value)); }
int Ceil(double value) { return static_cast<int>(std::ceil(value)); }

// A polygon's fill can reach a pixel beyond its rounded corners.
constexpr int kFigureSlack = 2;

}  // namespace

Font GaugeFont(std::string_view face, const ViewState& view, int sizecode, int tenthspercode) {
  // The point size is the product of the size code's step, the view's font factor and the tenths
  // per step.
  return Font{std::string(face), FontSizeCode(sizecode) * view.m_fontfactor * tenthspercode};
}

void DrawTextLine(DeviceContext& dc, std::string_view text, const Rect& rect, const Font& font, Colour colour,
                  TextFormat alignment) {
  // Nothing is selected or drawn for empty text or an empty box.
  if (text.empty() || IsEmpty(rect)) return;
  SelectedFont selectedfont(dc, font);
  SelectedTextColour textcolour(dc, colour);
  SelectedBackgroundMode mode(dc, BackgroundMode::Transparent);
  dc.DrawText(text, rect, alignment | TextFormat::SingleLine | TextFormat::VCentre | TextFormat::NoPrefix);
}

Rect TextBoxAt(DeviceContext& dc, std::string_view text, const Font& font, Point centre) {
  SelectedFont selectedfont(dc, font);
  const Size extent = dc.GetTextExtent(text);
  // The box is two pixels wider than the text and centred on the point: a 20 by 14 extent at (100,
  // 50) gives (89, 43, 111, 57).
  const int width = extent.cx + 2;
  return {centre.x - width / 2, centre.y - extent.cy / 2, centre.x - width / 2 + width,
          centre.y - extent.cy / 2 + extent.cy};
}

UprightTexts UprightTextsOf(DeviceContext& dc, const ViewState& view, const Rect& rect, int sizecode, int tenthspercode,
                            int pad) {
  UprightTexts t;
  t.labelfont = GaugeFont(kFaceArial, view, sizecode, tenthspercode - 1);
  t.titlefont = GaugeFont(kFaceTimesNewRoman, view, sizecode, tenthspercode);
  t.valuefont = GaugeFont(kFaceArialUnicode, view, sizecode, tenthspercode);
  // Each height is measured while its own font is selected, so each extent call must follow its
  // font's selection.
  SelectedFont titlefont(dc, t.titlefont);
  const int titleheight = dc.GetTextExtent("T").cy;
  SelectedFont valuefont(dc, t.valuefont);
  const int valueheight = dc.GetTextExtent("0").cy;
  SelectedFont labelfont(dc, t.labelfont);
  t.labelhalf = dc.GetTextExtent("0").cy / 2;
  // The title box is one title line high under the top pad, and the value box is one value line
  // high above the bottom pad.
  t.titlebox = {rect.left + pad, rect.top + pad, rect.right - pad, rect.top + pad + titleheight};
  t.valuebox = {rect.left + pad, rect.bottom - pad - valueheight, rect.right - pad, rect.bottom - pad};
  return t;
}

PointF Polar(PointF centre, double radius, double degrees) {
  // Y is subtracted because screen y grows downward, which makes angles turn counter-clockwise:
  // centre (0, 0), radius 10, 90 degrees gives (0, -10), straight up.
  return {centre.x + radius * std::cos(Radians(degrees)), centre.y - radius * std::sin(Radians(degrees))};
}

Point Pixel(PointF point) { return {static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.y))}; }

// Bearing 0 (twelve o'clock) becomes 90 degrees and bearing 90 (three o'clock) becomes 0.
double BearingAngle(double bearing) { return 90.0 - bearing; }

PointF CentreOf(const Rect& rect) { return {(rect.left + rect.right) / 2.0, (rect.top + rect.bottom) / 2.0}; }

double RadiusOf(const Rect& rect) { return std::min(Width(rect), Height(rect)) / 2.0; }

Rect CentredSquare(const Rect& rect) {
  // For (0, 0, 200, 100) the side is 100 and the square is (50, 0, 150, 100).
  const int side = std::min(Width(rect), Height(rect));
  const int left = rect.left + (Width(rect) - side) / 2;
  const int top = rect.top + (Height(rect) - side) / 2;
  return {left, top, left + side, top + side};
}

void DrawRadialLine(DeviceContext& dc, PointF centre, double inner, double outer, double degrees, const Pen& pen) {
  SelectedPen selectedpen(dc, pen);
  dc.MoveTo(Pixel(Polar(centre, inner, degrees)));
  dc.LineTo(Pixel(Polar(centre, outer, degrees)));
}

namespace {

std::array<Point, 4> NeedleOutline(PointF centre, double length, double degrees, double width) {
  // The result is a four-point kite: the tip, two side points half the width from the centre, and
  // a tail a quarter of the length behind it.
  const PointF tip = Polar(centre, length, degrees);
  const PointF tail = Polar(centre, length / 4, degrees + 180.0);
  const PointF left = Polar(centre, width / 2, degrees + 90.0);
  const PointF right = Polar(centre, width / 2, degrees - 90.0);
  return {Pixel(tip), Pixel(left), Pixel(tail), Pixel(right)};
}

}  // namespace

void DrawNeedle(DeviceContext& dc, PointF centre, double length, double degrees, double width, Colour colour) {
  const auto outline = NeedleOutline(centre, length, degrees, width);
  // A one-pixel pen of the fill colour keeps the polygon's edge the same colour as its inside.
  SelectedPen pen(dc, SolidPen(1, colour));
  SelectedBrush brush(dc, SolidBrush(colour));
  dc.Polygon(outline);
}

namespace {

std::array<Point, 7> ArrowOutline(PointF centre, double length, double degrees, double width) {
  // The head runs from the tip back 2.5 widths to the neck, a width each side. The shaft is a
  // quarter width each side and reaches as far behind the centre as the tip is in front: length 50
  // and width 4 put the neck at 40 and the tail at 50 behind.
  const PointF tip = Polar(centre, length, degrees);
  const PointF neck = Polar(centre, length - 2.5 * width, degrees);
  const PointF tail = Polar(centre, length, degrees + 180.0);
  const auto side = [&](PointF at, double half, double turn) { return Pixel(Polar(at, half, degrees + turn)); };
  return {Pixel(tip),
          side(neck, width, 90.0),
          side(neck, width / 4, 90.0),
          side(tail, width / 4, 90.0),
          side(tail, width / 4, -90.0),
          side(neck, width / 4, -90.0),
          side(neck, width, -90.0)};
}

template <std::size_t N>
Rect OutlineBounds(const std::array<Point, N>& outline) {
  // Each point counts as its one-pixel cell. The result is widened by kFigureSlack for fill beyond
  // the rounded corners.
  Rect bounds{outline[0].x, outline[0].y, outline[0].x + 1, outline[0].y + 1};
  for (const Point& p : outline) bounds = Union(bounds, {p.x, p.y, p.x + 1, p.y + 1});
  return Inflated(bounds, kFigureSlack, kFigureSlack);
}

}  // namespace

Rect ArcNeedleArea(const ArcScale& scale, double length, double width, double hubradius,
                   const std::optional<double>& at) {
  // No fraction means no needle, so the area is empty.
  if (!at) return {};
  return Union(NeedleBounds(scale.centre, length, scale.angle(*at), width), DiscBounds(scale.centre, hubradius));
}

void DrawArrow(DeviceContext& dc, PointF centre, double length, double degrees, double width, Colour colour) {
  const auto outline = ArrowOutline(centre, length, degrees, width);
  SelectedPen pen(dc, SolidPen(1, colour));
  SelectedBrush brush(dc, SolidBrush(colour));
  dc.Polygon(outline);
}

Rect ArrowBounds(PointF centre, double length, double degrees, double width) {
  return OutlineBounds(ArrowOutline(centre, length, degrees, width));
}

void DrawDisc(DeviceContext& dc, PointF centre, double radius, Colour colour) {
  // The null pen leaves the disc drawn by the brush alone.
  SelectedPen pen(dc, NullPen());
  SelectedBrush brush(dc, SolidBrush(colour));
  dc.Ellipse(DiscBounds(centre, radius));
}

Rect NeedleBounds(PointF centre, double length, double degrees, double width) {
  return OutlineBounds(NeedleOutline(centre, length, degrees, width));
}

Rect DiscBounds(PointF centre, double radius) {
  // The box is rounded outward to whole pixels: centre (10.5, 10.5), radius 3 gives (7, 7, 14,
  // 14).
  return {Floor(centre.x - radius), Floor(centre.y - radius), Ceil(centre.x + radius), Ceil(centre.y + radius)};
}

Rect Union(const Rect& a, const Rect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

void ClipToAreas(DeviceContext& dc, const Rect& whole, std::span<const Rect> areas) {
  // The edges of the areas cut `whole` into cells; every cell that no area
  // covers is excluded. Neighbouring cells go as one rectangle, a run along
  // its row grown down over the rows that repeat it, as every cut-out costs
  // each later drawing a test.
  std::set<int> xs{whole.left, whole.right};
  std::set<int> ys{whole.top, whole.bottom};
  for (const Rect& area : areas) {
    if (IsEmpty(area)) continue;
    // Cuts are clamped into `whole`, and the sets sort and drop duplicates, so the cells tile
    // `whole` exactly and lie wholly inside or wholly outside each area.
    xs.insert(std::clamp(area.left, whole.left, whole.right));
    xs.insert(std::clamp(area.right, whole.left, whole.right));
    ys.insert(std::clamp(area.top, whole.top, whole.bottom));
    ys.insert(std::clamp(area.bottom, whole.top, whole.bottom));
  }
  const std::vector<int> columns(xs.begin(), xs.end());
  const std::vector<int> rows(ys.begin(), ys.end());
  std::vector<Rect> growing;
  // For example, `whole` is (0, 0, 100, 100) with one area (40, 40, 60, 60), so the cuts are 0,
  // 40, 60 and 100. The top row is one run. The middle row's two side runs don't match it, so the
  // top band is excluded. The bottom run doesn't match the sides, so they go. Finally the bottom
  // band goes: four exclusions.
  for (std::size_t j = 0; j + 1 < rows.size(); ++j) {
    std::vector<Rect> runs;
    for (std::size_t i = 0; i + 1 < columns.size(); ++i) {
      const Rect cell{columns[i], rows[j], columns[i + 1], rows[j + 1]};
      // Empty areas are skipped here too, so they neither cut nor cover.
      const bool covered = std::any_of(areas.begin(), areas.end(), [&cell](const Rect& area) {
        return !IsEmpty(area) && area.left <= cell.left && cell.right <= area.right && area.top <= cell.top &&
               cell.bottom <= area.bottom;
      });
      if (covered) continue;
      if (!runs.empty() && runs.back().right == cell.left)
        runs.back().right = cell.right;
      else
        runs.push_back(cell);
    }
    std::vector<Rect> next;
    for (Rect run : runs) {
      // A run grows down only when an unfinished rectangle above has the same left and right and
      // ends where this row starts.
      const auto above = std::find_if(growing.begin(), growing.end(), [&run](const Rect& r) {
        return r.left == run.left && r.right == run.right && r.bottom == run.top;
      });
      if (above != growing.end()) {
        run.top = above->top;
        growing.erase(above);
      }
      next.push_back(run);
    }
    // Rectangles that no run in this row continued are finished and are cut out now.
    for (const Rect& done : growing) dc.ExcludeClipRect(done);
    growing = std::move(next);
  }
  for (const Rect& done : growing) dc.ExcludeClipRect(done);
}

int StrokeWidth(const ViewState& view) { return view.m_fontfactor; }

int BevelLines(const ViewState& view) { return DoubleEdges(view) ? 4 : 2; }

Point LinePoint(const LineScale& scale, double fraction) {
  // Linear between the ends, rounded: zero (10, 100), full (10, 0) and fraction 0.25 give (10,
  // 75).
  return {static_cast<int>(std::lround(scale.zero.x + (scale.full.x - scale.zero.x) * fraction)),
          static_cast<int>(std::lround(scale.zero.y + (scale.full.y - scale.zero.y) * fraction))};
}

void DrawLineMarks(DeviceContext& dc, const LineScale& scale) {
  if (scale.ticks < 2) return;
  const auto mark = [&](double fraction, int length, const Pen& pen) {
    const Point from = LinePoint(scale, fraction);
    SelectedPen selectedpen(dc, pen);
    dc.MoveTo(from);
    dc.LineTo({from.x + scale.side.x * length, from.y + scale.side.y * length});
  };
  // Major marks go at k/steps, with submarks between each pair but not past the last: 5 ticks and
  // 1 submark give majors at 0, 0.25 … 1 and minors at 0.125, 0.375, 0.625 and 0.875.
  const int steps = scale.ticks - 1;
  for (int k = 0; k <= steps; ++k) {
    const double at = static_cast<double>(k) / steps;
    mark(at, scale.majorlength, scale.majorpen);
    if (k == steps) break;
    for (int m = 1; m <= scale.submarks; ++m)
      mark(at + static_cast<double>(m) / (scale.submarks + 1) / steps, scale.minorlength, scale.minorpen);
  }
}

namespace {

void KeepShown(int& ticks, int& submarks, double pixels) {
  // Ticks are capped at the most marks that `pixels` shows. Then submarks are capped so each
  // interval holds no more than its share of that most: a most of 21 with 11 ticks allows 21/10 -
  // 1 = 1 submark.
  if (ticks < 2) return;
  const int most = ShownMarks(std::numeric_limits<int>::max(), pixels);
  ticks = std::min(ticks, most);
  submarks = std::clamp(submarks, 0, std::max(most / (ticks - 1) - 1, 0));
}

}  // namespace

void KeepShownMarks(ArcScale& scale) {
  // The arc's length in pixels is its sweep in radians times the radius: 270 degrees at radius 100
  // is about 471.
  const double sweep = std::abs(scale.angle(1.0) - scale.angle(0.0));
  KeepShown(scale.ticks, scale.submarks, Radians(sweep) * scale.radius);
}

void KeepShownMarks(LineScale& scale) {
  // The larger of the two spans is used, which for an upright or level line is its whole length.
  const double length = std::max(std::abs(static_cast<double>(scale.full.x) - scale.zero.x),
                                 std::abs(static_cast<double>(scale.full.y) - scale.zero.y));
  KeepShown(scale.ticks, scale.submarks, length);
}

int RaisedBezelInset(const ViewState& view) { return DoubleEdges(view) ? 5 : 3; }

bool InsideCircle(const Rect& rect, PointF centre, double radius) {
  // Only the four corners are tested.
  const auto inside = [&](int x, int y) { return std::hypot(x - centre.x, y - centre.y) <= radius; };
  return inside(rect.left, rect.top) && inside(rect.right, rect.top) && inside(rect.left, rect.bottom) &&
         inside(rect.right, rect.bottom);
}

void DrawArcMarks(DeviceContext& dc, const ArcScale& scale) {
  if (scale.ticks < 2) return;
  // The same layout as DrawLineMarks, with each mark drawn inward from the radius by its length.
  const int steps = scale.ticks - 1;
  for (int k = 0; k <= steps; ++k) {
    const double at = static_cast<double>(k) / steps;
    DrawRadialLine(dc, scale.centre, scale.radius - scale.majorlength, scale.radius, scale.angle(at), scale.majorpen);
    if (k == steps) break;
    for (int m = 1; m <= scale.submarks; ++m) {
      const double sub = at + static_cast<double>(m) / (scale.submarks + 1) / steps;
      DrawRadialLine(dc, scale.centre, scale.radius - scale.minorlength, scale.radius, scale.angle(sub),
                     scale.minorpen);
    }
  }
}

void DrawArcLabels(DeviceContext& dc, const ArcScale& scale, std::span<const std::string> labels, double labelradius,
                   const Font& font, Colour colour) {
  // Fewer than two labels draw nothing. Label k goes at fraction k/(labels-1), so it lands on mark
  // k when the counts match.
  const int steps = static_cast<int>(labels.size()) - 1;
  if (steps < 1) return;
  for (int k = 0; k <= steps; ++k) {
    const std::string& label = labels[static_cast<std::size_t>(k)];
    const Point at = Pixel(Polar(scale.centre, labelradius, scale.angle(static_cast<double>(k) / steps)));
    DrawTextLine(dc, label, TextBoxAt(dc, label, font, at), font, colour);
  }
}

void DrawArcBand(DeviceContext& dc, const ArcScale& scale, double bandradius, int width, double from, double to,
                 Colour colour) {
  if (to <= from) return;
  // Arcs turn counter-clockwise and a scale's angle falls as it rises.
  const Rect bounds{static_cast<int>(std::lround(scale.centre.x - bandradius)),
                    static_cast<int>(std::lround(scale.centre.y - bandradius)),
                    static_cast<int>(std::lround(scale.centre.x + bandradius)),
                    static_cast<int>(std::lround(scale.centre.y + bandradius))};
  // With DialAngle, a band from 0.8 to 1.0 starts at angle(1.0) = -45 degrees and ends at
  // angle(0.8) = 9 degrees, a 54-degree counter-clockwise arc.
  const Point start = Pixel(Polar(scale.centre, bandradius, scale.angle(to)));
  const Point end = Pixel(Polar(scale.centre, bandradius, scale.angle(from)));
  // Equal ends would make a whole circle of a band too short to see.
  if (start == end) return;
  SelectedPen pen(dc, SolidPen(width, colour));
  dc.Arc(bounds, start, end);
}

void DrawArcScale(DeviceContext& dc, const ArcScale& scale, const std::optional<double>& warning,
                  std::span<const std::string> labels, double labelradius, const Font& font, Colour colour) {
  // The band is drawn before the marks so the marks lie on top. Its path runs midway along the
  // major marks, with a pen half their length wide.
  if (warning)
    DrawArcBand(dc, scale, scale.radius - scale.majorlength / 2, static_cast<int>(scale.majorlength / 2), *warning, 1.0,
                kWarningColour);
  DrawArcMarks(dc, scale);
  DrawArcLabels(dc, scale, labels, labelradius, font, colour);
}

void DrawLineLabels(DeviceContext& dc, const LineScale& scale, std::span<const std::string> labels, int edge,
                    const Font& font, Colour colour) {
  const int steps = static_cast<int>(labels.size()) - 1;
  if (steps < 1) return;
  for (int k = 0; k <= steps; ++k) {
    const std::string& label = labels[static_cast<std::size_t>(k)];
    const Rect box = TextBoxAt(dc, label, font, LinePoint(scale, static_cast<double>(k) / steps));
    // The box is first centred on the mark's point, then shifted across the line so its left edge
    // (upright scale) or top edge (level scale) sits at `edge`.
    const Rect placed = scale.side.x != 0 ? Offset(box, edge - box.left, 0) : Offset(box, 0, edge - box.top);
    DrawTextLine(dc, label, placed, font, colour);
  }
}

}  // namespace korvix
