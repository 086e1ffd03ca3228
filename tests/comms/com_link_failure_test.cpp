/*
 * Checks how ComLink reports a failing serial line and recovers from it, using a port whose opens,
 * writes and reads fail where a shared Script says. The link's port factory makes each
 * ScriptedPort over the test's own Script, so the test can still change it after the link is
 * built, as the replug cases do. Every failure case expects one exclamation message captioned with
 * its own error number. After the message, the port must be closed, forgotten by the host and the
 * run loop halted, in that order. The pty tests fail real lines by closing the far end or by
 * naming devices that are no free serial line.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cerrno>
#include <deque>
#include <memory>
#include <string>
#include <thread>

#include "comms/com_link.h"
#include "comms/port_map.h"
#include "fake_com_link_host.h"
#include "link_fixture.h"
#include "platform/millisecond_clock.h"
#include "platform/profile.h"
#include "platform/testing/recording_message_sink.h"
#include "texts/number_texts.h"

namespace korvix::testing {
namespace {

// A line whose writes and reads fail where the test says.
struct Script {
  // This is compared with the count of successful writes, so 1 lets the first write through and
  // fails the second. A failed write is not recorded, so later writes keep failing until this
  // value changes.
  int failing_write = -1;        // 0-based count of the write that fails
  std::deque<SerialRead> reads;  // what reads give before the line goes quiet
  std::string read_bytes;        // the bytes of the reads that give one
  std::vector<std::string> written;
  int openerror = 0;  // errno of a refused open; 0: opens
};

// The port holds the Script by reference, so the Script must outlive every port the factory makes.
class ScriptedPort final : public SerialPort {
public:
  explicit ScriptedPort(Script& script) : m_script(script) {}
  bool Open(const std::string&) override {
    // errno is set even on success, so after a refused open the link can read its cause. The port
    // counts as open only when openerror is 0.
    errno = m_script.openerror;
    return m_open = m_script.openerror == 0;
  }
  bool IsOpen() const override { return m_open; }
  SerialRead ReadByte(uint8_t& byte) override {
    // Once the scripted reads run out, the line stays quiet for good.
    if (m_script.reads.empty()) return SerialRead::Nothing;
    const SerialRead read = m_script.reads.front();
    m_script.reads.pop_front();
    // Only a Byte read takes a character from read_bytes; Nothing and Failed leave them.
    if (read == SerialRead::Byte) {
      byte = static_cast<uint8_t>(m_script.read_bytes.front());
      m_script.read_bytes.erase(0, 1);
    }
    return read;
  }
  bool Write(const std::string& bytes) override {
    if (static_cast<int>(m_script.written.size()) == m_script.failing_write) return false;
    m_script.written.push_back(bytes);
    return true;
  }
  bool WaitReadable(std::chrono::microseconds timeout) override {
    // Sleeps at most 1 ms and never reports data, so a long wait for the line is cut into short,
    // empty turns.
    std::this_thread::sleep_for(std::min(timeout, std::chrono::microseconds(1000)));
    return false;
  }
  void Purge() override {}
  void Close() override { m_open = false; }

private:
  Script& m_script;
  bool m_open = false;
};

struct FailureCase {
  const char* name;
  int failing_write;
  std::deque<SerialRead> reads;
  std::string read_bytes;
  const char* caption;
};

// Lets gtest show a case by its caption when it prints the parameter.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.caption; }

class LinkFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(LinkFailures, ShowTheMessageThenCloseForgetAndHalt) {
  const FailureCase& c = GetParam();
  Script script;
  script.failing_write = c.failing_write;
  script.reads = c.reads;
  script.read_bytes = c.read_bytes;
  FakeComLinkHost host;
  RecordingMessageSink sink;
  host.sink = &sink;
  // The message calls port index 2 COM3; the shown number is the index plus one, as index 0 is
  // COM1 in the pty tests.
  host.m_comport = 2;
  MemoryProfile profile;
  MonotonicClock clock;
  NumberTexts numbers;
  ComLink link(PeersOf(host), host.run, sink, clock, profile, numbers,
               [&script] { return std::make_unique<ScriptedPort>(script); });
  ASSERT_TRUE(link.OpenComPort(2));
  host.run.SetRunning(true);

  EXPECT_FALSE(Send(link, "A1"));
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].caption, c.caption);
  EXPECT_EQ(sink.shown[0].text, "COM3 could not be accessed or is not responding.");
  EXPECT_EQ(sink.shown[0].icon, MessageIcon::Exclamation);
  // The message had already been shown when the host forgot the port.
  EXPECT_EQ(host.shown_at_forget, 1u);
  EXPECT_FALSE(link.IsOpen());
  EXPECT_EQ(host.m_comport, -1);
  // Forgetting comes before halting, and these are the host's last two calls.
  const std::vector<std::string> tail(host.calls.end() - 2, host.calls.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"ForgetComPort", "HaltRunLoop"}));

  // Forgotten: the next transmit is refused without touching the line.
  sink.shown.clear();
  EXPECT_FALSE(Send(link, "A1"));
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].text,
            "COM port has not been selected.\rChoose the modules' serial port in Communicate > Port Selection.");
}

using R = SerialRead;
// Each case makes a different step of Send fail, and its caption's number tells which step. In
// CrWrite the command goes out and the second write, the CR, fails. Test names come from each
// case's name.
INSTANTIATE_TEST_SUITE_P(
    Where, LinkFailures,
    ::testing::Values(FailureCase{"CommandWrite", 0, {}, "", "Communications Error 101"},
                      // Clear-line poll, then the read-back.
                      FailureCase{"ReadBack", -1, {R::Nothing, R::Failed}, "", "Communications Error 102"},
                      FailureCase{"CrWrite", 1, {}, "", "Communications Error 103"},
                      // The read-back finds a talker, and the "*" cannot go out.
                      FailureCase{"StarWrite", 1, {R::Nothing, R::Byte}, "B", "Communications Error 104"},
                      // A line begun while clearing the line breaks off.
                      FailureCase{"LineRead", -1, {R::Byte, R::Byte, R::Failed}, "B1", "Communications Error 202"},
                      FailureCase{"PollRead", -1, {R::Failed}, "", "Communications Error 301"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(LinkReplug, StartingAgainReopensThePortThatAnErrorForgot) {
  struct ReplugCase {
    const char* name;
    bool failedbefore;
    int openerror;
    int reopened;
    const char* says;  // what a transmit then shows, if anything
  };
  // In "plugged back", an earlier failure forgot port 2 and the device now opens, so the port
  // returns. In "still away", the open fails with ENOENT, so no port is chosen and the message
  // names the mapped device. In "never chosen", no port was lost, so nothing is reopened despite
  // the mapping.
  const ReplugCase cases[] = {
      {"plugged back", true, 0, 2, nullptr},
      {"still away", true, ENOENT, -1,
       "COM port has not been selected.\rCannot open COM3 on /dev/ttyS2.\rThere is no /dev/ttyS2.\rPlug the serial "
       "adapter in, or choose the device it has (the list shows the serial devices present).\rChoose the modules' "
       "serial port in Communicate > Port Selection."},
      {"never chosen", false, 0, -1,
       "COM port has not been selected.\rChoose the modules' serial port in Communicate > Port Selection."},
  };
  // Each case builds its own host, link, profile and Script, so nothing carries over between
  // cases.
  for (const ReplugCase& c : cases) {
    Script script;
    // Failing the first write makes the opening Send lose the port before the reopen is tried.
    script.failing_write = c.failedbefore ? 0 : -1;
    FakeComLinkHost host;
    RecordingMessageSink sink;
    host.sink = &sink;
    MemoryProfile profile;
    MapComPort(profile, 2, "/dev/ttyS2");
    MonotonicClock clock;
    NumberTexts numbers;
    ComLink link(PeersOf(host), host.run, sink, clock, profile, numbers,
                 [&script] { return std::make_unique<ScriptedPort>(script); });
    host.run.SetRunning(true);
    if (c.failedbefore) {
      host.m_comport = 2;
      ASSERT_TRUE(link.OpenComPort(2));
      EXPECT_FALSE(Send(link, "A1"));
      ASSERT_EQ(host.m_comport, -1);
    }
    // Writes work again from here, so a reopened port sends without any message.
    script.failing_write = -1;
    script.openerror = c.openerror;
    sink.shown.clear();

    // ReopenLostComPort gives the reopened index, or -1 when it opens none, and the test hands
    // that value to the host as the chosen port.
    host.m_comport = link.ReopenLostComPort();
    EXPECT_EQ(host.m_comport, c.reopened) << c.name;
    EXPECT_EQ(link.IsOpen(), c.reopened >= 0) << c.name;
    const bool sent = Send(link, "A1");
    if (c.says) {
      EXPECT_FALSE(sent) << c.name;
      ASSERT_EQ(sink.shown.size(), 1u) << c.name;
      EXPECT_EQ(sink.shown[0].text, c.says);
    } else {
      EXPECT_TRUE(sink.shown.empty()) << c.name;
    }
  }
}

TEST_F(LinkOnPty, OpeningRefusesWhatIsNoFreeSerialLine) {
  // A non-serial device and a missing path both fail to open. A second link may not take COM1, nor
  // may it open index -1. None of these refusals shows a message.
  MapComPort(profile, 1, "/dev/null");
  MapComPort(profile, 2, "/nonexistent/ttyUSB0");
  ComLink other(PeersOf(host), host.run, sink, clock, profile, numbers);
  EXPECT_FALSE(other.OpenComPort(1));
  EXPECT_FALSE(other.OpenComPort(2));
  EXPECT_FALSE(other.OpenComPort(0));  // the fixture's link holds COM1
  EXPECT_FALSE(other.OpenComPort(-1));
  EXPECT_FALSE(other.IsOpen());
  EXPECT_TRUE(sink.shown.empty());

  EXPECT_TRUE(link.OpenComPort(0));  // reopening lets go of the old handle first
  EXPECT_TRUE(link.IsOpen());
}

TEST_F(LinkOnPty, AClosedFarEndIsAReadFailure) {
  host.run.SetRunning(true);
  // With the far end closed, the next poll's read fails: error 301, the port closed and forgotten,
  // and no line stored.
  pty.CloseMaster();
  link.PollComPort();
  EXPECT_EQ(link.TakeReceivedLines(), "");
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].caption, "Communications Error 301");
  EXPECT_FALSE(link.IsOpen());
  EXPECT_EQ(host.m_comport, -1);
}

TEST_F(LinkOnPty, AFarEndClosedWhileFlushingIsAFlushFailure) {
  // Bytes still wait unread when the far end closes, and Flush then meets the failure as 402 and
  // the port is forgotten.
  pty.Send("B1");
  pty.CloseMaster();
  Flush(link);
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].caption, "Communications Error 402");
  EXPECT_EQ(sink.shown[0].text, "COM1 could not be accessed or is not responding.");
  EXPECT_EQ(host.m_comport, -1);
}

TEST_F(LinkOnPty, AFarEndClosedInsideALineIsALineFailure) {
  // A hang-up discards unread input, so the line must be running when it
  // comes: the far end keeps it alive and then goes away.
  pty.SendDelivered("B");
  // Six bytes sent 5 ms apart keep the begun line alive for about 30 ms before the close breaks
  // it.
  std::thread talker([this] {
    for (int i = 0; i < 6; ++i) {
      pty.Send("1");
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pty.CloseMaster();
  });
  // Read as the event loop reads it, a turn at a time, until the line is done
  // with.
  do {
    link.PollComPort();
  } while (link.IsOpen() && link.LineSettling());
  // Joined before the checks, so every write and the close have happened.
  talker.join();
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].caption, "Communications Error 202");
  // The broken-off line is not handed over.
  EXPECT_EQ(link.TakeReceivedLines(), "");
}

}  // namespace
}  // namespace korvix::testing
