#pragma once

#include "engine/engine.h"

namespace Framework {

/// Counts the handles that are out, and announces each change.
class RefCounter : public Engine::Tracked {
 public:
  /// Counts until it is disposed or destroyed.
  class [[nodiscard]] Handle {
   public:
    Handle() = default;
    Handle(Handle&& other) noexcept : _counter(std::exchange(other._counter, nullptr)) {}
    Handle& operator=(Handle other) noexcept {
      std::swap(_counter, other._counter);
      return *this;
    }
    ~Handle() {
      Engine::Guarded(nullptr, [this] { Dispose(); });
    }

    void Dispose() {
      if (RefCounter* counter = std::exchange(_counter, nullptr)) counter->SetCount(counter->_refCount - 1);
    }

   private:
    friend class RefCounter;

    Engine::Ref<RefCounter> _counter;
  };

  Engine::Event<RefCounter&, uint32_t> CountChanged;

  uint32_t RefCount() const { return _refCount; }

  Handle GetHandle() {
    Handle handle;
    handle._counter = this;
    SetCount(_refCount + 1);
    return handle;
  }

 private:
  void SetCount(uint32_t count) { CountChanged.Raise(*this, _refCount = count); }

  uint32_t _refCount = 0;
};

/// Handles, each perhaps filed under a value.
template <class T = std::monostate>
class HandleList {
 public:
  explicit HandleList(size_t capacity = 0) { _entries.reserve(capacity); }

  void Add(RefCounter::Handle handle, T value = {}) { _entries.emplace_back(std::move(handle), std::move(value)); }

  /// Disposes every handle filed under `value`, the latest first. With `removeAll` they all leave the list before the
  /// first is disposed.
  void Dispose(const T& value, bool removeAll) {
    std::vector<RefCounter::Handle> removed;
    for (size_t i = _entries.size(); i-- > 0;) {
      if (i >= _entries.size() || !(_entries[i].second == value)) continue;
      removed.push_back(std::move(_entries[i].first));
      _entries.erase(_entries.begin() + i);
      if (!removeAll) removed.back().Dispose();
    }
    for (RefCounter::Handle& handle : removed) handle.Dispose();
  }

  void DisposeHandles() {
    for (auto& [handle, value] : std::exchange(_entries, {})) handle.Dispose();
  }

 private:
  std::vector<std::pair<RefCounter::Handle, T>> _entries;
};

}  // namespace Framework
