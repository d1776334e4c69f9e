/*
 * Keeps the lists of loaded pets and eggs, through which other code finds them by ID, and passes
 * game-wide events on to the pets. OnCreate takes over as the current instance and subscribes to
 * the daily and mini-game managers where they exist. Adding the first pet also starts the delay
 * before daily gifts are enabled. Mini-games hide and halt the listed pets and later bring them
 * back, while a daily reset saves whether the pets without a complete Recipe have all hatched.
 */
#include "game/actors/actor_manager.h"

#include "framework/core/managers/manager_runner.h"
#include "framework/rooms/garbage_handler.h"
#include "framework/save/save_manager.h"
#include "game/actors/actor.h"
#include "game/actors/animation/actor_animator.h"
#include "game/actors/hatching/actor_hatch.h"
#include "game/actors/walking/walking_controller.h"
#include "game/economy/dailies/daily_manager.h"
#include "game/minigames/mini_games_manager.h"
#include "game/ui/banner_ads_manager.h"

namespace Game {

using namespace Engine;
using Framework::Core::Managers::FindManager;

namespace {

void EnableDailyGifts(bool enable) {
  // Without a daily manager this does nothing, so callers need not check for one.
  if (const auto dailies = FindManager<DailyManager>()) dailies->EnableDailyGifts = enable;
}

}  // namespace

REGISTER_TYPE(ActorManager, "ActorManager");

void ActorManager::Describe(TypeBuilder<ActorManager>& type) {
  // After the managers, before the pets.
  type.Base<Behaviour>()
      .Priority(-1)
      .Field("ActorsInfos", &ActorManager::ActorsInfos)
      .Field("_discardingForce", &ActorManager::_discardingForce)
      .Field("_totalSleepTime", &ActorManager::_totalSleepTime)
      .Property("TotalSleepTime", &ActorManager::TotalSleepTime);
}

void ActorManager::OnCreate() {
  // A newer manager wins: the previous one goes together with its whole object.
  if (_instance) Destroy(_instance->GetGameObject());
  _instance = this;
  if (const auto dailies = FindManager<DailyManager>()) {
    dailies->OnDailyChallengeReset.Subscribe(this, &ActorManager::HandleDailyReset);
  }
  if (const auto games = MiniGamesManager::Find()) {
    games->OnMiniGameLoaded.Subscribe(this, &ActorManager::HandleMiniGameLoaded);
    games->OnMiniGameUnloaded.Subscribe(this, &ActorManager::HandleMiniGameUnloaded);
  }
}

// Pets already listed by now enable the gifts at once; with an empty list they are switched off
// until the delay that the first pet starts has run out.
void ActorManager::OnFirstFrame() { EnableDailyGifts(!_loadedUnlockedActors.empty()); }

void ActorManager::AddActor(Actor& actor) {
  // A pet that is already listed changes nothing, so OnActorAdded is not raised twice for it while
  // it stays in the list.
  if (std::count(_loadedUnlockedActors.begin(), _loadedUnlockedActors.end(), &actor)) return;
  _loadedUnlockedActors.emplace_back(actor);
  // The limit equals the number of listed pets: the third pet sets it to 3.
  Framework::Core::GarbageHandler::SetGarbageLimit(static_cast<int>(_loadedUnlockedActors.size()));
  // This holds whenever the list grows from empty to one, so also after the last pet was removed
  // and another is added.
  if (_loadedUnlockedActors.size() == 1) {
    CallLater("ShowDelayedDailyGiftPopUp", DailyGiftPopUpDelay, &ActorManager::ShowDelayedDailyGiftPopUp);
  }
  OnActorAdded.Raise(actor);
}

void ActorManager::RemoveActor(Actor& actor) { std::erase(_loadedUnlockedActors, &actor); }

Ref<Actor> ActorManager::GetActorByID(std::string_view id) const {
  for (const auto& actor : _loadedUnlockedActors) {
    if (actor->Info->ID == id) return actor;
  }
  return nullptr;
}

void ActorManager::AddHatch(ActorHatch& hatch) {
  // Removing it first keeps a hatch from being listed twice; one that is added again moves to the
  // end.
  RemoveHatch(hatch);
  _loadedUnlockedHatches.emplace_back(hatch);
}

void ActorManager::RemoveHatch(ActorHatch& hatch) { std::erase(_loadedUnlockedHatches, &hatch); }

Ref<ActorHatch> ActorManager::GetHatchByActorID(std::string_view id) const {
  for (const auto& hatch : _loadedUnlockedHatches) {
    if (hatch->actor->Info->ID == id) return hatch;
  }
  return nullptr;
}

Ref<Transform> ActorManager::FindPetOrEgg(const ActorInfo& info) const {
  // The pet is asked for first, so its egg is not returned while both are listed.
  if (const auto actor = GetActorByID(info.ID)) return &actor->GetTransform();
  const auto hatch = GetHatchByActorID(info.ID);
  return hatch ? &hatch->GetTransform() : nullptr;
}

void ActorManager::ShowDelayedDailyGiftPopUp() { EnableDailyGifts(true); }

void ActorManager::HandleMiniGameLoaded() {
  for (const auto& actor : _loadedUnlockedActors) {
    // Just the graphics are switched off; the pet's own object is left as it is.
    actor->GraphicsTransform()->GetGameObject().SetActive(false);
    actor->ActorAI->CanWalk = false;
    actor->ActorAI->StopRoaming();
  }
}

void ActorManager::HandleMiniGameUnloaded() {
  if (const auto banners = BannerAdsManager::Instance()) banners->TryShowBannerAds();
  for (const auto& actor : _loadedUnlockedActors) {
    actor->GraphicsTransform()->GetGameObject().SetActive(true);
    // A pet held by a socket is shown again but is not sent walking, as that would pull it against
    // its station.
    if (actor->InSocket()) continue;
    actor->GetActorAnimator()->SetPreviousAnimation();
    actor->ActorAI->CanWalk = true;
    actor->ActorAI->StartRoaming();
  }
}

void ActorManager::HandleDailyReset() {
  const auto saves = FindManager<Framework::Core::Managers::SaveSystem::SaveManager>();
  if (!saves) return;
  // A pet with a complete Recipe counts as done, hatched or not. JsonRecipe plays no part here, so
  // a pet with just that one must have hatched. An empty list gives true.
  saves->SaveNonPurchasableActorsUnlockedStatus(
      std::all_of(ActorsInfos.begin(), ActorsInfos.end(),
                  [](const auto& info) { return info->Recipe.IsComplete() || info->unlockSavableBoolValue->Value(); }));
}

}  // namespace Game
