/*
 * Gives components their switch, their routines and their delayed calls. Routines are kept in
 * `_routines` and driven through their strands, while delayed calls are handed to the `Scheduler`
 * with this component as their owner. Enabling only flips a flag and leaves the consequences to
 * `World`.
 */
#include "engine/scene/behaviour.h"

#include "engine/async/scheduler.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// Flags all first, so that none goes on because another one that it awaits has stopped.
void StopAll(const std::vector<std::shared_ptr<Detail::Strand>>& routines) {
  for (const auto& routine : routines) routine->RequestStop();
  for (const auto& routine : routines) routine->Stop();
}

std::function<void()> Named(Behaviour& behaviour, std::string_view method) {
  // The name is copied because the view may be gone when the call fires; the method is looked up
  // only then.
  return [&behaviour, name = std::string(method)] { CallMethod(behaviour, name); };
}

}  // namespace

REGISTER_TYPE(Behaviour, "Engine.Behaviour");

void Behaviour::Describe(TypeBuilder<Behaviour>& type) {
  type.Base<Component>()
      .Field("enabled", &Behaviour::_enabled)
      .Property("enabled", &Behaviour::Enabled, &Behaviour::SetEnabled)
      .Property("isActiveAndEnabled", &Behaviour::IsActiveAndEnabled)
      .Method("SetEnabled", &Behaviour::SetEnabled);
}

void Behaviour::SetEnabled(bool enabled) {
  // Setting the same value does nothing, and before creation only the flag is stored.
  if (std::exchange(_enabled, enabled) != enabled && _created) Service<World>().Refresh(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine, std::string_view name) {
  if (_dying) return {};
  if (!GetGameObject().ActiveInHierarchy()) {
    Log::Warning("{}: a routine can't start on an inactive object", Path());
    return {};
  }
  const std::shared_ptr<Detail::Strand> strand = std::move(routine._strand);
  strand->SetOwner(this);
  strand->name = name;
  // Finished strands are dropped only here, so the list doesn't grow with every routine ever
  // started.
  std::erase_if(_routines, [](const auto& earlier) { return earlier->IsFinished(); });
  // Listed before it first runs, so that a `StopAllRoutines` from inside the routine finds it. The
  // local pointer keeps the strand alive even then.
  _routines.push_back(strand);
  strand->Resume();
  return RoutineHandle(strand);
}

void Behaviour::StopRoutines(std::string_view name) {
  // Works on a copy, so changes to `_routines` while stopping can't upset the loops.
  auto named = _routines;
  std::erase_if(named, [&](const auto& routine) { return routine->name != name; });
  StopAll(named);
}

void Behaviour::StopAllRoutines() { StopAll(std::exchange(_routines, {})); }

void Behaviour::Schedule(std::string_view name, float delay, float interval, std::function<void()> action) {
  // A negative delay counts as 0. The interval is -1 for a single call and at least 0 for a
  // repeating one.
  const double due = Time::PreciseNow() + (delay > 0 ? delay : 0);
  Service<Scheduler>().AddCall({this, std::string(name), due, interval, Time::FrameCount(), std::move(action)});
}

void Behaviour::CallLater(std::string_view method, float delay) { CallLater(method, delay, Named(*this, method)); }

void Behaviour::CallRepeating(std::string_view method, float delay, float interval) {
  CallRepeating(method, delay, interval, Named(*this, method));
}

void Behaviour::CancelCalls(std::string_view name) { Service<Scheduler>().CancelCalls(*this, name); }
// `nullopt` stands for calls of any name, here and in `IsAnyCallPending`.
void Behaviour::CancelAllCalls() { Service<Scheduler>().CancelCalls(*this, std::nullopt); }
bool Behaviour::IsCallPending(std::string_view name) const { return Service<Scheduler>().HasCall(*this, name); }
bool Behaviour::IsAnyCallPending() const { return Service<Scheduler>().HasCall(*this, std::nullopt); }

}  // namespace Engine
