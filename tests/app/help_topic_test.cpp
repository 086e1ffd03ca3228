/*
 * Tests how the program finds its install layout from its own path, and how help pages are looked
 * up within a help folder. LayoutOf takes the running program's path and a BuildTree that pairs a
 * build folder with a source folder. A program inside that build folder reads help and samples
 * from the sources; a program anywhere else counts as installed under the parent of its bin
 * folder. The HelpTopic fixture builds a help folder under a prefix; the tests then check the
 * status from LookUpHelpTopic, the path from HelpTopicFile and the text from HelpLookupMessage for
 * each page.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "app/help_topic.h"
#include "app/install_layout.h"
#include "scratch_folder.h"

namespace korvix {
namespace {

TEST(InstallLayout, AnInstalledProgramLooksBesideItsBinFolderAndOneRunWhereItWasBuiltInItsSources) {
  ScratchFolder folder;
  std::filesystem::create_directories(folder / "build/src/ui");
  // Only the build folder is created, because it is compared by its real path below; the source
  // folder is never touched.
  const BuildTree built{folder / "build/src/ui", folder / "source"};

  // The prefix is the parent of the bin folder, /opt/korvix 2, with the space kept, and help,
  // samples and the label printer all hang below it.
  const InstallLayout installed = LayoutOf("/opt/korvix 2/bin/korvix", built);
  EXPECT_TRUE(installed.installed);
  EXPECT_EQ(installed.prefix, "/opt/korvix 2");
  EXPECT_EQ(installed.help.folder, "/opt/korvix 2/share/korvix/help");
  EXPECT_EQ(installed.help.prefix, "/opt/korvix 2");
  EXPECT_EQ(installed.samplesfolder, "/opt/korvix 2/share/korvix/samples");
  EXPECT_EQ(installed.labelprinter, "/opt/korvix 2/libexec/korvix/korvix-print-label");
  EXPECT_EQ(InstalledHelpFolder("/usr/bin/korvix"), "/usr/share/korvix/help");

  // Run from the build folder, help and samples come from the source folder (Samples with a
  // capital S), while the label printer comes from beside the program.
  const InstallLayout uninstalled = LayoutOf(folder / "build/src/ui/korvix", built);
  EXPECT_FALSE(uninstalled.installed);
  EXPECT_EQ(uninstalled.help.folder, folder / "source/help");
  // The help prefix here is the source folder, so help pages are bounded by the sources rather
  // than by an install prefix.
  EXPECT_EQ(uninstalled.help.prefix, folder.Path() + "/source");
  EXPECT_EQ(uninstalled.samplesfolder, folder / "source/Samples");
  EXPECT_EQ(uninstalled.labelprinter, folder / "build/src/ui/korvix-print-label");

  // The build folder is known by its real path, as the running program is.
  std::filesystem::create_directory_symlink(folder / "build", folder / "linked");
  // linked names the same build folder through a symlink; comparing real paths must still find the
  // program uninstalled.
  const BuildTree linked{folder / "linked/src/ui", folder / "source"};
  EXPECT_FALSE(LayoutOf(folder / "build/src/ui/korvix", linked).installed);
  // A copy of the built program elsewhere is an installed one.
  EXPECT_TRUE(LayoutOf(folder / "build/src/korvix", built).installed);
  // An empty BuildTree matches no folder, so any program counts as installed.
  EXPECT_TRUE(LayoutOf(folder / "build/src/ui/korvix", BuildTree{}).installed);
}

class HelpTopic : public ::testing::Test {
protected:
  // Pages: index.html and DataWindow.htm are plain files, Secret.htm links outside the help
  // folder, Alias.htm is a relative link to DataWindow.htm, and Folder.htm is a directory.
  HelpTopic() {
    WriteFile(place.folder + "/index.html", "<html/>");
    WriteFile(place.folder + "/DataWindow.htm", "<html/>");
    WriteFile(folder / "outside/secret.htm", "secret");
    std::filesystem::create_symlink(folder / "outside/secret.htm", place.folder + "/Secret.htm");
    std::filesystem::create_symlink("DataWindow.htm", place.folder + "/Alias.htm");
    std::filesystem::create_directories(place.folder + "/Folder.htm");
  }

  ScratchFolder folder;
  // The help folder lies at usr/share/korvix/help under the prefix usr, as for an installed
  // program.
  const HelpPlace place{folder / "usr/share/korvix/help", folder / "usr"};
};

TEST_F(HelpTopic, FindsOnlyPagesThatLieInTheHelpFolderWithinThePrefix) {
  const struct {
    const char* page;
    HelpLookupStatus status;
    const char* looked;  // the page name looked for
  } cases[] = {
      {"", HelpLookupStatus::Found, "index.html"},
      {"DataWindow.htm", HelpLookupStatus::Found, "DataWindow.htm"},
      {"Alias.htm", HelpLookupStatus::Found, "Alias.htm"},
      {"Missing.htm", HelpLookupStatus::NoPage, "Missing.htm"},
      {"Folder.htm", HelpLookupStatus::NoPage, "Folder.htm"},
      {"Secret.htm", HelpLookupStatus::PageOutside, "Secret.htm"},
      {"../../../bin/korvix", HelpLookupStatus::NotAPageName, "../../../bin/korvix"},
      {"..", HelpLookupStatus::NotAPageName, ".."},
      {".", HelpLookupStatus::NotAPageName, "."},
      {"/etc/passwd", HelpLookupStatus::NotAPageName, "/etc/passwd"},
  };
  // The empty page name stands for index.html, and every name looked for is reported back in
  // lookup.page, even the ones refused as not page names.
  for (const auto& c : cases) {
    const HelpLookup lookup = LookUpHelpTopic(place, c.page);
    EXPECT_EQ(lookup.status, c.status) << c.page;
    EXPECT_EQ(lookup.page, c.looked) << c.page;
    // HelpTopicFile gives a path only for Found and an empty string otherwise; the path is joined,
    // not resolved, so Alias.htm keeps its own name.
    EXPECT_EQ(HelpTopicFile(place, c.page), c.status == HelpLookupStatus::Found ? place.folder + "/" + c.looked : "")
        << c.page;
    const std::string message = HelpLookupMessage(place, lookup);
    if (c.status == HelpLookupStatus::Found) {
      EXPECT_EQ(message, "") << c.page;
    } else {
      // Which page, and where it was looked for.
      EXPECT_NE(message.find("\"" + std::string(c.looked) + "\""), std::string::npos) << message;
      // Every failure message names both the page in quotes and the folder it was looked for in.
      EXPECT_NE(message.find(place.folder), std::string::npos) << message;
    }
  }
  // For a page that leads outside, the message also names where the link leads, here
  // folder/outside/secret.htm.
  EXPECT_NE(HelpLookupMessage(place, LookUpHelpTopic(place, "Secret.htm")).find(folder / "outside/secret.htm"),
            std::string::npos);
}

TEST_F(HelpTopic, AFolderThatIsMissingOrLeadsOutOfThePrefixIsTold) {
  // A help folder that does not exist gives NoFolder, and the message ends with the system error
  // text, shown in full below.
  const HelpPlace missing{folder / "usr/share/korvix/nohelp", place.prefix};
  const HelpLookup nofolder = LookUpHelpTopic(missing, "DataWindow.htm");
  EXPECT_EQ(nofolder.status, HelpLookupStatus::NoFolder);
  EXPECT_EQ(HelpLookupMessage(missing, nofolder),
            "The help page \"DataWindow.htm\" cannot be shown.\nKorvix looked for it in " + missing.folder +
                ", which is not there: No such file or directory.\n");

  WriteFile(folder / "usr/share/korvix/file", "not a folder");
  // A file in the folder's place also gives NoFolder, even for the start page.
  EXPECT_EQ(LookUpHelpTopic({folder / "usr/share/korvix/file", place.prefix}, "").status, HelpLookupStatus::NoFolder);

  // A help folder linked to pages elsewhere: not even its start page.
  std::filesystem::create_directory_symlink(folder / "outside", folder / "usr/share/korvix/linked");
  // linked is a symlink to the outside folder, so its real path leaves the prefix and even a page
  // that is there gets FolderOutside.
  const HelpPlace linked{folder / "usr/share/korvix/linked", place.prefix};
  const HelpLookup outside = LookUpHelpTopic(linked, "secret.htm");
  EXPECT_EQ(outside.status, HelpLookupStatus::FolderOutside);
  const std::string message = HelpLookupMessage(linked, outside);
  EXPECT_NE(message.find(folder / "outside"), std::string::npos) << message;
  // The message names both the real folder and the prefix it falls outside of.
  EXPECT_NE(message.find("outside " + place.prefix), std::string::npos) << message;
  // Within the prefix a linked folder is as good as the folder itself.
  std::filesystem::create_directory_symlink(place.folder, folder / "usr/share/korvix/samehelp");
  // A symlink to the real help folder resolves within the prefix, so the start page is found
  // through it.
  EXPECT_EQ(LookUpHelpTopic({folder / "usr/share/korvix/samehelp", place.prefix}, "").status, HelpLookupStatus::Found);
}

TEST_F(HelpTopic, AFolderOrPageTheUserMayNotReadIsTold) {
  // Permission bits do not stop root from reading, so these expectations could not hold under
  // root.
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  // Mode 0 on a page gives PageUnreadable, while the folder itself is still readable.
  chmod((place.folder + "/DataWindow.htm").c_str(), 0);
  EXPECT_EQ(LookUpHelpTopic(place, "DataWindow.htm").status, HelpLookupStatus::PageUnreadable);
  // Mode 0 on the folder; it is set back to 0755 right after the lookup, before any check, so that
  // the scratch folder can still be listed and removed.
  chmod(place.folder.c_str(), 0);
  const HelpLookup lookup = LookUpHelpTopic(place, "");
  chmod(place.folder.c_str(), 0755);
  EXPECT_EQ(lookup.status, HelpLookupStatus::FolderUnreadable);
  EXPECT_NE(HelpLookupMessage(place, lookup).find("Permission denied"), std::string::npos);
}

}  // namespace
}  // namespace korvix
