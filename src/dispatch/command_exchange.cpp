/*
 * Runs one command as a resumable state machine. Begin loads the text and flags. Each Step call
 * then moves through the phases until a wait is unfinished, which suspends it, or the phase
 * reaches Done.
 */
#include "dispatch/command_exchange.h"

#include <utility>

namespace korvix {

namespace {
// The reply time of a module: how long a command waits for its answer.
constexpr uint32_t kReplyWaitMs = 100;
}  // namespace

void CommandExchange::Begin(std::string text, bool retry, ReplyAwait await) {
  m_text = std::move(text);
  m_retry = retry;
  m_await = await;
  // Cleared here so that Sent() stays false until this exchange gets a Sent result.
  m_sent = false;
  m_phase = Phase::Send;
}

bool CommandExchange::Step(LineWait& wait) {
  for (;;) {
    switch (m_phase) {
      case Phase::Send:
      case Phase::Resend: {
        const SendResult result = m_link.SendCommand(m_text);
        if (result == SendResult::Busy) {
          // Records whether the first send or the resend was put off, so the freed line resumes
          // that same phase. The retry rule, which applies only in Send, then still holds.
          m_putoff = m_phase;
          m_phase = Phase::LineBusy;
        } else if (result == SendResult::Refused && m_phase == Phase::Send && m_retry) {
          // The reply-wait timer serves as the pause before the resend. Because that resend runs
          // in Resend, a second refusal goes to Went instead of retrying again.
          Await(Phase::Retry);
        } else {
          Went(result);
        }
        break;
      }
      case Phase::LineBusy:
      case Phase::Retry:
      case Phase::Reply: {
        uint32_t waitms = 0;
        // LineBusy polls the line-free wait. Retry and Reply both poll the single reply wait that
        // Await began.
        const bool over = m_phase == Phase::LineBusy ? m_link.StepLineFree(waitms) : m_link.StepReplyWait(waitms);
        if (!over) {
          wait = LineWait{waitms, true};
          return true;
        }
        if (m_phase == Phase::LineBusy) {
          m_phase = m_putoff;
        } else if (m_phase == Phase::Retry) {
          // Lines that arrived during the pause are dispatched before the command goes out again.
          m_values.DispatchReceivedLines();
          m_phase = Phase::Resend;
        } else {
          m_phase = Phase::Done;
        }
        break;
      }
      case Phase::Done: return false;
    }
  }
}

void CommandExchange::Went(SendResult result) {
  m_sent = result == SendResult::Sent;
  // With Always, the reply time is awaited even after a refusal. With IfSent, a Refused result
  // goes straight to Done. With None, every result ends the exchange.
  if (m_await == ReplyAwait::Always || (m_sent && m_await == ReplyAwait::IfSent)) {
    Await(Phase::Reply);
  } else {
    m_phase = Phase::Done;
  }
}

void CommandExchange::Await(Phase phase) {
  m_link.BeginReplyWait(kReplyWaitMs, m_text);
  m_phase = phase;
}

}  // namespace korvix
