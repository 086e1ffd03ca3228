/*
 * Tests the property dialogs of screen objects and the widgets they are built from. The fixture
 * tests register a callback with WhenShown that drives the dialog once it is shown, then call
 * OpenPropertyEditor; the checks after that call read the document record, the messages shown and
 * the focus captured inside the callback. The other tests drive the focus selector hook, the
 * Latin-1 edits and the colour swatch directly with synthetic focus, key and mouse events.
 * Zero-interval timers act on modal dialogs from inside their event loops.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

#include "help_page_catcher.h"
#include "properties/name_list.h"
#include "property_dialogs_fixture.h"
#include "ui/kit/latin1_edits.h"
#include "ui/properties/id_label_selector_dlg.h"
#include "ui/properties/text_box_dlg.h"
#include "ui/properties/text_window_dlg.h"
#include "ui/shell/korvix_view.h"
#include "ui/shell/main_frame.h"
#include "ui/view_subsystems.h"
#include "while_running.h"

namespace korvix {
namespace {

TEST_F(PropertyDialogsTest, TextBoxDialogRefusesABorderOfTwentyOneAndStoresWhatTheUserSet) {
  const ScreenObject box = PlaceSelected(ScreenObjectKind::TextBox);
  // Cleared first so that the final IsModified check can only pass if the dialog's accepted OK set
  // the flag.
  doc.SetModifiedFlag(false);
  pickeranswer = Rgb(10, 20, 30);
  bool focused = false;
  WhenShown<CTextBoxDlg>([&](CTextBoxDlg& dialog) {
    // 21 is one past the 0 to 20 range the message names, so this first OK must be refused and
    // leave the dialog open.
    dialog.m_borderwidth->setText("21");
    dialog.OkButton()->click();
    // Captured here because the later steps move the focus; the refusal has to leave it on the
    // border field.
    focused = dialog.focusWidget() == dialog.m_borderwidth;
    ASSERT_TRUE(dialog.isVisible());
    dialog.m_borderwidth->setText("0");
    // Combo index 1 is stored as size code 36, so the record holds a code and not the index.
    dialog.m_fontsize->setCurrentIndex(1);
    dialog.m_alignment->setCurrentIndex(3);
    // The edit shows LF breaks, but the record gets them back as CR LF.
    dialog.m_text->setPlainText("one\ntwo\nthree");
    // Opens the fixture's picker, which records kColorBlack as its preset and answers with
    // pickeranswer, so the new colour comes from the picker and not from the dialog.
    PressLeft(dialog.m_fontcolor);
    dialog.OkButton()->click();
  });

  editors.OpenPropertyEditor(ScreenObjectKind::TextBox, box.index);

  // Exactly one message, so the second OK with border 0 passed every check.
  EXPECT_EQ(Shown(), std::vector<std::string>{"Please enter an integer between 0 and 20."});
  EXPECT_TRUE(focused);
  const TextBoxRecord& record = doc.m_textboxes[box.index];
  EXPECT_EQ(record.borderwidth, 0);
  EXPECT_EQ(record.sizecode, 36);
  EXPECT_EQ(record.alignment, 3);
  EXPECT_EQ(record.text, "one\r\ntwo\r\nthree");
  EXPECT_EQ(pickerpresets, std::vector<int>{kColorBlack});
  EXPECT_EQ(record.fontcolor, Rgb(10, 20, 30));
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(PropertyDialogsTest, TextWindowDialogRefusesADigitsOnlyLabelThenShowsTheDefaultMessageAgain) {
  const ScreenObject tw = PlaceSelected(ScreenObjectKind::TextWindow);
  // The value text and current colour differ from the message and its colour, so the test can see
  // the dialog put them back.
  doc.m_textwindows[tw.index].message = "Ready";
  doc.m_textwindows[tw.index].valuetext = "Pump failed";
  doc.m_textwindows[tw.index].curtextcolor = kColorRed;
  bool focused = false;
  WhenShown<CTextWindowDlg>([&](CTextWindowDlg& dialog) {
    dialog.m_idlabel->setText("123");
    dialog.OkButton()->click();
    focused = dialog.focusWidget() == dialog.m_idlabel;
    ASSERT_TRUE(dialog.isVisible());
    // The surrounding spaces are trimmed before storing; the label is accepted because it holds
    // letters.
    dialog.m_idlabel->setText("  Pump 1 ");
    // Index 14 is stored as suffix width 15, one more than the index.
    dialog.m_suffixwidth->setCurrentIndex(14);
    dialog.OkButton()->click();
  });

  editors.OpenPropertyEditor(ScreenObjectKind::TextWindow, tw.index);

  EXPECT_EQ(Shown(), std::vector<std::string>{"ID label must contain at least one non-numerical character."});
  EXPECT_TRUE(focused);
  const TextWindowRecord& record = doc.m_textwindows[tw.index];
  EXPECT_EQ(record.idlabel, "Pump 1");
  EXPECT_EQ(record.suffixwidth, 15);
  // Accepting the dialog replaced the shown value with the default message and reset the current
  // colour to the message colour.
  EXPECT_EQ(record.valuetext, "Ready");
  EXPECT_EQ(record.curtextcolor, record.messagecolor);
}

TEST_F(PropertyDialogsTest, DeleteRemovesTheObjectWithoutAQuestion) {
  const ScreenObject tw = PlaceSelected(ScreenObjectKind::TextWindow);
  // Delete closes the dialog by itself; no OK or Cancel follows.
  WhenShown<CTextWindowDlg>([](CTextWindowDlg& dialog) { dialog.DeleteButton()->click(); });

  editors.OpenPropertyEditor(ScreenObjectKind::TextWindow, tw.index);

  EXPECT_EQ(doc.m_textwindows.Count(), 0);
  EXPECT_EQ(page.m_numselected, 0);
  // No confirmation was asked and no message was shown.
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PropertyDialogsTest, F1MovesTheFocusToOkAndOpensTheDialogsHelpPage) {
  // Records the help pages that are requested and the test checks them; only TextBox.htm is
  // expected.
  HelpPageCatcher help("TextBox.htm");
  const ScreenObject box = PlaceSelected(ScreenObjectKind::TextBox);
  bool okfocused = false;
  WhenShown<CTextBoxDlg>([&](CTextBoxDlg& dialog) {
    dialog.m_text->setFocus();
    Type(dialog.m_text, Qt::Key_F1);
    // F1 has already moved the focus to OK by the time the key event returns.
    okfocused = dialog.focusWidget() == dialog.OkButton();
  });

  editors.OpenPropertyEditor(ScreenObjectKind::TextBox, box.index);

  EXPECT_EQ(help.m_opened, QStringList{"TextBox.htm"});
  EXPECT_TRUE(okfocused);
}

TEST(PropertyEditorsInTheProgram, ARightClickOnATextBoxOpensItsDialogInEditModeOnly) {
  MemoryProfile profile;
  CKorvixDoc doc;
  RecordingMessageSink messages;
  CMainFrame frame{profile};
  auto* subsystems = new CViewSubsystems(frame, doc, profile, messages, {});
  frame.show();
  frame.CommandAction(PlaceCommand(ScreenObjectKind::TextBox))->trigger();
  // Index 0 is the text box the Place command has just added.
  const Rect rect = subsystems->PageEditor().Editor().ObjectRect({ScreenObjectKind::TextBox, 0});
  const QPointF inside((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  QWidget* viewport = frame.View()->viewport();
  const auto rightclick = [&] {
    QMouseEvent press(QEvent::MouseButtonPress, inside, viewport->mapToGlobal(inside), Qt::RightButton, Qt::RightButton,
                      {});
    QApplication::sendEvent(viewport, &press);
  };
  int opened = 0;
  // On every turn of the event loop, a modal text box dialog that has opened is counted and
  // rejected, so rightclick returns even when a dialog opens.
  QTimer closer;
  closer.setInterval(0);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* dialog = qobject_cast<CTextBoxDlg*>(QApplication::activeModalWidget())) {
      ++opened;
      dialog->reject();
    }
  });
  closer.start();

  // Clicked from inside a real run, which then halts.
  bool clicked = false;
  QTimer during;
  during.setInterval(0);
  // Waits until the run has really started, then stops itself so the click happens once.
  // processEvents gives a dialog the chance to open before the run is halted.
  QObject::connect(&during, &QTimer::timeout, [&] {
    if (!subsystems->RunLoop().Runtime().IsRunning()) return;
    during.stop();
    clicked = true;
    rightclick();
    QApplication::processEvents();
    subsystems->RunLoop().OnRunLoopHalt();
  });
  during.start();
  subsystems->RunLoop().OnRunLoopStart();
  // Returns only once the halt above has ended the run.
  WaitWhileRunning(subsystems->RunLoop().Runtime());
  EXPECT_TRUE(clicked);
  // The click during the run opened nothing.
  EXPECT_EQ(opened, 0);

  // The same click in edit mode opens the dialog once, and the closer rejects it.
  rightclick();
  EXPECT_EQ(opened, 1);
}

// A dialog with one edit that opens a selector on focus.
class SelectorDialog final : public PropertyDialog {
public:
  // The selector callback counts its openings, notes whether m_selectorctl points at the edit
  // while it runs, and returns Tank followed by the count, which becomes the edit's text.
  explicit SelectorDialog(MessageSink& messages) : PropertyDialog(nullptr, messages, "Selector", {}) {
    Body()->addWidget(other);
    Body()->addWidget(edit);
    AddFocusSelector(edit, [this]() -> std::optional<QString> {
      ++opened;
      guardedwhileopen = m_selectorctl == edit;
      return QStringLiteral("Tank%1").arg(opened);
    });
  }
  using PropertyDialog::FocusField;

  // A second field, so the focus can leave the edit and enter it again.
  QLineEdit* other = new QLineEdit(this);
  QLineEdit* edit = new QLineEdit(this);
  int opened = 0;
  bool guardedwhileopen = false;
};

TEST(FocusSelector, OpensOnEntryOnlyAndNotOnTheFocusThatComesBackNorAfterARefusal) {
  RecordingMessageSink messages;
  SelectorDialog dialog(messages);
  dialog.show();
  dialog.activateWindow();
  QApplication::processEvents();
  const auto enter = [&](Qt::FocusReason reason) {
    // Moving the focus to the other field first makes each call a fresh entry into the edit.
    dialog.other->setFocus(Qt::TabFocusReason);
    dialog.edit->setFocus(reason);
    QApplication::processEvents();
  };

  enter(Qt::TabFocusReason);
  EXPECT_EQ(dialog.opened, 1);
  EXPECT_TRUE(dialog.guardedwhileopen);
  EXPECT_EQ(dialog.edit->text(), "Tank1");
  // The guard is cleared once the selector has returned.
  EXPECT_EQ(dialog.m_selectorctl, nullptr);

  // The focus a window gets back when a modal dialog over it closes.
  enter(Qt::ActiveWindowFocusReason);
  EXPECT_EQ(dialog.opened, 1);

  // A failed check puts the focus there without the selector...
  dialog.other->setFocus(Qt::TabFocusReason);
  // Focus set through FocusField after a failed check must not open the selector.
  dialog.FocusField(dialog.edit, true);
  QApplication::processEvents();
  EXPECT_EQ(dialog.opened, 1);
  EXPECT_EQ(dialog.m_selectorctl, nullptr);
  // ...also when the field had it already...
  dialog.FocusField(dialog.edit, true);
  QApplication::processEvents();
  EXPECT_EQ(dialog.m_selectorctl, nullptr);

  // ...and the next entry opens it again.
  enter(Qt::MouseFocusReason);
  EXPECT_EQ(dialog.opened, 2);
  EXPECT_EQ(dialog.edit->text(), "Tank2");
}

// The program's own selector behind the hook: entering the field offers
// the labels, Select fills it in, and the focus coming back does not offer
// them again.
class LabelFieldDialog final : public PropertyDialog {
public:
  // Wires the program's own label selector to target, using the given name list.
  LabelFieldDialog(MessageSink& messages, const std::string& namelist)
      : PropertyDialog(nullptr, messages, "Label", {}) {
    Body()->addWidget(other);
    Body()->addWidget(target);
    AddLabelSelector(target, namelist);
  }
  QLineEdit* other = new QLineEdit(this);
  QLineEdit* target = new QLineEdit(this);
};

TEST(FocusSelector, EnteringALabelFieldOffersTheIdLabelSelectorOnce) {
  CKorvixDoc doc;
  // A single data window labelled Tank1 gives the name list its one expected row.
  doc.m_datawindows.Add();
  doc.m_datawindows[0].idlabel = "Tank1";
  RecordingMessageSink messages;
  LabelFieldDialog dialog(messages, BuildNameList(doc));
  dialog.show();
  dialog.activateWindow();
  QApplication::processEvents();
  int offered = 0;
  QTimer chooser;
  chooser.setInterval(0);
  QObject::connect(&chooser, &QTimer::timeout, [&] {
    auto* selector = qobject_cast<CIdLabelSelectorDlg*>(QApplication::activeModalWidget());
    if (!selector) return;
    ++offered;
    auto* list = selector->findChild<QListWidget*>();
    // Rows show the label after a tab, so the exact match needs the leading tab.
    const auto rows = list->findItems("\tTank1", Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    list->setCurrentItem(rows[0]);
    // The Select button is found by its text.
    for (auto* button : selector->findChildren<QPushButton*>())
      if (button->text() == "Select") button->click();
  });
  chooser.start();

  dialog.target->setFocus(Qt::TabFocusReason);
  // Several passes let the focus, the timer, the selector and its closing all run.
  for (int pass = 0; pass < 5; ++pass) QApplication::processEvents();

  // Once only: the focus coming back after the selector closes does not offer it again.
  EXPECT_EQ(offered, 1);
  EXPECT_EQ(dialog.target->text(), "Tank1");
  EXPECT_EQ(dialog.m_selectorctl, nullptr);
}

TEST(Latin1Edits, ALimitStopsTypingButALongerStoredTextIsShownWhole) {
  Latin1LineEdit edit(5);
  // Eight characters against a limit of 5 are kept whole; the limit only governs typing.
  edit.SetText("abcdefgh");
  EXPECT_EQ(edit.Text(), "abcdefgh");
  Type(&edit, Qt::Key_X, "x");
  // Typing stays blocked while the text is over the limit, but Backspace still works.
  EXPECT_EQ(edit.Text(), "abcdefgh");
  Type(&edit, Qt::Key_Backspace);
  EXPECT_EQ(edit.Text(), "abcdefg");
  Type(&edit, Qt::Key_X, "x");
  EXPECT_EQ(edit.Text(), "abcdefg");

  edit.SetText("ab");
  // The euro sign has no Latin-1 code and is dropped; é (0xE9) is accepted and comes back as the
  // single byte \xE9.
  Type(&edit, Qt::Key_unknown, QString(QChar(0x20AC)));
  Type(&edit, Qt::Key_Eacute, QString(QChar(0xE9)));
  EXPECT_EQ(edit.Text(), "ab\xE9");
}

TEST(Latin1Edits, MultiLineTextsKeepTheirStoredLineBreaksAndRefuseWhatLatin1Lacks) {
  Latin1TextEdit edit;
  edit.SetText("one\r\ntwo");
  EXPECT_EQ(edit.toPlainText(), "one\ntwo");
  edit.moveCursor(QTextCursor::End);
  Type(&edit, Qt::Key_unknown, QString(QChar(0x20AC)));
  // Return inserts a break that Text() reports as CR LF.
  Type(&edit, Qt::Key_Return, "\r");
  Type(&edit, Qt::Key_Eacute, QString(QChar(0xE9)));
  QApplication::clipboard()->setText(QString("x") + QChar(0x20AC));
  // The pasted text holds a character outside Latin-1, and the whole paste is refused, including
  // the x.
  edit.paste();
  EXPECT_EQ(edit.Text(), "one\r\ntwo\r\n\xE9");
}

TEST(ColourSwatch, PaintsTheColourWithItsDropButtonAndTakesAnAcceptedChoice) {
  std::optional<int> answer;
  std::vector<int> presets;
  ColourSwatch swatch([&](QWidget*, int colour) {
    presets.push_back(colour);
    return answer;
  });
  // 48 by 20 pixels: the colour fills the left part and the drop button lies at x 29 to 45.
  swatch.resize(48, 20);
  swatch.SetColour(Rgb(255, 0, 0));

  const QImage image = swatch.grab().toImage();
  const auto at = [&](int x, int y) { return image.pixelColor(x, y); };
  EXPECT_EQ(at(10, 10), QColor(255, 0, 0));
  // Face of the drop button.
  EXPECT_EQ(at(31, 15), QColor(240, 240, 240));
  // The arrow: rows of 7, 5, 3 and 1 pixels below the button's middle
  // less two, centred in the button that spans x 29 to 45.
  EXPECT_EQ(at(34, 8), QColor(Qt::black));
  // (29 + 45) / 2 = 37 is the arrow's centre column. The button's middle is 20 / 2 = 10, so the
  // arrow starts at row 8, and its 7-pixel row spans x 34 to 40.
  EXPECT_EQ(at(40, 8), QColor(Qt::black));
  EXPECT_EQ(at(33, 8), QColor(240, 240, 240));
  EXPECT_EQ(at(41, 8), QColor(240, 240, 240));
  // The fourth row, row 11, has its single pixel at x 37, and row 12 below it is face colour
  // again.
  EXPECT_EQ(at(37, 11), QColor(Qt::black));
  EXPECT_EQ(at(36, 11), QColor(240, 240, 240));
  EXPECT_EQ(at(37, 12), QColor(240, 240, 240));

  // The picker answers nullopt, so the colour stays red.
  PressLeft(&swatch);
  EXPECT_EQ(swatch.Colour(), Rgb(255, 0, 0));
  answer = Rgb(0, 0, 255);
  PressLeft(&swatch);
  EXPECT_EQ(swatch.Colour(), Rgb(0, 0, 255));
  // Both presses passed the current red as the preset, because the first press left it unchanged.
  EXPECT_EQ(presets, (std::vector<int>{Rgb(255, 0, 0), Rgb(255, 0, 0)}));
}

}  // namespace
}  // namespace korvix
