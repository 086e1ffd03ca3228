#pragma once

#include <gtest/gtest.h>

#include <string>

#include "comms/com_link.h"
#include "comms/port_map.h"
#include "fake_com_link_host.h"
#include "platform/millisecond_clock.h"
#include "platform/profile.h"
#include "platform/testing/recording_message_sink.h"
#include "pty_pair.h"
#include "texts/number_texts.h"

namespace korvix::testing {

// The waits of the link as the run takes them, each step repeated after a
// sleep that a byte on the port ends early, as the event loop does.

// Until the line is free: the modules' first 100 ms on a freshly opened
// line, a reply or a collision's wait that runs on, a line coming in.
inline void AwaitLineFree(ComLink& link) {
  uint32_t waitms = 0;
  while (!link.StepLineFree(waitms)) link.WaitReadable(waitms);
}

// A command as the run's own commands go out: once the line is free. True
// when it went out.
inline bool Send(ComLink& link, const std::string& command) {
  for (;;) {
    const LineSend sent = link.SendCommand(command);
    if (sent != LineSend::Busy) return sent == LineSend::Sent;
    AwaitLineFree(link);
  }
}

// Until a line that begins as `expected` does came, or `ms` are over.
inline void AwaitReply(ComLink& link, uint32_t ms, const std::string& expected) {
  ComLink::ReplyWait wait = link.BeginReplyWait(ms, expected);
  uint32_t waitms = 0;
  while (!link.StepReplyWait(wait, waitms)) link.WaitReadable(waitms);
}

// Until the line has been quiet a while, its input dropped.
inline void Flush(ComLink& link) {
  ComLink::Flush flush = link.BeginFlush();
  LineWait wait;
  while (!link.StepFlush(flush, wait)) link.WaitReadable(wait.ms);
}

// A link on COM1, which is mapped to a pseudo-terminal that the test plays.
class LinkOnPty : public ::testing::Test {
protected:
  void SetUp() override {
    host.sink = &sink;
    MapComPort(profile, 0, pty.SlavePath());
    ASSERT_TRUE(link.OpenComPort(0));
    AwaitLineFree(link);
  }

  // Sends a command and waits until the far end has all of `expected`.
  std::string SendAndCollect(const std::string& command, size_t expected, bool* result) {
    const size_t before = pty.Received().size();
    *result = Send(link, command);
    pty.WaitForBytes(before + expected);
    return pty.Received().substr(before);
  }

  PtyPair pty;
  MemoryProfile profile;
  FakeComLinkHost host;
  RecordingMessageSink sink;
  MonotonicClock clock;
  NumberTexts numbers;
  ComLink link{PeersOf(host), host.run, sink, clock, profile, numbers};
};

}  // namespace korvix::testing
