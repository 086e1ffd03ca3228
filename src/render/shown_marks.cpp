#include "render/shown_marks.h"

#include <algorithm>
#include <cmath>

#include "document/record_basics.h"

namespace korvix {

namespace {

// The most marks a dialog can give a scale: every tick mark and the sub
// marks between them.
constexpr int kMostMarksSet = (kMostTickMarks - 1) * (std::max(kMostGaugeSubMarks, kMostWindVaneSubMarks) + 1) + 1;
// Longer than any window or page shows whole.
constexpr double kMostScalePixels = 1 << 16;

}  // namespace

int ShownMarks(int count, double pixels) {
  const double shown = std::isnan(pixels) ? 0.0 : std::clamp(std::ceil(pixels) + 1.0, 0.0, kMostScalePixels);
  return std::min(count, std::max(static_cast<int>(shown), kMostMarksSet));
}

}  // namespace korvix
