/*
 * Edits the scale gauges' properties: Load copies a record into GaugeFields, the dialog edits
 * those, CheckGaugeFields cleans and checks them in place, and Store writes them back. The Level
 * Gauge has its own Load and Store, which add the min/max display and the bar colour.
 * ScaleGaugeProperties adds sub marks and a Warning Level instead. One check serves every gauge,
 * and the GaugeWording that WordingOf picks for the kind supplies its messages. A wording with no
 * warning-range message stands for a gauge without a Warning Level, and the check then leaves that
 * field alone.
 */
#include "properties/gauge_properties.h"

#include <cstdint>
#include <optional>

#include "properties/converted_gauge_checks.h"
#include "properties/data_exchange.h"
#include "properties/entry_steps.h"
#include "properties/mark_choices.h"
#include "properties/shared_checks.h"
#include "texts/value_numbers.h"

namespace korvix {

namespace {

constexpr const char* kBaseMismatchMessage =
    "This field contains a character which \rdoes not match the Data Conversion type.";

// The Level wording ends with nullptr in place of a warning-range message, which CheckGaugeFields
// reads as a gauge with no Warning Level.
constexpr GaugeWording kLevelWording = {"Level Gauge Properties",
                                        "LevelGauge.htm",
                                        "Top Value",
                                        "Bottom Value",
                                        "Top Value must contain a number.",
                                        "Bottom Value must contain a number.",
                                        "Top Value cannot equal Bottom Value.",
                                        nullptr};
// Shared by the Dial, Meter and Horizontal wordings, whose scale end is the Right Value and whose
// start is the Left Value.
constexpr const char* kRightEmpty = "Right Value must contain a number.";
constexpr const char* kLeftEmpty = "Left Value must contain a number.";
constexpr const char* kRightLeftEqual = "Left Value cannot equal Right Value.";
constexpr const char* kRightLeftWarning = "The Warning Level must be between Left Value and Right Value.";
constexpr GaugeWording kDialWording = {
    "Dial Gauge Properties", "DialGauge.htm",  "Right Value", "Left Value", kRightEmpty, kLeftEmpty,
    kRightLeftEqual,         kRightLeftWarning};
constexpr GaugeWording kMeterWording = {
    "Meter Gauge Properties", "MeterGauge.htm", "Right Value", "Left Value", kRightEmpty, kLeftEmpty,
    kRightLeftEqual,          kRightLeftWarning};
constexpr GaugeWording kVerticalWording = {"Vertical Gauge Properties",
                                           "VertGauge.htm",
                                           "Top Value",
                                           "Bottom Value",
                                           "Top Value must contain a number.",
                                           "Bottom Value must contain a number.",
                                           "Top Value cannot equal Bottom Value.",
                                           "The Warning Level must be between Top Value and Bottom Value."};
constexpr GaugeWording kHorizontalWording = {"Horizontal Gauge Properties",
                                             "HorzGauge.htm",
                                             "Right Value",
                                             "Left Value",
                                             kRightEmpty,
                                             kLeftEmpty,
                                             kRightLeftEqual,
                                             kRightLeftWarning};

// These are the characters a scale text may hold for an output base: hex takes digits and letters
// a to f in either case, and binary takes only 0 and 1, each with a minus sign. Any other base
// falls back to kNumberCharacters.
std::string_view BaseCharacters(int outputbase) {
  switch (outputbase) {
    case kBaseHex: return "-0123456789abcdefABCDEF";
    case kBaseBin: return "-01";
    default: return kNumberCharacters;
  }
}

template <class Record>
void LoadShared(const Record& record, GaugeFields& fields) {
  fields.texts = LoadGaugeTexts(record);
  fields.conversion = LoadConversion(record);
  fields.tickmarks = TickMarksIndex(record.tickmarks);
  fields.scaleend = record.scaleend;
  fields.scalestart = record.scalestart;
  fields.showvalues = record.showvalues;
}

template <class Record>
void StoreShared(const GaugeFields& fields, Record& record) {
  StoreGaugeTexts(fields.texts, record);
  StoreConversion(fields.conversion, record);
  // An index of -1, meaning no entry shows the stored value, keeps the record's current tick
  // marks.
  record.tickmarks = TickMarksFromIndex(fields.tickmarks, record.tickmarks);
  record.scaleend = fields.scaleend;
  record.scalestart = fields.scalestart;
  record.showvalues = fields.showvalues;
  // The shown value restarts at the scale start after every store.
  record.valuetext = record.scalestart;
}

// Whether a Warning Level lies on the scale: it may sit at the start but not
// at the end, whichever way the scale runs.
bool OnScale(std::int64_t level, std::int64_t start, std::int64_t end) {
  // Example: start 0 and end 100 take 0 to 99 and refuse 100, while start 100 and end 0 take 1 to
  // 100 and refuse 0. Equal ends take no level at all.
  if (start < end) return start <= level && level < end;
  return end < level && level <= start;
}

}  // namespace

GaugeWording WordingOf(ScreenObjectKind kind) {
  switch (kind) {
    case ScreenObjectKind::LevelGauge: return kLevelWording;
    case ScreenObjectKind::MeterGauge: return kMeterWording;
    case ScreenObjectKind::VerticalGauge: return kVerticalWording;
    case ScreenObjectKind::HorizontalGauge: return kHorizontalWording;
    // Any kind not listed, the Dial Gauge among them, gets the Dial wording.
    default: return kDialWording;
  }
}

GaugeFields PropertyKind<ScreenObjectKind::LevelGauge>::Load(const LevelGaugeRecord& record) {
  GaugeFields fields;
  LoadShared(record, fields);
  fields.showminmax = record.showminmax;
  fields.barcolor = record.barcolor;
  return fields;
}

void PropertyKind<ScreenObjectKind::LevelGauge>::Store(const GaugeFields& fields, LevelGaugeRecord& record) {
  StoreShared(fields, record);
  record.showminmax = fields.showminmax;
  record.barcolor = fields.barcolor;
  // The seen maximum and minimum go back to 0 on every store.
  record.maxseen = 0;
  record.minseen = 0;
}

GaugeFields ScaleGaugeProperties::Load(const ScaleGaugeRecord& record) {
  GaugeFields fields;
  LoadShared(record, fields);
  // Sub marks are capped at kMostGaugeSubMarks. A stored count that no entry shows loads as -1,
  // and Store then keeps it.
  fields.submarks = SubMarksIndex(record.submarks, kMostGaugeSubMarks);
  fields.warnlevel = record.warnlevel;
  return fields;
}

void ScaleGaugeProperties::Store(const GaugeFields& fields, ScaleGaugeRecord& record) {
  StoreShared(fields, record);
  record.submarks = SubMarksFromIndex(fields.submarks, kMostGaugeSubMarks, record.submarks);
  record.warnlevel = fields.warnlevel;
}

OkCheck<ValueField> CheckGaugeFields(GaugeFields& fields, const GaugeWording& wording, const std::string& namelist,
                                     MessageSink& sink) {
  ConversionFields& conversion = fields.conversion;
  // False only for a wording without a warning-range message, as with the Level wording.
  const bool haswarning = wording.warningrange != nullptr;
  const OkCheck<ValueField> shared = ConvertedGaugeLengths(fields.texts, conversion, sink);
  if (!shared.Accepted()) return shared;
  const OkCheck<ValueField> lengths = FirstRefusal<ValueField>(
      sink,
      {
          {ValueField::ScaleEnd, TextLengthProblem(fields.scaleend, kNumberFieldLimit)},
          {ValueField::ScaleStart, TextLengthProblem(fields.scalestart, kNumberFieldLimit)},
          {ValueField::WarnLevel, haswarning ? TextLengthProblem(fields.warnlevel, kNumberFieldLimit) : std::nullopt},
      });
  if (!lengths.Accepted()) return lengths;

  // Trimming comes after the length checks, so lengths are measured on the texts as typed. Every
  // later check sees the cleaned texts, and the caller keeps those.
  TrimConvertedGaugeTexts(fields.texts, conversion);
  fields.scaleend = ScaleEntry(fields.scaleend);
  fields.scalestart = ScaleEntry(fields.scalestart);
  if (haswarning) fields.warnlevel = ScaleEntry(fields.warnlevel);
  const OkCheck<ValueField> sharedtexts = ConvertedGaugeTextProblems(fields.texts, conversion, namelist, sink);
  if (!sharedtexts.Accepted()) return sharedtexts;

  // Maps the conversion's base index to a base, passing kBaseDec as its fallback. The character
  // set and the parse below both follow this base.
  const int base = BaseFromIndex(conversion.outputbase, kBaseDec);
  const std::string_view characters = BaseCharacters(base);
  // A text fails when it holds any character outside the base's set. An empty text passes here,
  // but emptiness comes earlier in the same list.
  const auto baseproblem = [characters](const std::string& text) {
    return ProblemIf(text.find_first_not_of(characters) != std::string::npos, kBaseMismatchMessage);
  };
  // List order decides which message shows: emptiness, then equal texts, then foreign characters.
  // The Warning Level may stay empty, because only its characters are checked.
  const OkCheck<ValueField> texts = FirstRefusal<ValueField>(
      sink, {
                {ValueField::ScaleEnd, ProblemIf(fields.scaleend.empty(), wording.endempty)},
                {ValueField::ScaleStart, ProblemIf(fields.scalestart.empty(), wording.startempty)},
                {ValueField::ScaleEnd, ProblemIf(fields.scaleend == fields.scalestart, wording.endsequal)},
                {ValueField::ScaleEnd, baseproblem(fields.scaleend)},
                {ValueField::ScaleStart, baseproblem(fields.scalestart)},
                {ValueField::WarnLevel, haswarning ? baseproblem(fields.warnlevel) : std::nullopt},
            });
  if (!texts.Accepted()) return texts;

  // Texts that differ can still read as one number, or as none at all.
  const int decimals = OffsetDecimals(conversion.offset);
  const auto end = ParseGaugeText(fields.scaleend, base, decimals);
  const auto start = ParseGaugeText(fields.scalestart, base, decimals);
  bool warningoff = false;
  // The Warning Level is judged only when it is filled and both ends parsed. A level that fails to
  // parse counts as off the scale.
  if (haswarning && !fields.warnlevel.empty() && end && start) {
    const auto level = ParseGaugeText(fields.warnlevel, base, decimals);
    warningoff = !level || !OnScale(*level, *start, *end);
  }
  // An end that will not parse gets the same message as an empty one. Equal ends are refused
  // before the warning range, so OnScale's refusal of every level on an empty scale is never the
  // message shown.
  return FirstRefusal<ValueField>(
      sink, {
                {ValueField::ScaleEnd, ProblemIf(!end, wording.endempty)},
                {ValueField::ScaleStart, ProblemIf(!start, wording.startempty)},
                {ValueField::ScaleEnd, ProblemIf(end && start && *end == *start, wording.endsequal)},
                {ValueField::WarnLevel, ProblemIf(warningoff, wording.warningrange)},
            });
}

}  // namespace korvix
