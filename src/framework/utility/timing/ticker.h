#pragma once

#include "engine/engine.h"

namespace Framework::Utility {

/// Counts whole intervals out of frame times, carrying the rest over.
class Ticker {
 public:
  static void Describe(Engine::TypeBuilder<Ticker>& type);

  float TickInterval = 0.0f;  ///< Seconds.

  /// A total of exactly one interval is not yet a tick.
  uint32_t UpdateTicks(float deltaTime);
  void Reset() { _tick = 0.0f; }

 private:
  float _tick = 0.0f;
};

}  // namespace Framework::Utility
