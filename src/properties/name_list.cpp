/*
 * Builds the name list that property checks take as namelist: one string of header lines such as
 * "<Variables>", each followed by entry lines made of kNameListEntryStart, a label and
 * kNameListLineEnd. Groups come in the fixed order of the two kind arrays, with Variables and the
 * Global Variables between them and user Scripts last. A group with no labels gets no header,
 * except the Global Variables, which always appear. Entries are sorted case-insensitively within
 * each run, and equal labels keep document order. SortNameEntries re-sorts a run of such lines,
 * and ChartRecorderNameOffers gives a Chart Recorder the labels it does not yet use.
 */
#include "properties/name_list.h"

#include <algorithm>
#include <array>

#include "document/kind_traits.h"
#include "texts/label_texts.h"
#include "values/value_refresh.h"

namespace korvix {
namespace {

constexpr const char* kPivotLampSuffixes[] = {".run", ".water", ".sis"};

// Only ASCII A to Z are folded. Other bytes compare as unsigned values, so any byte above 127
// sorts after every ASCII character.
char FoldLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SortsBefore(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(FoldLower(x)) < static_cast<unsigned char>(FoldLower(y));
  });
}

// The label of an entry line, without its TAB and its line end.
std::string_view EntryName(std::string_view line) {
  // Either end may be missing, as on a last line with no line end, and is then left alone.
  if (!line.empty() && line.front() == kNameListEntryStart) line.remove_prefix(1);
  if (!line.empty() && line.back() == kNameListLineEnd) line.remove_suffix(1);
  return line;
}

template <class List>
void AddLabels(std::vector<std::string_view>& labels, const List& list) {
  for (const auto& record : list) labels.push_back(record.idlabel);
}

void AddVariablesOfFormat(std::vector<std::string_view>& labels, const VariableList& variables, int format) {
  for (const VariableRecord& variable : variables) {
    if (variable.valueformat == format) labels.push_back(variable.idlabel);
  }
}

std::vector<std::string> PivotLampNames(const PivotTrackerList& trackers) {
  std::vector<std::string> names;
  for (const PivotTrackerRecord& tracker : trackers) {
    // Each Pivot Tracker adds three lamp names, its ID Label with each suffix; for example, P1
    // gives P1.run, P1.water and P1.sis.
    for (const char* suffix : kPivotLampSuffixes) names.push_back(tracker.idlabel + suffix);
  }
  return names;
}

void AppendHeader(std::string& list, std::string_view header) {
  list += header;
  list += kNameListLineEnd;
}

// The sort keeps equal labels in document order, as the user placed them.
void AppendEntries(std::string& list, std::vector<std::string_view> labels, bool sorted) {
  // The labels arrive by value, so sorting never reorders the caller's vector. With sorted false
  // the given order stays, as the Global Variables need.
  if (sorted) std::stable_sort(labels.begin(), labels.end(), SortsBefore);
  for (const std::string_view label : labels) {
    list += kNameListEntryStart;
    list += label;
    list += kNameListLineEnd;
  }
}

template <class List>
void AppendKind(std::string& list, std::string_view header, const List& records) {
  // A kind with no records gets no header at all.
  if (records.Count() == 0) return;
  AppendHeader(list, header);
  std::vector<std::string_view> labels;
  AddLabels(labels, records);
  AppendEntries(list, std::move(labels), true);
}

template <ScreenObjectKind K>
std::string KindHeader() {
  return "<" + std::string(KindTraits<K>::kPluralName) + ">";
}

void AppendTally(std::string& list, std::string_view header, const std::vector<std::string_view>& labels) {
  if (labels.empty()) return;
  AppendHeader(list, header);
  AppendEntries(list, labels, true);
}

// The list shows its kinds in these groups, in this order, the Variables
// between the two; every kind whose objects have ID Labels has a group.
constexpr std::array kGroupsBeforeVariables = {
    ScreenObjectKind::DataWindow,    ScreenObjectKind::TextWindow,      ScreenObjectKind::InputWindow,
    ScreenObjectKind::LevelGauge,    ScreenObjectKind::DialGauge,       ScreenObjectKind::MeterGauge,
    ScreenObjectKind::VerticalGauge, ScreenObjectKind::HorizontalGauge, ScreenObjectKind::DualHandGauge,
    ScreenObjectKind::WindVane,      ScreenObjectKind::PivotTracker,    ScreenObjectKind::SignalLamp,
    ScreenObjectKind::EventCounter,  ScreenObjectKind::EventTimer,      ScreenObjectKind::ButtonArray,
    ScreenObjectKind::PIController};
constexpr std::array kGroupsAfterVariables = {ScreenObjectKind::ChartRecorder};
static_assert(NamesKindsWhere([](auto tag) { return !KindTraits<decltype(tag)::value>::kLabelPrefix.empty(); },
                              kGroupsBeforeVariables, kGroupsAfterVariables),
              "the name list has a group for every kind with ID Labels");

