// What conditions can ask about objects, sprites, bodies and sockets. Other components define their own properties.

#include "engine/physics/rigidbody.h"
#include "engine/render/sprite.h"
#include "framework/behaviours/conditions/raw_conditions.h"
#include "framework/core/sockets/socket.h"

namespace Framework::RawConditions {
namespace {

using namespace Engine;
using Core::Socket;

// Empty slots are skipped. A socket without tags gives an empty list, for which no text comparison
// holds, not even is_not.
Texts TagNames(Socket& socket) {
  Texts names;
  for (const Ref<Core::SocketTag>& tag : socket.tags) {
    if (tag) names.push_back(tag->Name());
  }
  return names;
}

/// The engine's own components are no scripts.
bool IsFirstScriptEnabled(Transform& subject) {
  // The first behaviour from outside the engine module decides alone, even if a later one is
  // enabled. With none the answer is false.
  for (const Behaviour* behaviour : subject.GetGameObject().Behaviours()) {
    if (behaviour->GetType().Module() != "engine") return behaviour->Enabled();
  }
  return false;
}

// The array exists for its initialisers, which fill the property table during static
// initialisation. The type that a reader returns decides which comparisons apply, hence the cast
// of the element count to int. A sprite without a picture gives an empty list rather than an empty
// name, so no comparison holds for it. The three presence checks on sockets differ only in where
// they search.
[[maybe_unused]] const bool defined[] = {
    Define<Transform>("name", &Transform::Name),
    Define<Transform>("gameobject_active", [](Transform& subject) { return subject.GetGameObject().ActiveSelf(); }),
    Define<Transform>("has_child", [](Transform& subject) { return subject.ChildCount() > 0; }),
    Define<Transform>("is_first_component_found_enabled", &IsFirstScriptEnabled),
    Define<Sprite>("renderer_color", &Sprite::GetColor),
    Define<Sprite>("renderer_spritename",
                   [](Sprite& sprite) { return sprite.GetPicture() ? Texts{sprite.GetPicture()->Name()} : Texts{}; }),
    Define<Rigidbody>("physics_weight", &Rigidbody::Mass),
    DefinePresence<Core::Draggable>("is_draggable"),
    DefinePresence<Socket>("is_socket"),
    DefinePresence<Socket>("has_socket", Search::SelfOrChildren),
    DefinePresence<Socket>("in_socket", Search::SelfOrParents),
    Define<Socket>("socket_tag", &TagNames),
    Define<Socket>("socket_count", [](Socket& socket) { return static_cast<int>(socket.Elements().size()); }),
    Define<Socket>("socket_enabled", &Socket::Enabled),
};

}  // namespace
}  // namespace Framework::RawConditions
