/*
 * Keeps one current state out of a list and switches by class: GoToState passes what Find returns
 * to Enter. The default state goes the same way on the first frame, so the list's entry of its
 * class is entered, not necessarily the default object itself.
 */
#include "framework/core/components/states_machine.h"

namespace Framework::Core {

REGISTER_TYPE(State, "Framework.Core.State");
REGISTER_TYPE(StatesMachine, "Framework.Core.StatesMachine");

void State::Describe(Engine::TypeBuilder<State>& type) { type.Base<Engine::Behaviour>(); }

void StatesMachine::Describe(Engine::TypeBuilder<StatesMachine>& type) {
  type.Base<Engine::Behaviour>()
      .Field("_states", &StatesMachine::_states)
      .Field("_defaultState", &StatesMachine::_defaultState)
      .Property("CurrentState", &StatesMachine::CurrentState);
}

void StatesMachine::OnFirstFrame() {
  if (_defaultState) GoToState(*_defaultState);
}

Engine::Ref<State> StatesMachine::Find(const Engine::Type& type) const {
  for (State* state : _states) {
    if (state && &state->GetType() == &type) return state;
  }
  Engine::Log::Error("{} Could not find state {}!", GetType().Name(), type.Name());
  return nullptr;
}

Engine::Ref<State> StatesMachine::Enter(Engine::Ref<State> state) {
  // A failed lookup leaves the current state as it was.
  if (!state) return nullptr;
  // Set before Begin, so that Begin already finds its state current and may itself switch to
  // another.
  _currentState = state;
  state->Begin();
  return state;
}

}  // namespace Framework::Core
