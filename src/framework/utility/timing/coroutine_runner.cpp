/*
 * Starts routines on one shared, persistent component and builds delayed callbacks on top of that.
 * The YieldAnCallback overloads differ only in what they wait for: all go through StartCallAfter,
 * which wraps wait and action in a CallAfter routine.
 */
#include "framework/utility/timing/coroutine_runner.h"

#include "framework/utility/scene/persistent_component.h"

namespace Framework {
namespace {

// Both parameters are taken by value, so the coroutine's frame owns them while it is suspended.
// References could dangle once the caller has returned.
template <class Awaitable>
Engine::Routine CallAfter(Awaitable toYield, std::function<void()> action) {
  co_await toYield;
  action();
}

template <class Awaitable>
Engine::RoutineHandle StartCallAfter(Awaitable toYield, std::function<void()> action) {
  // Checked before the routine is made, so the caller gets the exception.
  if (!action) throw Engine::ArgumentNull("action");
  return CoroutineRunner::StartCoroutineStatic(CallAfter(std::move(toYield), std::move(action)));
}

}  // namespace

REGISTER_TYPE(CoroutineRunner, "CoroutineRunner");

CoroutineRunner& CoroutineRunner::LazyInstance() { return EnsurePersistent(_instance, "CoroutineRunner"); }

Engine::RoutineHandle CoroutineRunner::StartCoroutineStatic(Engine::Routine routine) {
  return LazyInstance().StartRoutine(std::move(routine));
}

Engine::RoutineHandle CoroutineRunner::YieldAnCallback(std::function<void()> action) {
  return StartCallAfter(Engine::NextFrame(), std::move(action));
}

Engine::RoutineHandle CoroutineRunner::YieldAnCallback(Engine::Wait toYield, std::function<void()> action) {
  return StartCallAfter(std::move(toYield), std::move(action));
}

Engine::RoutineHandle CoroutineRunner::YieldAnCallback(Engine::Routine toYield, std::function<void()> action) {
  return StartCallAfter(std::move(toYield), std::move(action));
}

}  // namespace Framework
