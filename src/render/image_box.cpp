/*
 * Draws an image box: a frame filled with the page colour, then either the box's bitmap centred
 * inside the border or a placeholder word when there is no bitmap. The second DrawImageBox
 * overload puts a bitmap's top-left corner at the target's top-left and is also used for the
 * page's background bitmap.
 */
#include "render/image_box.h"

#include <string>

#include "render/clip_inside.h"
#include "render/fitted_font.h"
#include "render/screen_objects.h"
#include "render/selection.h"

namespace korvix {

namespace {

// The word is fitted with a space either side of it.
constexpr std::string_view kImagePlaceholderFitted = " Image ";
// The placeholder font size, multiplied by the view's Font Size factor before use.
constexpr int kPlaceholderPointTenths = 120;

void DrawCentredBitmap(DeviceContext& dc, const Bitmap& bitmap, const Rect& inner) {
  // Centring uses integer halving, so an odd leftover pixel goes to the right and bottom. A bitmap
  // larger than the box gets a negative offset and overhangs every side equally.
  const int left = inner.left + (Width(inner) - bitmap.Width()) / 2;
  const int top = inner.top + (Height(inner) - bitmap.Height()) / 2;
  const Rect target{left, top, left + bitmap.Width(), top + bitmap.Height()};
  if (bitmap.Width() <= Width(inner) && bitmap.Height() <= Height(inner)) {
    DrawImageBox(dc, bitmap, target);
    return;
  }
  // A file that grew since the box was sized stays inside its frame.
  SavedState saved(dc);
  ClipInside(dc, inner);
  DrawImageBox(dc, bitmap, target);
}

void DrawPlaceholder(DeviceContext& dc, const Rect& rect, int fontfactor) {
  const Font font{std::string(kFaceArial), kPlaceholderPointTenths * fontfactor};
  SelectedFont selected(dc, font);
  // The font is fitted to the spaced word within the box width, leaving roughly a space's margin
  // at each side.
  SelectFittedFont(dc, font, kImagePlaceholderFitted, Width(rect));
  SelectedTextColour colour(dc, Grey(0));
  SelectedBackgroundMode mode(dc, BackgroundMode::Transparent);
  dc.DrawText(kImagePlaceholderText, rect,
              TextFormat::Centre | TextFormat::VCentre | TextFormat::SingleLine | TextFormat::NoPrefix);
}

}  // namespace

void DrawImageBox(DrawingContext& context, int index, const Bitmap* bitmap) {
  DeviceContext& dc = context.dc;
  const ImageBoxRecord& r = context.doc.m_imageboxes[index];
  const Rect rect = context.geometry.ObjectRect(ScreenObjectKind::ImageBox, index);
  const PageRecord* page = CurrentPage(context.doc);
  const Colour pagecolour = static_cast<Colour>(page != nullptr ? page->bgcolor : kDefaultPageColor);
  {
    // A zero-width border is drawn in the page colour, so no frame shows.
    const Colour frame = r.borderwidth != 0 ? static_cast<Colour>(r.bordercolor) : pagecolour;
    SelectedPen pen(dc, InsideFramePen(r.borderwidth, frame));
    SelectedBrush brush(dc, SolidBrush(pagecolour));
    dc.Rectangle(rect);
  }
  if (bitmap != nullptr)
    DrawCentredBitmap(dc, *bitmap, Inflated(rect, -r.borderwidth, -r.borderwidth));
  else
    DrawPlaceholder(dc, rect, context.view.m_fontfactor);
}

void DrawImageBox(DeviceContext& dc, const Bitmap& bitmap, const Rect& target) {
  dc.DrawBitmap(bitmap, {target.left, target.top});
}

}  // namespace korvix
