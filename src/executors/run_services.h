#pragma once

#include <string>

#include "document/screen_object_kind.h"
#include "values/value_hooks.h"

namespace korvix {

// What only the window does for the actions: the page shown, the frame,
// saving, printing, and redrawing a control.
class RunWindowActions {
public:
  virtual ~RunWindowActions() = default;
  // A page that exists (1 to the page count).
  virtual void GotoPage(int page) = 0;
  virtual void MinimizeWindow() = 0;
  virtual void RestoreWindow() = 0;
  virtual void QuitProgram() = 0;
  virtual void SaveProject() = 0;
  // Chart Recorder `index` on one printed page, through the print dialog.
  virtual void PrintChartRec(int index) = 0;
  // Only objects on the current page are redrawn.
  virtual void InvalidateControl(ScreenObjectKind kind, int index) = 0;
};

// The PI-Controllers by index, as the actions reach them.
class PIControllerActions {
public:
  virtual ~PIControllerActions() = default;
  virtual void StartPIController(int index) = 0;
  // Holds the controller at a zero output.
  virtual void HaltPIController(int index) = 0;
  virtual void SetPIControllerSetPoint(int index, long long setpoint) = 0;
};

// Whom the actions ask, each for its own part: the window, the Run-Loop
// (RunLoopActions) and the PI-Controllers.
struct RunServices {
  RunWindowActions& window;
  RunLoopActions& runloop;
  PIControllerActions& picontrollers;
};

}  // namespace korvix
