/*
 * Turns the share of time passed into the share of the way covered, without keeping any state.
 * `Evaluate` splits an ease into family and direction by arithmetic on its number, so `Family` and
 * `Direction` must keep the order used in `Ease`. `EaseIn` holds the in form of the families, and
 * `Directed` mirrors it for out and in-out. Flashes are first folded into passes by `Flashes`.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce, Flash };
enum class Direction { In, Out, InOut };

float BounceOut(float t) {
  const auto arc = [t](float middle, float lowest) { return 7.5625f * (t - middle) * (t - middle) + lowest; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

/// `stretch` makes up for an in-out ease playing each half at half the size.
float EaseIn(Family family, float t, const EaseShape& shape, float stretch) {
  // Makes both ends exact, which the formulas alone don't: Expo would start at 2^-10.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (family) {
    case Family::Sine: return 1 - std::cos(t * Pi / 2);
    case Family::Quad:
    case Family::Flash: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Bounce: return 1 - BounceOut(1 - t);
    case Family::Back: {
      const float overshoot = shape.strength.value_or(1.70158f) * stretch;
      return t * t * ((overshoot + 1) * t - overshoot);
    }
    case Family::Elastic: {
      const float amplitude = std::max(shape.strength.value_or(1), 1.0f);
      const float period = shape.period > 0.0f ? *shape.period : 0.3f * stretch;
      // The phase makes the sine 1 / amplitude at t = 1, so the swing arrives at 1. An amplitude
      // below 1 would leave the domain of asin.
      return amplitude * std::exp2(10 * (t - 1)) * std::sin((1 - t) * 2 * Pi / period + Pi - std::asin(1 / amplitude));
    }
  }
  return t;
}

float Directed(Family family, Direction direction, float t, const EaseShape& shape) {
  if (direction == Direction::In) return EaseIn(family, t, shape, 1);
  if (direction == Direction::Out) return 1 - EaseIn(family, 1 - t, shape, 1);
  constexpr float Stretch = 1.525f;
  return t < 0.5f ? EaseIn(family, 2 * t, shape, Stretch) / 2 : 1 - EaseIn(family, 2 - 2 * t, shape, Stretch) / 2;
}

float Flashes(Ease ease, float t, const EaseShape& shape) {
  const float passes = std::max(std::round(shape.strength.value_or(1)), 1.0f);
  // At t = 1 the floor equals `passes`; the cap stays in the last pass, at its end.
  const float pass = std::min(std::floor(t * passes), passes - 1);
  float value = t * passes - pass;
  if (std::fmod(pass, 2.0f) == 1) value = 1 - value;
  if (ease != Ease::Flash) {
    value = Directed(Family::Flash, Direction(int(ease) - int(Ease::InFlash)), value, shape);
  }
  // The swing is damped towards where it will end, so that it still ends exactly there.
  const float fade = shape.period.value_or(0);
  const float rest = std::fmod(passes, 2.0f);
  return fade >= 0 ? rest + (value - rest) * (1 - fade * t) : value * (1 + fade * (1 - t));
}

}  // namespace

float Evaluate(Ease ease, float progress, const EaseShape& shape) {
  if (ease <= Ease::Linear || ease > Ease::Flash) return progress;
  if (ease >= Ease::InFlash) return Flashes(ease, progress, shape);
  // `InOutQuad` is 6, so its index is 5: 5 / 3 = 1 is Quad and 5 % 3 = 2 is InOut.
  const int index = int(ease) - int(Ease::InSine);
  return Directed(Family(index / 3), Direction(index % 3), progress, shape);
}

}  // namespace Engine
