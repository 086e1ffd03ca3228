// The list editors of the Run-Loop menu as a user meets them in the whole
// program: their clipboard across File > New and File > Open, the labels
// that New offers, and an outer list while an editor opened from it is open.
#include <gtest/gtest.h>
#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/command_ids.h"
#include "automation/step_codes.h"
#include "modeless_editor_fixture.h"
#include "project_commands_fixture.h"
#include "ui/automation/conditional_dlg.h"
#include "ui/automation/list_editor_dialog.h"
#include "ui/automation/script_configuration_dlg.h"
#include "ui/automation/variable_dlg.h"
#include "ui/kit/latin1.h"
#include "ui/kit/latin1_edits.h"
#include "ui/shell/main_frame.h"
#include "ui/shell/page_editor_ui.h"
#include "ui/view_subsystems.h"
#include "values/value_refresh.h"
#include "widget_input.h"

namespace korvix::testing {
namespace {

// Request buttons that act on a line or on the clipboard. "Close" is not among them, so a test can
// require all of these disabled while the list can still be closed.
const char* const kRequestButtons[] = {"New", "Edit", "Delete", "Copy", "Paste", "Export", "Import"};

// Gives the active modal dialog if it is a Dialog; otherwise qobject_cast yields null, so a step
// waiting on it stays pending.
template <class Dialog>
Dialog* Shown() {
  return qobject_cast<Dialog*>(QApplication::activeModalWidget());
}

// Expects exactly one line with exactly this text. When there is none it returns -1, and
// setCurrentRow(-1) then clears the selection instead of picking a wrong line.
int RowOf(ListEditorDialog& list, const std::string& line) {
  const QList<QListWidgetItem*> found = list.List()->findItems(ToQString(line), Qt::MatchExactly);
  EXPECT_EQ(found.size(), 1) << line;
  return found.isEmpty() ? -1 : list.List()->row(found.front());
}

void SelectLine(ListEditorDialog& list, const std::string& line) { list.List()->setCurrentRow(RowOf(list, line)); }

// Adds one new step per code, in the order given.
ScriptRecord MakeScript(const std::string& label, std::initializer_list<int> codes) {
  ScriptRecord script;
  script.idlabel = label;
  for (const int code : codes) script.steps.Add(NewScriptStep(code));
  return script;
}

// A Conditional's action is a separate Script whose label is the Conditional's label followed by
// kActionScriptMarker; the checks below look it up under that label.
void AddConditional(CKorvixDoc& doc, const std::string& label, const std::string& expression,
                    std::initializer_list<int> codes) {
  ConditionalRecord conditional;
  conditional.idlabel = label;
  conditional.expression = expression;
  doc.m_conditionals.Add(conditional);
  doc.m_scripts.Add(MakeScript(label + kActionScriptMarker, codes));
}

void AddVariable(CKorvixDoc& doc, const std::string& label, int format) {
  VariableRecord variable;
  variable.idlabel = label;
  variable.valueformat = format;
  doc.m_variables.Add(variable);
}

// Case-sensitive exact match on idlabel; returns the first index or -1.
template <class List>
int IndexOf(const List& list, const std::string& label) {
  for (int i = 0; i < list.Count(); ++i)
    if (list[i].idlabel == label) return i;
  return -1;
}

template <class List>
std::vector<std::string> LabelsOf(const List& list) {
  std::vector<std::string> labels;
  for (const auto& record : list) labels.push_back(record.idlabel);
  return labels;
}

class ListEditorsTest : public ProjectCommandsFixture {
protected:
  // Fills a fresh document and saves it under the home subfolder of the scratch folder, returning
  // the path for Start or for an Open answer.
  std::string SaveProject(const std::string& name, const std::function<void(CKorvixDoc&)>& fill) {
    CKorvixDoc doc;
    fill(doc);
    const std::string path = folder / ("home/" + name);
    EXPECT_TRUE(SaveProjectFile(doc, path).ok) << path;
    return path;
  }

