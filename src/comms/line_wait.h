#pragma once

#include <cstdint>

namespace korvix {

// What a step that waits for the modules waits for before its next step,
// while its caller returns to the event loop.
struct LineWait {
  uint32_t ms = 0;
  // A byte on the port ends the wait early.
  bool portwakes = false;
};

}  // namespace korvix
