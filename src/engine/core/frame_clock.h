#pragma once

#include <cstdint>

namespace Engine {

/// The state behind `Time`, which the runtime advances.
struct FrameClock {
  /// Absorbs rounding, so that a wait of 0.1 s takes six frames and not seven.
  static constexpr double Tolerance = 1e-5;

  void BeginFrame();
  /// Whether another fixed step is due in this frame; if so, it has begun.
  bool NextFixedStep();

  std::int64_t frame = 0, fixedSteps = 0;
  double now = 0;
  float delta = 0, scale = 1;
  bool inFixedStep = false;
};

}  // namespace Engine
