/*
 * Drives numbers and switches on an object from the current state of a state machine. The machine
 * is built from the script on first use, and the distances and steps are sized to match it. While
 * enabled, Advance runs in the animation phase: it may take a transition, moves the clock, has
 * Apply write the pose and then fires the events that the clock passed. Transitions, Play and
 * deactivation change state through Enter, which restarts the clock.
 */
#include "engine/animation/animator.h"

#include "engine/animation/state_machine.h"

namespace Engine {

REGISTER_TYPE(AnimatorScript, "AnimatorScript");
REGISTER_TYPE(Animator, "Animator");

namespace {

bool Holds(const StateMachine::Condition& condition, float value) {
  using enum StateMachine::Condition::Test;
  switch (condition.test) {
    case Set: return value != 0;
    case Unset: return value == 0;
    case Above: return value > condition.threshold;
    case Below: return value < condition.threshold;
  }
  return false;
}

}  // namespace

void Animator::Describe(TypeBuilder<Animator>& type) {
  type.Base<Behaviour>()
      .Field("script", &Animator::_script)
      .Field("speed", &Animator::_speed)
      .Field("unscaledTime", &Animator::_unscaledTime)
      .Property("State", &Animator::StateName)
      .Method("set_speed", &Animator::SetSpeed)
      .Method("SetBool", &Animator::SetBool)
      .Method("SetFloat", &Animator::SetFloat)
      .Method("SetTrigger", &Animator::SetTrigger)
      .Method("ResetTrigger", &Animator::ResetTrigger)
      .Method("Play", &Animator::Play)
      .Parse([](Animator& animator, const Node& node, ContentReader& reader) {
        reader.ReadFields(node, animator, {"states", "parameters", "transitions", "mix"});
        animator._script = Assets::Create<AnimatorScript>();
        animator._script->description = node;
      });
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Check(Findings& findings) const {
  try {
    if (_script) StateMachine::Read(_script->description, GetGameObject());
  } catch (const ContentError& error) {
    findings.Report(error.what());
  }
}

StateMachine& Animator::Machine() {
  if (_machine) return *_machine;
  // A faulty description is reported once and leaves a machine that does nothing.
  _machine = std::make_unique<StateMachine>(StateMachine{.states = {{}}});
  if (_script) Guarded(this, [this] { *_machine = StateMachine::Read(_script->description, GetGameObject()); });
  // New entries are 0 and null, which mean at rest. The steps point into this machine's states, so
  // it can't be replaced while they are kept.
  _distances.resize(_machine->values.size());
  _steps.resize(_machine->restorers.size());
  return *_machine;
}

void Animator::OnEnable() { Runtime::Current().On(Phase::Animation).Subscribe(this, &Animator::Advance); }

void Animator::OnDisable() {
  Runtime::Current().On(Phase::Animation).UnsubscribeAll(this);
  if (!_machine || GetGameObject().ActiveInHierarchy()) return;
  for (auto& [name, parameter] : _machine->parameters) parameter.value = parameter.initial;
  Enter(0);
  // Enter has just copied the old distances. Without them the first state starts unmixed when the
  // object comes back.
  _mixFrom.clear();
}

float* Animator::FindParameter(const std::string& name) {
  const auto found = Machine().parameters.find(name);
  if (found != _machine->parameters.end()) return &found->second.value;
  Log::Error("{}: the animator has no parameter '{}'", Path(), name);
  return nullptr;
}

std::optional<int> Animator::FindState(const std::string& name) {
  const std::optional<int> state = Machine().FindState(name);
  if (!state) Log::Error("{}: the animator has no state '{}'", Path(), name);
  return state;
}

void Animator::SetFloat(const std::string& name, float value) {
  if (float* parameter = FindParameter(name)) *parameter = value;
}

float Animator::GetFloat(const std::string& name) {
  const float* parameter = FindParameter(name);
  return parameter ? *parameter : 0;
}

void Animator::Play(const std::string& state) {
  if (const auto index = FindState(state)) Enter(*index);
}

std::string Animator::StateName() { return Machine().states[_state].name; }

float Animator::ClipLength(const std::string& state) {
  const auto index = FindState(state);
  return index ? _machine->states[*index].length : 0;
}

void Animator::Enter(int state) {
  _state = state;
  _time = 0;
  _fresh = true;
  // In the middle of a mix these are the mixed distances, so an interrupted mix goes on from where
  // the values are.
  _mixFrom = _distances;
  // Counting entries, rather than comparing states, also shows a restart of the same state.
  ++_entries;
}

void Animator::TakeTransition() {
  auto& parameters = Machine().parameters;
  const auto isTrigger = [&](const auto& condition) {
    return parameters.at(condition.parameter).kind == StateMachine::Parameter::Kind::Trigger;
  };
  const auto holds = [&](const auto& condition) { return Holds(condition, parameters.at(condition.parameter).value); };

  for (const auto& [from, to, conditions, atEnd] : _machine->transitions) {
    // From any state, only a trigger restarts the one that is playing; a flag would restart it every frame.
    const bool leadsOut = from.empty() ? to != _state || std::ranges::any_of(conditions, isTrigger)
                                       : std::ranges::find(from, _state) != from.end();
    // The clock isn't wrapped in a looping state, so `atEnd` holds from the end of the first pass
    // on. An empty list of conditions counts as holding.
    if (!leadsOut || (atEnd && _time < _machine->states[_state].length) || !std::ranges::all_of(conditions, holds))
      continue;
    // Otherwise the trigger would still be set next frame. The triggers of transitions that were
    // passed over stay set.
    for (const auto& condition : conditions) {
      if (isTrigger(condition)) parameters.at(condition.parameter).value = 0;
    }
    return Enter(to);
  }
}

void Animator::Advance() {
  TakeTransition();
  const StateMachine::State& state = _machine->states[_state];
  const bool fresh = std::exchange(_fresh, false);
  const std::uint64_t entries = _entries;
  const float before = _time / state.length;
  _time += (_unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * _speed;
  const float after = _time / state.length;
  Apply();

  const int firstLoop = state.loops ? FloorToInt(before) : 0, lastLoop = state.loops ? FloorToInt(after) : 0;
  for (int loop = firstLoop; loop <= lastLoop; ++loop) {
    for (const auto& [fraction, call] : state.events) {
      // A call may play another state or disable the animator, and the remaining events of this
      // state are then dropped.
      if (_entries != entries || !IsActiveAndEnabled()) return;
      const float time = static_cast<float>(loop) + fraction;
      // An event fires when the clock passes it, after `before` and up to `after`. In a loop going
      // from 0.9 to 1.3, an event at 0.25 is tried at 0.25 and 1.25 and fires for the second.
      // `fresh` lets in one at 0, where the state starts.
      if ((time > before || fresh) && time <= after) call();
    }
  }
}

void Animator::Apply() {
  const StateMachine::State& state = _machine->states[_state];
  float progress = _time / state.length + (state.offset.empty() ? 0 : GetFloat(state.offset));
  progress = state.loops ? Repeat(progress, 1) : Clamp01(progress);
  const bool mixing = !_mixFrom.empty() && _time < _machine->mixDuration;

  for (int index = 0; index < std::ssize(_distances); ++index) {
    const auto motion = state.motions.find(index);
    const bool moves = motion != state.motions.end();
    if (!moves && _distances[index] == 0) continue;  // Free for other code to set.
    const float distance = moves ? motion->second.At(progress, state.loops) : 0;
    // With a mix of 0.5 s, a value going from 0.8 to 0.2 is at 0.68 after 0.1 s. One that this
    // state doesn't move goes to 0 and is then left alone.
    _distances[index] = mixing ? Lerp(_mixFrom[index], distance, _time / _machine->mixDuration) : distance;
    _machine->values[index].set(_distances[index]);
  }

  for (int index = 0; index < std::ssize(_steps); ++index) {
    const auto steps = state.switches.find(index);
    const int key = steps == state.switches.end() ? -1 : LastKeyAt(steps->second, progress);
    const std::function<void()>* step = key < 0 ? nullptr : &steps->second[key].call;
    // Steps are compared by address, so a call is made when the step changes and not in every
    // frame. Null, before the first key or without a switch, means the restorer.
    if (std::exchange(_steps[index], step) != step) (step ? *step : _machine->restorers[index])();
  }
}

}  // namespace Engine
