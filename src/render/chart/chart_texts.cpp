/*
 * Picks the faces and sizes a Chart Recorder's texts are drawn in, and reads a number text as
 * hundredths. Each font's size is the recorder's size code times the view's font factor times a
 * per-use factor: four for text and values, 3.8 for the title.
 */
#include "render/chart/chart_texts.h"

#include <cmath>
#include <string>

#include "render/font_cell.h"
#include "texts/number_texts.h"

namespace korvix {

namespace {
constexpr int kTextTenthsPerSize = 4;
// Because this factor is fractional, ChartTitleFont truncates its product toward zero, once, at
// the end.
constexpr double kTitleTenthsPerSize = 3.8;
}  // namespace

Font ChartTextFont(const ChartRecorderRecord& r, const ViewState& view) {
  return Font{std::string(kFaceTimesNewRoman), FontSizeCode(r.sizecode) * kTextTenthsPerSize * view.m_fontfactor};
}

Font ChartTitleFont(const ChartRecorderRecord& r, const ViewState& view) {
  return Font{std::string(kFaceTimesNewRoman),
              static_cast<int>(view.m_fontfactor * FontSizeCode(r.sizecode) * kTitleTenthsPerSize)};
}

Font ChartValueFont(const ChartRecorderRecord& r, const ViewState& view) {
  return Font{std::string(kFaceArialUnicode), FontSizeCode(r.sizecode) * kTextTenthsPerSize * view.m_fontfactor};
}

// Shifts the parsed number by two places less the decimal count the parser reports for the text.
double HundredthsOf(std::string_view text) {
  NumberTexts texts;
  const double n = texts.ParseNumberText(text);
  return n * std::pow(10.0, 2 - texts.m_decimals);
}

}  // namespace korvix
