/*
 * Draws a Button Array as a row of sub buttons across its object rectangle. Each is sunk when its
 * isdown flag is set, and also lit while the array runs.
 */
#include "render/controls/button_array.h"

#include "render/box3d.h"
#include "render/controls/control_parts.h"

namespace korvix {

namespace {

// A lit button's face is dark blue, so its caption is light whatever colour
// the button's text has on the grey face.
constexpr Colour kLitCaption = Grey(255);

}  // namespace

Rect ButtonArraySubButtonRect(const Rect& array, int count, int k) {
  const int width = Width(array);
  // Edges are computed as width * i / count in 64 bits, so the product cannot overflow, and
  // edge(count) is array.right exactly. For width 100 and count 3 the edges fall at 0, 33, 66 and
  // 100.
  const auto edge = [&](int i) { return array.left + static_cast<int>(static_cast<long long>(width) * i / count); };
  return {edge(k), array.top, edge(k + 1), array.bottom};
}

void DrawButtonArray(DrawingContext& context, int index) { DrawButtonArray(context, index, false); }

void DrawButtonArray(DrawingContext& context, int index, bool running) {
  const ButtonArrayRecord& r = context.doc.m_buttonarrays[index];
  const Rect rect = context.geometry.ObjectRect(ScreenObjectKind::ButtonArray, index);
  const int count = r.buttons.Count();
  const Font font = ObjectFont(kFaceArial, r.sizecode, context.view, 5);
  for (int k = 0; k < count; ++k) {
    const ButtonArrayButton& button = r.buttons[k];
    const Rect sub = ButtonArraySubButtonRect(rect, count, k);
    const bool down = button.isdown != 0;
    // A down button is lit only in a running array; otherwise it is drawn sunk on the grey face.
    const bool lit = down && running;
    Draw3DBox(context.view, sub, context.dc, down ? 1 : 0, lit ? kSchemeBlue : kSchemeGray);
    DrawLabel(context.dc, button.title, down ? Offset(sub, 1, 1) : sub, font,
              lit ? kLitCaption : static_cast<Colour>(button.textcolor));
  }
}

}  // namespace korvix
