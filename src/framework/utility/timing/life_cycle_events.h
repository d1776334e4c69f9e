#pragma once

#include "engine/engine.h"

namespace Framework {

class ILifeCycleEvent {
 public:
  virtual ~ILifeCycleEvent() = default;
};

class ILifeCycleUpdate : public virtual ILifeCycleEvent {
 public:
  virtual void DoUpdate() = 0;
};

class ILifeCycleLateUpdate : public virtual ILifeCycleEvent {
 public:
  virtual void DoLateUpdate() = 0;
};

/// Gives per-frame calls to objects that are not components, the latest added first. A listener must be an
/// `Engine::Tracked`, and leaves by itself when it is destroyed.
class LifeCycleEvents : public Engine::Behaviour {
 public:
  static void AddListener(Engine::Ref<ILifeCycleEvent> listener);
  static void RemoveListener(Engine::Ref<ILifeCycleEvent> listener);

 private:
  void OnFrame() override;
  void OnLateFrame() override;

  template <class Listener>
  void CallAll(void (Listener::*method)());

  static inline Engine::Ref<LifeCycleEvents> _instance;
  std::vector<Engine::Ref<ILifeCycleEvent>> _listeners;
};

}  // namespace Framework
