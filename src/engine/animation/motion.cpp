/*
 * Works out a moving number at a time between 0 and 1. KeyCurve joins keys by a cubic or an ease,
 * and Motion::At turns time into a phase by its span, cycles and lag, then reads a curve, a wave
 * or another channel there.
 */
#include "engine/animation/motion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace Engine {
namespace {

float Eased(KeyCurve::Arrival arrival, float progress) {
  using enum KeyCurve::Arrival;
  switch (arrival) {
    // Holds the earlier value until the key's own time, when KeyCurve::At moves on to the next
    // pair.
    case Step: return 0;
    case In: return Evaluate(Ease::InQuad, progress);
    case Out: return Evaluate(Ease::OutQuad, progress);
    case Back: return Evaluate(Ease::OutBack, progress);
    case Elastic: return Evaluate(Ease::OutElastic, progress);
    case Bounce: return Evaluate(Ease::OutBounce, progress);
    default: return progress;
  }
}

/// The place within a cycle. The instant a cycle ends belongs to it, so that the last key is reached.
float WithinCycle(float phase) {
  const float fraction = phase - std::floor(phase);
  return fraction == 0 && phase > 0 ? 1 : fraction;
}

float Envelope(const Motion& motion, float progress) {
  if (motion.fadeIn && motion.fadeOut) return std::sin(Pi * progress);
  if (motion.fadeIn) return progress;
  return motion.fadeOut ? 1 - progress : 1;
}

}  // namespace

KeyCurve::KeyCurve(std::vector<Key> keys) : _keys(std::move(keys)), _slopes(_keys.size()) {
  const auto gradient = [this](size_t from) {
    const float span = _keys[from + 1].time - _keys[from].time;
    return span > 0 ? (_keys[from + 1].value - _keys[from].value) / span : 0;
  };
  for (size_t i = 1; i + 1 < _keys.size(); ++i) {
    // The harmonic mean is never steep enough to carry a cubic past its keys.
    const float before = gradient(i - 1), after = gradient(i);
    // Gradients of 1 and 3 give 1.5. At a turning point or beside a flat stretch the slope stays
    // 0, which also avoids dividing by 0.
    if (before * after > 0) _slopes[i] = 2 * before * after / (before + after);
  }
}

float KeyCurve::At(float time) const {
  if (_keys.empty()) return 0;
  const int index = LastKeyAt(_keys, time);
  if (index < 0) return _keys.front().value;
  if (index + 1 == std::ssize(_keys)) return _keys.back().value;

  const Key &from = _keys[index], &to = _keys[index + 1];
  // The next key is later than `time` and this one isn't, so the span can't be 0 even if keys
  // share a time.
  const float span = to.time - from.time, t = (time - from.time) / span, rise = to.value - from.value;
  if (to.arrival != Arrival::Smooth) return from.value + rise * Eased(to.arrival, t);
  return from.value + rise * t * t * (3 - 2 * t) +
         span * t * (1 - t) * (_slopes[index] * (1 - t) - _slopes[index + 1] * t);
}

float Motion::At(float time, bool loops, const Leader& leader) const {
  if (time < begin || time > end) return 0;
  const float progress = (time - begin) / (end - begin);
  const float strength = times * Envelope(*this, progress);

  if (HasLeader()) {
    const float then = leader(loops ? WithinCycle(time - lag) : std::clamp(time - lag, 0.0f, 1.0f));
    // Trailing gives how far the leader has moved since then, turned round, so it is 0 while the
    // leader holds still.
    return strength * (shape == Shape::Follow ? then : then - leader(time));
  }

  // Inside a span a lagging motion hurries, so that it is back at rest when the span closes.
  const bool spanned = begin > 0 || end < 1;
  // With 2 cycles and a lag of 0.5, the phase runs from -0.5 to 2. The clamp below holds it at 0
  // for the first fifth of the span.
  float phase = progress * (spanned ? cycles + lag : cycles) - lag;
  if (spanned || !loops) phase = std::clamp(phase, 0.0f, cycles);
  switch (shape) {
    // The fades scale the swing but not the centre.
    case Shape::Wave: return times * centre + strength * size * std::sin(2 * Pi * phase);
    case Shape::Bounce: return times * centre + strength * size * std::abs(std::sin(Pi * phase));
    default: return strength * keys.At(WithinCycle(phase));
  }
}

}  // namespace Engine
