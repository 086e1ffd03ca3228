/*
 * Describes each screen-object kind at compile time, one KindTraits specialization per kind, so
 * generic code can walk the kinds without a hand-written switch. ForEachKind expands an integer
 * sequence over the kind count into one call per KindTag, so the callback reads its kind's traits
 * as constants. VisitKind, SendsCommands and HasRoundFace choose one kind at run time by running
 * that loop and matching the value. ListOf reaches a kind's list in the document through its
 * member pointer kList. NamesKindsWhere counts, at compile time, how often hand-kept kind lists
 * name each kind, for checks in a static_assert.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

#include "document/korvix_doc.h"
#include "document/screen_object_kind.h"

namespace korvix {

// The kinds are numbered from 0 with ChartRecorder last. ForEachKind covers exactly the values 0
// to kObjectKindCount - 1, so this count must match the enum.
constexpr int kObjectKindCount = 22;
// Fails the build when ChartRecorder's value and the count drift apart.
static_assert(static_cast<int>(ScreenObjectKind::ChartRecorder) + 1 == kObjectKindCount);

// The enum value doubles as an array index, as in the per-kind counts of NamesKindsWhere.
constexpr int KindIndex(ScreenObjectKind kind) { return static_cast<int>(kind); }

// The one table of what the kinds have in common, read by every layer above
// the document. Per kind: its record and list; its names; the prefix of its
// new ID Labels (empty for the kinds without one); the labels whose values
// it shows or takes, as what each adds to its ID Label; its limit message;
// its data-log column fields, in the order their columns are numbered; whether
// the Run-Loop polls it with its `pollcommand`; whether it sends commands of
// its own to the modules; whether the live-value server can push its value to
// a hot link; whether it is a needle kind, which repaints only its moving part
// when its value changes and so keeps the value it last drew; how its size is
// measured; whether its face is round, cut out of the page by its ellipse and
// sized as a square.
template <ScreenObjectKind K>
struct KindTraits;

// How an object's size is stored: the width and height factors multiply the
// character cell of its size code, each extent snapped to the grid.
enum class ObjectSizing {
  CellWidth,     // width in cell widths, height in cell heights
  // At Font Size 1, for example, a side computed as 12 pixels is raised to kSmallestObjectSide.
  SmallestSide,  // as CellWidth, but never below kSmallestObjectSide a side
  CellHeight,    // both in cell heights: the round kinds and the wide gauges
  ThreeParts,    // a title and a third part of fixed characters around the value
  ButtonRow,     // width in cell widths per sub button
  Pixels,        // a fixed size in pixels, not resized
};

// The smallest side of a SmallestSide kind, in pixels at Font Size 1.
constexpr int kSmallestObjectSide = 20;

// A data-log column field and which of the kind's value labels it logs.
template <class Record>
struct LogColumnField {
  // A pointer to the record's int member that holds this column's number.
  int Record::*field;
  // An index into the kind's kValueLabels. The Pivot Tracker entry {&Record::logcolumnwater, 2},
  // for example, logs the ".water" label in the column stored in logcolumnwater.
  int valuelabel;
};

// A distinct type per kind, so a generic lambda recovers the kind as the constant
// decltype(tag)::value.
template <ScreenObjectKind K>
using KindTag = std::integral_constant<ScreenObjectKind, K>;

// The record type of kind K, taken from its traits.
template <ScreenObjectKind K>
using RecordOf = typename KindTraits<K>::Record;

template <>
struct KindTraits<ScreenObjectKind::TextBox> {
  using Record = TextBoxRecord;
  // A pointer to the document member, read through ListOf.
  static constexpr auto kList = &CKorvixDoc::m_textboxes;
  static constexpr std::string_view kName = "Text Box";
  static constexpr std::string_view kPluralName = "Text Boxes";
  // An empty prefix marks a kind that gets no ID Label. Here that is Text Box, Image Box, Push
  // Button, Rocker Switch and Slider Control.
  static constexpr std::string_view kLabelPrefix = {};
  // With no value labels there is nothing to show or take, and so no log column either.
  static constexpr std::array<const char*, 0> kValueLabels{};
  static constexpr const char* kOverLimitMessage = kTooManyTextBoxesMessage;
  static constexpr std::array<LogColumnField<Record>, 0> kLogColumns{};
  static constexpr bool kPolled = false;
  static constexpr bool kSendsCommands = false;
  static constexpr bool kLinked = false;
  static constexpr bool kNeedle = false;
  // Sized like CellWidth, but clamped so neither side falls below kSmallestObjectSide.
  static constexpr ObjectSizing kSizing = ObjectSizing::SmallestSide;
  static constexpr bool kRoundFace = false;
};

template <>
struct KindTraits<ScreenObjectKind::ImageBox> {
  using Record = ImageBoxRecord;
  static constexpr auto kList = &CKorvixDoc::m_imageboxes;
  static constexpr std::string_view kName = "Image Box";
  static constexpr std::string_view kPluralName = "Image Boxes";
  static constexpr std::string_view kLabelPrefix = {};
  static constexpr std::array<const char*, 0> kValueLabels{};
  static constexpr const char* kOverLimitMessage = kTooManyImageBoxesMessage;
  static constexpr std::array<LogColumnField<Record>, 0> kLogColumns{};
  static constexpr bool kPolled = false;
  static constexpr bool kSendsCommands = false;
  static constexpr bool kLinked = false;
  static constexpr bool kNeedle = false;
  // Image Box is the only kind with fixed pixel sizing, so cell factors do not resize it.
  static constexpr ObjectSizing kSizing = ObjectSizing::Pixels;
  static constexpr bool kRoundFace = false;
};

template <>
struct KindTraits<ScreenObjectKind::DataWindow> {
  using Record = DataWindowRecord;
  static constexpr auto kList = &CKorvixDoc::m_datawindows;
  static constexpr std::string_view kName = "Data Window";
  static constexpr std::string_view kPluralName = "Data Windows";
  static constexpr std::string_view kLabelPrefix = "DataWindow";
  // A single empty suffix: the value label is the ID Label itself, with nothing appended.
  static constexpr std::array<const char*, 1> kValueLabels{""};
  static constexpr const char* kOverLimitMessage = kTooManyDataWindowsMessage;
  // Column 0 logs the value label at index 0, the ID Label.
  static constexpr std::array<LogColumnField<Record>, 1> kLogColumns{{{&Record::logcolumn, 0}}};
  // When the receive dispatcher takes a polled Data Window's reply whose third character is one of
  // GHIJL, it clears the poll's waiting state but delivers no value.
  static constexpr bool kPolled = true;
  static constexpr bool kSendsCommands = false;
  static constexpr bool kLinked = true;
  static constexpr bool kNeedle = false;
  static constexpr ObjectSizing kSizing = ObjectSizing::ThreeParts;
  static constexpr bool kRoundFace = false;
};

template <>
struct KindTraits<ScreenObjectKind::TextWindow> {
  using Record = TextWindowRecord;
  static constexpr auto kList = &CKorvixDoc::m_textwindows;
  static constexpr std::string_view kName = "Text Window";
  static constexpr std::string_view kPluralName = "Text Windows";
  static constexpr std::string_view kLabelPrefix = "TextWindow";
  static constexpr std::array<const char*, 1> kValueLabels{""};
  static constexpr const char* kOverLimitMessage = kTooManyTextWindowsMessage;
  static constexpr std::array<LogColumnField<Record>, 1> kLogColumns{{{&Record::logcolumn, 0}}};
  // It shows and logs a value, but the Run-Loop does not poll it.
  static constexpr bool kPolled = false;
  static constexpr bool kSendsCommands = false;
  static constexpr bool kLinked = true;
  static constexpr bool kNeedle = false;
  static constexpr ObjectSizing kSizing = ObjectSizing::ThreeParts;
  static constexpr bool kRoundFace = false;
};

template <>
struct KindTraits<ScreenObjectKind::InputWindow> {
  using Record = InputWindowRecord;
  static constexpr auto kList = &CKorvixDoc::m_inputwindows;
  static constexpr std::string_view kName = "Input Window";
  static constexpr std::string_view kPluralName = "Input Windows";
  static constexpr std::string_view kLabelPrefix = "InputWindow";
  static constexpr std::array<const char*, 1> kValueLabels{""};
  static constexpr const char* kOverLimitMessage = kTooManyInputWindowsMessage;
  static constexpr std::array<LogColumnField<Record>, 1> kLogColumns{{{&Record::logcolumn, 0}}};
  static constexpr bool kPolled = false;
  // It both shows a value and sends commands of its own.
  static constexpr bool kSendsCommands = true;
  static constexpr bool kLinked = true;
  static constexpr bool kNeedle = false;
  static constexpr ObjectSizing kSizing = ObjectSizing::ThreeParts;
  static constexpr bool kRoundFace = false;
};

template <>
struct KindTraits<ScreenObjectKind::LevelGauge> {
  using Record = LevelGaugeRecord;
  static constexpr auto kList = &CKorvixDoc::m_levelgauges;
  static constexpr std::string_view kName = "Level Gauge";
  static constexpr std::string_view kPluralName = "Level Gauges";
  static constexpr std::string_view kLabelPrefix = "Level";
  static constexpr std::array<const char*, 1> kValueLabels{""};
  static constexpr const char* kOverLimitMessage = kTooManyLevelGaugesMessage;
  static constexpr std::array<LogColumnField<Record>, 1> kLogColumns{{{&Record::logcolumn, 0}}};
  static constexpr bool kPolled = true;
  static constexpr bool kSendsCommands = false;
  static constexpr bool kLinked = true;
  // Unlike the other gauges, the Level Gauge is not a needle kind, so it does not keep its last
  // drawn value.
  static constexpr bool kNeedle = false;
  static constexpr ObjectSizing kSizing = ObjectSizing::CellWidth;
  static constexpr bool kRoundFace = false;
};

template <>
struct KindTraits<ScreenObjectKind::DialGauge> {
  using Record = DialGaugeRecord;
  static constexpr auto kList = &CKorvixDoc::m_dialgauges;
  static constexpr std::string_view kName = "Dial Gauge";
  static constexpr std::string_view kPluralName = "Dial Gauges";
  static constexpr std::string_view kLabelPrefix = "Dial";
  static constexpr std::array<const char*, 1> kValueLabels{""};
  static constexpr const char* kOverLimitMessage = kTooManyDialGaugesMessage;
  static constexpr std::array<LogColumnField<Record>, 1> kLogColumns{{{&Record::logcolumn, 0}}};
  static constexpr bool kPolled = true;
  static constexpr bool kSendsCommands = false;
  static constexpr bool kLinked = true;
  static constexpr bool kNeedle = true;
  static constexpr ObjectSizing kSizing = ObjectSizing::CellHeight;
  // One of the three round kinds, with the Dual Hand Gauge and the Wind Vane. HasRoundFace is true
  // for exactly these.
  static constexpr bool kRoundFace = true;
};

template <>
struct KindTraits<ScreenObjectKind::MeterGauge> {
  using Record = MeterGaugeRecord;
  static constexpr auto kList = &CKorvixDoc::m_metergauges;
  static constexpr std::string_view kName = "Meter Gauge";
  static constexpr std::string_view kPluralName = "Meter Gauges";
  static constexpr std::string_view kLabelPrefix = "Meter";
  static constexpr std::array<const char*, 1> kValueLabels{""};
  static constexpr const char* kOverLimitMessage = kTooManyMeterGaugesMessage;
  static constexpr std::array<LogColumnField<Record>, 1> kLogColumns{{{&Record::logcolumn, 0}}};
  static constexpr bool kPolled = true;
  static constexpr bool kSendsCommands = false;
  static constexpr bool kLinked = true;
  static constexpr bool kNeedle = true;
  static constexpr ObjectSizing kSizing = ObjectSizing::CellHeight;
  // Measured in cell heights like the round kinds, but its face is not round.
  static constexpr bool kRoundFace = false;
};

template <>
struct KindTraits<ScreenObjectKind::VerticalGauge> {
  using Record = VerticalGaugeRecord;
  static constexpr auto kList = &CKorvixDoc::m_vertgauges;
  static constexpr std::string_view kName = "Vertical Gauge";
  static constexpr std::string_view kPluralName = "Vertical Gauges";
  static constexpr std::string_view kLabelPrefix = "VGauge";
  static constexpr std::array<const char*, 1> kValueLabels{""};
  static constexpr const char* kOverLimitMessage = kTooManyVerticalGaugesMessage;
  static constexpr std::array<LogColumnField<Record>, 1> kLogColumns{{{&Record::logcolumn, 0}}};
  static constexpr bool kPolled = true;
  static constexpr bool kSendsCommands = false;
  static constexpr bool kLinked = true;
  static constexpr bool kNeedle = true;
  // A needle kind that is measured in cell widths, not cell heights.
  static constexpr ObjectSizing kSizing = ObjectSizing::CellWidth;
  static constexpr bool kRoundFace = false;
};

template <>
struct KindTraits<ScreenObjectKind::HorizontalGauge> {
  using Record = HorizontalGaugeRecord;
  static constexpr auto kList = &CKorvixDoc::m_horzgauges;
  static constexpr std::string_view kName = "Horizontal Gauge";
  static constexpr std::string_view kPluralName = "Horizontal Gauges";
  static constexpr std::string_view kLabelPrefix = "HGauge";
  static constexpr std::array<const char*, 1> kValueLabels{""};
  static constexpr const char* kOverLimitMessage = kTooManyHorizontalGaugesMessage;
  static constexpr std::array<LogColumnField<Record>, 1> kLogColumns{{{&Record::logcolumn, 0}}};
  static constexpr bool kPolled = true;
  static constexpr bool kSendsCommands = false;
  static constexpr bool kLinked = true;
  static constexpr bool kNeedle = true;
  static constexpr ObjectSizing kSizing = ObjectSizing::CellHeight;
  static constexpr bool kRoundFace = false;
};

template <>
struct KindTraits<ScreenObjectKind::DualHandGauge> {
  using Record = DualHandGaugeRecord;
  static constexpr auto kList = &CKorvixDoc::m_dualhandgauges;
  static constexpr std::string_view kName = "Dual Hand Gauge";
  static constexpr std::string_view kPluralName = "Dual Hand Gauges";
  static constexpr std::string_view kLabelPrefix = "DHGauge";
  static constexpr std::array<const char*, 1> kValueLabels{""};
  static constexpr const char* kOverLimitMessage = kTooManyDualHandGaugesMessage;
  static constexpr std::array<LogColumnField<Record>, 1> kLogColumns{{{&Record::logcolumn, 0}}};
  static constexpr bool kPolled = true;
  static constexpr bool kSendsCommands = false;
  static constexpr bool kLinked = true;
  static constexpr bool kNeedle = true;
  static constexpr ObjectSizing kSizing = ObjectSizing::CellHeight;
  static constexpr bool kRoundFace = true;
};

template <>
struct KindTraits<ScreenObjectKind::WindVane> {
  using Record = WindVaneRecord;
  static constexpr auto kList = &CKorvixDoc::m_windvanes;
  static constexpr std::string_view kName = "Wind Vane";
  static constexpr std::string_view kPluralName = "Wind Vanes";
  static constexpr std::string_view kLabelPrefix = "WindVane";
  static constexpr std::array<const char*, 1> kValueLabels{""};
  static constexpr const char* kOverLimitMessage = kTooManyWindVanesMessage;
  static constexpr std::array<LogColumnField<Record>, 1> kLogColumns{{{&Record::logcolumn, 0}}};
  static constexpr bool kPolled = true;
  static constexpr bool kSendsCommands = false;
  static constexpr bool kLinked = true;
  static constexpr bool kNeedle = true;
  static constexpr ObjectSizing kSizing = ObjectSizing::CellHeight;
  static constexpr bool kRoundFace = true;
};

template <>
struct KindTraits<ScreenObjectKind::PivotTracker> {
  using Record = PivotTrackerRecord;
  static constexpr auto kList = &CKorvixDoc::m_pivottrackers;
  static constexpr std::string_view kName = "Pivot Tracker";
  static constexpr std::string_view kPluralName = "Pivot Trackers";
  static constexpr std::string_view kLabelPrefix = "Pivot";
  // Four value labels, each with its own log column. For example, ".run" is added to the ID Label
  // to give the label that logcolumnrun logs.
  static constexpr std::array<const char*, 4> kValueLabels{"", ".run", ".water", ".sis"};
  static constexpr const char* kOverLimitMessage = kTooManyPivotTrackersMessage;
  static constexpr std::array<LogColumnField<Record>, 4> kLogColumns{
      {{&Record::logcolumn, 0}, {&Record::logcolumnrun, 1}, {&Record::logcolumnwater, 2}, {&Record::logcolumnsis, 3}}};
  static constexpr bool kPolled = false;
  static constexpr bool kSendsCommands = false;
  // Neither polled nor linked, although it logs four columns.
  static constexpr bool kLinked = false;
  static constexpr bool kNeedle = false;
  static constexpr ObjectSizing kSizing = ObjectSizing::CellHeight;
  static constexpr bool kRoundFace = false;
};

template <>
struct KindTraits<ScreenObjectKind::SignalLamp> {
  using Record = SignalLampRecord;
  static constexpr auto kList = &CKorvixDoc::m_signallamps;
  static constexpr std::string_view kName = "Signal Lamp";
  static constexpr std::string_view kPluralName = "Signal Lamps";
  static constexpr std::string_view kLabelPrefix = "Lamp";
  static constexpr std::array<const char*, 1> kValueLabels{""};
  static constexpr const char* kOverLimitMessage = kTooManySignalLampsMessage;
  static constexpr std::array<LogColumnField<Record>, 1> kLogColumns{{{&Record::logcolumn, 0}}};
  static constexpr bool kPolled = false;
  static constexpr bool kSendsCommands = false;
  // Logs its value but cannot be pushed to a hot link.
  static constexpr bool kLinked = false;
  static constexpr bool kNeedle = false;
  static constexpr ObjectSizing kSizing = ObjectSizing::SmallestSide;
  static constexpr bool kRoundFace = false;
};

template <>
struct KindTraits<ScreenObjectKind::EventCounter> {
  using Record = EventCounterRecord;
  static constexpr auto kList = &CKorvixDoc::m_eventcounters;
  static constexpr std::string_view kName = "Event Counter";
  static constexpr std::string_view kPluralName = "Event Counters";
  static constexpr std::string_view kLabelPrefix = "Counter";
  static constexpr std::array<const char*, 1> kValueLabels{""};
  static constexpr const char* kOverLimitMessage = kTooManyEventCountersMessage;
  static constexpr std::array<LogColumnField<Record>, 1> kLogColumns{{{&Record::logcolumn, 0}}};
  // Linked and logged, but not polled by the Run-Loop.
  static constexpr bool kPolled = false;
  static constexpr bool kSendsCommands = false;
  static constexpr bool kLinked = true;
  static constexpr bool kNeedle = false;
  static constexpr ObjectSizing kSizing = ObjectSizing::ThreeParts;
  static constexpr bool kRoundFace = false;
};

template <>
struct KindTraits<ScreenObjectKind::EventTimer> {
  using Record = EventTimerRecord;
  static constexpr auto kList = &CKorvixDoc::m_eventtimers;
  static constexpr std::string_view kName = "Event Timer";
  static constexpr std::string_view kPluralName = "Event Timers";
  static constexpr std::string_view kLabelPrefix = "Timer";
  static constexpr std::array<const char*, 1> kValueLabels{""};
  static constexpr const char* kOverLimitMessage = kTooManyEventTimersMessage;
  static constexpr std::array<LogColumnField<Record>, 1> kLogColumns{{{&Record::logcolumn, 0}}};
  // Linked and logged, but not polled by the Run-Loop.
  static constexpr bool kPolled = false;
  static constexpr bool kSendsCommands = false;
  static constexpr bool kLinked = true;
  static constexpr bool kNeedle = false;
  static constexpr ObjectSizing kSizing = ObjectSizing::ThreeParts;
  static constexpr bool kRoundFace = false;
};

template <>
struct KindTraits<ScreenObjectKind::PushButton> {
  using Record = PushButtonRecord;
  static constexpr auto kList = &CKorvixDoc::m_pushbuttons;
  static constexpr std::string_view kName = "Push Button";
  static constexpr std::string_view kPluralName = "Push Buttons";
  static constexpr std::string_view kLabelPrefix = {};
  static constexpr std::array<const char*, 0> kValueLabels{};
  static constexpr const char* kOverLimitMessage = kTooManyPushButtonsMessage;
  static constexpr std::array<LogColumnField<Record>, 0> kLogColumns{};
  static constexpr bool kPolled = false;
  // When a reply frees one of its command slots while it is on the current page, the receive
  // dispatcher repaints it.
  static constexpr bool kSendsCommands = true;
  static constexpr bool kLinked = false;
  static constexpr bool kNeedle = false;
  static constexpr ObjectSizing kSizing = ObjectSizing::SmallestSide;
  static constexpr bool kRoundFace = false;
};

template <>
struct KindTraits<ScreenObjectKind::ButtonArray> {
  using Record = ButtonArrayRecord;
  static constexpr auto kList = &CKorvixDoc::m_buttonarrays;
  static constexpr std::string_view kName = "Button Array";
  static constexpr std::string_view kPluralName = "Button Arrays";
  static constexpr std::string_view kLabelPrefix = "ButtonArray";
  // Has a value label but no log column.
  static constexpr std::array<const char*, 1> kValueLabels{""};
  static constexpr const char* kOverLimitMessage = kTooManyButtonArraysMessage;
  static constexpr std::array<LogColumnField<Record>, 0> kLogColumns{};
  static constexpr bool kPolled = false;
  static constexpr bool kSendsCommands = true;
  static constexpr bool kLinked = false;
  static constexpr bool kNeedle = false;
  static constexpr ObjectSizing kSizing = ObjectSizing::ButtonRow;
  static constexpr bool kRoundFace = false;
};

template <>
struct KindTraits<ScreenObjectKind::RockerSwitch> {
  using Record = RockerSwitchRecord;
  static constexpr auto kList = &CKorvixDoc::m_rockerswitches;
  static constexpr std::string_view kName = "Rocker Switch";
  static constexpr std::string_view kPluralName = "Rocker Switches";
  static constexpr std::string_view kLabelPrefix = {};
  static constexpr std::array<const char*, 0> kValueLabels{};
  static constexpr const char* kOverLimitMessage = kTooManyRockerSwitchesMessage;
  static constexpr std::array<LogColumnField<Record>, 0> kLogColumns{};
  static constexpr bool kPolled = false;
  // Sends commands but has no ID Label and no value labels.
  static constexpr bool kSendsCommands = true;
  static constexpr bool kLinked = false;
  static constexpr bool kNeedle = false;
  static constexpr ObjectSizing kSizing = ObjectSizing::CellWidth;
  static constexpr bool kRoundFace = false;
};

template <>
struct KindTraits<ScreenObjectKind::SliderControl> {
  using Record = SliderControlRecord;
  static constexpr auto kList = &CKorvixDoc::m_slidercontrols;
  static constexpr std::string_view kName = "Slider Control";
  static constexpr std::string_view kPluralName = "Slider Controls";
  static constexpr std::string_view kLabelPrefix = {};
  static constexpr std::array<const char*, 0> kValueLabels{};
  static constexpr const char* kOverLimitMessage = kTooManySliderControlsMessage;
  static constexpr std::array<LogColumnField<Record>, 0> kLogColumns{};
  static constexpr bool kPolled = false;
  // Sends commands but has no ID Label and no value labels.
  static constexpr bool kSendsCommands = true;
  static constexpr bool kLinked = false;
  static constexpr bool kNeedle = false;
  static constexpr ObjectSizing kSizing = ObjectSizing::CellWidth;
  static constexpr bool kRoundFace = false;
};

// The controller's column is released like every other kind's: a column
// left pointing at a deleted record would keep logging nothing forever.
template <>
struct KindTraits<ScreenObjectKind::PIController> {
  using Record = PIControllerRecord;
  static constexpr auto kList = &CKorvixDoc::m_picontrollers;
  static constexpr std::string_view kName = "PI-Controller";
  static constexpr std::string_view kPluralName = "PI-Controllers";
  static constexpr std::string_view kLabelPrefix = "Controller";
  static constexpr std::array<const char*, 1> kValueLabels{""};
  static constexpr const char* kOverLimitMessage = kTooManyPIControllersMessage;
  static constexpr std::array<LogColumnField<Record>, 1> kLogColumns{{{&Record::logcolumn, 0}}};
  // The only kind that both polls and sends commands. OfferLine offers a reply to its poll before
  // its commands.
  static constexpr bool kPolled = true;
  static constexpr bool kSendsCommands = true;
  static constexpr bool kLinked = true;
  static constexpr bool kNeedle = false;
  static constexpr ObjectSizing kSizing = ObjectSizing::CellWidth;
  static constexpr bool kRoundFace = false;
};

template <>
struct KindTraits<ScreenObjectKind::ChartRecorder> {
  using Record = ChartRecorderRecord;
  static constexpr auto kList = &CKorvixDoc::m_chartrecorders;
  static constexpr std::string_view kName = "Chart Recorder";
  static constexpr std::string_view kPluralName = "Chart Recorders";
  // Has a label prefix but no value labels and no log columns.
  static constexpr std::string_view kLabelPrefix = "ChartRec";
  static constexpr std::array<const char*, 0> kValueLabels{};
  static constexpr const char* kOverLimitMessage = kTooManyChartRecordersMessage;
  static constexpr std::array<LogColumnField<Record>, 0> kLogColumns{};
  static constexpr bool kPolled = false;
  static constexpr bool kSendsCommands = false;
  static constexpr bool kLinked = false;
  static constexpr bool kNeedle = false;
  static constexpr ObjectSizing kSizing = ObjectSizing::CellWidth;
  static constexpr bool kRoundFace = false;
};

// The list type that kList names, with the reference stripped, so kCapacityOf can read its static
// kLimit.
template <ScreenObjectKind K>
using ListTypeOf = std::remove_reference_t<decltype(std::declval<CKorvixDoc&>().*KindTraits<K>::kList)>;

// The most live records of a kind; the list keeps its clipboard slots after
// them.
template <ScreenObjectKind K>
constexpr int kCapacityOf = ListTypeOf<K>::kLimit;

template <ScreenObjectKind K>
auto& ListOf(CKorvixDoc& doc) {
  // A mutable reference into the document, for code that edits the list.
  return doc.*KindTraits<K>::kList;
}

template <ScreenObjectKind K>
const auto& ListOf(const CKorvixDoc& doc) {
  // The const overload, so a const document yields a const list.
  return doc.*KindTraits<K>::kList;
}

// Calls f(KindTag<K>{}) for every kind, in kind order.
template <class F>
constexpr void ForEachKind(F&& f) {
  // An immediately invoked templated lambda. Its comma fold calls f once for each index 0..21 in
  // order, each with a different tag type, so f must accept any tag.
  [&]<int... I>(std::integer_sequence<int, I...>) { (f(KindTag<static_cast<ScreenObjectKind>(I)>{}), ...); }
  (std::make_integer_sequence<int, kObjectKindCount>{});
}

// Calls f(KindTag<K>{}) for the one kind given at run time.
template <class F>
constexpr void VisitKind(ScreenObjectKind kind, F&& f) {
  // Runs the whole loop rather than a switch. Only a matching tag reaches f, so a kind value
  // outside the enum calls nothing.
  ForEachKind([&](auto tag) {
    if (tag.value == kind) f(tag);
  });
}

// SendsCommands(ScreenObjectKind::PIController) is true and
// SendsCommands(ScreenObjectKind::TextBox) is false. Any value that matches no tag keeps the false
// start.
constexpr bool SendsCommands(ScreenObjectKind kind) {
  bool sends = false;
  VisitKind(kind, [&](auto tag) { sends = KindTraits<decltype(tag)::value>::kSendsCommands; });
  return sends;
}

// True only for Dial Gauge, Dual Hand Gauge and Wind Vane. Any value that matches no tag keeps the
// false start.
constexpr bool HasRoundFace(ScreenObjectKind kind) {
  bool round = false;
  VisitKind(kind, [&](auto tag) { round = KindTraits<decltype(tag)::value>::kRoundFace; });
  return round;
}

// The lists of kinds written out by hand, because their order or their
// per-kind work is their own, state with these that they agree with the
// table: a kind left out of one fails the build until that list says what it
// does with it.
//
// True when the lists between them name each kind for which
// want(KindTag<K>{}) holds once, and no other.
template <class Want, std::size_t... N>
constexpr bool NamesKindsWhere(Want want, const std::array<ScreenObjectKind, N>&... lists) {
  // How many times each kind appears across all the lists; a kind listed twice counts 2.
  std::array<int, kObjectKindCount> named{};
  (
      [&] {
        // The lambda runs once per list in the pack, adding that list's kinds to the counts.
        for (ScreenObjectKind kind : lists) ++named[KindIndex(kind)];
      }(),
      ...);
  bool agrees = true;
  // Each count must be exactly 1 where want holds and 0 where it does not. With want reading
  // kPolled, the lists {DataWindow, LevelGauge} fail, because Dial Gauge counts 0 where it needs
  // 1.
  ForEachKind([&](auto tag) { agrees = agrees && named[KindIndex(tag.value)] == (want(tag) ? 1 : 0); });
  return agrees;
}

// True when the lists between them name every kind once.
template <std::size_t... N>
constexpr bool NamesEveryKindOnce(const std::array<ScreenObjectKind, N>&... lists) {
  // An always-true want, so every kind must appear exactly once across the lists.
  return NamesKindsWhere([](auto) { return true; }, lists...);
}

// Calls f(KindTag<K>{}) for each kind of the array `kKinds`, in its order.
template <const auto& kKinds, class F>
constexpr void ForEachKindIn(F&& f) {
  // kKinds is a reference template parameter, so its elements are constants that can serve as tag
  // arguments. A kind listed twice is called twice, in array order.
  [&]<std::size_t... I>(std::index_sequence<I...>) { (f(KindTag<kKinds[I]>{}), ...); }
  (std::make_index_sequence<kKinds.size()>{});
}

// Calls f(tag, index, record) for every live object, kind by kind.
template <class Doc, class F>
void ForEachObject(Doc& doc, F&& f) {
  ForEachKind([&](auto tag) {
    auto& list = ListOf<decltype(tag)::value>(doc);
    // Count() bounds the loop, so the clipboard slots kept after the live records are not visited.
    for (int i = 0; i < list.Count(); ++i) f(tag, i, list[i]);
  });
}

}  // namespace korvix
