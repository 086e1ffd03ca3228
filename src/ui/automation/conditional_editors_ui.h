#pragma once

#include <QObject>
#include <functional>

#include "automationedit/conditional_properties.h"

#include "document/korvix_doc.h"
#include "editorloop/editor_loop.h"
#include "platform/message_sink.h"
#include "platform/millisecond_clock.h"

namespace korvix {

class CMainFrame;
class CRunLoopSettingsUi;

// Run-Loop > Conditionals: the Conditional List and, nested in it, the
// Conditional Properties of one Conditional, which in turn nests the Script
// Configuration of its action Script.
class CConditionalEditorsUi final : public QObject {
  Q_OBJECT

public:
  // The command is one of `settings`' edit-mode commands; `editscript`
  // opens the Script Configuration editor on a Script's index and runs its
  // second argument once that editor ended.
  CConditionalEditorsUi(CMainFrame& frame, CKorvixDoc& doc, MessageSink& messages, EditorLoop& editors,
                        CRunLoopSettingsUi& settings, ConditionalEditor::EditScriptThen editscript);

  // Opens the Conditional List.
  void OnRunLoopConditionals();
  // Opens the Conditional Properties on a Conditional; `then` runs once
  // they ended.
  void EditConditional(int index, std::function<void()> then = {});

private:
  CMainFrame& m_frame;
  CKorvixDoc& m_doc;
  MessageSink& m_messages;
  EditorLoop& m_editors;
  CRunLoopSettingsUi& m_settings;
  ConditionalEditor::EditScriptThen m_editscript;
  MonotonicClock m_clock;
};

}  // namespace korvix
