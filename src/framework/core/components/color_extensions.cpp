/*
 * Brings colours into range and compares them channel by channel, alpha included.
 */
#include "framework/core/components/color_extensions.h"

#include "framework/utility/scene/transform_extensions.h"

namespace Framework::Core::ColorExtensions {

Engine::Color Clamp(Engine::Color color) {
  return {Engine::Clamp01(color.r), Engine::Clamp01(color.g), Engine::Clamp01(color.b), Engine::Clamp01(color.a)};
}

bool Compare(Engine::Color a, Engine::Color b) {
  const auto differ = [](float x, float y) {
    // Simplified values lie about 0.01 apart, so 0.001 absorbs float error yet still tells 0.50
    // from 0.51.
    return std::abs(MathfExtensions::Simplify(x, 2) - MathfExtensions::Simplify(y, 2)) > 0.001f;
  };
  return !differ(a.r, b.r) && !differ(a.g, b.g) && !differ(a.b, b.b) && !differ(a.a, b.a);
}

}  // namespace Framework::Core::ColorExtensions
