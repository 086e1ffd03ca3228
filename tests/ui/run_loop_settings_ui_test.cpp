/*
 * Tests the Run Loop menu commands of the main window: when they are enabled, what their texts
 * are, and the variables, initialization, polling and CPU usage dialogs. Each test queues its user
 * actions on timers, either QTimer::singleShot or UserSteps (which pairs a readiness check with an
 * action), then calls the settings command and checks the document once it returns. The lambda
 * given to UserSteps closes any modal dialog still open. Shot saves the windows as images when a
 * folder is named.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "app/command_ids.h"
#include "modeless_editor_fixture.h"
#include "platform/profile.h"
#include "platform/testing/recording_message_sink.h"
#include "ui/automation/cpu_usage_dlg.h"
#include "ui/automation/data_polling_dlg.h"
#include "ui/automation/run_loop_init_dlg.h"
#include "ui/automation/variable_dlg.h"
#include "ui/automation/variable_list_dlg.h"
#include "ui/kit/latin1_edits.h"
#include "ui/properties/id_label_selector_dlg.h"
#include "ui/shell/main_frame.h"
#include "ui/view_subsystems.h"
#include "widget_input.h"

namespace korvix::testing {
namespace {

// Null when no modal widget is open or it is of another type, so it also serves as a readiness
// check.
template <class Dialog>
Dialog* Shown() {
  return qobject_cast<Dialog*>(QApplication::activeModalWidget());
}

// The windows as a user sees them, when KORVIX_SHOT_DIR names a folder.
void Shot(QWidget& window, const char* name) {
  // When the variable is unset nothing is saved; otherwise the image goes to name.png in that
  // folder.
  if (qEnvironmentVariableIsSet("KORVIX_SHOT_DIR"))
    window.grab().save(qEnvironmentVariable("KORVIX_SHOT_DIR") + "/" + name + ".png");
}

void PressKey(QWidget& window, Qt::Key key) {
  // Falls back to the window itself when no child has the focus. sendEvent delivers press and
  // release at once.
  QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
  }
}

class RunLoopSettingsUiTest : public ::testing::Test {
protected:
  void SetUp() override { frame.show(); }

  CRunLoopSettingsUi& Settings() { return subsystems->RunLoopSettings(); }

  MemoryProfile profile;
  CKorvixDoc doc;
  RecordingMessageSink messages;
  CMainFrame frame{profile};
  CViewSubsystems* subsystems = new CViewSubsystems(frame, doc, profile, messages, {});
};

TEST_F(RunLoopSettingsUiTest, TheCommandsAreOfferedInEditModeOnly) {
  const auto enabled = [&] {
    // Emitted by hand so the frame refreshes the actions' enabled state before they are read.
    emit frame.TopMenu(kRunLoopMenu)->aboutToShow();
    bool all = true;
    for (CommandId id : {ID_RUNLOOP_INITIALIZATION, ID_RUNLOOP_POLLING_SETUP, ID_RUNLOOP_CPU_USAGE,
                         ID_RUNLOOP_VARIABLES, ID_RUNLOOP_SCRIPTS})
      all = all && frame.CommandAction(id) && frame.CommandAction(id)->isEnabled();
    return all;
  };
  EXPECT_TRUE(enabled());
  // Lock on disables all five commands.
  doc.m_lockon = 1;
  EXPECT_FALSE(enabled());
  doc.m_lockon = 0;
  EXPECT_EQ(frame.CommandAction(ID_RUNLOOP_VARIABLES)->text(), "Variables");
  EXPECT_EQ(frame.CommandAction(ID_RUNLOOP_SCRIPTS)->text(), "Scripts");
  EXPECT_EQ(frame.CommandAction(ID_RUNLOOP_INITIALIZATION)->text(), "Initialization");
  EXPECT_EQ(frame.CommandAction(ID_RUNLOOP_POLLING_SETUP)->text(), "Polling Setup");
  EXPECT_EQ(frame.CommandAction(ID_RUNLOOP_CPU_USAGE)->text(), "CPU Usage");
}

TEST_F(RunLoopSettingsUiTest, VariableListAddsEditsAndDeletesThroughItsProperties) {
  CVariableListDlg* list = nullptr;
  UserSteps user([&] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    if (list) list->CloseEditor();
  });
  // The variable list is not modal, so it is found among the frame's children.
  user.Then([&] { return (list = frame.findChild<CVariableListDlg*>()) && list->isVisible(); },
            [&] { Button(*list, "New")->click(); });
  user.Then([&] { return Shown<CVariableDlg>(); },
            [&] {
              CVariableDlg& properties = *Shown<CVariableDlg>();
              EXPECT_EQ(properties.IdLabelEdit()->text(), "Variable1");
              EXPECT_TRUE(properties.DecimalsCombo()->isEnabled());
              properties.FormatCombo()->setCurrentIndex(3);
              // setCurrentIndex does not emit activated, so the signal is sent by hand to run the
              // dialog's own handler.
              emit properties.FormatCombo()->activated(3);
              EXPECT_FALSE(properties.DecimalsCombo()->isEnabled());
              // Format 3 disables Decimals and forces its index to 2.
              EXPECT_EQ(properties.DecimalsCombo()->currentIndex(), 2);
              properties.IdLabelEdit()->setText("Stopwatch");
              Shot(properties, "variable_properties");
              properties.OkButton()->click();
            });
  // Waits until the properties dialog has closed and the new variable shows in the list.
  user.Then([&] { return !Shown<CVariableDlg>() && list->List()->count() == 1; },
            [&] {
              EXPECT_EQ(list->SelectedLine(), "Stopwatch");
              Shot(*list, "variable_list");
              Button(*list, "Delete")->click();
            });
  user.Then([&] { return list->List()->count() == 0; }, [&] { list->CloseEditor(); });

  Settings().OnRunLoopVariables();
  // The list is not modal, so the call returns before the steps run; this waits for the editor to
  // end.
  WaitForEditorsEnded(subsystems->Editors());
  EXPECT_TRUE(user.Done());
  EXPECT_EQ(doc.m_variables.Count(), 0);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(RunLoopSettingsUiTest, VariablePropertiesStoreATimerAndItsRestartedValue) {
  VariableRecord tank;
  tank.idlabel = "Tank";
  tank.valuetext = "17";
  doc.m_variables.Add(tank);
  QTimer::singleShot(0, [&] {
    CVariableDlg& properties = *Shown<CVariableDlg>();
    properties.FormatCombo()->setCurrentIndex(3);
    emit properties.FormatCombo()->activated(3);
    properties.OkButton()->click();
  });
  Settings().EditVariableProperties(0);
  EXPECT_EQ(doc.m_variables[0].valueformat, 3);
  EXPECT_EQ(doc.m_variables[0].decimals, 2);
  // Format 3 with decimals 2 resets the value 17 to a zeroed time with two decimals.
  EXPECT_EQ(doc.m_variables[0].valuetext, "0:00:00.00");
}

TEST_F(RunLoopSettingsUiTest, InitializationOpensTheScriptSelectorOnceAndStoresOnOk) {
  ScriptRecord fill;
  fill.idlabel = "Fill";
  doc.m_scripts.Add(fill);
  // A start script name that matches no script, to show that it is kept as typed.
  doc.m_runinitscript = "Typed";
  int selectors = 0;
  UserSteps user([&] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  user.Then([&] { return Shown<CRunLoopInitDlg>(); },
            [&] {
              CRunLoopInitDlg& dialog = *Shown<CRunLoopInitDlg>();
              Shot(dialog, "run_loop_initialization");
              dialog.activateWindow();
              // The focus starts on the commands edit, so the later move into the start script
              // field counts as an entry.
              dialog.InitCommandsEdit()->setFocus(Qt::TabFocusReason);
            });
  user.Then([&] { return Shown<CRunLoopInitDlg>()->isActiveWindow(); },
            [&] { Shown<CRunLoopInitDlg>()->StartScriptEdit()->setFocus(Qt::MouseFocusReason); });
  user.Then([&] { return Shown<CIdLabelSelectorDlg>(); },
            [&] {
              ++selectors;
              QListWidget* lines = Shown<CIdLabelSelectorDlg>()->findChild<QListWidget*>();
              ASSERT_NE(lines, nullptr);
              bool listsfill = false;
              for (int i = 0; i < lines->count(); ++i) listsfill = listsfill || lines->item(i)->text().contains("Fill");
              EXPECT_TRUE(listsfill);
              // Rejecting the selector leaves the typed name in the field.
              Shown<CIdLabelSelectorDlg>()->reject();
            });
  user.Then([&] { return Shown<CRunLoopInitDlg>() && !Shown<CIdLabelSelectorDlg>(); },
            [&] {
              CRunLoopInitDlg& dialog = *Shown<CRunLoopInitDlg>();
              EXPECT_EQ(dialog.StartScriptEdit()->text(), "Typed");
              // The stored text ends up as ARD and BRS: the spaces are removed, the empty line is
              // dropped and each line ends in CR LF.
              dialog.InitCommandsEdit()->setPlainText("A RD\n\n B RS");
              dialog.OkButton()->click();
            });

  Settings().OnRunLoopInitialization();
  EXPECT_TRUE(user.Done());
  // The focus coming back after the selector closed did not open it a second time.
  EXPECT_EQ(selectors, 1);
  EXPECT_EQ(doc.m_runinitsend, "ARD\r\nBRS\r\n");
  EXPECT_EQ(doc.m_runinitscript, "Typed");
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(RunLoopSettingsUiTest, PollingRefusesAZeroWaitAndPutsTheFocusBack) {
  UserSteps user([&] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  user.Then([&] { return Shown<CDataPollingDlg>(); },
            [&] {
              CDataPollingDlg& dialog = *Shown<CDataPollingDlg>();
              Shot(dialog, "data_polling");
              // 0 lies below the range 1 to 10000000, so this OK is refused.
              dialog.FieldEdit(PollingField::Wait)->setText("0");
              dialog.OkButton()->click();
              ASSERT_EQ(messages.shown.size(), 1u);
              EXPECT_EQ(messages.shown[0].text, "Please enter an integer between 1 and 10000000.");
              EXPECT_EQ(dialog.focusWidget(), dialog.FieldEdit(PollingField::Wait));
              EXPECT_TRUE(dialog.isVisible());
              dialog.UseDefaultButton()->click();
              // Use Default writes 2500 into the field, but only the field.
              EXPECT_EQ(dialog.FieldEdit(PollingField::Wait)->text(), "2500");
              // Cancelled, so the 700 set before opening is kept and the document stays
              // unmodified.
              dialog.reject();
            });
  doc.m_replytimeout = 700;
  Settings().OnRunLoopPollingSetup();
  EXPECT_TRUE(user.Done());
  EXPECT_EQ(doc.m_replytimeout, 700);
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(RunLoopSettingsUiTest, CpuUsageStoresOnOkButNotOnEscape) {
  struct Case {
    bool ok;
    int stored;
  } cases[] = {{false, 0}, {true, 1}};
  for (const Case& c : cases) {
    // Reset for each case, so the check below shows what this pass stored.
    doc.m_reducedcpu = 0;
    QTimer::singleShot(0, [&] {
      CCpuUsageDlg& dialog = *Shown<CCpuUsageDlg>();
      if (c.ok) Shot(dialog, "cpu_usage");
      dialog.ReducedBox()->setChecked(true);
      if (c.ok)
        Button(dialog, "OK")->click();
      else
        PressKey(dialog, Qt::Key_Escape);
    });
    Settings().OnRunLoopCpuUsage();
    EXPECT_EQ(doc.m_reducedcpu, c.stored);
    EXPECT_EQ(doc.IsModified(), c.ok);
  }
}

}  // namespace
}  // namespace korvix::testing
