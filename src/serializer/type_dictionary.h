#pragma once

#include <array>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/engine.h"

namespace BinarySerialization {

/// Table sizes for hash maps: primes, each at least 1.2 times the one before.
namespace PrimeHelpers {

/// The largest slot count that a table may have.
inline constexpr int MaxPrimeArrayLength = 2146435069;

extern const std::array<int, 72> Primes;

/// By trial division: an even number is prime only when it is 2.
bool IsPrime(int candidate);
/// The smallest prime of the table at least `min`; beyond it, the first prime found by trial, or else `min`.
int GetPrime(int min);
/// The size to grow a table of `oldSize` slots to: a prime at least twice as large, at most `MaxPrimeArrayLength`.
int ExpandPrime(int oldSize);

}  // namespace PrimeHelpers

/// A map keyed by the identity of a type, open addressed with linear probing, so that a lookup is a hash and a short
/// probe. Adding may move the values: hold none by reference across an `Add`.
template <class T>
class TypeDictionary {
 public:
  /// Throws `std::out_of_range` for a capacity of 0 or less.
  explicit TypeDictionary(int capacity) {
    if (capacity <= 0) throw std::out_of_range("Negative capacity or 0 for dictionary!");
    Reserve(PrimeHelpers::ExpandPrime(capacity));
  }

  /// True when the key is new; a known key takes the new value and gives false.
  bool Add(const Engine::Type& key, T value) {
    const size_t slot = SlotOf(key);
    if (_keys[slot] == &key) {
      _values[slot] = std::move(value);
      return false;
    }
    _keys[slot] = &key;
    _values[slot] = std::move(value);
    if (++_count >= _rehash) Reserve(PrimeHelpers::ExpandPrime(Capacity()));
    return true;
  }

  bool TryGetValue(const Engine::Type& key, T& value) const {
    const size_t slot = SlotOf(key);
    if (_keys[slot] != &key) return false;
    value = _values[slot];
    return true;
  }
  bool ContainsKey(const Engine::Type& key) const { return _keys[SlotOf(key)] == &key; }

  /// In slot order.
  std::vector<T> Values() const {
    std::vector<T> values;
    values.reserve(_count);
    for (size_t slot = 0; slot < _keys.size(); ++slot) {
      if (_keys[slot]) values.push_back(_values[slot]);
    }
    return values;
  }

  void Clear() {
    if (_count == 0) return;
    std::ranges::fill(_keys, nullptr);
    std::ranges::fill(_values, T());
    _count = 0;
  }

  int Count() const { return _count; }
  /// The number of slots.
  int Capacity() const { return static_cast<int>(_keys.size()); }

 private:
  /// The key's slot, or the free one where it would go. A table never fills, since it grows at three quarters.
  size_t SlotOf(const Engine::Type& key) const {
    size_t slot = (std::hash<const Engine::Type*>()(&key) & INT32_MAX) % _keys.size();
    while (_keys[slot] && _keys[slot] != &key) slot = (slot + 1) % _keys.size();
    return slot;
  }

  void Reserve(int slots) {
    std::vector<const Engine::Type*> keys = std::exchange(_keys, std::vector<const Engine::Type*>(slots));
    std::vector<T> values = std::exchange(_values, std::vector<T>(slots));
    _rehash = static_cast<int>(slots * 0.75);
    for (size_t slot = 0; slot < keys.size(); ++slot) {
      if (keys[slot]) {
        const size_t to = SlotOf(*keys[slot]);
        _keys[to] = keys[slot];
        _values[to] = std::move(values[slot]);
      }
    }
  }

  std::vector<const Engine::Type*> _keys;
  std::vector<T> _values;
  int _count = 0;
  int _rehash = 0;
};

}  // namespace BinarySerialization
