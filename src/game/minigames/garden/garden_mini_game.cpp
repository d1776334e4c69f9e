/*
 * Runs the garden's sprinkler and its sounds. Holding the button starts `Spray`, which adds each
 * cycle to the saved watering time until the limit is reached; then the ad button takes the water
 * button's place. The end of the cool-down or a watched ad brings the water button back.
 * `GardenInfo` carries the watering time and the events, and the scene's timers carry the
 * cool-down and the flag for faster growth. The sound manager and the timers have to exist before
 * `GardenSprinklers` is created.
 */
#include "game/minigames/garden/garden_mini_game.h"

#include "engine/core/log.h"
#include "game/ui/banner_ads_manager.h"
#include "services/ads/ads_caller.h"

namespace Game {

using namespace Engine;
using Services::AdsCaller;

REGISTER_TYPE(GardenMiniGame, "GardenMiniGame");
REGISTER_TYPE(GardenSoundManager, "GardenSoundManager");
REGISTER_TYPE(GardenSprinklers, "GardenSprinklers");

void GardenMiniGame::Describe(TypeBuilder<GardenMiniGame>& type) {
  using Self = GardenMiniGame;
  type.Base<MiniGameBase>()
      .Field("GardenInfo", &Self::GardenInfo, Required)
      .Field("DraggableSeedTransformParent", &Self::DraggableSeedTransformParent);
}

void GardenMiniGame::InitializeMiniGame(MiniGamesManager& manager, const MiniGameInfo& miniGameInfo) {
  MiniGameBase::InitializeMiniGame(manager, miniGameInfo);
  if (!Instance) Instance = this;
}

void GardenSoundManager::Describe(TypeBuilder<GardenSoundManager>& type) {
  using Self = GardenSoundManager;
  type.Base<MiniGameSounds>()
      .Field("_plantingInitialSound", &Self::_plantingInitialSound)
      .Field("_collectingSound", &Self::_collectingSound)
      .Field("_spillSeedSound", &Self::_spillSeedSound)
      .Field("_grownPowerUpSound", &Self::_grownPowerUpSound)
      .Field("_sprinklerSound", &Self::_sprinklerSound, Required)
      .Field("_grownPlant1Sound", &Self::_grownPlant1Sound)
      .Field("_grownPlant2Sound", &Self::_grownPlant2Sound)
      .Field("_grownPlant3Sound", &Self::_grownPlant3Sound)
      .Property("IsSprinklerSoundPlaying", [](Self& self) { return self._sprinklerSoundController != nullptr; });
}

void GardenSoundManager::OnCreate() {
  if (Instance)
    Log::Warning("Multiple {} instances found! Only one instance should exist at a time!", "GardenSoundManager");
  // The newest manager takes over, unlike in `GardenMiniGame`, where the first one stays.
  Instance = this;
}

void GardenSoundManager::StopSprinklerSound() {
  if (_sprinklerSoundController) _sprinklerSoundController->Stop();
  _sprinklerSoundController = nullptr;
}

void GardenSprinklers::Describe(TypeBuilder<GardenSprinklers>& type) {
  using Self = GardenSprinklers;
  type.Base<Behaviour>()
      .Field("_uiButton", &Self::_uiButton, Required)
      .Field("_adButton", &Self::_adButton, Required)
      .Field("_skeletonGraphicSprinkler", &Self::_skeletonGraphicSprinkler, Required)
      .Field("_sprinklerReferenceAsset", &Self::_sprinklerReferenceAsset)
      .Field("_imageSprinkler", &Self::_imageSprinkler, Required)
      .Field("_gardenInfo", &Self::_gardenInfo, Required)
      .Property("CanSprinkle", [](Self& self) { return self._canSprinkle; })
      .Property("IsSprinklerOn", [](Self& self) { return self._isSprinklerOn; });
}

void GardenSprinklers::OnCreate() {
  if (auto banner = BannerAdsManager::Instance()) banner->TryShowBannerAds();
  GardenSoundManager::Instance->PlayBackGroundMusicSound();
  _uiButton->onPress.Subscribe(this, &GardenSprinklers::OnButtonClickDownEvent);
  _uiButton->onRelease.Subscribe(this, &GardenSprinklers::OnButtonClickUpEvent);
  _adButton->onClick.Subscribe(this, &GardenSprinklers::OnAddClickedEvent);
  // The watering time is saved, so a sprinkler that was emptied on an earlier visit opens with the
  // ad button.
  CheckSprinklerAvailable();
}

void GardenSprinklers::OnDestroy() {
  _skeletonGraphicSprinkler->GetGameObject().SetActive(false);
  // The sound manager may already be gone when the scene closes, so it is checked here, though not
  // while the garden runs.
  if (GardenSoundManager::Instance) GardenSoundManager::Instance->StopSprinklerSound();
  _gardenInfo->OnSprinklerFull.UnsubscribeAll(this);
  _gardenInfo->OnSprinklerCoolDownFinish.UnsubscribeAll(this);
  _uiButton->onPress.UnsubscribeAll(this);
  _uiButton->onRelease.UnsubscribeAll(this);
  _adButton->onClick.UnsubscribeAll(this);
  // A finger may still hold the button as the garden closes, and no release follows: the crops would go on growing
  // at the sprinkler's speed with no water falling.
  if (GardenMainSceneTimers::Instance) Timers().IsSprinklerActive = false;
}

void GardenSprinklers::CheckSprinklerAvailable() {
  if (_gardenInfo->IsSprinklerDry()) return ShowAdButton();
  SetSprinklerAvailable();
}

// Only opens the button and doesn't refill anything: the watering time has to be back below the
// limit before this is called, or the first spray would end it again.
void GardenSprinklers::SetSprinklerAvailable() {
  _canSprinkle = true;
  _adButton->GetGameObject().SetActive(false);
  _uiButton->GetGameObject().SetActive(true);
  // Taken off first, so that repeated calls leave a single handler and one empty sprinkler is
  // handled once.
  _gardenInfo->OnSprinklerFull.UnsubscribeAll(this);
  _gardenInfo->OnSprinklerFull.Subscribe(this, &GardenSprinklers::gardenInfo_OnSprinklerFull);
}

void GardenSprinklers::ShowAdButton() {
  _canSprinkle = false;
  _uiButton->GetGameObject().SetActive(false);
  _adButton->GetGameObject().SetActive(true);
  Timers().IsSprinklerActive = false;
  // A cool-down that is already running goes on, so coming back to the garden doesn't start the
  // wait afresh.
  if (!Timers().SprinklerCoolDownTimerActive) Timers().StartSprinklerTimer(0);
  _gardenInfo->OnSprinklerCoolDownFinish.UnsubscribeAll(this);
  _gardenInfo->OnSprinklerCoolDownFinish.Subscribe(this, &GardenSprinklers::gardenInfo_OnSprinklerCoolDownFinish);
}

void GardenSprinklers::OnButtonClickDownEvent() {
  if (!_canSprinkle) return;
  _isSprinklerOn = true;
  Timers().IsSprinklerActive = true;
  StartAnimation();
}

// The faster growth ends at once, but the spray sees the cleared flag only when its current cycle
// is over.
void GardenSprinklers::OnButtonClickUpEvent() {
  _isSprinklerOn = false;
  Timers().IsSprinklerActive = false;
}

void GardenSprinklers::StartAnimation() {
  // One spray runs at a time. If the button is pressed again during the last cycle, the running
  // spray finds the flag set and simply carries on, with no second routine to count the water
  // twice.
  if (!_spray.IsRunning()) _spray = StartRoutine(Spray(AnimationDuration));
}

void GardenSprinklers::StopAnimation() {
  _spray.Stop();
  GardenSoundManager::Instance->StopSprinklerSound();
  _skeletonGraphicSprinkler->GetGameObject().SetActive(false);
  _imageSprinkler->GetGameObject().SetActive(true);
}

Routine GardenSprinklers::Spray(float cycle) {
  GardenSoundManager::Instance->PlaySprinklerSound();
  _skeletonGraphicSprinkler->GetGameObject().SetActive(true);
  _imageSprinkler->GetGameObject().SetActive(false);
  while (_isSprinklerOn && _canSprinkle) {
    _skeletonGraphicSprinkler->Play(0, _sprinklerReferenceAsset, false);
    co_await Seconds(cycle);
    // A spray that has begun uses its water, even if the finger let go meanwhile.
    _gardenInfo->SprinklerActiveTime->SetValue(_gardenInfo->SprinklerActiveTime->Value() + cycle);
    // The limit is tested after whole cycles, so it can be overshot: with cycles of 3 seconds,
    // say, the time goes 3, 6, 9, 12, and the fourth cycle passes the limit of 10.
    if (_gardenInfo->IsSprinklerDry()) {
      // Despite its name, this event means that the water is used up. Its handler here swaps the
      // buttons and starts the cool-down if none is running.
      _gardenInfo->CallSprinklerEventFull();
      _canSprinkle = false;
    }
  }
  GardenSoundManager::Instance->StopSprinklerSound();
  _skeletonGraphicSprinkler->GetGameObject().SetActive(false);
  _imageSprinkler->GetGameObject().SetActive(true);
}

void GardenSprinklers::gardenInfo_OnSprinklerFull() {
  // Handled once for each time the water runs out; `SetSprinklerAvailable` subscribes again.
  _gardenInfo->OnSprinklerFull.UnsubscribeAll(this);
  Timers().IsSprinklerActive = false;
  ShowAdButton();
}

void GardenSprinklers::gardenInfo_OnSprinklerCoolDownFinish() {
  _gardenInfo->OnSprinklerCoolDownFinish.UnsubscribeAll(this);
  SetSprinklerAvailable();
}

Task<> GardenSprinklers::ShowAd() {
  // The garden may close while the ad is on screen. This reference then reads as null, and the
  // check after the wait keeps the code from touching an object that is gone.
  Ref<GardenSprinklers> self = this;
  bool watched = false;
  try {
    watched = co_await AdsCaller::ShowRewardedAdAsync(AdsCaller::WatchAdType::GainFood, "gain_5_apples",
                                                      AdsCaller::RewardedType::GainFood,
                                                      "Assets.Game.Scripts.MiniGames.Garden.GardenSprinklers");
  } catch (const std::exception& error) {
    Log::Warning("{} Could not show rewarded add. Exception: {}", "GardenSprinklers", error.what());
    // Passed on after the log entry, so whoever awaits the task learns of the failure too; no
    // water is given.
    throw;
  }
  if (watched && self) SuccessfulResult();
}

void GardenSprinklers::SuccessfulResult() {
  // The refill comes before the button opens, as `SetSprinklerAvailable` needs. The cool-down is
  // stopped as well: left running, it would be taken by `ShowAdButton` for the next one, and that
  // wait would be too short.
  Timers().ResetSprinklerTime();
  Timers().StopSprinklerTimer();
  SetSprinklerAvailable();
}

}  // namespace Game
