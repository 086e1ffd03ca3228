#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "comms/collision_watch.h"
#include "comms/com_link_peers.h"
#include "comms/line_turns.h"
#include "comms/line_wait.h"
#include "comms/run_loop_state.h"
#include "comms/serial_port.h"
#include "platform/message_sink.h"
#include "platform/millisecond_clock.h"
#include "platform/precise_wait.h"
#include "platform/profile.h"
#include "texts/number_texts.h"

namespace korvix {

class RealtimePriority;

// How a command fared that a caller sends without waiting for the line.
enum class LineSend {
  Sent,
  Refused,  // not sent: empty, no port, its module owes a reply, a collision, a failure
  Busy,     // not sent: the line is not free yet, or not yet this sender's
};

// The one road to the modules: opens the port, sends one command at a time
// under the module protocol's gap, byte-timing and collision rules, keeps
// the CR-ended reply lines it reads until they are taken, and reports every
// port failure. The view owns one and runs it on the interface thread; the
// clock must be one that advances by itself, since the waits poll it
// against a live line. Nothing waits in place: every wait is a step its
// caller repeats from its event loop until the step says it is over.
class ComLink {
public:
  // `run` is the Run-Loop's: while it runs, failures are reported and
  // replies dispatched before each command.
  ComLink(ComLinkPeers peers, const RunLoopState& run, MessageSink& sink, MillisecondClock& clock, Profile& profile,
          NumberTexts& numbers, SerialPortFactory factory = MakePosixSerialPort);
  ~ComLink();
  ComLink(const ComLink&) = delete;
  ComLink& operator=(const ComLink&) = delete;

  // True when port n (0 = COM1) is open; the caller records the selection.
  // Else OpenFailure() tells the user which device did not open, why, and
  // what to do. The line is held for the modules' first 100 ms on it.
  [[nodiscard]] bool OpenComPort(int n);
  // After a communications error closed and forgot the port (a device
  // unplugged and plugged back), or the port would not open, opens it
  // again: the port, or -1 when there is none to try or it will not open;
  // the run's no-port message then says which device failed and why.
  int ReopenLostComPort();
  // Empty after a port opened.
  const std::string& OpenFailure() const { return m_openfailure; }
  // The open project is one of the shipped samples: a run without a port
  // points to the demo on the module simulator too.
  void SetSampleProject(bool sample) { m_sampleproject = sample; }
  void CloseComPort();
  bool IsOpen() const;

  // Sends a command without waiting for the line: Busy, and nothing sent,
  // while the line is not free (a reply or a collision's wait runs on, the
  // modules settle after a reset, or a line is still coming in); after a
  // collision its wait runs on without the caller. Refused when it did not
  // go out otherwise: the caller may retry.
  [[nodiscard]] LineSend SendCommand(std::string text);
  // For the senders of the passes (the poll, Scripts, Button Arrays and the
  // controls), which share the line in the order they asked for it: `who`
  // sends as SendCommand does, but only once nobody who asked before it
  // still asks (LineTurns). A command that went out holds the line for its
  // module's reply, at most `replyms`: the reply wait runs on without the
  // caller, and every other send or wait first waits it out.
  [[nodiscard]] LineSend SendInTurn(uint64_t who, std::string text, uint32_t replyms);
  // A pass begins: a sender that did not ask in the last one gave its place
  // up.
  void NextTurnRound() { m_turns.NextRound(); }
  // True while a reply or a collision's wait runs on, the line is held, or
  // a line is still coming in; ends a wait once its time is up.
  [[nodiscard]] bool LineSettling();
  // Reads what came in; true once the line is free. Until then `waitms`
  // says how long the caller may sleep, a byte on the port waking it early.
  [[nodiscard]] bool StepLineFree(uint32_t& waitms);
  // A new run: no module is known to keep colliding, and no sender waits
  // for its turn.
  void BeginRun();
  void MirrorSentSliderValue(const std::string& sent);
  // Reads one reply line, or the rest of one still coming in, or nothing.
  // A line that takes longer than one turn to come in is left open, so that
  // the window has its turn, and the next read goes on with it: its
  // saturation time runs on meanwhile.
  void PollComPort();
  // A wait for the reply to a command, of at most `ms`: Step first waits
  // out what the line still owes, then reads what came in and is true once
  // a line that begins as `expected` does arrived or the time is up; until
  // then `waitms` as for StepLineFree.
  struct ReplyWait {
    std::string text;
    uint32_t start = 0;
    uint32_t ms = 0;
    bool begun = false;
  };
  ReplyWait BeginReplyWait(uint32_t ms, const std::string& expected);
  [[nodiscard]] bool StepReplyWait(ReplyWait& wait, uint32_t& waitms);
  // Drops what comes in until the line has been quiet 100 ms, then the
  // received lines and the line's waits too; input that never pauses that
  // long is a saturation failure after 2 s. With `settlems` the modules
  // settle first: the line is held that long from now, nothing is read, and
  // the flush begins after it. Step is true once the flush is over or a
  // failure ended it; until then `wait` says how long the caller may sleep,
  // and whether a byte on the port ends the sleep early.
  struct Flush {
    uint32_t settlems = 0;
    uint32_t start = 0;
    uint32_t lastbyte = 0;
  };
  Flush BeginFlush(uint32_t settlems = 0);
  [[nodiscard]] bool StepFlush(Flush& flush, LineWait& wait);
  // Sleeps until a byte may be read or `ms` have passed; without an open
  // port it just sleeps. For an event loop that has nothing else to wait on.
  void WaitReadable(uint32_t ms);
  // What an event loop watches to wake for the port; -1 without one.
  int PortDescriptor() const { return m_comhandle ? m_comhandle->Descriptor() : -1; }

