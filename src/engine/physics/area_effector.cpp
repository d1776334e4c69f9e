/*
 * Applies a push and a drag to bodies once per fixed step. Each active trigger on the object is
 * queried for overlapping colliders, and their dynamic bodies receive a force and then have both
 * velocities damped.
 */
#include "engine/physics/area_effector.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"

namespace Engine {

REGISTER_TYPE(AreaEffector, "Engine.AreaEffector");

void AreaEffector::Describe(TypeBuilder<AreaEffector>& type) {
  type.Base<Behaviour>()
      .Field("forceAngle", &AreaEffector::forceAngle)
      .Field("useGlobalAngle", &AreaEffector::useGlobalAngle)
      .Field("forceMagnitude", &AreaEffector::forceMagnitude)
      .Field("forceVariation", &AreaEffector::forceVariation)
      .Field("drag", &AreaEffector::drag)
      .Field("angularDrag", &AreaEffector::angularDrag)
      .Field("colliderMask", &AreaEffector::colliderMask);
}

void AreaEffector::OnFixedStep() {
  const Vec2 direction = Rotated({1, 0}, forceAngle + (useGlobalAngle ? 0 : GetTransform().Angle()));
  std::vector<Rigidbody*> pushed;
  for (const Ref<Collider>& area : GetComponents<Collider>()) {
    if (!area->IsTrigger() || !area->IsActiveAndEnabled()) continue;
    for (const Ref<Collider>& inside : Physics::OverlapCollider(*area, colliderMask)) {
      Rigidbody* body = inside->AttachedRigidbody();
      if (!body || body->GetBodyType() != BodyType::Dynamic || area->AttachedRigidbody() == body) continue;
      // The list spans all the triggers, so a body with several colliders, or inside two triggers,
      // is pushed once a step.
      if (std::ranges::count(pushed, body) > 0) continue;
      pushed.push_back(body);
      body->AddForce(direction * (forceMagnitude + (forceVariation != 0 ? Random::Range(0.0f, forceVariation) : 0)));
      // Dividing can't reverse the motion, however large a positive drag is: with a step of 0.02
      // s, drag 5 divides by 1.1 and drag 100 by 3.
      body->SetVelocity(body->Velocity() / (1 + drag * Time::FixedDelta));
      body->SetAngularVelocity(body->AngularVelocity() / (1 + angularDrag * Time::FixedDelta));
    }
  }
}

}  // namespace Engine
