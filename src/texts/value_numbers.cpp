/*
 * Reads numbers out of gauge and slider value texts. Each text is first checked as a number in its
 * base, and only then handed to the NumberTexts parsers. A gauge value comes back as a whole
 * integer scaled to a chosen count of decimals, and BearingValue turns nine such places back into
 * a double.
 */
#include "texts/value_numbers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "texts/number_texts.h"

namespace korvix {

namespace {

// Ten to the eighteenth still fits 64 bits; no text a gauge holds needs more.
constexpr int kMostPlaces = 18;

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // Only spaces are trimmed; a text of nothing but spaces becomes empty and then fails for lacking
  // a digit.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::int64_t PowerOfTen(int places) {
  std::int64_t power = 1;
  // The count is held at 18, so a larger request gives ten to the eighteenth rather than
  // overflowing.
  for (int i = 0; i < std::min(places, kMostPlaces); ++i) power *= 10;
  return power;
}

// Only what the base's parser reads as a number, with at least one digit:
// the parsers give 0 for anything else, which must not become a position.
bool IsNumberIn(std::string_view text, int base) {
  std::string_view digits = "0123456789";
  std::string_view others = "-:.";
  if (base == kBaseHex) {
    digits = "0123456789abcdefABCDEF";
    others = "-";
  } else if (base == kBaseBin) {
    digits = "01";
    others = "-";
  }
  bool anydigit = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (digits.find(c) != std::string_view::npos) {
      anydigit = true;
    } else if (others.find(c) == std::string_view::npos || (base != kBaseDec && i > 0)) {
      return false;
    }
  }
  return anydigit;
}

}  // namespace

int TextDecimals(std::string_view text) {
  NumberTexts texts;
  texts.ParseNumberText(Trimmed(text));
  return texts.m_decimals;
}

std::optional<std::int64_t> ParseGaugeText(std::string_view text, int base, int decimals) {
  const std::string_view number = Trimmed(text);
  if (!IsNumberIn(number, base)) return std::nullopt;
  NumberTexts texts;
  std::int64_t value = 0;
  if (base == kBaseHex)
    value = texts.ParseHexText(number);
  else if (base == kBaseBin)
    value = texts.ParseBinaryText(number);
  else
    value = texts.ParseNumberText(number);
  if (texts.m_overflow) return std::nullopt;
  // Places are held to 0..9. If the parser gives 12345 with 3 decimals, asking for 1 place gives
  // 12345 / 100 = 123, and asking for 5 gives 12345 * 100 = 1234500.
  const int places = std::clamp(decimals, 0, kMostPlaces / 2);
  if (texts.m_decimals > places) return value / PowerOfTen(texts.m_decimals - places);
  return value * PowerOfTen(places - texts.m_decimals);
}

int OffsetDecimals(std::string_view offset) { return std::clamp(TextDecimals(offset), 0, kMostPlaces / 2); }

std::optional<double> BearingValue(std::string_view text) {
  // Read at nine places, then divided back, so "90.5" becomes 90500000000 / 1000000000 = 90.5.
  const auto value = ParseGaugeText(text, kBaseDec, kMostPlaces / 2);
  if (!value) return std::nullopt;
  return static_cast<double>(*value) / static_cast<double>(PowerOfTen(kMostPlaces / 2));
}

std::optional<double> SliderNumber(std::string_view text, int valuetype) {
  const std::string_view digits = valuetype == kBaseHex   ? "0123456789abcdefABCDEF"
                                  : valuetype == kBaseBin ? "01"
                                                          : "0123456789";
  std::string_view body = text;
  // One leading minus is allowed. The rest must be base digits, with '.' allowed only in decimal,
  // and must hold at least one digit.
  if (!body.empty() && body.front() == '-') body.remove_prefix(1);
  const std::string allowed = std::string(digits) + (valuetype == kBaseHex || valuetype == kBaseBin ? "" : ".");
  if (body.find_first_not_of(allowed) != std::string_view::npos) return std::nullopt;
  if (body.find_first_of(digits) == std::string_view::npos) return std::nullopt;

  NumberTexts texts;
  if (valuetype == kBaseHex || valuetype == kBaseBin) {
    // The whole text, minus sign included, goes to the parser, and hex and binary give the integer
    // unscaled.
    const int32_t n = valuetype == kBaseHex ? texts.ParseHexText(text) : texts.ParseBinaryText(text);
    if (texts.m_overflow) return std::nullopt;
    return n;
  }
  const int32_t n = texts.ParseNumberText(text);
  if (texts.m_overflow) return std::nullopt;
  // The parsed integer is divided by ten to its decimal count: 1234 with 2 decimals gives 12.34.
  return n / std::pow(10.0, texts.m_decimals);
}

}  // namespace korvix
