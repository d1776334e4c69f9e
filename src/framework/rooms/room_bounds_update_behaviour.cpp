#include "framework/rooms/room_bounds_update_behaviour.h"

#include "framework/rooms/room_manager.h"

namespace Framework::Core {

REGISTER_TYPE(RoomBoundsUpdateBehaviour, "Framework.Core.RoomBoundsUpdateBehaviour");

void RoomBoundsUpdateBehaviour::Describe(Engine::TypeBuilder<RoomBoundsUpdateBehaviour>& type) {
  type.Base<Engine::Behaviour>()
      .Field("_colliderWidth", &RoomBoundsUpdateBehaviour::_colliderWidth)
      .Field("_floorColliderHeight", &RoomBoundsUpdateBehaviour::_floorColliderHeight)
      .Field("_collidersOffset", &RoomBoundsUpdateBehaviour::_collidersOffset);
}

void RoomBoundsUpdateBehaviour::OnCreate() {
  const auto rooms = Managers::FindManager<Managers::RoomManager>();
  if (!rooms) throw std::logic_error("Could no find room manager");
  for (auto* wall : {&_leftCollider2D, &_rightCollider2D, &_topCollider2D}) {
    *wall = GetGameObject().AddComponent<Engine::BoxCollider>();
  }
  rooms->RoomLoaded.Subscribe(this, &RoomBoundsUpdateBehaviour::UpdateWalls);
  rooms->OnRoomBoundsUpdated.Subscribe(this, &RoomBoundsUpdateBehaviour::UpdateWalls);
  GetTransform().SetPosition(Engine::Vec3(0));
}

void RoomBoundsUpdateBehaviour::UpdateWalls(RoomStateData& state) {
  Engine::Bounds visual, usable;
  const bool bounded = state.GetBounds(visual, usable);
  for (const auto& wall : {_rightCollider2D, _leftCollider2D, _topCollider2D}) wall->SetEnabled(bounded);
  if (!bounded) return;

  GetTransform().SetPosition(visual.center);
  const float reach = visual.size.x / 2 + _colliderWidth / 2 - _collidersOffset;
  for (const auto& [wall, x] : {std::pair(_leftCollider2D, -reach), std::pair(_rightCollider2D, reach)}) {
    wall->SetSize({_colliderWidth, 2 * usable.size.y});
    wall->SetOffset({x, 0});
  }
  _topCollider2D->SetSize({visual.size.x, _floorColliderHeight});
  _topCollider2D->SetOffset({0, visual.size.y});
}

}  // namespace Framework::Core
