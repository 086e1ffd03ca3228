/*
 * Exercises the script editors through the main frame and its view subsystems. Each test queues
 * user steps, each a readiness check paired with an action, then starts an editor and waits until
 * all editors have ended. The modeless list and configuration editors are found as visible
 * children of the frame. The step, selector, picker and conditional dialogs are found as the
 * active modal widget. Tests read the document's scripts, the profile and the recorded messages
 * once the editors close; a separate test covers how refilling a step list keeps its scroll
 * position and selection.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <utility>
#include <vector>

#include "app/command_ids.h"
#include "automation/step_codes.h"
#include "modeless_editor_fixture.h"
#include "platform/profile.h"
#include "platform/testing/recording_message_sink.h"
#include "ui/automation/script_conditional_dlg.h"
#include "ui/automation/script_configuration_dlg.h"
#include "ui/automation/script_list_dlg.h"
#include "ui/automation/script_step_dlg.h"
#include "ui/automation/script_step_list.h"
#include "ui/kit/latin1_edits.h"
#include "ui/properties/color_select.h"
#include "ui/properties/id_label_selector_dlg.h"
#include "ui/shell/main_frame.h"
#include "ui/view_subsystems.h"
#include "widget_input.h"

namespace korvix::testing {
namespace {

template <class Dialog>
Dialog* Shown() {
  // Null when no modal widget is active, or when the active one is of another type.
  return qobject_cast<Dialog*>(QApplication::activeModalWidget());
}

template <class Dialog>
Dialog* Open(QWidget& frame) {
  // Returns the first visible child of the given type; hidden editors the frame still owns are
  // skipped.
  for (Dialog* dialog : frame.findChildren<Dialog*>())
    if (dialog->isVisible()) return dialog;
  return nullptr;
}

// The windows as a user sees them, when KORVIX_SHOT_DIR names a folder.
void Shot(QWidget& window, const char* name) {
  if (qEnvironmentVariableIsSet("KORVIX_SHOT_DIR"))
    window.grab().save(qEnvironmentVariable("KORVIX_SHOT_DIR") + "/" + name + ".png");
}

void PressOn(QWidget& widget) {
  // Only a press is sent, at the widget's centre; no release follows.
  const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&widget, &press);
}

void PressKey(QWidget& window, Qt::Key key) {
  // Keys go to the window's focus widget, or to the window itself when nothing in it has focus;
  // each key is sent as a press, then a release.
  QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
  }
}

std::string FileBytes(const std::filesystem::path& path) {
  // Read in binary so the exported CRLF line ends stay as written.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class ScriptEditorsUiTest : public ::testing::Test {
protected:
  // The frame is shown so its editors and dialogs can become visible and active.
  void SetUp() override { frame.show(); }

  CScriptEditorsUi& Editors() { return subsystems->ScriptEditors(); }
  // Builds a script with one new step per code and returns the index the document gives it.
  int AddScript(const std::string& label, std::initializer_list<int> codes) {
    ScriptRecord script;
    script.idlabel = label;
    for (const int code : codes) script.steps.Add(NewScriptStep(code));
    return doc.m_scripts.Add(std::move(script));
  }
  // Closes whatever is open when a step never comes due.
  std::function<void()> GiveUp() {
    // Closes any modal dialog first, then the list and configuration editors, so the wait for the
    // editors to end can return.
    return [this] {
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
      if (auto* list = Open<CScriptListDlg>(frame)) list->CloseEditor();
      if (auto* configuration = Open<CScriptConfigurationDlg>(frame)) configuration->CloseEditor();
    };
  }

  // Declared before the frame and the subsystems, which are built from them.
  MemoryProfile profile;
  CKorvixDoc doc;
  RecordingMessageSink messages;
  CMainFrame frame{profile};
  CViewSubsystems* subsystems = new CViewSubsystems(frame, doc, profile, messages, {});
  // Its blocked flag is checked while an editor is open and again after all editors have ended.
  BlockWatch mainwindow{frame};
};

TEST_F(ScriptEditorsUiTest, TheListCreatesEditsExportsAndImportsScripts) {
  // A folder of its own per process. It becomes the current directory because the export writes
  // Scripts.txt there and the import reads it from there.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("korvix_script_list_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const QString previous = QDir::currentPath();
  QDir::setCurrent(QString::fromStdString(folder.string()));

  CScriptListDlg* list = nullptr;
  CScriptConfigurationDlg* configuration = nullptr;
  int configurations = 0;
  UserSteps user(GiveUp());
  // A queued step: its action runs once its check holds.
  user.Then([&] { return (list = Open<CScriptListDlg>(frame)) != nullptr; },
            [&] {
              EXPECT_TRUE(mainwindow.blocked);
              Button(*list, "New")->click();
            });
  const auto configurationopen = [&] {
    configuration = Open<CScriptConfigurationDlg>(frame);
    return configuration != nullptr;
  };
  user.Then(configurationopen, [&] {
    ++configurations;
    EXPECT_TRUE(mainwindow.blocked);
    // The first configuration belongs to the new script, which is labelled Script1.
    EXPECT_EQ(configuration->IdLabel(), "Script1");
    Shot(*configuration, "script_configuration_new");
    Button(*configuration, "Close")->click();
  });
  // Waits for the configuration to close and for the list to hold the new script.
  user.Then([&] { return !Open<CScriptConfigurationDlg>(frame) && list->List()->count() == 1; },
            [&] {
              EXPECT_TRUE(mainwindow.blocked) << "the list is still open";
              EXPECT_EQ(list->List()->item(0)->text(), "Script1");
              EXPECT_EQ(list->SelectedLine(), "Script1");
              Shot(*list, "script_list");
              DoubleClickLine(*list->List(), 0);
            });
  user.Then(configurationopen, [&] {
    ++configurations;
    // Relabels the script, then leaves with Escape; the next check finds Fill selected in the
    // list, so the label is kept without a Close.
    configuration->ShowIdLabel("Fill");
    PressKey(*configuration, Qt::Key_Escape);
  });
  user.Then([&] { return !Open<CScriptConfigurationDlg>(frame) && list->SelectedLine() == "Fill"; },
            [&] { Button(*list, "Export")->click(); });
  user.Then([&] { return std::filesystem::exists(folder / "Scripts.txt") && list->isEnabled(); },
            [&] {
              // The export holds the one label Fill between CRLF lines. The file is then replaced
              // with two labels, Tank and Pump, for the import.
              EXPECT_EQ(FileBytes(folder / "Scripts.txt"), "\r\nFill\r\n\r\n");
              std::ofstream(folder / "Scripts.txt", std::ios::binary) << "\r\nTank\r\n\r\n\r\nPump\r\n\r\n";
              Button(*list, "Import")->click();
            });
  // The import leaves two scripts, so Fill is gone.
  user.Then([&] { return list->List()->count() == 2 && list->isEnabled(); }, [&] { list->CloseEditor(); });

  frame.CommandAction(ID_RUNLOOP_SCRIPTS)->trigger();
  WaitForEditorsEnded(subsystems->Editors());
  // Restored before the assertions, so an ASSERT that returns early leaves no changed directory
  // and no folder behind.
  QDir::setCurrent(previous);
  std::filesystem::remove_all(folder);
  EXPECT_TRUE(user.Done());
  EXPECT_EQ(configurations, 2);
  EXPECT_FALSE(mainwindow.blocked);
  ASSERT_EQ(doc.m_scripts.Count(), 2);
  EXPECT_EQ(doc.m_scripts[0].idlabel, "Tank");
  EXPECT_EQ(doc.m_scripts[1].idlabel, "Pump");
  ASSERT_EQ(messages.shown.size(), 2u) << "the export and import questions";
  // Only the first question's buttons are checked: Yes and No, with No as the default.
  EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNoDefaultNo);
}

TEST_F(ScriptEditorsUiTest, TheConfigurationAddsMovesKeepsItsSizeAndClosesOnEnter) {
  const int script = AddScript("Fill", {kStepPauseMilliseconds, kStepWaitForData});
  // The stored size is used when the dialog opens. The 720 by 480 minimum then holds a 100 by 100
  // resize at that minimum.
  profile.WriteProfileInt("ScriptViewDimensions", "Width", 900);
  profile.WriteProfileInt("ScriptViewDimensions", "Height", 480);
  CScriptConfigurationDlg* dialog = nullptr;
  QPushButton* moveup = nullptr;
  UserSteps user(GiveUp());
  user.Then([&] { return (dialog = Open<CScriptConfigurationDlg>(frame)) != nullptr; },
            [&] {
              EXPECT_EQ(dialog->size(), QSize(900, 480));
              EXPECT_EQ(dialog->minimumSize(), QSize(720, 480));
              dialog->resize(100, 100);
              EXPECT_EQ(dialog->size(), QSize(720, 480));
              EXPECT_TRUE(dialog->isEnabled());
              EXPECT_EQ(dialog->Palette()->count(), 65);
              DoubleClickLine(*dialog->Palette(), 8);
              EXPECT_EQ(dialog->m_addstep, 0) << "a separator adds nothing";
              DoubleClickLine(*dialog->Palette(), 9);
            });
  user.Then([&] { return dialog->StepList()->count() == 3; },
            [&] {
              EXPECT_EQ(dialog->StepList()->item(2)->text(), "<Transmit Command> , , Discard");
              EXPECT_EQ(dialog->SelectedStep(), 2);
              EXPECT_EQ(dialog->focusWidget(), Button(*dialog, "Close"));
              moveup = Button(*dialog, "Move Up");
              moveup->setFocus();
              // Move Up takes the new step from 2 to 1 and leaves the focus on Move Up.
              moveup->click();
            });
  user.Then([&] { return dialog->SelectedStep() == 1; },
            [&] {
              EXPECT_EQ(dialog->focusWidget(), moveup);
              EXPECT_EQ(doc.m_scripts[script].steps[1].code, kStepTransmitCommand);
              // With no palette line selected, Add Step is disabled; row 0 gives an empty palette
              // line, and row 1 enables Add Step again.
              dialog->ClearPaletteSelection();
            });
  user.Then([&] { return !Button(*dialog, "Add Step")->isEnabled(); }, [&] { dialog->Palette()->setCurrentRow(0); });
  user.Then([&] { return dialog->PaletteLine().empty(); },
            [&] {
              dialog->Palette()->setCurrentRow(1);
              // This size, not the first one, is what gets written back to the profile when the
              // dialog closes.
              dialog->resize(800, 500);
            });
  user.Then([&] { return Button(*dialog, "Add Step")->isEnabled(); },
            [&] {
              QPushButton* add = Button(*dialog, "Add Step");
              add->setFocus();
              // The IF goes in after the selected step 1, at 2, and the wait step that follows it
              // is shown indented under it.
              add->click();
              EXPECT_EQ(dialog->focusWidget(), Button(*dialog, "Close"));
            });
  user.Then([&] { return dialog->StepList()->count() == 4; },
            [&] {
              EXPECT_EQ(dialog->StepList()->item(2)->text(), "<IF>");
              EXPECT_EQ(dialog->StepList()->item(3)->text(), "\t<Wait for this Data>");
              Shot(*dialog, "script_configuration");
              // Enter with an IF left open shows the message, selects the IF at 2 and clears the
              // palette line. Deleting that step leaves three steps and no selection, and the
              // second Enter closes the dialog.
              PressEnter(*dialog);
            });
  user.Then([&] { return !messages.shown.empty(); },
            [&] {
              EXPECT_EQ(messages.shown.back().text,
                        "<IF> function without a subsequent \r<End IF> function in this grouping level.");
              EXPECT_EQ(dialog->SelectedStep(), 2);
              EXPECT_TRUE(dialog->PaletteLine().empty());
              dialog->StepList()->setCurrentRow(2);
              Button(*dialog, "Delete Step")->click();
            });
  user.Then([&] { return dialog->StepList()->count() == 3; },
            [&] {
              EXPECT_FALSE(dialog->SelectedStep());
              Button(*dialog, "Close")->setFocus();
              PressEnter(*dialog);
            });

  Editors().EditScriptConfiguration(script);
  WaitForEditorsEnded(subsystems->Editors());
  EXPECT_TRUE(user.Done());
  EXPECT_EQ(doc.m_scripts[script].steps.Count(), 3);
  EXPECT_EQ(profile.GetProfileInt("ScriptViewDimensions", "Width"), 800);
  EXPECT_EQ(profile.GetProfileInt("ScriptViewDimensions", "Height"), 500);
  EXPECT_FALSE(mainwindow.blocked);
}

// Where a control sits against the window's edges: its top and height, and
// its distances from the right and the bottom edge.
struct EdgePlace {
  // right and bottom are the window's width and height less the control's QRect right and bottom.
  int top, height, right, bottom;
  friend bool operator==(const EdgePlace&, const EdgePlace&) = default;
  friend std::ostream& operator<<(std::ostream& out, const EdgePlace& p) {
    return out << "top " << p.top << " height " << p.height << " right " << p.right << " bottom " << p.bottom;
  }
};

EdgePlace PlaceIn(const QWidget& window, const QWidget& control) {
  // Maps the control's origin into the window and builds the place from that rect and the
  // control's size.
  const QRect at(control.mapTo(&window, QPoint(0, 0)), control.size());
  return {at.top(), at.height(), window.width() - at.right(), window.height() - at.bottom()};
}

TEST_F(ScriptEditorsUiTest, TheConfigurationGrowsItsListsAndKeepsItsSideColumnInPlace) {
  const int script = AddScript("Fill", {kStepExitScript});
  CScriptConfigurationDlg* dialog = nullptr;
  std::vector<std::pair<QWidget*, EdgePlace>> opened;
  UserSteps user(GiveUp());
  user.Then([&] { return (dialog = Open<CScriptConfigurationDlg>(frame)) != nullptr; },
            [&] {
              QWidget* side[] = {dialog->findChild<QLabel*>(), dialog->findChild<Latin1LineEdit*>(),
                                 Button(*dialog, "Add Step"),  Button(*dialog, "Move Down"),
                                 Button(*dialog, "Variables"), Button(*dialog, "Close")};
              for (QWidget* control : side) opened.emplace_back(control, PlaceIn(*dialog, *control));
              opened.emplace_back(dialog->Palette(), PlaceIn(*dialog, *dialog->Palette()));
              opened.emplace_back(dialog->StepList(), PlaceIn(*dialog, *dialog->StepList()));
              // Grows the dialog by 150 in width and 200 in height. The step list, recorded last,
              // is watched for the extra 200.
              dialog->resize(dialog->width() + 150, dialog->height() + 200);
            });
  user.Then([&] { return dialog->StepList()->height() == opened.back().second.height + 200; },
            [&] {
              // The palette keeps its top and bottom gap while its right gap grows by 150, so only
              // its height changes. The step list keeps all its gaps, so it takes both changes.
              // Every other control keeps its top, height and right gap, so it moves right with
              // the edge.
              for (auto& [control, place] : opened) {
                const EdgePlace now = PlaceIn(*dialog, *control);
                if (control == dialog->Palette()) {
                  EXPECT_EQ(now.top, place.top);
                  EXPECT_EQ(now.bottom, place.bottom) << "the palette grows downwards";
                  EXPECT_EQ(now.right, place.right + 150);
                } else if (control == dialog->StepList()) {
                  EXPECT_EQ(now.top, place.top);
                  EXPECT_EQ(now.bottom, place.bottom);
                  EXPECT_EQ(now.right, place.right) << "the step list grows to the right";
                } else {
                  EXPECT_EQ(now, (EdgePlace{place.top, place.height, place.right, place.bottom + 200}))
                      << control->objectName().toStdString() << " " << control->metaObject()->className();
                }
              }
              PressKey(*dialog, Qt::Key_Escape);
            });
  Editors().EditScriptConfiguration(script);
  WaitForEditorsEnded(subsystems->Editors());
  EXPECT_TRUE(user.Done());
}

// The tooltip the list shows over the middle of one of its lines; a tip
// shown before is still there while it fades.
QString TipOver(QListWidget& list, int row) {
  // The help event goes to the viewport at the line's centre, in both viewport and global
  // coordinates. The tip text is then read back from QToolTip.
  const QRect line = list.visualItemRect(list.item(row));
  QHelpEvent help(QEvent::ToolTip, line.center(), list.viewport()->mapToGlobal(line.center()));
  QApplication::sendEvent(list.viewport(), &help);
  return QToolTip::text();
}

TEST_F(ScriptEditorsUiTest, AStepLineCutAtTheListsEdgeShowsItsWholeTextAsItsTooltip) {
  const int script = AddScript("Fill", {kStepIf, kStepTransmitCommand, kStepEndIf});
  doc.m_scripts[script].steps[1].param1 = std::string(60, 'A');
  doc.m_scripts[script].steps[1].param2 = "Tank Level";
  CScriptConfigurationDlg* dialog = nullptr;
  UserSteps user(GiveUp());
  user.Then([&] { return (dialog = Open<CScriptConfigurationDlg>(frame)) != nullptr; },
            [&] {
              QListWidget& steps = *dialog->StepList();
              // Lines that fit show no tip. The step with 60 A's is cut at the edge, and its tip
              // shows the whole line.
              EXPECT_EQ(TipOver(*dialog->Palette(), 9), "");
              EXPECT_EQ(TipOver(steps, 0), "");
              EXPECT_EQ(TipOver(steps, 1).toStdString(),
                        "<Transmit Command> , " + std::string(60, 'A') + " , Tank Level");
              EXPECT_GT(steps.horizontalScrollBar()->maximum(), 0) << "the cut line can be scrolled into sight";
              PressKey(*dialog, Qt::Key_Escape);
            });
  Editors().EditScriptConfiguration(script);
  WaitForEditorsEnded(subsystems->Editors());
  EXPECT_TRUE(user.Done());
}

TEST_F(ScriptEditorsUiTest, AnActionScriptOpensWithItsLabelLocked) {
  // A label of 70 characters that ends in the action-script marker.
  const std::string label = std::string(70, 'A') + kActionScriptMarker;
  const int script = AddScript(label, {kStepExitScript});
  CScriptConfigurationDlg* dialog = nullptr;
  UserSteps user(GiveUp());
  user.Then([&] { return (dialog = Open<CScriptConfigurationDlg>(frame)) != nullptr; },
            [&] {
              // The label field is disabled, and focus starts in the step list.
              EXPECT_FALSE(dialog->findChild<Latin1LineEdit*>()->isEnabled());
              EXPECT_EQ(dialog->focusWidget(), dialog->StepList());
              dialog->StepList()->setCurrentRow(0);
            });
  user.Then([&] { return Button(*dialog, "Move Up")->isEnabled(); },
            [&] {
              // Move Up becomes enabled for the selected row 0, but Edit Step stays disabled.
              EXPECT_FALSE(Button(*dialog, "Edit Step")->isEnabled());
              PressKey(*dialog, Qt::Key_Escape);
            });
  Editors().EditScriptConfiguration(script);
  WaitForEditorsEnded(subsystems->Editors());
  EXPECT_TRUE(user.Done());
  // After Escape, the label and the messages are left untouched.
  EXPECT_EQ(doc.m_scripts[script].idlabel, label);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ScriptEditorsUiTest, StepDialogsOpenTheirSelectorOnceColourOnlyMessagesAndDelete) {
  AddScript("Fill", {});
  VariableRecord level;
  level.idlabel = "Level";
  doc.m_variables.Add(level);
  // Fill gives the selector a script to offer; Level is a variable it must not offer.
  const int script = AddScript("Main", {kStepShowMessage, 4, kStepTransmitCommand});
  CScriptConfigurationDlg* dialog = nullptr;
  int selectors = 0;
  int pickers = 0;
  UserSteps user(GiveUp());
  // Edit Step answers once the loop's pass has seen the selection.
  const auto edit = [&](int row, UserSteps::Ready ready) {
    user.Then(std::move(ready), [&, row] { dialog->StepList()->setCurrentRow(row); });
    user.Then([&, row] { return dialog->SelectedStep() == row && Button(*dialog, "Edit Step")->isEnabled(); },
              [&] { Button(*dialog, "Edit Step")->click(); });
  };
  // Step 1 comes first: its colour is disabled, and pressing it opens no picker.
  edit(1, [&] { return (dialog = Open<CScriptConfigurationDlg>(frame)) != nullptr; });
  user.Then([&] { return Shown<CScriptStepDlg>(); },
            [&] {
              CScriptStepDlg& step = *Shown<CScriptStepDlg>();
              EXPECT_FALSE(step.FirstColour()->isEnabled());
              PressOn(*step.FirstColour());
              step.activateWindow();
            });
  user.Then([&] { return Shown<CScriptStepDlg>()->isActiveWindow(); },
            [&] { Shown<CScriptStepDlg>()->FirstField()->setFocus(Qt::MouseFocusReason); });
  user.Then([&] { return Shown<CIdLabelSelectorDlg>(); },
            [&] {
              ++selectors;
              QStringList lines;
              for (QListWidgetItem* item :
                   Shown<CIdLabelSelectorDlg>()->findChild<QListWidget*>()->findItems("*", Qt::MatchWildcard))
                lines << item->text().trimmed();
              EXPECT_TRUE(lines.contains("Fill"));
              EXPECT_FALSE(lines.contains("Level")) << "only the Scripts are offered";
              Shown<CIdLabelSelectorDlg>()->reject();
            });
  // Waits for the focus to come back to the field after the reject. This return does not open the
  // selector again, so selectors stays at 1.
  user.Then(
      [&] {
        return Shown<CScriptStepDlg>() &&
               Shown<CScriptStepDlg>()->focusWidget() == Shown<CScriptStepDlg>()->FirstField();
      },
      [&] { Shown<CScriptStepDlg>()->FirstField()->setText("Fill"); });
  user.Then([&] { return Shown<CScriptStepDlg>() != nullptr; },
            [&] {
              Shot(*Shown<CScriptStepDlg>(), "script_step_start");
              Shown<CScriptStepDlg>()->OkButton()->click();
            });
  edit(0, [&] { return !Shown<CScriptStepDlg>() && dialog->StepList()->item(1)->text() == "<Start a Script> , Fill"; });
  user.Then([&] { return Shown<CScriptStepDlg>(); },
            [&] {
              CScriptStepDlg& step = *Shown<CScriptStepDlg>();
              EXPECT_TRUE(step.FirstColour()->isEnabled());
              Shot(step, "script_step_message");
              // Step 0's colour is enabled. The press runs from a zero-delay timer, so the colour
              // picker opens after this action has returned rather than inside it.
              QTimer::singleShot(0, [&] { PressOn(*Shown<CScriptStepDlg>()->FirstColour()); });
            });
  user.Then([&] { return Shown<CColorSelect>(); },
            [&] {
              ++pickers;
              Shown<CColorSelect>()->reject();
            });
  user.Then([&] { return Shown<CScriptStepDlg>(); }, [&] { Shown<CScriptStepDlg>()->reject(); });
  edit(2, [&] { return !Shown<CScriptStepDlg>(); });
  // Delete on step 2 removes it, leaves two steps and clears the selection.
  user.Then([&] { return Shown<CScriptStepDlg>(); }, [&] { Shown<CScriptStepDlg>()->DeleteButton()->click(); });
  user.Then([&] { return !Shown<CScriptStepDlg>() && dialog->StepList()->count() == 2; },
            [&] {
              EXPECT_FALSE(dialog->SelectedStep());
              dialog->CloseEditor();
            });

  Editors().EditScriptConfiguration(script);
  WaitForEditorsEnded(subsystems->Editors());
  EXPECT_TRUE(user.Done());
  EXPECT_EQ(selectors, 1);
  EXPECT_EQ(pickers, 1);
  EXPECT_EQ(doc.m_scripts[script].steps.Count(), 2);
  // After the OK, step 1 keeps Fill as its first parameter.
  EXPECT_EQ(doc.m_scripts[script].steps[1].param1, "Fill");
}

TEST_F(ScriptEditorsUiTest, AConditionalStepStoresItsNormalisedExpression) {
  const int script = AddScript("Main", {kStepExitLoopIf});
  UserSteps user(GiveUp());
  user.Then([&] { return Shown<CScriptConditionalDlg>(); },
            [&] {
              CScriptConditionalDlg& dialog = *Shown<CScriptConditionalDlg>();
              EXPECT_FALSE(dialog.DeleteButton()->isVisible());
              // Normalising puts spaces round the operators, turns and into AND, and turns the
              // line end into CRLF.
              dialog.ExpressionField()->setPlainText("{a}>=1 and\n{b}<>2");
              Shot(dialog, "script_conditional");
              dialog.OkButton()->click();
            });
  // Runs the conditional dialog for step 0; the call returns true once OK was clicked.
  EXPECT_TRUE(Editors().EditScriptStep(script, 0));
  EXPECT_TRUE(user.Done());
  EXPECT_EQ(doc.m_scripts[script].steps[0].param1, "{a} >= 1 AND\r\n{b} <> 2");
  EXPECT_TRUE(doc.IsModified());
}

TEST(ScriptStepListTest, ARefillKeepsTheTopLineInView) {
  QWidget dialog;
  QListWidget* list = NewTabbedList(&dialog, 10);
  (new QVBoxLayout(&dialog))->addWidget(list);
  dialog.resize(300, 200);
  dialog.show();
  std::vector<std::string> lines;
  for (int i = 0; i < 100; ++i) lines.push_back("<Exit Script> , " + std::to_string(i));
  FillScriptStepList(*list, lines, -1);
  // Scrolls row 50 to the top. The assert checks that the scroll took effect before the refills
  // are judged.
  list->scrollToItem(list->item(50), QAbstractItemView::PositionAtTop);
  const int top = list->indexAt(QPoint(2, 2)).row();
  ASSERT_GT(top, 40);
  lines.push_back("<Exit Script>");
  // Refilling with 101 lines and no selection (-1) keeps the same top row and selects nothing.
  FillScriptStepList(*list, lines, -1);
  EXPECT_EQ(list->indexAt(QPoint(2, 2)).row(), top);
  EXPECT_TRUE(list->selectedItems().isEmpty());
  // The selected row, one below the top, becomes current without scrolling the top row away.
  FillScriptStepList(*list, lines, top + 1);
  EXPECT_EQ(list->indexAt(QPoint(2, 2)).row(), top);
  EXPECT_EQ(list->currentRow(), top + 1);
}

}  // namespace
}  // namespace korvix::testing
