#pragma once

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace korvix::testing {

// What a shown window shows of one of its widgets: its backing store's
// pixels, not a paint made for the asking.
inline QImage ShownPixels(QWidget& window, QWidget& widget) {
  const QPoint at = widget.mapTo(&window, QPoint(0, 0));
  return window.screen()
      ->grabWindow(window.winId(), at.x(), at.y(), widget.width(), widget.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

}  // namespace korvix::testing
