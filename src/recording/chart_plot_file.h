#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/chart_recorder_record.h"
#include "recording/chart_memory.h"
#include "runstate/chart_memory_books.h"

namespace korvix {

inline constexpr std::string_view kNoPlotDataMessage = "File does not contain any data.";
inline constexpr std::string_view kNoPlotDateMessage = "Illegal file format. No date found";
inline constexpr std::string_view kNoPlotTimeMessage = "Illegal file format. No time found";
inline constexpr std::string_view kTooManyPlotFieldsMessage = "Illegal file format. More than 10 data fields found";

// A recorded value as a plot file shows it: stamps unchanged, numbers
// without the zeros the memory pads them with ("0005" is 5, "-012" is -12,
// "01.5" is 1.5, "-000" is -0), other texts unchanged.
std::string UnpaddedChartValue(std::string_view value);

// The whole plot file of a recorder: the header "Date,Time," with the
// fields' labels, then its samples from the oldest complete one to the
// newest, every line ended by CR LF.
std::string ChartPlotText(const ChartMemory& memory, const ChartMemoryBooks& books, const ChartRecorderRecord& r);

// Told how many bytes of the samples are done, between records or chunks;
// false stops the work.
using PlotProgress = std::function<bool(std::size_t done)>;

// Writes a recorder's plot file a record at a time. The header and a copy
// of the samples are taken at the start, so the recorder may go on.
class ChartPlotWriter {
public:
  ChartPlotWriter(const ChartMemory& memory, const ChartMemoryBooks& books, const ChartRecorderRecord& r);

  // Writes records, asking `goon` after each; true once all are written.
  bool Write(const std::function<bool()>& goon);
  // Bytes of the samples done.
  std::size_t Done() const { return m_done; }
  std::string& Text() { return m_text; }

private:
  std::string m_recorded;
  std::size_t m_at = 0;
  std::size_t m_done = 0;
  std::string m_text;
};

// ChartPlotText asking `progress` after every record; nothing once it stopped.
std::optional<std::string> ChartPlotText(const ChartMemory& memory, const ChartMemoryBooks& books,
                                         const ChartRecorderRecord& r, const PlotProgress& progress);

// Takes a plot file's text into the recorder: its header's labels become
// the data fields (a label that stays in its slot keeps its colour and
// scales), its lines the samples, and the window shows the newest one. The
// header is read tolerantly (blanks and case do not matter in "Date" and
// "Time", a header ended by LF alone keeps its last label) and a last line
// without a line end gets one. A refused file leaves recorder and memory as
// they were and gives the message.
std::optional<std::string> RecallChartPlot(std::string_view text, ChartRecorderRecord& r, ChartMemory& memory,
                                           ChartMemoryBooks& books);

// Reads a plot file's text a part at a time and changes nothing until it is
// applied: the header at once, then the samples in chunks of 4096 bytes.
// `text` must outlive the reader.
class ChartPlotReader {
public:
  explicit ChartPlotReader(std::string_view text);

  // Takes samples in, asking `goon` after each chunk; true once all are in.
  bool Read(const std::function<bool()>& goon);
  // Bytes of `text` done.
  std::size_t Done() const;
  // Once read: the file into the recorder as RecallChartPlot, or the refusal.
  std::optional<std::string> Apply(ChartRecorderRecord& r, ChartMemory& memory, ChartMemoryBooks& books);

private:
  std::string_view m_text;
  std::optional<std::string> m_refusal;
  std::vector<std::string> m_labels;
  std::string_view m_lines;
  std::size_t m_at = 0;
  std::string m_samples;
};

// RecallChartPlot asking `progress` after every chunk with the bytes of
// `text` done; once it stopped, recorder and memory stay as they were and
// there is no message.
std::optional<std::string> RecallChartPlot(std::string_view text, ChartRecorderRecord& r, ChartMemory& memory,
                                           ChartMemoryBooks& books, const PlotProgress& progress);

}  // namespace korvix
