/*
 * Hands out time slots under a lock, then waits for the reserved slot's end outside it.
 */
#include "framework/utility/timing/time_slicer.h"

namespace Framework {

void TimeSlicer::Reset() {
  const std::lock_guard lock(_lock);
  _topStack = 0;
}

int64_t TimeSlicer::Reserve() {
  const std::lock_guard lock(_lock);
  // With 100 ms slots, two calls at 0 get 100 and 200. A call at 500 gets 500, not 300, so missed
  // slots aren't made up in a burst.
  return _topStack = std::max(_topStack + _milliseconds, ElapsedMilliseconds());
}

// Neither wait touches the slicer once it has begun, so either may outlive it.

Engine::Task<> TimeSlicer::WaitDrifting(Engine::CancellationToken token) {
  const int64_t end = Reserve();
  if (const int64_t delay = end - ElapsedMilliseconds(); delay > 0) co_await Engine::Milliseconds(delay, token);
  token.ThrowIfCancelled();
}

Engine::Task<> TimeSlicer::WaitPerfect(Engine::CancellationToken token) {
  const int64_t end = Reserve();
  const Engine::Stopwatch watch = _watch;
  while (watch.ElapsedMilliseconds() < end) co_await Engine::NextFrame(token);
  token.ThrowIfCancelled();
}

}  // namespace Framework
