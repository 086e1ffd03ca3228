/*
 * Paints the current page. OnEraseBkgnd fills the background; in a quiet paint it first clips out
 * needle gauges that only need their needle redrawn, then marks every other needle to be drawn
 * whole. OnDraw measures every object front to back, updates the scroll extent, draws open
 * keypads, then draws each visible object. After each object it excludes that object's area from
 * the clip, so nothing drawn later, which lies lower in the stack, covers it. The background
 * bitmap is drawn last and shows only where nothing was drawn.
 */
#include "render/page_view.h"

#include <algorithm>

#include "render/chart/chart_recorder_drawing.h"
#include "render/controls/button_array.h"
#include "render/controls/event_counter.h"
#include "render/controls/event_timer.h"
#include "render/controls/keypad.h"
#include "render/controls/pi_controller.h"
#include "render/controls/push_button.h"
#include "render/controls/rocker_switch.h"
#include "render/controls/signal_lamp.h"
#include "render/controls/slider_control.h"
#include "render/face_key.h"
#include "render/gauges/dial_gauge.h"
#include "render/gauges/dual_hand_gauge.h"
#include "render/gauges/horizontal_gauge.h"
#include "render/gauges/level_gauge.h"
#include "render/gauges/meter_gauge.h"
#include "render/gauges/pivot_tracker.h"
#include "render/gauges/vertical_gauge.h"
#include "render/gauges/wind_vane.h"
#include "render/image_box.h"
#include "render/selection.h"
#include "render/text_box.h"
#include "render/value_windows.h"

