#pragma once

#include "engine/engine.h"
#include "engine/physics/contacts.h"

namespace Game {

/// Passes its object's trigger contacts on as events.
class ColliderTrigger : public Engine::Behaviour, public Engine::ITriggerListener {
 public:
  Engine::Event<Engine::Collider&> onEnter, onExit;

  void OnTriggerEnter(Engine::Collider& other) override { onEnter.Raise(other); }
  void OnTriggerExit(Engine::Collider& other) override { onExit.Raise(other); }
};

}  // namespace Game
