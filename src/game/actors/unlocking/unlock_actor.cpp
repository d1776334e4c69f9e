/*
 * Takes a pet from locked to egg to hatched, following two saved flags, one for the egg and one
 * for the pet. Unlock places and shows the egg, then the change of the second flag leads to
 * HandleHatched, which sets up the coins, tells listeners, shows the pet and releases its items.
 * On the first frame the same state is rebuilt from the flags without raising the events. Once a
 * room has loaded, names are filled in and places assigned.
 */
#include "game/actors/unlocking/unlock_actor.h"

#include "framework/rooms/room_manager.h"
#include "game/actors/actor.h"
#include "game/actors/actor_manager.h"
#include "game/actors/camera_glide.h"
#include "game/actors/hatching/actor_hatch.h"
#include "game/actors/record/actor_data_holder.h"
#include "game/actors/unlocking/hatch_and_actor_positions.h"
#include "game/actors/unlocking/room_widening.h"
#include "game/actors/unlocking/unlockable_gift_manager.h"
#include "game/actors/walking/walking_controller.h"
#include "game/economy/dailies/daily_manager.h"
#include "game/economy/rewards/reward_coins.h"
#include "services/analytics/analytics_sender.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core::Managers;

namespace {

// Both events have the same type, so a struct of their own keeps them apart within one service.
struct ActorUnlockEvents {
  Event<UnlockActor&> hatch, actor;
};

}  // namespace

REGISTER_TYPE(UnlockActor, "UnlockActor");

void UnlockActor::Describe(TypeBuilder<UnlockActor>& type) {
  type.Base<UnlockableItemBase>()
      .Field("actor", &UnlockActor::actor, FromChildren)
      .Field("actorHatch", &UnlockActor::actorHatch, FromChildren | Required)
      .Field("_garbageCollider", &UnlockActor::_garbageCollider)
      .Field("_positionDistributor", &UnlockActor::_positionDistributor, FromParents)
      .Field("tweenMainCamera", &UnlockActor::tweenMainCamera)
      .Method("SkipHatching", &UnlockActor::SkipHatching);
}

Event<UnlockActor&>& UnlockActor::OnUnlockedHatch() { return Service<ActorUnlockEvents>().hatch; }

Event<UnlockActor&>& UnlockActor::OnUnlockedActor() { return Service<ActorUnlockEvents>().actor; }

ActorInfo& UnlockActor::Info() const { return *actor->Info; }

void UnlockActor::OnCreate() {
  if (!actor) return Log::Warning("You need to assign Actor in {}!", GetType().ShortName());
  // The status is the egg's flag, not the pet's. It is set before the base's OnCreate, so that the
  // base finds it in place.
  unlockedStatus = Info().unlockHatchSavableBoolValue;
  UnlockableItemBase::OnCreate();
}

void UnlockActor::OnFirstFrame() {
  if (!actor) return;
  if (const auto rooms = FindManager<RoomManager>()) rooms->RoomLoaded.Subscribe(this, &UnlockActor::FillInNickname);
  // The pet's flag is tested first: after hatching the egg's flag is still set, and the other
  // order would bring the egg back.
  if (Info().unlockSavableBoolValue->Value()) {
    ShowActor();
    if (unlockedStatus->Value()) ReleaseUnlockItems();
  } else if (unlockedStatus->Value()) {
    ShowEgg();
  }
}

void UnlockActor::Unlock() {
  // Comes before ShowEgg, whose camera glide goes to wherever this object stands by then.
  if (_positionDistributor) _positionDistributor->AssignUnlockActorToNextEmptyPosition(*this);
  ShowEgg();
  const auto sender = Framework::Core::AnalyticsSender::Instance();
  if (const auto dailies = FindManager<DailyManager>(); sender && dailies) {
    sender->SendActorUnlockEvent(Info().Name(), dailies->Coins());
  }
  // The sticker book outranks the cost: such a pet counts as "Earned" even at a cost of 100. Of
  // the others, a cost of 0 gives "UserInput" and 100 gives "Coin".
  const char* const source = Info().isUnlockedByStickerBook() ? "Earned"
                             : Info().CurrencyCost <= 0       ? "UserInput"
                                                              : "Coin";
  actor->SendStateAnalytics(source, "Unlocked");
  OnUnlockedHatch().Raise(*this);
}

void UnlockActor::ShowEgg() {
  actor->GetGameObject().SetActive(false);
  actorHatch->GetGameObject().SetActive(true);
  if (tweenMainCamera) GlideCameraTo(GetTransform().Position().x);
  auto& hatched = Info().unlockSavableBoolValue->ValueChanged;
  // Removed first so that showing the egg twice leaves one subscription, not two that would each
  // handle the hatching.
  hatched.Unsubscribe(this, &UnlockActor::HandleHatched);
  hatched.Subscribe(this, &UnlockActor::HandleHatched);
}

