#include "editorloop/editor_loop.h"

namespace korvix {

EditorLoop::EditorLoop(ComLink& link, MessageSink& sink) : m_link(link), m_sink(sink) {}

EditorLoop::~EditorLoop() = default;

void EditorLoop::Open(ModelessEditor& editor, EditorPass pass, std::function<void(EditorEnd)> ended) {
  editor.SetServeAsker(m_askserve);
  if (!m_open.empty()) m_open.back()->editor->HoldRequests(true);
  m_open.push_back(std::make_unique<OpenEditor>(OpenEditor{&editor, std::move(pass), std::move(ended)}));
  Changed();
  Serve();
}

void EditorLoop::Serve() {
  if (m_serving) return;
  m_serving = true;
  while (!m_open.empty() && ServeInnermost()) {
  }
  m_serving = false;
}

bool EditorLoop::ServeInnermost() {
  OpenEditor& top = *m_open.back();
  const size_t depth = m_open.size();
  // A closed editor serves nothing more, unless a nested editor left the
  // rest of its pass: that goes on as it would have.
  if (top.next == 0 && !top.editor->IsOpen()) {
    if (top.pass.writeback) top.pass.writeback();
    End(EditorEnd::Closed);
    return true;
  }
  while (top.next < top.pass.requests.size()) {
    const EditorRequest& request = top.pass.requests[top.next++];
    if (*request.flag == 0) continue;
    *request.flag = 0;
    request.serve();
    // An editor nested in this request, or long work in it, saw the quit.
    if (m_quitting) {
      EndAll(EditorEnd::Quit);
      return false;
    }
    if (m_open.size() != depth) return true;
  }
  top.next = 0;
  // A request that passed the view's close check closed it; waiting now
  // would hold the close until the user did something else.
  if (!top.editor->IsOpen()) return true;
  if (top.pass.enables) top.pass.enables();
  return false;
}

void EditorLoop::ReadPort() {
  if (WatchesPort()) m_link.PollComPort();
}

bool EditorLoop::WatchesPort() const { return !m_open.empty() && m_link.ReadsWhileHeld(); }

void EditorLoop::Quit() {
  if (m_open.empty()) return;
  m_quitting = true;
  if (!m_serving) EndAll(EditorEnd::Quit);
}

MessageResult EditorLoop::ShowMessage(const std::string& caption, const std::string& text, MessageIcon icon,
                                      MessageButtons buttons) {
  if (m_open.empty()) return m_sink.Show(caption, text, icon, buttons);
  ModelessEditor& editor = *m_open.back()->editor;
  editor.DisableWindow();
  const MessageResult result = m_sink.Show(caption, text, icon, buttons);
  editor.EnableWindowAndFocus();
  return result;
}

void EditorLoop::EndAll(EditorEnd end) {
  while (!m_open.empty()) End(end);
}

void EditorLoop::End(EditorEnd end) {
  const std::unique_ptr<OpenEditor> ending = std::move(m_open.back());
  m_open.pop_back();
  ending->editor->DestroyWindow();
  ending->editor->SetServeAsker({});
  if (!m_open.empty()) m_open.back()->editor->HoldRequests(false);
  // Whatever runs after the last editor is the program's own ending.
  if (m_open.empty()) m_quitting = false;
  Changed();
  if (ending->ended) ending->ended(end);
}

void EditorLoop::Changed() {
  if (m_changed) m_changed();
}

}  // namespace korvix
