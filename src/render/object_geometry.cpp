/*
 * Computes where each screen object lies in the view. The kind table's sizing picks, at compile
 * time, how an object's extent is measured: in character widths, in cell heights, as three
 * side-by-side parts, as a row of buttons, or in stored pixels. Each extent is snapped to the
 * grid, then placed at the record's position scaled by the Font Size factor and shifted by the
 * scroll. ObjectRect also stores the result as the object's screenrect unless a drag is in
 * progress. The part rectangles rebuild the object's rectangle through ObjectOf and derive
 * keypads, buttons and rocker halves from it.
 */
#include "render/object_geometry.h"

#include <algorithm>

#include "document/kind_traits.h"
#include "render/font_cell.h"

namespace korvix {

namespace {

constexpr int kKeypadMargin = 5;
constexpr int kRockerInset = 4;

struct Extent {
  int width;
  int height;
};

// The character cell of a size code at the current Font Size.
struct Cell {
  int cw;
  int ch;
};

// The base cell for the size code multiplied by the Font Size factor. For example, an 8 by 14 cell
// at factor 2 gives 16 by 28.
Cell ScaledCell(const ViewState& view, int sizecode) {
  const Size cell = FontCellSize(sizecode);
  return {cell.cx * view.m_fontfactor, cell.cy * view.m_fontfactor};
}

// A plain cast truncates toward zero, so Round below gives the nearest pixel only for non-negative
// values.
int Trunc(double value) { return static_cast<int>(value); }

// Rounded to the nearest pixel the way the button layouts are measured.
int Round(double value) { return Trunc(value + 0.5); }

int Snap(const ViewState& view, int value) { return SnapExtent(value, view.m_gridsize); }

// Each side is raised separately to kSmallestObjectSide.
Extent AtLeastMinimum(Extent e) {
  return {std::max(e.width, kSmallestObjectSide), std::max(e.height, kSmallestObjectSide)};
}

template <class Record>
int SnappedHeight(const ViewState& view, const Record& r) {
  // Height is the scaled cell height times the record's heightfactor, snapped to the grid.
  return Snap(view, CellExtent(ScaledCell(view, r.sizecode).ch, r.heightfactor));
}

template <class Record>
Extent CellWidthExtent(const ViewState& view, const Record& r) {
  // Width counts character widths (cw), unlike CellHeightExtent, which counts cell heights (ch).
  return {Snap(view, CellExtent(ScaledCell(view, r.sizecode).cw, r.widthfactor)), SnappedHeight(view, r)};
}

// The round kinds and the wide gauges measure their width in cell heights.
template <class Record>
Extent CellHeightExtent(const ViewState& view, const Record& r) {
  return {Snap(view, CellExtent(ScaledCell(view, r.sizecode).ch, r.widthfactor)), SnappedHeight(view, r)};
}

// Title, value and a third part side by side, each on the grid.
struct ThreeParts {
  int first;
  int second;
  int third;
};

// Each part is snapped on its own, so the object's width is the sum of snapped parts and every
// boundary between parts stays a whole number of grid steps from the left edge.
ThreeParts Parts(const ViewState& view, int sizecode, int firstchars, double widthfactor, int thirdchars) {
  const Cell cell = ScaledCell(view, sizecode);
  return {Snap(view, CellExtent(cell.cw, firstchars)), Snap(view, CellExtent(cell.cw, widthfactor)),
          Snap(view, CellExtent(cell.cw, thirdchars))};
}

Extent Total(const ThreeParts& parts, int height) { return {parts.first + parts.second + parts.third, height}; }

// Each overload maps its record's own field names onto first, middle and third parts. The middle
// part always comes from widthfactor.
ThreeParts PartsOf(const ViewState& view, const DataWindowRecord& r) {
  return Parts(view, r.sizecode, r.prefixwidth, r.widthfactor, r.suffixwidth);
}
ThreeParts PartsOf(const ViewState& view, const TextWindowRecord& r) {
  return Parts(view, r.sizecode, r.prefixwidth, r.widthfactor, r.suffixwidth);
}
ThreeParts PartsOf(const ViewState& view, const InputWindowRecord& r) {
  return Parts(view, r.sizecode, r.titlewidth, r.widthfactor, r.editwidth);
}
ThreeParts PartsOf(const ViewState& view, const EventCounterRecord& r) {
  return Parts(view, r.sizecode, r.titlewidth, r.widthfactor, r.buttonwidth);
}
ThreeParts PartsOf(const ViewState& view, const EventTimerRecord& r) {
  return Parts(view, r.sizecode, r.titlewidth, r.widthfactor, r.buttonwidth);
}

template <class Record>
Extent ThreePartExtent(const ViewState& view, const Record& r) {
  return Total(PartsOf(view, r), SnappedHeight(view, r));
}

template <class Record>
Extent ButtonRowExtent(const ViewState& view, const Record& r) {
  const int cw = ScaledCell(view, r.sizecode).cw;
  // The whole row is snapped once: the button count times widthfactor, in character widths.
  return {Snap(view, CellExtent(cw, r.buttons.Count() * r.widthfactor)), SnappedHeight(view, r)};
}

template <ScreenObjectKind K>
Extent ExtentOf(const ViewState& view, const RecordOf<K>& r) {
  // The if-constexpr chain compiles only the branch for this kind. The static_assert makes any
  // sizing not handled here a compile error.
  constexpr ObjectSizing sizing = KindTraits<K>::kSizing;
  if constexpr (sizing == ObjectSizing::CellWidth) {
    return CellWidthExtent(view, r);
  } else if constexpr (sizing == ObjectSizing::SmallestSide) {
    return AtLeastMinimum(CellWidthExtent(view, r));
  } else if constexpr (sizing == ObjectSizing::CellHeight) {
    return CellHeightExtent(view, r);
  } else if constexpr (sizing == ObjectSizing::ThreeParts) {
    return ThreePartExtent(view, r);
  } else if constexpr (sizing == ObjectSizing::ButtonRow) {
    return ButtonRowExtent(view, r);
  } else {
    static_assert(sizing == ObjectSizing::Pixels);
    // Pixel-sized kinds use their stored width and height with a cell of 1, with no Font Size
    // scaling and no grid snap.
    return Extent{CellExtent(1, r.width), CellExtent(1, r.height)};
  }
}

Rect Placed(const ViewState& view, int x, int y, Extent e) {
  // The stored position is converted to pixels at the Font Size factor, then the scroll is
  // subtracted, so a scrolled view gives negative coordinates for objects above or to the left.
  const int left = PagePixels(x, view.m_fontfactor) - view.m_scrollx;
  const int top = PagePixels(y, view.m_fontfactor) - view.m_scrolly;
  return {left, top, left + e.width, top + e.height};
}

template <class Record>
Rect WholeRect(const ViewState& view, const Record& r, ObjectRunState& state, Extent e) {
  const Rect rect = Placed(view, r.x, r.y, e);
  // The cached screenrect is left alone while m_dragstate is non-zero, so drawing during a drag
  // does not overwrite it.
  if (view.m_dragstate == 0) state.screenrect = rect;
  return rect;
}

// The same rectangle for a part's use, leaving the cache untouched.
template <class Record>
Rect ObjectOf(const ViewState& view, const Record& r, Extent e) {
  return Placed(view, r.x, r.y, e);
}

// The third width part of a three-part object, over its full height.
template <class Record>
Rect ThirdPart(const ViewState& view, const Record& r) {
  const ThreeParts parts = PartsOf(view, r);
  const Rect object = ObjectOf(view, r, Total(parts, SnappedHeight(view, r)));
  // The third part starts after the first two snapped parts and spans the object's full height.
  const int start = object.left + parts.first + parts.second;
  return {start, object.top, start + parts.third, object.bottom};
}

// The column of small buttons in the third part of a counter or a timer:
// half-width P either side of the part's centre, bands measured from the
// object's vertical centre in cell heights.
struct ButtonColumn {
  Rect part;
  int cx;
  int cy;
  int ch;

