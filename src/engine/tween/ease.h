#pragma once

#include <optional>

namespace Engine {

/// After `Linear`, every family comes as in, out and in-out, in that order.
// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  InFlash, OutFlash, InOutFlash,
  Flash,
};
// clang-format on

/// Tunes the three families that can be tuned.
struct EaseShape {
  /// Back: the overshoot (1.7 gives a tenth). Elastic: the amplitude, from 1 up. Flash: the number of passes, there
  /// and back, so an even number ends at the start.
  std::optional<float> strength;

  /// Elastic: the length of a swing as a share of the whole. Flash: how far passes weaken (to 1) or grow (to -1).
  std::optional<float> period;
};

/// How far along a movement is when `progress`, from 0 to 1, of its time has passed.
float Evaluate(Ease ease, float progress, const EaseShape& shape = {});

}  // namespace Engine
