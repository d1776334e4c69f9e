#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/type.h"

namespace Engine {

namespace Detail {

template <class T>
concept HeldByHandle = std::is_base_of_v<Object, T> || std::is_abstract_v<T>;

/// The type under which a parameter or an argument takes part in overload choice.
template <class T>
struct Declared {
  using type = T;
};
template <class T>
struct Declared<Ref<T>> {
  using type = std::remove_const_t<T>;
};
template <class T>
struct Declared<T*> {
  using type = std::remove_const_t<T>;
};
template <>
struct Declared<const char*> {
  using type = std::string;
};
template <>
struct Declared<std::string_view> {
  using type = std::string;
};
template <class T>
using DeclaredType = typename Declared<std::decay_t<T>>::type;

}  // namespace Detail

/// An immutable value of any reflected type, or a handle to an object, or nothing.
class Value {
 public:
  Value() = default;

  template <class T>
    requires(!std::is_same_v<std::decay_t<T>, Value>)
  explicit Value(T&& value) : _type(&TypeOf<Detail::DeclaredType<T>>()) {
    using Held = Detail::DeclaredType<T>;
    if constexpr (Detail::HeldByHandle<Held>) {
      _object = Ref<const Held>(value).template As<Object>();
    } else {
      _box = Box(new Held(std::forward<T>(value)), [](void* held) { delete static_cast<Held*>(held); });
    }
  }

  static Value OfObject(const Type& declared, Ref<Object> object);
  static Value OfBox(const Type& type, std::shared_ptr<void> box);

  /// Null for nothing. For an object, the class that it was declared as.
  const Type* GetType() const { return _type; }
  bool IsEmpty() const { return !_type; }
  bool HoldsObject() const { return _type && !_box; }
  Ref<Object> GetObject() const { return _object; }
  const void* Address() const { return _box.get(); }
  std::string ToText() const;

  /// Numbers and enumerations convert among themselves, and objects to `Ref<T>`, `T*` or `T&`.
  /// Throws `std::invalid_argument` for any other mismatch.
  template <class T>
  decltype(auto) As() const {
    using Plain = std::remove_cvref_t<T>;
    using Held = Detail::DeclaredType<T>;
    if constexpr (std::is_same_v<Plain, Value>) {
      return *this;
    } else if constexpr (Detail::HeldByHandle<Plain>) {
      return *ObjectAs<Held>();
    } else if constexpr (Detail::HeldByHandle<Held>) {
      return ObjectAs<Held>();
    } else if constexpr (std::is_floating_point_v<Plain>) {
      return static_cast<Plain>(Number());
    } else if constexpr (std::is_integral_v<Plain> || std::is_enum_v<Plain>) {
      return static_cast<Plain>(Integer());
    } else {
      return *static_cast<const Held*>(Exactly(TypeOf<Held>()));
    }
  }

 private:
  template <class T>
  Ref<T> ObjectAs() const {
    Ref<T> object = _object.As<T>();
    if (!object && (_object || _box)) ThrowMismatch(TypeOf<T>());
    return object;
  }

  static std::shared_ptr<void> Box(void* value, void (*free)(void*));
  double Number() const;
  std::int64_t Integer() const;
  const void* Exactly(const Type& type) const;
  [[noreturn]] void ThrowMismatch(const Type& wanted) const;

  const Type* _type = nullptr;
  std::shared_ptr<void> _box;
  Ref<Object> _object;
};

/// Calls the described method that `Type::FindMethod` chooses. Throws `std::invalid_argument` if there is none.
Value CallMethod(Object& target, std::string_view name, std::span<const Value> arguments = {});

/// Reads a field or a property, or a dotted chain of them that may pass through references, index a list ("items.0")
/// or count it ("items.Count"). Throws `std::invalid_argument` for an unknown name.
Value ReadMember(Object& target, std::string_view path);

/// The address that the fields and methods of `object.GetType()` are relative to.
inline void* AddressOf(const Object& object) { return const_cast<void*>(dynamic_cast<const void*>(&object)); }

}  // namespace Engine