  // For ch = 20: P = Round(6.2) = 6, so a band runs from cx - 6 to cx + 7 with the right edge
  // exclusive, 13 pixels wide and symmetric about cx.
  int P() const { return Round(0.31 * ch); }
  Rect Band(int top, int bottom) const { return {cx - P(), top, cx + P() + 1, bottom}; }
  // For ch = 20: Near = 5 and Far = Round(11.0) = 11. The upper band then runs from cy - 11 to cy
  // - 4, which keeps rows cy - 11 through cy - 5.
  int Near() const { return Round(0.24 * ch); }
  int Far() const { return Round(0.55 * ch); }
  // A symmetric band about cy. For ch = 20, Round(2.8) = 3 gives rows cy - 3 through cy + 3.
  Rect Reset() const { return Band(cy - Round(0.14 * ch), cy + Round(0.14 * ch) + 1); }
};

template <class Record>
ButtonColumn ColumnOf(const ViewState& view, const Record& r) {
  const Rect part = ThirdPart(view, r);
  // The centre comes from integer halving of the third part's edges. Button sizes come from the
  // scaled cell height.
  return {part, (part.left + part.right) / 2, (part.top + part.bottom) / 2, ScaledCell(view, r.sizecode).ch};
}

// The rocker below its title band, 4 pixels in from the other sides.
Rect RockerArea(const ViewState& view, const RockerSwitchRecord& r) {
  const Rect object = ObjectOf(view, r, CellWidthExtent(view, r));
  // The top is moved down 0.59 of a cell height to leave the title band, truncated rather than
  // rounded.
  return {object.left + kRockerInset, object.top + Trunc(0.59 * ScaledCell(view, r.sizecode).ch),
          object.right - kRockerInset, object.bottom - kRockerInset};
}

}  // namespace

Rect ObjectGeometry::ObjectRect(ScreenObjectKind kind, int index) {
  Rect rect;
  // VisitKind turns the run-time kind into a compile-time tag, so ExtentOf and ListOf resolve for
  // that kind. Edit gives the run state that WholeRect may write the screenrect into.
  VisitKind(kind, [&](auto tag) {
    constexpr ScreenObjectKind K = decltype(tag)::value;
    const auto& r = ListOf<K>(m_doc)[index];
    rect = WholeRect(m_view, r, m_states.Edit(K, index), ExtentOf<K>(m_view, r));
  });
  return rect;
}

Rect ObjectGeometry::ObjectRectInputWindowKeypad(int index, const Rect& clientrect) const {
  const InputWindowRecord& r = m_doc.m_inputwindows[index];
  const Rect window = ObjectOf(m_view, r, ThreePartExtent(m_view, r));
  const int c = ScaledCell(m_view, r.sizecode).ch;
  // Four key columns; a display band over four key rows.
  const int width = 4 * Trunc(1.5 * c);
  // For c = 20: width 4 × 30 = 120 and height 40 + 4 × 22 = 128. Inflating by c/8 + 1 = 3 on each
  // side makes 126 by 134.
  const int height = Trunc(2.0 * c) + 4 * Trunc(1.14 * c);
  const int left = (window.left + window.right) / 2 - width / 2;
  const int top = (window.top + window.bottom) / 2 - height / 2;
  Rect keypad = Inflated({left, top, left + width, top + height}, c / 8 + 1, c / 8 + 1);
  // The four pushes run left, top, right, bottom. When the client area is smaller than the keypad,
  // the later right and bottom pushes undo the earlier ones.
  if (keypad.left < clientrect.left + kKeypadMargin)
    keypad = Offset(keypad, clientrect.left + kKeypadMargin - keypad.left, 0);
  if (keypad.top < clientrect.top + kKeypadMargin)
    keypad = Offset(keypad, 0, clientrect.top + kKeypadMargin - keypad.top);
  if (keypad.right > clientrect.right - kKeypadMargin)
    keypad = Offset(keypad, clientrect.right - kKeypadMargin - keypad.right, 0);
  if (keypad.bottom > clientrect.bottom - kKeypadMargin)
    keypad = Offset(keypad, 0, clientrect.bottom - kKeypadMargin - keypad.bottom);
  return keypad;
}

Rect ObjectGeometry::ObjectRectInputWindowEditButton(int index) const {
  const InputWindowRecord& r = m_doc.m_inputwindows[index];
  const Rect part = ThirdPart(m_view, r);
  // The edit button is inset 0.4 of a character width from each side and a fifth of the part
  // height from top and bottom.
  const int side = Trunc(0.4 * ScaledCell(m_view, r.sizecode).cw);
  const int cap = Height(part) / 5;
  return {part.left + side, part.top + cap, part.right - side, part.bottom - cap};
}

Rect ObjectGeometry::ObjectRectEventCounterUpButton(int index) const {
  const ButtonColumn column = ColumnOf(m_view, m_doc.m_eventcounters[index]);
  const Rect up = column.Band(column.cy - column.Far(), column.cy - column.Near() + 1);
  // A button that pokes above the part is moved down by the overhang, keeping its height.
  return up.top < column.part.top ? Offset(up, 0, column.part.top - up.top) : up;
}

Rect ObjectGeometry::ObjectRectEventCounterResetButton(int index) const {
  return ColumnOf(m_view, m_doc.m_eventcounters[index]).Reset();
}

Rect ObjectGeometry::ObjectRectEventCounterDownButton(int index) const {
  const ButtonColumn column = ColumnOf(m_view, m_doc.m_eventcounters[index]);
  const Rect down = column.Band(column.cy + column.Near(), column.cy + column.Far() + 1);
  // Mirrors the up button: a button past the part's bottom is moved up by the overhang.
  return down.bottom > column.part.bottom ? Offset(down, 0, column.part.bottom - down.bottom) : down;
}

Rect ObjectGeometry::ObjectRectEventTimerStartButton(int index) const {
  const ButtonColumn column = ColumnOf(m_view, m_doc.m_eventtimers[index]);
  // Unlike the counter's up button, the timer's start button is clamped at the part's top, so in a
  // short part it becomes shorter instead of moving.
  return column.Band(std::max(column.part.top, column.cy - column.Far()), column.cy - column.Near() + 1);
}

Rect ObjectGeometry::ObjectRectEventTimerResetButton(int index) const {
  return ColumnOf(m_view, m_doc.m_eventtimers[index]).Reset();
}

Rect ObjectGeometry::ObjectRectEventTimerHaltButton(int index) const {
  const ButtonColumn column = ColumnOf(m_view, m_doc.m_eventtimers[index]);
  // The halt button is clamped at the part's bottom the same way.
  return column.Band(column.cy + column.Near(), std::min(column.part.bottom, column.cy + column.Far() + 1));
}

Rect ObjectGeometry::ObjectRectRockerSwitchUpper(int index) const {
  const Rect rocker = RockerArea(m_view, m_doc.m_rockerswitches[index]);
  // Both halves split at the same integer midpoint, and bottoms are exclusive, so the upper and
  // lower halves share no row.
  return {rocker.left, rocker.top, rocker.right, (rocker.top + rocker.bottom) / 2};
}

Rect ObjectGeometry::ObjectRectRockerSwitchLower(int index) const {
  const Rect rocker = RockerArea(m_view, m_doc.m_rockerswitches[index]);
  return {rocker.left, (rocker.top + rocker.bottom) / 2, rocker.right, rocker.bottom};
}

}  // namespace korvix
