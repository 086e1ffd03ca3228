#include "ui/kit/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace korvix {

QRect AvailableArea(const QWidget* near) {
  const QScreen* screen = near ? near->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

QMargins FrameMargins(const QWidget& window) {
  if (!window.isVisible()) return {8, 40, 8, 8};
  const QRect inner = window.geometry();
  const QRect outer = window.frameGeometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

QSize FitSize(const QRect& area, QSize wanted, const QMargins& frame) {
  return wanted.boundedTo(area.marginsRemoved(frame).size());
}

QRect FitInto(const QRect& area, QSize wanted, const QMargins& frame, QPoint centre) {
  const QRect inside = area.marginsRemoved(frame);
  QRect placed(QPoint(), FitSize(area, wanted, frame));
  placed.moveCenter(centre);
  // Left and top last, so that a window as large as the area starts at its
  // corner, where the title bar stays in reach.
  placed.moveRight(std::min(placed.right(), inside.right()));
  placed.moveBottom(std::min(placed.bottom(), inside.bottom()));
  placed.moveLeft(std::max(placed.left(), inside.left()));
  placed.moveTop(std::max(placed.top(), inside.top()));
  return placed;
}

}  // namespace korvix
