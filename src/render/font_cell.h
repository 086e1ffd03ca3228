#pragma once

#include "render/rect.h"

namespace korvix {

// The unzoomed character cell of a size code; callers scale it by the Font
// Size factor. Unknown codes get the 16 x 45 cell.
Size FontCellSize(int sizecode);

// The size code a font is made from. Fonts grow with the code; a stored code
// beyond the largest the dialogs offer is drawn as that one, and one below
// none as none.
int FontSizeCode(int sizecode);

// The largest extent or page position, in pixels, that drawings are laid
// out with: far beyond any page shown, and small enough that the sums of a
// few never overflow. Stored sizes and positions beyond it are held to it.
inline constexpr int kMostDrawnPixels = 1 << 20;

// `cells` character cells of `cell` pixels each, truncated toward zero.
int CellExtent(int cell, double cells);

// A stored page position (x or y) in pixels at the Font Size factor.
int PagePixels(int position, int fontfactor);

// An extent on the grid: a remainder over half the spacing rounds up, an
// exact half (integer halving) rounds down.
constexpr int SnapExtent(int value, int gridsize) {
  const int remainder = value % gridsize;
  return remainder > gridsize / 2 ? value - remainder + gridsize : value - remainder;
}

}  // namespace korvix
