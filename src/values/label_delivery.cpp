/*
 * Delivers a value to every Variable and screen object that bears an ID Label, and turns values
 * delivered to "Conditional" into Signal Lamp, Event Counter and Event Timer triggers.
 * DeliverLabelValue is the entry point. It bounds recursion, routes trigger values to
 * DeliverTrigger, and otherwise has StoreByLabel write the Variables and then each kind of
 * kStoredKinds through that kind's StoreValue. After storing, it sets the Button Array action and
 * runs the Conditionals that watch the label. A polled kind's StoreValue hands its converted
 * reading to the object's forward label by calling DeliverLabelValue again, so the shared m_depth
 * counter bounds the whole chain.
 */
#include <array>
#include <optional>

#include "expressions/label_refs.h"
#include "texts/label_texts.h"
#include "texts/number_texts.h"
#include "values/label_values.h"
#include "values/value_conversion.h"

namespace korvix {
namespace {

// Strips spaces only, at both ends. Text that is empty or all spaces gives empty. Example: "  12 "
// gives first = 2 and last = 3, so substr(2, 2) is "12".
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Error and overflow texts are passed on as they are by the stores that check this, instead of
// being cleaned as numbers.
bool IsSpecial(const std::string& value) { return value == kErrorText || value == kOverflowText; }

// Text that CleanNumericText cannot clean is stored as the error text.
std::string CleanedOrError(const std::string& value) {
  const std::optional<std::string> clean = CleanNumericText(value);
  return clean ? *clean : std::string(kErrorText);
}

// An Event Timer shows a delivered duration in its own time format.
void StoreTimer(EventTimerRecord& timer, const std::string& value) {
  // The error or overflow text is shown as it is, and elapsedms keeps its previous count.
  if (IsSpecial(value)) {
    timer.valuetext = value;
    return;
  }
  // The value is cleaned as a time, not as a plain number.
  const std::optional<std::string> clean = CleanNumericText(value, NumberFormat::Time);
  if (!clean) {
    timer.valuetext = kErrorText;
    return;
  }
  NumberTexts numbers;
  const int32_t ms = numbers.ParseMilliText(*clean);
  // ParseMilliText reports overflow through the flag rather than its result, so the result is
  // ignored here.
  if (numbers.m_overflow) {
    timer.valuetext = kOverflowText;
    return;
  }
  // elapsedms changes only on a good parse, so an error or overflow leaves the timer's count where
  // it was.
  timer.elapsedms = ms;
  timer.valuetext = FormatDuration(ms, timer.timeformat);
}

// Increments the referenced counter on construction and decrements it on destruction. Every return
// from DeliverLabelValue, including returns from nested deliveries, therefore restores the depth.
class DepthGuard {
public:
  explicit DepthGuard(int& depth) : m_depth(++depth) {}
  ~DepthGuard() { --m_depth; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

private:
  int& m_depth;
};

// The kinds StoreByLabel gives a delivered value, in the order it gives it,
// and those that take it otherwise: a Signal Lamp through the "Conditional"
// triggers, a Button Array as the sub button it selects.
constexpr std::array kStoredKinds = {
    ScreenObjectKind::DataWindow,    ScreenObjectKind::TextWindow,      ScreenObjectKind::InputWindow,
    ScreenObjectKind::LevelGauge,    ScreenObjectKind::DialGauge,       ScreenObjectKind::MeterGauge,
    ScreenObjectKind::VerticalGauge, ScreenObjectKind::HorizontalGauge, ScreenObjectKind::DualHandGauge,
    ScreenObjectKind::WindVane,      ScreenObjectKind::PivotTracker,    ScreenObjectKind::EventCounter,
    ScreenObjectKind::EventTimer,    ScreenObjectKind::PIController};
// The compile-time check below holds the two lists to the rule its message states, so a new kind
// with a value label must be added to one of them.
constexpr std::array kKindsTakingOtherwise = {ScreenObjectKind::SignalLamp, ScreenObjectKind::ButtonArray};
static_assert(NamesKindsWhere([](auto tag) { return !KindTraits<decltype(tag)::value>::kValueLabels.empty(); },
                              kStoredKinds, kKindsTakingOtherwise),
              "every kind with a value label takes a delivered value");

}  // namespace

// An empty label is ignored. TimeOutCommand relies on this when a command kind has no label to
// report to.
void LabelValues::DeliverLabelValue(const std::string& label, const std::string& value) {
  if (label.empty()) return;
  // Beyond kMaxDeliveryDepth the delivery is dropped without effect and counted for DeliveryCuts.
  if (m_depth >= kMaxDeliveryDepth) {
    ++m_cuts;
    return;
  }
  DepthGuard guard(m_depth);
  // An empty value sent to "Conditional" is not a trigger; it falls through and is stored like any
  // other label.
  if (!value.empty() && (LabelsEqual(label, "Conditional") || LabelsEqual(label, "Conditionals"))) {
    DeliverTrigger(value);
    return;
  }
  StoreByLabel(label, value);
  // The Button Array action is set on every stored delivery, after the objects have their values.
  m_actions.SetButtonArrayAction(label, value);
  // Outside a run the expressions may be edited at any time.
  if (!m_runloop.IsRunning()) m_conditionals.DropIndex();
  // Runs last, so the Conditionals see the values just stored.
  m_conditionals.RunConditionalsFor(label);
}

// Conditionals that mention {recdata} or {rawdata} are marked and run first. Then every lamp,
// counter and timer trigger text is expanded and compared with the trimmed value. A record whose
// several texts match fires each of them, in the order listed.
void LabelValues::DeliverTrigger(const std::string& untrimmed) {
  m_conditionals.MarkPendingContaining("{recdata}");
  m_conditionals.MarkPendingContaining("{rawdata}");
  // Only the delivered value is trimmed; expanded trigger texts are compared exactly as they come.
  const std::string value = Trimmed(untrimmed);
  m_conditionals.RunConditionalsFor("recdata");
  m_conditionals.RunConditionalsFor("rawdata");
  const auto matches = [&](const std::string& trigger) { return ExpandLabelRefs(trigger) == value; };
  ControlTriggers& triggers = m_actions.Triggers();
  for (int i = 0; i < m_doc.m_signallamps.Count(); ++i) {
    const SignalLampRecord& lamp = m_doc.m_signallamps[i];
    if (matches(lamp.ontext)) triggers.TurnOnLampAction(i);
    if (matches(lamp.offtext)) triggers.TurnOffLampAction(i);
    if (matches(lamp.toggletext)) triggers.ToggleLampAction(i);
  }
  for (int i = 0; i < m_doc.m_eventcounters.Count(); ++i) {
    const EventCounterRecord& counter = m_doc.m_eventcounters[i];
    if (matches(counter.inctext)) triggers.IncrementCounterAction(i);
    if (matches(counter.dectext)) triggers.DecrementCounterAction(i);
    if (matches(counter.resettext)) triggers.ResetCounterAction(i);
  }
  for (int i = 0; i < m_doc.m_eventtimers.Count(); ++i) {
    const EventTimerRecord& timer = m_doc.m_eventtimers[i];
    if (matches(timer.starttext)) triggers.StartEventTimerAction(i);
    if (matches(timer.halttext)) triggers.StopEventTimerAction(i);
    if (matches(timer.resettext)) triggers.ResetEventTimerAction(i);
  }
}

// A polled kind's reading is converted, shown and handed on to the object's
// forward label. The other kinds store a value each in a way of its own.
template <ScreenObjectKind K>
void LabelValues::StoreValue(int index, const std::string& value) {
  // Only polled kinds take this generic path; each other kind in kStoredKinds has a specialisation
  // below.
  static_assert(KindTraits<K>::kPolled, "a kind that is not polled stores a value in a StoreValue of its own");
  auto& object = ListOf<K>(m_doc)[index];
  object.valuetext = value;
  // Refresh converts the stored text in place with the object's conversion, so the forwarded
  // reading is the converted one.
  m_refresher.Refresh(object.valuetext, ConversionOf(object));
  // Only records with a sensorto member mark the PI-Controller run state of the same index as
  // fresh.
  if constexpr (requires { object.sensorto; }) m_state.PIController(index).fresh = 1;
  Invalidate(K, index, object.page);
  const std::string& forward = ForwardLabelOf(object);
  if (!forward.empty()) {
    // Copies: the delivery may come back round to this object.
    const std::string target = forward;
    const std::string reading = object.valuetext;
    DeliverLabelValue(target, reading);
  }
}

template <>
void LabelValues::StoreValue<ScreenObjectKind::TextWindow>(int index, const std::string& value) {
  // A Text Window keeps the delivered text unchecked.
  m_doc.m_textwindows[index].valuetext = value;
  Invalidate(ScreenObjectKind::TextWindow, index, m_doc.m_textwindows[index].page);
}

template <>
void LabelValues::StoreValue<ScreenObjectKind::InputWindow>(int index, const std::string& value) {
  // Unlike the Event Counter, an Input Window has no pass-through for error or overflow text;
  // everything goes through CleanedOrError.
  m_doc.m_inputwindows[index].valuetext = CleanedOrError(value);
  Invalidate(ScreenObjectKind::InputWindow, index, m_doc.m_inputwindows[index].page);
}

// A Pivot Tracker keeps its heading with its run state.
template <>
void LabelValues::StoreValue<ScreenObjectKind::PivotTracker>(int index, const std::string& value) {
  // The heading goes to run state, not the document record; the Pivot Tracker ReadValue reads it
  // back from there.
  m_state.Pivot(index).position = value;
  Invalidate(ScreenObjectKind::PivotTracker, index, m_doc.m_pivottrackers[index].page);
}

template <>
void LabelValues::StoreValue<ScreenObjectKind::EventCounter>(int index, const std::string& value) {
  // Error and overflow texts are kept as they are; other text is cleaned, or becomes the error
  // text.
  m_doc.m_eventcounters[index].valuetext = IsSpecial(value) ? value : CleanedOrError(value);
  Invalidate(ScreenObjectKind::EventCounter, index, m_doc.m_eventcounters[index].page);
}

template <>
void LabelValues::StoreValue<ScreenObjectKind::EventTimer>(int index, const std::string& value) {
  // StoreTimer may leave elapsedms unchanged; the redraw happens in every case.
  StoreTimer(m_doc.m_eventtimers[index], value);
  Invalidate(ScreenObjectKind::EventTimer, index, m_doc.m_eventtimers[index].page);
}

// The Variables first, then the kinds in the order of their list.
void LabelValues::StoreByLabel(const std::string& label, const std::string& value) {
  // Hits is computed once and shared by the Variables and every kind, so all of them search the
  // same way.
  const LabelHits hits = Hits(label);
  ForEachWithLabel(m_doc.m_variables, kVariableLabelSlot, label, hits, [&](int i) {
    VariableRecord& variable = m_doc.m_variables[i];
    // Every Variable with the label is set; the callback returns true so the search continues.
    variable.valuetext = value;
    // Timer-format Variables rebuild their text unless the value is error or overflow text.
    if (variable.valueformat == kVariableTimer && !IsSpecial(value)) RefreshVariableText(variable);
    // Only a Variable marks the document modified; stores to objects do not.
    m_doc.SetModifiedFlag();
    return true;
  });
  // Walks kStoredKinds in list order, setting every object of each kind that bears the label.
  ForEachKindIn<kStoredKinds>([&](auto tag) {
    constexpr ScreenObjectKind K = decltype(tag)::value;
    ForEachWithLabel(ListOf<K>(m_doc), LabelSlot(K), label, hits, [&](int i) {
      StoreValue<K>(i, value);
      return true;
    });
  });
}

}  // namespace korvix
