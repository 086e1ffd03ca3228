/*
 * Turns a chart recorder's sample memory into plot file text and back again. ChartPlotWriter
 * copies the recorded bytes in the order they were taken and builds a header of labels. It then
 * adds each sample line with its padding zeros stripped. ChartPlotReader checks the header at once
 * and copies the sample lines in chunks, and only Apply touches the recorder, memory and books.
 * The progress overloads drive a writer or reader through a callback that passes the bytes done to
 * a PlotProgress, and they give nullopt once it answers false.
 */
#include "recording/chart_plot_file.h"

#include <algorithm>
#include <vector>

#include "recording/time_stamps.h"
#include "texts/label_texts.h"
#include "texts/number_texts.h"

namespace korvix {

namespace {

constexpr std::string_view kHeaderStart = "Date,Time,";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kDateField = "date";
constexpr std::string_view kTimeField = "time";
constexpr char kNoWindowDate[] = "00/00/00";
constexpr char kNoWindowTime[] = "00:00:00.00";
constexpr std::string_view kPlotTooLargeMessage = "Error while writing to Chart Recorder memory.";
constexpr std::size_t kRecallChunk = 4096;

// Always gives at least one part: an empty line gives one empty part, "a,,b" gives "a", "", "b",
// and a trailing separator gives a trailing empty part.
std::vector<std::string_view> Split(std::string_view line, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t at = line.find(separator); at != std::string_view::npos; at = line.find(separator, start)) {
    parts.push_back(line.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(line.substr(start));
  return parts;
}

// Splitting on LF leaves the CR of a CR LF line end, which this drops so the last field compares
// and prints without it.
std::string_view WithoutCr(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The samples in the order they were taken, round the end of a wrapped
// memory.
std::string RecordedBytes(const ChartMemory& memory, const ChartMemoryBooks& books) {
  const std::string& bytes = memory.Bytes();
  // A negative book value counts as 0, so it never turns into a huge size_t.
  const std::size_t oldest = static_cast<std::size_t>(std::max(books.oldestrec, 0));
  const std::size_t write = static_cast<std::size_t>(std::max(books.writepos, 0));
  // A position beyond the memory gives no samples, and so do equal positions, even when the memory
  // has wrapped.
  if (oldest > bytes.size() || write > bytes.size() || oldest == write) return {};
  if (oldest < write) return bytes.substr(oldest, write - oldest);
  if (books.wrapped == 0) return {};
  // Example: 10 bytes, oldest 7, write 3, wrapped: bytes 7 to 9, then 0 to 2, six bytes in all.
  return bytes.substr(oldest) + bytes.substr(0, write);
}

// Date and time of one sample line, in the standard form.
StampTexts StampOf(std::string_view line) {
  // Split always gives a first field, so fields[0] exists; a line with no comma gets an empty
  // time.
  const std::vector<std::string_view> fields = Split(WithoutCr(line), ',');
  const std::string date(fields[0]);
  const std::string time(fields.size() > 1 ? fields[1] : std::string_view());
  return MsToStamp(StampToMs(date, time));
}

}  // namespace

std::string UnpaddedChartValue(std::string_view value) {
  // A value with '/' or ':' is a date or time stamp and keeps its zeros.
  if (value.find_first_of("/:") != std::string_view::npos) return std::string(value);
  std::string sign;
  if (!value.empty() && value.front() == '-') {
    sign = "-";
    value.remove_prefix(1);
  }
  while (!value.empty() && value.front() == '0') value.remove_prefix(1);
  if (value.empty()) return sign + "0";
  // Example: "-00.25" loses its sign to `sign`, then its zeros, leaving ".25", which returns as
  // "-0.25".
  if (value.front() == '.') return sign + "0" + std::string(value);
  return sign + std::string(value);
}

std::string ChartPlotText(const ChartMemory& memory, const ChartMemoryBooks& books, const ChartRecorderRecord& r) {
  // This progress never stops, so the optional always holds text when it is dereferenced.
  return *ChartPlotText(memory, books, r, [](std::size_t) { return true; });
}

ChartPlotWriter::ChartPlotWriter(const ChartMemory& memory, const ChartMemoryBooks& books, const ChartRecorderRecord& r)
    : m_recorded(RecordedBytes(memory, books)), m_text(kHeaderStart) {
  for (int f = 0; f < r.fields.Count(); ++f) {
    if (f > 0) m_text += ',';
    m_text += r.fields[f].label;
  }
  m_text += kLineEnd;
}

// A record is a line up to its LF; nothing after the last LF is no record.
bool ChartPlotWriter::Write(const std::function<bool()>& goon) {
  while (m_at < m_recorded.size()) {
    const std::size_t end = std::min(m_recorded.find('\n', m_at), m_recorded.size());
    const std::string_view line = std::string_view(m_recorded).substr(m_at, end - m_at);
    // Stepping past the LF makes the next pass start at the following line, even after Write
    // returned early.
    m_at = end + 1;
    // Each field is unpadded on its own, and the line end is rewritten as CR LF whatever the copy
    // held.
    const std::vector<std::string_view> fields = Split(WithoutCr(line), ',');
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) m_text += ',';
      m_text += UnpaddedChartValue(fields[i]);
    }
    m_text += kLineEnd;
    // Counts the line and its LF: the bytes of the copy consumed so far.
    m_done += line.size() + 1;
    if (!goon()) return false;
  }
  return true;
}

std::optional<std::string> ChartPlotText(const ChartMemory& memory, const ChartMemoryBooks& books,
                                         const ChartRecorderRecord& r, const PlotProgress& progress) {
  ChartPlotWriter writer(memory, books, r);
  bool stopped = false;
  // The return value is not needed: `stopped` records whether progress asked to stop.
  writer.Write([&] {
    stopped = !progress(writer.Done());
    return !stopped;
  });
  if (stopped) return std::nullopt;
  // The text is moved out because the writer is discarded right after.
  return std::move(writer.Text());
}

std::optional<std::string> RecallChartPlot(std::string_view text, ChartRecorderRecord& r, ChartMemory& memory,
                                           ChartMemoryBooks& books) {
  return RecallChartPlot(text, r, memory, books, [](std::size_t) { return true; });
}

ChartPlotReader::ChartPlotReader(std::string_view text) : m_text(text) {
  if (text.empty()) {
    // A refusal is kept rather than returned, so Read still runs over nothing and Apply gives the
    // message.
    m_refusal = std::string(kNoPlotDataMessage);
    return;
  }
  const std::size_t headerend = text.find('\n');
  const std::string_view header = WithoutCr(text.substr(0, headerend));
  const std::vector<std::string_view> names = Split(header, ',');
  // Split always gives one name, so names[0] exists even for a header with no comma.
  if (!LabelsEqual(Trimmed(names[0]), kDateField)) {
    m_refusal = std::string(kNoPlotDateMessage);
    return;
  }
  if (names.size() < 2 || !LabelsEqual(Trimmed(names[1]), kTimeField)) {
    m_refusal = std::string(kNoPlotTimeMessage);
    return;
  }
  for (std::size_t i = 2; i < names.size(); ++i) m_labels.emplace_back(Trimmed(names[i]));
  // The comma after the last label ends the header; it names no field.
  if (!m_labels.empty() && m_labels.back().empty() && names.back().empty()) m_labels.pop_back();
  // The count is checked only after the closing empty label is gone.
  if (m_labels.size() > static_cast<std::size_t>(kMaxChartRecorderFields)) {
    m_refusal = std::string(kTooManyPlotFieldsMessage);
    return;
  }
  // A file holding only a header reads as having no samples.
  m_lines = headerend == std::string_view::npos ? std::string_view() : text.substr(headerend + 1);
  // Leaves room for every line plus the CR LF that Apply may append, so the chunks and that ending
  // need no further allocation.
  m_samples.reserve(m_lines.size() + kLineEnd.size());
}

bool ChartPlotReader::Read(const std::function<bool()>& goon) {
  while (m_at < m_lines.size()) {
    // substr clamps the last chunk at the end; for example, 10000 bytes are taken as 4096, 4096
    // and 1808, with three calls to goon.
    m_samples += m_lines.substr(m_at, kRecallChunk);
    m_at = std::min(m_at + kRecallChunk, m_lines.size());
    if (!goon()) return false;
  }
  return true;
}

// The header and its LF count as done from the start, since the text's size minus the lines' size
// is exactly those bytes.
std::size_t ChartPlotReader::Done() const { return m_text.size() - m_lines.size() + m_at; }

std::optional<std::string> ChartPlotReader::Apply(ChartRecorderRecord& r, ChartMemory& memory,
                                                  ChartMemoryBooks& books) {
  // A refused file changes nothing.
  if (m_refusal) return m_refusal;
  // A last line without a line end gets CR LF.
  if (!m_samples.empty() && m_samples.back() != '\n') m_samples += kLineEnd;
  // The old bytes are kept so that a failed Assign can put them back; nothing else has been
  // changed before this point.
  const std::string kept = memory.Bytes();
  if (!memory.Assign(m_samples)) {
    memory.Assign(kept);
    return std::string(kPlotTooLargeMessage);
  }

  ChartRecorderFieldList fields;
  for (std::size_t n = 0; n < m_labels.size(); ++n) {
    ChartRecorderField field;
    // A label keeps its old field only when the same label sits in the same slot; a label that
    // moved counts as new.
    if (static_cast<int>(n) < r.fields.Count() && r.fields[static_cast<int>(n)].label == m_labels[n]) {
      field = r.fields[static_cast<int>(n)];
    } else {
      field.label = m_labels[n];
      field.position = FormatNumberText(r.vdivisions * 50, 2);
    }
    field.order = static_cast<int>(n);
    fields.Add(field);
  }
  r.fields = fields;
  r.windowdate = kNoWindowDate;
  r.windowtime = kNoWindowTime;
  // With no samples, the books stay reset, the memory is empty, and the window shows the zero
  // stamps.
  books = {};
  if (m_samples.empty()) return std::nullopt;

  const std::string_view data = m_samples;
  // The search starts before the final LF, so the LF it finds ends the line before the newest one.
  // Example: "a\r\nb\r\n" has size 6; searching back from 4 finds the LF at 2, so the newest line
  // starts at 3.
  const std::size_t lastline = data.rfind('\n', data.size() - 2);
  const StampTexts newest = StampOf(data.substr(lastline == std::string_view::npos ? 0 : lastline + 1));
  const StampTexts oldest = StampOf(data.substr(0, data.find('\n')));
  r.windowdate = r.lastdate = newest.date;
  r.windowtime = r.lasttime = newest.time;
  r.startdate = oldest.date;
  r.starttime = oldest.time;
  // The read mark and write position both go to the end and the memory has not wrapped, so every
  // sample counts as read.
  books.readmark = books.writepos = static_cast<int>(m_samples.size());
  return std::nullopt;
}

std::optional<std::string> RecallChartPlot(std::string_view text, ChartRecorderRecord& r, ChartMemory& memory,
                                           ChartMemoryBooks& books, const PlotProgress& progress) {
  ChartPlotReader reader(text);
  bool stopped = false;
  reader.Read([&] {
    stopped = !progress(reader.Done());
    return !stopped;
  });
  // A stopped read applies nothing and gives no message.
  if (stopped) return std::nullopt;
  return reader.Apply(r, memory, books);
}

}  // namespace korvix
