/*
 * Reads the current value text of an ID Label for expressions and for outside readers. A lookup
 * tries the Variables first, then the kinds of kReadKinds in order through each kind's ReadValue,
 * then the reserved labels: recdata, rawdata and the system clock fields. An unknown label reads
 * as the error text; while the Run-Loop runs it also raises a warning and requests a halt. Hits
 * chooses between the LabelIndex, used only while running and rebuilt when unusable, and a scan of
 * every record. Colour changes and redraws reach only objects on the current page.
 */
#include "values/label_values.h"

#include <array>

#include "expressions/label_refs.h"
#include "texts/label_texts.h"
#include "texts/number_texts.h"

namespace korvix {
namespace {

constexpr auto& kPivotLabels = KindTraits<ScreenObjectKind::PivotTracker>::kValueLabels;

// The kinds FindLabelValue reads a value from, in the order it looks.
constexpr std::array kReadKinds = {
    ScreenObjectKind::DataWindow,    ScreenObjectKind::TextWindow,      ScreenObjectKind::InputWindow,
    ScreenObjectKind::LevelGauge,    ScreenObjectKind::DialGauge,       ScreenObjectKind::MeterGauge,
    ScreenObjectKind::VerticalGauge, ScreenObjectKind::HorizontalGauge, ScreenObjectKind::DualHandGauge,
    ScreenObjectKind::WindVane,      ScreenObjectKind::PivotTracker,    ScreenObjectKind::SignalLamp,
    ScreenObjectKind::EventCounter,  ScreenObjectKind::EventTimer,      ScreenObjectKind::ButtonArray,
    ScreenObjectKind::PIController};
// Compile-time check that every kind with a value label appears in kReadKinds.
static_assert(NamesKindsWhere([](auto tag) { return !KindTraits<decltype(tag)::value>::kValueLabels.empty(); },
                              kReadKinds),
              "every kind with a value label can be read");

// Only these three kinds can read an empty value as zero, and only when the caller passes
// zeroIfEmpty.
template <ScreenObjectKind K>
constexpr bool kReadsEmptyAsZero =
    K == ScreenObjectKind::DataWindow || K == ScreenObjectKind::LevelGauge || K == ScreenObjectKind::PIController;

constexpr const char* kIllegalOperationCaption = "Illegal Operation";
constexpr const char* kUnknownLabelStart = "An attempt to use Object ID Label \r";
constexpr const char* kUnknownLabelEnd = " which does not exist. \rKorvix will now exit Run-Loop.";

// Hexadecimal and binary values read as decimal text; others as they are.
std::string AsDecimal(const std::string& text, int base) {
  // Base 1 is parsed as hexadecimal and base 2 as binary. Any other base, empty text, and error or
  // overflow text are returned unchanged. Example: with base 1, "FF" parses to 255, which is then
  // formatted as decimal text.
  if ((base != 1 && base != 2) || text.empty() || text == kErrorText || text == kOverflowText) {
    return text;
  }
  NumberTexts numbers;
  const int32_t n = base == 1 ? numbers.ParseHexText(text) : numbers.ParseBinaryText(text);
  return FormatNumberText(n, 0);
}

}  // namespace

// A kind reads as the text it shows, hexadecimal and binary values as
// decimal; a Data Window, Level Gauge or PI-Controller that shows nothing
// reads, where asked, as a zero shaped like its offset. A kind that reads
// otherwise, or has more than one value label, has a ReadValue of its own.
template <ScreenObjectKind K>
std::string LabelValues::ReadValue(int index, int, bool zeroIfEmpty) {
  // The generic ReadValue serves only kinds with one value label and a valuetext; the others have
  // specialisations below.
  static_assert(KindTraits<K>::kValueLabels.size() == 1, "a kind of several value labels reads them in its own way");
  static_assert(
      requires(const RecordOf<K>& r) { r.valuetext; }, "a kind without a value text reads in its own way");
  const auto& record = ListOf<K>(m_doc)[index];
  if constexpr (kReadsEmptyAsZero<K>) {
    // The zero takes its shape from the record's offset, not from its empty value text.
    if (zeroIfEmpty && record.valuetext.empty()) return ZeroTextLike(record.offset);
  }
  // Only records that have an outputbase member are converted to decimal.
  if constexpr (requires { record.outputbase; }) return AsDecimal(record.valuetext, record.outputbase);
  return record.valuetext;
}

template <>
std::string LabelValues::ReadValue<ScreenObjectKind::PivotTracker>(int index, int valuelabel, bool) {
  // valuelabel indexes position, run, water and sis, in that order. The static_assert ties the
  // count to kPivotLabels, and the values come from run state.
  const PivotTexts& pivot = m_state.Pivot(index);
  const std::string* const readings[] = {&pivot.position, &pivot.run, &pivot.water, &pivot.sis};
  static_assert(std::size(readings) == kPivotLabels.size());
  return *readings[valuelabel];
}

// A Button Array reads as the title of its sub button that is down.
template <>
std::string LabelValues::ReadValue<ScreenObjectKind::ButtonArray>(int index, int, bool) {
  // The first sub button that is down, in button order, gives its title; with none down the read
  // is empty.
  for (const ButtonArrayButton& button : m_doc.m_buttonarrays[index].buttons) {
    if (button.isdown) return button.title;
  }
  return {};
}

// The refresher and the Conditionals receive *this, so they read and deliver values back through
// this object.
LabelValues::LabelValues(CKorvixDoc& doc, RunState& state, MessageSink& sink, RunLoopControl& runloop,
                         ObjectActions& actions, ScriptStarter& scripts, RandomSource& random, LookupTables& lookups)
    : m_doc(doc),
      m_state(state),
      m_sink(sink),
      m_runloop(runloop),
      m_actions(actions),
      m_refresher(*this, random, lookups),
      m_conditionals(doc, *this, scripts, random) {}

LabelValues::LabelHits LabelValues::Hits(std::string_view label) {
  // Outside a run nothing is indexed, and every lookup scans every record.
  if (!m_runloop.IsRunning()) return {};
  if (!m_index.Usable(m_doc)) m_index.Build(m_doc);
  // Find may return no records for a label it lacks; ForEachWithLabel then matches nothing.
  return {true, m_index.Find(label)};
}

void LabelValues::GetLabelValue(std::string& out, std::string_view label, bool zeroIfEmpty) {
  // out is cleared first, so an empty label reads as empty text with no report.
  out.clear();
  if (label.empty()) return;
  // Reserved labels are tried only after Variables and objects, so a project label named like one
  // of them takes precedence.
  if (FindLabelValue(out, label, zeroIfEmpty, Hits(label)) || FindReservedValue(out, label)) return;
  out = kErrorText;
  // Outside a run an unknown label gives the error text silently.
  if (m_runloop.IsRunning()) ReportUnknownLabel(label);
}

bool LabelValues::FindLabelValueQuietly(std::string& out, std::string_view label) {
  out.clear();
  if (label.empty()) return false;
  // zeroIfEmpty is always false here, so empty values read as empty text.
  return FindLabelValue(out, label, false, Hits(label)) || FindReservedValue(out, label);
}

bool LabelValues::FindLabelValue(std::string& out, std::string_view label, bool zeroIfEmpty, const LabelHits& hits) {
  bool found = false;
  // The first Variable with the label gives the value. Because found is then set, the loops below
  // run no iterations and a Variable takes precedence over any object.
  ForEachWithLabel(m_doc.m_variables, kVariableLabelSlot, label, hits, [&](int i) {
    out = m_doc.m_variables[i].valuetext;
    found = true;
    return false;
  });
  // The first object with the label gives the value, kind by kind in the
  // order of the list, each kind's value labels in their order.
  ForEachKindIn<kReadKinds>([&](auto tag) {
    constexpr ScreenObjectKind K = decltype(tag)::value;
    constexpr auto& labels = KindTraits<K>::kValueLabels;
    // n selects the value label; the loop stops once a value is found.
    for (int n = 0; n < static_cast<int>(labels.size()) && !found; ++n) {
      // The nth value label is passed as the suffix joined to each object's ID Label before
      // comparing, with its index slot from LabelSlot(K, n).
      ForEachWithLabel(
          ListOf<K>(m_doc), LabelSlot(K, n), label, hits,
          [&](int i) {
            out = ReadValue<K>(i, n, zeroIfEmpty);
            found = true;
            return false;
          },
          labels[static_cast<std::size_t>(n)]);
    }
  });
  return found;
}

bool LabelValues::FindReservedValue(std::string& out, std::string_view label) {
  const ClockTexts& clock = m_state.m_clock;
  const std::string& time = clock.m_timeseconds;
  const std::string& date = clock.m_datetext;
  // The last two characters. Time fields are two characters at 0, at 3 and at the end, so
  // "12:34:56" gives hour "12", minute "34" and second "56".
  const auto tail = [](const std::string& text) { return text.substr(text.size() - 2); };
  if (LabelsEqual(label, "recdata")) {
    out = m_state.m_recdata;
  } else if (LabelsEqual(label, "rawdata")) {
    out = m_state.m_rawdata;
  } else if (LabelsEqual(label, "systemtime")) {
    out = time;
  } else if (LabelsEqual(label, "systemhour")) {
    out = time.substr(0, 2);
  } else if (LabelsEqual(label, "systemmin")) {
    out = time.substr(3, 2);
  } else if (LabelsEqual(label, "systemsec")) {
    out = tail(time);
  } else if (LabelsEqual(label, "systemdate")) {
    out = date;
  } else if (LabelsEqual(label, "systemyear")) {
    // The year is built from "20" and the last two characters of the date text.
    out = "20" + tail(date);
  } else if (LabelsEqual(label, "systemmonth")) {
    // Month and day are the two characters at 0 and at 3 of the date text.
    out = date.substr(0, 2);
  } else if (LabelsEqual(label, "systemday")) {
    out = date.substr(3, 2);
  } else if (LabelsEqual(label, "systemdow")) {
    out = clock.m_dowtext;
  } else {
    return false;
  }
  return true;
}

void LabelValues::ReportUnknownLabel(std::string_view label) {
  // The warning names the label in quotes between the two fixed parts. The halt is requested after
  // the message is shown.
  m_sink.Show(kIllegalOperationCaption,
              std::string(kUnknownLabelStart) + "\"" + std::string(label) + "\"" + kUnknownLabelEnd,
              MessageIcon::Warning);
  m_runloop.RequestHalt();
}

// Expands the references with this object as their reader, so they resolve through GetLabelValue.
std::string LabelValues::ExpandLabelRefs(std::string_view text) { return korvix::ExpandLabelRefs(text, *this); }

// Applies the colours to every Data Window and Text Window with the label. A window is redrawn
// only when its colours actually change.
void LabelValues::SetMessageColours(const std::string& label, int foreground, int background) {
  const LabelHits hits = Hits(label);
  ForEachWithLabel(m_doc.m_datawindows, LabelSlot(ScreenObjectKind::DataWindow), label, hits, [&](int i) {
    DataWindowRecord& window = m_doc.m_datawindows[i];
    if (window.runcolor1 != foreground || window.runcolor2 != background) {
      window.runcolor1 = foreground;
      window.runcolor2 = background;
      Invalidate(ScreenObjectKind::DataWindow, i, window.page);
    }
    return true;
  });
  ForEachWithLabel(m_doc.m_textwindows, LabelSlot(ScreenObjectKind::TextWindow), label, hits, [&](int i) {
    TextWindowRecord& window = m_doc.m_textwindows[i];
    if (window.curtextcolor != foreground || window.curbgcolor != background) {
      window.curtextcolor = foreground;
      window.curbgcolor = background;
      Invalidate(ScreenObjectKind::TextWindow, i, window.page);
    }
    return true;
  });
}

void LabelValues::Invalidate(ScreenObjectKind kind, int index, int page) {
  // Objects off the current page are not redrawn; they are drawn with their current values when
  // their page is shown.
  if (OnCurrentPage(page)) m_actions.InvalidateObject(kind, index);
}

}  // namespace korvix
