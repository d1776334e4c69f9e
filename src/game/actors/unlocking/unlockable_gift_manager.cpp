#include "game/actors/unlocking/unlockable_gift_manager.h"

#include "framework/core/input/input_manager.h"
#include "framework/core/managers/manager_runner.h"
#include "game/actors/camera_glide.h"
#include "game/actors/unlocking/rename_actor.h"
#include "game/economy/rewards/coins_rewards_queue.h"
#include "game/economy/unlockable_item.h"
#include "game/ui/ui_views_handler.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core::Managers;

REGISTER_TYPE(UnlockableGiftManager, "UnlockableGiftManager");

void UnlockableGiftManager::Describe(TypeBuilder<UnlockableGiftManager>& type) {
  type.Base<Behaviour>().Property("QueuedCount", &UnlockableGiftManager::QueuedCount);
}

void UnlockableGiftManager::OnCreate() {
  _instance = this;
  UnlockableItem::OnUnlockedCall().Subscribe(this, &UnlockableGiftManager::HandleUnlocking);
  UnlockableItem::OnItemOpened().Subscribe(this, &UnlockableGiftManager::HandleOpened);
}

void UnlockableGiftManager::OnDestroy() {
  UnlockableItem::OnUnlockedCall().Unsubscribe(this, &UnlockableGiftManager::HandleUnlocking);
  UnlockableItem::OnItemOpened().Unsubscribe(this, &UnlockableGiftManager::HandleOpened);
  if (!Runtime::Current().IsStopping()) HoldInput(false);
  UnlockEverything();
}

void UnlockableGiftManager::AddUnlockable(Flag data) {
  if (std::ranges::count(_unlockables, data) > 0) return;
  _unlockables.push_back(data);
  const auto renamer = Scenes::FindComponent<RenameActorHandler>();
  if (!renamer || renamer->PopupCount() == 0) return UnlockNext(false);
  renamer->OnPopupClosed.Unsubscribe(this, &UnlockableGiftManager::HandleRenamed);
  renamer->OnPopupClosed.Subscribe(this, &UnlockableGiftManager::HandleRenamed);
}

void UnlockableGiftManager::HandleRenamed() {
  if (Runtime::Current().IsStopping()) return;
  const auto renamer = Scenes::FindComponent<RenameActorHandler>();
  // Coming back from the gifts would close a naming popup that had opened meanwhile.
  if (renamer->PopupCount() > 0) return;
  renamer->OnPopupClosed.Unsubscribe(this, &UnlockableGiftManager::HandleRenamed);
  UnlockNext(false);
}

void UnlockableGiftManager::UnlockNext(bool wait) {
  if (_unlockables.empty()) return;
  if (wait) return CallLater("UnlockNext", UnlockDelayMilliseconds / 1000.0f, [this] { UnlockNext(false); });
  _revealing = _released = true;
  const Flag head = _unlockables.front();
  const bool announced = std::ranges::any_of(Scenes::FindComponents<UnlockableItem>(), [head](const auto& item) {
    return item->unlockedStatus == head && !item->NoEvents;
  });
  head->SetValue(true);
  // No opening will ever be heard of.
  if (!announced) Advance();
}

void UnlockableGiftManager::UnlockEverything() {
  for (const Flag& flag : std::vector(_unlockables)) flag->SetValue(true);
}

void UnlockableGiftManager::HandleUnlocking(UnlockableItem& item) {
  // A box that waits for a tap could never be opened without input.
  HoldInput(!item.useGiftbox || item.UnlockAfterTimer);
  if (!_cameraMovementTween) _cameraMovementTween = GlideCameraTo(item.GetTransform().Position().x, 1);
}

void UnlockableGiftManager::HandleOpened(UnlockableItem& item) {
  // A queued flag whose item has opened by other means has nothing left to wait for: released later, it would start
  // nothing, and hold the queue up for good.
  const auto waiting = _unlockables.begin() + (_released ? 1 : 0);
  _unlockables.erase(std::remove(waiting, _unlockables.end(), item.unlockedStatus), _unlockables.end());
  // Any opening moves the queue on, an item's from outside it too, but only once its head has been released: one
  // that waits for a pet's name, or for the pause after the last opening, would be dropped without ever being shown.
  if (_released) return Advance();
  if (_revealing && _unlockables.empty()) return EndReveal();
  if (!_revealing) HoldInput(false);
}

void UnlockableGiftManager::Advance() {
  _unlockables.erase(_unlockables.begin());
  _released = false;
  _revealing = !_unlockables.empty();
  UnlockNext(true);
  if (!_revealing) EndReveal();
}

void UnlockableGiftManager::EndReveal() {
  _revealing = false;
  HoldInput(false);
  // The pet's coins were paid before the tour, and hold the room until they are picked up.
  if (const auto coins = Scenes::FindComponent<CoinsRewardsQueue>()) coins->ShowUncollectedCoins();
}

void UnlockableGiftManager::HoldInput(bool hold) {
  const auto views = UIViewsHandler::Instance();
  // The title and the scenes over the town are left as they are.
  if (hold == _holdsInput || (hold && views && !views->InGameView())) return;
  _holdsInput = hold;
  if (views && hold) views->ShowNoUIView();
  if (views && !hold) views->ShowGameView(true);
  if (const auto input = FindManager<InputManager>()) input->ToggleInputs(!hold, true);
}

}  // namespace Game
