/*
 * Tells the object tracker how each kind of screen object may be sized, and turns a tracked
 * rectangle back into a record's position and size factors. Sizes are measured in font cells of
 * the record's size code, scaled by the view's font factor. ResizeRuleOf picks a minimum size and,
 * for some kinds, a fixed proportion. StoreTrackedRect stores the top left in page units and,
 * unless the object was only moved, stores width and height as multiples of a cell.
 */
#include "editor/resize_rules.h"

#include "document/kind_traits.h"
#include "document/object_position.h"
#include "render/font_cell.h"
#include "render/object_tracker.h"

namespace korvix {

namespace {

struct Cell {
  int w;
  int h;
};

// Returns the cell in client pixels. Example: a 8x16 cell from FontCellSize at factor 2 becomes
// 16x32.
Cell CellOf(const ViewState& view, int sizecode) {
  const Size cell = FontCellSize(sizecode);
  return {cell.cx * view.m_fontfactor, cell.cy * view.m_fontfactor};
}

// Up to the next grid line, so that snapping never takes a side below it.
int OnGrid(const ViewState& view, int extent) {
  // A grid size of 0 or less counts as 1, so there is no division by zero and extents pass through
  // unchanged. Example: with grid 10, 23 becomes 30 and 30 stays 30.
  const int grid = view.m_gridsize > 0 ? view.m_gridsize : 1;
  return (extent + grid - 1) / grid * grid;
}

int Snap(const ViewState& view, int extent) { return SnapExtent(extent, view.m_gridsize); }

// The fixed parts of a three-part object: its title and its third part.
int FirstChars(const DataWindowRecord& r) { return r.prefixwidth; }
int FirstChars(const TextWindowRecord& r) { return r.prefixwidth; }
int FirstChars(const InputWindowRecord& r) { return r.titlewidth; }
int FirstChars(const EventCounterRecord& r) { return r.titlewidth; }
int FirstChars(const EventTimerRecord& r) { return r.titlewidth; }
int ThirdChars(const DataWindowRecord& r) { return r.suffixwidth; }
int ThirdChars(const TextWindowRecord& r) { return r.suffixwidth; }
int ThirdChars(const InputWindowRecord& r) { return r.editwidth; }
int ThirdChars(const EventCounterRecord& r) { return r.buttonwidth; }
int ThirdChars(const EventTimerRecord& r) { return r.buttonwidth; }

template <class Record>
int FixedParts(const ViewState& view, const Record& r) {
  const Cell cell = CellOf(view, r.sizecode);
  // Each fixed part is snapped on its own before the two are summed, so the result can differ from
  // snapping their total.
  return Snap(view, cell.w * FirstChars(r)) + Snap(view, cell.w * ThirdChars(r));
}

template <ScreenObjectKind K>
ResizeRule RuleOf(const ViewState& view, const RecordOf<K>& r) {
  using enum ScreenObjectKind;
  constexpr ObjectSizing sizing = KindTraits<K>::kSizing;
  ResizeRule rule;
  const int f = view.m_fontfactor;
  // Kinds sized in pixels are only marked not resizable; no minimum or proportion is set for them.
  if constexpr (sizing == ObjectSizing::Pixels) {
    rule.resizable = false;
    return rule;
  } else {
    const Cell cell = CellOf(view, r.sizecode);
    // The first matching branch decides, so round faces, pivot trackers and meter gauges get their
    // rules before the three-part or button-row tests could apply.
    if constexpr (sizing == ObjectSizing::SmallestSide) {
      rule.minimum = {kSmallestObjectSide * f, kSmallestObjectSide * f};
    } else if constexpr (KindTraits<K>::kRoundFace) {
      rule.proportion = CObjectTracker::kProportionSquare;
      // Round faces stay square and at least five cell heights on a side. Example: a 16-pixel cell
      // height gives an 80 by 80 minimum, before grid rounding.
      rule.minimum = {5 * cell.h, 5 * cell.h};
    } else if constexpr (K == PivotTracker) {
      rule.proportion = CObjectTracker::kProportionSquare;
      rule.minimum = {2 * cell.h, 2 * cell.h};
    } else if constexpr (K == MeterGauge) {
      rule.proportion = CObjectTracker::kProportionTwoToOne;
      rule.minimum = {4 * cell.h, 2 * cell.h};
    } else if constexpr (sizing == ObjectSizing::ThreeParts) {
      // Three-part objects need room for their title and third part plus at least one cell for the
      // middle part.
      rule.minimum = {FixedParts(view, r) + cell.w, cell.h};
    } else if constexpr (sizing == ObjectSizing::ButtonRow) {
      // A button row needs one cell width per button across and one cell in height. Example: 4
      // buttons with 8-pixel cells need 32 pixels.
      rule.minimum = {r.buttons.Count() * cell.w, cell.h};
    } else if constexpr (K == HorizontalGauge) {
      rule.minimum = {cell.h, cell.h};
    } else {
      rule.minimum = {cell.w, cell.h};
    }
    // Minimums are rounded up to the grid so that a size snapped to the grid never falls below
    // them.
    rule.minimum = {OnGrid(view, rule.minimum.cx), OnGrid(view, rule.minimum.cy)};
    return rule;
  }
}

template <ScreenObjectKind K>
void StoreSize(const ViewState& view, RecordOf<K>& r, int width, int height) {
  constexpr ObjectSizing sizing = KindTraits<K>::kSizing;
  if constexpr (sizing != ObjectSizing::Pixels) {
    const Cell cell = CellOf(view, r.sizecode);
    // Height is stored as a multiple of the cell height. Example: 48 pixels over a 16-pixel cell
    // gives 3.0.
    r.heightfactor = static_cast<double>(height) / cell.h;
    // The width factor differs by sizing. CellWidth and SmallestSide count cell widths, CellHeight
    // counts cell heights, ThreeParts counts only the middle part's cells, and ButtonRow counts
    // cells per button. Example: a ButtonRow with 4 buttons, 8-pixel cells and width 96 stores 96
    // / 32 = 3.
    if constexpr (sizing == ObjectSizing::CellWidth || sizing == ObjectSizing::SmallestSide)
      r.widthfactor = static_cast<double>(width) / cell.w;
    else if constexpr (sizing == ObjectSizing::CellHeight)
      r.widthfactor = static_cast<double>(width) / cell.h;
    else if constexpr (sizing == ObjectSizing::ThreeParts)
      r.widthfactor = static_cast<double>(width - FixedParts(view, r)) / cell.w;
    else if constexpr (sizing == ObjectSizing::ButtonRow)
      r.widthfactor = static_cast<double>(width) / (r.buttons.Count() * cell.w);
  }
}

}  // namespace

// VisitKind turns the runtime kind into a compile-time one, so the record is read from the
// matching list. object.index must be valid for that list.
ResizeRule ResizeRuleOf(const CKorvixDoc& doc, const ViewState& view, ScreenObject object) {
  ResizeRule rule;
  VisitKind(object.kind, [&](auto tag) {
    constexpr ScreenObjectKind K = decltype(tag)::value;
    rule = RuleOf<K>(view, ListOf<K>(doc)[object.index]);
  });
  return rule;
}

void StoreTrackedRect(CKorvixDoc& doc, const ViewState& view, ScreenObject object, const Rect& rect, bool moveonly) {
  VisitKind(object.kind, [&](auto tag) {
    constexpr ScreenObjectKind K = decltype(tag)::value;
    auto& r = ListOf<K>(doc)[object.index];
    // The rectangle is in client pixels, so adding the scroll and dividing by the font factor
    // gives page units. Example: left 40, scrollx 60 and factor 2 store x = 50.
    r.x = (rect.left + view.m_scrollx) / view.m_fontfactor;
    r.y = (rect.top + view.m_scrolly) / view.m_fontfactor;
    HoldOnPage(r);
    // A plain move leaves the stored size factors as they were.
    if (!moveonly) StoreSize<K>(view, r, Width(rect), Height(rect));
  });
}

}  // namespace korvix
