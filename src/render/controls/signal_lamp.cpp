/*
 * Paints a signal lamp as a raised body holding a round lens with a dark rim, with the title drawn
 * over the lens. The lens is filled with the bright shade of its colour when state is nonzero and
 * the dim shade otherwise.
 */
#include "render/controls/signal_lamp.h"

#include <array>

#include "render/bevel.h"
#include "render/controls/control_parts.h"
#include "render/selection.h"

namespace korvix {

namespace {

struct LampShades {
  Colour lit;
  Colour dim;
};

constexpr std::array kLampShades{
    LampShades{Rgb(255, 0, 0), Rgb(110, 0, 0)},         // red
    LampShades{Rgb(255, 255, 0), Rgb(110, 110, 0)},     // yellow
    LampShades{Rgb(0, 255, 0), Rgb(0, 100, 0)},         // green
    LampShades{Rgb(0, 0, 255), Rgb(0, 0, 110)},         // blue
    LampShades{Rgb(255, 255, 255), Rgb(120, 120, 120)}  // white
};

constexpr Colour kLensRim = Grey(51);

}  // namespace

// Maps a lamp colour code and lit flag to a shade from kLampShades, in the table's order of red,
// yellow, green, blue and white.
Colour LampColour(int lampcolor, bool lit) {
  const bool known = lampcolor >= 0 && lampcolor < static_cast<int>(kLampShades.size());
  // Codes outside the table fall back to the first entry, so code 7 or -1 draws as red.
  const LampShades& shades = kLampShades[known ? static_cast<std::size_t>(lampcolor) : 0];
  return lit ? shades.lit : shades.dim;
}

void DrawSignalLamp(DrawingContext& context, int index) {
  DeviceContext& dc = context.dc;
  const SignalLampRecord& r = context.doc.m_signallamps[index];
  const Rect rect = context.geometry.ObjectRect(ScreenObjectKind::SignalLamp, index);
  DrawBevelRaised(context.view, rect.left, rect.top, rect.right, rect.bottom, dc);

  const int edge = BevelEdge(context.view);
  // The lens sits one pixel inside the bevel on every side.
  const Rect lens = Inflated(rect, -(edge + 1), -(edge + 1));
  {
    SelectedPen pen(dc, SolidPen(1, kLensRim));
    SelectedBrush brush(dc, SolidBrush(LampColour(r.lampcolor, r.state != 0)));
    dc.Ellipse(lens);
  }
  DrawLabel(dc, r.title, lens, ObjectFont(kFaceArial, r.sizecode, context.view, 5), static_cast<Colour>(r.textcolor));
}

}  // namespace korvix
