#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

namespace Engine {

/// A source of chance that gives the same sequence for the same seed on every platform.
class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed) : _state(seed) {}

  uint64_t Next();

  /// From `min` up to but not including `max`. Equal bounds give that number; reversed ones count down from `min`.
  int Range(int min, int max);

  /// Between the bounds, both included, in either order.
  float Range(float min, float max);

  /// From 0 to 1, both included.
  float Value();

 private:
  uint64_t _state;
};

/// The game's generator, seeded from the runtime's options. Main thread only.
namespace Random {

RandomGenerator& Generator();
/// A stream of its own, from the same seed, for draws that change nothing the game keeps (which take of a sound, its
/// pitch). Such draws are often made on a bounce, whose moment follows the physics, and the physics may part in its
/// last digits between processors: on the game's stream they would move every later draw.
RandomGenerator& Incidental();

inline int Range(int min, int max) { return Generator().Range(min, max); }
inline float Range(float min, float max) { return Generator().Range(min, max); }
inline float Value() { return Generator().Value(); }
glm::vec2 InsideUnitCircle();

}  // namespace Random
}  // namespace Engine