  // Runs a menu command; the user's steps play until every editor it
  // opened has ended.
  void Command(CKorvixApp& app, CommandId id) {
    app.MainFrame()->CommandAction(id)->trigger();
    WaitForEditorsEnded(Loop(app));
  }
  // The editor loop is reached through the main frame's CViewSubsystems child.
  static EditorLoop& Loop(CKorvixApp& app) { return app.MainFrame()->findChild<CViewSubsystems*>()->Editors(); }
  // Returns null while a nested editor is innermost, so a step waiting for the list waits until
  // that editor has closed.
  static ListEditorDialog* OpenList() { return qobject_cast<ListEditorDialog*>(ModelessEditorDialog::Innermost()); }

  // What the user does in the list of `command`: `line` copied, or the
  // clipboard pasted, the line then selected given back.
  void CopyLine(CKorvixApp& app, CommandId command, const std::string& line) {
    ListEditorDialog* list = nullptr;
    // Each Then pairs a condition with an action that runs once the condition holds. Paste
    // becoming enabled after Copy shows that the clipboard took the line, and only then is the
    // list closed.
    user.Then([&] { return (list = OpenList()) != nullptr; }, [&] { SelectLine(*list, line); });
    user.Then([&] { return Button(*list, "Copy")->isEnabled(); }, [&] { Button(*list, "Copy")->click(); });
    user.Then([&] { return Button(*list, "Paste")->isEnabled(); }, [&] { Button(*list, "Close")->click(); });
    Command(app, command);
  }
  // The line selected after Paste is the pasted item's label, which may have been renamed there to
  // be unique.
  std::string PasteLine(CKorvixApp& app, CommandId command) {
    ListEditorDialog* list = nullptr;
    std::string pasted;
    user.Then([&] { return (list = OpenList()) != nullptr; },
              [&] {
                EXPECT_TRUE(Button(*list, "Paste")->isEnabled());
                Button(*list, "Paste")->click();
              });
    user.Then([&] { return list->SelectedLine().has_value(); },
              [&] {
                pasted = *list->SelectedLine();
                Button(*list, "Close")->click();
              });
    Command(app, command);
    return pasted;
  }

  // The first step of the Script on `line`, copied in its configuration;
  // pasted into a Script that New makes.
  void CopyStep(CKorvixApp& app, const std::string& line) {
    ListEditorDialog* list = nullptr;
    CScriptConfigurationDlg* configuration = nullptr;
    user.Then([&] { return (list = OpenList()) != nullptr; }, [&] { SelectLine(*list, line); });
    user.Then([&] { return Button(*list, "Edit")->isEnabled(); }, [&] { Button(*list, "Edit")->click(); });
    user.Then(
        [&] { return (configuration = qobject_cast<CScriptConfigurationDlg*>(ModelessEditorDialog::Innermost())); },
        [&] { configuration->StepList()->setCurrentRow(0); });
    user.Then([&] { return Button(*configuration, "Copy Step")->isEnabled(); },
              [&] { Button(*configuration, "Copy Step")->click(); });
    user.Then([&] { return Button(*configuration, "Paste Step")->isEnabled(); },
              [&] { Button(*configuration, "Close")->click(); });
    user.Then([&] { return OpenList() == list; }, [&] { Button(*list, "Close")->click(); });
    Command(app, ID_RUNLOOP_SCRIPTS);
  }
  // New creates a Script, and its label is read before the paste. Closing waits until the step
  // list shows exactly the one pasted step.
  std::string PasteStep(CKorvixApp& app) {
    ListEditorDialog* list = nullptr;
    CScriptConfigurationDlg* configuration = nullptr;
    std::string label;
    user.Then([&] { return (list = OpenList()) != nullptr; }, [&] { Button(*list, "New")->click(); });
    user.Then(
        [&] { return (configuration = qobject_cast<CScriptConfigurationDlg*>(ModelessEditorDialog::Innermost())); },
        [&] {
          label = configuration->IdLabel();
          EXPECT_TRUE(Button(*configuration, "Paste Step")->isEnabled());
          Button(*configuration, "Paste Step")->click();
        });
    user.Then([&] { return configuration->StepList()->count() == 1; },
              [&] { Button(*configuration, "Close")->click(); });
    user.Then([&] { return OpenList() == list; }, [&] { Button(*list, "Close")->click(); });
    Command(app, ID_RUNLOOP_SCRIPTS);
    return label;
  }

