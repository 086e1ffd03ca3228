#include <gtest/gtest.h>

#include <unistd.h>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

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

// A quit while a server holds a transfer or a label that the project's own
// run started: the program ends as main ends it, and does so long before
// the server's reply limits (20 s for mail, 30 s for the web log, none for
// the print system) would have let go.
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

// Turns the event loop, where the project's run goes on, until `done` or
// the peer's patience is over; whether `done` came.
bool TurnLoopUntil(const std::function<bool()>& done) {
  const auto limit = Clock::now() + kPeerPatience;
  QEventLoop waiting;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, [&] {
    if (done() || Clock::now() > limit) waiting.exit(0);
  });
  check.start(10);
  waiting.exec();
  return done();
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
  // The program opened on `doc`, saved as a project that starts its run by
  // itself and, with `step`, a start Script of that one step.
  std::unique_ptr<CKorvixApp> OpenRunning(CKorvixDoc doc, std::optional<ScriptStep> step = std::nullopt) {
    doc.m_autostartrunloop = 1;
    if (step) {
      ScriptRecord& script = doc.m_scripts[doc.m_scripts.Add()];
      script.idlabel = "Start";
      script.steps.Add(*step);
      doc.m_runinitscript = "Start";
    }
    const std::string project = folder / "Plant.kvx";
    EXPECT_TRUE(SaveProjectFile(doc, project).ok);
    auto app = std::make_unique<CKorvixApp>(profile, messages, clock, dialogs, env);
    EXPECT_TRUE(app->InitInstance({project}));
    return app;
  }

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
  CKorvixDoc doc;
  doc.m_emailserver.smtpserver = "127.0.0.1";
  doc.m_emailserver.smtpport = peer.Port();
  doc.m_emailserver.senderemail = "plant@test.invalid";
  ScriptStep send = NewScriptStep(27);  // Send Email
  send.param1 = "op@test.invalid";
  send.param2 = "Level 3";
  auto app = OpenRunning(std::move(doc), send);
  // The server has the whole message and keeps its answer to itself.
  ASSERT_TRUE(TurnLoopUntil([&] { return std::filesystem::exists(outdir + "/1.msg"); }));

  EXPECT_LT(Quit(std::move(app)), kQuitBound);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(QuitWithStalledPeer, AWebLogServerThatNeverReadsTheUpload) {
  ScratchFolder serverroot;
  FtpPeer peer(serverroot.Path(), FtpPeerMode::Stall);
  CKorvixDoc doc;
  doc.m_datalogfile = folder / "DataLog.txt";
  doc.m_ftpaddress = "127.0.0.1";
  doc.m_ftpport = peer.Port();
  doc.m_ftpuser = "full";
  doc.m_ftppassword = "secret";
  // A page small enough to sit whole in the connection's buffers: the
  // upload then waits for the server's reply rather than for room to send.
  WriteFile(folder / "DataLog.txt", "n,value\r\n1,23.5\r\n2,23.6\r\n");
  auto app = OpenRunning(std::move(doc));

  // The server has opened the file it is never going to fill; a moment
  // later the page has left, and the upload waits for the server's word.
  const std::string remote = serverroot / "WebLog.html";
  ASSERT_TRUE(TurnLoopUntil([&] { return std::filesystem::exists(remote); }));
  const auto sent = Clock::now() + kPageSent;
  TurnLoopUntil([&] { return Clock::now() > sent; });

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
  ScriptStep print = NewScriptStep(31);  // Print Label
  print.param1 = "Zebra";
  print.param2 = "Lot 7";
  auto app = OpenRunning(CKorvixDoc(), print);
  // The label's printing has asked the print server for its printers.
  ASSERT_TRUE(TurnLoopUntil([&] { return server.Requests("/") > 0; }));
  ASSERT_EQ(server.Requests("/"), 1);

  // Once the quit is over, so is the label's process, and its temporary
  // folder went with it.
  EXPECT_LT(Quit(std::move(app)), kQuitBound);
  EXPECT_TRUE(std::filesystem::is_empty(PrivateTempFolderPath()));
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace korvix
