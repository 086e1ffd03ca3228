#pragma once

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QRect>
#include <QRectF>

#include <algorithm>

#include "render/colour.h"
#include "render/device_context.h"
#include "render/rect.h"

namespace korvix {

// Colours, rectangles, pens and brushes as Qt's painter takes them, for the
// parts of the device context.

inline QColor ToQColor(Colour colour) { return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)); }

inline QRect ToQRect(const Rect& rect) { return QRect(rect.left, rect.top, Width(rect), Height(rect)); }

inline int PenPixels(const Pen& pen) { return std::max(1, pen.width); }

// One-pixel pens are Qt's cosmetic pens; wider ones end and join round, as
// pens of drawn shapes are expected to.
inline QPen ToQPen(const Pen& pen) {
  if (pen.style == PenStyle::Null) return QPen(Qt::NoPen);
  if (PenPixels(pen) == 1) return QPen(ToQColor(pen.colour), 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  return QPen(ToQColor(pen.colour), PenPixels(pen), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

inline QBrush ToQBrush(const Brush& brush) {
  if (brush.style == BrushStyle::Null) return QBrush(Qt::NoBrush);
  return QBrush(ToQColor(brush.colour));
}

// The path that a figure's pen follows. A one-pixel outline covers the
// columns left to right - 1. A wider pen is centred on that outline, except
// an inside-frame pen, whose outer edge lies on the bounds. Qt fills the
// pixels whose centres a wide stroke covers.
inline QRectF FigurePath(const Rect& bounds, const Pen& pen) {
  const int w = PenPixels(pen);
  if (w == 1) return QRectF(bounds.left, bounds.top, Width(bounds) - 1, Height(bounds) - 1);
  if (pen.style == PenStyle::InsideFrame)
    return QRectF(bounds.left + w / 2.0, bounds.top + w / 2.0, Width(bounds) - w, Height(bounds) - w);
  return QRectF(bounds.left + 0.5, bounds.top + 0.5, Width(bounds) - 1, Height(bounds) - 1);
}

}  // namespace korvix
