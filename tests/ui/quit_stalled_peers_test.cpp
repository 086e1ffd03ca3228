#include <gtest/gtest.h>

#include <unistd.h>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "automation/step_codes.h"
#include "document/project_file.h"
#include "fake_shell_dialogs.h"
#include "ftp_peer.h"
#include "local_http_server.h"
#include "platform/private_folder.h"
#include "platform/profile.h"
#include "platform/testing/fake_clocks.h"
#include "platform/testing/recording_message_sink.h"
#include "publishing/web_log_upload.h"
#include "scratch_folder.h"
#include "smtp_peer.h"
#include "ui/korvix_app.h"
#include "ui/shell/main_frame.h"
#include "ui/view_subsystems.h"

// A quit while a server holds a transfer or a label: the program ends as
// main ends it, and does so long before the server's reply limits (20 s for
// mail, 30 s for the web log, none for the print system) would have let go. ctest runs each test in a process of its
// own: once the event loops were left, Qt starts no other loop in it.
namespace korvix {
namespace {

using Clock = std::chrono::steady_clock;

// Far above the second a cancelled transfer takes even where only its
// once-a-second look at the cancel ends it, and the moment a label under
// way is given to come out; far below the servers' limits.
constexpr auto kQuitBound = std::chrono::seconds(5);
constexpr auto kPeerPatience = std::chrono::seconds(20);
// Ample for a page of a few hundred bytes to leave over loopback.
constexpr auto kPageSent = std::chrono::milliseconds(1000);

bool WaitForFile(const std::string& path) {
  const auto limit = Clock::now() + kPeerPatience;
  while (!std::filesystem::exists(path)) {
    if (Clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

class QuitWithStalledPeer : public ::testing::Test {
protected:
  QuitWithStalledPeer() {
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    std::filesystem::create_directory(folder / "tmp");
    setenv("TMPDIR", (folder / "tmp").c_str(), 1);
    profile.WriteProfileString("Configuration", "InfoVersion", "15.3");
    profile.WriteProfileString("Configuration", "DemoVersion", "8.1");
    profile.WriteProfileString("Configuration", "UpdateAvailable", "NEVER");
    profile.WriteProfileInt("Configuration", "WebLogInterval", 100);
    env.currentdir = folder.Path();
    env.homedir = folder.Path();
    env.datahome = folder / "data";
    env.executable = "/usr/bin/korvix";
    env.refreshdesktopcaches = false;
    env.labelprinter = KORVIX_LABEL_PRINTER;
  }
  // The next test makes its scratch folder in the temporary folder this one
  // removes.
  ~QuitWithStalledPeer() override {
    if (m_tmpdir) {
      setenv("TMPDIR", m_tmpdir->c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
  }

  // As main ends the program once its event loop has returned; the time
  // until the last worker was joined.
  Clock::duration Quit(std::unique_ptr<CKorvixApp> app) {
    const auto start = Clock::now();
    app->ExitInstance();
    app.reset();
    return Clock::now() - start;
  }

  std::optional<std::string> m_tmpdir = getenv("TMPDIR") ? std::optional<std::string>(getenv("TMPDIR")) : std::nullopt;
  ScratchFolder folder;
  IniProfile profile{folder / "Korvix.ini"};
  RecordingMessageSink messages;
  FakeWallClock clock;
  FakeShellDialogs dialogs;
  ShellEnvironment env;
};

TEST_F(QuitWithStalledPeer, AMailServerThatNeverAnswersTheEndOfTheMessage) {
  const std::string outdir = folder / "mail";
  std::filesystem::create_directory(outdir);
  SmtpPeer peer("stalled", outdir, outdir);
  ASSERT_NE(peer.Port(), 0);
  auto app = std::make_unique<CKorvixApp>(profile, messages, clock, dialogs, env);
  ASSERT_TRUE(app->InitInstance({}));
  EmailServerSettings& server = app->Document().m_emailserver;
  server.smtpserver = "127.0.0.1";
  server.smtpport = peer.Port();
  server.senderemail = "plant@test.invalid";
  CRunMode* runmode = app->MainFrame()->findChild<CViewSubsystems*>()->RunLoop().RunMode();
  ASSERT_NE(runmode, nullptr);
  runmode->Email().SendEmailReport("op@test.invalid", "Level 3");
  // The server has the whole message and keeps its answer to itself.
  ASSERT_TRUE(WaitForFile(outdir + "/1.msg"));

  EXPECT_LT(Quit(std::move(app)), kQuitBound);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(QuitWithStalledPeer, AWebLogServerThatNeverReadsTheUpload) {
  ScratchFolder serverroot;
  FtpPeer peer(serverroot.Path(), FtpPeerMode::Stall);
  const std::string project = folder / "Logged.kvx";
  {
    CKorvixDoc doc;
    doc.m_autostartrunloop = 1;
    doc.m_datalogfile = folder / "DataLog.txt";
    doc.m_ftpaddress = "127.0.0.1";
    doc.m_ftpport = peer.Port();
    doc.m_ftpuser = "full";
    doc.m_ftppassword = "secret";
    ASSERT_TRUE(SaveProjectFile(doc, project).ok);
  }
  // A page small enough to sit whole in the connection's buffers: the
  // upload then waits for the server's reply rather than for room to send.
  WriteFile(folder / "DataLog.txt", "n,value\r\n1,23.5\r\n2,23.6\r\n");
  auto app = std::make_unique<CKorvixApp>(profile, messages, clock, dialogs, env);
  ASSERT_TRUE(app->InitInstance({project}));

  // The server has opened the file it is never going to fill; a moment
  // later the page has left, and the upload waits for the server's word.
  const std::string remote = serverroot / "WebLog.html";
  const auto limit = Clock::now() + kPeerPatience;
  QEventLoop waiting;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, [&] {
    if (Clock::now() > limit) QCoreApplication::exit(0);
    if (!std::filesystem::exists(remote)) return;
    check.stop();
    QTimer::singleShot(kPageSent, [] { QCoreApplication::exit(0); });
  });
  check.start(10);
  waiting.exec();
  ASSERT_TRUE(std::filesystem::exists(remote));

  EXPECT_LT(Quit(std::move(app)), kQuitBound);
  // The page the upload was made from is whole.
  const std::string page = ReadFile(folder / ("tmp/korvix-" + std::to_string(::getuid()) + "/" + kWebLogLocalName));
  EXPECT_TRUE(page.starts_with("<html>\r\n"));
  EXPECT_TRUE(page.ends_with("</html>\r\n"));
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(QuitWithStalledPeer, APrintServerThatNeverAnswersTheLabelPrinting) {
  LocalHttpServer server;
  server.Serve("/", {200, "", std::string::npos, true});
  setenv("CUPS_SERVER", server.BaseUrl().substr(std::string("http://").size()).c_str(), 1);
  auto app = std::make_unique<CKorvixApp>(profile, messages, clock, dialogs, env);
  ASSERT_TRUE(app->InitInstance({}));
  CKorvixDoc& doc = app->Document();
  ScriptRecord& script = doc.m_scripts[doc.m_scripts.Add()];
  script.idlabel = "label";
  ScriptStep print = NewScriptStep(31);  // Print Label
  print.param1 = "Zebra";
  print.param2 = "Lot 7";
  script.steps.Add(print);
  ScriptServices& scripts = app->MainFrame()->findChild<CViewSubsystems*>()->RunLoop().RunMode()->Scripts();
  scripts.RunScriptByName("label");
  scripts.ExecuteRunningScripts();
  // The label's printing has asked the print server for its printers.
  const auto limit = Clock::now() + kPeerPatience;
  while (server.Requests("/") == 0 && Clock::now() < limit) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(server.Requests("/"), 1);

  // Once the quit is over, so is the label's process, and its temporary
  // folder went with it.
  EXPECT_LT(Quit(std::move(app)), kQuitBound);
  EXPECT_TRUE(std::filesystem::is_empty(PrivateTempFolderPath()));
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace korvix
