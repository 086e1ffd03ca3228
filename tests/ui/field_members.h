#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Walks the members of a dialog's plain field structs without naming them,
// so that a member added later is walked too, and counts the enumerators of
// a field enum the same way.

namespace korvix::fieldmembers {

// Initialises a member of any type; only ever named in unevaluated checks.
struct AnyMember {
  template <class T>
  operator T() const;
};

// How many members the aggregate T has: the longest list of initialisers
// it takes, one per member.
template <class T, class... Members>
constexpr std::size_t MemberCount() {
  if constexpr (requires { T{Members{}..., AnyMember{}}; })
    return MemberCount<T, Members..., AnyMember>();
  else
    return sizeof...(Members);
}

template <class T>
constexpr bool kIsGroup = std::is_aggregate_v<T>&& std::is_class_v<T>;

#define KORVIX_MEMBERS_CASE(count, ...)                          \
  else if constexpr (n == count) {                               \
    auto& [__VA_ARGS__] = group;                                 \
    [&](auto&... member) { (visit(member), ...); }(__VA_ARGS__); \
  }

// Calls `visit` with every member of `group`, in their order.
template <class Group, class Visit>
void ForEachMember(Group& group, Visit&& visit) {
  constexpr std::size_t n = MemberCount<std::remove_const_t<Group>>();
  if constexpr (n == 0) {
  }
  KORVIX_MEMBERS_CASE(1, a)
  KORVIX_MEMBERS_CASE(2, a, b)
  KORVIX_MEMBERS_CASE(3, a, b, c)
  KORVIX_MEMBERS_CASE(4, a, b, c, d)
  KORVIX_MEMBERS_CASE(5, a, b, c, d, e)
  KORVIX_MEMBERS_CASE(6, a, b, c, d, e, f)
  KORVIX_MEMBERS_CASE(7, a, b, c, d, e, f, g)
  KORVIX_MEMBERS_CASE(8, a, b, c, d, e, f, g, h)
  KORVIX_MEMBERS_CASE(9, a, b, c, d, e, f, g, h, i)
  KORVIX_MEMBERS_CASE(10, a, b, c, d, e, f, g, h, i, j)
  KORVIX_MEMBERS_CASE(11, a, b, c, d, e, f, g, h, i, j, k)
  KORVIX_MEMBERS_CASE(12, a, b, c, d, e, f, g, h, i, j, k, l)
  KORVIX_MEMBERS_CASE(13, a, b, c, d, e, f, g, h, i, j, k, l, m)
  KORVIX_MEMBERS_CASE(14, a, b, c, d, e, f, g, h, i, j, k, l, m, o)
  KORVIX_MEMBERS_CASE(15, a, b, c, d, e, f, g, h, i, j, k, l, m, o, p)
  KORVIX_MEMBERS_CASE(16, a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q)
  KORVIX_MEMBERS_CASE(17, a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r)
  KORVIX_MEMBERS_CASE(18, a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s)
  KORVIX_MEMBERS_CASE(19, a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, t)
  KORVIX_MEMBERS_CASE(20, a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, t, u)
  KORVIX_MEMBERS_CASE(21, a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, t, u, v)
  KORVIX_MEMBERS_CASE(22, a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, t, u, v, w)
  KORVIX_MEMBERS_CASE(23, a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, t, u, v, w, x)
  KORVIX_MEMBERS_CASE(24, a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, t, u, v, w, x, y)
  else static_assert(n == 0, "more members than ForEachMember walks");
}

#undef KORVIX_MEMBERS_CASE

// Calls `visit` with every number and text of `fields`, through the groups
// nested in it.
template <class Fields, class Visit>
void ForEachLeaf(Fields& fields, Visit&& visit) {
  if constexpr (kIsGroup<std::remove_const_t<Fields>>)
    ForEachMember(fields, [&](auto& member) { ForEachLeaf(member, visit); });
  else
    visit(fields);
}

// Every leaf one step from its default: numbers one higher (a combo's -1
// for none becomes its first entry, a check box's 0 becomes 1) and texts
// each its own.
template <class Fields>
Fields Filled() {
  Fields fields{};
  int next = 0;
  ForEachLeaf(fields, [&next](auto& leaf) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(leaf)>, std::string>)
      leaf = "t" + std::to_string(++next);
    else
      leaf += 1;
  });
  return fields;
}

// The leaves as texts, in member order, to compare and to print.
template <class Fields>
std::vector<std::string> Leaves(const Fields& fields) {
  std::vector<std::string> leaves;
  ForEachLeaf(fields, [&leaves](const auto& leaf) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(leaf)>, std::string>)
      leaves.push_back('"' + leaf + '"');
    else
      leaves.push_back(std::to_string(leaf));
  });
  return leaves;
}

// The compiler spells an enumerator by its name and any other value of the
// enum as a cast; the field enums count from 0 without gaps.
template <auto Value>
constexpr bool IsEnumerator() {
  constexpr std::string_view signature = __PRETTY_FUNCTION__;
  constexpr std::size_t at = signature.find("Value = ");
  return at != std::string_view::npos && signature[at + 8] != '(';
}

template <class Enum, int N = 0>
constexpr int EnumeratorCount() {
  if constexpr (N < 64 && IsEnumerator<static_cast<Enum>(N)>())
    return EnumeratorCount<Enum, N + 1>();
  else
    return N;
}

}  // namespace korvix::fieldmembers
