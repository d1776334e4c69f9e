#pragma once

#include "engine/core/clock.h"
#include "engine/engine.h"

namespace Framework {

/// Spaces work out: each wait reserves the next time slot and ends with it. A caller who is already late doesn't wait,
/// and the slots count from then. A cancelled wait keeps its slot.
class TimeSlicer {
 public:
  explicit TimeSlicer(int milliseconds) : _milliseconds(milliseconds) {}

  int64_t ElapsedMilliseconds() const { return _watch.ElapsedMilliseconds(); }

  /// Forgets the reserved slots; the stopwatch runs on.
  void Reset();

  /// Sleeps on a timer.
  Engine::Task<> WaitDrifting(Engine::CancellationToken token = {});
  /// Looks at the stopwatch every frame.
  Engine::Task<> WaitPerfect(Engine::CancellationToken token = {});

 private:
  /// Returns the slot's end on the stopwatch.
  int64_t Reserve();

  int _milliseconds;
  Engine::Stopwatch _watch;
  std::mutex _lock;
  int64_t _topStack = 0;
};

}  // namespace Framework
