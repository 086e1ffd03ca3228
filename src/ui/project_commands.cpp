// The File menu's work on the open project: new, open, save, the recent
// files, the save question, and the security lock after a load.
#include <QCoreApplication>
#include <QStyle>
#include <filesystem>

#include "app/command_ids.h"
#include "app/project_paths.h"
#include "document/object_position.h"
#include "document/project_file.h"
#include "platform/message_sink.h"
#include "ui/kit/latin1.h"
#include "ui/korvix_app.h"
#include "ui/shell/korvix_view.h"
#include "ui/shell/main_frame.h"

namespace korvix {

namespace {

constexpr char kNewText[] = "&New";
constexpr char kOpenText[] = "&Open...";
constexpr char kSaveText[] = "&Save";
constexpr char kSaveAsText[] = "Save &As...";
constexpr char kTitleSuffix[] = " - Korvix";
constexpr char kProgramCaption[] = "Korvix";
constexpr char kFileAccessCaption[] = "File Access Error";
constexpr char kNotLoaded[] = "The project file %s could not be loaded.\r%s";
constexpr char kWrongPassword[] = "The password is not correct.\rKorvix will now close.";

// Replaces up to two %s placeholders. The second is searched for only after the inserted first
// value, so a %s inside a path is left alone. Example: kNotLoaded with "/p/x" and "bad" gives "The
// project file /p/x could not be loaded.\rbad".
std::string Fill(const char* pattern, const std::string& first, const std::string& second = {}) {
  std::string text = pattern;
  const size_t a = text.find("%s");
  if (a != std::string::npos) text.replace(a, 2, first);
  // If there was no first placeholder, the search for the second starts at the beginning.
  const size_t b = text.find("%s", a == std::string::npos ? 0 : a + first.size());
  if (b != std::string::npos) text.replace(b, 2, second);
  return text;
}

}  // namespace

void CKorvixApp::AddFileCommands() {
  m_frame->AddCommand(
      kFileMenu, ID_FILE_NEW, kNewText, [this] { OnFileNew(); }, QKeySequence::New);
  m_frame->AddCommand(
      kFileMenu, ID_FILE_OPEN, kOpenText, [this] { OnFileOpen(); }, QKeySequence::Open);
  m_frame->AddCommand(
      kFileMenu, ID_FILE_SAVE, kSaveText, [this] { OnFileSave(); }, QKeySequence::Save);
  m_frame->AddCommand(kFileMenu, ID_FILE_SAVE_AS, kSaveAsText, [this] { OnFileSaveAs(); });
  m_frame->AddSeparator(kFileMenu);
  m_frame->AddToolBarButton(ID_FILE_NEW, QStyle::SP_FileIcon);
  m_frame->AddToolBarButton(ID_FILE_OPEN, QStyle::SP_DialogOpenButton);
  m_frame->AddToolBarButton(ID_FILE_SAVE, QStyle::SP_DialogSaveButton);
  // The list was loaded in InitInstance before the frame existed, so the menu shows it from the
  // start.
  m_frame->SetRecentFiles(m_recentfiles.Files());
  m_frame->SetRecentFileHandler([this](const std::string& path) {
    // Answering Cancel to the save question keeps the current project and opens nothing.
    if (SaveModified()) OpenDocumentFile(path);
  });
  // Once a refused password has set m_ending, the window closes without asking about saving.
  m_frame->SetCloseGuard([this] { return m_ending || SaveModified(); });

  // The bars belong to the project: switching one is a change to it.
  connect(m_frame.get(), &CMainFrame::ToolBarToggled, this, [this](bool shown) {
    // The document keeps the flags as 0 or 1.
    m_doc->m_showtoolbar = shown ? 1 : 0;
    m_doc->SetModifiedFlag();
  });
  connect(m_frame.get(), &CMainFrame::StatusBarToggled, this, [this](bool shown) {
    m_doc->m_showstatusbar = shown ? 1 : 0;
    m_doc->SetModifiedFlag();
  });
  // The bars follow the document's flags whenever the view takes its initial update, for example
  // after a load.
  m_frame->View()->AddInitialUpdateStep([this] {
    m_frame->SetToolBarShown(m_doc->m_showtoolbar != 0);
    m_frame->SetStatusBarShown(m_doc->m_showstatusbar != 0);
  });
}

void CKorvixApp::OnFileNew() {
  // Cancel in the save question leaves everything as it was.
  if (!SaveModified()) return;
  m_doc->DeleteContents();
  // An empty path marks the project as untitled, so a later Save asks for a name.
  m_doc->SetPathName({});
  AfterProjectChange();
}

void CKorvixApp::OnFileOpen() {
  if (!SaveModified()) return;
  const std::string current = m_doc->GetPathName();
  // The dialog starts in the open project's folder, or in the working directory for an untitled
  // project.
  const std::string folder = current.empty() ? m_env.currentdir : std::filesystem::path(current).parent_path().string();
  const std::string chosen = m_dialogs.AskOpenFileName(m_frame.get(), folder);
  if (!chosen.empty()) OpenDocumentFile(chosen);
}

bool CKorvixApp::OpenDocumentFile(const std::string& given) {
  // Relative names are resolved against the directory the program started in.
  const std::string path = AbsoluteProjectPath(given, m_env.currentdir);
  const LoadResult result = OpenProjectFile(path, *m_doc);
  if (!result.Ok()) {
    // The loader's own reasons do not name the file; the newer-version
    // refusal stands as it is.
    if (result.status == LoadStatus::NewerVersion)
      m_messages.Show(kProgramCaption, result.message, MessageIcon::Exclamation);
    else if (result.status == LoadStatus::CannotOpen)
      m_messages.Show(kFileAccessCaption, result.message, MessageIcon::Exclamation);
    else
      m_messages.Show(kFileAccessCaption, Fill(kNotLoaded, path, result.message), MessageIcon::Exclamation);
    // Only a file that could not be opened leaves the recent list; one that opened but failed to
    // load stays.
    if (result.status == LoadStatus::CannotOpen) {
      m_recentfiles.Remove(path);
      m_frame->SetRecentFiles(m_recentfiles.Files());
    }
    return false;
  }
  // Applied to each loaded project before the password question.
  HoldObjectsOnPage(*m_doc);
  // A refused lock has already cleared the project, so its path is neither remembered nor titled.
  if (!PassSecurityLock()) return false;
  RememberRecent(path);
  AfterProjectChange();
  return true;
}

bool CKorvixApp::PassSecurityLock() {
  // A zero lock flag means no password is asked for.
  if (m_doc->m_lockon == 0) return true;
  std::string password;
  const bool answered = m_dialogs.AskPassword(m_frame.get(), password);
  if (answered && password == m_doc->m_lockpassword) return true;
  // Cancelling the password dialog closes the project without the wrong-password message.
  if (answered) m_messages.Show(kEntryErrorCaption, kWrongPassword, MessageIcon::Exclamation);
  // A locked project that nobody may see: close it and end the program.
  m_doc->DeleteContents();
  m_doc->SetPathName({});
  // m_ending must be set before close, so that the close guard lets the frame go without the save
  // question.
  m_ending = true;
  AfterProjectChange();
  m_frame->close();
  // Ends the event loop, or makes a later exec return at once, with code 0.
  QCoreApplication::exit(0);
  return false;
}

bool CKorvixApp::OnFileSave() {
  const std::string path = m_doc->GetPathName();
  // Untitled projects and sample projects are never written in place; Save becomes Save As.
  if (path.empty() || IsSamplesProject(path, m_env.samplesfolder)) return OnFileSaveAs();
  return DoSave(path);
}

bool CKorvixApp::OnFileSaveAs() {
  const std::string suggested = SaveAsSuggestion(m_doc->GetPathName(), m_env.samplesfolder, m_env.homedir);
  const std::string chosen = WithProjectExtension(m_dialogs.AskSaveFileName(m_frame.get(), suggested));
  // A cancelled dialog gives no name, and the save counts as refused.
  if (chosen.empty()) return false;
  return DoSave(AbsoluteProjectPath(chosen, m_env.currentdir));
}

bool CKorvixApp::DoSave(const std::string& path) {
  const SaveResult result = SaveProjectFile(*m_doc, path);
  if (!result.ok) {
    // The store's message names the file and the system's reason already.
    m_messages.Show(kFileAccessCaption, result.message, MessageIcon::Exclamation);
    return false;
  }
  RememberRecent(path);
  // The title changes only after a successful write, and it names the file just saved.
  m_frame->setWindowTitle(ToWindowTitle(ProjectTitle(path) + kTitleSuffix));
  return true;
}

bool CKorvixApp::SaveModified() {
  // With no document yet, or nothing changed, the caller simply goes on.
  if (!m_doc || !m_doc->IsModified()) return true;
  switch (m_dialogs.AskSaveChanges(m_frame.get(), ProjectTitle(m_doc->GetPathName()))) {
    case SaveChoice::Save: return OnFileSave();
    case SaveChoice::Discard: return true;
    case SaveChoice::Cancel: return false;
  }
  // A value outside the three choices counts as Cancel.
  return false;
}

void CKorvixApp::AfterProjectChange() {
  m_frame->setWindowTitle(ToWindowTitle(ProjectTitle(m_doc->GetPathName()) + kTitleSuffix));
  m_frame->View()->OnInitialUpdate();
}

void CKorvixApp::RememberRecent(const std::string& path) {
  // The menu is refreshed after every change to the list.
  m_recentfiles.Add(path);
  m_frame->SetRecentFiles(m_recentfiles.Files());
}

}  // namespace korvix
