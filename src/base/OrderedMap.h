/*
 * Keeps key-value pairs in one vector, in the order they were added, and finds a key by scanning
 * from the front. Lookup and insertion both build on the const `Find`, and the mutable versions
 * only cast its result back. A pointer or reference into the map may dangle once an entry is added
 * or erased.
 */
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace VL {

// A small map that keeps the order in which its keys were added. Lookups are linear, and adding moves the entries.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  // Takes the entries as they are: of two with the same key, `Find` sees the first, while `size`
  // and iteration count both.
  OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

  const Value* Find(const Key& key) const {
    for (const Entry& entry : _entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  bool contains(const Key& key) const { return Find(key) != nullptr; }

  const Value& at(const Key& key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("no such key");
  }
  Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
  // A missing key is appended with an empty value (0 for a number), so reading through this
  // operator can grow the map.
  Value& operator[](const Key& key) {
    if (Value* value = Find(key)) return *value;
    return _entries.emplace_back(key, Value()).second;
  }

  // The key is taken by value because erasing moves entries, which would change a key passed by
  // reference from this same map.
  bool erase(Key key) {
    return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
  }
  void clear() { _entries.clear(); }
  bool empty() const { return _entries.empty(); }
  std::size_t size() const { return _entries.size(); }

  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

  // Order counts: the same entries added in another order compare as different.
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> _entries;
};

}  // namespace VL
