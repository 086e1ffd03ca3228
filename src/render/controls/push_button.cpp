/*
 * Paints a push button as a grey 3D box with its title as the caption. The one-argument form draws
 * it released; the pressed form passes 1 to Draw3DBox and moves the caption one pixel right and
 * down.
 */
#include "render/controls/push_button.h"

#include "render/box3d.h"
#include "render/controls/control_parts.h"

namespace korvix {

void DrawPushButton(DrawingContext& context, int index) { DrawPushButton(context, index, false); }

void DrawPushButton(DrawingContext& context, int index, bool pressed) {
  const PushButtonRecord& r = context.doc.m_pushbuttons[index];
  const Rect rect = context.geometry.ObjectRect(ScreenObjectKind::PushButton, index);
  Draw3DBox(context.view, rect, context.dc, pressed ? 1 : 0, kSchemeGray);
  // The caption sinks with the face.
  const Rect caption = pressed ? Offset(rect, 1, 1) : rect;
  DrawLabel(context.dc, r.title, caption, ObjectFont(kFaceArial, r.sizecode, context.view, 6),
            static_cast<Colour>(r.textcolor));
}

}  // namespace korvix
