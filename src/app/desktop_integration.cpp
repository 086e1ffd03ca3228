/*
 * Installs and removes, for one user, the desktop entry and MIME package that make the desktop
 * open project files with this program. Both texts are built in memory and compared with what is
 * on disk. A file that differs is written beside its target and then renamed over it, so an
 * unchanged file is never rewritten. The desktop's cache tools, when found on PATH, are started
 * detached only when a file changed or was removed.
 */
#include "app/desktop_integration.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/process_start.h"
#include "platform/unique_file.h"

namespace korvix {

namespace {

constexpr char kDesktopEntryFile[] = "/applications/korvix.desktop";
constexpr char kMimePackageFile[] = "/mime/packages/korvix.xml";
constexpr char kMimeCacheTool[] = "update-mime-database";
constexpr char kDesktopCacheTool[] = "update-desktop-database";
constexpr char kDefaultDataDirs[] = "/usr/local/share/:/usr/share/";
constexpr char kDemoCommandName[] = "korvix-demo";

// Quoting of an Exec key: the path in double quotes with the reserved
// characters escaped, and "%" doubled because it starts field codes.
std::string QuoteExec(const std::string& path) {
  // Example: the path /a%b"c becomes "/a%%b\"c", quotes included.
  std::string quoted = "\"";
  for (char c : path) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    if (c == '%') quoted += '%';
    quoted += c;
  }
  return quoted + "\"";
}

bool ReadWhole(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream body;
  body << in.rdbuf();
  text = body.str();
  return true;
}

bool MakeFoldersFor(const std::string& path, std::string& error) {
  // The search starts at index 1 so a leading "/" gives no empty folder name; only the folders
  // before the last slash are made, never the file itself. Example: /h/.local/x.xml makes /h and
  // /h/.local.
  for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    const std::string folder = path.substr(0, slash);
    if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
      error = folder + ": " + std::strerror(errno);
      return false;
    }
  }
  return true;
}

