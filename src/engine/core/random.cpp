/*
 * Turns a seeded 64-bit counter into mixed bits, then shapes those into integers, floats and
 * points. Every draw passes through Next(), so the number and order of calls decide all later
 * results. The game's stream and the incidental one are separate services of the run.
 */
#include "engine/core/random.h"

#include "engine/engine.h"

#include <random>

namespace Engine {
namespace {

struct GameGenerator : RandomGenerator {
  GameGenerator() : RandomGenerator(Seed()) {}
  explicit GameGenerator(uint64_t seed) : RandomGenerator(seed) {}

  static uint64_t Seed() {
    if (const auto seed = Runtime::Current().Options().seed) return *seed;
    std::random_device entropy;
    return uint64_t{entropy()} << 32 | entropy();
  }
};

struct IncidentalGenerator : GameGenerator {
  IncidentalGenerator() : GameGenerator(Seed() ^ 0x696e636964656e74) {}
};

}  // namespace

// SplitMix64. The standard distributions are avoided because each library computes them differently.
uint64_t RandomGenerator::Next() {
  uint64_t bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int RandomGenerator::Range(int min, int max) {
  if (min == max) return min;
  // Widened to 64 bits because max - min can overflow an int. Range(5, 2) draws 0 to 2 steps and
  // gives 5, 4 or 3.
  const auto steps = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(int64_t{max} - min)));
  return static_cast<int>(min < max ? min + steps : min - steps);
}

float RandomGenerator::Range(float min, float max) { return std::lerp(min, max, Value()); }

float RandomGenerator::Value() {
  constexpr int Bits = std::numeric_limits<float>::digits;
  return static_cast<float>(Next() >> (64 - Bits)) / ((1 << Bits) - 1);
}

RandomGenerator& Random::Generator() { return Service<GameGenerator>(); }
RandomGenerator& Random::Incidental() { return Service<IncidentalGenerator>(); }

Vec2 Random::InsideUnitCircle() {
  // Points in the square's corners are thrown away, so the number of draws varies from call to
  // call.
  for (;;) {
    const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

}  // namespace Engine
