/*
 * Turns stored size codes, cell counts and positions into pixel values, holding extents and
 * positions within kMostDrawnPixels before they are used.
 */
#include "render/font_cell.h"

#include <algorithm>
#include <cmath>

namespace korvix {

namespace {
constexpr int kLargestSizeCode = 48;
}  // namespace

int CellExtent(int cell, double cells) {
  const double pixels = cell * cells;
  // A NaN factor yields 0 rather than reaching a NaN-to-int cast, which is undefined.
  if (std::isnan(pixels)) return 0;
  return static_cast<int>(std::clamp(pixels, -1.0 * kMostDrawnPixels, 1.0 * kMostDrawnPixels));
}

int PagePixels(int position, int fontfactor) {
  return std::clamp(position, -kMostDrawnPixels, kMostDrawnPixels) * fontfactor;
}

// Codes below 0 become 0, and codes above 48 become 48.
int FontSizeCode(int sizecode) { return std::clamp(sizecode, 0, kLargestSizeCode); }

Size FontCellSize(int sizecode) {
  switch (sizecode) {
    case 16: return {9, 25};
    case 22: return {13, 35};
    case 36: return {21, 58};
    case 48: return {28, 77};
    default: return {16, 45};
  }
}

}  // namespace korvix
