#pragma once

#include <QRect>

#include <vector>

#include "render/rect.h"

namespace korvix {

// Round figures as the pixels whose centres they hold, one span a row from
// the top. A figure drawn with a one-pixel pen and a clip region cut in the
// same shape both use them, so the two meet exactly.

// The ellipse inscribed in bounds. Every row keeps at least its middle
// pixel, so a flat ellipse still has a closed outline.
std::vector<QRect> EllipseRows(const Rect& bounds);

// A rectangle whose corners are quarters of an ellipse corner.cx wide and
// corner.cy high; a corner larger than the rectangle is cut to its size.
std::vector<QRect> RoundRectRows(const Rect& rect, Size corner);

// The pixels of a convex figure's rows that have no neighbour above or
// below inside it, plus both ends of every row: a closed one-pixel outline.
std::vector<QRect> RowsOutline(const std::vector<QRect>& rows);

}  // namespace korvix
