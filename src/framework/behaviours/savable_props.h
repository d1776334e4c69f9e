#pragma once

#include "framework/behaviours/draggable_stackable.h"
#include "framework/behaviours/kitchen/food_item.h"
#include "framework/behaviours/kitchen/liquid_item.h"
#include "framework/save/savable.h"

// Props keep their state in the scene, and these put it in the room's save beside them. Each goes next to a
// `SavableObject` and a `SavablePlacement`. The field names of the records are part of the save's format.
namespace Framework::Extensions {

struct SavedLiquid {
  static void Describe(Engine::TypeBuilder<SavedLiquid>& type);

  float amount = 0;
  float red = 1, green = 1, blue = 1, alpha = 1;
};

/// Keeps how much a vessel holds, and of what colour.
class SavableLiquid : public Core::Managers::SaveSystem::SavableBehaviour<SavedLiquid> {
 public:
  static void Describe(Engine::TypeBuilder<SavableLiquid>& type);

  SavedLiquid& State() override;

 private:
  void Restore() override;

  Engine::Ref<LiquidItem> _liquid;
  SavedLiquid _saved;
};

struct SavedFood {
  static void Describe(Engine::TypeBuilder<SavedFood>& type);

  bool cooked = false, burned = false;
  /// The animator's state: 0 is whole.
  int bites = 0;
  /// Bit i for the i-th condiment.
  int toppings = 0;
};

/// Keeps whether food is cooked or burnt, how much of it is left, and its toppings.
class SavableFood : public Core::Managers::SaveSystem::SavableBehaviour<SavedFood> {
 public:
  static void Describe(Engine::TypeBuilder<SavableFood>& type);

  SavedFood& State() override;

 private:
  void Restore() override;

  Engine::Ref<FoodItem> _food;
  SavedFood _saved;
};

struct SavedPileItem {
  static void Describe(Engine::TypeBuilder<SavedPileItem>& type);

  /// The save id of the item that it sits on; empty for none.
  std::string below;
};

/// Keeps which item a pile item sits on, and piles them up again once the whole room is back.
class SavablePileItem : public Core::Managers::SaveSystem::SavableBehaviour<SavedPileItem> {
 public:
  static void Describe(Engine::TypeBuilder<SavablePileItem>& type);

  SavedPileItem& State() override;

 private:
  void Restore() override;
  void OnFirstFrame() override;
  /// Builds the pile below first, so that each item is drawn in front of the one that it sits on.
  void Rebuild();

  Engine::Ref<DraggableStackable> _stackable;
  SavedPileItem _saved;
  bool _pending = false;
};

}  // namespace Framework::Extensions

namespace Framework::Extensions {

/// Brings a draggable that was sent away (broken, eaten) back to where it stood at the start, after a while, with a
/// little pop. It is back at once if the room is saved meanwhile, so a save never holds it missing.
class ReturnToSpot : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ReturnToSpot>& type);

  bool IsAway() const { return _away; }
  void ComeBack();

 private:
  void OnFirstFrame() override;
  void HandleSentAway();
  void HandleBeforeSave();

  Engine::Ref<Core::Draggable> _draggable;
  /// Seconds.
  float delay = 8;
  Engine::Ref<Engine::AudioClip> sound;

  Engine::Ref<Engine::Transform> _parent;
  Engine::Vec3 _position{}, _scale{1, 1, 1};
  bool _away = false;
};

}  // namespace Framework::Extensions
