#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <memory>

#include "modal_driver.h"
#include "ui/shell/help.h"
#include "ui/shell/help_window.h"
#include "widget_input.h"

namespace korvix::testing {
namespace {

constexpr char kStart[] =
    "<html><head><title>Korvix Help Contents</title><link rel=\"stylesheet\" href=\"korvix.css\"></head><body>"
    "<ul><li><a href=\"DataWindow.htm\">Data <b>Window</b> Properties</a></li>"
    "<li><a href=\"TextBox.htm#fields\">Text Box Properties</a></li>"
    "<li><a href=\"DataWindow.htm\">Data Window again</a></li>"
    "<li><a href=\"#top\">Top</a></li></ul></body></html>";
// Longer than any window shows at once.
const std::string kDataWindow = [] {
  std::string page =
      "<html><head><title>Data Window Properties</title></head><body><p>Shows one value.</p>"
      "<p><a href=\"TextBox.htm\">Text Box</a> <a href=\"Missing.htm\">Missing</a> "
      "<a href=\"../../../../secret.htm\">Elsewhere</a></p>";
  for (int line = 1; line <= 200; ++line) page += "<p>Setting " + std::to_string(line) + "</p>";
  return page + "</body></html>";
}();
constexpr char kTextBox[] =
    "<html><head><title>Text Box Properties</title></head><body><h2 id=\"fields\">Fields</h2></body></html>";

void Write(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// What the window system does when the user clicks in `target`, in its
// window's coordinates: a window that a modal dialog blocks takes nothing.
void ClickInWindow(QWidget& target, QPoint at) {
  QWidget* window = target.window();
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, target.mapTo(window, at));
  QApplication::processEvents();
}

// Counts the times a window is shown or hidden, each of which puts it on
// top when it comes back.
class ShowCount final : public QObject {
public:
  explicit ShowCount(QWidget& window) { window.installEventFilter(this); }
  int changes = 0;

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) ++changes;
    return false;
  }
};

class HelpWindowTest : public ::testing::Test {
protected:
  HelpWindowTest() {
    Write(help.folder + "/index.html", kStart);
    Write(help.folder + "/korvix.css", "body { color: black; }");
    Write(help.folder + "/DataWindow.htm", kDataWindow);
    Write(help.folder + "/TextBox.htm", kTextBox);
    Write(m_root.path().toStdString() + "/secret.htm", "<html><body>The combination</body></html>");
    SetHelpFolder(help);
  }
  ~HelpWindowTest() override {
    HelpWindow().close();
    SetHelpFolder({});
  }

  CHelpWindow& Window() { return HelpWindow(); }
  QString Text() { return Window().Browser()->toPlainText(); }
  QString Shown() { return QString::fromStdString(HelpBrowser::PageName(Window().Browser()->source())); }

  // A click on the link whose text is `text`, where the page shows it.
  void ClickLink(const QString& text) {
    HelpBrowser* browser = Window().Browser();
    const QTextCursor found = browser->document()->find(text);
    ASSERT_FALSE(found.isNull()) << text.toStdString();
    QTextCursor middle(browser->document());
    middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    ClickAt(browser->viewport(), browser->cursorRect(middle).center());
    QApplication::processEvents();
  }

  QTemporaryDir m_root;
  const HelpPlace help{m_root.path().toStdString() + "/usr/share/korvix/help", m_root.path().toStdString() + "/usr"};
};

TEST_F(HelpWindowTest, HelpFilesShowsTheStartPageWithItsPageListAndLinksLeadBackAndForth) {
  // A page of another help folder shown before is no page to go back to.
  QTemporaryDir other;
  Write(other.path().toStdString() + "/Other.htm", "<html><body>other</body></html>");
  SetHelpFolder({other.path().toStdString(), other.path().toStdString()});
  ShowHelpTopic("Other.htm");
  SetHelpFolder(help);

  ShowHelpTopic("");
  ASSERT_TRUE(Window().isVisible());
  EXPECT_EQ(Shown(), "index.html");
  // The start page's title names the help already.
  EXPECT_EQ(Window().windowTitle(), "Korvix Help Contents");

  // The start page's links in its order, each page once.
  QListWidget* list = Window().PageList();
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), "Data Window Properties");
  EXPECT_EQ(list->item(1)->text(), "Text Box Properties");

  ClickLink("Data Window Properties");
  EXPECT_EQ(Shown(), "DataWindow.htm");
  EXPECT_EQ(Window().windowTitle(), "Korvix Help - Data Window Properties");
  EXPECT_EQ(list->currentRow(), 0);
  ClickLink("Text Box");
  EXPECT_EQ(Shown(), "TextBox.htm");
  EXPECT_EQ(list->currentRow(), 1);

  auto button = [this](const char* text) {
    for (QPushButton* b : Window().findChildren<QPushButton*>())
      if (b->text() == QLatin1String(text)) return b;
    return static_cast<QPushButton*>(nullptr);
  };
  button("Back")->click();
  EXPECT_EQ(Shown(), "DataWindow.htm");
  button("Back")->click();
  EXPECT_EQ(Shown(), "index.html");
  EXPECT_FALSE(button("Back")->isEnabled());
  button("Forward")->click();
  EXPECT_EQ(Shown(), "DataWindow.htm");
  button("Contents")->click();
  EXPECT_EQ(Shown(), "index.html");

  ClickInWindow(*list->viewport(), list->visualItemRect(list->item(1)).center());
  EXPECT_EQ(Shown(), "TextBox.htm");
  EXPECT_TRUE(Text().contains("Fields"));
}

