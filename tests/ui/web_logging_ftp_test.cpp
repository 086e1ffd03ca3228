/*
 * Runs the web-logging dialog's Test button against a real FtpPeer that serves a scratch folder.
 * It checks that the success message and icon are shown and that no test file is left in the
 * served folder. The test skips unless it runs as root, and also skips when no port from 99 down
 * to 22 can be opened.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <QPushButton>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

#include "ftp_peer.h"
#include "platform/testing/recording_message_sink.h"
#include "scratch_folder.h"
#include "ui/recording/web_logging_dlg.h"

namespace korvix {
namespace {

// The dialog's port stops at 99, so the server it tests must listen below
// 100: only root may open such a port.
TEST(WebLoggingFtp, TestButtonTriesARealServerAndLeavesNothingThere) {
  if (::geteuid() != 0) GTEST_SKIP() << "a server on a port below 100 needs root";
  ScratchFolder root;
  std::unique_ptr<FtpPeer> peer;
  // Ports are tried from 99 downward, and a constructor that throws runtime_error moves the search
  // on to the next port.
  for (int port = 99; port > 21 && !peer; --port) {
    try {
      peer = std::make_unique<FtpPeer>(root.Path(), FtpPeerMode::Normal, port);
    } catch (const std::runtime_error&) {
    }
  }
  if (!peer) GTEST_SKIP() << "no free port below 100";

  WebLogSettings settings;
  settings.m_ftpaddress = "127.0.0.1";
  settings.m_ftpuser = "full";
  settings.m_ftppassword = "secret";
  settings.m_ftpfolder = "www";
  settings.m_ftpport = peer->Port();
  RecordingMessageSink messages;
  CWebLoggingDlg dialog(
      nullptr, messages, [](QWidget*, int) { return std::optional<int>(); }, LoadWebLoggingFields(settings),
      [](const FtpTarget& target) { return RunWebLogTest(target); });
  dialog.show();
  dialog.TestButton()->click();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Internet connection was successfully opened.");
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::Information);
  // The trial's test file must not remain in the folder the server serves.
  EXPECT_FALSE(std::filesystem::exists(root / "www/korvixweblogtestfile.html"));
}

}  // namespace
}  // namespace korvix
