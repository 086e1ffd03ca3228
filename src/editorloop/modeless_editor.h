#pragma once

#include <functional>
#include <vector>

namespace korvix {

// An open modeless editor window as its loop sees it. The dialog's buttons
// only raise flags; closing it only clears its open flag, so the window is
// never gone while a request of it still reads it.
class ModelessEditor {
public:
  virtual ~ModelessEditor() = default;

  // The open flag: set while the editor runs, cleared by its close handler.
  virtual bool IsOpen() const = 0;
  // Around a message box, so that the editor takes no input under it.
  virtual void DisableWindow() = 0;
  virtual void EnableWindowAndFocus() = 0;
  // Takes the window off the screen; the object stays with its owner.
  virtual void DestroyWindow() = 0;
  // What the window calls once it raised a request or cleared its open flag,
  // so that the loop serves it.
  virtual void SetServeAsker(std::function<void()> ask) { static_cast<void>(ask); }
  // An editor opened from this one is open (held) or has ended. Requests
  // raised meanwhile would be served only once it ended, after it moved this
  // editor's selection; an editor whose requests act on its selection takes
  // none while held.
  virtual void HoldRequests(bool held) { static_cast<void>(held); }
};

// One button's request: the flag its handler raises and the view's work.
struct EditorRequest {
  int* flag;
  std::function<void()> serve;
};

// What the command that opens an editor hands the loop with it.
struct EditorPass {
  // Checked in this order on every pass.
  std::vector<EditorRequest> requests = {};
  // Sets the buttons from the selections and the list clipboard after the
  // requests of every pass.
  std::function<void()> enables = {};
  // Stores what the editor keeps outside the document once it closed; never
  // runs after a quit.
  std::function<void()> writeback = {};
};

}  // namespace korvix
