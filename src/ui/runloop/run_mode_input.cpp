/*
 * Turns the view's mouse and key events into calls on the run-mode controls while the Run-Loop
 * runs. OnViewEvent filters by event type and by whether a left press began on the view, passing
 * points in viewport pixels. OnKey reduces a key to one Latin-1 character. A true result means a
 * control took the event; the viewport is then repainted and the caller stops the event from
 * reaching the page editor.
 */
#include "ui/runloop/run_mode_input.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/shell/korvix_view.h"

namespace korvix {
namespace {

Point PointOf(const QMouseEvent* event) {
  // The event's fractional position is rounded to whole pixels.
  const QPoint at = event->position().toPoint();
  return {at.x(), at.y()};
}

}  // namespace

bool CRunModeInput::OnKey(QEvent* event) {
  const auto* key = static_cast<QKeyEvent*>(event);
  char c = 0;
  switch (key->key()) {
    case Qt::Key_Return:
    // Return and Enter both become a carriage return.
    case Qt::Key_Enter: c = '\r'; break;
    case Qt::Key_Escape: c = '\x1b'; break;
    case Qt::Key_Backspace: c = '\b'; break;
    default: {
      const QByteArray text = key->text().toLatin1();
      // Keys with no text, such as a lone Shift, or with more than one character are not taken and
      // go on to the page editor.
      if (text.size() != 1) return false;
      c = text[0];
    }
  }
  return m_controls.OnCharacter(c);
}

bool CRunModeInput::OnViewEvent(QEvent* event) {
  if (!m_running()) {
    // A press that was under way when the run stopped is forgotten, so moves after a restart are
    // not read as a drag.
    m_leftdown = false;
    return false;
  }
  bool used = false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    // A double click is taken as another press.
    case QEvent::MouseButtonDblClick: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return false;
      const QRect client = m_view.viewport()->rect();
      m_leftdown = true;
      used = m_controls.OnLeftButtonDown(PointOf(mouse),
                                         Rect{client.left(), client.top(), client.right() + 1, client.bottom() + 1});
      break;
    }
    case QEvent::MouseMove:
      // Moves are only passed on between a left press and its release.
      if (!m_leftdown) return false;
      used = m_controls.OnMouseMove(PointOf(static_cast<QMouseEvent*>(event)));
      break;
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton || !m_leftdown) return false;
      m_leftdown = false;
      used = m_controls.OnLeftButtonUp(PointOf(mouse));
      break;
    }
    case QEvent::KeyPress: used = OnKey(event); break;
    default: return false;
  }
  if (used) m_view.viewport()->update();
  return used;
}

}  // namespace korvix
