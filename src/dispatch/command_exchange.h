#pragma once

#include <string>

#include "comms/line_wait.h"
#include "dispatch/run_values.h"
#include "values/value_hooks.h"

namespace korvix {

// What a command waits for once it went out, or did not.
enum class ReplyAwait {
  None,    // nothing
  IfSent,  // its module's reply, when it went out
  Always,  // the reply time, whether it went out or not
};

// One command to a module as steps: it goes out once the line is free; a
// send that failed goes once more after the module's reply time, the lines
// that came meanwhile dispatched first; then the reply is awaited as asked.
// Every wait is a suspension: Step says what it waits for, and the caller
// returns to its event loop until then. The start's, the halt's and a
// reset's command lines, the controls' start and the PI-Controllers'
// corrections all go out this way.
class CommandExchange {
public:
  CommandExchange(LinkServices& link, RunValues& values) : m_link(link), m_values(values) {}

  void Begin(std::string text, bool retry, ReplyAwait await);
  // False once the exchange is over; else `wait` tells what comes first.
  bool Step(LineWait& wait);
  // Whether the command went out.
  bool Sent() const { return m_sent; }

private:
  enum class Phase { Send, Retry, Resend, LineBusy, Reply, Done };

  // After a send: the reply wait, or the end.
  void Went(SendResult result);
  void Await(Phase phase);

  LinkServices& m_link;
  RunValues& m_values;
  std::string m_text;
  bool m_retry = false;
  ReplyAwait m_await = ReplyAwait::None;
  bool m_sent = false;
  Phase m_phase = Phase::Done;
  // The send the busy line put off.
  Phase m_putoff = Phase::Send;
};

}  // namespace korvix
