/*
 * Turns an ellipse or a rounded rectangle into one pixel-high span per row, from top to bottom,
 * and derives a one-pixel outline from such spans. RoundRectRows takes its corner insets from the
 * upper rows of EllipseRows for an ellipse the size of the corner. RowsOutline accepts rows from
 * either function.
 */
#include "qtdraw/figure_rows.h"

#include <algorithm>
#include <cmath>

namespace korvix {

std::vector<QRect> EllipseRows(const Rect& bounds) {
  std::vector<QRect> rows;
  if (IsEmpty(bounds)) return rows;
  const double cx = (bounds.left + bounds.right) / 2.0;
  const double cy = (bounds.top + bounds.bottom) / 2.0;
  const double rx = Width(bounds) / 2.0;
  const double ry = Height(bounds) / 2.0;
  for (int y = bounds.top; y < bounds.bottom; ++y) {
    // Each row is sampled at its pixel centre, with dy scaled so that the ellipse's edge lies at
    // plus or minus 1.
    const double dy = (y + 0.5 - cy) / ry;
    const double half = rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
    // This is the first pixel whose centre lies within the ellipse, capped at floor(cx) so each
    // row keeps a pixel. For bounds 0..4 square, row 0 gives dy -0.75 and half 1.32, so left is 1
    // and right is 2.
    const int left = std::min(static_cast<int>(std::ceil(cx - half - 0.5)), static_cast<int>(std::floor(cx)));
    // right mirrors left about the centre, so every row is symmetric.
    const int right = bounds.left + bounds.right - 1 - left;
    rows.emplace_back(left, y, right - left + 1, 1);
  }
  return rows;
}

// The corners are the four quarters of one ellipse, so every row is inset
// alike on both sides, and the lower rows mirror the upper ones.
std::vector<QRect> RoundRectRows(const Rect& rect, Size corner) {
  std::vector<QRect> rows;
  if (IsEmpty(rect)) return rows;
  const int w = std::clamp(corner.cx, 0, Width(rect));
  const int h = std::clamp(corner.cy, 0, Height(rect));
  const std::vector<QRect> arc =
      w > 0 && h > 0 ? EllipseRows({rect.left, rect.top, rect.left + w, rect.top + h}) : std::vector<QRect>();
  // Only the upper half of the arc is used, and row k from either edge takes the inset of arc row
  // k; rows beyond the corners have no inset.
  const int arcrows = static_cast<int>(arc.size()) / 2;
  for (int y = rect.top; y < rect.bottom; ++y) {
    const int fromedge = std::min(y - rect.top, rect.bottom - 1 - y);
    const int inset = fromedge < arcrows ? arc[static_cast<std::size_t>(fromedge)].left() - rect.left : 0;
    rows.emplace_back(rect.left + inset, y, Width(rect) - 2 * inset, 1);
  }
  return rows;
}

std::vector<QRect> RowsOutline(const std::vector<QRect>& rows) {
  std::vector<QRect> outline;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const QRect& row = rows[i];
    // For the first and last rows these stay crossed, so the whole row is kept.
    int inner_left = row.right() + 1;
    int inner_right = row.left() - 1;
    if (i > 0 && i + 1 < rows.size()) {
      // The inner pixels are those covered by both neighbouring rows, excluding the row's own two
      // ends.
      inner_left = std::max({rows[i - 1].left(), rows[i + 1].left(), row.left() + 1});
      inner_right = std::min({rows[i - 1].right(), rows[i + 1].right(), row.right() - 1});
    }
    if (inner_left > inner_right) {
      outline.push_back(row);
      continue;
    }
    outline.emplace_back(row.left(), row.top(), inner_left - row.left(), 1);
    outline.emplace_back(inner_right + 1, row.top(), row.right() - inner_right, 1);
  }
  return outline;
}

}  // namespace korvix
