/*
 * Maps the COM link's own send outcomes onto the SendResult that dispatch sees, for plain sends
 * and for sends made in a line turn.
 */
#include "dispatch/com_link_services.h"

namespace korvix {

namespace {

// Refused, and any value outside the three named cases, falls out of the switch to Refused.
SendResult ResultOf(LineSend sent) {
  switch (sent) {
    case LineSend::Sent: return SendResult::Sent;
    case LineSend::Busy: return SendResult::Busy;
    case LineSend::Refused: break;
  }
  return SendResult::Refused;
}

}  // namespace

SendResult ComLinkServices::SendCommand(std::string command) {
  return ResultOf(m_link.SendCommand(std::move(command)));
}

SendResult ComLinkServices::SendInTurn(LineTurn who, std::string command, uint32_t replyms) {
  return ResultOf(m_link.SendInTurn(who, std::move(command), replyms));
}

}  // namespace korvix
