#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "comms/com_link.h"
#include "editorloop/modeless_editor.h"
#include "platform/message_sink.h"

namespace korvix {

// The kinds of item that the list editors' one internal clipboard holds;
// any other value of the clipboard kind means it holds nothing to paste.
enum class ClipKind : int { Script = -1, ScriptStep = -2, Conditional = -3, Variable = -4 };

enum class EditorEnd { Closed, Quit };

// The modeless editors of one view, nested inside one another. An editor is
// opened and the caller returns; the window's handlers raise request flags,
// and each `Serve` (after the user did something in an editor) serves the
// innermost editor's raised requests in its order and sets its buttons. A
// request that opens another editor leaves the rest of its pass until that
// one ended. A closed editor stores what it keeps and then tells its opener.
// A quit ends every open editor from the inside out without serving or
// storing anything more.
class EditorLoop {
public:
  EditorLoop(ComLink& link, MessageSink& sink);
  ~EditorLoop();

  // Opens an editor whose window is shown; `ended` runs once it closed (its
  // write-back done) or a quit ended it, its window gone either way.
  void Open(ModelessEditor& editor, EditorPass pass, std::function<void(EditorEnd)> ended = {});

  // Serves what the user raised since the last serve; a serve asked for
  // while one is under way (a message box of a request) is left to that one.
  void Serve();

  // The port has a byte: it is read while the Run-Loop runs and an editor
  // holds the run.
  void ReadPort();
  bool WatchesPort() const;

  // The program quits: every open editor ends, the innermost first, once no
  // request of theirs is under way.
  void Quit();

  // A refusal or question of a request: the innermost editor takes no input
  // while the box is shown, then has the focus back.
  MessageResult ShowMessage(const std::string& caption, const std::string& text, MessageIcon icon,
                            MessageButtons buttons = MessageButtons::Ok);

  // Runs after an editor opened or ended: the port watch follows, and the
  // run held by the editors goes on once the last one ended.
  void SetOnEditorsChanged(std::function<void()> changed) { m_changed = std::move(changed); }

  // How an editor's window asks for a serve once the handler that raised its
  // request has returned; handed to every editor opened from now on.
  void SetServeAsker(std::function<void()> ask) { m_askserve = std::move(ask); }

  bool CanPaste(ClipKind own) const { return m_clipkind == static_cast<int>(own); }
  bool Quitting() const { return m_quitting; }
  bool Serving() const { return m_serving; }
  int OpenEditors() const { return static_cast<int>(m_open.size()); }

  // Kept across editors for as long as the view lives.
  int m_clipkind = 0;

private:
  struct OpenEditor {
    ModelessEditor* editor;
    EditorPass pass;
    std::function<void(EditorEnd)> ended;
    // The next request of a pass left for a nested editor.
    size_t next = 0;
  };

  // Serves the innermost editor; true when it ended or opened another, so
  // that the new innermost is served next. A quit seen in a request ends
  // every editor once it returned.
  bool ServeInnermost();
  void EndAll(EditorEnd end);
  void End(EditorEnd end);
  void Changed();

  ComLink& m_link;
  MessageSink& m_sink;
  std::vector<std::unique_ptr<OpenEditor>> m_open;
  std::function<void()> m_changed;
  std::function<void()> m_askserve;
  bool m_serving = false;
  bool m_quitting = false;
};

}  // namespace korvix
