/*
 * Writes a chart record's cursor texts: for 10 divisions, 350 and 650 for the cursors and 300 for
 * their distance.
 */
#include "recording/chart_cursors.h"

#include "texts/number_texts.h"

namespace korvix {

namespace {

constexpr int kCursor1Percent = 35;
constexpr int kCursor2Percent = 65;

}  // namespace

void PlaceChartCursors(ChartRecorderRecord& r, int divisions) {
  r.cursor1 = FormatNumberText(divisions * kCursor1Percent, 2);
  r.cursor2 = FormatNumberText(divisions * kCursor2Percent, 2);
  r.delta = FormatNumberText(divisions * (kCursor2Percent - kCursor1Percent), 2);
}

}  // namespace korvix
