/*
 * Drives the modeless editors through the application's own event loop. The fixture shows the main
 * frame, builds the view subsystems and watches whether the frame is blocked, and Play opens an
 * editor in the subsystems' EditorLoop and turns the application's loop until the end callback
 * records how the editor ended. The tests check that an open editor blocks the main window but not
 * an editor nested in it, where the focus goes after a request is served, that a byte arriving on
 * a serial port wakes the waiting loop during a run, and that requests raised by clicks are served
 * on a later turn, not inside the click.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "comms/port_map.h"
#include "document/korvix_doc.h"
#include "modeless_editor_fixture.h"
#include "platform/profile.h"
#include "platform/testing/recording_message_sink.h"
#include "pty_pair.h"
#include "ui/shell/main_frame.h"
#include "ui/view_subsystems.h"

namespace korvix::testing {
namespace {

class ModelessEditorTest : public ::testing::Test {
protected:
  void SetUp() override { frame.show(); }

  EditorLoop& Loop() { return subsystems->Editors(); }
  // Opens the editor and turns the application's loop until it ended.
  EditorEnd Play(ModelessEditorDialog& editor, EditorPass pass) {
    // Stays empty until the end callback fires; the dereference on return relies on TurnUntil
    // having returned because the callback ran.
    std::optional<EditorEnd> end;
    Loop().Open(editor, std::move(pass), [&end](EditorEnd how) { end = how; });
    TurnUntil([&end] { return end.has_value(); });
    return *end;
  }

  MemoryProfile profile;
  CKorvixDoc doc;
  RecordingMessageSink messages;
  CMainFrame frame{profile};
  CViewSubsystems* subsystems = new CViewSubsystems(frame, doc, profile, messages, {});
  // Reports whether the main frame is currently blocked by an open editor.
  BlockWatch mainwindow{frame};
};

TEST_F(ModelessEditorTest, BlocksTheMainWindowMovesTheFocusToCloseAfterAButtonOrDoubleClickAndClosesOnEnter) {
  SampleListEditor editor(&frame, "Script List");
  UserSteps user([&] { editor.CloseEditor(); });
  int added = 0, edited = 0;
  const EditorPass pass{.requests = {{&editor.m_new, [&] { ++added; }}, {&editor.m_edit, [&] { ++edited; }}}};
  user.Then([&] { return editor.isVisible(); },
            [&] {
              EXPECT_TRUE(mainwindow.blocked);
              DoubleClickLine(*editor.list, 1);
            });
  user.Then([&] { return edited == 1; },
            [&] {
              EXPECT_EQ(editor.focusWidget(), editor.closebutton);
              // The focus is put on New first, so the next check shows it was moved back to Close
              // after serving rather than left where the click put it.
              editor.newbutton->setFocus();
              editor.newbutton->click();
            });
  user.Then([&] { return added == 1; },
            [&] {
              EXPECT_EQ(editor.focusWidget(), editor.closebutton);
              PressEnter(editor);
            });

  editor.ShowEditor();
  EXPECT_EQ(Play(editor, pass), EditorEnd::Closed);
  EXPECT_TRUE(user.Done());
  EXPECT_EQ(added, 1);
  EXPECT_EQ(edited, 1);
  EXPECT_FALSE(editor.isVisible());
  EXPECT_FALSE(mainwindow.blocked);
  // One more turn lets the activation change land before checking that the frame is the active
  // window again.
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &frame);
}

TEST_F(ModelessEditorTest, TheMainWindowStaysBlockedUntilTheOutermostOfTwoNestedEditorsCloses) {
  SampleListEditor outer(&frame, "Script List");
  // Watches the outer editor itself: the inner editor must block the main window but leave the
  // outer one usable, so New on the outer editor is still served.
  BlockWatch outerwatch(outer);
  std::unique_ptr<SampleListEditor> inner;
  UserSteps user([&] {
    if (inner) inner->CloseEditor();
    outer.CloseEditor();
  });
  int added = 0;
  const EditorPass outerpass{.requests = {{&outer.m_edit,
                                           [&] {
                                             inner = std::make_unique<SampleListEditor>(&frame, "Script Configuration");
                                             inner->ShowEditor();
                                             // The inner editor gets an empty pass, and its end
                                             // callback expects a normal close.
                                             Loop().Open(*inner, {},
                                                         [](EditorEnd end) { EXPECT_EQ(end, EditorEnd::Closed); });
                                           }},
                                          {&outer.m_new, [&] { ++added; }}}};
  user.Then([&] { return outer.isVisible(); }, [&] { outer.editbutton->click(); });
  user.Then([&] { return inner && inner->isVisible(); },
            [&] {
              EXPECT_TRUE(mainwindow.blocked);
              EXPECT_FALSE(outerwatch.blocked);
              outer.newbutton->click();
              inner->closebutton->click();
            });
  user.Then([&] { return !inner->isVisible(); },
            [&] {
              // With only the inner editor closed, the outer one still holds the main window
              // blocked.
              EXPECT_TRUE(mainwindow.blocked);
              EXPECT_EQ(added, 1);
              outer.closebutton->click();
            });

  outer.ShowEditor();
  EXPECT_EQ(Play(outer, outerpass), EditorEnd::Closed);
  EXPECT_TRUE(user.Done());
  EXPECT_FALSE(mainwindow.blocked);
}

// The run waits while the editor is open, and the editors read the port
// for it.
TEST_F(ModelessEditorTest, AByteOnThePortWakesTheWaitingPassWhileARunIsOn) {
  PtyPair pty;
  // Maps COM port 0 to the slave end of a pseudo-terminal pair, opens it and starts the run loop,
  // so a run is on while the editor waits.
  MapComPort(profile, 0, pty.SlavePath());
  subsystems->RunLoop().Runtime().SelectComPort(0);
  ComLink& link = subsystems->RunLoop().Runtime().Link();
  ASSERT_TRUE(link.OpenComPort(0));
  subsystems->RunLoop().OnRunLoopStart();

  SampleListEditor editor(&frame, "Send/Receive");
  bool gaveup = false;
  // Closes the editor after ten seconds, so a wake that never comes fails on gaveup instead of
  // hanging.
  QTimer::singleShot(10000, &editor, [&] {
    gaveup = true;
    editor.CloseEditor();
  });
  // Sent once the pass is asleep, so nothing but the port can wake it.
  std::thread far([&pty] {
    // 200 ms, long enough for the pass to be waiting before the line arrives.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    pty.Send("A1\r");
  });
  bool heard = false;
  // Runs on each pass; once the line sent by the thread has been received, it posts the close on a
  // zero-delay timer, so the editor closes on a later turn rather than inside the pass.
  const EditorPass pass{.enables = [&] {
    // heard keeps later passes from posting the close a second time.
    if (heard || !link.HasReceived("A1\r")) return;
    heard = true;
    QTimer::singleShot(0, &editor, [&] { editor.CloseEditor(); });
  }};

  editor.ShowEditor();
  EXPECT_EQ(Play(editor, pass), EditorEnd::Closed);
  far.join();
  EXPECT_FALSE(gaveup);
  EXPECT_TRUE(heard);
  subsystems->RunLoop().OnRunLoopHalt();
  // Halting the run must leave the runtime not running.
  EXPECT_FALSE(subsystems->RunLoop().Runtime().IsRunning());
  link.CloseComPort();
}

// An opened editor holds no loop of its own: the application's loop serves
// what its buttons raised, a click without an input event included, and
// ends it once it closed or the application quits.
TEST_F(ModelessEditorTest, AnOpenedEditorIsServedByTheApplicationsLoopAndEndsOnCloseOrQuit) {
  struct Case {
    bool quit;
    EditorEnd end;
  };
  // Once ending by Close and once by a Quit sent to the application, each expecting its matching
  // EditorEnd.
  for (const Case c : {Case{false, EditorEnd::Closed}, Case{true, EditorEnd::Quit}}) {
    SCOPED_TRACE(c.quit);
    SampleListEditor editor(&frame, "Script List");
    int added = 0;
    int enabled = 0;
    std::optional<EditorEnd> end;
    editor.ShowEditor();
    Loop().Open(editor, {.requests = {{&editor.m_new, [&] { ++added; }}}, .enables = [&] { ++enabled; }},
                [&](EditorEnd how) { end = how; });
    EXPECT_TRUE(mainwindow.blocked);
    editor.newbutton->click();
    // The click only raises the request; nothing is served until the loop turns, so added is still
    // 0 right after it.
    EXPECT_EQ(added, 0);
    // Up to 1000 turns, stopping as soon as the request is served.
    for (int turns = 0; turns < 1000 && added == 0; ++turns) QApplication::processEvents();
    EXPECT_EQ(added, 1);
    // By the time the request has been served, enables must have run on at least two passes.
    EXPECT_GE(enabled, 2);
    if (c.quit) {
      QEvent quit(QEvent::Quit);
      QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    } else {
      editor.closebutton->click();
    }
    for (int turns = 0; turns < 1000 && !end; ++turns) QApplication::processEvents();
    EXPECT_EQ(end, c.end);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_FALSE(mainwindow.blocked);
    // Neither ending leaves an editor counted as open in the loop.
    EXPECT_EQ(Loop().OpenEditors(), 0);
  }
}

}  // namespace
}  // namespace korvix::testing
