/*
 * Queues senders first come, first served: Ask stamps a sender with the current pass, and
 * NextRound drops each sender not stamped in the pass just ending.
 */
#include "comms/line_turns.h"

#include <algorithm>

namespace korvix {

bool LineTurns::Ask(uint64_t who) {
  const auto place = std::find_if(m_line.begin(), m_line.end(), [who](const Place& p) { return p.who == who; });
  if (place == m_line.end()) {
    m_line.push_back({who, m_round});
  } else {
    place->round = m_round;
  }
  // Only the head of the queue gets the line.
  return m_line.front().who == who;
}

void LineTurns::Leave(uint64_t who) {
  std::erase_if(m_line, [who](const Place& p) { return p.who == who; });
}

void LineTurns::NextRound() {
  std::erase_if(m_line, [this](const Place& p) { return p.round < m_round; });
  ++m_round;
}

void LineTurns::Clear() { m_line.clear(); }

}  // namespace korvix
