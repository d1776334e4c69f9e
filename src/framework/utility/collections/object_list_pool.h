#pragma once

#include <vector>

namespace Framework {

/// Spare lists that keep the room they grew to, for per-frame work that must not allocate.
template <class T>
class ObjectListPool {
 public:
  std::vector<T> Rent() {
    std::vector<T> list;
    if (_spare.empty()) {
      list.reserve(InitialRoom);
    } else {
      list = std::move(_spare.back());
      _spare.pop_back();
    }
    return list;
  }

  void Return(std::vector<T>&& list) {
    list.clear();
    _spare.push_back(std::move(list));
  }

  void Clear() { _spare.clear(); }

 private:
  static constexpr size_t InitialRoom = 32;

  std::vector<std::vector<T>> _spare;
};

}  // namespace Framework
