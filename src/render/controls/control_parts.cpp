/*
 * Shared pieces the control renderers draw with: cell sizes and fonts scaled by the view's font
 * factor, the bevel edge width, single-line labels, small arrow, ring and pause glyphs, and
 * bevelled buttons. DrawBevelButton combines a raised or sunken bevel with DrawGlyph. DrawLabel
 * selects font, colour and transparent background through scoped selectors for its single DrawText
 * call.
 */
#include "render/controls/control_parts.h"

#include <algorithm>
#include <array>

#include "render/bevel.h"
#include "render/font_cell.h"
#include "render/selection.h"

namespace korvix {

namespace {

constexpr Colour kButtonFace = Grey(153);

}  // namespace

int ScaledCellWidth(const ViewState& view, int sizecode) { return FontCellSize(sizecode).cx * view.m_fontfactor; }

int ScaledCellHeight(const ViewState& view, int sizecode) { return FontCellSize(sizecode).cy * view.m_fontfactor; }

// Four pixels when DoubleEdges holds for the view, else two; panels inset their contents by this
// width.
int BevelEdge(const ViewState& view) { return DoubleEdges(view) ? 4 : 2; }

Font ObjectFont(std::string_view face, int sizecode, const ViewState& view, int tenthspercode) {
  return Font{std::string(face), FontSizeCode(sizecode) * view.m_fontfactor * tenthspercode};
}

void DrawLabel(DeviceContext& dc, std::string_view text, const Rect& rect, const Font& font, Colour colour,
               TextFormat format) {
  // Empty text or an empty rectangle draws nothing, so callers may pass blank values as they are.
  if (text.empty() || IsEmpty(rect)) return;
  SelectedFont selectedfont(dc, font);
  SelectedTextColour textcolour(dc, colour);
  SelectedBackgroundMode mode(dc, BackgroundMode::Transparent);
  // Single line, vertical centring and literal prefix characters are always added to the caller's
  // horizontal format.
  dc.DrawText(text, rect, format | TextFormat::SingleLine | TextFormat::VCentre | TextFormat::NoPrefix);
}

void DrawGlyph(DeviceContext& dc, Glyph glyph, const Rect& rect, Colour colour) {
  const int cx = (rect.left + rect.right) / 2;
  const int cy = (rect.top + rect.bottom) / 2;
  // The glyph's half-size is a third of the shorter side, at least 1. For a 12 by 9 rectangle, h
  // is 3, so an Up arrow spans from cx - 3 to cx + 3.
  const int h = std::max(1, std::min(Width(rect), Height(rect)) / 3);
  SelectedPen pen(dc, SolidPen(1, colour));
  SelectedBrush brush(dc, SolidBrush(colour));
  switch (glyph) {
    case Glyph::Up: {
      const std::array<Point, 3> points{Point{cx - h, cy + h / 2}, Point{cx + h, cy + h / 2},
                                        Point{cx, cy - h / 2 - 1}};
      dc.Polygon(points);
      break;
    }
    case Glyph::Down: {
      const std::array<Point, 3> points{Point{cx - h, cy - h / 2}, Point{cx + h, cy - h / 2},
                                        Point{cx, cy + h / 2 + 1}};
      dc.Polygon(points);
      break;
    }
    case Glyph::Right: {
      const std::array<Point, 3> points{Point{cx - h / 2, cy - h}, Point{cx - h / 2, cy + h},
                                        Point{cx + h / 2 + 1, cy}};
      dc.Polygon(points);
      break;
    }
    case Glyph::Ring: {
      SelectedBrush hollow(dc, NullBrush());
      // The null brush replaces the solid one for this call, so the ring is outlined, not filled.
      dc.Ellipse({cx - h / 2 - 1, cy - h / 2 - 1, cx + h / 2 + 2, cy + h / 2 + 2});
      break;
    }
    case Glyph::Pause: {
      // Each pause bar is a third of h wide, at least one pixel, set against the two sides of the
      // glyph's square.
      const int bar = std::max(1, h / 3);
      dc.Rectangle({cx - h / 2 - 1, cy - h / 2 - 1, cx - h / 2 - 1 + bar, cy + h / 2 + 1});
      dc.Rectangle({cx + h / 2 + 1 - bar, cy - h / 2 - 1, cx + h / 2 + 1, cy + h / 2 + 1});
      break;
    }
  }
}

void DrawBevelButton(const ViewState& view, DeviceContext& dc, const Rect& rect, bool pressed, Glyph glyph,
                     Colour colour) {
  if (pressed)
    DrawBevelSunken(view, rect.left, rect.top, rect.right, rect.bottom, dc, kButtonFace);
  else
    DrawBevelRaised(view, rect.left, rect.top, rect.right, rect.bottom, dc);
  // A held button's symbol sinks with it.
  DrawGlyph(dc, glyph, pressed ? Offset(rect, 1, 1) : rect, colour);
}

// True for the error and overflow markers; ShownTimerText passes such a text through unchanged.
bool IsFaultText(std::string_view text) { return text == kErrorText || text == kOverflowText; }

}  // namespace korvix
