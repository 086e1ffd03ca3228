#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <memory>

#include "comms/com_link.h"
#include "editorloop/editor_loop.h"

namespace korvix {

// Serves the open modeless editors from the application's own loop. A window
// that raised a request or closed, and every event of an editor's window,
// ask for a serve on a zero-time timer, so the handler that asked has
// returned before the loop runs; a byte on the port, while the editors must
// read it, is read at once and served after. The application's quit ends the
// editors.
class EditorWake final : public QObject {
public:
  EditorWake(EditorLoop& loop, ComLink& link);
  ~EditorWake() override;

  void AskServe();
  // After an editor opened or ended: the port watch follows.
  void EditorsChanged();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void ServeNow();
  void OnPortByte();
  // Unread bytes keep the descriptor readable: the notifier is off during a
  // serve, or it would spin a message box's loop.
  void WatchPort();

  EditorLoop& m_loop;
  ComLink& m_link;
  QTimer m_serve;
  std::unique_ptr<QSocketNotifier> m_port;
};

}  // namespace korvix
