/*
 * Tests the functions that write and remove a desktop entry and a MIME package under a data
 * folder, the one that starts a program without waiting for it, and the one that tells whether the
 * desktop reads an entry under an install prefix. Each test makes its own ScratchFolder and builds
 * a DesktopIntegration from a data folder and a program path. It then checks the written files
 * through ReadFile, and the error text the functions fill in. Install is called more than once on
 * the same data folder, so the tests also pin down what a repeated call must and must not change.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <chrono>
#include <filesystem>
#include <thread>

#include "app/desktop_integration.h"
#include "app/process_start.h"
#include "scratch_folder.h"

namespace korvix {
namespace {

TEST(DesktopIntegration, InstallsOnceAndRemoves) {
  ScratchFolder folder;
  // The program path holds a space and a dollar sign, so the Exec line checked below shows that
  // the path is quoted and the dollar sign escaped with a backslash.
  const DesktopIntegration where{folder / "data", "/opt/my $tools/korvix", false};
  std::string error;
  ASSERT_TRUE(InstallDesktopIntegration(where, error)) << error;

  const std::string entry = ReadFile(where.DesktopEntryPath());
  EXPECT_NE(entry.find("Exec=\"/opt/my \\$tools/korvix\" %f\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("MimeType=application/x-korvix-project;\n"), std::string::npos);
  const std::string mime = ReadFile(where.MimePackagePath());
  EXPECT_NE(mime.find("<glob pattern=\"*.kvx\"/>"), std::string::npos);
  // The MIME package lies under mime/packages of the data folder and is named after the program.
  EXPECT_EQ(where.MimePackagePath(), folder / "data/mime/packages/korvix.xml");

  // A second start with nothing changed rewrites nothing.
  struct stat before {
  }, after{};
  // A file replaced by a rewrite gets a new inode, so equal inode numbers before and after show
  // that the second Install left the entry in place.
  stat(where.DesktopEntryPath().c_str(), &before);
  ASSERT_TRUE(InstallDesktopIntegration(where, error)) << error;
  stat(where.DesktopEntryPath().c_str(), &after);
  EXPECT_EQ(before.st_ino, after.st_ino);

  // A moved program gets its entry mended.
  const DesktopIntegration moved{where.datahome, "/usr/bin/korvix", false};
  // Same data folder with a new program path: Install must see that the Exec line differs and
  // write the entry again.
  ASSERT_TRUE(InstallDesktopIntegration(moved, error)) << error;
  EXPECT_NE(ReadFile(where.DesktopEntryPath()).find("Exec=\"/usr/bin/korvix\" %f"), std::string::npos);

  // Remove is called twice and must succeed both times, so removing files that are already gone
  // counts as success.
  ASSERT_TRUE(RemoveDesktopIntegration(where, error)) << error;
  EXPECT_FALSE(std::filesystem::exists(where.DesktopEntryPath()));
  EXPECT_FALSE(std::filesystem::exists(where.MimePackagePath()));
  EXPECT_TRUE(RemoveDesktopIntegration(where, error)) << error;
}

// The desktop menu offers the demo where the command is installed beside the
// program, and not for a program that runs where it was built.
TEST(DesktopIntegration, TheDemoCommandBesideTheProgramBecomesTheEntrysAction) {
  ScratchFolder folder;
  const std::string bin = folder / "bin";
  std::filesystem::create_directories(bin);
  // The bin folder exists but holds no korvix-demo yet, so the first entry must carry no Action at
  // all.
  const DesktopIntegration where{folder / "data", bin + "/korvix", false};
  std::string error;
  ASSERT_TRUE(InstallDesktopIntegration(where, error)) << error;
  EXPECT_EQ(ReadFile(where.DesktopEntryPath()).find("Action"), std::string::npos);

  WriteFile(bin + "/korvix-demo", "#!/bin/sh\n");
  // The demo command is taken into account once a file of that name lies beside the program with
  // owner rights set; the next Install then adds the Actions line and a [Desktop Action demo]
  // section quoting its path.
  std::filesystem::permissions(bin + "/korvix-demo", std::filesystem::perms::owner_all);
  ASSERT_TRUE(InstallDesktopIntegration(where, error)) << error;
  const std::string entry = ReadFile(where.DesktopEntryPath());
  EXPECT_NE(entry.find("\nActions=demo;\n"), std::string::npos) << entry;
  EXPECT_NE(
      entry.find("\n\n[Desktop Action demo]\nName=Demo on the module simulator\nExec=\"" + bin + "/korvix-demo\"\n"),
      std::string::npos)
      << entry;
}

TEST(DesktopIntegration, PlantedLinksUnderOldTemporaryNamesAreNotWrittenThrough) {
  ScratchFolder folder;
  const DesktopIntegration where{folder / "data", "/usr/bin/korvix", false};
  WriteFile(folder / "victim", "keep");
  for (const std::string& path : {where.DesktopEntryPath(), where.MimePackagePath()}) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Symlinks to victim sit at the .tmp name beside both the entry and the package; Install must
    // leave victim holding keep and still write a real entry.
    std::filesystem::create_symlink(folder / "victim", path + ".tmp");
  }
  std::string error;
  ASSERT_TRUE(InstallDesktopIntegration(where, error)) << error;
  EXPECT_EQ(ReadFile(folder / "victim"), "keep");
  EXPECT_NE(ReadFile(where.DesktopEntryPath()).find("Exec="), std::string::npos);
}

TEST(DesktopIntegration, UnwritableFolderIsReported) {
  ScratchFolder folder;
  // A plain file at the data folder's path makes every folder creation below it fail, so Install
  // must return false and fill in the error.
  WriteFile(folder / "data", "a file where a folder should be");
  const DesktopIntegration where{folder / "data", "/usr/bin/korvix", false};
  std::string error;
  EXPECT_FALSE(InstallDesktopIntegration(where, error));
  EXPECT_FALSE(error.empty());
}

TEST(ProcessStart, StartsWithoutWaitingAndReportsWhatCannotStart) {
  ScratchFolder folder;
  const std::string mark = folder / "started";
  std::string error;
  // The shell writes yes into the mark file. The call returns before the child has run, so the
  // loop polls up to 500 times at 10 ms, about five seconds.
  ASSERT_TRUE(StartDetachedProcess("/bin/sh", {"-c", "echo yes > '" + mark + "'"}, error)) << error;
  for (int i = 0; i < 500 && ReadFile(mark) != "yes\n"; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(ReadFile(mark), "yes\n");

  // StartDetachedProcess itself must return false for a missing path and for a file without
  // execute rights.
  EXPECT_FALSE(StartDetachedProcess(folder / "missing", {}, error));
  EXPECT_FALSE(error.empty());
  WriteFile(folder / "plain", "not a program");
  EXPECT_FALSE(StartDetachedProcess(folder / "plain", {}, error));
}

TEST(DesktopIntegration, AnInstalledEntryCountsWhereTheDesktopReadsItsPrefix) {
  ScratchFolder folder;
  const std::string prefix = folder / "usr";
  // Two share folders separated by a colon, the second with a trailing slash, so prefix/share is
  // expected to match with that slash present.
  const std::string dirs = folder / "other/share:" + prefix + "/share/";
  EXPECT_FALSE(DesktopReadsInstalledEntry(prefix, dirs.c_str()));  // nothing installed there
  WriteFile(prefix + "/share/applications/korvix.desktop", DesktopEntryText(prefix + "/bin/korvix", ""));
  EXPECT_TRUE(DesktopReadsInstalledEntry(prefix, dirs.c_str()));
  // With only the other share folder listed, the installed entry is not found.
  EXPECT_FALSE(DesktopReadsInstalledEntry(prefix, (folder / "other/share").c_str()));
  // Unset, the desktop reads /usr/local/share and /usr/share only.
  EXPECT_FALSE(DesktopReadsInstalledEntry(prefix, nullptr));
  // An empty list is treated like an unset one.
  EXPECT_FALSE(DesktopReadsInstalledEntry(prefix, ""));
}

}  // namespace
}  // namespace korvix
