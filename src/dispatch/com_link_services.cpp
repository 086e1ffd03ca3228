#include "dispatch/com_link_services.h"

namespace korvix {

namespace {

SendResult ResultOf(LineSend sent) {
  switch (sent) {
    case LineSend::Sent: return SendResult::Sent;
    case LineSend::Busy: return SendResult::Busy;
    case LineSend::Refused: break;
  }
  return SendResult::Refused;
}

}  // namespace

int ComLinkServices::TransmitCommand(std::string command) { return m_link.TransmitCommand(std::move(command)); }

SendResult ComLinkServices::SendCommand(std::string command) {
  return ResultOf(m_link.SendCommand(std::move(command)));
}

}  // namespace korvix
