#pragma once

#include "engine/engine.h"

namespace Framework {

/// Runs routines for code that has no component of its own. It is made on first use and outlives scenes.
class CoroutineRunner : public Engine::Behaviour {
 public:
  static CoroutineRunner& LazyInstance();

  static Engine::RoutineHandle StartCoroutineStatic(Engine::Routine routine);
  static void StopCoroutineStatic(const Engine::RoutineHandle& handle) { handle.Stop(); }

  /// Calls `action` after a frame, a wait or a routine.
  static Engine::RoutineHandle YieldAnCallback(std::function<void()> action);
  static Engine::RoutineHandle YieldAnCallback(Engine::Wait toYield, std::function<void()> action);
  static Engine::RoutineHandle YieldAnCallback(Engine::Routine toYield, std::function<void()> action);

 private:
  static inline Engine::Ref<CoroutineRunner> _instance;
};

namespace AsyncOperationExtensions {

/// Ends when `operation` is done, whatever its outcome.
template <class T>
Engine::Task<> WaitAsync(Engine::Task<T> operation) {
  while (!operation.IsDone()) co_await Engine::NextFrame();
}

}  // namespace AsyncOperationExtensions
}  // namespace Framework
