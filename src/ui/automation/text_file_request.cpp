/*
 * Runs a list editor's Export and Import with the editor window disabled until the work ends.
 * Export asks first, writes in slices under a busy window, and saves only if writing finished.
 * Import runs its callback synchronously.
 */
#include "ui/automation/text_file_request.h"

#include <memory>

namespace korvix {

TextFileRequests::TextFileRequests(ModelessEditor& editor, QWidget* mainwindow, MessageSink& sink, std::string filename)
    : m_editor(editor), m_sink(sink), m_filename(std::move(filename)), m_work(mainwindow) {}

void TextFileRequests::Export(TextFileExport work, std::function<void()> ended) {
  m_editor.DisableWindow();
  if (!work.Agreed(m_sink)) {
    m_editor.EnableWindowAndFocus();
    return ended();
  }
  // Shared so that the step callback and the end callback both hold the export while the busy work
  // outlives this call.
  auto exported = std::make_shared<TextFileExport>(std::move(work));
  m_work.Start(
      kExportingText,
      [exported](CSystemBusyDlg& busy, const std::function<bool()>& intime) {
        busy.SetRange(0, exported->Count());
        const bool written = exported->Write(intime);
        busy.SetPos(exported->Done() - 1);
        return written;
      },
      [this, exported, ended = std::move(ended)](bool finished) {
        if (finished) exported->Save(m_filename, m_sink);
        m_editor.EnableWindowAndFocus();
        ended();
      });
}

TextFileOutcome TextFileRequests::Import(const std::function<TextFileOutcome(const TextFileJob&)>& work) {
  m_editor.DisableWindow();
  const TextFileOutcome outcome = work(TextFileJob{m_filename, m_sink});
  m_editor.EnableWindowAndFocus();
  return outcome;
}

}  // namespace korvix
