/*
 * Ties the editor loop to Qt: a zero-time single-shot timer runs its serves, an application-wide
 * event filter turns editor-window events into serve requests, and a socket notifier reads port
 * bytes between serves. WatchPort runs after each serve and each editor change to decide whether
 * the notifier listens.
 */
#include "ui/kit/editor_wake.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "ui/kit/modeless_editor_dialog.h"

namespace korvix {

EditorWake::EditorWake(EditorLoop& loop, ComLink& link) : m_loop(loop), m_link(link) {
  m_serve.setSingleShot(true);
  m_serve.setInterval(0);
  connect(&m_serve, &QTimer::timeout, this, &EditorWake::ServeNow);
  m_loop.SetServeAsker([this] { AskServe(); });
  QCoreApplication::instance()->installEventFilter(this);
}

EditorWake::~EditorWake() {
  // The application may already be gone; the loop's asker is cleared so the loop never calls back
  // into a destroyed object.
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
  m_loop.SetServeAsker({});
}

void EditorWake::AskServe() {
  // A pending timer absorbs further asks, so a burst of events yields one serve.
  if (m_loop.OpenEditors() > 0 && !m_serve.isActive()) m_serve.start();
}

void EditorWake::EditorsChanged() {
  WatchPort();
  AskServe();
}

void EditorWake::ServeNow() {
  if (m_port) m_port->setEnabled(false);
  m_loop.Serve();
  WatchPort();
}

void EditorWake::OnPortByte() {
  // A byte arriving inside a serve's nested loop is left unread; the WatchPort after that serve
  // turns the notifier back on.
  if (m_loop.Serving()) {
    m_port->setEnabled(false);
    return;
  }
  m_loop.ReadPort();
  AskServe();
}

void EditorWake::WatchPort() {
  const int descriptor = m_loop.WatchesPort() && !m_loop.Serving() ? m_link.PortDescriptor() : -1;
  if (descriptor < 0) {
    if (m_port) m_port->setEnabled(false);
    return;
  }
  if (!m_port || m_port->socket() != descriptor) {
    m_port = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    connect(m_port.get(), &QSocketNotifier::activated, this, &EditorWake::OnPortByte);
  }
  m_port->setEnabled(true);
}

// What the user does in an editor, and what the program does to one, comes
// to its window as events: after each of them the editors' buttons follow.
bool EditorWake::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Quit && watched == QCoreApplication::instance()) {
    m_loop.Quit();
  } else if (m_loop.OpenEditors() > 0 && watched->isWidgetType() &&
             qobject_cast<ModelessEditorDialog*>(static_cast<QWidget*>(watched)->window())) {
    AskServe();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace korvix
