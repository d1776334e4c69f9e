#pragma once

#include "engine/physics/collider.h"
#include "framework/core/drag/draggable.h"
#include "framework/rooms/room_state_data.h"

namespace Framework::Core {

/// Keeps invisible walls on the left, right and top of the current room.
class RoomBoundsUpdateBehaviour : public Engine::Behaviour, public IDraggableFilterCollision2D {
 public:
  static void Describe(Engine::TypeBuilder<RoomBoundsUpdateBehaviour>& type);

  /// Hitting a wall never counts as landing.
  bool ShouldIgnoreCollision(Draggable&, const Engine::Collision&) override { return true; }

 private:
  void OnCreate() override;
  void UpdateWalls(RoomStateData& state);

  Engine::Ref<Engine::BoxCollider> _leftCollider2D, _rightCollider2D, _topCollider2D;
  float _colliderWidth = 10;
  /// The thickness of the top one.
  float _floorColliderHeight = 10;
  /// How far the side walls reach into the room.
  float _collidersOffset = 0.8f;
};

}  // namespace Framework::Core
