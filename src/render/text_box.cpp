/*
 * Draws a Text Box: a filled, framed rectangle, then its text inside a box inset by the border and
 * half a font cell. Centre, right and left alignments go through a single word-breaking DrawText.
 * Justified text is laid out by LayoutJustifiedLines and written line by line with extra spacing,
 * clipped to the inset box.
 */
#include "render/text_box.h"

#include <string>

#include "render/clip_inside.h"
#include "render/font_cell.h"
#include "render/justified_text.h"
#include "render/selection.h"

namespace korvix {

namespace {

constexpr int kAlignCentre = 1;
constexpr int kAlignRight = 2;
constexpr int kAlignJustified = 3;

TextFormat AlignmentFormat(int alignment) {
  const TextFormat wrapped = TextFormat::WordBreak | TextFormat::NoPrefix;
  if (alignment == kAlignCentre) return wrapped | TextFormat::Centre;
  if (alignment == kAlignRight) return wrapped | TextFormat::Right;
  // Any alignment other than centre or right, unknown values included, is drawn left aligned.
  return wrapped | TextFormat::Left;
}

void DrawJustified(DeviceContext& dc, const std::string& text, const Rect& box) {
  const auto measure = [&dc](std::string_view line) { return dc.GetTextExtent(line).cx; };
  // Every line advances by the height of a single space in the selected font.
  const int lineheight = dc.GetTextExtent(" ").cy;
  // A word wider than the box is cut at its edge rather than broken.
  SavedState saved(dc);
  ClipInside(dc, box);
  int top = box.top;
  for (const JustifiedLine& line : LayoutJustifiedLines(text, Width(box), measure)) {
    // Lines that would start below the box are dropped.
    if (top >= box.bottom) break;
    // A stretched line gets the width it lacks as extra: a 200-pixel box and 170 pixels of text
    // give 30.
    const int extra = line.stretched ? Width(box) - measure(line.text) : 0;
    dc.JustifiedTextOut({box.left, top}, line.text, extra);
    top += lineheight;
  }
}

}  // namespace

void DrawTextBox(DrawingContext& context, int index) {
  DeviceContext& dc = context.dc;
  const TextBoxRecord& r = context.doc.m_textboxes[index];
  const Rect rect = context.geometry.ObjectRect(ScreenObjectKind::TextBox, index);
  {
    // Without a border width the frame takes the fill colour, so no line shows.
    const Colour frame = static_cast<Colour>(r.borderwidth != 0 ? r.bordercolor : r.bgcolor);
    SelectedPen pen(dc, InsideFramePen(r.borderwidth, frame));
    SelectedBrush brush(dc, SolidBrush(static_cast<Colour>(r.bgcolor)));
    dc.Rectangle(rect);
  }
  const int c = FontCellSize(r.sizecode).cx * context.view.m_fontfactor;
  // For example, a border of 2 and a cell of 9 give 2 + 4 = 6, since 4.5 truncates to 4.
  const int inset = r.borderwidth + static_cast<int>(0.5 * c);
  const Rect box = Inflated(rect, -inset, -inset);

  SelectedFont font(dc, Font{std::string(kFaceArial), FontSizeCode(r.sizecode) * context.view.m_fontfactor * 6});
  SelectedTextColour colour(dc, static_cast<Colour>(r.fontcolor));
  SelectedBackgroundMode mode(dc, BackgroundMode::Transparent);
  if (r.alignment == kAlignJustified)
    DrawJustified(dc, r.text, box);
  else
    dc.DrawText(r.text, box, AlignmentFormat(r.alignment));
}

}  // namespace korvix
