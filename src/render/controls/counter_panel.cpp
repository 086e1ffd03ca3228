/*
 * Draws the panel shared by Event Counters and Event Timers: a raised bevel, the title in its left
 * part, a sunken value box right after it and, when withbuttons is set, three glyph buttons.
 * CounterValueBox is exported and also used here, so the box is measured one way only.
 */
#include "render/controls/counter_panel.h"

#include "render/bevel.h"
#include "render/font_cell.h"

namespace korvix {

namespace {

constexpr Colour kValueFace = Grey(192);
constexpr Colour kValueColour = Rgb(0, 0, 128);
constexpr Colour kGlyphColour = Grey(0);

int Trunc(double value) { return static_cast<int>(value); }

int TitlePartWidth(const ViewState& view, int titlechars, int sizecode) {
  return SnapExtent(CellExtent(ScaledCellWidth(view, sizecode), titlechars), view.m_gridsize);
}

}  // namespace

Rect CounterValueBox(const ViewState& view, const Rect& object, int titlechars, double widthfactor, int sizecode) {
  // The title part is titlechars cell widths snapped to the grid. The value box starts at its
  // right end, is widthfactor cells wide and is inset by 13% of the object's height top and
  // bottom; a 31-pixel object gives 4 pixels each.
  const int left = object.left + TitlePartWidth(view, titlechars, sizecode);
  const int width = SnapExtent(CellExtent(ScaledCellWidth(view, sizecode), widthfactor), view.m_gridsize);
  const int inset = Trunc(0.13 * Height(object));
  return {left, object.top + inset, left + width, object.bottom - inset};
}

void DrawCounterPanel(const ViewState& view, DeviceContext& dc, const CounterPanel& panel) {
  const Rect& o = panel.object;
  DrawBevelRaised(view, o.left, o.top, o.right, o.bottom, dc);

  const int cw = ScaledCellWidth(view, panel.sizecode);
  const int titlewidth = TitlePartWidth(view, panel.titlechars, panel.sizecode);
  // The title is kept a tenth of a cell clear of both ends of its part.
  const Rect title{o.left + Trunc(0.1 * cw), o.top, o.left + titlewidth - Trunc(0.1 * cw), o.bottom};
  DrawLabel(dc, panel.title, title, ObjectFont(kFaceTimesNewRoman, panel.sizecode, view, 6), panel.textcolour);

  const Rect box = CounterValueBox(view, o, panel.titlechars, panel.widthfactor, panel.sizecode);
  DrawBevelSunken(view, box.left, box.top, box.right, box.bottom, dc, kValueFace);
  // The value text is inset 0.4 cell on each side, so right-aligned digits stay off the bevel.
  const Rect text = Inflated(box, -Trunc(0.4 * cw), 0);
  DrawLabel(dc, panel.value, text, ObjectFont(kFaceArialUnicode, panel.sizecode, view, 10), kValueColour,
            TextFormat::Right);

  // pressed is a button index, or -1 for none; -1 matches none of 0 to 2, so every button then
  // draws raised.
  if (!panel.withbuttons) return;
  for (int i = 0; i < 3; ++i)
    DrawBevelButton(view, dc, panel.buttons[static_cast<std::size_t>(i)], panel.pressed == i,
                    panel.glyphs[static_cast<std::size_t>(i)], kGlyphColour);
}

}  // namespace korvix
