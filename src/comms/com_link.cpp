/*
 * Opens and closes the serial port and keeps the link's time stamps. Opening closes any port
 * first, builds a port through the factory, and on failure records a message and the port to
 * retry. On success it stamps the I/O time and holds the line while the modules settle. Closing
 * clears every wait state before releasing the handle. BeginRun resets the collision record and
 * the send order.
 */
#include "comms/com_link.h"

#include <utility>

#include "comms/port_map.h"
#include "comms/port_open_failure.h"
#include "platform/realtime_priority.h"

namespace korvix {

namespace {

// Modules on a freshly opened line need this long before the first command;
// the line is held meanwhile rather than the thread.
constexpr uint32_t kSettleMs = 100;

}  // namespace

ComLink::ComLink(ComLinkPeers peers, const RunLoopState& run, MessageSink& sink, MillisecondClock& clock,
                 Profile& profile, NumberTexts& numbers, SerialPortFactory factory)
    : m_run(run),
      m_ports(peers.ports),
      m_halt(peers.halt),
      m_replies(peers.replies),
      m_labels(peers.labels),
      m_popups(peers.popups),
      m_mirrors(peers.mirrors),
      m_sink(sink),
      m_clock(clock),
      m_profile(profile),
      m_numbers(numbers),
      m_factory(std::move(factory)) {}

ComLink::~ComLink() { CloseComPort(); }

bool ComLink::OpenComPort(int n) {
  // A second handle would keep the first device locked until the program ends.
  CloseComPort();
  // The old port is already closed here, so a negative n leaves no port open.
  if (n < 0) return false;
  std::unique_ptr<SerialPort> port = m_factory();
  const std::string device = ComPortDevicePath(m_profile, n);
  if (!port->Open(device)) {
    // errno is the one Open left; the recorded port lets ReopenLostComPort try it again.
    m_openfailure = PortOpenFailureText(n, device, errno);
    m_porttoretry = n;
    return false;
  }
  m_openfailure.clear();
  m_porttoretry = -1;
  m_comhandle = std::move(port);
  // Gaps measured from the last I/O now count from the opening.
  SetIoTime();
  HoldLine(kSettleMs);
  return true;
}

void ComLink::CloseComPort() {
  // These are cleared even when no port is open, so no settle, reply or hold wait outlives the
  // port it ran on.
  m_settling = false;
  m_awaiting = false;
  m_held = false;
  m_settlelines.clear();
  DropOpenLine();
  if (!m_comhandle) return;
  m_comhandle->Purge();
  m_comhandle->Close();
  m_comhandle.reset();
}

void ComLink::BeginRun() {
  m_collisions.Clear();
  m_turns.Clear();
}

bool ComLink::IsOpen() const { return m_comhandle && m_comhandle->IsOpen(); }

void ComLink::WaitReadable(uint32_t ms) {
  if (IsOpen()) {
    m_comhandle->WaitReadable(std::chrono::milliseconds(ms));
  } else {
    m_clock.SleepMs(ms);
  }
}

bool ComLink::PortSelected() { return m_ports.SelectedComPort() != -1; }

void ComLink::SetIoTime(int offset_ms) {
  // A negative offset wraps in unsigned arithmetic and still lands offset_ms before Now(): -5
  // gives Now() - 5 modulo 2^32.
  m_iotime = m_clock.Now() + static_cast<uint32_t>(offset_ms);
  m_iostamp = FineClock::now() + std::chrono::milliseconds(offset_ms);
}

void ComLink::WaitSinceIo(int ms) { WaitUntil(m_iostamp + std::chrono::milliseconds(ms)); }

}  // namespace korvix
