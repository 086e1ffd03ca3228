#pragma once

#include <QEventLoop>
#include <QTimer>

#include "runloop/view_runtime.h"

namespace korvix {

// Turns the event loop, as the program's own would, until the run has
// ended: the run's steps are events of that loop.
inline void WaitWhileRunning(ViewRuntime& runtime) {
  if (!runtime.IsRunning()) return;
  QEventLoop turning;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, &turning, [&] {
    if (!runtime.IsRunning()) turning.quit();
  });
  check.start(1);
  turning.exec();
}

}  // namespace korvix
