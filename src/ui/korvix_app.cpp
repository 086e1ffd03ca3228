/*
 * Brings the application up and down. ShellEnvironment::FromSystem gathers paths and settings
 * once. InitInstance then runs, in order: windowless commands, the recent list, the update gate,
 * desktop integration, the main frame and the first project. A background thread may check for
 * updates. The destructor, ExitInstance and the run loop's before-end hook each cancel that thread
 * through m_cancelupdate and join it with WaitForUpdateCheck.
 */
#include "ui/korvix_app.h"

#include <QStyle>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

#include "app/command_ids.h"
#include "app/command_line.h"
#include "app/curl_http_fetcher.h"
#include "app/desktop_integration.h"
#include "app/first_project.h"
#include "app/init_application.h"
#include "app/new_in_version.h"
#include "app/process_start.h"
#include "app/update_check.h"
#include "app/update_gate.h"
#include "app/windowless_commands.h"
#include "document/project_file.h"
#include "ui/shell/help.h"
#include "ui/shell/main_frame.h"
#include "ui/view_subsystems.h"

namespace korvix {

namespace {

constexpr char kHelpFilesText[] = "&Help Files";
constexpr char kAboutText[] = "&About Korvix...";
constexpr char kFileAccessCaption[] = "File Access Error";
constexpr char kInstallerStartFailed[] = "The downloaded Korvix update could not be started.\r";

// Runs the installer with no arguments as a detached process; the error text is filled in when it
// cannot start.
bool StartInstaller(const std::string& file, std::string& error) { return StartDetachedProcess(file, {}, error); }

}  // namespace

ShellEnvironment ShellEnvironment::FromSystem(const BuildTree& built) {
  ShellEnvironment env;
  std::error_code ignored;
  // The error_code form gives an empty path, instead of an exception, when the working directory
  // cannot be read.
  env.currentdir = std::filesystem::current_path(ignored).string();
  const char* home = std::getenv("HOME");
  // If HOME is unset, homedir is left empty.
  env.homedir = home ? home : "";
  env.datahome = DefaultDataHome();
  env.executable = RunningExecutable();
  const InstallLayout layout = LayoutOf(env.executable, built);
  env.help = layout.help;
  env.samplesfolder = layout.samplesfolder;
  env.labelprinter = layout.labelprinter;
  // The entry is written when running uninstalled. It is also written when installed but
  // XDG_DATA_DIRS does not lead the desktop to the installed entry.
  env.writedesktopentry = !layout.installed || !DesktopReadsInstalledEntry(layout.prefix, std::getenv("XDG_DATA_DIRS"));
  env.updatebaseurl = UpdateBaseUrl();
  env.installerfile = UpdateInstallerFile();
  return env;
}

DesktopIntegration Desktop(const ShellEnvironment& env) {
  return {env.datahome, env.executable, env.refreshdesktopcaches};
}

CKorvixApp::CKorvixApp(Profile& profile, MessageSink& messages, WallClock& clock, ShellDialogs& dialogs,
                       ShellEnvironment environment)
    : m_profile(profile),
      m_messages(messages),
      m_clock(clock),
      m_dialogs(dialogs),
      m_env(std::move(environment)),
      m_workermessages(this, messages),
      m_startinstaller(&StartInstaller) {
  SetHelpFolder(m_env.help);
}

CKorvixApp::~CKorvixApp() {
  // Cancel comes before the join; otherwise a running download would hold the join until it
  // finished.
  m_cancelupdate.Cancel();
  WaitForUpdateCheck();
}

void CKorvixApp::InitApplication() { korvix::InitApplication(m_profile); }

bool CKorvixApp::InitInstance(const std::vector<std::string>& arguments) {
  const CommandLineInfo command = ParseCommandLine(arguments);
  const DesktopIntegration desktop = Desktop(m_env);
  // A command needing no window returns an exit code, and false here tells the caller to end with
  // ExitCode.
  if (const std::optional<int> exitcode = RunWindowlessCommand(command, desktop, std::cout, std::cerr)) {
    m_exitcode = *exitcode;
    return false;
  }
  TellUnknownOptions(command, std::cerr);

  // m_recentloaded lets WriteExitSettings save only a list that was really loaded, so an earlier
  // return never overwrites the stored one.
  m_recentfiles.Load(m_profile);
  m_recentloaded = true;
  if (!RunUpdateGate()) return false;

  // Opening projects from the file manager is this program's job where no
  // installed entry does it; a failure costs only that convenience, so it is
  // told but does not stop the start.
  std::string error;
  if (m_env.writedesktopentry && !InstallDesktopIntegration(desktop, error)) std::cerr << "korvix: " << error << '\n';

  CreateMainFrame();
  // Gives the frame an empty project, its window title and the view's initial update before the
  // window is shown.
  OnFileNew();
  m_frame->InsertStartupMenuItems();
  m_frame->ShowInsideScreen();

  if (TakeNewInVersionTurn(m_profile)) m_dialogs.ShowNewInVersion(m_frame.get());
  const std::string first = ChooseFirstProject(m_profile, command.filename, m_env.samplesfolder);
  if (!first.empty()) OpenDocumentFile(first);
  // A refused password in OpenDocumentFile sets m_ending, and start-up then reports false.
  return !m_ending;
}

bool CKorvixApp::RunUpdateGate() {
  switch (DecideUpdateGate(m_profile, m_clock.Now().dayofyear)) {
    case UpdateGate::OfferInstall: {
      // Declining the offer simply goes on with the normal start.
      if (!m_dialogs.OfferUpdate(nullptr)) return true;
      AcceptUpdate(m_profile);
      std::string error;
      // Only a file that this user's own download can have left is run.
      if (VerifyInstaller(m_env.installerfile, error) && m_startinstaller(m_env.installerfile, error)) return false;
      // Ending now would leave the user with neither the update nor the
      // program.
      m_messages.Show(kFileAccessCaption, kInstallerStartFailed + error, MessageIcon::Exclamation);
      return true;
    }
    // Each branch returns true, so the start goes on, except a successfully started installer.
    case UpdateGate::StartCheck: StartUpdateCheck(); return true;
    case UpdateGate::None: return true;
  }
  return true;
}

void CKorvixApp::StartUpdateCheck() {
  // With no URL or no installer path there is no check. A joinable thread means one was already
  // started, so two never run at once.
  if (m_env.updatebaseurl.empty() || m_env.installerfile.empty() || m_updatethread.joinable()) return;
  m_updatethread = std::thread([this] {
    // The fetcher holds the cancel token, so Cancel can stop a transfer under way. Messages from
    // the thread go through m_workermessages rather than m_messages.
    CurlHttpFetcher fetcher(&m_cancelupdate);
    UpdateCheckContext context{m_profile, fetcher, m_workermessages, m_clock, m_env.updatebaseurl, m_env.installerfile};
    UpdateCheckThread(context);
  });
}

void CKorvixApp::WaitForUpdateCheck() {
  // After join the thread is no longer joinable, so later calls return at once.
  if (m_updatethread.joinable()) m_updatethread.join();
}

void CKorvixApp::CreateMainFrame() {
  // The document and frame come first, since CViewSubsystems is handed references to both.
  m_doc = std::make_unique<CKorvixDoc>();
  m_doc->SetSamplesFolder(m_env.samplesfolder);
  m_frame = std::make_unique<CMainFrame>(m_profile);
  AddFileCommands();
  m_subsystems = new CViewSubsystems(
      *m_frame, *m_doc, m_profile, m_messages, [this] { OnFileSave(); }, m_env.labelprinter);
  // A quit during a run keeps what the user set up and stops the download
  // as soon as the run has ended for it.
  m_subsystems->RunLoop().Scheduler().SetBeforeEnd([this] {
    m_cancelupdate.Cancel();
    // The cancelled download removes its partial file as it unwinds.
    WaitForUpdateCheck();
    WriteExitSettings();
  });
  m_frame->AddCommand(kHelpMenu, ID_HELP_FILES, kHelpFilesText, [this] { OnHelpFiles(); });
  m_frame->AddSeparator(kHelpMenu);
  m_frame->AddCommand(kHelpMenu, ID_APP_ABOUT, kAboutText, [this] { OnAppAbout(); });
  m_frame->AddToolBarButton(ID_APP_ABOUT, QStyle::SP_MessageBoxQuestion);
}

void CKorvixApp::OnAppAbout() { m_dialogs.ShowAbout(m_frame.get(), kProgramVersionText); }

void CKorvixApp::OnHelpFiles() { ShowHelpTopic(""); }

int CKorvixApp::ExitInstance() {
  // The run loop is told of the quit before the download is cancelled and joined.
  if (m_subsystems) m_subsystems->RunLoop().OnQuit();
  m_cancelupdate.Cancel();
  WaitForUpdateCheck();
  WriteExitSettings();
  return 0;
}

void CKorvixApp::WriteExitSettings() {
  // Nothing is written when start-up ended before the list was loaded.
  if (m_recentloaded) m_recentfiles.Save(m_profile);
}

}  // namespace korvix