  // Ends whatever is still open when a step never comes due.
  static void GiveUp() {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* editor = qobject_cast<ModelessEditorDialog*>(window)) editor->CloseEditor();
  }

  // Steps queued with Then play while Command waits; GiveUp runs when a step never becomes due.
  UserSteps user{&GiveUp};
};

// The project copied from holds a Script, a Variable and a Conditional with
// its action Script; the one opened afterwards holds items of the same labels
// in other case and blanks, so that the paste there takes a number.
void CopiedFrom(CKorvixDoc& doc) {
  // The first step carries the parameter "A1", which ExpectScript and ExpectStep look for in the
  // pasted copy.
  ScriptRecord fill = MakeScript("Fill", {kStepTransmitCommand, kStepPauseMilliseconds});
  fill.steps[0].param1 = "A1";
  doc.m_scripts.Add(fill);
  AddVariable(doc, "Level", kVariableText);
  AddConditional(doc, "HighTemp", "{Level} > 80", {kStepExitScript});
}

void OpenedAfter(CKorvixDoc& doc) {
  // These labels clash with the copied ones only when case and spaces are ignored. Pastes after
  // Open therefore become Fill1, Level1 and HighTemp1. LEVEL here is a number Variable, while the
  // pasted Level must stay text.
  doc.m_scripts.Add(MakeScript("fill", {}));
  AddVariable(doc, "LEVEL", kVariableNumber);
  AddConditional(doc, "High Temp", "", {});
}

void ExpectScript(const CKorvixDoc& doc, const std::string& label) {
  const int index = IndexOf(doc.m_scripts, label);
  ASSERT_GE(index, 0) << label;
  ASSERT_EQ(doc.m_scripts[index].steps.Count(), 2);
  EXPECT_EQ(doc.m_scripts[index].steps[0].code, kStepTransmitCommand);
  EXPECT_EQ(doc.m_scripts[index].steps[0].param1, "A1");
  EXPECT_EQ(doc.m_scripts[index].steps[1].code, kStepPauseMilliseconds);
}

void ExpectVariable(const CKorvixDoc& doc, const std::string& label) {
  const int index = IndexOf(doc.m_variables, label);
  ASSERT_GE(index, 0) << label;
  EXPECT_EQ(doc.m_variables[index].valueformat, kVariableText);
}

void ExpectConditional(const CKorvixDoc& doc, const std::string& label) {
  const int index = IndexOf(doc.m_conditionals, label);
  ASSERT_GE(index, 0) << label;
  EXPECT_EQ(doc.m_conditionals[index].expression, "{Level} > 80");
  const int action = IndexOf(doc.m_scripts, label + kActionScriptMarker);
  ASSERT_GE(action, 0) << "the action Script of " << label;
  ASSERT_EQ(doc.m_scripts[action].steps.Count(), 1);
  EXPECT_EQ(doc.m_scripts[action].steps[0].code, kStepExitScript);
}

// The Script made by New must hold only the pasted step, with its code and parameter.
void ExpectStep(const CKorvixDoc& doc, const std::string& label) {
  const int index = IndexOf(doc.m_scripts, label);
  ASSERT_GE(index, 0) << label;
  ASSERT_EQ(doc.m_scripts[index].steps.Count(), 1);
  EXPECT_EQ(doc.m_scripts[index].steps[0].code, kStepTransmitCommand);
  EXPECT_EQ(doc.m_scripts[index].steps[0].param1, "A1");
}

// What was copied in one project is pasted into the next, made unique
// there like every paste, whether the next came from New or from Open.
TEST_F(ListEditorsTest, ACopiedItemIsPastedWholeIntoTheNextProject) {
  struct Case {
    const char* kind;
    CommandId list;
    const char* line;
    void (*expect)(const CKorvixDoc&, const std::string&);
    const char* afternew;
    const char* afteropen;
  };
  // A pasted step keeps the label of the Script that New made, Script1, whether the project came
  // from New or from Open.
  const Case cases[] = {
      {"Script", ID_RUNLOOP_SCRIPTS, "Fill", ExpectScript, "Fill", "Fill1"},
      {"Variable", ID_RUNLOOP_VARIABLES, "Level", ExpectVariable, "Level", "Level1"},
      {"Conditional", ID_RUNLOOP_CONDITIONALS, "HighTemp", ExpectConditional, "HighTemp", "HighTemp1"},
      {"Script Step", ID_RUNLOOP_SCRIPTS, "Fill", ExpectStep, "Script1", "Script1"},
  };
  const std::string source = SaveProject("source.kvx", CopiedFrom);
  const std::string other = SaveProject("other.kvx", OpenedAfter);
  for (const Case& c : cases) {
    for (const CommandId next : {ID_FILE_NEW, ID_FILE_OPEN}) {
      SCOPED_TRACE(std::string(c.kind) + (next == ID_FILE_NEW ? " after New" : " after Open"));
      // Every case and every next command starts a fresh app on the source project.
      auto app = Start({source});
      ASSERT_TRUE(started);
      const bool step = std::string(c.kind) == "Script Step";
      if (step)
        CopyStep(*app, c.line);
      else
        CopyLine(*app, c.list, c.line);
      // Discard answers the save prompt for the source project, and openanswers supplies the path
      // that File > Open takes.
      dialogs.savechoices = {SaveChoice::Discard};
      dialogs.openanswers = {other};
      app->MainFrame()->CommandAction(next)->trigger();
      // New leaves the document without a path; Open gives it the path of the other project.
      ASSERT_EQ(app->Document().GetPathName(), next == ID_FILE_NEW ? "" : other);
      const std::string pasted = step ? PasteStep(*app) : PasteLine(*app, c.list);
      const std::string expected = next == ID_FILE_NEW ? c.afternew : c.afteropen;
      EXPECT_EQ(pasted, expected);
      c.expect(app->Document(), expected);
      EXPECT_TRUE(user.Done());
      EXPECT_TRUE(messages.shown.empty());
      // The earlier Discard was used up by New or Open, and the paste has changed the document, so
      // another answer is queued.
      dialogs.savechoices = {SaveChoice::Discard};
    }
  }
}

// New offers the first label that none of the kinds its check and the
// Run-Loop look at carries, in any case or spacing, and the editor it
// opens takes that label as it is.
TEST_F(ListEditorsTest, NewOffersALabelItsOwnCheckAccepts) {
  // Each kind already holds its first label in a different case or spacing ("SCRIPT 1", "data
  // window1"). The first free number for every kind is therefore 2.
  const std::string path = SaveProject("taken.kvx", [](CKorvixDoc& doc) {
    AddVariable(doc, "variable1", kVariableNumber);
    doc.m_scripts.Add(MakeScript("SCRIPT 1", {}));
    AddConditional(doc, "conditional1", "", {});
    doc.m_datawindows[doc.m_datawindows.Add()].idlabel = "data window1";
  });
  auto app = Start({path});
  ASSERT_TRUE(started);
  CKorvixDoc& doc = app->Document();
  ListEditorDialog* list = nullptr;
  std::string offered;
  const auto listopen = [&] { return (list = OpenList()) != nullptr; };
  // Waits until the nested editor has ended and the list has a selected line again before closing
  // the list.
  const auto closelist = [&] {
    user.Then([&] { return OpenList() == list && list->SelectedLine().has_value(); },
              [&] { Button(*list, "Close")->click(); });
  };

  user.Then(listopen, [&] { Button(*list, "New")->click(); });
  // The Variable editor is modal, so it is found through the active modal widget; OK accepts the
  // offered label unchanged.
  user.Then([] { return Shown<CVariableDlg>() != nullptr; },
            [&] {
              offered = FromQString(Shown<CVariableDlg>()->IdLabelEdit()->text());
              Shown<CVariableDlg>()->OkButton()->click();
            });
  closelist();
  Command(*app, ID_RUNLOOP_VARIABLES);
  EXPECT_EQ(offered, "Variable2");
  EXPECT_EQ(LabelsOf(doc.m_variables), (std::vector<std::string>{"variable1", "Variable2"}));

  for (const CommandId command : {ID_RUNLOOP_SCRIPTS, ID_RUNLOOP_CONDITIONALS}) {
    user.Then(listopen, [&] { Button(*list, "New")->click(); });
    // Script and Conditional editors are modeless, so the step waits until something other than
    // the list is innermost.
    user.Then([&] { return ModelessEditorDialog::Innermost() != list; },
              [&] {
                ModelessEditorDialog* opened = ModelessEditorDialog::Innermost();
                if (auto* configuration = qobject_cast<CScriptConfigurationDlg*>(opened))
                  offered = configuration->IdLabel();
                if (auto* conditional = qobject_cast<CConditionalDlg*>(opened)) {
                  offered = FromQString(conditional->IdLabelEdit()->text());
                  // A new Conditional needs an expression before it closes, as noted further down.
                  conditional->ExpressionEdit()->setPlainText("{variable1} > 1");
                }
                Button(*opened, "Close")->click();
              });
    closelist();
    Command(*app, command);
    EXPECT_EQ(offered, command == ID_RUNLOOP_SCRIPTS ? "Script2" : "Conditional2");
  }
  // Creating Conditional2 also added its action Script, after Script2 in the Script list.
  EXPECT_EQ(LabelsOf(doc.m_scripts),
            (std::vector<std::string>{"SCRIPT 1", std::string("conditional1") + kActionScriptMarker, "Script2",
                                      std::string("Conditional2") + kActionScriptMarker}));
  EXPECT_EQ(LabelsOf(doc.m_conditionals), (std::vector<std::string>{"conditional1", "Conditional2"}));

  // Placing a data window takes its label without any user step; it too skips the taken "data
  // window1".
  app->MainFrame()->CommandAction(PlaceCommand(ScreenObjectKind::DataWindow))->trigger();
  EXPECT_EQ(LabelsOf(doc.m_datawindows), (std::vector<std::string>{"data window1", "DataWindow2"}));
  EXPECT_TRUE(user.Done());
  EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
}

// While an editor opened from a list is open, the list offers no request:
// served only once that editor ended, a request would act on the line the
// list then shows, the item that was being edited, not on the one the user
// had chosen meanwhile.
TEST_F(ListEditorsTest, AnOuterListTakesNoRequestWhileTheEditorItOpenedIsOpen) {
  struct Case {
    CommandId list;
    const char* opener;
  };
  const Case cases[] = {{ID_RUNLOOP_SCRIPTS, "Edit"},
                        {ID_RUNLOOP_SCRIPTS, "New"},
                        {ID_RUNLOOP_CONDITIONALS, "Edit"},
                        {ID_RUNLOOP_CONDITIONALS, "New"}};
  const std::string path = SaveProject("pumps.kvx", [](CKorvixDoc& doc) {
    for (const char* label : {"Pump", "Tank"}) {
      doc.m_scripts.Add(MakeScript(label, {kStepExitScript}));
      AddConditional(doc, label, "{Level} > 1", {});
    }
  });
  for (const Case& c : cases) {
    const bool scripts = c.list == ID_RUNLOOP_SCRIPTS;
    SCOPED_TRACE(std::string(scripts ? "Script List, " : "Conditional List, ") + c.opener);
    auto app = Start({path});
    ASSERT_TRUE(started);
    // The clip kind is recorded now so that the end of the case can show the ignored Copy stored
    // nothing.
    const int clipkind = Loop(*app).m_clipkind;
    ListEditorDialog* list = nullptr;
    QPointer<ModelessEditorDialog> opened;
    user.Then([&] { return (list = OpenList()) != nullptr; }, [&] { SelectLine(*list, "Pump"); });
    // Edit becoming enabled shows that the selection of Pump took effect; the case's opener, Edit
    // or New, is then clicked.
    user.Then([&] { return Button(*list, "Edit")->isEnabled(); }, [&] { Button(*list, c.opener)->click(); });
    user.Then([&] { return ModelessEditorDialog::Innermost() != list; },
              [&] {
                // The QPointer becomes null once the editor is deleted, so no stale pointer is
                // used after it closes.
                opened = ModelessEditorDialog::Innermost();
                // With the nested editor open, the user selects Tank and tries Delete, Copy and a
                // double click. All request counters must stay 0, and the list stays enabled so it
                // can still be browsed.
                SelectLine(*list, "Tank");
                for (const char* text : kRequestButtons) EXPECT_FALSE(Button(*list, text)->isEnabled()) << text;
                Button(*list, "Delete")->click();
                Button(*list, "Copy")->click();
                DoubleClickLine(*list->List(), RowOf(*list, "Tank"));
                EXPECT_EQ(list->m_editrequest + list->m_deleterequest + list->m_copyrequest, 0);
                EXPECT_TRUE(list->isEnabled()) << "the list can still be looked through";
              });
    user.Then([&] { return opened != nullptr; },
              [&] {
                // A new Conditional needs an expression before it closes.
                if (auto* conditional = qobject_cast<CConditionalDlg*>(opened.data()))
                  conditional->ExpressionEdit()->setPlainText("{Level} > 1");
                Button(*opened, "Close")->click();
              });
    // Delete becoming enabled again shows the nested editor has ended. Every request button except
    // Paste is now enabled, since nothing was copied in this app.
    user.Then([&] { return OpenList() == list && Button(*list, "Delete")->isEnabled(); },
              [&] {
                for (const char* text : kRequestButtons)
                  EXPECT_EQ(Button(*list, text)->isEnabled(), std::string(text) != "Paste") << text;
                // Only this Delete, made after the editor closed, removes Tank.
                SelectLine(*list, "Tank");
                Button(*list, "Delete")->click();
              });
    user.Then([&] { return list->List()->findItems("Tank", Qt::MatchExactly).isEmpty(); },
              [&] { Button(*list, "Close")->click(); });
    Command(*app, c.list);
    EXPECT_TRUE(user.Done());
    const CKorvixDoc& doc = app->Document();
    // Tank is removed only from the kind being listed. Deleting the Conditional Tank also removes
    // its action Script, while the Script list leaves the Tank Conditional and its action Script
    // in place.
    EXPECT_EQ(IndexOf(doc.m_scripts, "Pump") >= 0, true);
    EXPECT_EQ(IndexOf(doc.m_scripts, "Tank") >= 0, !scripts);
    EXPECT_EQ(IndexOf(doc.m_conditionals, "Pump") >= 0, true);
    EXPECT_EQ(IndexOf(doc.m_conditionals, "Tank") >= 0, scripts);
    EXPECT_EQ(IndexOf(doc.m_scripts, std::string("Tank") + kActionScriptMarker) >= 0, scripts);
    EXPECT_EQ(Loop(*app).m_clipkind, clipkind) << "nothing was copied";
    EXPECT_TRUE(messages.shown.empty());
  }
}

// The Variable List opens its properties modally: the list takes no input
// at all until they are closed.
TEST_F(ListEditorsTest, TheVariableListTakesNoInputUnderItsProperties) {
  const std::string path = SaveProject("levels.kvx", [](CKorvixDoc& doc) {
    AddVariable(doc, "Pump", kVariableNumber);
    AddVariable(doc, "Tank", kVariableNumber);
  });
  auto app = Start({path});
  ASSERT_TRUE(started);
  ListEditorDialog* list = nullptr;
  // BlockWatch is created once the list exists; its blocked flag is checked while the properties
  // are shown and again after they close.
  std::unique_ptr<BlockWatch> blocked;
  user.Then([&] { return (list = OpenList()) != nullptr; },
            [&] {
              blocked = std::make_unique<BlockWatch>(*list);
              SelectLine(*list, "Pump");
            });
  user.Then([&] { return Button(*list, "Edit")->isEnabled(); }, [&] { Button(*list, "Edit")->click(); });
  user.Then([] { return Shown<CVariableDlg>() != nullptr; },
            [&] {
              // While the modal Variable properties are up, the list must be blocked from input;
              // reject cancels without changing anything.
              EXPECT_TRUE(blocked->blocked);
              Shown<CVariableDlg>()->reject();
            });
  // The list is closed only after it takes input again, and both Variables keep their labels and
  // order.
  user.Then([&] { return !blocked->blocked; }, [&] { Button(*list, "Close")->click(); });
  Command(*app, ID_RUNLOOP_VARIABLES);
  EXPECT_TRUE(user.Done());
  EXPECT_EQ(LabelsOf(app->Document().m_variables), (std::vector<std::string>{"Pump", "Tank"}));
}

}  // namespace
}  // namespace korvix::testing
