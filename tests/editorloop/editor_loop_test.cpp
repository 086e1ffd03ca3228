/*
 * Tests the loop that runs modeless editors alongside the communication link. Each editor opens
 * with a pass: request flags, each paired with the work it triggers, plus an enables callback and
 * a writeback callback. A serve runs the raised requests in the pass's order and clears their
 * flags, then calls enables. Once the editor reports that it is closed, writeback runs and its
 * window is destroyed, while a quit destroys windows without serving or storing anything. The
 * fixture fakes the editors, message sink and serial port, and Play feeds user steps one at a
 * time, each followed by a port read and a serve.
 */
#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../comms/fake_com_link_host.h"
#include "comms/com_link.h"
#include "editorloop/editor_loop.h"
#include "platform/profile.h"
#include "platform/testing/fake_clocks.h"
#include "texts/number_texts.h"

namespace korvix::testing {
namespace {

using Log = std::vector<std::string>;

// Logs each window call under its name. A test closes the editor by setting m_open to 0, and
// m_held records the last value passed to HoldRequests.
class LoggedEditor final : public ModelessEditor {
public:
  LoggedEditor(std::string name, Log& log) : m_name(std::move(name)), m_log(log) {}
  int m_open = 1;
  bool IsOpen() const override { return m_open == 1; }
  void DisableWindow() override { m_log.push_back(m_name + " disabled"); }
  void EnableWindowAndFocus() override { m_log.push_back(m_name + " enabled"); }
  void DestroyWindow() override { m_log.push_back(m_name + " destroyed"); }
  void HoldRequests(bool held) override { m_held = held; }
  bool m_held = false;

private:
  std::string m_name;
  Log& m_log;
};

// Logs only the message text and always answers Ok, so no test ever waits on a reply.
class LoggedSink final : public MessageSink {
public:
  explicit LoggedSink(Log& log) : m_log(log) {}

protected:
  MessageResult Present(const std::string&, const std::string& text, MessageIcon, MessageButtons) override {
    m_log.push_back("message " + text);
    return MessageResult::Ok;
  }

private:
  Log& m_log;
};

// Each ReadByte call increments the shared counter and returns nothing, so every port read the
// loop makes shows up as exactly one count.
class CountingPort final : public SerialPort {
public:
  explicit CountingPort(int& reads) : m_reads(reads) {}
  bool Open(const std::string&) override { return true; }
  bool IsOpen() const override { return true; }
  SerialRead ReadByte(uint8_t&) override {
    ++m_reads;
    return SerialRead::Nothing;
  }
  bool Write(const std::string&) override { return true; }
  bool WaitReadable(std::chrono::microseconds) override { return false; }
  void Purge() override {}
  void Close() override {}

private:
  int& m_reads;
};

class EditorLoopTest : public ::testing::Test {
protected:
  // Opens port 0 so the link has a port to read from; the popup closer writes to the log, so tests
  // can see when a popup is closed relative to a message.
  void SetUp() override {
    ASSERT_TRUE(link.OpenComPort(0));
    sink.SetPopupCloser([this] { log.push_back("popup closed"); });
  }

  // What the user does while the editors wait, one step between two serves.
  void Then(std::function<void()> step) { steps.push_back(std::move(step)); }
  // Opens the editor and plays the steps as the program's loop would: after
  // each step the port is read and the editors served. A test that forgets
  // to close its editors fails instead of hanging.
  EditorEnd Play(ModelessEditor& editor, EditorPass pass) {
    // Set by the end callback; Play stops as soon as it holds a value.
    std::optional<EditorEnd> end;
    loop.Open(editor, std::move(pass), [&end](EditorEnd how) { end = how; });
    while (!end && !steps.empty()) {
      // The step is moved out and popped before it runs, so steps holds exactly the steps not yet
      // played when Play returns.
      const std::function<void()> step = std::move(steps.front());
      steps.pop_front();
      step();
      loop.ReadPort();
      loop.Serve();
    }
    if (!end) {
      ADD_FAILURE() << "the editor waited past the last step";
      loop.Quit();
    }
    // After a reported failure the loop was told to quit, so Quit is returned to match.
    return end.value_or(EditorEnd::Quit);
  }
  void QuitArrives() { loop.Quit(); }
  // Builds a request on the given flag whose work only writes the name to the log.
  EditorRequest Logged(int& flag, const std::string& name) {
    return {&flag, [this, name] { log.push_back(name); }};
  }