  // The reply lines read so far, oldest first, each with its CR; none are
  // kept. Bounded: while nobody takes them, the oldest lines make way for
  // new ones.
  std::string TakeReceivedLines();
  // The oldest of them without its CR; false when there is none.
  [[nodiscard]] bool TakeReceivedLine(std::string& line);
  // Whether the lines not taken yet hold `text`.
  [[nodiscard]] bool HasReceived(const std::string& text) const;

  // While the Run-Loop runs, whoever holds the line reads the port too.
  bool ReadsWhileHeld() const { return m_run.IsRunning(); }

  static constexpr size_t kMaxLineBytes = 4096;
  static constexpr size_t kMaxReceiveBytes = 65536;

private:
  enum class Failure {
    CommandWrite = 101,
    ReadBack = 102,
    CrWrite = 103,
    StarWrite = 104,
    LineSaturated = 201,
    LineRead = 202,
    PollRead = 301,
    FlushSaturated = 401,
    FlushRead = 402,
  };

  LineSend Transmit(std::string text, uint32_t replyms);
  bool Prepare(std::string& text, bool& no_cr);
  // The modules need a while, after a reset or when the port was just
  // opened: nothing goes out for `ms`.
  void HoldLine(uint32_t ms);
  // How long the wait under way may still run; 0 when none.
  uint32_t SettlingLeftMs();
  void AwaitReply(uint32_t ms, char first);
  void EndSettling();
  void EndCollisionWaitIfDue();
  // True when a line was read, or the open one ended.
  bool ReadLine();
  bool ReadReplyLine(std::string line);
  bool PortSelected();
  void SetIoTime(int offset_ms = 0);
  void WaitSinceIo(int ms);
  std::string RewriteNumber(std::string text);
  bool ReadOpenLine();
  void DropOpenLine();
  void StoreLine(const std::string& line);
  void RemoveCancelAnswers();
  bool LastLineStartsWith(char first) const;
  void ReportFailure(Failure failure, RealtimePriority& priority);
  void ReportNoPort();
  void ReportCollisions(char address, char talker);

  const RunLoopState& m_run;
  PortSelection& m_ports;
  RunLoopHalt& m_halt;
  ReplyTracking& m_replies;
  LabelValueAccess& m_labels;
  PopupDisplay& m_popups;
  ControlMirrors& m_mirrors;
  MessageSink& m_sink;
  MillisecondClock& m_clock;
  Profile& m_profile;
  NumberTexts& m_numbers;
  SerialPortFactory m_factory;
  std::unique_ptr<SerialPort> m_comhandle;
  // The reply lines read and not taken yet, each with its CR.
  std::string m_rxbuffer;
  // Time of the last serial write or read, in the clock's ticks and, for the
  // sub-millisecond waits, on the fine clock.
  uint32_t m_iotime = 0;
  FineClock::time_point m_iostamp{};
  // Lines read while a collision's wait runs on wait here until the
  // cancelled module's answer can be taken out of them.
  bool m_settling = false;
  uint32_t m_settlestart = 0;
  std::string m_settlelines;
  // A reply wait that runs on: the first character it waits for.
  bool m_awaiting = false;
  char m_awaited = 0;
  uint32_t m_awaitstart = 0;
  uint32_t m_awaitms = 0;
  // A line still coming in: what came so far, when its first byte came and
  // when the link last read it.
  bool m_lineopen = false;
  std::string m_openline;
  uint32_t m_linestart = 0;
  uint32_t m_linelook = 0;
  // The line held while the modules settle, after a reset or on a port just
  // opened.
  bool m_held = false;
  uint32_t m_holdstart = 0;
  uint32_t m_holdms = 0;
  CollisionWatch m_collisions;
  // The port that a fatal error closed or that would not open: the next
  // run's start tries it again.
  int m_porttoretry = -1;
  std::string m_openfailure;
  bool m_sampleproject = false;
  LineTurns m_turns;
};

}  // namespace korvix
