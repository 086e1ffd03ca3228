#pragma once

#include <cstdint>
#include <string>

#include "comms/com_link.h"
#include "comms/line_wait.h"
#include "dispatch/command_exchange.h"
#include "dispatch/run_values.h"
#include "values/value_hooks.h"

namespace korvix {

// The start's or the halt's command text going out line by line, with the
// waits modules need between commands, as steps: Step sends on until it
// must wait and says what for, so that the caller returns to its event loop
// meanwhile. Each line is one exchange with its module (a failed send goes
// once more, the reply time is waited either way); after each line the
// loop is owed its turn, and the next step reads the port once before the
// next line.
class CommandLines {
public:
  CommandLines(ComLink& port, LinkServices& link, RunValues& values);

  void Begin(const std::string& text);
  // False once every line went out; else `wait` tells what comes first.
  bool Step(LineWait& wait);
  // Begun, and not every line out yet.
  bool UnderWay() const { return m_phase != Phase::Next || m_at < m_text.size(); }

private:
  enum class Phase { Next, Exchange, Setup, Turn };

  ComLink& m_port;
  LinkServices& m_link;
  RunValues& m_values;
  CommandExchange m_exchange;
  std::string m_text;
  size_t m_at = 0;
  std::string m_line;
  Phase m_phase = Phase::Next;
};

}  // namespace korvix
