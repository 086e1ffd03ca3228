/*
 * Registers Run-Loop > Web Logging on the main frame and runs its dialog. The dialog opens on the
 * fields loaded from the document. Only an accepted dialog stores its fields back into the
 * document and marks it modified.
 */
#include "ui/recording/web_logging_command.h"

#include "app/command_ids.h"
#include "ui/shell/main_frame.h"

namespace korvix {

namespace {
constexpr char kWebLoggingText[] = "Web Logging";
}  // namespace

// When no trial is given, Test runs RunWebLogTest on the entered FTP target.
CWebLoggingCommand::CWebLoggingCommand(CMainFrame& frame, CKorvixDoc& doc, MessageSink& messages, ColourChooser chooser,
                                       std::function<bool()> editable, FtpSettingsTrial trial)
    : m_frame(frame),
      m_doc(doc),
      m_messages(messages),
      m_chooser(std::move(chooser)),
      m_editable(std::move(editable)),
      m_trial(trial ? std::move(trial) : [](const FtpTarget& target) { return RunWebLogTest(target); }) {
  m_frame.AddCommand(kRunLoopMenu, ID_RUNLOOP_WEBLOGGING, kWebLoggingText, [this] { OnRunLoopWebLogging(); });
}

void CWebLoggingCommand::OnRunLoopWebLogging() {
  // While m_editable returns false, the command does nothing.
  if (!m_editable()) return;
  CWebLoggingDlg dialog(&m_frame, m_messages, m_chooser, LoadWebLoggingFields(m_doc), m_trial);
  // Cancelling leaves the document and its modified flag untouched.
  if (dialog.exec() != QDialog::Accepted) return;
  StoreWebLoggingFields(dialog.Fields(), m_doc);
  m_doc.SetModifiedFlag();
}

}  // namespace korvix
