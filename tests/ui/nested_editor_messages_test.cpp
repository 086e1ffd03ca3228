/*
 * Checks with the real Conditional and Script editors that when an editor nested in its list
 * editor refuses Close, the refusal's message box is parented to that nested editor and, once
 * answered, leaves it visible and active. The fixture fills the document with two Conditionals
 * with their action Scripts and two plain Scripts, so a changed label can clash with an existing
 * one. Check opens the list, double-clicks its first line to open the nested editor, spoils it and
 * clicks Close, lets ModalDriver answer the box with OK while recording its parent and text, mends
 * the editor, closes it and then the list, and waits for the editors to end.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>

#include "document/automation_records.h"
#include "modal_driver.h"
#include "modeless_editor_fixture.h"
#include "platform/profile.h"
#include "ui/automation/conditional_dlg.h"
#include "ui/automation/conditional_list_dlg.h"
#include "ui/automation/script_configuration_dlg.h"
#include "ui/automation/script_list_dlg.h"
#include "ui/kit/latin1_edits.h"
#include "ui/kit/qt_message_sink.h"
#include "ui/shell/main_frame.h"
#include "ui/view_subsystems.h"

namespace korvix::testing {
namespace {

// Returns the first visible dialog of the type among the frame's children, or null, so a step
// condition stays false until the dialog shows.
template <class Dialog>
Dialog* Open(QWidget& frame) {
  for (Dialog* dialog : frame.findChildren<Dialog*>())
    if (dialog->isVisible()) return dialog;
  return nullptr;
}

// Matches the button by its text "Close"; with none found it records a test failure and returns
// null.
QPushButton* CloseButton(QWidget& window) {
  for (QPushButton* button : window.findChildren<QPushButton*>())
    if (button->text() == "Close") return button;
  ADD_FAILURE() << "no Close button";
  return nullptr;
}

// The program's own message boxes over the real editors: a Close that an
// editor nested in a list refuses is told over that editor, which is in
// front once the message is answered.
class NestedEditorMessagesTest : public ::testing::Test {
protected:
  NestedEditorMessagesTest() {
    // Each Conditional gets an action Script whose label is the Conditional's label followed by
    // kActionScriptMarker.
    for (const char* label : {"Alarm", "Spare"}) {
      ConditionalRecord conditional;
      conditional.idlabel = label;
      conditional.expression = "1 = 1";
      doc.m_conditionals.Add(conditional);
      ScriptRecord action;
      action.idlabel = std::string(label) + kActionScriptMarker;
      doc.m_scripts.Add(action);
    }
    // Two plain Scripts, so Pump is a label the nested Script editor can clash with.
    for (const char* label : {"Fill", "Pump"}) {
      ScriptRecord script;
      script.idlabel = label;
      doc.m_scripts.Add(script);
    }
    messages.SetOwner(&frame);
    frame.show();
    frame.activateWindow();
  }

  struct Refusal {
    const char* what;
    // Opens the list editor; returns when it is closed.
    std::function<void()> openlist;
    std::function<ModelessEditorDialog*()> list;
    std::function<ModelessEditorDialog*()> nested;
    // Makes the nested editor's Close fail, and then pass.
    std::function<void(ModelessEditorDialog&)> spoil;
    std::function<void(ModelessEditorDialog&)> mend;
    const char* message;
  };

  void Check(const Refusal& refusal) {
    SCOPED_TRACE(refusal.what);
    // QPointer becomes null once its object is deleted, so the steps and the cleanup can test
    // these instead of touching a destroyed editor.
    QPointer<ModelessEditorDialog> list;
    QPointer<ModelessEditorDialog> nested;
    QPointer<QWidget> owner;
    QString text;
    // Records the box's parent and text before answering it with OK.
    ModalDriver<QMessageBox> boxes([&](QMessageBox& box) {
      owner = box.parentWidget();
      text = box.text();
      QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
    });
    UserSteps user([&] {
      if (nested) nested->CloseEditor();
      if (list) list->CloseEditor();
    });
    // The condition assigns while it tests: it holds the list once one is visible.
    user.Then([&] { return (list = refusal.list()); }, [&] { DoubleClickLine(*list->findChild<QListWidget*>(), 0); });
    user.Then([&] { return (nested = refusal.nested()); },
              [&] {
                refusal.spoil(*nested);
                QTest::mouseClick(CloseButton(*nested), Qt::LeftButton);
              });
    // Waits until the one box has been answered and the nested editor is enabled again.
    user.Then([&] { return boxes.served == 1 && nested->isEnabled(); },
              [&] {
                // One more turn lets the activation settle before checking that the nested editor
                // is the active window.
                QApplication::processEvents();
                EXPECT_EQ(owner.data(), nested.data());
                EXPECT_EQ(QApplication::activeWindow(), nested.data());
                EXPECT_TRUE(nested->isVisible());
                refusal.mend(*nested);
                QTest::mouseClick(CloseButton(*nested), Qt::LeftButton);
              });
    // After its Close passes, the nested editor may be deleted or only hidden.
    user.Then([&] { return !nested || !nested->isVisible(); },
              [&] { QTest::mouseClick(CloseButton(*list), Qt::LeftButton); });
    refusal.openlist();
    // Waits for every editor in the loop to end before checking the results.
    WaitForEditorsEnded(subsystems->Editors());
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(boxes.served, 1);
    EXPECT_EQ(text.toStdString(), refusal.message);
  }

  MemoryProfile profile;
  CKorvixDoc doc;
  // The frame's parts tell their messages until they go with it.
  QtMessageSink messages;
  CMainFrame frame{profile};
  CViewSubsystems* subsystems = new CViewSubsystems(frame, doc, profile, messages, {});
};

TEST_F(NestedEditorMessagesTest, ARefusedCloseIsToldOverTheNestedEditorWhichStaysInFront) {
  // Reaches the Conditional editor's ID label through its own accessor.
  const auto conditionallabel = [](ModelessEditorDialog& dialog) -> QLineEdit& {
    return *static_cast<CConditionalDlg&>(dialog).IdLabelEdit();
  };
  const auto scriptlabel = [](ModelessEditorDialog& dialog) -> QLineEdit& {
    // The Script editor's label is found as its Latin1LineEdit child.
    return *dialog.findChild<Latin1LineEdit*>();
  };
  // Each spoil sets a label another record already has, or empties the expression; each mend puts
  // back the value that record had.
  const Refusal refusals[] = {
      {"the label of another Conditional", [&] { subsystems->ConditionalEditors().OnRunLoopConditionals(); },
       [&] { return Open<CConditionalListDlg>(frame); }, [&] { return Open<CConditionalDlg>(frame); },
       [&](ModelessEditorDialog& d) { conditionallabel(d).setText("Spare"); },
       [&](ModelessEditorDialog& d) { conditionallabel(d).setText("Alarm"); },
       "The ID Label \"Spare\" already exists. You \nmust rename the Conditional before continuing."},
      {"an empty expression", [&] { subsystems->ConditionalEditors().OnRunLoopConditionals(); },
       [&] { return Open<CConditionalListDlg>(frame); }, [&] { return Open<CConditionalDlg>(frame); },
       [](ModelessEditorDialog& d) { static_cast<CConditionalDlg&>(d).ExpressionEdit()->clear(); },
       [](ModelessEditorDialog& d) { static_cast<CConditionalDlg&>(d).ExpressionEdit()->setPlainText("1 = 1"); },
       "Conditional must contain an expression."},
      {"the label of another Script", [&] { subsystems->ScriptEditors().OnRunLoopScripts(); },
       [&] { return Open<CScriptListDlg>(frame); }, [&] { return Open<CScriptConfigurationDlg>(frame); },
       [&](ModelessEditorDialog& d) { scriptlabel(d).setText("Pump"); },
       [&](ModelessEditorDialog& d) { scriptlabel(d).setText("Fill"); },
       "The ID Label \"Pump\" already exists. You \nmust rename the Script before continuing."},
  };
  for (const Refusal& refusal : refusals) Check(refusal);
  // After all three cases the first Conditional keeps its label and expression, since each refused
  // edit was mended before the Close that passed.
  EXPECT_EQ(doc.m_conditionals[0].idlabel, "Alarm");
  EXPECT_EQ(doc.m_conditionals[0].expression, "1 = 1");
}

}  // namespace
}  // namespace korvix::testing