// The Signal Lamps' group also holds the Pivot Trackers' lamps; the Event
// Counters' and Event Timers' the Variables of their format.
template <ScreenObjectKind K>
void AppendGroup(std::string& list, const CKorvixDoc& doc) {
  if constexpr (K == ScreenObjectKind::SignalLamp) {
    // The header appears when either list has members. Signal Lamps and Pivot lamps are sorted as
    // two separate runs, so every Pivot lamp follows all the Signal Lamps.
    if (doc.m_signallamps.Count() == 0 && doc.m_pivottrackers.Count() == 0) return;
    AppendHeader(list, KindHeader<K>());
    std::vector<std::string_view> lamps;
    AddLabels(lamps, doc.m_signallamps);
    AppendEntries(list, std::move(lamps), true);
    const std::vector<std::string> pivotlamps = PivotLampNames(doc.m_pivottrackers);
    // The views point into pivotlamps, which lives until the group is written.
    AppendEntries(list, {pivotlamps.begin(), pivotlamps.end()}, true);
  } else if constexpr (K == ScreenObjectKind::EventCounter || K == ScreenObjectKind::EventTimer) {
    std::vector<std::string_view> labels;
    AddLabels(labels, ListOf<K>(doc));
    // Variables of the kind's format join the object labels before the sort, so the two interleave
    // in one run.
    AddVariablesOfFormat(labels, doc.m_variables,
                         K == ScreenObjectKind::EventCounter ? kVariableCounter : kVariableTimer);
    AppendTally(list, KindHeader<K>(), labels);
  } else {
    AppendKind(list, KindHeader<K>(), ListOf<K>(doc));
  }
}

}  // namespace

std::string BuildNameList(const CKorvixDoc& doc) {
  std::string list;
  // ForEachKindIn calls AppendGroup once per kind in array order, so the arrays fix the group
  // order.
  ForEachKindIn<kGroupsBeforeVariables>([&](auto tag) { AppendGroup<decltype(tag)::value>(list, doc); });
  AppendKind(list, "<Variables>", doc.m_variables);

  AppendHeader(list, "<Global Variables>");
  // Unsorted, so the Global Variables keep the order of kGlobalVariableNames.
  AppendEntries(list, {kGlobalVariableNames.begin(), kGlobalVariableNames.end()}, false);

  ForEachKindIn<kGroupsAfterVariables>([&](auto tag) { AppendGroup<decltype(tag)::value>(list, doc); });

  // Every Conditional owns one action Script; only Scripts beyond those can
  // be ones the user wrote.
  if (doc.m_scripts.Count() > doc.m_conditionals.Count()) {
    AppendHeader(list, "<Scripts>");
    std::vector<std::string_view> scripts;
    for (const ScriptRecord& script : doc.m_scripts) {
      // Scripts whose label ends in kActionScriptMarker are left out, while an unlabelled Script
      // is kept. The header stays even when every Script is left out.
      if (script.idlabel.empty() || script.idlabel.back() != kActionScriptMarker) {
        scripts.push_back(script.idlabel);
      }
    }
    AppendEntries(list, std::move(scripts), true);
  }
  return list;
}

std::string SortNameEntries(std::string_view run) {
  std::vector<std::string_view> lines;
  while (!run.empty()) {
    // Each piece runs through its line end. A last piece with none is taken whole, because min
    // caps npos at the final character. For example, with L as the line end, "xL" followed by "y"
    // splits into "xL" and "y".
    const size_t end = std::min(run.find(kNameListLineEnd), run.size() - 1);
    lines.push_back(run.substr(0, end + 1));
    run.remove_prefix(end + 1);
  }
  std::stable_sort(lines.begin(), lines.end(),
                   [](std::string_view a, std::string_view b) { return SortsBefore(EntryName(a), EntryName(b)); });
  std::string sorted;
  for (const std::string_view line : lines) sorted += line;
  return sorted;
}

std::vector<std::string> ChartRecorderNameOffers(const CKorvixDoc& doc, int recorder) {
  // recorder must index an existing Chart Recorder. Its fields hold the labels it already records.
  const ChartRecorderFieldList& fields = doc.m_chartrecorders[recorder].fields;
  std::vector<std::string_view> labels;
  for (const VariableRecord& variable : doc.m_variables) {
    // Text-format Variables are never offered.
    if (variable.valueformat != kVariableText) labels.push_back(variable.idlabel);
  }
  AddLabels(labels, doc.m_datawindows);
  AddLabels(labels, doc.m_inputwindows);
  AddLabels(labels, doc.m_levelgauges);
  AddLabels(labels, doc.m_dialgauges);
  AddLabels(labels, doc.m_metergauges);
  AddLabels(labels, doc.m_vertgauges);
  AddLabels(labels, doc.m_horzgauges);
  AddLabels(labels, doc.m_dualhandgauges);
  AddLabels(labels, doc.m_windvanes);
  AddLabels(labels, doc.m_pivottrackers);
  const std::vector<std::string> pivotlamps = PivotLampNames(doc.m_pivottrackers);
  // labels now holds views into pivotlamps, which must outlive the loop below.
  labels.insert(labels.end(), pivotlamps.begin(), pivotlamps.end());
  AddLabels(labels, doc.m_signallamps);
  AddLabels(labels, doc.m_eventcounters);
  AddLabels(labels, doc.m_eventtimers);
  AddLabels(labels, doc.m_picontrollers);

  std::vector<std::string> offers;
  for (const std::string_view label : labels) {
    // A label the recorder already holds, as LabelsEqual judges, is dropped. The rest stay in
    // document order, unsorted.
    const bool taken = std::any_of(fields.begin(), fields.end(),
                                   [label](const auto& field) { return LabelsEqual(field.label, label); });
    if (!taken) offers.emplace_back(label);
  }
  return offers;
}

}  // namespace korvix
