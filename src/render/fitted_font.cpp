/*
 * Shrinks the font a tenth of a point per step, reselecting it each time, until text fits or the
 * size reaches one tenth.
 */
#include "render/fitted_font.h"

namespace korvix {

Font SelectFittedFont(DeviceContext& dc, Font font, std::string_view text, int width) {
  dc.SelectFont(font);
  while (font.pointtenths > 1 && dc.GetTextExtent(text).cx > width) {
    --font.pointtenths;
    dc.SelectFont(font);
  }
  return font;
}

}  // namespace korvix
