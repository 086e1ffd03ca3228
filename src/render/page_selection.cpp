/*
 * Handles edit-mode selection and cursor feedback: clearing the selection, removing the focus
 * rectangles a drag left, and choosing the cursor over the page. Selection lives in each object's
 * shared run state as its `selected` flag, with `m_numselected` kept beside it as a count.
 * OnSetCursor walks the page front to back and hands over to TrackerCursor only when the
 * front-most object under the point is selected and is not an Image Box.
 */
#include "render/page_view.h"

namespace korvix {

namespace {

// The permission that moving and sizing objects needs while the lock is on.
constexpr std::size_t kMoveAndSizePermission = 0;

// Half-open test: a rectangle from left 0 to right 10 holds x = 9 but not x = 10.
bool Contains(const Rect& r, Point p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

}  // namespace

void PageView::DeselectAll() {
  ForEachObject(m_doc, [&](auto tag, int i, const auto&) {
    // Only objects that showed a selection are invalidated, so the repaint stays small.
    if (m_runstates.At(tag.value, i).selected == 0) return;
    m_window.InvalidateRect(ObjectRect({tag.value, i}), true);
    m_runstates.Edit(tag.value, i).selected = 0;
  });
  // The count is reset only after the loop, so it matches the flags just cleared.
  m_numselected = 0;
}

void PageView::CancelDragFeedback(DeviceContext& dc) {
  m_window.SetCursor(Cursor::Arrow);
  // With the drag state at 0, OnSetCursor stops forcing the move cursor.
  m_view.m_dragstate = 0;
  ForEachObject(m_doc, [&](auto tag, int i, const auto&) {
    const ObjectRunState& state = m_runstates.At(tag.value, i);
    if (state.selected == 0) return;
    // Drawing the focus rectangle again at each selected object's screen rectangle is what takes
    // away the one the drag left.
    dc.DrawFocusRect(state.screenrect);
    ObjectRect({tag.value, i});
  });
}

int PageView::TrackerCursor(Point point) {
  // Sizing handles apply only to a single selection; with none or several selected, no sizing
  // cursor is set.
  if (m_numselected != 1) return 0;
  // While the lock is on, the sizing cursors need the move-and-size permission.
  if (m_doc.m_lockon != 0 && m_doc.m_lockpermissions[kMoveAndSizePermission] == 0) return 0;
  switch (m_tracker.HitTest(point)) {
    case kHandleRight:
    case kHandleLeft: m_window.SetCursor(Cursor::SizeWE); return 1;
    case kHandleTop:
    case kHandleBottom: m_window.SetCursor(Cursor::SizeNS); return 1;
    case kHandleTopRight:
    case kHandleBottomLeft: m_window.SetCursor(Cursor::SizeNESW); return 1;
    case kHandleTopLeft:
    case kHandleBottomRight: m_window.SetCursor(Cursor::SizeNWSE); return 1;
    default: return 0;
  }
}

bool PageView::OnSetCursor(Point point) {
  // During a drag, the move cursor shows wherever the pointer is.
  if (m_view.m_dragstate != 0) {
    m_window.SetCursor(Cursor::Move);
    return true;
  }
  for (const ScreenObject& object : PageObjectsFrontToBack(m_doc)) {
    if (!Contains(ObjectRect(object), point)) continue;
    // The front-most object under the point decides; an Image Box is never
    // sized by its handles.
    if (object.kind == ScreenObjectKind::ImageBox || !IsSelected(object)) return false;
    return TrackerCursor(point) != 0;
  }
  return false;
}

}  // namespace korvix
