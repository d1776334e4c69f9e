#pragma once

#include "engine/physics/contacts.h"

namespace Engine::Detail {

/// Hands fingers to the `IPressListener`s of the colliders under them.
class Presses : public Tracked {
 public:
  Presses();

 private:
  using Listeners = std::vector<Ref<IPressListener>>;

  static Listeners ListenersAt(Vec2 screenPoint);
  void Poll();

  /// By finger id.
  std::map<int, Listeners> _held;
};

}  // namespace Engine::Detail
