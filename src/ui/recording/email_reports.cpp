/*
 * Builds the view's e-mail reporter. Its mail transport may report a send's result from another
 * thread, so the constructor's callback reposts each result as a queued call on this object. There
 * the sender takes it, with the popup box and the main window's minimized state to hand.
 */
#include "ui/recording/email_reports.h"

namespace korvix {

CEmailReports::CEmailReports(const EmailServerSettings& settings, PopupBox& popupbox, QWidget& mainwindow,
                             WallClock& clock, CurlMailOptions options)
    : m_settings(settings),
      m_clock(clock),
      m_mainwindow(&mainwindow),
      m_transport(std::make_unique<CurlMailTransport>(
          [this](bool failed, const std::string& text) {
            // Qt::QueuedConnection runs the lambda in this object's thread, so m_sender's result
            // handler never runs on the transport's thread.
            QMetaObject::invokeMethod(
                this, [this, failed, text] { m_sender.OnEmailSendResult(failed, text); }, Qt::QueuedConnection);
          },
          std::move(options))),
      m_sender(m_transport.get(), popupbox, [this] { return m_mainwindow && m_mainwindow->isMinimized(); }) {}

// The worker must be gone before the results it could still post lose their
// receiver.
CEmailReports::~CEmailReports() { m_transport.reset(); }

void CEmailReports::SendEmailReport(const std::string& address, const std::string& message) {
  // Each send is stamped with the clock's current time and uses the project's mail settings as
  // they stand at that moment.
  m_sender.SendEmailReport(m_clock.Now(), m_settings, address, message);
}

}  // namespace korvix
