/*
 * Runs one module command as a resumable state machine: Begin arms it, and the caller calls Step
 * until it returns false. Step moves through the phases in a loop. It returns only while a reply
 * wait is still open, and then hands back that wait's milliseconds. A failed send is retried at
 * most once, after a reply wait of kReplyWaitMs.
 */
#include "runmode/module_command.h"

namespace korvix {

namespace {
constexpr uint32_t kReplyWaitMs = 100;
}  // namespace

void ModuleCommand::Begin(std::string text, bool retry, bool awaitreply) {
  m_text = std::move(text);
  m_retry = retry;
  m_awaitreply = awaitreply;
  m_sent = false;
  m_phase = Phase::Send;
}

bool ModuleCommand::Step(CommandLines::Wait& wait) {
  for (;;) {
    switch (m_phase) {
      case Phase::Send:
        // Only a TransmitCommand result of 1 counts as sent.
        if (m_link.TransmitCommand(m_text) == 1) {
          Went();
        } else if (m_retry) {
          Await(Phase::Retry);
        } else {
          m_phase = Phase::Done;
        }
        break;
      case Phase::Retry:
      case Phase::Reply: {
        uint32_t waitms = 0;
        if (!m_link.StepReplyWait(waitms)) {
          wait = CommandLines::Wait{waitms, true};
          return true;
        }
        if (m_phase == Phase::Reply) {
          m_phase = Phase::Done;
        } else if (m_link.TransmitCommand(m_text) == 1) {
          Went();
        } else {
          m_phase = Phase::Done;
        }
        break;
      }
      case Phase::Done: return false;
    }
  }
}

void ModuleCommand::Went() {
  m_sent = true;
  if (m_awaitreply) {
    Await(Phase::Reply);
  } else {
    m_phase = Phase::Done;
  }
}

void ModuleCommand::Await(Phase phase) {
  m_link.BeginReplyWait(kReplyWaitMs, m_text);
  m_phase = phase;
}

}  // namespace korvix
