#pragma once

#include <string>

#include "runstate/run_state_list.h"

namespace korvix {

// What run-mode input changes in one Input Window while the project is
// open; none of it is saved.
struct InputWindowRunState {
  int editing = 0;         // the operator is typing a new value
  std::string edittext;    // what has been typed so far
  int editpending = 0;     // typed, but not taken as the value yet
  int editbuttonheld = 0;  // the Edit button is held down
  int keypadopen = 0;      // the on-screen keypad is open
  int keypadkey = 0;       // the keypad key held down, 0 for none

  bool KeypadShowing() const { return keypadopen != 0 || keypadkey != 0; }
};

// One state per Input Window, by the window's index in its list.
using InputWindowRunStates = RunStateList<InputWindowRunState>;

}  // namespace korvix
