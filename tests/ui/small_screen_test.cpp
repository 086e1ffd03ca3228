#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QStatusBar>

#include "platform/profile.h"
#include "ui/shell/help.h"
#include "ui/shell/help_window.h"
#include "ui/shell/main_frame.h"

namespace korvix {
namespace {

QRect OnScreen(const QWidget& widget) { return QRect(widget.mapToGlobal(QPoint()), widget.size()); }

// The main window and the help open whole, status bar included, on each
// screen of small_screens.json by turns.
TEST(SmallScreens, TheMainWindowAndTheHelpOpenInsideTheAvailableArea) {
  ASSERT_EQ(QGuiApplication::screens().size(), 3);
  for (QScreen* screen : QGuiApplication::screens()) {
    SCOPED_TRACE(screen->name().toStdString());
    const QRect area = screen->availableGeometry();
    MemoryProfile profile;
    CMainFrame frame(profile);
    frame.setScreen(screen);
    frame.move(area.topLeft());
    frame.ShowInsideScreen();
    QApplication::processEvents();

    EXPECT_EQ(frame.screen(), screen);
    EXPECT_TRUE(area.contains(frame.frameGeometry())) << frame.frameGeometry().bottom();
    ASSERT_TRUE(frame.statusBar()->isVisible());
    EXPECT_TRUE(area.contains(OnScreen(*frame.statusBar()))) << OnScreen(*frame.statusBar()).bottom();
    // Where it fits, the window keeps its usual size.
    if (area.height() >= 1000) {
      EXPECT_EQ(frame.size(), QSize(1024, 720));
    }

    ShowHelpTopic("", &frame);
    QApplication::processEvents();
    CHelpWindow& help = HelpWindow();
    EXPECT_EQ(help.screen(), screen);
    EXPECT_TRUE(area.contains(help.frameGeometry())) << help.frameGeometry().bottom();
    if (area.height() >= 1000) {
      EXPECT_EQ(help.size(), QSize(900, 640));
    }
    help.close();
  }
}

}  // namespace
}  // namespace korvix

// Screens of their own sizes, as the offscreen platform makes them from its
// configuration file.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KORVIX_SMALL_SCREENS);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
