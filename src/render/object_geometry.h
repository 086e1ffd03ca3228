#pragma once

#include "document/korvix_doc.h"
#include "document/screen_object_kind.h"
#include "render/rect.h"
#include "render/view_state.h"
#include "runstate/object_run_states.h"

namespace korvix {

// Where every screen object lies in the view's client area, from its record's
// unzoomed position and size, the Font Size factor, the grid and the scroll
// position. Drawing, hit testing, selection, dragging and placing all take
// their rectangles from here.
//
// A rectangle places the record's x and y as they are stored: whatever writes
// a position keeps it on the page. A whole-object rectangle, unless a drag
// is in progress, keeps the result as the object's screenrect in the view's
// run-time states; the part rectangles recompute the object's rectangle and
// keep nothing.
class ObjectGeometry {
public:
  ObjectGeometry(const CKorvixDoc& doc, const ViewState& view, ObjectRunStates& states)
      : m_doc(doc), m_view(view), m_states(states) {}

  // Where the whole-object rectangles are kept.
  ObjectRunStates& States() const { return m_states; }

  // The whole-object rectangle of object `index` of `kind`, measured as the
  // kind table's sizing says.
  Rect ObjectRect(ScreenObjectKind kind, int index);

  // The keypad opens centred on its window and is pushed back inside
  // clientrect with a 5-pixel margin; on a client area too small for it the
  // right and bottom margins win.
  Rect ObjectRectInputWindowKeypad(int index, const Rect& clientrect) const;
  Rect ObjectRectInputWindowEditButton(int index) const;
  Rect ObjectRectEventCounterUpButton(int index) const;
  Rect ObjectRectEventCounterResetButton(int index) const;
  Rect ObjectRectEventCounterDownButton(int index) const;
  Rect ObjectRectEventTimerStartButton(int index) const;
  Rect ObjectRectEventTimerResetButton(int index) const;
  Rect ObjectRectEventTimerHaltButton(int index) const;
  Rect ObjectRectRockerSwitchUpper(int index) const;
  Rect ObjectRectRockerSwitchLower(int index) const;

private:
  const CKorvixDoc& m_doc;
  const ViewState& m_view;
  ObjectRunStates& m_states;
};

}  // namespace korvix
