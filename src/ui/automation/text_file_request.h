#pragma once

#include <functional>
#include <string>

#include "automation/script_text_files.h"
#include "editorloop/modeless_editor.h"
#include "ui/kit/busy_work.h"

class QWidget;

namespace korvix {

// Export and Import served in a list editor's requests: the editor takes no
// input while the questions, the "System Busy" window and the messages are
// up, and has the focus back however the work ends. An export writes its
// blocks in slices of the loop under the busy window and the file only once
// all are written; an import reads the file at once. `sink` must show its
// messages directly: one shown through the editors' loop would give the
// editor its input back halfway. An export still under way when the
// requests end is dropped.
class TextFileRequests {
public:
  TextFileRequests(ModelessEditor& editor, QWidget* mainwindow, MessageSink& sink, std::string filename);

  // Returns before the export is done; `ended` runs once it ended, however.
  void Export(TextFileExport work, std::function<void()> ended);
  TextFileOutcome Import(const std::function<TextFileOutcome(const TextFileJob&)>& work);

private:
  ModelessEditor& m_editor;
  MessageSink& m_sink;
  std::string m_filename;
  BusyWork m_work;
};

}  // namespace korvix
