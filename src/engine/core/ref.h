#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Engine {

class Tracked;

namespace Detail {

/// Slots are recycled but never freed, so a handle may always look at its own.
struct Slot {
  std::uint64_t generation = 0;
  Tracked* object = nullptr;
};
inline constexpr Slot NoSlot{1, nullptr};

[[noreturn]] void ThrowNullReference();

}  // namespace Detail

/// Something a `Ref` can point at, and that can own subscriptions and tasks. Every engine object is one; a plain
/// class derives from it to gain the same.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked();

  /// False once destroyed; the memory stays valid until the frame is over.
  bool IsAlive() const { return _slot != nullptr; }

 protected:
  /// Makes every handle to this null.
  void Retire();

 private:
  template <class>
  friend class Ref;

  Detail::Slot* _slot;
};

/// A weak handle: equals null once its object is destroyed, and throws `NullReference` if dereferenced then.
/// `T` may be an interface or incomplete. Converts to and from `T*`.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}

  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(U* object) {
    const Tracked* tracked;
    if constexpr (std::is_base_of_v<Tracked, U>) {
      tracked = object;
    } else {
      tracked = dynamic_cast<const Tracked*>(object);
    }
    if (tracked && tracked->_slot) {
      _pointer = object;
      _slot = tracked->_slot;
      _generation = _slot->generation;
    }
  }

  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(U& object) : Ref(&object) {}

  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : _pointer(other.Get()), _slot(other._slot), _generation(other._generation) {}

  T* Get() const { return _slot->generation == _generation ? _pointer : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (_slot->generation != _generation) Detail::ThrowNullReference();
    return _pointer;
  }

  /// The same object as another class or interface, or null.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Identity());
  }

  /// The object whatever it is seen as; null once destroyed.
  Tracked* Identity() const { return _slot->generation == _generation ? _slot->object : nullptr; }

  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Identity() == other.Identity();
  }
  template <class U>
  bool operator==(U* other) const {
    return Get() == other;
  }

 private:
  template <class>
  friend class Ref;

  T* _pointer = nullptr;
  const Detail::Slot* _slot = &Detail::NoSlot;
  std::uint64_t _generation = 0;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Engine