// The list makes its first entry current by itself when it takes the focus
// with none current, as it does each time the window comes back: that is
// no choice of the user's.
TEST_F(HelpWindowTest, HelpFilesOpensAtTheStartPageAfterAnEntryOfTheListWasChosen) {
  QWidget main;
  main.show();
  main.activateWindow();
  QApplication::processEvents();
  ShowHelpTopic("");
  QListWidget* list = Window().PageList();
  ClickInWindow(*list->viewport(), list->visualItemRect(list->item(1)).center());
  ASSERT_EQ(Shown(), "TextBox.htm");

  for (int again = 0; again < 2; ++again) {
    main.activateWindow();
    QApplication::processEvents();
    ShowHelpTopic("");
    QApplication::processEvents();
    EXPECT_EQ(Shown(), "index.html");
    EXPECT_EQ(Window().windowTitle(), "Korvix Help Contents");
  }
}

TEST_F(HelpWindowTest, APageThatCannotBeShownIsToldByNameAndPlace) {
  ShowHelpTopic("DataWindow.htm");
  ClickLink("Missing");
  EXPECT_EQ(Window().windowTitle(), "Korvix Help - Help page not shown");
  EXPECT_TRUE(Text().contains("\"Missing.htm\"")) << Text().toStdString();
  EXPECT_TRUE(Text().contains(QString::fromStdString(help.folder + ", which holds no such page")))
      << Text().toStdString();

  // A link that climbs out of the folder reaches no file there.
  ShowHelpTopic("DataWindow.htm");
  ClickLink("Elsewhere");
  EXPECT_FALSE(Text().contains("combination")) << Text().toStdString();
  EXPECT_TRUE(Text().contains(QString::fromStdString(help.folder))) << Text().toStdString();

  ShowHelpTopic("../../../../secret.htm");
  EXPECT_FALSE(Text().contains("combination")) << Text().toStdString();
  EXPECT_TRUE(Text().contains("\"../../../../secret.htm\"")) << Text().toStdString();

  // No help folder at all: the window says where it looked, and the page
  // list is the folder's, empty.
  const HelpPlace none{m_root.path().toStdString() + "/nowhere/share/korvix/help", m_root.path().toStdString()};
  SetHelpFolder(none);
  ShowHelpTopic("DataWindow.htm");
  EXPECT_TRUE(Window().isVisible());
  EXPECT_TRUE(Text().contains("\"DataWindow.htm\"")) << Text().toStdString();
  EXPECT_TRUE(Text().contains(QString::fromStdString(none.folder + ", which is not there"))) << Text().toStdString();
  EXPECT_EQ(Window().PageList()->count(), 0);
}

TEST_F(HelpWindowTest, WithoutAStartPageTheListHoldsTheFoldersPagesByTitle) {
  std::filesystem::remove(help.folder + "/index.html");
  SetHelpFolder({});
  SetHelpFolder(help);
  ShowHelpTopic("TextBox.htm");
  QListWidget* list = Window().PageList();
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), "Data Window Properties");
  EXPECT_EQ(list->item(1)->text(), "Text Box Properties");
  EXPECT_EQ(list->currentRow(), 1);
}

