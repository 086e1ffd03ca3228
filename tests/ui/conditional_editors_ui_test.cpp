/*
 * Drives the conditional editors through the main frame. The tests check that the Conditionals
 * command is enabled only while the document is unlocked. They also check that a conditional made
 * with New survives Export and then Import, and that Properties, Script Configuration and Variable
 * List can open inside one another. UserSteps queues pairs of a condition and an action, and each
 * action runs once its condition holds. WaitForEditorsEnded keeps events flowing until every
 * editor has closed, and the cleanup lambda closes whatever is still open if a step fails.
 * BlockWatch records whether the main window is refusing input at each step.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>

#include <filesystem>

#include "app/command_ids.h"
#include "modal_driver.h"
#include "modeless_editor_fixture.h"
#include "platform/profile.h"
#include "platform/testing/recording_message_sink.h"
#include "ui/automation/conditional_dlg.h"
#include "ui/automation/conditional_list_dlg.h"
#include "ui/automation/script_configuration_dlg.h"
#include "ui/automation/variable_list_dlg.h"
#include "ui/kit/latin1_edits.h"
#include "ui/properties/id_label_selector_dlg.h"
#include "ui/shell/main_frame.h"
#include "ui/view_subsystems.h"
#include "widget_input.h"

namespace korvix::testing {
namespace {

// The windows as a user sees them, when KORVIX_SHOT_DIR names a folder.
void Shot(QWidget& window, const char* name) {
  // Nothing is saved unless KORVIX_SHOT_DIR is set, so a normal run writes no images.
  if (qEnvironmentVariableIsSet("KORVIX_SHOT_DIR"))
    window.grab().save(qEnvironmentVariable("KORVIX_SHOT_DIR") + "/" + name + ".png");
}

template <class Dialog>
Dialog* Open(QWidget& frame) {
  for (Dialog* dialog : frame.findChildren<Dialog*>())
    if (dialog->isVisible()) return dialog;
  return nullptr;
}

// The text files live in the current directory.
class ScratchDirectory {
public:
  // The previous working directory is recorded before the switch so that the destructor can return
  // to it.
  ScratchDirectory()
      : m_previous(std::filesystem::current_path()),
        m_path(std::filesystem::temp_directory_path() / ("korvix_conditionals_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(m_path);
    std::filesystem::current_path(m_path);
  }
  // The old directory is restored before remove_all, so the process is never left inside a folder
  // that has been deleted.
  ~ScratchDirectory() {
    std::filesystem::current_path(m_previous);
    std::filesystem::remove_all(m_path);
  }
  // Copying is deleted so that the directory cannot be restored and removed twice.
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

private:
  std::filesystem::path m_previous;
  std::filesystem::path m_path;
};

class ConditionalEditorsUiTest : public ::testing::Test {
protected:
  void SetUp() override { frame.show(); }

  CConditionalEditorsUi& Editors() { return subsystems->ConditionalEditors(); }
  // Returns the captions in the order the messages were shown, for comparison with an exact
  // expected sequence.
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (const auto& shown : messages.shown) captions.push_back(shown.caption);
    return captions;
  }

  MemoryProfile profile;
  CKorvixDoc doc;
  RecordingMessageSink messages;
  CMainFrame frame{profile};
  // CViewSubsystems takes the frame, document, profile and message sink, so it is declared after
  // all of them in order to be built after them.
  CViewSubsystems* subsystems = new CViewSubsystems(frame, doc, profile, messages, {});
  // BlockWatch is built last, after the subsystems have attached to the frame.
  BlockWatch mainwindow{frame};
};

TEST_F(ConditionalEditorsUiTest, TheCommandIsOfferedInEditModeOnly) {
  QAction* command = frame.CommandAction(ID_RUNLOOP_CONDITIONALS);
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->text(), "Conditionals");
  doc.m_lockon = 1;
  // aboutToShow is emitted by hand so that the menu refreshes the command's enabled state, as
  // opening it would.
  emit frame.TopMenu(kRunLoopMenu)->aboutToShow();
  EXPECT_FALSE(command->isEnabled());
  doc.m_lockon = 0;
  emit frame.TopMenu(kRunLoopMenu)->aboutToShow();
  EXPECT_TRUE(command->isEnabled());
}

TEST_F(ConditionalEditorsUiTest, NewOpensThePropertiesAndTheListSurvivesExportAndImport) {
  ScratchDirectory scratch;
  QPointer<CConditionalListDlg> list;
  QPointer<CConditionalDlg> properties;
  UserSteps user([&] {
    if (properties) properties->CloseEditor();
    if (list) list->CloseEditor();
  });
  // The condition assigns list, and the QPointer's truth decides whether the step runs: it waits
  // until the list dialog is visible.
  user.Then([&] { return (list = Open<CConditionalListDlg>(frame)); },
            [&] {
              EXPECT_TRUE(mainwindow.blocked);
              // Edit is disabled while the list has no selection.
              EXPECT_FALSE(Button(*list, "Edit")->isEnabled());
              Button(*list, "New")->click();
            });
  user.Then([&] { return (properties = Open<CConditionalDlg>(frame)); },
            [&] {
              EXPECT_EQ(properties->IdLabelEdit()->text(), "Conditional1");
              // The expression is typed in lower case with no spaces. The stored form checked at
              // the end is spaced out, uses an upper-case AND and has CRLF line breaks.
              properties->ExpressionEdit()->setPlainText("{Tank}>80\nand {Pump}=1");
              Shot(*properties, "conditional_properties");
              Button(*properties, "Close")->click();
            });
  // The QPointer becomes null once the properties dialog is destroyed. The list must also show the
  // new line before the step continues.
  user.Then([&] { return !properties && list->List()->count() == 1; },
            [&] {
              EXPECT_EQ(list->SelectedLine(), "Conditional1");
              EXPECT_TRUE(Button(*list, "Edit")->isEnabled());
              Shot(*list, "conditional_list");
              Button(*list, "Export")->click();
            });
  // The step waits both for Conditionals.txt in the scratch directory and for the list to be
  // enabled again, which shows that the export has finished.
  user.Then([&] { return std::filesystem::exists("Conditionals.txt") && list->isEnabled(); },
            [&] { Button(*list, "Import")->click(); });
  // Two recorded messages mean that the export and the import have each reported once.
  user.Then([&] { return messages.shown.size() == 2 && list->isEnabled(); },
            [&] {
              // After the import the count is still 1, so the import replaced the list instead of
              // adding a second Conditional1.
              EXPECT_EQ(list->List()->count(), 1);
              EXPECT_EQ(list->List()->item(0)->text(), "Conditional1");
              Button(*list, "Close")->click();
            });

  // Opens the list editor and returns straight away. The queued steps then run while
  // WaitForEditorsEnded processes events.
  Editors().OnRunLoopConditionals();
  WaitForEditorsEnded(subsystems->Editors());
  EXPECT_TRUE(user.Done());
  EXPECT_FALSE(mainwindow.blocked);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Export Conditional Configuration to File",
                                                  "Import Conditional Configuration from File"}));
  ASSERT_EQ(doc.m_conditionals.Count(), 1);
  EXPECT_EQ(doc.m_conditionals[0].expression, "{Tank} > 80\r\nAND {Pump} = 1");
  ASSERT_EQ(doc.m_scripts.Count(), 1);
  // New also created the conditional's action script, whose id label is the conditional's label
  // followed by kActionScriptMarker.
  EXPECT_EQ(doc.m_scripts[0].idlabel, std::string("Conditional1") + kActionScriptMarker);
  EXPECT_TRUE(doc.IsModified());
}

// List, Properties, Script Configuration and Variable List open inside one
// another; the main window takes no input until the outermost is gone.
TEST_F(ConditionalEditorsUiTest, PropertiesInsertALabelAndShowTheStepsThatEditScriptAdded) {
  // A variable Tank, a conditional Alarm and Alarm's action script are added first, so the
  // selector has a label to offer and the script dialog edits an existing script.
  VariableRecord tank;
  tank.idlabel = "Tank";
  doc.m_variables.Add(tank);
  ConditionalRecord alarm;
  alarm.idlabel = "Alarm";
  alarm.expression = "{Tank} > 1";
  doc.m_conditionals.Add(alarm);
  ScriptRecord action;
  action.idlabel = std::string("Alarm") + kActionScriptMarker;
  doc.m_scripts.Add(action);

  ModalDriver<CIdLabelSelectorDlg> selector([](CIdLabelSelectorDlg& dialog) {
    auto* lines = dialog.findChild<QListWidget*>();
    // Lines in the selector are indented with a tab, so the exact match must include it.
    lines->setCurrentItem(lines->findItems("\tTank", Qt::MatchExactly).value(0));
    Button(dialog, "Select")->click();
  });
  QPointer<CConditionalListDlg> list;
  QPointer<CConditionalDlg> properties;
  QPointer<CScriptConfigurationDlg> script;
  QPointer<CVariableListDlg> variables;
  UserSteps user([&] {
    // The innermost editor is closed first, then each outer one in turn.
    for (QPointer<ModelessEditorDialog> open :
         {QPointer<ModelessEditorDialog>(variables), QPointer<ModelessEditorDialog>(script),
          QPointer<ModelessEditorDialog>(properties), QPointer<ModelessEditorDialog>(list)})
      if (open) open->CloseEditor();
    if (script) script->m_closerequest = 1;
  });
  // Double-clicking row 0 opens the properties of Alarm, the only conditional.
  user.Then([&] { return (list = Open<CConditionalListDlg>(frame)); }, [&] { DoubleClickLine(*list->List(), 0); });
  user.Then([&] { return (properties = Open<CConditionalDlg>(frame)); },
            [&] {
              properties->ExpressionEdit()->setPlainText("{Tank} > 80 AND x = 1");
              QTextCursor cursor = properties->ExpressionEdit()->textCursor();
              // Positions 16 to 17 select the "x" in "{Tank} > 80 AND x = 1". The label chosen in
              // the selector replaces it, as the next check expects.
              cursor.setPosition(16);
              cursor.setPosition(17, QTextCursor::KeepAnchor);
              properties->ExpressionEdit()->setTextCursor(cursor);
              Button(*properties, "Object ID Labels")->click();
              EXPECT_EQ(properties->ExpressionEdit()->toPlainText(), "{Tank} > 80 AND {Tank} = 1");
              // After the insertion, focus returns to the expression editor.
              EXPECT_EQ(properties->focusWidget(), properties->ExpressionEdit());
              Button(*properties, "Edit Script")->click();
            });
  user.Then([&] { return (script = Open<CScriptConfigurationDlg>(frame)); },
            [&] {
              EXPECT_TRUE(mainwindow.blocked);
              auto* idlabel = script->findChild<Latin1LineEdit*>();
              ASSERT_NE(idlabel, nullptr);
              // The id label cannot be edited, because this script belongs to the conditional.
              EXPECT_FALSE(idlabel->isEnabled());
              QListWidget* palette = script->Palette();
              palette->setCurrentItem(palette->findItems("\tShow Popup Box", Qt::MatchExactly).value(0));
            });
  // Add Step is enabled only once a palette item is current, so the step waits for that.
  user.Then([&] { return Button(*script, "Add Step")->isEnabled(); }, [&] { Button(*script, "Add Step")->click(); });
  user.Then([&] { return script->StepList()->count() == 1; }, [&] { Button(*script, "Variables")->click(); });
  user.Then([&] { return (variables = Open<CVariableListDlg>(frame)); },
            [&] {
              EXPECT_TRUE(mainwindow.blocked);
              Button(*variables, "Close")->click();
            });
  // The main window stays blocked while any outer editor is still open, even after the inner ones
  // have closed.
  user.Then([&] { return !variables; },
            [&] {
              EXPECT_TRUE(mainwindow.blocked);
              Button(*script, "Close")->click();
            });
  user.Then([&] { return !script; },
            [&] {
              EXPECT_TRUE(mainwindow.blocked);
              ASSERT_EQ(properties->StepList()->count(), 1);
              // The properties dialog lists the step that was added in the script dialog, shown in
              // angle brackets.
              EXPECT_EQ(properties->StepList()->item(0)->text(), "<Show Popup Box>");
              Shot(*properties, "conditional_properties_steps");
              Button(*properties, "Close")->click();
            });
  user.Then([&] { return !properties; },
            [&] {
              EXPECT_TRUE(mainwindow.blocked);
              EXPECT_EQ(list->SelectedLine(), "Alarm");
              Button(*list, "Close")->click();
            });

  Editors().OnRunLoopConditionals();
  WaitForEditorsEnded(subsystems->Editors());
  EXPECT_TRUE(user.Done());
  // The selector was served exactly once, by the Object ID Labels button.
  EXPECT_EQ(selector.served, 1);
  EXPECT_FALSE(mainwindow.blocked);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(doc.m_conditionals[0].expression, "{Tank} > 80 AND {Tank} = 1");
  ASSERT_EQ(doc.m_scripts.Count(), 1);
  EXPECT_EQ(doc.m_scripts[0].idlabel, std::string("Alarm") + kActionScriptMarker);
  // The step went into the existing action script; no second script was created.
  EXPECT_EQ(doc.m_scripts[0].steps.Count(), 1);
}

}  // namespace
}  // namespace korvix::testing
