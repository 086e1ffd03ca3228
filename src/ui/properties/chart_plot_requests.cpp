/*
 * Runs "Save" and "Recall" of a chart plot file as BusyWork slices under a busy window. The editor
 * window is disabled from just after the user confirms until the work ends. Save formats the chart
 * memory with a ChartPlotWriter and then replaces the file atomically. Recall loads the file into
 * a TextMemFile, parses it with a ChartPlotReader and applies the result to the record, memory and
 * books only after reading has finished. The state of a run sits in a shared pointer captured by
 * both the step and the end lambda, so it lasts across slices.
 */
#include "ui/properties/chart_plot_requests.h"

#include <memory>

#include "document/atomic_file.h"
#include "platform/text_mem_file.h"
#include "recording/chart_plot_file.h"

namespace korvix {

namespace {

constexpr const char* kSaveCaption = "Save Chart Plot to File";
constexpr const char* kSaveQuestion =
    "Caution, you are about to replace any previously saved \rdata with the current data. Do you wish to continue?";
constexpr const char* kRecallCaption = "Recall Chart Plot from File";
constexpr const char* kRecallQuestion =
    "Caution, you are about to replace any current data with the \rdata previously stored in the file. Do you wish "
    "to continue?";
constexpr const char* kSavingText = "Saving file, please wait.";
constexpr const char* kLoadingText = "Loading file, please wait.";
constexpr const char* kFileAccessCaption = "File Access Error";
constexpr const char* kWriteFailedText = "Error while writing data to file.";

std::string CouldNotOpen(const std::string& name) { return "The file " + name + " could not be opened."; }

// A plot file being read under the busy window: the reader looks into the
// loaded bytes.
struct PlotRecall {
  explicit PlotRecall(MessageSink& messages, MillisecondClock& clock) : memfile(messages, clock) {}
  TextMemFile memfile;
  std::unique_ptr<ChartPlotReader> reader;
};

}  // namespace

ChartPlotRequests::ChartPlotRequests(QWidget* mainwindow, ModelessEditor& editor, EditorLoop& editors,
                                     MessageSink& messages, MillisecondClock& clock)
    : m_editor(editor), m_editors(editors), m_messages(messages), m_clock(clock), m_work(mainwindow) {}

bool ChartPlotRequests::Confirmed(const char* caption, const char* question) {
  // Only an explicit Yes goes on; the question defaults to No.
  return m_editors.ShowMessage(caption, question, MessageIcon::Exclamation, MessageButtons::YesNoDefaultNo) ==
         MessageResult::Yes;
}

void ChartPlotRequests::Ended() { m_editor.EnableWindowAndFocus(); }

// The file is replaced in one step only once the whole text stands, so a
// cancel or a failed write keeps the plot saved before.
void ChartPlotRequests::Save(const std::string& path, const ChartMemory& memory, const ChartMemoryBooks& books,
                             const ChartRecorderRecord& r) {
  if (!Confirmed(kSaveCaption, kSaveQuestion)) return;
  m_editor.DisableWindow();
  auto writer = std::make_shared<ChartPlotWriter>(memory, books, r);
  // The busy range runs from 0 to the memory's length, and the writer's Done() count moves the
  // position along it.
  const int length = static_cast<int>(memory.Length());
  m_work.Start(
      kSavingText,
      [writer, length](CSystemBusyDlg& busy, const std::function<bool()>& intime) {
        busy.SetRange(0, length);
        // Write gets `intime` so it can stop within a slice; what it returns is what this step
        // reports to the busy work.
        const bool written = writer->Write(intime);
        busy.SetPos(static_cast<int>(writer->Done()));
        return written;
      },
      [this, writer, path](bool finished) {
        Ended();
        // On a cancel nothing has been written, so the old file stays.
        if (!finished) return;
        AtomicWriteStage stage = AtomicWriteStage::Done;
        // An empty result means the write succeeded. Otherwise `stage` picks the message: Create
        // means the file could not be opened, any other stage means the write failed.
        if (WriteFileAtomically(path, writer->Text(), &stage).empty()) return;
        m_editors.ShowMessage(kFileAccessCaption,
                              stage == AtomicWriteStage::Create ? CouldNotOpen(path) : kWriteFailedText,
                              MessageIcon::Exclamation);
      });
}

void ChartPlotRequests::Recall(const std::string& path, ChartMemory& memory, ChartMemoryBooks& books,
                               ChartRecorderRecord& r, std::function<void()> recalled) {
  if (!Confirmed(kRecallCaption, kRecallQuestion)) return;
  m_editor.DisableWindow();
  auto recall = std::make_shared<PlotRecall>(m_messages, m_clock);
  m_work.Start(
      kLoadingText,
      [recall, path](CSystemBusyDlg& busy, const std::function<bool()>& intime) {
        // The first slice loads the whole file with the busy window disabled, and enables it once
        // reading can start. A failed load returns true with no reader, and the end lambda then
        // applies nothing.
        if (!recall->reader) {
          busy.setEnabled(false);
          if (!recall->memfile.LoadTextFile(path)) return true;
          busy.setEnabled(true);
          busy.SetRange(0, static_cast<int>(recall->memfile.Size()));
          recall->reader = std::make_unique<ChartPlotReader>(recall->memfile.Bytes());
        }
        const bool read = recall->reader->Read(intime);
        busy.SetPos(static_cast<int>(recall->reader->Done()));
        return read;
      },
      [this, recall, &memory, &books, &r, recalled = std::move(recalled)](bool finished) {
        Ended();
        // A cancel and a failed load both end here, before anything touches the recorder.
        if (!finished || !recall->reader) return;
        const std::optional<std::string> refusal = recall->reader->Apply(r, memory, books);
        // `recalled` runs only when Apply returns no refusal.
        if (!refusal) return recalled();
        m_editors.ShowMessage(kFileAccessCaption, *refusal, MessageIcon::Exclamation);
      });
}

}  // namespace korvix