// Returns true when the file had to be written; `error` is set on failure.
bool WriteWhenDifferent(const std::string& path, const std::string& text, std::string& error) {
  std::string current;
  // Returns false both when the file already holds `text` and on failure; callers tell the two
  // apart by whether `error` was set.
  if (ReadWhole(path, current) && current == text) return false;
  if (!MakeFoldersFor(path, error)) return false;
  std::string temp;
  const int fd = CreateFileBeside(path, 0644, temp);
  if (fd < 0) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  const bool written = WriteAllBytes(fd, text);
  // The rename comes only after the data is complete and closed, so a reader sees the old file or
  // the new one, never a partial one; any failure removes the temporary file.
  if (close(fd) != 0 || !written || std::rename(temp.c_str(), path.c_str()) != 0) {
    error = path + ": " + std::strerror(errno);
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

bool RemoveIfThere(const std::string& path, std::string& error) {
  if (unlink(path.c_str()) == 0) return true;
  // A missing file is no error, but it reports false so that callers refresh caches only when
  // something was really removed.
  if (errno == ENOENT) return false;
  error = path + ": " + std::strerror(errno);
  return false;
}

std::string FindOnPath(const std::string& tool) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    // An empty PATH entry is skipped rather than taken as the current folder.
    if (folder.empty()) continue;
    const std::string candidate = folder + "/" + tool;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

// The caches only speed up what the files already say, so a missing tool is
// no failure; one that cannot be started is.
void RefreshCache(const std::string& tool, const std::string& folder, std::string& error) {
  const std::string program = FindOnPath(tool);
  if (program.empty()) return;
  std::string why;
  // Only the first failure is kept, so `error` names the earliest tool that could not be started.
  if (!StartDetachedProcess(program, {folder}, why) && error.empty()) error = tool + ": " + why;
}

void RefreshCaches(const DesktopIntegration& where, std::string& error) {
  if (!where.refreshcaches) return;
  RefreshCache(kMimeCacheTool, where.datahome + "/mime", error);
  RefreshCache(kDesktopCacheTool, where.datahome + "/applications", error);
}

}  // namespace

std::string DemoCommandBeside(const std::string& executable) {
  const size_t slash = executable.rfind('/');
  // Example: /opt/k/bin/korvix gives /opt/k/bin/korvix-demo; a name with no slash gives the bare
  // command name.
  return (slash == std::string::npos ? std::string() : executable.substr(0, slash + 1)) + kDemoCommandName;
}

std::string DesktopEntryText(const std::string& executable, const std::string& democommand) {
  std::ostringstream text;
  text << "[Desktop Entry]\n"
       << "Type=Application\n"
       << "Name=Korvix\n"
       << "Comment=Operator screens for DAQ Modules\n"
       << "Exec=" << QuoteExec(executable) << " %f\n"
       << "Icon=korvix\n"
       << "Keywords=DAQ;HMI;operator;serial;\n"
       << "MimeType=" << kProjectMimeType << ";\n"
       << "Terminal=false\n"
       << "Categories=Development;Engineering;\n";
  // With no demo command the entry has no Actions key and no action group.
  if (!democommand.empty()) {
    text << "Actions=demo;\n"
         << "\n"
         << "[Desktop Action demo]\n"
         << "Name=Demo on the module simulator\n"
         << "Exec=" << QuoteExec(democommand) << "\n";
  }
  return text.str();
}

std::string MimePackageText() {
  std::ostringstream text;
  text << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
       << "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
       << "  <mime-type type=\"" << kProjectMimeType << "\">\n"
       << "    <comment>Korvix project</comment>\n"
       << "    <glob pattern=\"*.kvx\"/>\n"
       << "  </mime-type>\n"
       << "</mime-info>\n";
  return text.str();
}

bool DesktopReadsInstalledEntry(const std::string& prefix, const char* xdgdatadirs) {
  struct stat info {};
  const std::string share = prefix + "/share";
  if (stat((share + kDesktopEntryFile).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  // An unset or empty variable means the default folders; trailing slashes are trimmed, keeping a
  // lone "/", so /usr/share/ matches the prefix /usr.
  std::stringstream folders(xdgdatadirs && *xdgdatadirs ? xdgdatadirs : kDefaultDataDirs);
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (folder == share) return true;
  }
  return false;
}

std::string DesktopIntegration::DesktopEntryPath() const { return datahome + kDesktopEntryFile; }
std::string DesktopIntegration::MimePackagePath() const { return datahome + kMimePackageFile; }

std::string DefaultDataHome() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // Only an absolute XDG_DATA_HOME is used; a relative one falls back like an unset one.
  if (data && data[0] == '/') return data;
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.local/share";
}

std::string RunningExecutable() {
  std::vector<char> buffer(4096);
  // readlink does not terminate the text, so its length is used; a failure yields an empty path.
  const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  return length > 0 ? std::string(buffer.data(), static_cast<size_t>(length)) : std::string();
}

bool InstallDesktopIntegration(const DesktopIntegration& where, std::string& error) {
  error.clear();
  bool changed = WriteWhenDifferent(where.MimePackagePath(), MimePackageText(), error);
  // A program that runs where it was built has no demo command beside it.
  const std::string demo = DemoCommandBeside(where.executable);
  const std::string entry = DesktopEntryText(where.executable, access(demo.c_str(), X_OK) == 0 ? demo : "");
  // The entry is written only if the MIME package caused no error, yet the caches are still
  // refreshed when the MIME package changed even if the entry then failed.
  if (error.empty()) changed |= WriteWhenDifferent(where.DesktopEntryPath(), entry, error);
  if (changed) RefreshCaches(where, error);
  return error.empty();
}

bool RemoveDesktopIntegration(const DesktopIntegration& where, std::string& error) {
  error.clear();
  bool changed = RemoveIfThere(where.DesktopEntryPath(), error);
  // Both removals are tried even if the first fails; a failure of the second replaces the first's
  // message.
  changed |= RemoveIfThere(where.MimePackagePath(), error);
  if (changed) RefreshCaches(where, error);
  return error.empty();
}

}  // namespace korvix
