#pragma once

#include <functional>
#include <string>

#include "document/chart_recorder_record.h"
#include "editorloop/editor_loop.h"
#include "platform/message_sink.h"
#include "platform/millisecond_clock.h"
#include "recording/chart_memory.h"
#include "runstate/chart_memory_books.h"
#include "ui/kit/busy_work.h"

class QWidget;

namespace korvix {

// What the plot-file requests reach beyond the record: the recorder's
// samples and the label values that a file name may refer to.
struct ChartPlotAccess {
  std::function<ChartMemory&(int index)> memory;
  std::function<std::string(const std::string& text)> expandlabels;
};

// "Save" and "Recall" of the Chart Recorder editor. Each asks first, then
// works in slices of the loop under the busy window, with the editor taking
// no input, and returns before the work is done. The file is written, or
// the recorder changed, only once the work is complete: a cancel, a quit or
// a refused file leaves the old file or the recorder as it was. Work still
// under way when the requests end is dropped.
class ChartPlotRequests {
public:
  ChartPlotRequests(QWidget* mainwindow, ModelessEditor& editor, EditorLoop& editors, MessageSink& messages,
                    MillisecondClock& clock);

  // The arguments must outlive the requests.
  void Save(const std::string& path, const ChartMemory& memory, const ChartMemoryBooks& books,
            const ChartRecorderRecord& r);
  // `recalled` runs once the file's fields and samples are the recorder's.
  void Recall(const std::string& path, ChartMemory& memory, ChartMemoryBooks& books, ChartRecorderRecord& r,
              std::function<void()> recalled);

private:
  bool Confirmed(const char* caption, const char* question);
  // The busy window is closed by then; the editor takes input again.
  void Ended();

  ModelessEditor& m_editor;
  EditorLoop& m_editors;
  MessageSink& m_messages;
  MillisecondClock& m_clock;
  BusyWork m_work;
};

}  // namespace korvix
