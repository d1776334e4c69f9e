#pragma once

#include "engine/engine.h"
#include "engine/tween/ease.h"

namespace Engine {

/// A value over time, level before its first key and after its last. By default the line from (0, 0) to (1, 1).
/// In content, one of:
///   OutBack                           a standard ease
///   [0, 1.2, 1]                       values spread evenly over 0 to 1, joined smoothly
///   [[0, 0], [0.3, 1], [1, 0, -2]]    keys: [time, value], smooth; or with one slope, or with an in and an out slope
class Curve {
 public:
  struct Key {
    static void Describe(TypeBuilder<Key>& type);

    float time = 0, value = 0, inSlope = 0, outSlope = 0;
  };

  static void Describe(TypeBuilder<Curve>& type);

  Curve() = default;
  explicit Curve(Ease ease) : _ease(ease) {}

  /// The keys are in order of time.
  explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

  static Curve Linear(float startTime, float startValue, float endTime, float endValue);
  static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  /// Through (time, value) points, level at its peaks and dips.
  static Curve Smooth(const std::vector<Vec2>& points);

  float Evaluate(float time) const;

  /// Empty for a standard ease.
  const std::vector<Key>& Keys() const { return _keys; }

 private:
  std::vector<Key> _keys;
  Ease _ease = Ease::Linear;
};

}  // namespace Engine
