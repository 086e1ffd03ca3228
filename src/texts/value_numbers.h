#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace korvix {

// The numbers in the value texts of gauges and sliders, as both the drawing
// and the property checks read them. A text that is no number in its base
// ("Error", "Overflow", an empty text, "12a") reads as none, so it is never
// taken for a wrong number.

// The number bases of a gauge's `outputbase`.
inline constexpr int kBaseDec = 0;
inline constexpr int kBaseHex = 1;
inline constexpr int kBaseBin = 2;

// A value text read in base and scaled to `decimals` places (extra places
// are cut off toward zero); blanks around it are ignored.
std::optional<std::int64_t> ParseGaugeText(std::string_view text, int base, int decimals);

// How many decimals a number text carries, blanks around it ignored.
int TextDecimals(std::string_view text);

// The decimal count of an Offset text, which sets a gauge's resolution.
int OffsetDecimals(std::string_view offset);

// A value text as the Dual Hand Gauge, the Wind Vane and the Pivot Tracker
// read it: a decimal number, or none.
std::optional<double> BearingValue(std::string_view text);

// A slider value text read in its `valuetype` (0 Dec, 1 Hex, 2 Bin); none
// also for a number outside the 32-bit range.
std::optional<double> SliderNumber(std::string_view text, int valuetype);

}  // namespace korvix
