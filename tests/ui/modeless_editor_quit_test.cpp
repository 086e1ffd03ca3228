/*
 * Checks that a Quit sent to the application while two editors are nested ends both of them with
 * EditorEnd::Quit, serves none of the requests clicked just before it, hides both editors,
 * unblocks the main window and reaches the application object exactly once. QuitCount counts Quit
 * events aimed at the application through an application-wide event filter, so a Quit that the
 * editor loop delivered again would raise the count. The outer pass opens the inner editor from
 * its edit request, and the last user step clicks buttons in both editors and sends the Quit with
 * no turn of the loop in between.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QEvent>

#include <memory>
#include <optional>

#include "document/korvix_doc.h"
#include "modeless_editor_fixture.h"
#include "platform/profile.h"
#include "platform/testing/recording_message_sink.h"
#include "ui/shell/main_frame.h"
#include "ui/view_subsystems.h"

// A program of its own: the quit ends Qt's event loops for the rest of the
// process.
namespace korvix::testing {
namespace {

class QuitCount final : public QObject {
public:
  // Installed on the application object, so the filter sees events for every object, the Quit sent
  // straight to the application included.
  QuitCount() { QCoreApplication::instance()->installEventFilter(this); }
  int seen = 0;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only Quit events whose target is the application itself are counted.
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance()) ++seen;
    // Returning false lets the Quit go on to the application, so counting never changes what the
    // program does.
    return false;
  }
};

TEST(ModelessEditorQuit, AQuitEndsNestedEditorsFromTheInsideOutServingNothingAndReachesTheProgramOnce) {
  MemoryProfile profile;
  CKorvixDoc doc;
  RecordingMessageSink messages;
  CMainFrame frame(profile);
  auto* subsystems = new CViewSubsystems(frame, doc, profile, messages, {});
  BlockWatch mainwindow(frame);
  frame.show();

  SampleListEditor outer(&frame, "Script List");
  std::unique_ptr<SampleListEditor> inner;
  // Closes whichever editors exist, the inner one first.
  UserSteps user([&] {
    if (inner) inner->CloseEditor();
    outer.CloseEditor();
  });
  EditorLoop& loop = subsystems->Editors();
  int served = 0;
  EditorEnd innerend = EditorEnd::Closed;
  // Every request and writeback in both passes only bumps served, apart from the outer edit
  // request, which opens the nested editor in the same loop; any one of them running makes served
  // nonzero.
  const EditorPass outerpass{
      .requests = {{&outer.m_edit,
                    [&] {
                      inner = std::make_unique<SampleListEditor>(&frame, "Script Configuration");
                      inner->ShowEditor();
                      loop.Open(*inner,
                                {.requests = {{&inner->m_copy, [&] { ++served; }}}, .writeback = [&] { ++served; }},
                                [&](EditorEnd end) { innerend = end; });
                    }},
                   {&outer.m_new, [&] { ++served; }}},
      .writeback = [&] { ++served; }};
  QuitCount quits;
  user.Then([&] { return outer.isVisible(); }, [&] { outer.editbutton->click(); });
  user.Then([&] { return inner && inner->isVisible(); },
            [&] {
              // New, Copy and the Quit come in one step: the requests are raised, but the Quit
              // arrives before a turn could serve them, which is why served must stay 0.
              outer.newbutton->click();
              inner->copybutton->click();
              QEvent quit(QEvent::Quit);
              QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
            });

  outer.ShowEditor();
  std::optional<EditorEnd> outerend;
  loop.Open(outer, outerpass, [&](EditorEnd end) { outerend = end; });
  TurnUntil([&] { return outerend.has_value(); });
  EXPECT_EQ(outerend, EditorEnd::Quit);
  EXPECT_EQ(innerend, EditorEnd::Quit);
  EXPECT_EQ(served, 0);
  EXPECT_FALSE(inner->isVisible());
  EXPECT_FALSE(outer.isVisible());
  EXPECT_FALSE(mainwindow.blocked);

  // Nothing held the quit back: it was the program's at once, and only once.
  EXPECT_EQ(quits.seen, 1);
  // An extra turn would deliver any Quit the editors had posted again; the count must still be
  // one.
  QCoreApplication::processEvents();
  EXPECT_EQ(quits.seen, 1);
}

}  // namespace
}  // namespace korvix::testing
