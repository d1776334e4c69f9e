#include "engine/physics/physics.h"
#include "framework/core/drag/placement_collider.h"
#include "framework/core/sockets/socket.h"
#include "framework/save/savable.h"

namespace Framework::Core::Managers::SaveSystem {

/// Brings a draggable back to where it was left: into its socket, onto its spot on the floor, or else down onto
/// whatever is below. The socket needs a `SavableParent`.
class SavablePlacement : public SavableBehaviour<Engine::Vec2> {
 public:
  static void Describe(Engine::TypeBuilder<SavablePlacement>& type) {
    type.Base<SavableBehaviour>().Field("_draggable", &SavablePlacement::_draggable,
                                        Engine::FromSelf | Engine::Required);
  }

  Engine::Vec2& State() override { return _position = GetTransform().Position(); }

  void Restore() override {
    if (!IsPlausible()) throw BinarySerialization::SerializationError(fmt::format("{} is saved nowhere", Path()));
    GetTransform().SetPosition(_position);
    Settle();
  }

 private:
  /// False for NaN, and for distances that the physics could not take.
  bool IsPlausible() const { return glm::length(_position) < 10'000; }

  void Settle() {
    const Engine::Ref<Engine::Transform> parent = GetTransform().Parent();
    if (const auto socket = parent ? parent->GetComponent<Socket>() : nullptr) {
      socket->HoldMe(GetGameObject());
      if (socket->IsHoldingMe(GetGameObject())) return;
    }
    // The floor would take it out of whatever keeps it hidden.
    if (!GetGameObject().ActiveInHierarchy()) return;
    for (const auto& collider : Engine::Physics::OverlapPoint(_position)) {
      const auto floor = collider->GetComponent<PlacementCollider>();
      if (floor && collider->IsTrigger()) return floor->HoldMe(GetGameObject());
    }
    _draggable->BeginFall();
  }

  Engine::Ref<Draggable> _draggable;
  Engine::Vec2 _position{};
};

REGISTER_TYPE(SavablePlacement, "Framework.Core.Managers.SaveSystem.SavablePlacement");

}  // namespace Framework::Core::Managers::SaveSystem
