#pragma once

#include <functional>

#include "editorloop/modeless_editor.h"
#include "ui/automation/list_editor_dialog.h"

namespace korvix {

// The requests every list editor's window serves alike: the editor takes
// the window's selection first, and the window shows the list once the
// request is done. Copies share the window and the editor, which must
// outlive the requests.
template <class Editor>
class ListEditorRequests {
public:
  ListEditorRequests(ListEditorDialog& dialog, Editor& editor) : m_dialog(&dialog), m_editor(&editor) {}

  void Show() const { m_dialog->Fill(m_editor->Lines(), m_editor->Selected()); }
  void Select() const { m_editor->Select(m_dialog->SelectedLine()); }

  // Done at once.
  std::function<void()> Served(void (Editor::*request)()) const {
    return [self = *this, request] {
      self.Select();
      (self.m_editor->*request)();
      self.Show();
    };
  }
  // Opens another editor: the list is shown once that one ended.
  std::function<void()> Continued(void (Editor::*request)(std::function<void()>)) const {
    return [self = *this, request] {
      self.Select();
      (self.m_editor->*request)([self] { self.Show(); });
    };
  }

  // New and Edit as given, then Delete, Copy and Paste, and the buttons set
  // after every pass.
  EditorPass Pass(std::function<void()> newrequest, std::function<void()> editrequest) const {
    EditorPass pass;
    pass.requests = {{&m_dialog->m_newrequest, std::move(newrequest)},
                     {&m_dialog->m_editrequest, std::move(editrequest)},
                     {&m_dialog->m_deleterequest, Served(&Editor::Delete)},
                     {&m_dialog->m_copyrequest, Served(&Editor::Copy)},
                     {&m_dialog->m_pasterequest, Served(&Editor::Paste)}};
    pass.enables = [self = *this] {
      self.Select();
      self.m_dialog->SetEnables(self.m_editor->HasSelection(), self.m_editor->CanPaste());
    };
    return pass;
  }

private:
  ListEditorDialog* m_dialog;
  Editor* m_editor;
};

}  // namespace korvix