namespace korvix {

namespace {

// After the background is erased every needle is drawn whole again, but
// those drawn over what the window still shows.
void ForgetDrawnValues(const CKorvixDoc& doc, ObjectRunStates& states, const std::vector<ScreenObject>& kept) {
  // For every needle kind, each needle not in kept has its state's uneditedtext set to the
  // record's current value text.
  ForEachKind([&](auto tag) {
    constexpr ScreenObjectKind kKind = tag.value;
    if constexpr (KindTraits<kKind>::kNeedle) {
      const auto& list = ListOf<kKind>(doc);
      for (int i = 0; i < list.Count(); ++i)
        if (std::find(kept.begin(), kept.end(), ScreenObject{kKind, i}) == kept.end())
          states.Of<kKind>()[i].uneditedtext = list[i].valuetext;
    }
  });
}

bool Overlap(const Rect& a, const Rect& b) {
  // Strict comparisons: rectangles that only share an edge do not overlap.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

bool PageView::NeedleChanged(ScreenObject object) {
  const std::string* drawn = m_runstates.DrawnValue(object.kind, object.index);
  // With no drawn value on record, the object counts as unchanged.
  if (drawn == nullptr) return false;
  bool changed = false;
  VisitKind(object.kind, [&](auto tag) {
    // The comparison is compiled only for kinds whose records have a valuetext. Every other kind
    // stays unchanged.
    if constexpr (requires { ListOf<tag.value>(m_doc)[0].valuetext; })
      changed = *drawn != ListOf<tag.value>(m_doc)[object.index].valuetext;
  });
  return changed;
}

void PageView::OnDraw(DeviceContext& dc) {
  DrawingContext context{dc, m_doc, m_view, m_geometry, m_runstates};
  const std::vector<ScreenObject> objects = PageObjectsFrontToBack(m_doc);
  std::vector<Rect> rects;
  rects.reserve(objects.size());
  // Each rectangle is computed once, which also refreshes the cached screenrect, and is reused for
  // the scroll extent and for drawing.
  for (const ScreenObject& object : objects) rects.push_back(ObjectRect(object));
  RecomputeScrollExtent(rects);
  m_faces.StartPaint();
  DrawKeypads(context);
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const ScreenObject object = objects[i];
    const Rect& rect = rects[i];
    // Objects wholly outside the paint's region are skipped, unless a full redraw was asked for.
    if (!dc.RectVisible(rect) && m_redrawall == 0) continue;
    DrawObject(context, object, rect);
    if (IsSelected(object)) {
      // The single tracker is reconfigured for each selected object. Its handles are drawn before
      // the object is excluded, so they land on top of it.
      m_tracker.m_allhandles = ShowsAllHandles(object.kind) ? 1 : 0;
      m_tracker.m_rect = rect;
      m_tracker.Draw(dc);
    }
    // Exclusion comes after drawing, so objects later in the list, which lie behind, cannot paint
    // over this one.
    ExcludeObject(dc, object, rect);
  }
  DrawBackgroundBitmap(dc);
  // m_redrawall is cleared after every paint, so a full redraw lasts one paint only.
  m_redrawall = 0;
}

// A needle gauge whose value changed draws over what the window shows of it
// only its old and new needle and its value, when the window still shows
// it as last drawn: in a paint of nothing but the Run-Loop's invalidations,
// with no keypad open and no object in front of it that it shows around.
// Objects cut out of the clip region by their rectangle are erased and
// drawn whole in front of it, as in every paint; everything else in the
// paint's region is erased. Returns the needles drawn over.
std::vector<ScreenObject> PageView::EraseAroundNeedles(DeviceContext& dc, Colour background) {
  std::vector<ScreenObject> kept;
  // The whole background is erased unless this is a quiet paint, no keypad is showing, and at
  // least one needle changed.
  if (!m_quietpaint) return kept;
  for (int i = 0; i < m_doc.m_inputwindows.Count(); ++i)
    if (m_runstates.InputWindows().At(i).KeypadShowing()) return kept;
  const std::vector<ScreenObject> objects = PageObjectsFrontToBack(m_doc);
  if (std::none_of(objects.begin(), objects.end(), [&](ScreenObject object) { return NeedleChanged(object); }))
    return kept;
  std::vector<Rect> rects;
  std::vector<bool> keeps;
  rects.reserve(objects.size());
  for (const ScreenObject& object : objects) {
    rects.push_back(ObjectRect(object));
    const Rect& rect = rects.back();
    // A needle is kept only if it changed, is visible, and each object in front of it either
    // misses its rectangle or is of a ShowsAllHandles kind. The j + 1 bound stops before the
    // object itself.
    bool keep = NeedleChanged(object) && dc.RectVisible(rect);
    for (std::size_t j = 0; keep && j + 1 < rects.size(); ++j)
      keep = !Overlap(rects[j], rect) || ShowsAllHandles(objects[j].kind);
    keeps.push_back(keep);
    if (keep) kept.push_back(object);
  }
  if (kept.empty()) return kept;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (keeps[i]) {
      ExcludeObject(dc, objects[i], rects[i]);
    } else if (ShowsAllHandles(objects[i].kind) && dc.RectVisible(rects[i])) {
      dc.FillRect(rects[i], background);
      dc.ExcludeClipRect(rects[i]);
    }
  }
  return kept;
}

bool PageView::OnEraseBkgnd(DeviceContext& dc) {
  const PageRecord* page = CurrentPage(m_doc);
  const auto background = static_cast<Colour>(page != nullptr ? page->bgcolor : kDefaultPageColor);
  std::vector<ScreenObject> kept;
  {
    // The saved state restores the clip once this block ends, so the exclusions apply only to the
    // erase and not to the drawing that follows.
    SavedState saved(dc);
    kept = EraseAroundNeedles(dc, background);
    // The fill skips whatever EraseAroundNeedles clipped out, leaving kept needles as the window
    // shows them.
    dc.FillRect(m_window.ClientRect(), background);
  }
  ForgetDrawnValues(m_doc, m_runstates, kept);
  // Pivot trackers forget what they drew on every erase. Chart traces have redrawtraces reset only
  // outside a quiet paint.
  m_runstates.PivotTrackers().ForgetDrawn();
  if (!m_quietpaint)
    for (ChartRecorderRunState& state : m_runstates.ChartRecorders()) state.redrawtraces = 0;
  return true;
}

// The page reaches as far as its objects and its background bitmap.
void PageView::RecomputeScrollExtent(const std::vector<Rect>& rects) {
  Size extent{0, 0};
  for (const Rect& rect : rects) {
    // Adding the scroll back gives page coordinates. For example, a right edge of 300 at scroll
    // 100 reaches 400.
    extent.cx = std::max(extent.cx, rect.right + m_view.m_scrollx);
    extent.cy = std::max(extent.cy, rect.bottom + m_view.m_scrolly);
  }
  if (const PageRecord* page = CurrentPage(m_doc)) {
    if (const Bitmap* bitmap = m_bitmaps.Get(page->bgbitmapfile)) {
      extent.cx = std::max(extent.cx, bitmap->Width());
      extent.cy = std::max(extent.cy, bitmap->Height());
    }
  }
  // Only a change is passed on: setting the extent may scroll, and a scroll
  // repaints.
  if (extent == m_scrollextent) return;
  m_scrollextent = extent;
  m_window.SetScrollExtent(extent);
}

// An open keypad lies over every object of its page; one left open on
// another page is closed.
void PageView::DrawKeypads(DrawingContext& context) {
  InputWindowRunStates& inputs = m_runstates.InputWindows();
  // Walks only as far as both the run states and the records reach, in case their counts differ.
  for (int i = 0; i < std::min(inputs.Count(), m_doc.m_inputwindows.Count()); ++i) {
    InputWindowRunState& state = inputs[i];
    if (!state.KeypadShowing()) continue;
    const InputWindowRecord& r = m_doc.m_inputwindows[i];
    // A keypad left open on another page is closed by clearing both its open flag and its key.
    if (r.page != m_doc.m_curpage) {
      state.keypadopen = 0;
      state.keypadkey = 0;
      continue;
    }
    // A keypad with no size is not drawn, but stays open.
    if (r.keypadsize <= 0) continue;
    const Rect keypad = m_geometry.ObjectRectInputWindowKeypad(i, m_window.ClientRect());
    DrawKeypad(context, i, keypad, state);
    // Excluded like an object, so the objects beneath it do not paint over it.
    context.dc.ExcludeClipRect(keypad);
  }
}

void PageView::DrawObject(DrawingContext& context, ScreenObject object, const Rect& rect) {
  // The face cache is tried first. Direct drawing is used when there is no key or the cache does
  // not draw.
  if (!DrawFace(context, object, rect)) DrawDirectly(context, object, rect);
}

// The picture is made over the page colour, which shows wherever a drawing
// is not opaque.
bool PageView::DrawFace(DrawingContext& context, ScreenObject object, const Rect& rect) {
  const std::optional<std::string> key = FaceKey(m_doc, m_view, m_run.controls, m_runstates, object, rect);
  if (!key) return false;
  const PageRecord* page = CurrentPage(m_doc);
  const auto background = static_cast<Colour>(page != nullptr ? page->bgcolor : kDefaultPageColor);
  // The callback builds its own DrawingContext on the device context it is handed, so the same
  // direct drawing fills whatever m_faces supplies.
  return m_faces.Draw(context.dc, *key, rect, background, [&](DeviceContext& dc) {
    DrawingContext own{dc, m_doc, m_view, m_geometry, m_runstates};
    DrawDirectly(own, object, rect);
  });
}

void PageView::DrawDirectly(DrawingContext& context, ScreenObject object, const Rect& rect) {
  const int i = object.index;
  // With no run-time control states, controls are drawn in their rest pose.
  const ControlRunStates* states = m_run.controls;
  switch (object.kind) {
    case ScreenObjectKind::TextBox: return DrawTextBox(context, i);
    case ScreenObjectKind::ImageBox: return DrawImageBox(context, i, m_bitmaps.Get(m_doc.m_imageboxes[i].bitmapfile));
    case ScreenObjectKind::DataWindow: return DrawDataWindow(context, i);
    case ScreenObjectKind::TextWindow: return DrawTextWindow(context, i);
    case ScreenObjectKind::InputWindow: return DrawInputWindow(context, i, m_runstates.InputWindows().At(i));
    case ScreenObjectKind::LevelGauge: return DrawLevelGauge(context, i);
    case ScreenObjectKind::DialGauge: return DrawDialGauge(context, i);
    case ScreenObjectKind::MeterGauge: return DrawMeterGauge(context, i);
    case ScreenObjectKind::VerticalGauge: return DrawVerticalGauge(context, i);
    case ScreenObjectKind::HorizontalGauge: return DrawHorizontalGauge(context, i);
    case ScreenObjectKind::DualHandGauge: return DrawDualHandGauge(context, i);
    case ScreenObjectKind::WindVane: return DrawWindVane(context, i);
    // The tracker is handed m_invalidrgn, which ExcludeObject subtracts for this kind in place of
    // a rectangle.
    case ScreenObjectKind::PivotTracker: return DrawPivotTracker(context, i, m_runstates.PivotTrackers(), m_invalidrgn);
    case ScreenObjectKind::SignalLamp: return DrawSignalLamp(context, i);
    case ScreenObjectKind::EventCounter: {
      const std::optional<CounterButton> held = states ? states->HeldCounterButton(i) : std::nullopt;
      return held ? DrawEventCounter(context, i, *held) : DrawEventCounter(context, i);
    }
    case ScreenObjectKind::EventTimer: {
      const std::optional<TimerButton> held = states ? states->HeldTimerButton(i) : std::nullopt;
      return held ? DrawEventTimer(context, i, *held) : DrawEventTimer(context, i);
    }
    case ScreenObjectKind::PushButton: return DrawPushButton(context, i, states && states->PushButtonDown(i));
    case ScreenObjectKind::ButtonArray: return DrawButtonArray(context, i, states && states->ButtonArrayRunning(i));
    case ScreenObjectKind::RockerSwitch: {
      const std::optional<RockerHalf> held = states ? states->HeldRockerHalf(i) : std::nullopt;
      return held ? DrawRockerSwitch(context, i, *held) : DrawRockerSwitch(context, i);
    }
    case ScreenObjectKind::SliderControl: return DrawSliderControl(context, i);
    case ScreenObjectKind::PIController:
      return states ? DrawPIController(context, i, states->PIControllerReadingsOf(i)) : DrawPIController(context, i);
    case ScreenObjectKind::ChartRecorder:
      return DrawChartRecorder(context, m_chartgeometry, i, rect, m_run.charts ? &m_run.charts->Memory(i) : nullptr,
                               m_chartraces, m_run.paintmessages, &m_window);
  }
}

// Whatever is drawn later, lower in the stack, stays out of what this
// object covers; a round object covers only its ellipse.
void PageView::ExcludeObject(DeviceContext& dc, ScreenObject object, const Rect& rect) {
  // A round object excludes its ellipse, and a pivot tracker excludes the region left in
  // m_invalidrgn. Both paths then reset that region to empty. Every other kind excludes its
  // rectangle.
  if (HasRoundFace(object.kind)) {
    m_invalidrgn = Region::FromEllipse(rect);
  } else if (object.kind != ScreenObjectKind::PivotTracker) {
    dc.ExcludeClipRect(rect);
    return;
  }
  dc.SubtractClipRegion(m_invalidrgn);
  m_invalidrgn = Region();
}

void PageView::DrawBackgroundBitmap(DeviceContext& dc) {
  const PageRecord* page = CurrentPage(m_doc);
  if (page == nullptr) return;
  const Bitmap* bitmap = m_bitmaps.Get(page->bgbitmapfile);
  if (bitmap == nullptr) return;
  const int sx = m_view.m_scrollx;
  const int sy = m_view.m_scrolly;
  // The bitmap's top-left sits at the page origin, shifted by the scroll like the objects.
  DrawImageBox(dc, *bitmap, {-sx, -sy, bitmap->Width() - sx, bitmap->Height() - sy});
}

}  // namespace korvix
