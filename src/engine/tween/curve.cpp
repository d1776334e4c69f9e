/*
 * Evaluates a value over time, from a standard ease or from keys joined by cubic pieces. Content
 * with a single value names an ease, while a list goes through ReadKeys, which takes slopes from
 * Smooth and replaces those that are given. The ease counts only when there are no keys. Evaluate
 * searches by time, so keys have to be in order.
 */
#include "engine/tween/curve.h"

#include <algorithm>

namespace Engine {

REGISTER_TYPE(Curve, "Engine.Curve");
REGISTER_ENUM(Ease, "Engine.Ease", Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
              InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
              InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce,
              OutBounce, InOutBounce, InFlash, OutFlash, InOutFlash, Flash);

namespace {

float Slope(Vec2 from, Vec2 to) { return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0; }

Curve ReadKeys(const Node& node) {
  const std::span<const Node> items = node.Items();
  if (items.empty()) node.Fail("a curve needs at least one key");

  std::vector<Vec2> points;
  for (const Node& item : items) {
    if (item.IsScalar()) {
      // Three plain values land at 0, 0.5 and 1. The max avoids dividing by zero for a single one.
      points.emplace_back(float(points.size()) / std::max<size_t>(items.size() - 1, 1), item.Number());
    } else if (const auto numbers = item.Items(); numbers.size() >= 2 && numbers.size() <= 4) {
      points.emplace_back(numbers[0].Number(), numbers[1].Number());
    } else {
      item.Fail("a curve's key is [time, value], with up to two slopes");
    }
    if (points.size() > 1 && points.back().x <= points.end()[-2].x) item.Fail("a curve's times must rise");
  }

  std::vector<Curve::Key> keys = Curve::Smooth(points).Keys();
  for (size_t i = 0; i < keys.size(); ++i) {
    if (items[i].IsList() && items[i].Items().size() > 2) {
      keys[i].inSlope = items[i].Items()[2].Number();
      // With three numbers the last is also the in slope, so one slope serves both sides.
      keys[i].outSlope = items[i].Items().back().Number();
    }
  }
  return Curve(std::move(keys));
}

}  // namespace

void Curve::Key::Describe(TypeBuilder<Key>& type) {
  type.Field("time", &Key::time)
      .Field("value", &Key::value)
      .Field("inSlope", &Key::inSlope)
      .Field("outSlope", &Key::outSlope);
}

void Curve::Describe(TypeBuilder<Curve>& type) {
  type.Field("keys", &Curve::_keys)
      .Field("ease", &Curve::_ease)
      .Parse([](Curve& curve, const Node& node, ContentReader& reader) {
        curve = node.IsScalar() ? Curve(reader.Read<Ease>(node)) : ReadKeys(node);
      });
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  // Both ends take the slope between the two points, which makes the cubic a straight line.
  return Smooth({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  // The slopes stay 0, so the curve is level at both ends.
  return Curve({Key{startTime, startValue}, Key{endTime, endValue}});
}

Curve Curve::Smooth(const std::vector<Vec2>& points) {
  std::vector<Key> keys;
  for (size_t i = 0; i < points.size(); ++i) {
    const bool first = i == 0, last = i + 1 == points.size();
    // At an end the missing side is 0, so the sum is the slope of the other. In between, slopes 1
    // and 3 give 2 * 3 / 4 = 1.5, and slopes of opposite sign give 0.
    const float in = first ? 0 : Slope(points[i - 1], points[i]);
    const float out = last ? 0 : Slope(points[i], points[i + 1]);
    // The harmonic mean keeps the curve between its keys.
    const float slope = first || last ? in + out : in * out > 0 ? 2 * in * out / (in + out) : 0;
    keys.push_back({points[i].x, points[i].y, slope, slope});
  }
  return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return Engine::Evaluate(_ease, Clamp01(time));
  // Finds the first key later than time, so at a key's own time that key is the one before it, and
  // the span is above zero.
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (next == _keys.begin()) return next->value;
  const Key& from = next[-1];
  if (next == _keys.end()) return from.value;

  const float span = next->time - from.time;
  const float t = (time - from.time) / span, rest = 1 - t;
  // The second term bends the blend to the slopes and vanishes at both keys. From 0 to 1 over a
  // span of 1 with slopes of 1, t = 0.25 gives 0.15625 + 0.09375 = 0.25, on the straight line.
  return LerpUnclamped(from.value, next->value, t * t * (3 - 2 * t)) +
         span * t * rest * (rest * from.outSlope - t * next->inSlope);
}

}  // namespace Engine
