/*
 * Adapts CKorvixView to the ViewWindow interface that the drawing and the editor use. The client
 * rectangle, repainting and cursor go to the view's viewport, and the scroll extent goes to the
 * view's page extent.
 */
#include "ui/shell/page_editor_view_window.h"

#include "ui/shell/korvix_view.h"

namespace korvix {

namespace {

// NESW becomes the bottom-left to top-right diagonal cursor and NWSE the other one. The return
// after the switch covers values outside the enum.
Qt::CursorShape ShapeOf(Cursor cursor) {
  switch (cursor) {
    case Cursor::Arrow: return Qt::ArrowCursor;
    case Cursor::Move: return Qt::SizeAllCursor;
    case Cursor::SizeWE: return Qt::SizeHorCursor;
    case Cursor::SizeNS: return Qt::SizeVerCursor;
    case Cursor::SizeNESW: return Qt::SizeBDiagCursor;
    case Cursor::SizeNWSE: return Qt::SizeFDiagCursor;
  }
  return Qt::ArrowCursor;
}

}  // namespace

Rect PageEditorViewWindow::ClientRect() const {
  const QSize size = m_view.viewport()->size();
  // The origin is always 0,0 because these are viewport coordinates.
  return {0, 0, size.width(), size.height()};
}

// The paint always starts from the background, so erasing asks nothing more.
void PageEditorViewWindow::InvalidateRect(const Rect& rect, bool) {
  // update only schedules a repaint of that area; nothing is drawn immediately.
  m_view.viewport()->update(QRect(rect.left, rect.top, Width(rect), Height(rect)));
}

void PageEditorViewWindow::SetCursor(Cursor cursor) { m_view.viewport()->setCursor(ShapeOf(cursor)); }

void PageEditorViewWindow::SetScrollExtent(Size extent) { m_view.SetPageExtent(QSize(extent.cx, extent.cy)); }

}  // namespace korvix