void UnlockActor::HandleHatched() {
  Info().unlockSavableBoolValue->ValueChanged.Unsubscribe(this, &UnlockActor::HandleHatched);
  if (Info().unlockCoinsReward) {
    // The amounts are filled in before the flag is set, so whatever reacts to the flag finds them
    // ready.
    SetUpCoinReward();
    Info().unlockCoinsReward->SetValue(true);
  }
  // Listeners run before ShowActor, while the egg is still being replaced. The position
  // distributor frees the egg's slot on this event.
  OnUnlockedActor().Raise(*this);
  ShowActor();
  ReleaseUnlockItems();
}

void UnlockActor::SkipHatching() {
  unlockedStatus->SetValue(true);
  // Unsubscribed before the pet's flag is set, so HandleHatched does not run: this path sets up no
  // coins, raises no unlock event and releases no items.
  Info().unlockSavableBoolValue->ValueChanged.Unsubscribe(this, &UnlockActor::HandleHatched);
  Info().unlockSavableBoolValue->SetValue(true);
  Info().Egg->HatchState->SetValue(static_cast<int>(ActorHatch::State::WaitingForFeed));
  ShowActor();
}

void UnlockActor::SetUpCoinReward() {
  for (RewardCoins* spot : Scenes::FindComponents<RewardCoins>()) {
    // The spot is matched by the name of its flag, and only the first match is filled in. The
    // caller has checked that the info has a reward flag.
    if (!spot->coinsRewardedStatus || spot->coinsRewardedStatus->Name() != Info().unlockCoinsReward->Name()) continue;
    spot->rewardCoinsCounter = Info().RewardCoinsCounter;
    spot->useLargeCoinReward = false;
    spot->rewardCoinsValue = Info().RewardCoinsValue;
    return;
  }
  Log::Warning("{} Could not find reward coins for {}!", GetType().ShortName(), Info().ID);
}

void UnlockActor::ShowActor() {
  actor->GetGameObject().SetActive(true);
  // From here on the pet no longer moves along with this object, which is why a later change of
  // place has to copy the position over.
  actor->GetTransform().SetParent(nullptr);
  ActorManager& manager = *ActorManager::Instance();
  Rigidbody& body = *actor->GetRigidbody();
  // A kinematic body ignores forces, so this comes before AddForce. Clearing the velocity lets the
  // push start from rest.
  body.SetIsKinematic(false);
  body.SetVelocity({0, 0});
  body.AddForce(manager.GetDefaultDiscardingForce(actor->GetTransform().Position().y + 0.1f, 1));
  manager.AddSleepTime(Info().SleepTime);
  actorHatch->GetGameObject().SetActive(false);
  if (_garbageCollider) Destroy(*_garbageCollider);
}

void UnlockActor::ReleaseUnlockItems() {
  const auto gifts = UnlockableGiftManager::Instance();
  for (const UnlockItemsInfo& entry : Info().actorUnlockItemsInfos) {
    const UnlockItemsInfo::ItemInfo& item = entry.unlockItemsInfo;
    // Skipping what is already unlocked lets this run again on every start without handing out an
    // item twice.
    if (item.itemsToUnlock->Value()) continue;
    // Without a gift manager a gift is unlocked directly, so it is not lost.
    if (item.IsUnlockableGift && gifts) {
      gifts->AddUnlockable(item.itemsToUnlock);
    } else {
      item.itemsToUnlock->SetValue(true);
    }
  }
}

void UnlockActor::FillInNickname() {
  // The pet's object is inactive while it is an egg, so inactive children are searched too.
  const auto holder = actor->GetComponentInChildren<ActorDataHolder>(Inactive::Include);
  // A name of blanks alone counts as missing and is replaced; one with any other character is
  // kept.
  if (!holder || holder->Data().Nickname.find_first_not_of(" \t\r\n") != std::string::npos) return;
  holder->Data().Nickname = Info().Nickname;
  holder->Data().NameKey = Info().NameKey;
}

void UnlockActor::TryToAssignPosition() {
  if (!Info().unlockHatchSavableBoolValue->Value()) return;
  // An egg takes a slot of its own. A hatched pet is moved only if it stands in a locked area, and
  // then without holding a slot, since hatching would not come again to free it.
  if (!Info().unlockSavableBoolValue->Value()) return _positionDistributor->AssignUnlockActorToNextEmptyPosition(*this);
  if (!UnlockRoom::CheckIfPositionIsInLockedRoom(GetTransform().Position())) return;
  _positionDistributor->AssignUnlockActorToRandomPositionWithoutAddingToTheDictionary(*this);
  MoveActorToCurrentUnlockActorPosition();
}

void UnlockActor::MoveActorToCurrentUnlockActorPosition() {
  // The walking controller is off during the jump and starts again from the new place.
  actor->ActorAI->SetEnabled(false);
  actor->GetTransform().SetPosition(GetTransform().Position());
  actor->ActorAI->SetEnabled(true);
}

}  // namespace Game
