#include "runloop/command_lines.h"

namespace korvix {

namespace {

constexpr uint32_t kLineWaitMs = 100;
constexpr uint32_t kBetweenLinesMs = 3;

// A channel setup command ("AS" and a channel letter) takes a module a while
// longer.
bool IsChannelSetup(const std::string& line) {
  return line.size() == 3 && line[1] == 'S' && line[2] >= 'A' && line[2] <= 'N';
}

}  // namespace

CommandLines::CommandLines(ComLink& link, ReplyTracking& replies, MillisecondClock& clock)
    : m_link(link), m_replies(replies), m_clock(clock) {}

void CommandLines::Begin(const std::string& text) {
  m_text = text;
  m_at = 0;
  m_phase = Phase::Next;
}

bool CommandLines::Step(Wait& wait) {
  for (;;) {
    switch (m_phase) {
      case Phase::Next: {
        if (m_at >= m_text.size()) return false;
        size_t end = m_text.find('\r', m_at);
        // A last line without its CR is still a command the user wrote.
        if (end == std::string::npos) end = m_text.size();
        m_line = m_text.substr(m_at, end - m_at);
        m_at = end + 2;  // past the CR and the LF after it
        if (m_line.empty()) break;
        Await(m_link.TransmitCommand(m_line) == 0 ? Phase::Retry : Phase::Reply);
        break;
      }
      case Phase::Retry:
        if (!Awaited(wait)) return true;
        m_replies.DispatchReceivedLines();
        m_link.TransmitCommand(m_line);
        Await(Phase::Reply);
        break;
      case Phase::Reply:
        if (!Awaited(wait)) return true;
        m_link.m_rxbuffer.clear();
        if (IsChannelSetup(m_line)) {
          Await(Phase::Setup);
        } else {
          m_phase = Phase::Gap;
        }
        break;
      case Phase::Setup:
        if (!Awaited(wait)) return true;
        m_replies.DispatchReceivedLines();
        m_phase = Phase::Gap;
        break;
      case Phase::Gap:
        m_clock.SleepMs(kBetweenLinesMs);
        m_phase = Phase::Turn;
        wait = Wait{0, false};
        return true;
      case Phase::Turn:
        if (m_link.ReadsWhileHeld()) m_link.PollComPort();
        m_phase = Phase::Next;
        break;
    }
  }
}

void CommandLines::Await(Phase phase) {
  m_wait = m_link.BeginReplyWait(kLineWaitMs, std::string(1, m_line[0]));
  m_phase = phase;
}

bool CommandLines::Awaited(Wait& wait) {
  uint32_t waitms = 0;
  if (m_link.StepReplyWait(m_wait, waitms)) return true;
  wait = Wait{waitms, true};
  return false;
}

}  // namespace korvix
