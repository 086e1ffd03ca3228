#include "runloop/command_lines.h"

namespace korvix {

namespace {

constexpr uint32_t kSetupWaitMs = 100;
constexpr uint32_t kBetweenLinesMs = 3;

// A channel setup command ("AS" and a channel letter) takes a module a while
// longer.
bool IsChannelSetup(const std::string& line) {
  return line.size() == 3 && line[1] == 'S' && line[2] >= 'A' && line[2] <= 'N';
}

}  // namespace

CommandLines::CommandLines(ComLink& port, LinkServices& link, RunValues& values)
    : m_port(port), m_link(link), m_values(values), m_exchange(link, values) {}

void CommandLines::Begin(const std::string& text) {
  m_text = text;
  m_at = 0;
  m_phase = Phase::Next;
}

bool CommandLines::Step(LineWait& wait) {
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
        m_exchange.Begin(m_line, true, ReplyAwait::Always);
        m_phase = Phase::Exchange;
        break;
      }
      case Phase::Exchange:
        if (m_exchange.Step(wait)) return true;
        // Its reply is no news to anybody.
        m_port.TakeReceivedLines();
        if (IsChannelSetup(m_line)) {
          m_link.BeginReplyWait(kSetupWaitMs, m_line);
          m_phase = Phase::Setup;
          break;
        }
        m_phase = Phase::Turn;
        wait = LineWait{kBetweenLinesMs, false};
        return true;
      case Phase::Setup: {
        uint32_t waitms = 0;
        if (!m_link.StepReplyWait(waitms)) {
          wait = LineWait{waitms, true};
          return true;
        }
        m_values.DispatchReceivedLines();
        m_phase = Phase::Turn;
        wait = LineWait{kBetweenLinesMs, false};
        return true;
      }
      case Phase::Turn:
        if (m_port.ReadsWhileHeld()) m_port.PollComPort();
        m_phase = Phase::Next;
        break;
    }
  }
}

}  // namespace korvix
