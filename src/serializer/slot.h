#pragma once

#include "engine/engine.h"

namespace BinarySerialization {

/// Where a string, a list or a record is kept: directly, or in an optional or a shared pointer that may be empty.
class Slot {
 public:
  explicit Slot(const Engine::Type& type) : _type(type) {}

  bool IsNullable() const;
  /// The type of what is kept.
  const Engine::Type& Held() const { return IsNullable() ? *_type.Element() : _type; }
  /// Null if it is empty.
  void* Get(const void* slot) const;
  void* GetOrCreate(void* slot) const;
  /// Does nothing to a slot that can't be empty.
  void Reset(void* slot) const;

 private:
  const Engine::Type& _type;
};

/// The part of `instance` that is a `base`, or null if it is none.
void* Upcast(const Engine::Type::Instance& instance, const Engine::Type& base);

}  // namespace BinarySerialization
