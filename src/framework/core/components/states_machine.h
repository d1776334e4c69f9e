#pragma once

#include "engine/engine.h"

namespace Framework::Core {

class State : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<State>& type);

  virtual void Begin() = 0;
  /// The machine never calls it: a state that hands over ends itself first.
  virtual void End() = 0;
};

/// Finds its states by their exact class. One that it doesn't have is logged, and gives null.
class StatesMachine : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<StatesMachine>& type);

  /// Enters the first state of the same class as `state`.
  Engine::Ref<State> GoToState(State& state) { return Enter(Find(state.GetType())); }
  template <class T>
  Engine::Ref<T> GoToState() {
    return Enter(Find(Engine::TypeOf<T>())).template As<T>();
  }
  template <class T>
  Engine::Ref<T> GetState() const {
    return Find(Engine::TypeOf<T>()).template As<T>();
  }
  Engine::Ref<State> CurrentState() const { return _currentState; }

 protected:
  void OnFirstFrame() override;

 private:
  Engine::Ref<State> Find(const Engine::Type& type) const;
  Engine::Ref<State> Enter(Engine::Ref<State> state);

  std::vector<Engine::Ref<State>> _states;
  Engine::Ref<State> _defaultState;
  Engine::Ref<State> _currentState;
};

}  // namespace Framework::Core
