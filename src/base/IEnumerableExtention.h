#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

// Each of these leaves its sequence alone. Elements with equal keys keep their order.
namespace VL {
inline namespace IEnumerableExtention {

template <class Sequence, class Less>
auto OrderByComparison(const Sequence& sequence, Less less) {
  std::vector<std::iter_value_t<decltype(std::begin(sequence))>> sorted(std::begin(sequence), std::end(sequence));
  std::stable_sort(sorted.begin(), sorted.end(), less);
  return sorted;
}

// `key` is a function of the element, or a pointer to one of its members.
template <class Sequence, class Key>
auto OrderByNum(const Sequence& sequence, Key key) {
  return OrderByComparison(sequence,
                           [&](const auto& a, const auto& b) { return std::invoke(key, a) < std::invoke(key, b); });
}

template <class Sequence, class Key>
auto OrderByNumDescending(const Sequence& sequence, Key key) {
  return OrderByComparison(sequence,
                           [&](const auto& a, const auto& b) { return std::invoke(key, b) < std::invoke(key, a); });
}

template <class Sequence, class Value>
int Sum(const Sequence& sequence, Value value) {
  int sum = 0;
  for (const auto& element : sequence) sum += std::invoke(value, element);
  return sum;
}

// Calls `action(element, index)`.
template <class Sequence, class Action>
void Each(Sequence&& sequence, Action action) {
  int index = 0;
  for (auto&& element : sequence) action(element, index++);
}

template <class Sequence, class Target>
bool ContainsTarget(const Sequence& sequence, const Target& target) {
  return std::find(std::begin(sequence), std::end(sequence), target) != std::end(sequence);
}

}  // namespace IEnumerableExtention
}  // namespace VL
