#pragma once

#include "engine/physics/collider.h"
#include "framework/core/drag/hold_game_object.h"

namespace Framework::Core {

class Draggable;

/// Something that draggables rest on, as its children. With a trigger collider it is a floor area, where they stay
/// wherever they are let go and the lower ones draw in front; with a solid one it is a shelf, on which falls end.
class PlacementCollider : public Engine::Behaviour, public IHoldGameObject {
 public:
  static void Describe(Engine::TypeBuilder<PlacementCollider>& type);

  /// Asked about a draggable's support collider.
  Engine::Predicates<Engine::Collider&> canHoldCollider;

  Engine::Ref<Engine::Collider> EventCollider();
  bool CanHoldCollider(Engine::Collider& collider) const { return canHoldCollider.All(collider); }
  std::vector<Engine::Ref<Draggable>> GetChildDraggables() const;
  /// Does nothing to one that is elsewhere.
  void UpdateOrder(Draggable& draggable);
  void UpdateOrder();

  bool CanHold(Engine::GameObject& go) override;
  bool IsHoldingMe(Engine::GameObject& go) override;
  void HoldMe(Engine::GameObject& go, const ReceivingSetting* receivingSetting = nullptr) override;

 private:
  void OnChildrenChanged() override { UpdateOrder(); }

  Engine::Ref<Engine::Collider> eventCollider;
  /// A floor area that pets walk on too: what rests on it takes the order of its foot by the rule the pets sort by
  /// (`SortingGroupExtensions::SortByYPosition`), so that they pass in front of it and behind it.
  bool sortAmongPets = false;
};

}  // namespace Framework::Core
