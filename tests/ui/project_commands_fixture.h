/*
 * Runs a whole CKorvixApp inside a scratch folder. The constructor points the XDG config and data
 * homes and the shell environment's folders below that folder, and creates the folders.
 * MakeProject and TextBoxesIn write and read project files directly, apart from any app. Start
 * builds an app on the fixture's shared profile, message sink, clock, dialogs and environment, and
 * records InitInstance's result in started. Because the profile outlives each app, a later Start
 * sees what an earlier app stored there.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "document/project_file.h"
#include "fake_shell_dialogs.h"
#include "platform/profile.h"
#include "platform/testing/fake_clocks.h"
#include "platform/testing/recording_message_sink.h"
#include "scratch_folder.h"
#include "ui/korvix_app.h"

namespace korvix {

// The whole program in a private folder, with the shell's questions
// answered from queues: its File menu and whatever it opens.
class ProjectCommandsFixture : public ::testing::Test {
protected:
  ProjectCommandsFixture() {
    // The last argument of 1 overwrites any value already set.
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    clock.now.dayofyear = 200;
    // Sets the stored last update day to the clock's day of 200.
    profile.WriteProfileInt("Configuration", "LastUpdateDay", 200);
    profile.WriteProfileString("Configuration", "InfoVersion", "15.3");
    env.currentdir = folder / "install";
    env.homedir = folder / "home";
    env.datahome = folder / "data";
    env.executable = "/usr/bin/korvix";
    env.refreshdesktopcaches = false;
    env.samplesfolder = folder / "share/korvix/samples";
    std::filesystem::create_directories(env.currentdir);
    std::filesystem::create_directories(env.samplesfolder);
    std::filesystem::create_directories(env.homedir);
  }

  // A project with `textboxes` Text Boxes and the given lock.
  std::string MakeProject(const std::string& path, int textboxes, int lockon = 0, const std::string& password = "") {
    CKorvixDoc doc;
    for (int i = 0; i < textboxes; ++i) doc.m_textboxes.Add();
    doc.m_lockon = lockon;
    doc.m_lockpassword = password;
    // EXPECT rather than ASSERT, so the path is still returned when saving fails.
    EXPECT_TRUE(SaveProjectFile(doc, path).ok);
    return path;
  }

  int TextBoxesIn(const std::string& path) {
    CKorvixDoc doc;
    EXPECT_TRUE(OpenProjectFile(path, doc).Ok()) << path;
    return doc.m_textboxes.Count();
  }

  std::unique_ptr<CKorvixApp> Start(const std::vector<std::string>& arguments) {
    auto app = std::make_unique<CKorvixApp>(profile, messages, clock, dialogs, env);
    // started always holds the result of the most recent Start.
    started = app->InitInstance(arguments);
    return app;
  }

  void Modify(CKorvixApp& app) {
    app.Document().m_textboxes.Add();
    app.Document().SetModifiedFlag();
  }

  ScratchFolder folder;
  MemoryProfile profile;
  RecordingMessageSink messages;
  FakeWallClock clock;
  FakeShellDialogs dialogs;
  ShellEnvironment env;
  bool started = false;
};

}  // namespace korvix
