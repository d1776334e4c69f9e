#pragma once

#include "engine/engine.h"

namespace Framework {

/// A live source of a listener's argument, or of its target.
class DynamicEventParameter : public Engine::Behaviour {
 public:
  virtual Engine::Value GetObject() const = 0;
  virtual const Engine::Type& GetObjectType() const = 0;
};

/// A type as an argument, kept as its stable id. Content gives the type's name.
struct TypeValueHolder {
  static void Describe(Engine::TypeBuilder<TypeValueHolder>& type);

  static std::optional<TypeValueHolder> From(const Engine::Type* type);
  /// Null for none.
  const Engine::Type* ToType() const;

  int64_t typeID = 0;
};

/// One argument position of a listener: a constant of any type, and perhaps a provider that overrides it.
struct ValueHolder {
  static void Describe(Engine::TypeBuilder<ValueHolder>& type);

  /// A holder of the type's default (for an enumeration, its lowest member), if it is a type that designers can enter:
  /// bool, byte, int, float, text, object, vector, colour, enumeration or type.
  static std::optional<ValueHolder> For(const Engine::Type& type);

  /// The type that the method is looked up with. That of an object is its own class, not the declared one.
  const Engine::Type* GetSerializedType() const;
  Engine::Value GetValue() const;
  /// Throws `std::invalid_argument` for a value of another type.
  void SetValue(Engine::Value newValue);

  // For holders of 2D vectors.
  void Add(Engine::Vec2 v) { value = Engine::Value(value.As<Engine::Vec2>() + v); }
  void Substract(Engine::Vec2 v) { Add(-v); }

  Engine::Value value;
  Engine::Ref<DynamicEventParameter> valueProvider;
};

}  // namespace Framework
