/*
 * Reaches an object's shared run-time state through a kind known only at run time by finding that
 * kind's list in the tuple of per-kind lists. It also keeps removal and clearing in step across
 * those lists and the separate Input Window and Pivot Tracker lists.
 */
#include "runstate/object_run_states.h"

namespace korvix {

template <class Lists, class Visit>
void ObjectRunStates::VisitList(Lists& lists, ScreenObjectKind kind, Visit&& visit) {
  std::size_t k = 0;
  // The fold counts through the lists in tuple order, and the visitor runs only for the list whose
  // position equals the kind's number.
  std::apply([&](auto&... list) { ((k++ == static_cast<std::size_t>(kind) ? visit(list) : void()), ...); }, lists);
}

const ObjectRunState& ObjectRunStates::At(ScreenObjectKind kind, int index) const {
  const ObjectRunState* state = nullptr;
  // At makes no state, so an index past the states made yields the shared fresh one.
  VisitList(m_objects, kind, [&](const auto& list) { state = &list.At(index); });
  return *state;
}

ObjectRunState& ObjectRunStates::Edit(ScreenObjectKind kind, int index) {
  ObjectRunState* state = nullptr;
  // Operator[] makes the states up to index when they are missing.
  VisitList(m_objects, kind, [&](auto& list) { state = &list[index]; });
  return *state;
}

const std::string* ObjectRunStates::DrawnValue(ScreenObjectKind kind, int index) const {
  const std::string* drawn = nullptr;
  VisitList(m_objects, kind, [&](const auto& list) {
    // Only states with an uneditedtext member give a pointer; for every other kind the branch is
    // compiled out and null stays.
    if constexpr (requires { list.At(index).uneditedtext; }) drawn = &list.At(index).uneditedtext;
  });
  return drawn;
}

std::string* ObjectRunStates::EditDrawnValue(ScreenObjectKind kind, int index) {
  std::string* drawn = nullptr;
  VisitList(m_objects, kind, [&](auto& list) {
    if constexpr (requires { list[index].uneditedtext; }) drawn = &list[index].uneditedtext;
  });
  return drawn;
}

void ObjectRunStates::Remove(ScreenObjectKind kind, int index) {
  VisitList(m_objects, kind, [&](auto& list) { list.Remove(index); });
  // These two lists sit outside the tuple, so the removal is passed on here too, keeping later
  // objects aligned.
  if (kind == ScreenObjectKind::InputWindow) m_inputwindows.Remove(index);
  if (kind == ScreenObjectKind::PivotTracker) m_pivottrackers.Remove(index);
}

void ObjectRunStates::Clear() {
  std::apply([](auto&... lists) { (lists.Clear(), ...); }, m_objects);
  m_variables.Clear();
  m_inputwindows.Clear();
  m_pivottrackers.Clear();
}

}  // namespace korvix
