/*
 * Turns a value text into the text an object shows. Refresh chains these steps: ReadInBase parses
 * the text in its input base, then a lookup maps it, FieldNumber reads the multiplier and offset,
 * FormatValue rounds to a fixed number of decimals, and the result is written in the output base
 * with an optional formula. RefreshVariableText and EventTimerText apply the same number texts to
 * Variables and Event Timers. NumberTexts reports overflow and decimals through members read after
 * each parse, so every parse uses a fresh instance.
 */
#include "values/value_refresh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "expressions/label_refs.h"
#include "texts/number_texts.h"

namespace korvix {
namespace {

// FormatValue clamps decimals to 0 through this count; asking for 12 gives 9.
constexpr int kMaxDecimals = 9;

bool PassesUnchanged(std::string_view text) { return text.empty() || text == kErrorText || text == kOverflowText; }

// A value together with the decimals it was written with, which decide how many decimals the
// result carries.
struct Scaled {
  double value = 0;
  int decimals = 0;
};

// A number text as written in a field; an empty or unreadable field gives
// `fallback`.
Scaled FieldNumber(std::string_view field, double fallback) {
  NumberTexts numbers;
  const std::optional<std::string> clean = CleanNumericText(field);
  // An unreadable or overflowing field gives the fallback with no decimals, so a bad multiplier
  // (1.0) or offset (0.0) leaves the value as it was and adds no decimals.
  if (!clean) return {fallback, 0};
  const int32_t n = numbers.ParseNumberText(*clean);
  if (numbers.m_overflow) return {fallback, 0};
  // The parse gives a scaled integer, so 250 with 2 decimals gives 2.5.
  return {n / std::pow(10.0, numbers.m_decimals), numbers.m_decimals};
}

// Decimals that a multiplier adds: "1.000" none, "0.25" two.
int SignificantDecimals(std::string_view multiplier) {
  const size_t point = multiplier.find('.');
  if (point == std::string_view::npos) return 0;
  std::string_view after = multiplier.substr(point + 1);
  while (!after.empty() && after.back() == '0') after.remove_suffix(1);
  return static_cast<int>(after.size());
}

// The value of a text in a number base; no value without a digit.
std::optional<Scaled> ReadInBase(std::string_view text, int base) {
  // Any inputbase other than 1 or 2 reads as decimal.
  const NumberFormat format = base == 1 ? NumberFormat::Hex : base == 2 ? NumberFormat::Binary : NumberFormat::Decimal;
  std::optional<std::string> clean = CleanNumericText(text, format);
  if (!clean) return std::nullopt;
  NumberTexts numbers;
  int32_t n = 0;
  if (format == NumberFormat::Decimal) {
    n = numbers.ParseNumberText(*clean);
  } else {
    // Hex and binary keep only the part before the first point, so "1F.8" becomes "1F"; std::min
    // turns a missing point into an erase at the end, which removes nothing.
    clean->erase(std::min(clean->find('.'), clean->size()));
    // Nothing left, or a lone minus sign, counts as a value with no digit.
    if (clean->empty() || *clean == "-") return std::nullopt;
    n = format == NumberFormat::Hex ? numbers.ParseHexText(*clean) : numbers.ParseBinaryText(*clean);
  }
  // Overflow is marked as infinite, and the callers turn that into "Overflow" through their
  // isfinite checks.
  if (numbers.m_overflow) return Scaled{HUGE_VAL, 0};
  return Scaled{n / std::pow(10.0, numbers.m_decimals), numbers.m_decimals};
}

std::string InOutputBase(const std::string& decimal, int base) {
  if (base != 1 && base != 2) return decimal;
  NumberTexts numbers;
  // The decimal text that FormatValue made is parsed again, then written in hex or binary with the
  // same decimals.
  const int32_t n = numbers.ParseNumberText(decimal);
  return base == 1 ? FormatHexText(n, numbers.m_decimals) : FormatBinaryText(n, numbers.m_decimals);
}

}  // namespace

char ModuleAddressOf(std::string_view command) {
  if (command.empty()) return 0;
  const char c = command.front();
  // Only A to P count as an address, in either case; any other first character gives 0.
  return (c >= 'A' && c <= 'P') || (c >= 'a' && c <= 'p') ? c : 0;
}

std::string FormatValue(double value, int decimals) {
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  // std::round rounds half away from zero: 1.25 with 1 decimal scales to 12.5, rounds to 13, and
  // gives "1.3".
  const double scaled = std::round(value * std::pow(10.0, decimals));
  // NaN, infinity, or anything past the int32 range cannot be held as a scaled integer.
  if (!std::isfinite(scaled) || std::fabs(scaled) > 2147483647.0) return kOverflowText;
  return FormatNumberText(static_cast<int32_t>(scaled), decimals);
}

void ValueRefresher::Refresh(std::string& valuetext, const ValueConversion& conversion) {
  if (PassesUnchanged(valuetext)) return;
  std::string_view text = valuetext;
  // The text is not empty here because PassesUnchanged returned early on an empty text; the
  // address is stripped only when it leads.
  if (conversion.address != 0 && text.front() == conversion.address) text.remove_prefix(1);
  const std::optional<Scaled> read = ReadInBase(text, conversion.inputbase);
  if (!read) {
    valuetext = kErrorText;
    return;
  }
  if (!std::isfinite(read->value)) {
    valuetext = kOverflowText;
    return;
  }
  double value = read->value;
  if (!conversion.lookuptable.empty()) {
    // Label references in the table are expanded again at every refresh; a value the table does
    // not map gives "Error".
    const std::optional<double> mapped = m_lookups.Lookup(ExpandLabelRefs(conversion.lookuptable, m_reader), value);
    if (!mapped) {
      valuetext = kErrorText;
      return;
    }
    value = *mapped;
  }
  const Scaled offset = FieldNumber(conversion.offset, 0.0);
  value = value * FieldNumber(conversion.multiplier, 1.0).value + offset.value;
  // For example, a read of "12.5" (1 decimal), a multiplier of "0.25" (2 decimals) and an offset
  // of "3" (no decimals) give max(0, 1+2) = 3 decimals, so 12.5*0.25+3 is shown as "6.125".
  const int decimals = std::max(offset.decimals, read->decimals + SignificantDecimals(conversion.multiplier));
  valuetext = FormatValue(value, decimals);
  // An overflow is shown as it is, and the formula does not run.
  if (valuetext == kOverflowText) return;
  // Written as shown while the formula runs, since reading the label converts
  // the shown base back.
  valuetext = InOutputBase(valuetext, conversion.outputbase);
  if (conversion.formula.empty()) return;
  const std::string formula = ExpandLabelRefs(conversion.formula, m_reader, true);
  const std::optional<double> result = EvaluateMathFormula(formula, m_random);
  if (!result) {
    valuetext = kErrorText;
    return;
  }
  // The formula's result keeps the decimals of the scaled value.
  valuetext = FormatValue(*result, decimals);
  if (valuetext != kOverflowText) valuetext = InOutputBase(valuetext, conversion.outputbase);
}

// 0 or fewer decimals give HMmSs, 1 gives HMmSsD, and 2 or more give HMmSsDd.
int DurationFormatOf(int decimals) {
  return decimals <= 0   ? static_cast<int>(TimeFormat::HMmSs)
         : decimals == 1 ? static_cast<int>(TimeFormat::HMmSsD)
                         : static_cast<int>(TimeFormat::HMmSsDd);
}

void RefreshVariableText(VariableRecord& variable) {
  // Text Variables keep their value as it is, as do an empty value, "Error" and "Overflow".
  if (variable.valueformat == kVariableText || PassesUnchanged(variable.valuetext)) return;
  if (variable.valueformat == kVariableTimer) {
    NumberTexts numbers;
    // A Timer's value is read as milliseconds and written again as a duration in the format its
    // decimals choose.
    const int32_t ms = numbers.ParseMilliText(variable.valuetext);
    variable.valuetext = numbers.m_overflow ? kOverflowText : FormatDuration(ms, DurationFormatOf(variable.decimals));
    return;
  }
  const std::optional<Scaled> read = ReadInBase(variable.valuetext, 0);
  if (!read) {
    variable.valuetext = kErrorText;
    return;
  }
  if (!std::isfinite(read->value)) {
    variable.valuetext = kOverflowText;
    return;
  }
  // A Counter is rounded to a whole number, so "3.7" gives "4"; a Number keeps its own decimals.
  variable.valuetext = FormatValue(read->value, variable.valueformat == kVariableCounter ? 0 : variable.decimals);
}

std::string EventTimerText(int64_t elapsedms, int timeformat) {
  // Durations are formatted from 32 bits, so a longer time shows "Overflow".
  if (elapsedms > std::numeric_limits<int32_t>::max()) return kOverflowText;
  return FormatDuration(static_cast<int32_t>(elapsedms), timeformat);
}

}  // namespace korvix
