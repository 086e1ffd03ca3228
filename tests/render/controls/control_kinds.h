/*
 * Lists every control kind as a row of three callbacks: add one at a position, draw it, and ask
 * for its rectangle. This lets tests loop over all kinds with the same code. Each row's add
 * callback returns the new object's index, and the draw and rect callbacks take that index back.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "document/korvix_doc.h"
#include "render/controls/button_array.h"
#include "render/controls/event_counter.h"
#include "render/controls/event_timer.h"
#include "render/controls/keypad.h"
#include "render/controls/pi_controller.h"
#include "render/controls/push_button.h"
#include "render/controls/rocker_switch.h"
#include "render/controls/signal_lamp.h"
#include "render/controls/slider_control.h"
#include "render/drawing_context.h"
#include "render/rect.h"

namespace korvix {

// Each control kind with a freshly placed object: how to add one at an
// unzoomed position, draw it and ask for the rectangle it covers.
struct ControlKind {
  // The kind's name, used to label failures.
  std::string name;
  // This adds an object to the kind's list in the document, places it at the unzoomed x and y, and
  // returns its index.
  std::function<int(CKorvixDoc&, int x, int y)> add;
  std::function<void(DrawingContext&, int)> draw;
  // Returns the screen rectangle the object covers, taken from the drawing context's geometry.
  std::function<Rect(DrawingContext&, int)> rect;
};

// The keypad's rectangle depends on a client area. The Keypad row's draw and rect callbacks both
// pass this same rectangle, so what is drawn matches what is measured.
inline constexpr Rect kKeypadClient{0, 0, 1000, 1000};

// Works for any document list whose Add returns an index, and whose elements have x and y.
template <class List>
int Placed(List& list, int x, int y) {
  const int index = list.Add();
  list[index].x = x;
  list[index].y = y;
  return index;
}

// Builds a fresh vector of nine kinds on each call. Only Keypad differs in shape: it lives in
// m_inputwindows and uses ObjectRectInputWindowKeypad instead of ObjectRect.
inline std::vector<ControlKind> ControlKinds() {
  return {
      {"SignalLamp", [](CKorvixDoc& d, int x, int y) { return Placed(d.m_signallamps, x, y); },
       [](DrawingContext& c, int i) { DrawSignalLamp(c, i); },
       [](DrawingContext& c, int i) { return c.geometry.ObjectRect(ScreenObjectKind::SignalLamp, i); }},
      {"EventCounter", [](CKorvixDoc& d, int x, int y) { return Placed(d.m_eventcounters, x, y); },
       [](DrawingContext& c, int i) { DrawEventCounter(c, i); },
       [](DrawingContext& c, int i) { return c.geometry.ObjectRect(ScreenObjectKind::EventCounter, i); }},
      {"EventTimer", [](CKorvixDoc& d, int x, int y) { return Placed(d.m_eventtimers, x, y); },
       [](DrawingContext& c, int i) { DrawEventTimer(c, i); },
       [](DrawingContext& c, int i) { return c.geometry.ObjectRect(ScreenObjectKind::EventTimer, i); }},
      {"PushButton", [](CKorvixDoc& d, int x, int y) { return Placed(d.m_pushbuttons, x, y); },
       [](DrawingContext& c, int i) { DrawPushButton(c, i); },
       [](DrawingContext& c, int i) { return c.geometry.ObjectRect(ScreenObjectKind::PushButton, i); }},
      {"ButtonArray", [](CKorvixDoc& d, int x, int y) { return Placed(d.m_buttonarrays, x, y); },
       [](DrawingContext& c, int i) { DrawButtonArray(c, i); },
       [](DrawingContext& c, int i) { return c.geometry.ObjectRect(ScreenObjectKind::ButtonArray, i); }},
      {"RockerSwitch", [](CKorvixDoc& d, int x, int y) { return Placed(d.m_rockerswitches, x, y); },
       [](DrawingContext& c, int i) { DrawRockerSwitch(c, i); },
       [](DrawingContext& c, int i) { return c.geometry.ObjectRect(ScreenObjectKind::RockerSwitch, i); }},
      {"SliderControl", [](CKorvixDoc& d, int x, int y) { return Placed(d.m_slidercontrols, x, y); },
       [](DrawingContext& c, int i) { DrawSliderControl(c, i); },
       [](DrawingContext& c, int i) { return c.geometry.ObjectRect(ScreenObjectKind::SliderControl, i); }},
      {"PIController", [](CKorvixDoc& d, int x, int y) { return Placed(d.m_picontrollers, x, y); },
       [](DrawingContext& c, int i) { DrawPIController(c, i); },
       [](DrawingContext& c, int i) { return c.geometry.ObjectRect(ScreenObjectKind::PIController, i); }},
      {"Keypad", [](CKorvixDoc& d, int x, int y) { return Placed(d.m_inputwindows, x, y); },
       [](DrawingContext& c, int i) { DrawKeypad(c, i, c.geometry.ObjectRectInputWindowKeypad(i, kKeypadClient)); },
       [](DrawingContext& c, int i) { return c.geometry.ObjectRectInputWindowKeypad(i, kKeypadClient); }},
  };
}

}  // namespace korvix
