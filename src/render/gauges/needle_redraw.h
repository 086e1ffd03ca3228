#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "document/kind_traits.h"
#include "render/device_context.h"
#include "render/drawing_context.h"
#include "render/gauges/gauge_painting.h"
#include "render/gauges/gauge_scale.h"
#include "render/gauges/round_face.h"
#include "render/rect.h"
#include "render/selection.h"
#include "render/view_state.h"

namespace korvix {

// What a needle kind's paint draws on.
struct NeedlePaint {
  DeviceContext& dc;
  const ViewState& view;
  Rect rect;  // the object's
  // False when a round face's bezel lies wholly outside the clip, so that
  // painting it would only cost time.
  bool withframe = true;
};

// The position of a needle kind whose needle or bar stands where the value
// lies on its scale, pinned to the scale's ends.
struct OnItsScale {
  static std::optional<double> PositionOf(const ScaleGaugeRecord& record, std::string_view valuetext) {
    return ScalePosition(ScaleOf(record), valuetext);
  }
};

// Where the moving part was and is, and the value text; a part that stays
// in one area needs no position for it.
template <class Needle, class Layout, class Position>
std::array<Rect, 3> RedrawnAreas(const Layout& layout, const RecordOf<Needle::kKind>& record, std::string_view drawn,
                                 const Position& at) {
  if constexpr (requires { Needle::MovingArea(layout); })
    return {Needle::MovingArea(layout), Rect{}, layout.valuebox};
  else
    return {Needle::MovingArea(layout, Needle::PositionOf(record, drawn)), Needle::MovingArea(layout, at),
            layout.valuebox};
}

// A needle kind's drawing: whole, or, when the value text differs from the
// one it last drew, only where its moving part was and is and its value
// text, over what the window still shows of it. A kind supplies:
//
//   kKind                                  its kind, a needle kind
//   Layout Measure(dc, view, rect, record) where its parts lie; the layout
//                                          holds `valuebox`, and `round` (a
//                                          RoundFace) for a round kind
//   Position PositionOf(record, valuetext) where a value puts its moving part
//   Rect MovingArea(layout, position)      all that the moving part covers
//                                          there, or MovingArea(layout) for
//                                          a part that stays in one area
//   void Paint(paint, layout, record, position)
template <class Needle>
void DrawNeedleGauge(DrawingContext& context, int index) {
  constexpr ScreenObjectKind kKind = Needle::kKind;
  static_assert(KindTraits<kKind>::kNeedle);
  const RecordOf<kKind>& record = ListOf<kKind>(context.doc)[index];
  std::string& drawn = context.states.Of<kKind>()[index].uneditedtext;
  const Rect rect = context.geometry.ObjectRect(kKind, index);
  if (IsEmpty(rect)) {
    drawn = record.valuetext;
    return;
  }
  SavedState saved(context.dc);
  const auto layout = Needle::Measure(context.dc, context.view, rect, record);
  const auto at = Needle::PositionOf(record, record.valuetext);
  NeedlePaint paint{context.dc, context.view, rect};
  if (drawn != record.valuetext) {
    const std::array<Rect, 3> areas = RedrawnAreas<Needle>(layout, record, drawn, at);
    if constexpr (KindTraits<kKind>::kRoundFace)
      paint.withframe = !ClipPartialRedraw(context.dc, rect, layout.round, areas);
    else
      ClipToAreas(context.dc, rect, areas);
  }
  Needle::Paint(paint, layout, record, at);
  drawn = record.valuetext;
}

}  // namespace korvix
