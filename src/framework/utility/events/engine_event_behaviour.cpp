/*
 * Raises the event at a given index of a described list and ignores indices outside it, so with
 * three events only 0 to 2 have an effect.
 */
#include "framework/utility/events/engine_event_behaviour.h"

namespace Framework {

REGISTER_TYPE(EngineEventBehaviour, "EngineEventBehaviour");

void EngineEventBehaviour::Describe(Engine::TypeBuilder<EngineEventBehaviour>& type) {
  type.Base<Engine::Behaviour>()
      .Field("_events", &EngineEventBehaviour::_events)
      .Method("TriggerEvent", &EngineEventBehaviour::TriggerEvent);
}

void EngineEventBehaviour::TriggerEvent(int index) const {
  if (index >= 0 && index < std::ssize(_events)) _events[index].Raise();
}

}  // namespace Framework
