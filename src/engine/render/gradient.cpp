/*
 * Reads the three content forms of a gradient into one rising list of keys, which evaluation then
 * searches and blends between.
 */
#include "engine/render/gradient.h"

namespace Engine {
namespace {

void Parse(Gradient& gradient, const Node& node, ContentReader& reader) {
  const std::span<const Node> items = node.IsScalar() ? std::span(&node, 1) : node.Items();
  gradient.keys.clear();
  for (const Node& item : items) {
    // Three plain colours land at 0, 0.5 and 1. The divisor is at least 1, so a single colour
    // lands at 0.
    const float even = static_cast<float>(gradient.keys.size()) / std::max<std::size_t>(items.size() - 1, 1);
    const auto key = item.IsMap() ? reader.Read<Gradient::Key>(item) : Gradient::Key{even, reader.Read<Color>(item)};
    // Equal positions are allowed, and make the colour change at once.
    if (!gradient.keys.empty() && key.at < gradient.keys.back().at) item.Fail("a gradient's keys must rise");
    gradient.keys.push_back(key);
  }
}

}  // namespace

REGISTER_TYPE(Gradient, "Gradient");

void Gradient::Key::Describe(TypeBuilder<Key>& type) { type.Field("at", &Key::at).Field("color", &Key::color); }

void Gradient::Describe(TypeBuilder<Gradient>& type) { type.Field("keys", &Gradient::keys).Parse(&Parse); }

Color Gradient::Evaluate(float t) const {
  if (keys.empty()) return Color::White();
  // This finds the first key beyond `t`, so the two keys blended below never share a position.
  const auto next = std::ranges::upper_bound(keys, t, {}, &Key::at);
  if (next == keys.begin()) return next->color;
  const Key& previous = *(next - 1);
  return next == keys.end() ? previous.color : Lerp(previous.color, next->color, InverseLerp(previous.at, next->at, t));
}

}  // namespace Engine
