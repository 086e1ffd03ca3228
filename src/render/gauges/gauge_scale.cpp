/*
 * Turns gauge records and value texts into positions on a scale. Start and end texts are parsed
 * into a GaugeScale. A value text then becomes a fraction from 0 to 1, which the dial and meter
 * functions map to drawing angles. Tick labels are rebuilt from the same scale at each tick's
 * fraction. Bearing functions map values to compass bearings wrapped into 0 to 360 for the
 * dual-hand, wind vane and pivot arm gauges.
 */
#include "render/gauges/gauge_scale.h"

#include <algorithm>
#include <cmath>

#include "texts/number_texts.h"

namespace korvix {

namespace {

constexpr double kFullTurn = 360.0;
// Dials run from 225 degrees (lower left) through 90 (top) to -45 (lower right); meters run from
// 160 through 90 to 20. Angles fall as the fraction rises.
constexpr double kDialStart = 225.0;
constexpr double kDialSweep = 270.0;
constexpr double kMeterStart = 160.0;
constexpr double kMeterSweep = 140.0;
constexpr int kDualHandDigits = 10;
// Ten to the eighteenth still fits 64 bits.
constexpr int kMostPlaces = 18;

// Places are capped at kMostPlaces, and zero or negative places give 1.
std::int64_t PowerOfTen(int places) {
  std::int64_t power = 1;
  for (int i = 0; i < std::min(places, kMostPlaces); ++i) power *= 10;
  return power;
}

double Wrapped(double degrees) {
  // fmod keeps the sign, so negatives are shifted up: -30 gives 330 and 725 gives 5.
  const double turned = std::fmod(degrees, kFullTurn);
  return turned < 0 ? turned + kFullTurn : turned;
}

std::string Label(const GaugeScale& scale, int labeldecimals, int tick, int count) {
  const double start = static_cast<double>(scale.start);
  const double end = static_cast<double>(scale.end);
  // The value at tick k of count is taken linearly between start and end; with a single tick it is
  // the start.
  const double at = count > 1 ? start + (end - start) * tick / (count - 1) : start;
  if (scale.base != kBaseDec) {
    // Hex and binary labels are the value divided by 10 to the scale's decimals and rounded to a
    // whole number.
    const auto whole = static_cast<std::int32_t>(std::llround(at / static_cast<double>(PowerOfTen(scale.decimals))));
    return scale.base == kBaseHex ? FormatHexText(whole) : FormatBinaryText(whole);
  }
  // The value is rescaled from the scale's decimals to the label's decimals: with decimals 2,
  // labels with 1 and a value of 500, the shift is 0.1 and 50 is formatted with one place.
  const double shift = static_cast<double>(PowerOfTen(labeldecimals)) / static_cast<double>(PowerOfTen(scale.decimals));
  return FormatNumberText(static_cast<std::int32_t>(std::llround(at * shift)), labeldecimals);
}

template <class Record>
GaugeScale ScaleOfRecord(const Record& record, int base) {
  GaugeScale scale;
  scale.base = base;
  scale.decimals = OffsetDecimals(record.offset);
  // A start or end that fails to parse counts as 0.
  scale.start = ParseGaugeText(record.scalestart, base, scale.decimals).value_or(0);
  scale.end = ParseGaugeText(record.scaleend, base, scale.decimals).value_or(0);
  return scale;
}

template <class Record>
int LabelDecimals(const Record& record) {
  return std::max(TextDecimals(record.scalestart), TextDecimals(record.scaleend));
}

template <class Record>
std::vector<std::string> TickLabelsOf(const Record& record, int count) {
  std::vector<std::string> labels;
  // Hidden values or fewer than two ticks give no labels, which makes DrawArcLabels and
  // DrawLineLabels draw nothing.
  if (!record.showvalues || count < 2) return labels;
  labels.reserve(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) labels.push_back(TickLabel(record, k, count));
  return labels;
}

}  // namespace

double ScaleFraction(double value, double start, double end) {
  // Equal ends give 0 rather than dividing by zero. Results are clamped, so start 0 and end 200
  // give 0.25 for 50 and 1 for 250.
  if (end == start) return 0.0;
  return std::clamp((value - start) / (end - start), 0.0, 1.0);
}

GaugeScale ScaleOf(const LevelGaugeRecord& record) { return ScaleOfRecord(record, record.outputbase); }

GaugeScale ScaleOf(const ScaleGaugeRecord& record) { return ScaleOfRecord(record, record.outputbase); }

std::optional<double> ScalePosition(const GaugeScale& scale, std::string_view valuetext) {
  const auto value = ParseGaugeText(valuetext, scale.base, scale.decimals);
  if (!value) return std::nullopt;
  return ScaleFraction(static_cast<double>(*value), static_cast<double>(scale.start), static_cast<double>(scale.end));
}

std::optional<double> WarningPosition(const ScaleGaugeRecord& record) {
  // A blank or all-space warning level means no warning band.
  if (record.warnlevel.find_first_not_of(' ') == std::string::npos) return std::nullopt;
  return ScalePosition(ScaleOf(record), record.warnlevel);
}

std::string TickLabel(const ScaleGaugeRecord& record, int tick, int count) {
  return Label(ScaleOf(record), LabelDecimals(record), tick, count);
}

std::string TickLabel(const LevelGaugeRecord& record, int tick, int count) {
  return Label(ScaleOf(record), LabelDecimals(record), tick, count);
}

std::vector<std::string> ShownTickLabels(const ScaleGaugeRecord& record, int count) {
  return TickLabelsOf(record, count);
}

std::vector<std::string> ShownTickLabels(const LevelGaugeRecord& record, int count) {
  return TickLabelsOf(record, count);
}

double DialAngle(double fraction) { return kDialStart - kDialSweep * std::clamp(fraction, 0.0, 1.0); }

double MeterAngle(double fraction) { return kMeterStart - kMeterSweep * std::clamp(fraction, 0.0, 1.0); }

std::optional<HandBearings> DualHandBearings(const DualHandGaugeRecord& record, std::string_view valuetext) {
  const auto value = BearingValue(valuetext);
  if (!value) return std::nullopt;
  // Each digit is 36 degrees. The long hand turns once per ten factors and the short hand ten
  // times slower: factor 1 and value 37 give 1332, wrapped to 252, and 133.2. A factor of zero or
  // below counts as 1.
  const double factor = record.dialfactor > 0 ? record.dialfactor : 1;
  const double digitsteps = kFullTurn / kDualHandDigits;
  return HandBearings{Wrapped(*value / factor * digitsteps), Wrapped(*value / (factor * kDualHandDigits) * digitsteps)};
}

std::optional<double> WindVaneBearing(const WindVaneRecord& record, std::string_view valuetext) {
  const auto value = BearingValue(valuetext);
  const auto zero = BearingValue(record.zerodata);
  const auto full = BearingValue(record.fulldata);
  // Zero maps to bearing 0 and full to a whole turn, so zero 0, full 100 and value 25 give 90.
  // Equal ends give no bearing.
  if (!value || !zero || !full || *zero == *full) return std::nullopt;
  return Wrapped((*value - *zero) / (*full - *zero) * kFullTurn);
}

std::optional<double> PivotArmBearing(std::string_view valuetext) {
  const auto value = BearingValue(valuetext);
  if (!value) return std::nullopt;
  return Wrapped(*value);
}

}  // namespace korvix
