#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace korvix {

// The part of the screen that windows may take (panels and docks left
// out) on the screen that shows `near`, else on the primary screen.
QRect AvailableArea(const QWidget* near);

// The frame the window system draws around `window`. Nothing is known of it
// before the window is shown: a usual title bar and border are reserved.
QMargins FrameMargins(const QWidget& window);

// `wanted`, shrunk where the window with `frame` around it would not fit
// into `area`.
QSize FitSize(const QRect& area, QSize wanted, const QMargins& frame);

// The geometry, frame not counted, of a window of `wanted` size centred on
// `centre`, shrunk and moved so that the window with `frame` around it lies
// whole inside `area`.
QRect FitInto(const QRect& area, QSize wanted, const QMargins& frame, QPoint centre);

}  // namespace korvix
