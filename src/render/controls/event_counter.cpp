/*
 * Fills a CounterPanel from an Event Counter's record and its up, reset and down button
 * rectangles, then draws it. The two public overloads differ only in which button, if any, is
 * held.
 */
#include "render/controls/event_counter.h"

#include "render/controls/counter_panel.h"

namespace korvix {

namespace {

// pressed is -1 or a CounterButton cast to int. DrawCounterPanel compares it with slots 0 to 2, so
// CounterButton's values must follow the order up, reset, down.
void Draw(DrawingContext& context, int index, int pressed) {
  const EventCounterRecord& r = context.doc.m_eventcounters[index];
  ObjectGeometry& g = context.geometry;
  CounterPanel panel;
  panel.object = g.ObjectRect(ScreenObjectKind::EventCounter, index);
  panel.titlechars = r.titlewidth;
  panel.widthfactor = r.widthfactor;
  panel.sizecode = r.sizecode;
  panel.title = r.title;
  panel.value = r.valuetext;
  panel.textcolour = static_cast<Colour>(r.textcolor);
  panel.withbuttons = r.manualbuttons != 0;
  panel.buttons = {g.ObjectRectEventCounterUpButton(index), g.ObjectRectEventCounterResetButton(index),
                   g.ObjectRectEventCounterDownButton(index)};
  panel.glyphs = {Glyph::Up, Glyph::Ring, Glyph::Down};
  panel.pressed = pressed;
  DrawCounterPanel(context.view, context.dc, panel);
}

}  // namespace

void DrawEventCounter(DrawingContext& context, int index) { Draw(context, index, -1); }

void DrawEventCounter(DrawingContext& context, int index, CounterButton pressed) {
  Draw(context, index, static_cast<int>(pressed));
}

}  // namespace korvix
