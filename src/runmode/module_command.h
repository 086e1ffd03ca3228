#pragma once

#include <cstdint>
#include <string>

#include "runloop/command_lines.h"
#include "values/value_hooks.h"

namespace korvix {

// One command to a module as steps of the run: the waits for the module are
// suspensions that the caller returns to its event loop for.
class ModuleCommand {
public:
  explicit ModuleCommand(LinkServices& link) : m_link(link) {}

  // `text` goes out; a send that failed goes once more after the module's
  // reply time when `retry`; one that went out waits for the module's reply
  // when `awaitreply`.
  void Begin(std::string text, bool retry, bool awaitreply);
  // False once the command is over; else `wait` tells what comes first.
  bool Step(CommandLines::Wait& wait);
  // Whether the command went out.
  bool Sent() const { return m_sent; }

private:
  enum class Phase { Send, Retry, Reply, Done };

  void Went();
  void Await(Phase phase);

  LinkServices& m_link;
  std::string m_text;
  bool m_retry = false;
  bool m_awaitreply = false;
  bool m_sent = false;
  Phase m_phase = Phase::Done;
};

}  // namespace korvix
