/*
 * Checks the busy dialog shown over a main window: it disables the window while staying enabled
 * itself, shows its message and progress value, and its Cancel button only clears Running(). The
 * window is enabled again only once the dialog object is destroyed.
 */
#include "ui/kit/system_busy_dlg.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>

#include <memory>

namespace korvix {
namespace {

TEST(SystemBusyDlg, HoldsTheMainWindowUntilClosedAndCancelClearsRunning) {
  QMainWindow main;
  main.show();
  auto owned = std::make_unique<CSystemBusyDlg>(&main);
  CSystemBusyDlg& busy = *owned;
  busy.Show("Exporting files, please wait.");
  busy.SetRange(0, 4);
  busy.SetPos(2);
  EXPECT_TRUE(busy.isVisible());
  EXPECT_FALSE(main.isEnabled());
  EXPECT_TRUE(busy.isEnabled());
  EXPECT_TRUE(busy.Running());
  EXPECT_EQ(busy.findChild<QLabel*>()->text(), "Exporting files, please wait.");
  EXPECT_EQ(busy.findChild<QProgressBar*>()->value(), 2);
  // A screenshot is saved only when KORVIX_SHOT_DIR names a folder.
  if (qEnvironmentVariableIsSet("KORVIX_SHOT_DIR")) {
    busy.grab().save(qEnvironmentVariable("KORVIX_SHOT_DIR") + "/system_busy.png");
  }

  busy.findChild<QPushButton*>()->click();
  EXPECT_FALSE(busy.Running());
  EXPECT_FALSE(main.isEnabled()) << "held until the work closes it";
  // Destroying the dialog is what re-enables the main window.
  owned.reset();
  EXPECT_TRUE(main.isEnabled());
}

}  // namespace
}  // namespace korvix
