#include <algorithm>

#include "comms/com_link.h"
#include "platform/realtime_priority.h"
#include "texts/label_texts.h"

namespace korvix {

namespace {

// A sender that goes quiet this long has finished its line, CR or not.
constexpr uint32_t kLineSilenceMs = 100;
// Input that never pauses this long is a stream, not replies.
constexpr uint32_t kSaturationMs = 2000;
// A line still coming in is read this long at a time, and the window has its
// turn in between.
constexpr uint32_t kReadTurnMs = 20;
// The next command may start 2 ms after a received line instead of 5.
constexpr int kAfterLineCredit = -3;

std::chrono::microseconds MsLeft(uint32_t limit, uint32_t elapsed) {
  return std::chrono::milliseconds(elapsed < limit ? limit - elapsed : 0);
}

}  // namespace

bool ComLink::ReadReplyLine(std::string line) {
  if (!PortSelected()) return false;
  m_openline = std::move(line);
  m_lineopen = true;
  m_linestart = m_clock.Now();
  m_linelook = m_linestart;
  SetIoTime();
  return ReadOpenLine();
}

bool ComLink::ReadOpenLine() {
  RealtimePriority priority;
  priority.Raise();
  const uint32_t turn = m_clock.Now();
  // Left unread this long, the line may have paused where the link could not
  // see it: that time does not count as streaming.
  const uint32_t away = ElapsedMs(turn, m_linelook);
  if (away >= kLineSilenceMs) m_linestart += away;
  bool ended = !m_openline.empty() && m_openline.back() == '\r';
  while (!ended) {
    const uint32_t now = m_clock.Now();
    if (ElapsedMs(now, m_linestart) > kSaturationMs) {
      ReportFailure(Failure::LineSaturated, priority);
      return false;
    }
    const uint32_t reading = ElapsedMs(now, turn);
    if (reading >= kReadTurnMs) {
      m_linelook = now;
      return false;
    }
    uint8_t byte = 0;
    const SerialRead read = m_comhandle ? m_comhandle->ReadByte(byte) : SerialRead::Failed;
    if (read == SerialRead::Failed) {
      ReportFailure(Failure::LineRead, priority);
      return false;
    }
    if (read == SerialRead::Byte) {
      SetIoTime();
    } else {
      const uint32_t quiet = ElapsedMs(m_clock.Now(), m_iotime);
      if (quiet < kLineSilenceMs) {
        m_comhandle->WaitReadable(std::min(MsLeft(kLineSilenceMs, quiet), MsLeft(kReadTurnMs, reading)));
        continue;
      }
      byte = '\r';
    }
    if (byte == '\0') continue;
    ended = byte == '\r';
    // A runaway line keeps its head and its end, never more than the bound.
    if (ended || m_openline.size() < kMaxLineBytes - 1) m_openline.push_back(static_cast<char>(byte));
  }
  m_lineopen = false;
  std::string line;
  line.swap(m_openline);
  if ((static_cast<unsigned char>(line[0]) & 0x80) != 0) line.erase(0, 1);
  if (line.size() >= 2 && line[1] != '?') m_collisions.NoteReply(line[0]);
  if (m_awaiting && line[0] == m_awaited) m_awaiting = false;
  StoreLine(line);
  SetIoTime(kAfterLineCredit);
  return true;
}

void ComLink::DropOpenLine() {
  m_lineopen = false;
  m_openline.clear();
}

void ComLink::StoreLine(const std::string& line) {
  std::string& buffer = m_settling ? m_settlelines : m_rxbuffer;
  if (buffer.size() + line.size() > kMaxReceiveBytes) {
    // Make room by whole lines, oldest first, so no line is left cut.
    size_t cut = buffer.size() + line.size() - kMaxReceiveBytes;
    const size_t cr = buffer.find('\r', cut - 1);
    cut = cr == std::string::npos ? buffer.size() : cr + 1;
    buffer.erase(0, cut);
  }
  buffer += line;
}

void ComLink::PollComPort() { ReadLine(); }

bool ComLink::ReadLine() {
  if (!PortSelected()) return false;
  // Whoever reads the line after a run left a collision's wait behind gets
  // the lines of that wait once it is over.
  EndCollisionWaitIfDue();
  if (m_lineopen) return ReadOpenLine();
  uint8_t byte = 0;
  const SerialRead read = m_comhandle ? m_comhandle->ReadByte(byte) : SerialRead::Failed;
  if (read == SerialRead::Failed) {
    RealtimePriority normal;
    ReportFailure(Failure::PollRead, normal);
    return false;
  }
  if (read == SerialRead::Nothing || byte == '\0' || byte == '\n' || byte == '\r') return false;
  return ReadReplyLine(std::string(1, static_cast<char>(byte)));
}

std::string ComLink::TakeReceivedLines() {
  std::string lines;
  lines.swap(m_rxbuffer);
  return lines;
}

bool ComLink::TakeReceivedLine(std::string& line) {
  if (m_rxbuffer.empty()) return false;
  const size_t cr = m_rxbuffer.find('\r');
  line = m_rxbuffer.substr(0, cr);
  m_rxbuffer.erase(0, cr == std::string::npos ? m_rxbuffer.size() : cr + 1);
  return true;
}

bool ComLink::HasReceived(const std::string& text) const { return m_rxbuffer.find(text) != std::string::npos; }

bool ComLink::LastLineStartsWith(char first) const {
  if (m_rxbuffer.size() < 2) return false;
  const size_t before = m_rxbuffer.rfind('\r', m_rxbuffer.size() - 2);
  const size_t begin = before == std::string::npos ? 0 : before + 1;
  return begin < m_rxbuffer.size() - 1 && m_rxbuffer[begin] == first;
}

bool ComLink::StepLineFree(uint32_t& waitms) {
  for (;;) {
    if (!LineSettling() || !IsOpen()) return true;
    // The modules settling after a reset are left alone: what they say
    // then is flushed anyway.
    if (!m_held && ReadLine()) continue;
    // An open line's bytes are waited for where it is read on.
    waitms = m_lineopen ? 0 : SettlingLeftMs();
    return false;
  }
}

ComLink::ReplyWait ComLink::BeginReplyWait(uint32_t ms, const std::string& expected) {
  return {ExpandCharCodes(expected), 0, ms, false};
}

bool ComLink::StepReplyWait(ReplyWait& wait, uint32_t& waitms) {
  if (!wait.begun) {
    if (!StepLineFree(waitms)) return false;
    wait.start = m_clock.Now();
    wait.begun = true;
  }
  for (;;) {
    const uint32_t elapsed = ElapsedMs(m_clock.Now(), wait.start);
    if (elapsed >= wait.ms || !IsOpen() || !PortSelected()) break;
    if (ReadLine()) {
      if (!wait.text.empty() && LastLineStartsWith(wait.text[0])) return true;
      continue;
    }
    // An open line's bytes are waited for where it is read on; one still
    // open when the time is up is read on by whoever reads next.
    waitms = m_lineopen ? 0 : wait.ms - elapsed;
    return false;
  }
  m_replies.ServiceReplyTimeouts();
  return true;
}

ComLink::Flush ComLink::BeginFlush(uint32_t settlems) {
  if (settlems > 0) HoldLine(settlems);
  const uint32_t now = m_clock.Now();
  return {settlems, now, now};
}

bool ComLink::StepFlush(Flush& flush, LineWait& wait) {
  if (flush.settlems > 0) {
    // What the modules say while they settle is left to the flush after it.
    const uint32_t settled = ElapsedMs(m_clock.Now(), flush.start);
    if (settled < flush.settlems) {
      wait = LineWait{flush.settlems - settled, false};
      return false;
    }
    flush = BeginFlush();
  }
  if (!PortSelected()) return true;
  RealtimePriority priority;
  priority.Raise();
  for (;;) {
    if (ElapsedMs(m_clock.Now(), flush.start) > kSaturationMs) {
      ReportFailure(Failure::FlushSaturated, priority);
      return true;
    }
    SetIoTime();
    uint8_t byte = 0;
    const SerialRead read = m_comhandle ? m_comhandle->ReadByte(byte) : SerialRead::Failed;
    if (read == SerialRead::Failed) {
      ReportFailure(Failure::FlushRead, priority);
      return true;
    }
    if (read == SerialRead::Byte) {
      flush.lastbyte = m_iotime;
      continue;
    }
    const uint32_t quiet = ElapsedMs(m_clock.Now(), flush.lastbyte);
    if (quiet >= kLineSilenceMs) break;
    const uint32_t left = ElapsedMs(m_clock.Now(), flush.start);
    wait = LineWait{std::min(kLineSilenceMs - quiet, kSaturationMs + 1 - std::min(left, kSaturationMs)), true};
    return false;
  }
  priority.Drop();
  m_settling = false;
  m_awaiting = false;
  m_held = false;
  m_settlelines.clear();
  DropOpenLine();
  m_rxbuffer.clear();
  return true;
}

}  // namespace korvix
