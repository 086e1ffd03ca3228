// The device context's making, its selected pen, brush and position and
// their saving, and the figures and lines it paints with them.
#include "qtdraw/qt_device_context.h"

#include <QPaintDevice>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "qtdraw/figure_rows.h"
#include "qtdraw/qt_pens.h"

namespace korvix {

namespace {

// Direction of p seen from the centre of bounds, in degrees counter-clockwise
// from three o'clock on the screen.
double ScreenAngle(const Rect& bounds, Point p) {
  const double cx = (bounds.left + bounds.right) / 2.0;
  const double cy = (bounds.top + bounds.bottom) / 2.0;
  return std::atan2(cy - p.y, p.x - cx) * 180.0 / std::numbers::pi;
}

// Appends the pixels within `keep` of a one-pixel line from `from` up to but
// not including `to`. A line runs straight, so once it has left `keep` it
// never comes back, and a line from far off costs no more than its visible
// part to paint.
void AppendLinePixels(Point from, Point to, const QRect& keep, QPolygon& pixels) {
  const int dx = std::abs(to.x - from.x);
  const int dy = -std::abs(to.y - from.y);
  const int sx = from.x < to.x ? 1 : -1;
  const int sy = from.y < to.y ? 1 : -1;
  int error = dx + dy;
  Point p = from;
  bool entered = false;
  while (p != to) {
    if (keep.contains(p.x, p.y)) {
      pixels << QPoint(p.x, p.y);
      entered = true;
    } else if (entered) {
      break;
    }
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      p.x += sx;
    }
    if (twice <= dx) {
      error += dx;
      p.y += sy;
    }
  }
}

}  // namespace

QtDeviceContext::QtDeviceContext(QPaintDevice& device, int dpi)
    : QtDeviceContext(device, QRegion(0, 0, device.width(), device.height()), dpi) {}

QtDeviceContext::QtDeviceContext(QPaintDevice& device, const QRegion& cliparea, int dpi)
    : m_painter(&device), m_dpi(dpi) {
  m_painter.setRenderHint(QPainter::Antialiasing, false);
  m_cliparea = cliparea;
  m_state.fontindex = FontIndex(m_state.font);
}

QtDeviceContext::QtDeviceContext(QPaintDevice& device, Point origin, const QRegion& cliparea, int dpi)
    : QtDeviceContext(device, cliparea.intersected(QRect(origin.x, origin.y, device.width(), device.height())), dpi) {
  m_painter.translate(-origin.x, -origin.y);
}

Pen QtDeviceContext::SelectPen(const Pen& pen) { return std::exchange(m_state.pen, pen); }

Brush QtDeviceContext::SelectBrush(const Brush& brush) { return std::exchange(m_state.brush, brush); }

// What a shape's pen can paint beyond its bounds, with a pixel to spare for
// round caps and rasterising.
QRect QtDeviceContext::Reach(const Rect& bounds) const {
  const int overhang = PenPixels(m_state.pen) + 1;
  return ToQRect(Inflated(bounds, overhang, overhang));
}

QRect QtDeviceContext::Reach(std::span<const Point> points) const {
  Rect bounds{points.front().x, points.front().y, points.front().x + 1, points.front().y + 1};
  for (const Point& p : points)
    bounds = {std::min(bounds.left, p.x), std::min(bounds.top, p.y), std::max(bounds.right, p.x + 1),
              std::max(bounds.bottom, p.y + 1)};
  return Reach(bounds);
}

bool QtDeviceContext::PrepareFigure(const QRect& reach) {
  if (!ApplyClip(reach)) return false;
  m_painter.setPen(ToQPen(m_state.pen));
  m_painter.setBrush(ToQBrush(m_state.brush));
  return true;
}

// Rectangles are painted as filled bands, which are exact on every device.
void QtDeviceContext::PaintFrame(const Rect& rect) {
  const int w = PenPixels(m_state.pen);
  Rect outer = rect;
  Rect inner = Inflated(rect, -w, -w);
  if (m_state.pen.style == PenStyle::Solid) {
    // Centred on the one-pixel outline; an even width's odd pixel lies inside.
    outer = Inflated(rect, (w - 1) / 2, (w - 1) / 2);
    inner = {rect.left + w / 2 + 1, rect.top + w / 2 + 1, rect.right - 1 - w / 2, rect.bottom - 1 - w / 2};
  }
  const QColor colour = ToQColor(m_state.pen.colour);
  if (IsEmpty(inner)) {
    m_painter.fillRect(ToQRect(outer), colour);
    return;
  }
  m_painter.fillRect(ToQRect({outer.left, outer.top, outer.right, inner.top}), colour);
  m_painter.fillRect(ToQRect({outer.left, inner.bottom, outer.right, outer.bottom}), colour);
  m_painter.fillRect(ToQRect({outer.left, inner.top, inner.left, inner.bottom}), colour);
  m_painter.fillRect(ToQRect({inner.right, inner.top, outer.right, inner.bottom}), colour);
}

