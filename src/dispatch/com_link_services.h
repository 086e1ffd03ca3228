#pragma once

#include <string>

#include "comms/com_link.h"
#include "values/value_hooks.h"

namespace korvix {

// The COM link behind the services that dispatch and reply bookkeeping use.
class ComLinkServices final : public LinkServices {
public:
  explicit ComLinkServices(ComLink& link) : m_link(link) {}

  bool TakeReceivedLine(std::string& line) override { return m_link.TakeReceivedLine(line); }
  bool HasReceived(const std::string& text) override { return m_link.HasReceived(text); }
  SendResult SendCommand(std::string command) override;
  SendResult SendInTurn(LineTurn who, std::string command, uint32_t replyms) override;
  bool StepLineFree(uint32_t& waitms) override { return m_link.StepLineFree(waitms); }
  // One reply wait at a time: the steps that wait for replies through one
  // of these never run side by side.
  void BeginReplyWait(uint32_t ms, const std::string& expected) override {
    m_wait = m_link.BeginReplyWait(ms, expected);
  }
  bool StepReplyWait(uint32_t& waitms) override { return m_link.StepReplyWait(m_wait, waitms); }

private:
  ComLink& m_link;
  ComLink::ReplyWait m_wait;
};

}  // namespace korvix
