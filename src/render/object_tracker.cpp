/*
 * Implements the sizing tracker. RectTracker places up to eight square handles inside its
 * rectangle's edges, hit-tests and draws the ones its mask shows, and keeps a dragged rectangle at
 * least m_sizemin. CObjectTracker first applies that minimum, then snaps the result to the editor
 * grid and, for proportioned kinds, derives one edge so the shape stays square or two to one.
 */
#include "render/object_tracker.h"

#include "render/font_cell.h"

namespace korvix {

namespace {

constexpr int kMinimumSize = 20;
constexpr Colour kHandleColour = Grey(0);

// Half-open containment: points on the right or bottom edge lie outside.
bool Contains(const Rect& r, Point p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

}  // namespace

void RectTracker::AdjustRect(int handle, Rect& rect) {
  // Only the edge the handle drags is pushed out to meet the minimum; the opposite edge stays
  // where it is.
  if (MovesLeft(handle) && Width(rect) < m_sizemin.cx) rect.left = rect.right - m_sizemin.cx;
  if (MovesRight(handle) && Width(rect) < m_sizemin.cx) rect.right = rect.left + m_sizemin.cx;
  if (MovesTop(handle) && Height(rect) < m_sizemin.cy) rect.top = rect.bottom - m_sizemin.cy;
  if (MovesBottom(handle) && Height(rect) < m_sizemin.cy) rect.bottom = rect.top + m_sizemin.cy;
}

Rect RectTracker::GetHandleRect(int handle) const {
  const int s = m_handlesize;
  // Top and bottom handles sit centred across; left and right handles sit centred down. Corner
  // handles take the x of their own side.
  const int centrex = (m_rect.left + m_rect.right) / 2 - s / 2;
  const int centrey = (m_rect.top + m_rect.bottom) / 2 - s / 2;
  int x = m_rect.left;
  if (MovesRight(handle))
    x = m_rect.right - s;
  else if (handle == kHandleTop || handle == kHandleBottom)
    x = centrex;
  int y = m_rect.top;
  if (MovesBottom(handle))
    y = m_rect.bottom - s;
  else if (handle == kHandleLeft || handle == kHandleRight)
    y = centrey;
  return {x, y, x + s, y + s};
}

int RectTracker::HitTest(Point point) const {
  const unsigned mask = GetHandleMask();
  // Handles are tried in index order, corners first, and the first shown handle containing the
  // point wins. The middle counts only when no shown handle does.
  for (int handle = kHandleTopLeft; handle <= kHandleLeft; ++handle)
    if ((mask & (1u << handle)) != 0 && Contains(GetHandleRect(handle), point)) return handle;
  return Contains(m_rect, point) ? kHandleMiddle : kHitNothing;
}

void RectTracker::Draw(DeviceContext& dc) const {
  const unsigned mask = GetHandleMask();
  for (int handle = kHandleTopLeft; handle <= kHandleLeft; ++handle)
    if ((mask & (1u << handle)) != 0) dc.FillRect(GetHandleRect(handle), kHandleColour);
}

CObjectTracker::CObjectTracker() { m_sizemin = {kMinimumSize, kMinimumSize}; }

void CObjectTracker::AdjustRect(int handle, Rect& rect) {
  RectTracker::AdjustRect(handle, rect);
  // A grid step of zero or less is treated as 1.
  const int grid = m_gridstep > 0 ? m_gridstep : 1;
  const bool moving = handle == kHandleMiddle;
  // When sizing a two-to-one kind, x snaps to twice the grid, so a width snapped to 2 × grid
  // halves to a whole number of grid steps in height. A move uses the plain grid.
  const int xstep = !moving && m_proportion == kProportionTwoToOne ? 2 * grid : grid;
  const int ystep = grid;
  const Rect given = rect;

  rect.left = SnapExtent(rect.left, xstep);
  rect.top = SnapExtent(rect.top, ystep);
  if (moving) {
    // A move keeps the size: right follows left by the same snap shift, and bottom is the snapped
    // top plus the original height.
    rect.right = given.right + (rect.left - given.left);
    rect.bottom = rect.top + (given.bottom - given.top);
    return;
  }
  rect.right = SnapExtent(rect.right, xstep);
  rect.bottom = SnapExtent(rect.bottom, ystep);

  if (m_proportion == kProportionSquare) {
    switch (handle) {
      case kHandleTopLeft:
      // The dragged edge fixes the shape, and the other free edge is derived from it. From the
      // left, for example, a width of 60 sets top to bottom − 60. That derived edge is not snapped
      // again.
      case kHandleLeft: rect.top = rect.bottom - Width(rect); break;
      case kHandleTopRight:
      case kHandleTop: rect.right = rect.left + Height(rect); break;
      case kHandleBottomRight:
      case kHandleRight: rect.bottom = rect.top + Width(rect); break;
      case kHandleBottomLeft:
      case kHandleBottom: rect.left = rect.right - Height(rect); break;
      default: break;
    }
  } else if (m_proportion == kProportionTwoToOne) {
    switch (handle) {
      case kHandleTopLeft:
      // For a width of 100 the height becomes 50. Odd widths lose the half pixel in integer
      // division.
      case kHandleLeft: rect.top = rect.bottom - Width(rect) / 2; break;
      case kHandleTopRight:
      case kHandleTop: rect.right = rect.left + 2 * Height(rect); break;
      case kHandleBottomRight:
      case kHandleRight: rect.bottom = rect.top + Width(rect) / 2; break;
      case kHandleBottomLeft:
      case kHandleBottom: rect.left = rect.right - 2 * Height(rect); break;
      default: break;
    }
  }
}

}  // namespace korvix
