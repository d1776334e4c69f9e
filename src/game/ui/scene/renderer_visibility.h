#pragma once

#include "engine/engine.h"

namespace Game {

/// Announces when the renderer on its object comes into, and leaves, the view of all cameras.
class RendererVisibility : public Engine::Behaviour {
 public:
  Engine::Event<> OnRendererBecameVisible, OnRendererBecameInvisible;

 private:
  void OnBecameVisible() override { OnRendererBecameVisible.Raise(); }
  void OnBecameInvisible() override { OnRendererBecameInvisible.Raise(); }
};

}  // namespace Game
