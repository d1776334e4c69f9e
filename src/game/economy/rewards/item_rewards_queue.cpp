/*
 * Queues the gift boxes of newly unlocked items and takes the camera along them. FindRewards
 * listens to items whose unlock flag is still false; an unlock puts its box at the back, and a tap
 * takes the box out and starts MoveOnFrom. After the opening time that routine goes to the nearest
 * box left or, with none waiting or opening, lets the room slide again and raises the emptied
 * event.
 */
#include "game/economy/rewards/item_rewards_queue.h"

#include "game/economy/unlockable_item.h"

namespace Game {

namespace {

struct QueueEvents {
  Engine::Event<> emptied;
};

}  // namespace

REGISTER_TYPE(ItemRewardsQueue, "ItemRewardsQueue");

void ItemRewardsQueue::Describe(Engine::TypeBuilder<ItemRewardsQueue>& type) {
  type.Base<RewardsQueue>().Method("MoveCameraToFirstItemInQueue", &ItemRewardsQueue::MoveCameraToFirstItemInQueue);
}

Engine::Event<>& ItemRewardsQueue::OnEmptiedItemRewardsQueue() { return Engine::Service<QueueEvents>().emptied; }

void ItemRewardsQueue::FindRewards() {
  for (UnlockableItem* item : Engine::Scenes::FindComponents<UnlockableItem>(Engine::Inactive::Include)) {
    if (item->unlockedStatus && !item->unlockedStatus->Value()) {
      item->OnItemUnlocked.Subscribe(this, &ItemRewardsQueue::HandleUnlocked);
    }
  }
}

void ItemRewardsQueue::HandleUnlocked(UnlockableItem& item) {
  const Box box = item.InstantiatedGiftBox()->GetComponent<Framework::Core::Clickable>();
  if (!box) return;
  _unlockableItemClickables.push_back(box);
  box->onPointerTap.Subscribe(this, [this, box] {
    // Only a box still in the queue starts a routine, so a second tap on it does nothing.
    if (std::erase(_unlockableItemClickables, box) > 0) StartRoutine(MoveOnFrom(box));
  });
}

void ItemRewardsQueue::MoveCameraToFirstItemInQueue() {
  ForgetMissingBoxes();
  if (!_unlockableItemClickables.empty()) GoTo(*_unlockableItemClickables.front());
}

// One that opened by itself was never tapped.
void ItemRewardsQueue::ForgetMissingBoxes() { std::erase(_unlockableItemClickables, nullptr); }

Engine::Routine ItemRewardsQueue::MoveOnFrom(Box tapped) {
  // Read before the wait, since the opened box may be gone after it.
  const Engine::Vec2 position = tapped->GetTransform().Position();
  ++_opening;
  co_await Engine::Seconds(UnlockAnimationDuration);
  // With taps at 0 s and 1 s, the routine resuming at 2 s leaves this at 1, so the one at 3 s ends
  // the queue.
  --_opening;
  ForgetMissingBoxes();
  if (!_unlockableItemClickables.empty()) {
    GoTo(**std::ranges::min_element(_unlockableItemClickables, {}, [position](const Box& box) {
      return glm::distance(position, Engine::Vec2(box->GetTransform().Position()));
    }));
  } else if (_opening == 0) {
    EnableCameraSliding();
    OnEmptiedItemRewardsQueue().Raise();
  }
}

void ItemRewardsQueue::GoTo(const Framework::Core::Clickable& box) {
  DisableCameraSliding();
  MoveCameraTo(box.GetTransform().Position().x, [this] { EnableCameraSliding(); });
}

}  // namespace Game
