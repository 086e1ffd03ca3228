/*
 * Fixture for the page editor: it builds a main frame with its view, the page view and object
 * states over a document, and a CPageEditorUi whose dialogs return fixed answers, then routes the
 * view's input events to that editor. Helpers send mouse presses, moves and releases to the view's
 * viewport and keys to whichever widget holds the focus, so tests go through the same event path
 * as the user. TearDown checks the document's stacking is still valid and detaches the input
 * handler before destroying the editor.
 */
#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include <memory>
#include <optional>

#include "document/kind_traits.h"
#include "document/korvix_doc.h"
#include "editor/stacking.h"
#include "platform/profile.h"
#include "platform/testing/recording_message_sink.h"
#include "ui/shell/korvix_view.h"
#include "ui/shell/main_frame.h"
#include "ui/shell/page_editor_ui.h"
#include "ui/shell/page_editor_view_window.h"

namespace korvix {

// Chart memory hook that ignores every call.
struct NoSampleMemories final : ChartMemoryHook {
  void TransferChartMemory(int, int) override {}
  void RemoveChartMemory(int, int) override {}
  void EmptyChartMemory(int) override {}
};

// The real frame and view, with the page editor installed, driven as the
// user drives them: the clicks land on the viewport, and leave the focus
// where the keys then go.
class PageEditorUiTest : public ::testing::Test {
protected:
  MemoryProfile profile;
  CKorvixDoc doc;
  CMainFrame frame{profile};
  PageEditorViewWindow window{*frame.View()};
  ObjectStates objectstates{doc, frame.View()->State()};
  // The bitmap loader finds no bitmap for any name.
  PageView page{doc, frame.View()->State(), window, [](const std::string&) { return std::optional<Bitmap>(); },
                objectstates};
  RecordingMessageSink messages;
  NoSampleMemories memories;
  PropertyEditors editors;
  // What the position dialog answers; empty unless a test sets it.
  std::optional<int> chosenposition;
  std::unique_ptr<CPageEditorUi> ui;

  void SetUp() override {
    PageDialogs dialogs;
    dialogs.choosePosition = [this](QWidget*, int, int) { return chosenposition; };
    // The colour and bitmap dialogs answer with an empty optional.
    dialogs.chooseColor = [](QWidget*, int) { return std::optional<int>(); };
    dialogs.chooseBitmap = [](QWidget*, const std::string&) { return std::optional<std::string>(); };
    ui = std::make_unique<CPageEditorUi>(frame, doc, page, window, messages, memories, editors, dialogs);
    // Every view event goes to the editor; the lambda reads ui when called, so it has to be
    // detached before ui is reset.
    frame.View()->SetInputHandler([this](QEvent* event) { return ui->OnViewEvent(event); });
    frame.InsertStartupMenuItems();
    frame.show();
    frame.activateWindow();
    // Keys and clicks need the frame active, so setup waits until it is.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
  }

  void TearDown() override {
    EXPECT_TRUE(StackingIsValid(doc));
    // Detached before ui is destroyed, so no event reaches a freed editor.
    frame.View()->SetInputHandler(nullptr);
    ui.reset();
  }

  ViewState& View() { return frame.View()->State(); }
  QWidget* Viewport() { return frame.View()->viewport(); }

  void Trigger(CommandId id) {
    QAction* action = frame.CommandAction(id);
    ASSERT_NE(action, nullptr) << id;
    action->trigger();
  }

  // Takes the new object's index as the kind's count minus one, which holds when the place command
  // appended it: with three of that kind after placing, the result is index 2.
  ScreenObject Place(ScreenObjectKind kind) {
    Trigger(PlaceCommand(kind));
    int count = 0;
    VisitKind(kind, [&](auto tag) { count = ListOf<decltype(tag)::value>(doc).Count(); });
    return {kind, count - 1};
  }

  Rect RectOf(ScreenObject object) { return ui->Editor().ObjectRect(object); }

  void Mouse(QEvent::Type type, Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers modifiers = {}) {
    switch (type) {
      case QEvent::MouseButtonPress: QTest::mousePress(Viewport(), button, modifiers, at); break;
      case QEvent::MouseButtonRelease: QTest::mouseRelease(Viewport(), button, modifiers, at); break;
      case QEvent::MouseButtonDblClick: QTest::mouseDClick(Viewport(), button, modifiers, at); break;
      default: FAIL() << "not a button event: " << type;
    }
  }
  void Press(QPoint at, Qt::KeyboardModifiers modifiers = {}) {
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, at, modifiers);
  }
  void Release(QPoint at) { Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, at); }
  void MoveTo(QPoint at) {
    // Sent as an event so that the left button shows as held during the move.
    QMouseEvent event(QEvent::MouseMove, QPointF(at), QPointF(Viewport()->mapToGlobal(at)), Qt::NoButton,
                      Qt::LeftButton, {});
    QApplication::sendEvent(Viewport(), &event);
  }
  void Click(QPoint at, Qt::KeyboardModifiers modifiers = {}) {
    Press(at, modifiers);
    Release(at);
  }
  // Passes through the midpoint before the end, so the editor sees a move between press and
  // release.
  void Drag(QPoint from, QPoint to) {
    Press(from);
    MoveTo((from + to) / 2);
    MoveTo(to);
    Release(to);
  }
  // Typed into whatever holds the focus.
  void Key(Qt::Key key) {
    // Keys go to the focused widget, as for the user; having no focused widget fails the test.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key);
  }

  // Centre of the rectangle: for left 10 and width 20, x is 20.
  static QPoint Inside(const Rect& r) { return {r.left + Width(r) / 2, r.top + Height(r) / 2}; }
  // Two pixels inside the bottom-right corner.
  static QPoint BottomRightHandle(const Rect& r) { return {r.right - 2, r.bottom - 2}; }
  static QPoint RightHandle(const Rect& r) { return {r.right - 2, (r.top + r.bottom) / 2}; }
};

}  // namespace korvix
