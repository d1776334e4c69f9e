#pragma once

#include <functional>
#include <vector>

namespace Engine {

/// Values joined by a curve that never overshoots them and comes to rest at its ends and turning points.
class KeyCurve {
 public:
  /// How a key is reached from the one before.
  enum class Arrival { Smooth, Linear, Step, In, Out, Back, Elastic, Bounce };

  struct Key {
    float time = 0;
    float value = 0;
    Arrival arrival = Arrival::Smooth;
  };

  KeyCurve() = default;
  /// The keys are in order of time.
  explicit KeyCurve(std::vector<Key> keys);

  /// Holds the first and last value outside the keys; 0 without any.
  float At(float time) const;

 private:
  std::vector<Key> _keys;
  std::vector<float> _slopes;
};

/// How one number moves over an animation, as a distance from its rest value. Times run from 0 to 1.
struct Motion {
  enum class Shape { Keys, Wave, Bounce, Follow, Trail };
  /// The distance from rest, at a time, of the channel that is followed or trailed.
  using Leader = std::function<float(float)>;

  Shape shape = Shape::Keys;
  KeyCurve keys;
  float size = 0;    ///< Of a wave or bounce.
  float centre = 0;  ///< What a wave or bounce starts from.
  float cycles = 1;
  float lag = 0;  ///< In cycles.
  float times = 1;
  float begin = 0;
  float end = 1;
  bool fadeIn = false;
  bool fadeOut = false;

  bool HasLeader() const { return shape == Shape::Follow || shape == Shape::Trail; }

  /// In an animation that `loops`, what lags behind the start is taken from the end.
  float At(float time, bool loops, const Leader& leader = {}) const;
};

/// The index of the last key that has begun by `time`, or -1. Keys have a `time` and are in its order.
template <class Key>
int LastKeyAt(const std::vector<Key>& keys, float time) {
  int index = static_cast<int>(keys.size()) - 1;
  while (index >= 0 && keys[index].time > time) --index;
  return index;
}

}  // namespace Engine