// In one call, as a row of an ellipse costs Qt more to set up than to fill.
// A clip region of several rectangles costs the painter a table as tall as
// the device, made when it is first drawn through, and every row a walk
// through it. In a repaint cut into a few areas, where each drawing's part
// of the clip region differs from the last, rows under a part nothing has
// drawn through yet are cut to it here instead and filled within its
// bounds: the same pixels. On a full page the part is mostly drawn through
// anyway, and cutting would only add to it.
void QtDeviceContext::FillRects(const std::vector<QRect>& rects, Colour colour) {
  m_painter.setPen(Qt::NoPen);
  m_painter.setBrush(ToQColor(colour));
  if (m_handedover || !m_clipfresh || m_clipregion.rectCount() <= 1 || WholeClip() == nullptr) {
    m_painter.drawRects(rects.data(), static_cast<int>(rects.size()));
    return;
  }
  m_cut.clear();
  for (const QRect& rect : rects) {
    if (!rect.intersects(m_clipbounds)) continue;
    for (const QRect& part : m_clipregion)
      if (const QRect piece = rect & part; !piece.isEmpty()) m_cut.push_back(piece);
  }
  if (m_cut.empty()) return;
  m_painter.setClipRect(m_clipbounds);
  m_painter.drawRects(m_cut.data(), static_cast<int>(m_cut.size()));
  m_painter.setClipRegion(m_clipregion);
}

void QtDeviceContext::Rectangle(const Rect& rect) {
  if (IsEmpty(rect) || !ApplyClip(Reach(rect))) return;
  if (m_state.brush.style == BrushStyle::Solid) m_painter.fillRect(ToQRect(rect), ToQColor(m_state.brush.colour));
  if (m_state.pen.style != PenStyle::Null) PaintFrame(rect);
}

void QtDeviceContext::Ellipse(const Rect& bounds) {
  if (IsEmpty(bounds)) return;
  if (PenPixels(m_state.pen) == 1 || m_state.pen.style == PenStyle::Null) {
    if (!ApplyClip(ToQRect(bounds))) return;
    const std::vector<QRect> rows = EllipseRows(bounds);
    if (m_state.brush.style == BrushStyle::Solid) FillRects(rows, m_state.brush.colour);
    if (m_state.pen.style != PenStyle::Null) FillRects(RowsOutline(rows), m_state.pen.colour);
    return;
  }
  if (!PrepareFigure(Reach(bounds))) return;
  m_painter.drawEllipse(FigurePath(bounds, m_state.pen));
}

void QtDeviceContext::RoundRect(const Rect& rect, Size corner) {
  if (IsEmpty(rect)) return;
  if (PenPixels(m_state.pen) == 1 || m_state.pen.style == PenStyle::Null) {
    if (!ApplyClip(ToQRect(rect))) return;
    const std::vector<QRect> rows = RoundRectRows(rect, corner);
    if (m_state.brush.style == BrushStyle::Solid) FillRects(rows, m_state.brush.colour);
    if (m_state.pen.style != PenStyle::Null) FillRects(RowsOutline(rows), m_state.pen.colour);
    return;
  }
  if (!PrepareFigure(Reach(rect))) return;
  m_painter.drawRoundedRect(FigurePath(rect, m_state.pen), corner.cx / 2.0, corner.cy / 2.0);
}

void QtDeviceContext::Polygon(std::span<const Point> points) {
  if (points.size() < 2 || !PrepareFigure(Reach(points))) return;
  QPolygon polygon;
  for (const Point& p : points) polygon << QPoint(p.x, p.y);
  m_painter.drawPolygon(polygon, Qt::OddEvenFill);
}

void QtDeviceContext::FillRect(const Rect& rect, Colour colour) {
  if (IsEmpty(rect) || !ApplyClip(ToQRect(rect))) return;
  m_painter.fillRect(ToQRect(rect), ToQColor(colour));
}

void QtDeviceContext::MoveTo(Point point) { m_state.position = point; }

void QtDeviceContext::LineTo(Point point) {
  PaintLine(m_state.position, point);
  m_state.position = point;
}

