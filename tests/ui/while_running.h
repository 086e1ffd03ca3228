#pragma once

#include <QEventLoop>
#include <QTimer>

#include <functional>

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

// Turns the event loop until `done` holds: work that runs in slices of the
// loop goes on after the call that started it returned.
inline void TurnUntil(const std::function<bool()>& done) {
  if (done()) return;
  QEventLoop turning;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, &turning, [&] {
    if (done()) turning.quit();
  });
  check.start(1);
  turning.exec();
}

}  // namespace korvix
