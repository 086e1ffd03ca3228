/*
 * Tests the scripts export run through TextFileRequests. The export works in slices on the event
 * loop and keeps a busy dialog under the main window until it ends. A cancel in the first slice
 * leaves the old file, while an export left to finish writes the fixture's contents. The editor
 * class records whether the requests disabled it.
 */
#include "ui/automation/text_file_request.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

#include "platform/testing/recording_message_sink.h"
#include "text_file_projects.h"
#include "ui/kit/system_busy_dlg.h"

namespace korvix {
namespace {

// Always reports itself open; `enabled` records the last disable or enable call.
class Editor final : public ModelessEditor {
public:
  bool IsOpen() const override { return true; }
  void DisableWindow() override { enabled = false; }
  void EnableWindowAndFocus() override { enabled = true; }
  void DestroyWindow() override {}
  bool enabled = true;
};

class TextFileRequestsTest : public ::testing::Test {
protected:
  // Runs the loop until the export ended; the first slice runs only once
  // the loop had its turn.
  void ExportAndWait(const std::function<void(CSystemBusyDlg&)>& underway) {
    bool ended = false;
    m_requests.Export(ScriptsExport(m_doc), [&] { ended = true; });
    // The busy dialog exists as soon as Export returns, so `underway` acts before any slice has
    // run.
    if (auto* busy = m_main.findChild<CSystemBusyDlg*>()) underway(*busy);
    // The loop is capped at 1000 turns, so an export that never ends fails the test instead of
    // hanging it.
    for (int turns = 0; !ended && turns < 1000; ++turns) QApplication::processEvents();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(m_editor.enabled);
    EXPECT_EQ(m_main.findChild<CSystemBusyDlg*>(), nullptr);
  }

  testing::ScratchFolder m_folder;
  QMainWindow m_main;
  RecordingMessageSink m_sink;
  Editor m_editor;
  CKorvixDoc m_doc = testing::EveryStepProject();
  std::string m_path = (m_folder / kScriptsFileName).string();
  TextFileRequests m_requests{m_editor, &m_main, m_sink, m_path};
};

TEST_F(TextFileRequestsTest, ACancelledExportKeepsTheOldFileAndAFinishedOneReplacesIt) {
  m_main.show();
  testing::WriteBytes(m_path, "old");

  // A Yes is queued as the sink's next answer before each export.
  m_sink.answers.push_back(MessageResult::Yes);
  ExportAndWait([](CSystemBusyDlg& busy) {
    EXPECT_EQ(busy.findChild<QLabel*>()->text(), "Exporting files, please wait.");
    busy.findChild<QPushButton*>()->click();
  });
  // Cancelling before the first slice keeps the file's old bytes.
  EXPECT_EQ(testing::ReadBytes(m_path), "old");

  m_sink.answers.push_back(MessageResult::Yes);
  ExportAndWait([](CSystemBusyDlg&) {});
  EXPECT_EQ(testing::ReadBytes(m_path), testing::Fixture("every-step.Scripts.txt"));
}

}  // namespace
}  // namespace korvix
