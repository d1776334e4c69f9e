/*
 * Keeps one list of listeners and walks it from the back in both frame phases. A listener added
 * once can serve both, as each walk casts to the interface it needs and skips those without it.
 */
#include "framework/utility/timing/life_cycle_events.h"

#include "framework/utility/scene/persistent_component.h"

namespace Framework {

REGISTER_TYPE(LifeCycleEvents, "LifeCycleEvents");

void LifeCycleEvents::AddListener(Engine::Ref<ILifeCycleEvent> listener) {
  if (!listener) throw Engine::ArgumentNull("listener");
  auto& listeners = EnsurePersistent(_instance, "LifeCycleEvents")._listeners;
  // A second registration is ignored, so nobody is called twice in a phase.
  if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) listeners.push_back(listener);
}

// Only leaves a gap, which the next walk closes, so that a walk in progress neither skips nor repeats anyone.
void LifeCycleEvents::RemoveListener(Engine::Ref<ILifeCycleEvent> listener) {
  if (_instance) std::replace(_instance->_listeners.begin(), _instance->_listeners.end(), listener, {});
}

template <class Listener>
void LifeCycleEvents::CallAll(void (Listener::*method)()) {
  std::erase(_listeners, nullptr);
  // An index survives the reallocation that a listener may cause by adding another. The newcomer
  // lies behind the index and waits for the next walk.
  for (size_t i = _listeners.size(); i-- > 0;) {
    if (Listener* listener = _listeners[i].As<Listener>()) (listener->*method)();
  }
}

void LifeCycleEvents::OnFrame() { CallAll(&ILifeCycleUpdate::DoUpdate); }
void LifeCycleEvents::OnLateFrame() { CallAll(&ILifeCycleLateUpdate::DoLateUpdate); }

}  // namespace Framework
