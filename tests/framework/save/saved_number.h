/*
 * Gives save tests a behaviour whose whole state is one integer, handed out by reference through
 * State(), which throws SerializationError instead if the integer held at that moment is below
 * zero; zero passes.
 */
#pragma once

#include "framework/save/savable.h"

namespace Testing {

struct Number {
  static void Describe(Engine::TypeBuilder<Number>& type) { type.Field("a", &Number::a); }

  int a = 0;
};

/// Saves one number, but fails at a negative one.
class SavedNumber : public Framework::Core::Managers::SaveSystem::SavableBehaviour<Number> {
 public:
  static void Describe(Engine::TypeBuilder<SavedNumber>& type) {
    type.Base<SavableBehaviour>().Field("number", &SavedNumber::number);
  }

  Number& State() override {
    if (number.a < 0) throw BinarySerialization::SerializationError("negative");
    return number;
  }

  Number number;
};

}  // namespace Testing
