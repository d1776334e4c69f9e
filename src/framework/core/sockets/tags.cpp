/*
 * Registers the tag types and reads the tag entries of socket handlers from content. Effects and
 * tag entries accept a short form beside the full set of fields, so their parsers look at the
 * shape of the node before they fill the object. GetEffectValue later searches the effects that
 * were read.
 */
#include "framework/core/sockets/tags.h"

namespace Framework::Core {

using Effect = SocketHandlerReceiveEffectModule;

REGISTER_TYPE(SocketTag, "Framework.Core.Sockets.SocketTag");
REGISTER_TYPE(KeyTag, "Framework.Core.KeyTag");
REGISTER_TYPE(Effect, "Framework.Core.Sockets.SocketHandlerReceiveEffectModule");
REGISTER_TYPE(SocketHandlerTagData, "Framework.Core.Sockets.SocketHandlerTagData");
REGISTER_ENUM(ReceiveEffect, "Framework.Core.Sockets.SocketHandlerReceiveEffectModule+Type", Offset, Rotation, Scale,
              ReceiveDuration, SnapOverride, InstantSnap, DetectionRadius, DetectionOffset, ColliderSize,
              ColliderOffset, SupportOffset, IgnoreDetection);

bool SocketTag::IsNamed(std::string_view text, bool exact) const {
  if (exact) return Name() == text;
  // The name alone is lowered, so a text with capital letters finds nothing here, while an empty
  // text matches.
  std::string lower = Name();
  // tolower is undefined for most negative values, which a plain char may hold, hence the cast.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find(text) != lower.npos;
}

void Effect::Describe(Engine::TypeBuilder<Effect>& type) {
  type.Field("value", &Effect::value)
      .Field("type", &Effect::type)
      .Field("transform", &Effect::transform)
      .Parse([](Effect& effect, const Engine::Node& node, Engine::ContentReader& reader) {
        if (node.IsScalar()) return reader.Read(node, effect.type);
        if (node.Entries().size() != 1 || node.Find("type")) return reader.ReadFields(node, effect);
        // A single key other than type is the short form: {Rotation: 90} gives type Rotation and
        // value (90, 90).
        const auto& [kind, amount] = node.Entries().front();
        reader.Read(kind, effect.type);
        effect.value = amount.IsScalar() ? Engine::Vec2(reader.Read<float>(amount)) : reader.Read<Engine::Vec2>(amount);
      });
}

void SocketHandlerTagData::Describe(Engine::TypeBuilder<SocketHandlerTagData>& type) {
  type.Field("tag", &SocketHandlerTagData::tag, Engine::Required)
      .Field("effects", &SocketHandlerTagData::effects)
      .Field("hoverOnly", &SocketHandlerTagData::hoverOnly)
      .Field("enabled", &SocketHandlerTagData::enabled)
      .Parse([](SocketHandlerTagData& data, const Engine::Node& node, Engine::ContentReader& reader) {
        if (node.IsScalar()) return reader.Read(node, data.tag);
        reader.ReadFields(node, data);
      });
}

std::optional<Engine::Vec2> SocketHandlerTagData::GetEffectValue(ReceiveEffect type) const {
  const auto found = std::ranges::find(effects, type, &Effect::type);
  // An empty result means there is no such effect; one written by name alone, such as InstantSnap,
  // is still found.
  return found == effects.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace Framework::Core
