#pragma once

#include "engine/engine.h"

namespace Framework::Core {

/// An asset that is nothing but its name. Compare handles with `Same`: their `==` tells two assets of one name apart.
template <class Self>
class NamedTag : public Engine::Asset {
 public:
  /// Also true when both are null.
  static bool Same(const Self* a, const Self* b) { return a && b ? a->Name() == b->Name() : a == b; }
  bool Equals(const Engine::Object* other) const {
    const auto* tag = dynamic_cast<const Self*>(other);
    return tag && tag->Name() == Name();
  }
};

/// Names a kind of socket, and of the objects that fit it.
class SocketTag final : public NamedTag<SocketTag> {
 public:
  /// Unless exact, the text is looked for in the lower-cased name.
  bool IsNamed(std::string_view text, bool exact) const;
};

/// Names a kind of object.
class KeyTag final : public NamedTag<KeyTag> {};

using SocketTags = std::vector<Engine::Ref<SocketTag>>;

/// One way in which an object changes, or is tested, at a socket.
struct SocketHandlerReceiveEffectModule {
  enum class Type {
    /// Added to the snap position.
    Offset = 0,
    /// x: degrees.
    Rotation = 1,
    Scale = 2,
    /// x: seconds, in place of the socket's.
    ReceiveDuration = 3,
    /// Where the preview goes, from the anchor. It also turns the preview on.
    SnapOverride = 4,
    /// The preview jumps there.
    InstantSnap = 5,
    /// x: the DIAMETER of a circle that must touch the socket's colliders.
    DetectionRadius = 6,
    DetectionOffset = 7,
    /// These three last while it is in the socket. For a circle collider, x is the radius.
    ColliderSize = 8,
    ColliderOffset = 9,
    SupportOffset = 10,
    /// x below 0.5: refused by a full socket; above: by one that is not full.
    IgnoreDetection = 11,
  };

  static void Describe(Engine::TypeBuilder<SocketHandlerReceiveEffectModule>& type);

  Engine::Vec2 value;
  Type type = Type::Offset;
  /// Sockets don't read it.
  Engine::Ref<Engine::Transform> transform;
};

using ReceiveEffect = SocketHandlerReceiveEffectModule::Type;

/// How an object behaves at sockets of one tag. In content, the tag's name alone or
/// `{tag: Seat, effects: [{Offset: [0, 0.2]}, {Rotation: 90}, InstantSnap]}`.
struct SocketHandlerTagData {
  static void Describe(Engine::TypeBuilder<SocketHandlerTagData>& type);

  /// The value of the first effect of that type.
  std::optional<Engine::Vec2> GetEffectValue(ReceiveEffect type) const;

  Engine::Ref<SocketTag> tag;
  std::vector<SocketHandlerReceiveEffectModule> effects;
  /// It gets the hover events, but is never received.
  bool hoverOnly = false;
  /// A disabled entry admits the object nowhere, but still gives its effects.
  bool enabled = true;
};

}  // namespace Framework::Core
