/*
 * Paints a vertical slider: a raised body with a title band, a sunken slot along the knob's track,
 * tick marks left of the knob, value labels right of the slot, and the knob at the current value.
 * The track and knob come from SliderTrackOf and ObjectRectSliderKnob, so the knob is drawn where
 * those functions place it. A value that does not parse puts text on the knob in place of its
 * groove.
 */
#include "render/controls/slider_control.h"

#include <optional>
#include <string>

#include "render/bevel.h"
#include "render/box3d.h"
#include "render/controls/control_parts.h"
#include "render/controls/slider_knob.h"
#include "render/selection.h"
#include "render/shown_marks.h"
#include "texts/number_texts.h"

namespace korvix {

namespace {

constexpr int kHex = 1;
constexpr int kBinary = 2;
constexpr Colour kSlot = Grey(0);
constexpr Colour kScale = Grey(0);
constexpr Colour kGroove = Grey(51);

// Truncates the value to a 32-bit integer and formats it in the record's base. kHex and kBinary
// pick hex or binary; any other valuetype goes through FormatNumberText.
std::string ScaleText(double value, int valuetype) {
  const auto n = static_cast<int32_t>(value);
  if (valuetype == kHex) return FormatHexText(n);
  if (valuetype == kBinary) return FormatBinaryText(n);
  return FormatNumberText(n, 0);
}

// The record and track to label, plus the x span of the tick lines and of the label boxes.
struct Scale {
  const SliderControlRecord& r;
  const SliderTrack& track;
  int tickleft;
  int tickright;
  int labelleft;
  int labelright;
};

void DrawScale(DeviceContext& dc, const ViewState& view, const Scale& s) {
  const std::optional<double> bottom = SliderNumber(s.r.bottomvalue, s.r.valuetype);
  const std::optional<double> top = SliderNumber(s.r.topvalue, s.r.valuetype);
  const int travel = s.track.ybottom - s.track.ytop;
  const int ticks = ShownMarks(s.r.tickmarks, travel);
  // Tick i lies i/(ticks-1) of the way up from ybottom; with travel 100 and 5 ticks, tick 2 is 50
  // pixels above the bottom. The product is widened to long long before dividing.
  const auto tick = [&](int i) {
    return s.track.ybottom - static_cast<int>(static_cast<long long>(travel) * i / (ticks - 1));
  };
  if (ticks >= 2) {
    SelectedPen pen(dc, SolidPen(1, kScale));
    for (int i = 0; i < ticks; ++i) {
      const int y = tick(i);
      dc.MoveTo({s.tickleft, y});
      dc.LineTo({s.tickright, y});
    }
  }
  if (!s.r.showvalues) return;
  const Font font = ObjectFont(kFaceArial, s.r.sizecode, view, 3);
  int half = 0;
  {
    SelectedFont measured(dc, font);
    // Half a line height plus one, so each label box is a line tall and centred on its tick.
    half = dc.GetTextExtent("0").cy / 2 + 1;
  }
  const auto label = [&](std::string_view text, int y) {
    DrawLabel(dc, text, {s.labelleft, y - half, s.labelright, y + half + 1}, font, kScale, TextFormat::Right);
  };
  // Crowded ticks are labelled at the ends only.
  const bool everytick = ticks >= 2 && bottom && top && travel / (ticks - 1) >= 2 * half;
  // Labels go on every tick only when both ends parse and ticks are at least 2 * half apart.
  // Example: travel 100 and 5 ticks gives 25-pixel spacing, which is enough when half is 8.
  // Otherwise the stored end texts are drawn unchanged at the two ends.
  if (!everytick) {
    label(s.r.bottomvalue, s.track.ybottom);
    label(s.r.topvalue, s.track.ytop);
    return;
  }
  for (int i = 0; i < ticks; ++i) {
    // Values are evenly spaced, so bottom 0, top 100 and 5 ticks gives 0, 25, 50, 75, 100.
    const double value = *bottom + (*top - *bottom) * i / (ticks - 1);
    label(ScaleText(value, s.r.valuetype), tick(i));
  }
}

}  // namespace

void DrawSliderControl(DrawingContext& context, int index) {
  DeviceContext& dc = context.dc;
  const ViewState& view = context.view;
  const SliderControlRecord& r = context.doc.m_slidercontrols[index];
  const Rect rect = context.geometry.ObjectRect(ScreenObjectKind::SliderControl, index);
  const SliderTrack track = SliderTrackOf(r, view);
  const Rect knob = ObjectRectSliderKnob(context.doc, view, index);
  const int edge = BevelEdge(view);

  DrawBevelRaised(view, rect.left, rect.top, rect.right, rect.bottom, dc);
  // The title band ends half a knob above the track top, where the knob's top edge stops at its
  // highest.
  const int bandbottom = track.ytop - track.knobheight / 2;
  DrawLabel(dc, r.title, {rect.left + edge, rect.top, rect.right - edge, bandbottom},
            ObjectFont(kFaceTimesNewRoman, r.sizecode, view, 6), static_cast<Colour>(r.textcolor));

  const int slot = edge + 1;
  // The slot is edge + 1 pixels to each side of the track centre and spans the full travel of the
  // knob centre.
  DrawBevelSunken(view, track.centrex - slot, track.ytop - slot, track.centrex + slot, track.ybottom + slot + 1, dc,
                  kSlot);

  // Values are right-aligned beside the slot, so a long one reaches under the
  // knob rather than being cut at the slider's edge.
  const int gap = edge + 1;
  DrawScale(dc, view,
            {r, track, rect.left + edge + gap, knob.left - gap, track.centrex + slot + gap, rect.right - edge - 1});

  Draw3DBox(view, knob, dc, 0, kSchemeGray);
  const int groove = (knob.top + knob.bottom) / 2;
  // A value that does not parse leaves the knob at the bottom end. The knob then shows the value
  // text if IsFaultText accepts it, and kErrorText otherwise.
  if (!SliderNumber(r.valuetext, r.valuetype)) {
    const std::string_view shown = IsFaultText(r.valuetext) ? std::string_view(r.valuetext) : kErrorText;
    DrawLabel(dc, shown, knob, ObjectFont(kFaceArial, r.sizecode, view, 3), kGroove);
    return;
  }
  // The groove is a one-pixel line across the knob's vertical middle, inset by the bevel width
  // plus one on each side.
  SelectedPen pen(dc, SolidPen(1, kGroove));
  dc.MoveTo({knob.left + edge + 1, groove});
  dc.LineTo({knob.right - edge - 1, groove});
}

}  // namespace korvix
