#pragma once

#include "game/economy/unlockable_item_base.h"

namespace CasualFirebase {
class GenericEvent;
}

namespace Game {

class UnlockableItem;

/// Stands in for a newly unlocked item until it is opened.
class UnlockableGiftBoxBase : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<UnlockableGiftBoxBase>& type);

  Engine::Event<> OnOpened;
  /// Set right after the box is made.
  Engine::Ref<UnlockableItem> Item;

  virtual void Open();
};

/// Objects that are hidden until their flag is set, and then usually come out of a gift box.
class UnlockableItem : public UnlockableItemBase {
 public:
  /// Seconds until a box opens by itself.
  static constexpr float UnlockTime = 1;

  static void Describe(Engine::TypeBuilder<UnlockableItem>& type);
  static Engine::Event<UnlockableItem&>& OnUnlockedCall();
  static Engine::Event<UnlockableItem&>& OnItemOpened();

  /// Its gift box has been placed.
  Engine::Event<UnlockableItem&> OnItemUnlocked;

  Engine::Ref<Engine::GameObject> objectsRoot;
  bool useGiftbox = true;
  bool UnlockAfterTimer = true;
  /// Silences the three events.
  bool NoEvents = false;
  Engine::Ref<UnlockableGiftBoxBase> giftBoxTemplate;
  Engine::Vec2 giftBoxScale{1, 1}, giftBoxLocalPosition{};

  /// Null unless a box is there.
  Engine::Ref<Engine::GameObject> InstantiatedGiftBox() const;

  void Unlock() override;
  void Open();
  void DelayedUnlock();

 private:
  void OnFirstFrame() override;

  Engine::Ref<UnlockableGiftBoxBase> _giftBoxInstance;
  Engine::Ref<CasualFirebase::GenericEvent> objectStateAnalytics;
};

}  // namespace Game
