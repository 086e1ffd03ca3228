/*
 * Turns mouse presses, moves and releases on the page into selection changes, single-object move
 * or resize tracking, group drags and property editors. A single object is tracked here through
 * m_tracking, the start point and rectangle, and the grabbed handle. A group drag is handed to
 * CPageEditor and shows as a nonzero m_view.m_dragstate. Both fill m_feedback with the rectangles
 * to draw while the button is held, and both end on button up or in Cancel. In this file only a
 * finished single-object track stores a rectangle, through StoreTrackedRect.
 */
#include "editor/edit_mouse.h"

#include <algorithm>

#include "editor/resize_rules.h"

namespace korvix {

namespace {

// The rectangle of a base tracking step: the handle's edges follow the
// mouse, the middle moves the whole rectangle.
Rect Dragged(const Rect& start, int handle, int dx, int dy) {
  // Example: a handle for which MovesRight and MovesBottom hold, dragged by (10, -4), gives right
  // + 10 and bottom - 4, with left and top kept.
  if (handle == kHandleMiddle) return Offset(start, dx, dy);
  Rect r = start;
  if (MovesLeft(handle)) r.left += dx;
  if (MovesRight(handle)) r.right += dx;
  if (MovesTop(handle)) r.top += dy;
  if (MovesBottom(handle)) r.bottom += dy;
  return r;
}

// How far a tracked rectangle carried the point its handle was grabbed by.
Point GrabbedShift(const Rect& start, const Rect& now, int handle) {
  // The middle handle reports the shift of left and top, which is the whole shift because the
  // rectangle only moved. Example: a left-top handle with left going from 20 to 26 gives shift.x
  // 6.
  Point shift{0, 0};
  if (handle == kHandleMiddle || MovesLeft(handle)) shift.x = now.left - start.left;
  if (MovesRight(handle)) shift.x = now.right - start.right;
  if (handle == kHandleMiddle || MovesTop(handle)) shift.y = now.top - start.top;
  if (MovesBottom(handle)) shift.y = now.bottom - start.bottom;
  return shift;
}

}  // namespace

CEditMouse::CEditMouse(CKorvixDoc& doc, ViewState& view, PageView& page, ViewWindow& window, CPageEditor& editor,
                       PropertyEditors& editors)
    : m_doc(doc), m_view(view), m_page(page), m_window(window), m_editor(editor), m_editors(editors) {}

void CEditMouse::OnLButtonDown(unsigned flags, Point point) {
  // Any track or drag still running is cancelled before the new press is handled.
  if (m_tracking || m_view.m_dragstate != 0) Cancel();
  const bool toggle = (flags & (kKeyShift | kKeyControl)) != 0;
  const ScreenObject object = m_editor.HitTest(point);
  if (object.index < 0) {
    if (!toggle) m_page.DeselectAll();
    return;
  }
  CObjectTracker& tracker = m_page.m_tracker;
  // The tracker is set up around the hit object before the branches, so even a toggle click or a
  // locked click leaves it there.
  tracker.m_rect = m_editor.ObjectRect(object);
  tracker.m_allhandles = ShowsAllHandles(object.kind) ? 1 : 0;
  tracker.m_gridstep = m_view.m_gridsize;
  m_window.InvalidateRect(tracker.m_rect, false);

  if (toggle) {
    m_editor.ToggleSelected(object);
    return;
  }
  // Pressing an already selected object while several are selected drags them all; otherwise the
  // object alone becomes selected.
  if (m_editor.IsSelected(object) && m_page.m_numselected > 1) {
    if (m_editor.MovingLocked()) return;
    m_editor.BeginGroupDrag(point);
    m_start = point;
    m_window.SetCursor(Cursor::Move);
    return;
  }
  m_editor.SelectOnly(object);
  if (m_editor.MovingLocked()) return;

  const int handle = tracker.HitTest(point);
  const ResizeRule rule = ResizeRuleOf(m_doc, m_view, object);
  // A grab on the middle, or on any handle of an object that cannot be resized, becomes a plain
  // move; only a resize takes the minimum size and proportion rule.
  m_moveonly = handle == kHandleMiddle || !rule.resizable;
  m_handle = m_moveonly ? kHandleMiddle : handle;
  if (m_moveonly) {
    m_window.SetCursor(Cursor::Move);
  } else {
    tracker.m_sizemin = rule.minimum;
    tracker.m_proportion = rule.proportion;
  }
  m_object = object;
  m_start = point;
  m_startrect = tracker.m_rect;
  m_trackrect = tracker.m_rect;
  m_tracking = true;
  // Feedback starts as the unchanged rectangle, so there is something to draw before the first
  // move.
  m_feedback = {m_trackrect};
}

// While the button is held the point stays inside the window, and so does
// the point of the object it grabbed: the grid the drag snaps to may carry
// that up to a step past the pointer, and it is then set back a step.
Point CEditMouse::Kept(Point point) const {
  const Rect client = m_window.ClientRect();
  // std::max keeps the upper bound from falling below the lower one in an empty client area, which
  // std::clamp requires.
  point.x = std::clamp(point.x, client.left, std::max(client.left, client.right - 1));
  point.y = std::clamp(point.y, client.top, std::max(client.top, client.bottom - 1));
  // A single track measures the grabbed point's shift on the tracked rectangle; a group drag uses
  // the snapped group offset.
  const Point shift =
      m_tracking ? GrabbedShift(m_startrect, TrackedRect(point), m_handle) : m_editor.GroupDragOffset(point);
  const Point grabbed{m_start.x + shift.x, m_start.y + shift.y};
  const int step = m_view.m_gridsize;
  // Example: with grid 8 and client right 640, a grabbed point that would reach 642 pulls the
  // pointer x back by 8.
  if (grabbed.x >= client.right) point.x -= step;
  if (grabbed.x < client.left) point.x += step;
  if (grabbed.y >= client.bottom) point.y -= step;
  if (grabbed.y < client.top) point.y += step;
  return point;
}

Rect CEditMouse::TrackedRect(Point point) const {
  Rect rect = Dragged(m_startrect, m_handle, point.x - m_start.x, point.y - m_start.y);
  // The tracker adjusts the raw rectangle using the grid step, minimum and proportion it was given
  // on button down.
  m_page.m_tracker.AdjustRect(m_handle, rect);
  return rect;
}

void CEditMouse::OnMouseMove(Point point) {
  if (m_tracking) {
    m_trackrect = TrackedRect(Kept(point));
    m_feedback = {m_trackrect};
  } else if (m_view.m_dragstate != 0) {
    m_feedback = m_editor.GroupDragFeedback(Kept(point));
  }
}

void CEditMouse::OnLButtonUp(Point point) {
  if (m_view.m_dragstate != 0) {
    m_editor.EndGroupDrag(Kept(point));
    m_window.SetCursor(Cursor::Arrow);
    m_feedback.clear();
    return;
  }
  if (!m_tracking) return;
  // The last point goes through OnMouseMove, so what is stored matches the last feedback.
  OnMouseMove(point);
  m_tracking = false;
  m_feedback.clear();
  CObjectTracker& tracker = m_page.m_tracker;
  // The proportion goes back to free so it does not carry into the next track.
  tracker.m_proportion = CObjectTracker::kProportionFree;
  // A release at the press point, or with an unchanged rectangle, stores nothing and leaves the
  // document unmodified.
  if (point == m_start || m_trackrect == m_startrect) return;
  m_window.InvalidateRect(m_startrect, true);
  StoreTrackedRect(m_doc, m_view, m_object, m_trackrect, m_moveonly);
  // The tracker takes the object's stored rectangle rather than m_trackrect.
  tracker.m_rect = m_editor.ObjectRect(m_object);
  m_window.InvalidateRect(tracker.m_rect, false);
  m_doc.SetModifiedFlag();
}

// Ends either kind of gesture without storing anything and without marking the document modified.
void CEditMouse::Cancel() {
  m_tracking = false;
  m_page.m_tracker.m_proportion = CObjectTracker::kProportionFree;
  m_editor.CancelGroupDrag();
  m_window.SetCursor(Cursor::Arrow);
  m_feedback.clear();
}

void CEditMouse::OnKillFocus() { Cancel(); }

// Returns false when nothing was in progress, and true once it has cancelled.
bool CEditMouse::OnEscape() {
  if (!m_tracking && m_view.m_dragstate == 0) return false;
  Cancel();
  return true;
}

// A right press during a gesture only cancels it. Otherwise, unless editing is locked, a hit
// object becomes the only selection and its property editor opens, while a miss opens the page
// background editor.
void CEditMouse::OnRButtonDown(Point point) {
  if (m_tracking || m_view.m_dragstate != 0) {
    Cancel();
    return;
  }
  if (m_editor.Locked()) return;
  const ScreenObject object = m_editor.HitTest(point);
  if (object.index < 0) {
    m_editors.EditPageBackground();
    return;
  }
  m_editor.SelectOnly(object);
  m_page.m_tracker.m_rect = m_editor.ObjectRect(object);
  m_editors.OpenPropertyEditor(object.kind, object.index);
}

bool CEditMouse::CanEditProperties() const { return m_page.m_numselected == 1 && !m_editor.Locked(); }

void CEditMouse::OnEditProperties() {
  if (!CanEditProperties()) return;
  for (const ScreenObject& object : m_editor.SelectedObjects()) {
    // Setting the tracker rectangle first keeps it around the object whose editor opens.
    m_page.m_tracker.m_rect = m_editor.ObjectRect(object);
    m_editors.OpenPropertyEditor(object.kind, object.index);
  }
}

}  // namespace korvix
