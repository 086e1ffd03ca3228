#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <string>

#include "platform/millisecond_clock.h"
#include "ui/kit/system_busy_dlg.h"

class QWidget;

namespace korvix {

// Long work behind the "System Busy" window, done in slices: each slice is
// one event of the loop that does a bounded part of the work and returns,
// so the port is read, the windows paint and Cancel answers in between.
// Nothing of it pumps events.
class BusyWork final : public QObject {
  Q_OBJECT

public:
  // Does the next part of the work, going on while `intime()` holds; true
  // once the work is complete.
  using Slice = std::function<bool(CSystemBusyDlg& busy, const std::function<bool()>& intime)>;
  // Runs after the window closed: `finished` is false when the user
  // cancelled or closed the window.
  using Done = std::function<void(bool finished)>;

  explicit BusyWork(QWidget* mainwindow);
  // Work still under way is dropped: no slice and no `done` runs any more.
  ~BusyWork() override;

  // Shows the window with `text` and runs the first slice once the loop
  // had its turn. One work at a time.
  void Start(const std::string& text, Slice slice, Done done);
  // Drops the work under way as the destructor does.
  void Abandon();

private:
  // The longest a slice should keep the loop: well below the 100 ms in
  // which the progress must show.
  static constexpr uint32_t kSliceMs = 10;

  void RunSlice();

  QWidget* m_mainwindow;
  // The main window deletes its children as it goes.
  QPointer<CSystemBusyDlg> m_busy;
  Slice m_slice;
  Done m_done;
  QTimer m_next;
  MonotonicClock m_clock;
};

}  // namespace korvix
