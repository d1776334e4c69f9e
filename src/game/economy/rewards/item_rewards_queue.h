#pragma once

#include "framework/core/input/clickable.h"
#include "game/economy/rewards/rewards_queue.h"

namespace Game {

class UnlockableItem;

/// Leads the camera from one unopened gift box to the next.
class ItemRewardsQueue : public RewardsQueue {
 public:
  /// Seconds that a tapped box gets to open.
  static constexpr float UnlockAnimationDuration = 2;

  static void Describe(Engine::TypeBuilder<ItemRewardsQueue>& type);
  static Engine::Event<>& OnEmptiedItemRewardsQueue();

  /// Does nothing if no box waits.
  void MoveCameraToFirstItemInQueue();

 private:
  using Box = Engine::Ref<Framework::Core::Clickable>;

  void FindRewards() override;
  void HandleUnlocked(UnlockableItem& item);
  Engine::Routine MoveOnFrom(Box tapped);
  void ForgetMissingBoxes();
  void GoTo(const Framework::Core::Clickable& box);

  /// The boxes that have not been tapped, oldest first.
  std::vector<Box> _unlockableItemClickables;
  /// How many tapped ones are still opening.
  int _opening = 0;
};

}  // namespace Game
