#pragma once

#include "engine/physics/collider.h"

namespace Framework::Core {

/// The first trigger, or the first solid collider, of the component's object. Null if there is none.
Engine::Ref<Engine::Collider> FirstCollider(const Engine::Component& on, bool isTrigger);

/// Centres the collider on the sprites of `owner`, and sizes it if it is a box or a circle. Null is fine.
void FitToSprites(Engine::Collider* collider, const Engine::Component& owner);

}  // namespace Framework::Core