void QtDeviceContext::PaintLine(Point from, Point to) {
  if (m_state.pen.style == PenStyle::Null || from == to) return;
  const Point ends[] = {from, to};
  if (!ApplyClip(Reach(ends))) return;
  const QColor colour = ToQColor(m_state.pen.colour);
  if (PenPixels(m_state.pen) > 1) {
    // Through the pixel centres, so the stroke covers whole pixels either side.
    m_painter.setPen(ToQPen(m_state.pen));
    m_painter.drawLine(QPointF(from.x + 0.5, from.y + 0.5), QPointF(to.x + 0.5, to.y + 0.5));
    return;
  }
  if (from.y == to.y) {
    const int left = from.x < to.x ? from.x : to.x + 1;
    m_painter.fillRect(QRect(left, from.y, std::abs(to.x - from.x), 1), colour);
  } else if (from.x == to.x) {
    const int top = from.y < to.y ? from.y : to.y + 1;
    m_painter.fillRect(QRect(from.x, top, 1, std::abs(to.y - from.y)), colour);
  } else {
    QPolygon pixels;
    AppendLinePixels(from, to, m_clipbounds, pixels);
    m_painter.setPen(QPen(colour, 0));
    m_painter.drawPoints(pixels);
  }
}

// A recorder's trace is thousands of short segments: a one-pixel polyline
// is clipped once and painted as two batches, its straight runs as bands and
// its slanted segments as pixels, which leaves the same pixels as painting
// segment by segment, since they all take one colour.
void QtDeviceContext::Polyline(std::span<const Point> points) {
  if (points.size() < 2 || m_state.pen.style == PenStyle::Null) return;
  if (PenPixels(m_state.pen) > 1) {
    for (std::size_t i = 1; i < points.size(); ++i) PaintLine(points[i - 1], points[i]);
    return;
  }
  if (!ApplyClip(Reach(points))) return;
  m_bands.clear();
  m_pixels.clear();
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Point from = points[i - 1];
    const Point to = points[i];
    if (from == to) continue;
    if (from.y == to.y) {
      m_bands.emplace_back(std::min(from.x, to.x + 1), from.y, std::abs(to.x - from.x), 1);
    } else if (from.x == to.x) {
      // A trace's column goes up and down in one place: its strokes meet
      // or overlap, and one band covers them all.
      const QRect band(from.x, std::min(from.y, to.y + 1), 1, std::abs(to.y - from.y));
      QRect* previous = m_bands.empty() ? nullptr : &m_bands.back();
      if (previous != nullptr && previous->width() == 1 && previous->left() == band.left() &&
          previous->top() <= band.bottom() + 1 && band.top() <= previous->bottom() + 1)
        *previous = previous->united(band);
      else
        m_bands.push_back(band);
    } else {
      AppendLinePixels(from, to, m_clipbounds, m_pixels);
    }
  }
  if (!m_bands.empty()) FillRects(m_bands, m_state.pen.colour);
  if (!m_pixels.isEmpty()) {
    m_painter.setPen(QPen(ToQColor(m_state.pen.colour), 0));
    m_painter.drawPoints(m_pixels);
  }
}

void QtDeviceContext::Arc(const Rect& bounds, Point start, Point end) {
  if (IsEmpty(bounds) || m_state.pen.style == PenStyle::Null) return;
  const double from = ScreenAngle(bounds, start);
  double span = ScreenAngle(bounds, end) - from;
  if (span <= 0) span += 360.0;
  if (!PrepareFigure(Reach(bounds))) return;
  m_painter.setBrush(Qt::NoBrush);
  m_painter.drawArc(FigurePath(bounds, m_state.pen), static_cast<int>(std::lround(from * 16)),
                    static_cast<int>(std::lround(span * 16)));
}

void QtDeviceContext::SetPixel(Point point, Colour colour) {
  if (!ApplyClip(QRect(point.x, point.y, 1, 1))) return;
  m_painter.fillRect(QRect(point.x, point.y, 1, 1), ToQColor(colour));
}

void QtDeviceContext::SaveState() { m_saved.push_back(m_state); }

void QtDeviceContext::RestoreState() {
  if (m_saved.empty()) return;
  m_state = std::move(m_saved.back());
  m_saved.pop_back();
  m_clipapplied = false;
}

// Every other pixel of the border, on a checkerboard fixed to the device, so
// that the same frame drawn again restores what was there.
void QtDeviceContext::DrawFocusRect(const Rect& rect) {
  if (IsEmpty(rect) || !ApplyClip(ToQRect(rect))) return;
  QPolygon dots;
  const auto dot = [&dots](int x, int y) {
    if ((x + y) % 2 == 0) dots << QPoint(x, y);
  };
  for (int x = rect.left; x < rect.right; ++x) {
    dot(x, rect.top);
    if (rect.bottom - 1 > rect.top) dot(x, rect.bottom - 1);
  }
  for (int y = rect.top + 1; y < rect.bottom - 1; ++y) {
    dot(rect.left, y);
    if (rect.right - 1 > rect.left) dot(rect.right - 1, y);
  }
  m_painter.setCompositionMode(QPainter::RasterOp_NotDestination);
  m_painter.setPen(QPen(Qt::white, 0));
  m_painter.drawPoints(dots);
  m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

}  // namespace korvix