TEST_F(HelpWindowTest, F1InAModalDialogShowsTheHelpInFrontOfItAndTheHelpTakesInputWhileItIsOpen) {
  QDialog dialog;
  auto* ok = new QPushButton("OK", &dialog);
  AddHelpKey(&dialog, "DataWindow.htm");
  CHelpWindow* first = nullptr;
  std::unique_ptr<ShowCount> closing;
  ModalDriver<QDialog> driver([&](QDialog& shown) {
    shown.activateWindow();
    ok->setFocus();
    QApplication::processEvents();
    QTest::keyClick(shown.focusWidget(), Qt::Key_F1);
    first = &HelpWindow();
    QTest::keyClick(ok, Qt::Key_F1);
    QApplication::processEvents();
    EXPECT_EQ(first, &HelpWindow());
    ASSERT_TRUE(Window().isVisible());
    EXPECT_EQ(Shown(), "DataWindow.htm");
    // In front of the dialog, with the keys.
    EXPECT_EQ(Window().Owner(), &shown);
    EXPECT_EQ(Window().windowHandle()->transientParent(), shown.windowHandle());
    EXPECT_TRUE(Window().isActiveWindow());
    EXPECT_EQ(QApplication::activeModalWidget(), &shown);

    // Scrolling, a link and the list, as the window system brings them.
    HelpBrowser* browser = Window().Browser();
    QTest::keyClick(Window().windowHandle(), Qt::Key_PageDown);
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);
    QTest::keyClick(Window().windowHandle(), Qt::Key_Home);
    EXPECT_EQ(browser->verticalScrollBar()->value(), 0);
    const QTextCursor link = browser->document()->find("Text Box");
    ASSERT_FALSE(link.isNull());
    ClickInWindow(*browser->viewport(), browser->cursorRect(link).center());
    EXPECT_EQ(Shown(), "TextBox.htm");
    QListWidget* list = Window().PageList();
    ClickInWindow(*list->viewport(), list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(Shown(), "DataWindow.htm");

    closing = std::make_unique<ShowCount>(Window());
    shown.accept();
  });
  dialog.exec();

  // The help stays where it is, a window of its own, neither hidden nor
  // brought up again.
  EXPECT_EQ(driver.served, 1);
  EXPECT_TRUE(Window().isVisible());
  EXPECT_EQ(closing->changes, 0);
  EXPECT_EQ(Window().Owner(), nullptr);
  EXPECT_EQ(Window().windowHandle()->transientParent(), nullptr);
}

// A dialog opened from a dialog, as a selector from the Script Step
// dialog: the help asked for in the inner one stays put when it closes,
// and F1 in the outer one brings it in front of that.
TEST_F(HelpWindowTest, TheHelpOfAClosedDialogStaysPutAndTheDialogBehindTakesItOnF1) {
  QDialog outer;
  new QPushButton("OK", &outer);
  AddHelpKey(&outer, "TextBox.htm");
  QDialog inner(&outer);
  new QPushButton("OK", &inner);
  AddHelpKey(&inner, "DataWindow.htm");
  int changes = -1;
  const auto serve = [&](QDialog& shown) {
    shown.activateWindow();
    QApplication::processEvents();
    if (&shown == &inner) {
      QTest::keyClick(shown.focusWidget(), Qt::Key_F1);
      EXPECT_EQ(Window().Owner(), &inner);
      ShowCount count(Window());
      inner.accept();
      QApplication::processEvents();
      changes = count.changes;
      return;
    }
    inner.exec();
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Window().Owner(), nullptr);
    EXPECT_EQ(Shown(), "DataWindow.htm");

    outer.activateWindow();
    QApplication::processEvents();
    QTest::keyClick(outer.focusWidget(), Qt::Key_F1);
    QApplication::processEvents();
    EXPECT_EQ(Shown(), "TextBox.htm");
    EXPECT_EQ(Window().Owner(), &outer);
    EXPECT_EQ(Window().windowHandle()->transientParent(), outer.windowHandle());
    EXPECT_TRUE(Window().isActiveWindow());
    outer.accept();
  };
  // A timer does not fire again while it serves, so the inner dialog needs
  // a driver of its own.
  ModalDriver<QDialog> first(serve);
  ModalDriver<QDialog> second(serve);
  outer.exec();
  EXPECT_EQ(first.served + second.served, 2);
}

TEST_F(HelpWindowTest, F1InAModelessDialogShowsTheHelpInFrontOfIt) {
  QWidget main;
  main.show();
  QDialog dialog(&main);
  auto* field = new QLineEdit(&dialog);
  AddHelpKey(&dialog, "DataWindow.htm");
  dialog.show();
  dialog.activateWindow();
  field->setFocus();
  QApplication::processEvents();
  QTest::keyClick(dialog.focusWidget(), Qt::Key_F1);
  QApplication::processEvents();

  EXPECT_EQ(Shown(), "DataWindow.htm");
  EXPECT_EQ(Window().Owner(), &dialog);
  EXPECT_EQ(Window().windowHandle()->transientParent(), dialog.windowHandle());
  EXPECT_TRUE(Window().isActiveWindow());

  ShowCount count(Window());
  dialog.close();
  QApplication::processEvents();
  EXPECT_EQ(count.changes, 0);
  EXPECT_EQ(Window().Owner(), nullptr);
}

}  // namespace
}  // namespace korvix::testing
