#pragma once

#include <cstdint>
#include <unordered_map>

namespace Framework {

/// A map that only grows and in which the first value given for a key stays. Zero means "no key" and is refused.
template <class Key, class Value>
class NonZeroMap {
 public:
  explicit NonZeroMap(size_t capacity = 0) { _entries.reserve(capacity); }

  int Count() const { return static_cast<int>(_entries.size()); }

  bool Insert(Key key, Value value) { return key != 0 && _entries.try_emplace(key, std::move(value)).second; }

  bool TryGetValue(Key key, Value& value) const {
    const auto found = _entries.find(key);
    value = found != _entries.end() ? found->second : Value{};
    return found != _entries.end();
  }

 private:
  std::unordered_map<Key, Value> _entries;
};

template <class T>
using NonZeroLongMap = NonZeroMap<int64_t, T>;
using NonZeroIntLongMap = NonZeroMap<int32_t, int64_t>;

}  // namespace Framework
