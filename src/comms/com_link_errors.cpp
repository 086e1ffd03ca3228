/*
 * Turns port failures, a missing port and a module that keeps colliding into messages for the
 * user. A failure report also drops the realtime priority, closes the port, remembers it as the
 * port to retry, forgets the selection and halts the Run-Loop. ReopenLostComPort later uses that
 * remembered port. Every message names the port 1-based with the "COM" prefix.
 */
#include <cctype>

#include "comms/com_link.h"
#include "platform/realtime_priority.h"

namespace korvix {

namespace {

const char kNoPortCaption[] = "Communications Error";
const char kNoPortText[] = "COM port has not been selected.";
const char kPortPrefix[] = "COM";
const char kChoosePortText[] = "\rChoose the modules' serial port in Communicate > Port Selection.";
const char kDemoText[] = "\rTo see this demo live on the module simulator, run korvix-demo.";
const char kNotRespondingText[] = " could not be accessed or is not responding.";
const char kSaturatedText[] = " is being saturated by continuous streaming data.";
const char kCollidingModule[] = ": module ";
const char kCollidingSilent[] = " has not answered for ";
const char kCollidingTalker[] = " seconds because module ";
const char kCollidingUnknownTalker[] = " seconds because another module";
const char kCollidingTail[] = " keeps talking over its commands.";

struct FailureText {
  int number;
  const char* caption;
  const char* text;
};

// Keyed by the Failure enum's numbers; the saturation failures 201 and 401 get the streaming text,
// all others the not-responding text.
constexpr FailureText kFailureTexts[] = {
    {101, "Communications Error 101", kNotRespondingText}, {102, "Communications Error 102", kNotRespondingText},
    {103, "Communications Error 103", kNotRespondingText}, {104, "Communications Error 104", kNotRespondingText},
    {201, "Communications Error 201", kSaturatedText},     {202, "Communications Error 202", kNotRespondingText},
    {301, "Communications Error 301", kNotRespondingText}, {401, "Communications Error 401", kSaturatedText},
    {402, "Communications Error 402", kNotRespondingText},
};

}  // namespace

void ComLink::ReportFailure(Failure failure, RealtimePriority& priority) {
  // Dropped before the modal message is shown.
  priority.Drop();
  const int number = static_cast<int>(failure);
  for (const FailureText& entry : kFailureTexts) {
    if (entry.number != number) continue;
    // Selection 0 shows as COM1; a number with no entry shows nothing, but the port is still
    // closed below.
    const std::string port = FormatNumberText(m_ports.SelectedComPort() + 1, 0);
    m_sink.Show(entry.caption, kPortPrefix + port + entry.text, MessageIcon::Exclamation);
  }
  CloseComPort();
  // CloseComPort leaves m_porttoretry alone, and the selection must be read before ForgetComPort
  // runs.
  m_porttoretry = m_ports.SelectedComPort();
  m_ports.ForgetComPort();
  m_halt.HaltRunLoop();
}

int ComLink::ReopenLostComPort() {
  // On success OpenComPort resets m_porttoretry to -1, so a second call tries nothing; a failed
  // open keeps it for the next try.
  if (m_porttoretry < 0) return -1;
  const int port = m_porttoretry;
  return OpenComPort(port) ? port : -1;
}

void ComLink::ReportCollisions(char address, char talker) {
  const std::string port = kPortPrefix + FormatNumberText(m_ports.SelectedComPort() + 1, 0);
  // Whole seconds, truncated: a patience of 2500 ms would read as 2.
  const std::string seconds = FormatNumberText(static_cast<int32_t>(CollisionWatch::kPatienceMs / 1000), 0);
  // A talker's first byte names its module only when it is a module address.
  const std::string by = std::isalnum(static_cast<unsigned char>(talker)) != 0
                             ? kCollidingTalker + std::string(1, talker)
                             : std::string(kCollidingUnknownTalker);
  m_sink.Show(kNoPortCaption, port + kCollidingModule + address + kCollidingSilent + seconds + by + kCollidingTail,
              MessageIcon::Exclamation);
}

void ComLink::ReportNoPort() {
  std::string text = kNoPortText;
  // The reason from the last failed open; OpenComPort empties it after a success.
  if (!m_openfailure.empty()) text += "\r" + m_openfailure;
  text += kChoosePortText;
  if (m_sampleproject) text += kDemoText;
  m_sink.Show(kNoPortCaption, text, MessageIcon::Exclamation);
  // The run stops only once the message has been shown.
  m_halt.HaltRunLoop();
}

}  // namespace korvix
