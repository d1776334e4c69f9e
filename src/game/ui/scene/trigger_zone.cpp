/*
 * Pushes draggable bodies that touch the zone and tells listeners about the contact. The zone's
 * type picks which of the two contact handlers acts; the other returns at once. The one that acts
 * calls Kick first, then raises the code event and the wired one, so listeners see the body after
 * any push.
 */
#include "game/ui/scene/trigger_zone.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/behaviours/draggable_stackable.h"
#include "framework/core/drag/draggable.h"
#include "framework/core/sockets/socket_handler.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core;

REGISTER_TYPE(TriggerZone, "TriggerZone");
REGISTER_ENUM(TriggerZone::TriggerType, "TriggerZone+TriggerType", TriggerOnStay, TriggerOnEnter);

void TriggerZone::Describe(TypeBuilder<TriggerZone>& type) {
  type.Base<Behaviour>()
      .Field("forceX", &TriggerZone::forceX)
      .Field("forceY", &TriggerZone::forceY)
      .Field("triggerType", &TriggerZone::triggerType)
      .Field("draggablesToIgnore", &TriggerZone::draggablesToIgnore)
      .Field("triggerEnter", &TriggerZone::triggerEnter)
      .Field("triggerStay", &TriggerZone::triggerStay)
      .Method("SetXForce", &TriggerZone::SetXForce)
      .Method("SetYForce", &TriggerZone::SetYForce);
}

void TriggerZone::OnTriggerEnter(Collider& other) {
  if (triggerType != TriggerType::TriggerOnEnter || !Enabled()) return;
  Kick(other);
  OnZoneEnter.Raise(other.GetTransform());
  triggerEnter.Invoke(&other.GetTransform());
}

void TriggerZone::OnTriggerStay(Collider& other) {
  if (triggerType != TriggerType::TriggerOnStay || !Enabled()) return;
  Kick(other);
  OnZoneStay.Raise(other.GetTransform());
  triggerStay.Invoke(&other.GetTransform());
}

// Leaves alone whatever has no draggable body, sits in a socket or a stack, or carries an ignored
// tag. The checks come before the body is touched, so a refused object keeps its motion and its
// kinematic state.
void TriggerZone::Kick(Collider& other) const {
  const Ref<Draggable> draggable = other.GetComponent<Draggable>();
  if (!draggable || !draggable->GetRigidbody()) return;
  if (const auto handler = other.GetComponent<DraggableSocketHandler>(); handler && handler->InSocket()) return;
  const auto stackable = other.GetComponent<Framework::Extensions::DraggableStackable>();
  if (stackable && stackable->IsInStack()) return;
  // Empty entries in the ignore list match nothing.
  const auto isItsTag = [&](const Ref<KeyTag>& tag) { return tag && KeyTag::Same(tag.Get(), draggable->keyTag.Get()); };
  if (std::ranges::any_of(draggablesToIgnore, isItsTag)) return;

  Rigidbody& body = *draggable->GetRigidbody();
  // A kinematic body does not answer to forces, so it is released first. Clearing the velocity
  // makes the kick independent of the speed it came in with, and keeps repeated stay contacts from
  // adding up: an impulse of 5 on a mass of 2 gives 2.5 each time.
  body.SetIsKinematic(false);
  body.SetVelocity({0, 0});
  body.AddForce({forceX, forceY}, ForceMode::Impulse);
}

}  // namespace Game
