#pragma once

#include <cstdint>
#include <string>

#include "comms/com_link.h"
#include "comms/com_link_peers.h"
#include "platform/millisecond_clock.h"

namespace korvix {

// The start's or the halt's command text going out line by line, with the
// waits modules need between commands, as steps: Step sends on until it
// must wait and says what for, so that the caller returns to its event loop
// meanwhile. After each line the loop is owed its turn; the next step reads
// the port once before the next line.
class CommandLines {
public:
  // What the sending waits for before its next step.
  struct Wait {
    uint32_t ms = 0;
    // A byte on the port ends the wait early.
    bool portwakes = false;
  };

  CommandLines(ComLink& link, ReplyTracking& replies, MillisecondClock& clock);

  void Begin(const std::string& text);
  // False once every line went out; else `wait` tells what comes first.
  bool Step(Wait& wait);

private:
  enum class Phase { Next, Retry, Reply, Setup, Gap, Turn };

  void Await(Phase phase);
  // True once the reply wait under way is over.
  bool Awaited(Wait& wait);

  ComLink& m_link;
  ReplyTracking& m_replies;
  MillisecondClock& m_clock;
  std::string m_text;
  size_t m_at = 0;
  std::string m_line;
  Phase m_phase = Phase::Next;
  ComLink::ReplyWait m_wait;
};

}  // namespace korvix
