#pragma once

#include <cstddef>
#include <deque>

namespace korvix {

// One state per record of a list, by the record's index. Only a write makes
// states: the first write to a record's state makes the states up to it, so
// a record added anywhere starts with a fresh one, while a read of a state
// never written finds a fresh one and leaves the list as it was. A removal
// must be passed on so the later records keep theirs. Growing never moves
// the states already made, so one held while a later record's state is
// first written stays valid.
template <class State>
class RunStateList {
public:
  // The record's state, to change.
  State& operator[](int index) {
    const auto at = static_cast<std::size_t>(index);
    if (at >= m_states.size()) m_states.resize(at + 1);
    return m_states[at];
  }

  // The record's state as it stands.
  const State& At(int index) const {
    static const State fresh{};
    return index >= 0 && index < Count() ? m_states[static_cast<std::size_t>(index)] : fresh;
  }

  // States made so far, which is not the number of records.
  int Count() const { return static_cast<int>(m_states.size()); }

  void Remove(int index) {
    if (index >= 0 && index < Count()) m_states.erase(m_states.begin() + index);
  }

  void Clear() { m_states.clear(); }

  auto begin() { return m_states.begin(); }
  auto end() { return m_states.end(); }
  auto begin() const { return m_states.begin(); }
  auto end() const { return m_states.end(); }

private:
  std::deque<State> m_states;
};

}  // namespace korvix
