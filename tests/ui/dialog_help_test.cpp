/*
 * Checks, for five dialogs, that F1 either opens the dialog's help topic and leaves the focus on a
 * named button, or opens nothing and leaves the dialog showing. Each case builds its dialog from a
 * factory, beside a HelpPageCatcher that writes one page into a scratch help folder and records
 * every page the help window shows. F1 goes to whatever widget holds the focus once the queued
 * show and activation events have run.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <functional>
#include <memory>

#include "help_page_catcher.h"
#include "platform/testing/recording_message_sink.h"
#include "ui/automation/expression_examples_dlg.h"
#include "ui/properties/global_variables_dlg.h"
#include "ui/properties/id_label_selector_dlg.h"
#include "ui/properties/math_conversion_dlg.h"
#include "ui/properties/math_function_dlg.h"
#include "widget_input.h"

namespace korvix::testing {
namespace {

TEST(DialogHelp, F1FocusesTheFirstButtonAndOpensTheTopicWhereThereIsOne) {
  // The math conversion factory captures this sink by reference, so it is declared outside the
  // loop and outlives every dialog.
  RecordingMessageSink sink;
  const struct {
    std::function<std::unique_ptr<QDialog>()> make;
    const char* topic;   // empty: F1 does nothing
    // Left null where the topic is empty, since those cases continue before a button is read.
    const char* button;  // focused by F1
  } cases[] = {
      {[] { return std::make_unique<CIdLabelSelectorDlg>(nullptr, "<Global Variables>\xA2\trecdata\xA2", 1); },
       "IDLabels.htm", "Cancel"},
      {[] { return std::make_unique<CMathFunctionDlg>(nullptr); }, "MathFunction.htm", "Cancel"},
      {[&sink] { return std::make_unique<CMathConversionDlg>(nullptr, sink, "", "1", "", 0); }, "MathCalculation.htm",
       "OK"},
      {[] { return std::make_unique<CGlobalVariablesDlg>(nullptr); }, "", nullptr},
      {[] { return std::make_unique<CExpressionExamplesDlg>(nullptr); }, "", nullptr},
  };
  for (const auto& c : cases) {
    // An empty topic still gets a catcher, so any page the window is asked to show lands in
    // m_opened. Each iteration's catcher closes the help window and clears the help folder, so the
    // cases do not see each other's pages.
    HelpPageCatcher help(*c.topic == '\0' ? QStringLiteral("index.html") : QLatin1String(c.topic));
    // Declared after help, so the dialog is destroyed first at the end of the iteration, before
    // the catcher closes the help window.
    std::unique_ptr<QDialog> dialog = c.make();
    dialog->show();
    dialog->activateWindow();
    QApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    // Falls back to the dialog itself when no widget has the focus.
    PressKey(focus != nullptr ? focus : dialog.get(), Qt::Key_F1);
    QApplication::processEvents();
    if (*c.topic == '\0') {
      EXPECT_TRUE(help.m_opened.isEmpty()) << dialog->windowTitle().toStdString();
      EXPECT_TRUE(dialog->isVisible());
      continue;
    }
    // Compares the whole list, so the topic must open exactly once.
    EXPECT_EQ(help.m_opened, QStringList{QLatin1String(c.topic)});
    // The help comes in front of the dialog, with the keys; the dialog
    // keeps its focus on the button for when the user comes back.
    EXPECT_EQ(HelpWindow().Owner(), dialog.get());
    // The dialog's own focus widget is still its last focused child, even though the help window
    // is active.
    auto* button = qobject_cast<QPushButton*>(dialog->focusWidget());
    ASSERT_NE(button, nullptr) << c.topic;
    EXPECT_EQ(button->text(), QLatin1String(c.button));
  }
}

}  // namespace
}  // namespace korvix::testing