  Log log;
  FakeComLinkHost host;
  LoggedSink sink{log};
  FakeMillisecondClock clock;
  MemoryProfile profile;
  NumberTexts numbers;
  int reads = 0;
  // Every port the link opens is a CountingPort sharing the fixture's read counter.
  ComLink link{
      PeersOf(host), host.run, sink, clock, profile, numbers, [this] { return std::make_unique<CountingPort>(reads); }};
  std::deque<std::function<void()>> steps;
  // Declared last, so the link and sink it refers to already exist when it is built.
  EditorLoop loop{link, sink};
};

TEST_F(EditorLoopTest, ServesRaisedRequestsInTheEditorsOrderThenSetsTheButtonsAndStoresOnClose) {
  LoggedEditor editor("list", log);
  int add = 0, edit = 0, remove = 0;
  const EditorPass pass{.requests = {Logged(add, "add"), Logged(edit, "edit"), Logged(remove, "delete")},
                        .enables = [this] { log.push_back("enables"); },
                        .writeback = [this] { log.push_back("writeback"); }};
  // Add and delete are raised together; the serve runs them in the pass's order, add before
  // delete, and leaves edit alone.
  Then([&] { remove = add = 1; });
  Then([&] { editor.m_open = 0; });

  EXPECT_EQ(Play(editor, pass), EditorEnd::Closed);
  // The first "enables" comes from opening the editor. Closing it runs writeback and destroys the
  // window, but calls enables no more.
  EXPECT_EQ(log, (Log{"enables", "add", "delete", "enables", "writeback", "list destroyed"}));
  // Every flag that was served is cleared back to 0.
  EXPECT_EQ(add + edit + remove, 0);
  EXPECT_EQ(loop.OpenEditors(), 0);
}

TEST_F(EditorLoopTest, ARequestThatClosesTheEditorEndsItWithoutWaitingAgain) {
  LoggedEditor editor("configuration", log);
  int closerequest = 0;
  const EditorPass pass{.requests = {{&closerequest, [&] { editor.m_open = 0; }}},
                        .writeback = [this] { log.push_back("writeback"); }};
  Then([&] { closerequest = 1; });

  EXPECT_EQ(Play(editor, pass), EditorEnd::Closed);
  // The editor ended during the serve that followed its only step, without waiting for another.
  EXPECT_TRUE(steps.empty());
  // This pass has no enables callback, so only writeback and the destroy are logged.
  EXPECT_EQ(log, (Log{"writeback", "configuration destroyed"}));
}

TEST_F(EditorLoopTest, AQuitEndsTheEditorAtOnceServingAndStoringNothing) {
  LoggedEditor editor("list", log);
  int add = 0;
  const EditorPass pass{.requests = {Logged(add, "add")}, .writeback = [this] { log.push_back("writeback"); }};
  Then([&] {
    add = 1;
    // The quit comes before the serve of this step, so add is never run and its flag stays raised.
    QuitArrives();
  });

  EXPECT_EQ(Play(editor, pass), EditorEnd::Quit);
  // A quit skips writeback and only destroys the window.
  EXPECT_EQ(log, (Log{"list destroyed"}));
  EXPECT_EQ(add, 1);
}

TEST_F(EditorLoopTest, AQuitInANestedEditorEndsEveryOpenEditorFromTheInsideOut) {
  LoggedEditor outer("list", log), inner("configuration", log);
  int edit = 0, add = 0, innerdelete = 0;
  EditorEnd innerend = EditorEnd::Closed;
  const EditorPass innerpass{.requests = {Logged(innerdelete, "inner delete")},
                             .writeback = [this] { log.push_back("inner writeback"); }};
  const EditorPass outerpass{
      .requests = {{&edit, [&] { loop.Open(inner, innerpass, [&](EditorEnd end) { innerend = end; }); }},
                   Logged(add, "add")},
      .writeback = [this] { log.push_back("outer writeback"); }};
  Then([&] { edit = 1; });
  Then([&] {
    add = innerdelete = 1;
    // The quit arrives while both editors have raised flags, so neither flag is served.
    QuitArrives();
  });

  EXPECT_EQ(Play(outer, outerpass), EditorEnd::Quit);
  EXPECT_EQ(innerend, EditorEnd::Quit);
  // The inner editor is destroyed before the outer one, and neither one's writeback runs.
  EXPECT_EQ(log, (Log{"configuration destroyed", "list destroyed"}));
  EXPECT_EQ(loop.OpenEditors(), 0);

  // An editor opened after the quit runs as usual.
  LoggedEditor next("variables", log);
  Then([&] { next.m_open = 0; });
  EXPECT_EQ(Play(next, {}), EditorEnd::Closed);
}

TEST_F(EditorLoopTest, FlagsRaisedInTheOuterEditorWhileTheInnerRunsAreServedOnceItClosed) {
  LoggedEditor outer("list", log), inner("configuration", log);
  int edit = 0, remove = 0, innercopy = 0;
  const EditorPass innerpass{.requests = {Logged(innercopy, "inner copy")}};
  const EditorPass outerpass{.requests = {{&edit,
                                           [&] {
                                             log.push_back("edit");
                                             inner.m_open = 1;
                                             loop.Open(inner, innerpass, [&](EditorEnd end) {
                                               EXPECT_EQ(end, EditorEnd::Closed);
                                               EXPECT_EQ(loop.OpenEditors(), 1);
                                             });
                                           }},
                                          Logged(remove, "delete")}};
  Then([&] { edit = 1; });
  // While the inner editor is open, only its own requests are served, so the outer flags stay
  // raised.
  Then([&] {
    EXPECT_EQ(loop.OpenEditors(), 2);
    remove = edit = 1;
    innercopy = 1;
  });
  // Closing the inner editor resumes the outer pass after the request that opened it, so delete is
  // served now and edit waits for the next serve.
  Then([&] { inner.m_open = 0; });
  // The serve after this step finds edit still raised, logs it and opens the inner editor again.
  Then([&] { EXPECT_EQ(log.back(), "delete"); });
  Then([&] { inner.m_open = 0; });
  Then([&] { outer.m_open = 0; });

  EXPECT_EQ(Play(outer, outerpass), EditorEnd::Closed);
  // Edit comes first in the pass, yet delete is served before the second edit, because of the
  // resume order traced above.
  EXPECT_EQ(log, (Log{"edit", "inner copy", "configuration destroyed", "delete", "edit", "configuration destroyed",
                      "list destroyed"}));
}

// An editor is held exactly while one opened from it is open, so that it
// can refuse requests that would be served only after the inner one moved
// its selection; each is released before its opener's work goes on.
TEST_F(EditorLoopTest, AnEditorIsHeldWhileOneOpenedFromItIsOpen) {
  LoggedEditor list("list", log), configuration("configuration", log), variables("variables", log);
  int edit = 0, variablesrequest = 0;
  // Records whether list and configuration were held when each inner editor's end callback ran.
  std::vector<std::pair<bool, bool>> atend;  // list and configuration held when an inner one ended
  const EditorPass variablespass{};
  const EditorPass configurationpass{.requests = {{&variablesrequest, [&] {
                                                     loop.Open(variables, variablespass, [&](EditorEnd) {
                                                       atend.emplace_back(list.m_held, configuration.m_held);
                                                     });
                                                   }}}};
  const EditorPass listpass{.requests = {{&edit, [&] {
                                            loop.Open(configuration, configurationpass, [&](EditorEnd) {
                                              atend.emplace_back(list.m_held, configuration.m_held);
                                            });
                                          }}}};
  // Nothing has been opened from the list yet, so it is not held.
  Then([&] {
    EXPECT_FALSE(list.m_held);
    edit = 1;
  });
  Then([&] {
    EXPECT_TRUE(list.m_held);
    EXPECT_FALSE(configuration.m_held);
    variablesrequest = 1;
  });
  // Both openers are held while variables is open; the innermost editor itself is never held.
  Then([&] {
    EXPECT_TRUE(list.m_held);
    EXPECT_TRUE(configuration.m_held);
    EXPECT_FALSE(variables.m_held);
    variables.m_open = 0;
  });
  Then([&] { configuration.m_open = 0; });
  Then([&] {
    // Once every editor opened from the list has closed, the list is released.
    EXPECT_FALSE(list.m_held);
    list.m_open = 0;
  });

  EXPECT_EQ(Play(list, listpass), EditorEnd::Closed);
  // When variables ended, configuration had already been released but the list was still held;
  // when configuration ended, neither was held.
  EXPECT_EQ(atend, (std::vector<std::pair<bool, bool>>{{true, false}, {false, false}}));
}

TEST_F(EditorLoopTest, PasteIsEnabledOnlyWhileTheClipboardHoldsTheEditorsOwnKind) {
  LoggedEditor outer("scripts", log), inner("steps", log);
  int edit = 0, copyscript = 0, copystep = 0;
  std::vector<bool> outerpaste, innerpaste;
  const EditorPass innerpass{
      .requests = {{&copystep, [&] { loop.m_clipkind = static_cast<int>(ClipKind::ScriptStep); }}},
      .enables = [&] { innerpaste.push_back(loop.CanPaste(ClipKind::ScriptStep)); }};
  const EditorPass outerpass{.requests = {{&edit, [&] { loop.Open(inner, innerpass); }},
                                          {&copyscript, [&] { loop.m_clipkind = static_cast<int>(ClipKind::Script); }}},
                             .enables = [&] { outerpaste.push_back(loop.CanPaste(ClipKind::Script)); }};
  Then([&] { copyscript = 1; });
  Then([&] { edit = 1; });
  Then([&] { copystep = 1; });
  Then([&] { inner.m_open = 0; });
  Then([&] { outer.m_open = 0; });

  Play(outer, outerpass);
  // The outer enables runs at open with an empty clipboard (false) and after a script was copied
  // (true). After the inner editor closes, the clipboard holds a step, so it is false again.
  EXPECT_EQ(outerpaste, (std::vector<bool>{false, true, false}));
  // The inner enables runs at open while the clipboard holds a script (false), and again after a
  // step was copied (true).
  EXPECT_EQ(innerpaste, (std::vector<bool>{false, true}));

  const ClipKind kinds[] = {ClipKind::Script, ClipKind::ScriptStep, ClipKind::Conditional, ClipKind::Variable};
  // None of these held values, extremes included, equals any kind in the list, so no kind may be
  // pasted.
  for (const int held : {0, 1, -5, INT_MIN, INT_MAX}) {
    loop.m_clipkind = held;
    for (const ClipKind kind : kinds) EXPECT_FALSE(loop.CanPaste(kind)) << held;
  }
  for (const ClipKind kind : kinds) {
    loop.m_clipkind = static_cast<int>(kind);
    // Each kind enables paste for itself and for no other kind.
    for (const ClipKind other : kinds) EXPECT_EQ(loop.CanPaste(other), other == kind);
  }
}

TEST_F(EditorLoopTest, EachPassReadsThePortOnceOnlyWhileTheRunLoopRuns) {
  struct Case {
    int runloop;
    int reads;
  };
  // Each case plays three steps, and each step is followed by one port read, so a running run loop
  // gives three reads and a stopped one gives none.
  for (const Case c : {Case{0, 0}, Case{1, 3}}) {
    SCOPED_TRACE(::testing::Message() << c.runloop);
    host.run.SetRunning(c.runloop != 0);
    reads = 0;
    LoggedEditor editor("view", log);
    Then([] {});
    Then([] {});
    Then([&] { editor.m_open = 0; });
    Play(editor, {});
    EXPECT_EQ(reads, c.reads);
  }
}

TEST_F(EditorLoopTest, AFailedRequestShowsItsMessageOverTheInnermostEditorWithThePopupClosedFirst) {
  LoggedEditor outer("list", log), inner("configuration", log);
  int edit = 0, paste = 0;
  const EditorPass innerpass{
      .requests = {{&paste, [&] { loop.ShowMessage("Over Limit", "full", MessageIcon::Exclamation); }}}};
  const EditorPass outerpass{.requests = {{&edit, [&] { loop.Open(inner, innerpass); }}}};
  Then([&] { edit = 1; });
  Then([&] { paste = 1; });
  Then([&] { inner.m_open = 0; });
  Then([&] { outer.m_open = 0; });

  Play(outer, outerpass);
  // The failure message goes to the inner editor: it is disabled, the popup is closed before the
  // message is shown, and then it is enabled again.
  EXPECT_EQ(log, (Log{"configuration disabled", "popup closed", "message full", "configuration enabled",
                      "configuration destroyed", "list destroyed"}));
}

// The editors as windows of the program's own loop: opening returns at once,
// each serve is what the loop runs after the user did something.
TEST_F(EditorLoopTest, AnOpenedEditorIsServedByTheLoopsHandlersAndANestedOneHoldsTheRestOfItsOpenersPass) {
  LoggedEditor outer("list", log), inner("configuration", log);
  int edit = 0, remove = 0, innercopy = 0;
  std::vector<EditorEnd> ends;
  const EditorPass innerpass{.requests = {Logged(innercopy, "inner copy")},
                             .writeback = [this] { log.push_back("inner writeback"); }};
  const EditorPass outerpass{.requests = {{&edit,
                                           [&] {
                                             log.push_back("edit");
                                             loop.Open(inner, innerpass, [&](EditorEnd end) {
                                               ends.push_back(end);
                                               log.push_back("edited");
                                             });
                                           }},
                                          Logged(remove, "delete")},
                             .enables = [this] { log.push_back("enables"); }};
  // Open returns at once, and each Serve below stands for one turn of the program's loop.
  loop.Open(outer, outerpass, [&](EditorEnd end) { ends.push_back(end); });
  EXPECT_EQ(loop.OpenEditors(), 1);

  edit = remove = 1;
  // Edit is served first and opens the inner editor; delete, though raised, is held with the rest
  // of the outer pass.
  loop.Serve();
  EXPECT_EQ(loop.OpenEditors(), 2);
  // Remove is still 1, because it was held rather than served, so innercopy is raised here.
  innercopy = remove;
  loop.Serve();
  inner.m_open = 0;
  loop.Serve();
  outer.m_open = 0;
  // After the inner editor ends, its end callback logs "edited". Then the outer pass resumes with
  // delete and enables, and the last serve destroys the outer window.
  loop.Serve();

  EXPECT_EQ(log, (Log{"enables", "edit", "inner copy", "inner writeback", "configuration destroyed", "edited", "delete",
                      "enables", "list destroyed"}));
  EXPECT_EQ(ends, (std::vector<EditorEnd>{EditorEnd::Closed, EditorEnd::Closed}));
  EXPECT_EQ(loop.OpenEditors(), 0);
}

TEST_F(EditorLoopTest, AQuitEndsOpenedEditorsFromTheInsideOutOnceNoRequestOfTheirsIsUnderWay) {
  struct Case {
    bool inrequest;
  };
  // One case quits from inside a running request and the other quits between serves.
  for (const Case c : {Case{false}, Case{true}}) {
    SCOPED_TRACE(c.inrequest);
    log.clear();
    LoggedEditor outer("list", log), inner("configuration", log);
    int edit = 0, add = 0;
    std::vector<std::string> ends;
    const EditorPass outerpass{
        .requests = {{&edit,
                      [&] {
                        loop.Open(
                            inner, {.writeback = [this] { log.push_back("inner writeback"); }},
                            [&](EditorEnd end) { ends.push_back(end == EditorEnd::Quit ? "inner quit" : "inner"); });
                      }},
                     {&add,
                      [&] {
                        log.push_back("add");
                        // The quit comes from inside the request's own work, which still runs on
                        // to "add done" before the quit takes effect.
                        if (c.inrequest) loop.Quit();
                        log.push_back("add done");
                      }}},
        .writeback = [this] { log.push_back("outer writeback"); }};
    loop.Open(outer, outerpass,
              [&](EditorEnd end) { ends.push_back(end == EditorEnd::Quit ? "outer quit" : "outer"); });
    edit = 1;
    loop.Serve();
    if (c.inrequest) {
      inner.m_open = 0;
      add = 1;
      loop.Serve();
      // The inner editor had already closed normally, so it gets writeback and a plain end; the
      // outer one ends with a quit and gets no writeback.
      EXPECT_EQ(log, (Log{"inner writeback", "configuration destroyed", "add", "add done", "list destroyed"}));
      EXPECT_EQ(ends, (std::vector<std::string>{"inner", "outer quit"}));
    } else {
      add = 1;
      // The quit comes between serves, with add raised, so both editors end from the inside out
      // without add being served.
      loop.Quit();
      EXPECT_EQ(log, (Log{"configuration destroyed", "list destroyed"}));
      EXPECT_EQ(ends, (std::vector<std::string>{"inner quit", "outer quit"}));
    }
    EXPECT_EQ(loop.OpenEditors(), 0);
    // Once every editor has ended, the loop no longer reports quitting.
    EXPECT_FALSE(loop.Quitting());
  }
}

TEST_F(EditorLoopTest, TheOpenedEditorsReadThePortOnlyWhileTheRunLoopRuns) {
  struct Case {
    int runloop;
    bool open;
    int reads;
  };
  // The port is watched, and read once, only when the run loop is running and an editor is open.
  for (const Case c : {Case{0, true, 0}, Case{1, true, 1}, Case{1, false, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.runloop << c.open);
    host.run.SetRunning(c.runloop != 0);
    reads = 0;
    LoggedEditor editor("view", log);
    if (c.open) loop.Open(editor, {});
    // WatchesPort is true in exactly the case where one read is expected.
    EXPECT_EQ(loop.WatchesPort(), c.reads == 1);
    loop.ReadPort();
    EXPECT_EQ(reads, c.reads);
    editor.m_open = 0;
    loop.Serve();
  }
}

}  // namespace
}  // namespace korvix::testing
