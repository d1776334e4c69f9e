#pragma once

#include "engine/engine.h"

namespace Framework {

/// Lets something that can make only one call, such as an animation event, set off a whole list of them.
class EngineEventBehaviour : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<EngineEventBehaviour>& type);

  /// Does nothing when there is no such event.
  void TriggerEvent(int index) const;

 private:
  std::vector<Engine::WiredEvent<>> _events;
};

}  // namespace Framework
