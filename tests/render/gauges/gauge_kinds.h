/*
 * Describes every gauge kind as a GaugeKind made of small callbacks, so one set of drawing tests
 * can place, set, draw and measure any of them on a GaugeCanvas. RecordKind builds the callbacks
 * for kinds whose value lives in the document record. It takes the record list as a member pointer
 * and the draw function as template arguments. The pivot tracker is written out by hand, because
 * its value and drawn state live in the canvas's tracker states and its draw function also takes
 * those and the invalid region.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gauge_canvas.h"
#include "render/gauges/dial_gauge.h"
#include "render/gauges/dual_hand_gauge.h"
#include "render/gauges/gauge_colours.h"
#include "render/gauges/horizontal_gauge.h"
#include "render/gauges/level_gauge.h"
#include "render/gauges/meter_gauge.h"
#include "render/gauges/pivot_tracker.h"
#include "render/gauges/vertical_gauge.h"
#include "render/gauges/wind_vane.h"

namespace korvix {

// One kind under test: how to place it, give it a value, draw it, and the
// colour that only its needle, bar, hand, arrow or arm paints.
struct GaugeKind {
  std::string name;
  // Zero means no colour has been set; each entry in AllGaugeKinds sets its own.
  Colour needle = 0;
  bool round = false;   // the page cuts it out by its ellipse
  bool pinned = true;   // a scale with ends, not a direction
  bool pointer = true;  // redraws only needle and value on a change
  // Returns the new object's index, which every other callback then takes.
  std::function<int(GaugeCanvas&, int x, int y)> add;
  std::function<void(GaugeCanvas&, int, const std::string&)> setvalue;
  // The next drawing is whole: what was drawn is forgotten.
  std::function<void(GaugeCanvas&, int)> forget;
  std::function<void(GaugeCanvas&, DrawingContext&, int)> draw;
  std::function<Rect(GaugeCanvas&, int)> rect;
  // Makes the object so small that its rectangle snaps to nothing.
  std::function<void(GaugeCanvas&, int)> shrink;
};

namespace detail {

template <class List>
int Place(List& list, int x, int y) {
  // The return value of Add is the index of the new entry; only x and y are set, and every other
  // field keeps the record's default.
  const int index = list.Add();
  list[index].x = x;
  list[index].y = y;
  return index;
}

template <ScreenObjectKind K, auto Member, auto Draw>
GaugeKind RecordKind(std::string name, Colour needle, bool round, bool pinned, bool pointer) {
  GaugeKind kind;
  kind.name = std::move(name);
  kind.needle = needle;
  kind.round = round;
  kind.pinned = pinned;
  kind.pointer = pointer;
  // Member points to a list inside CKorvixDoc, so c.m_doc.*Member picks the list that belongs to
  // this kind.
  kind.add = [](GaugeCanvas& c, int x, int y) { return Place(c.m_doc.*Member, x, y); };
  kind.setvalue = [](GaugeCanvas& c, int i, const std::string& value) { (c.m_doc.*Member)[i].valuetext = value; };
  // Copies the current value text into the run state's drawn value when EditDrawnValue returns one
  // for this kind and index; on null nothing is stored.
  kind.forget = [](GaugeCanvas& c, int i) {
    if (std::string* drawn = c.m_states.EditDrawnValue(K, i)) *drawn = (c.m_doc.*Member)[i].valuetext;
  };
  kind.draw = [](GaugeCanvas&, DrawingContext& context, int i) { Draw(context, i); };
  kind.rect = [](GaugeCanvas& c, int i) { return c.m_geometry.ObjectRect(K, i); };
  // A hundredth of a cell in each direction, which the geometry gives an empty rectangle.
  kind.shrink = [](GaugeCanvas& c, int i) {
    auto& record = (c.m_doc.*Member)[i];
    record.widthfactor = record.heightfactor = 0.01;
  };
  return kind;
}

}  // namespace detail

inline std::vector<GaugeKind> AllGaugeKinds() {
  using detail::RecordKind;
  // KindsWhere indices are positions in this list. LevelGauge is the only record kind that is not
  // a pointer kind, and DualHandGauge and WindVane are the only unpinned ones.
  std::vector<GaugeKind> kinds{
      RecordKind<ScreenObjectKind::LevelGauge, &CKorvixDoc::m_levelgauges, DrawLevelGauge>(
          "LevelGauge", static_cast<Colour>(kColorBlue), false, true, false),
      RecordKind<ScreenObjectKind::DialGauge, &CKorvixDoc::m_dialgauges, DrawDialGauge>("DialGauge", kNeedleColour,
                                                                                        true, true, true),
      RecordKind<ScreenObjectKind::MeterGauge, &CKorvixDoc::m_metergauges, DrawMeterGauge>("MeterGauge", kNeedleColour,
                                                                                           false, true, true),
      RecordKind<ScreenObjectKind::VerticalGauge, &CKorvixDoc::m_vertgauges, DrawVerticalGauge>(
          "VerticalGauge", kBarColour, false, true, true),
      RecordKind<ScreenObjectKind::HorizontalGauge, &CKorvixDoc::m_horzgauges, DrawHorizontalGauge>(
          "HorizontalGauge", kBarColour, false, true, true),
      RecordKind<ScreenObjectKind::DualHandGauge, &CKorvixDoc::m_dualhandgauges, DrawDualHandGauge>(
          "DualHandGauge", kNeedleColour, true, false, true),
      RecordKind<ScreenObjectKind::WindVane, &CKorvixDoc::m_windvanes, DrawWindVane>("WindVane", kNeedleColour, true,
                                                                                     false, true),
  };
  // The tracker is round and unpinned and keeps pointer at its default true; its value text is
  // stored in m_trackers, not in the document record.
  GaugeKind tracker;
  tracker.name = "PivotTracker";
  tracker.needle = kPivotArmColour;
  tracker.round = true;
  tracker.pinned = false;
  tracker.add = [](GaugeCanvas& c, int x, int y) { return detail::Place(c.m_doc.m_pivottrackers, x, y); };
  tracker.setvalue = [](GaugeCanvas& c, int i, const std::string& value) { c.m_trackers[i].valuetext = value; };
  // Forgets the drawn state of every tracker at once; the index is ignored.
  tracker.forget = [](GaugeCanvas& c, int) { c.m_trackers.ForgetDrawn(); };
  tracker.draw = [](GaugeCanvas& c, DrawingContext& context, int i) {
    DrawPivotTracker(context, i, c.m_trackers, c.m_invalidrgn);
  };
  tracker.rect = [](GaugeCanvas& c, int i) { return c.m_geometry.ObjectRect(ScreenObjectKind::PivotTracker, i); };
  tracker.shrink = [](GaugeCanvas& c, int i) {
    c.m_doc.m_pivottrackers[i].widthfactor = c.m_doc.m_pivottrackers[i].heightfactor = 0.01;
  };
  kinds.push_back(tracker);
  return kinds;
}

}  // namespace korvix
