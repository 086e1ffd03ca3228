/*
 * Computes a slider's geometry from its record and the view: its rectangle, the span its knob
 * centre travels, and the knob at the current value. SliderControlRect scales the record's factors
 * by the font cell and snaps them to the grid. SliderTrackOf reserves a title band above the track
 * and the bevel below it. ObjectRectSliderKnob maps the parsed value onto that track through
 * SliderPosition.
 */
#include "render/controls/slider_knob.h"

#include <algorithm>
#include <cmath>

#include "render/controls/control_parts.h"
#include "render/font_cell.h"

namespace korvix {

namespace {

int Trunc(double value) { return static_cast<int>(value); }

// The title band above the track, as tall as the Rocker Switch's.
int TitleBand(const ViewState& view, int sizecode) { return Trunc(0.59 * ScaledCellHeight(view, sizecode)); }

}  // namespace

int SliderPosition(double value, double bottom, double top, int ybottom, int ytop) {
  const double span = top - bottom;
  if (span == 0) return ybottom;
  const double fraction = std::clamp((value - bottom) / span, 0.0, 1.0);
  // Rounds to the nearest pixel. Value 25 on 0..100 with ybottom 200 and ytop 100 is fraction
  // 0.25, giving 200 + lround(-25) = 175.
  return ybottom + static_cast<int>(std::lround(fraction * (ytop - ybottom)));
}

Rect SliderControlRect(const SliderControlRecord& record, const ViewState& view) {
  const int width = SnapExtent(CellExtent(ScaledCellWidth(view, record.sizecode), record.widthfactor), view.m_gridsize);
  const int height =
      SnapExtent(CellExtent(ScaledCellHeight(view, record.sizecode), record.heightfactor), view.m_gridsize);
  // Stored positions are scaled to pixels by the font factor and shifted by the scroll offset.
  const int left = PagePixels(record.x, view.m_fontfactor) - view.m_scrollx;
  const int top = PagePixels(record.y, view.m_fontfactor) - view.m_scrolly;
  return {left, top, left + width, top + height};
}

SliderTrack SliderTrackOf(const SliderControlRecord& record, const ViewState& view) {
  const Rect rect = SliderControlRect(record, view);
  const int cw = ScaledCellWidth(view, record.sizecode);
  SliderTrack track;
  track.centrex = (rect.left + rect.right) / 2;
  track.knobwidth = 2 * cw;
  // Knob height is 0.4 of a cell; for a 45-pixel cell that is Trunc(18.0) = 18.
  track.knobheight = Trunc(0.4 * ScaledCellHeight(view, record.sizecode));
  const int edge = BevelEdge(view);
  const int top = rect.top + TitleBand(view, record.sizecode);
  const int bottom = rect.bottom - edge;
  // The track ends keep the whole knob inside the body, and an odd knob height puts the extra
  // pixel below the centre. With knobheight 17, ytop is top + 8 and ybottom is bottom - 9.
  track.ytop = top + track.knobheight / 2;
  track.ybottom = bottom - (track.knobheight - track.knobheight / 2);
  // A slider too short for its knob keeps the knob in the middle.
  if (track.ybottom < track.ytop) track.ytop = track.ybottom = (top + bottom) / 2;
  return track;
}

Rect ObjectRectSliderKnob(const CKorvixDoc& doc, const ViewState& view, int index) {
  const SliderControlRecord& r = doc.m_slidercontrols[index];
  const SliderTrack track = SliderTrackOf(r, view);
  const std::optional<double> value = SliderNumber(r.valuetext, r.valuetype);
  const std::optional<double> bottom = SliderNumber(r.bottomvalue, r.valuetype);
  const std::optional<double> top = SliderNumber(r.topvalue, r.valuetype);
  const int y =
      value && bottom && top ? SliderPosition(*value, *bottom, *top, track.ybottom, track.ytop) : track.ybottom;
  const int left = track.centrex - track.knobwidth / 2;
  const int knobtop = y - track.knobheight / 2;
  return {left, knobtop, left + track.knobwidth, knobtop + track.knobheight};
}

}  // namespace korvix
