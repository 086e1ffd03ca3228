#pragma once

#include <cstdint>
#include <vector>

namespace korvix {

// The order in which the senders of the passes (the poll, each Script,
// Button Array and control) get the line while they wait for it: first
// come, first served. A sender keeps its place by asking again in every
// pass until it has had its turn; one that stops asking has given its place
// up by the end of the next pass.
class LineTurns {
public:
  // `who` wants the line now: true when nobody who asked before it still
  // waits; else it keeps its place, or takes the last one.
  bool Ask(uint64_t who);
  // `who` had its turn: it sent, or found it had nothing to send.
  void Leave(uint64_t who);
  // A pass begins.
  void NextRound();
  void Clear();

private:
  struct Place {
    uint64_t who = 0;
    uint64_t round = 0;  // the last pass it asked in
  };

  std::vector<Place> m_line;
  uint64_t m_round = 0;
};

}  // namespace korvix
