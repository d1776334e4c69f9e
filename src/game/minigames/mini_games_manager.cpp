/*
 * Moves the player from the town into a mini-game scene and back, as a cycle of Idle, Loading,
 * Loaded and Unloading. LoadMiniGame starts a fade whose callback, TakeOver, wires up the game; a
 * win, a loss or a direct call then leads through UnloadCurrentMiniGame and FadeAway to
 * ReturnToTown, which undoes the setup and hands out rewards. The state guards both entry points,
 * so a repeated request does nothing. Power-up stocks live in the shared catalogue and are copied
 * from the save before use and written back afterwards.
 */
#include "game/minigames/mini_games_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/ui/popup.h"
#include "engine/ui/view.h"
#include "framework/core/app/aplication_events.h"
#include "framework/core/app/fade_to_black.h"
#include "framework/rooms/room_camera.h"
#include "framework/save/save_manager.h"
#include "game/economy/dailies/daily_manager.h"
#include "game/economy/unlockable_item.h"
#include "game/minigames/menu/mini_games_ui_handler.h"
#include "game/minigames/menu/ui_mini_games_button_reminder.h"
#include "game/minigames/mini_game_base.h"
#include "services/ads/cooldown_interstitial_ads_handler.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core;
using namespace Framework::Core::Managers;
using Services::AdsCaller;

namespace {

constexpr int PlayCounterLimit = 5;
constexpr float ReminderStepSeconds = 60, RewardCameraSeconds = 2;
/// Far enough above the town not to hear it.
constexpr float ListenerHeightInGame = 1000;

/// The more games were played since the launch, the less often the HUD asks for another.
void CountPlay() {
  // HandleAwake stores 1, so the first play stores 2 and sets the reminder to 2 * 60 = 120
  // seconds. A stored 5 is cut to 4 before the addition, which keeps the counter at 5 and the wait
  // at 300 seconds.
  const int played = std::min(Preferences::GetInt(MiniGamesManager::PlayCounterKey), PlayCounterLimit - 1) + 1;
  Preferences::SetInt(MiniGamesManager::PlayCounterKey, played);
  UIMiniGamesButtonReminder::TriggerTime() = static_cast<float>(played) * ReminderStepSeconds;
}

void ShowUnlockedItem(const Framework::SavableBoolValue& flag) {
  for (const auto& item : Scenes::FindComponents<UnlockableItem>(Inactive::Include)) {
    // The item and the reward are matched by the key of their flags, not by object identity. Items
    // without a flag are skipped, and the search takes in inactive ones. The camera goes to the
    // first match only.
    if (!item->unlockedStatus || item->unlockedStatus->JsonKey() != flag.JsonKey()) continue;
    FindManager<MainCameraManager>()->MainRoomCameraController()->TweenCamera(item->GetTransform().Position().x, true,
                                                                              RewardCameraSeconds);
    return;
  }
}

}  // namespace

REGISTER_TYPE(MiniGamesManager, "Framework.Core.Managers.MiniGamesManager");

void MiniGamesManager::Describe(TypeBuilder<MiniGamesManager>& type) {
  type.Base<ManagerBase>()
      .Field("miniGamesData", &MiniGamesManager::miniGamesData, Required)
      .Property("IsMiniGameLoaded", &MiniGamesManager::IsMiniGameLoaded)
      .Method("LoadMiniGame", &MiniGamesManager::LoadMiniGame)
      .Method("UnloadCurrentMiniGame", &MiniGamesManager::UnloadCurrentMiniGame)
      .Method("ModifyPowerUpCountValue", [](MiniGamesManager& self, const std::string& game, const std::string& powerUp,
                                            int value) { self.ModifyPowerUpCountValue(game, powerUp, value); });
}

void MiniGamesManager::HandleAwake(ManagerRunner&) {
  // Kept from the start because TakeOver switches this camera off and ReturnToTown has to switch
  // the same one on again.
  _mainCamera = Camera::Main();
  Preferences::SetInt(PlayCounterKey, 1);
  for (const auto& challenges : Assets::All<DailyManagerData>()) {
    // The daily challenges ask here whether a scene may be used. One that the catalogue lacks
    // counts as locked.
    challenges->isMiniGameSceneUnlocked.Subscribe(this, [this](const std::string& sceneName) {
      const MiniGameInfo* game = miniGamesData->FindBySceneName(sceneName);
      return game && game->unlockMiniGame->Value();
    });
  }
}

SaveSystem::SaveManager& MiniGamesManager::GetSaveManager() const { return *FindManager<SaveSystem::SaveManager>(); }

void MiniGamesManager::LoadMiniGame(const std::string& sceneName) {
  // A busy fade would drop the request, and nothing would undo the steps below.
  if (_state != State::Idle || FadeToBlack::Instance->InTransition()) return;
  // Tested before the state changes, so a wrong name leaves the manager Idle and ready for another
  // request.
  if (!Scenes::Exists(sceneName)) return Log::Error("MiniGamesManager There is no scene {}!", sceneName);

  _state = State::Loading;
  _sceneName = sceneName;
  CountPlay();
  Service<Popups>().Hide(MiniGamesUIHandler::PopUpName);
  Service<UiMessages>().Send("Forced Main");
  SetListenerHeight(ListenerHeightInGame);
  // Stocks are also saved whenever the app loses focus during a game; ReturnToTown ends this
  // subscription.
  AplicationEvents::Instance().OnUnfocus.Subscribe(this, &MiniGamesManager::SaveCounts);
  // Before anything can save the catalogue's counts or show them.
  CopySavedCounts();
  FadeToBlack::Instance->LoadSceneWithFade(sceneName, {}, [this] { TakeOver(); });

  _loadedMinigameInfo = miniGamesData->FindBySceneName(sceneName);
  // The scene still runs without a catalogue entry: TakeOver passes an empty record instead, and
  // HandleGameOver and UnlockRewards skip what they would have set.
  if (!_loadedMinigameInfo) {
    Log::Warning("MiniGamesManager Could not find mini game scene: {} or data missing!", sceneName);
  }
}

void MiniGamesManager::TakeOver() {
  _loadedMiniGame = Scenes::Find(_sceneName)->FindComponent<MiniGameBase>(Inactive::Include);
  if (_loadedMiniGame) {
    _loadedMiniGame->OnGameWon.Subscribe(this, [this] { HandleGameOver("won"); });
    _loadedMiniGame->OnGameLost.Subscribe(this, [this] { HandleGameOver("lost"); });
    // Lives only until TakeOver returns, so a game must not hold on to the reference it gets for
    // an unlisted scene.
    const MiniGameInfo unlisted;
    Guarded(_loadedMiniGame,
            [&] { _loadedMiniGame->InitializeMiniGame(*this, _loadedMinigameInfo ? *_loadedMinigameInfo : unlisted); });
  } else {
    Log::Error("MiniGamesManager Could not find mini game component on mini game scene:{}!", _sceneName);
  }
  _mainCamera->GetGameObject().SetActive(false);
  // Reached even when the scene has no game component, because UnloadCurrentMiniGame acts only in
  // this state and the player could not get back otherwise.
  _state = State::Loaded;
  OnMiniGameLoaded.RaiseGuarded();
}

void MiniGamesManager::HandleGameOver(std::string_view outcome) {
  Log::Info("Mini game {}. Unlocking rewarded coins and unloading!", outcome);
  // Winning and losing both set the flag, which is optional in the content. Leaving through
  // UnloadCurrentMiniGame directly does not set it.
  if (_loadedMinigameInfo && _loadedMinigameInfo->unlockCoins) _loadedMinigameInfo->unlockCoins->SetValue(true);
  UnloadCurrentMiniGame();
}

void MiniGamesManager::UnloadCurrentMiniGame() {
  // A second call, such as a button press just after a win, finds Unloading here and is dropped,
  // so the scene is unloaded once.
  if (_state != State::Loaded) return;
  _state = State::Unloading;
  if (_loadedMiniGame) _loadedMiniGame->MarkAsOver();
  SetListenerHeight(0);
  FadeAway();
}

Task<> MiniGamesManager::FadeAway() {
  // A game can end while a fade is still running, and a request made then would be lost. The state
  // is already Unloading, so nothing else starts during the wait.
  co_await Until([] { return !FadeToBlack::Instance->InTransition(); });
  FadeToBlack::Instance->UnloadSceneWithFade(_sceneName, [this] { ReturnToTown(); });
}

void MiniGamesManager::ReturnToTown() {
  _mainCamera->GetGameObject().SetActive(true);
  SaveCounts();
  AplicationEvents::Instance().OnUnfocus.Unsubscribe(this, &MiniGamesManager::SaveCounts);
  if (_loadedMiniGame) {
    _loadedMiniGame->OnGameWon.UnsubscribeAll(this);
    _loadedMiniGame->OnGameLost.UnsubscribeAll(this);
  }
  // Set before OnMiniGameUnloaded is raised, so its listeners already see that no game is loaded.
  _state = State::Idle;

  // A player who leaves for the car gets the rewards too, but without the camera move to them and
  // without the ad.
  const bool toCar = _loadedMiniGame && _loadedMiniGame->HasPlayerClickedGoToCarButton();
  UnlockRewards(!toCar);
  OnMiniGameUnloaded.RaiseGuarded();
  Service<UiMessages>().Send("Unforced Main");
  if (const auto ads = Services::CooldownInterstitialAdsHandler::Instance(); ads && !toCar) {
    ads->ShowInterstitialAd(AdsCaller::WatchAdType::AnnoyUserAds, AdsCaller::ForcedAdReason,
                            AdsCaller::InterstitialType::UnloadedScene,
                            _loadedMiniGame ? _loadedMiniGame->MiniGameId() : _sceneName);
  }
}

void MiniGamesManager::UnlockRewards(bool showThem) {
  if (!_loadedMinigameInfo) return;
  for (const auto& flag : _loadedMinigameInfo->UnlockRewards) {
    // Flags that are already set are passed over, so the camera moves only for something newly
    // unlocked, not after each replay.
    if (flag->Value()) continue;
    flag->SetValue(true);
    if (showThem) ShowUnlockedItem(*flag);
  }
}

void MiniGamesManager::SetListenerHeight(float height) {
  // The listener is looked up on first use and remembered. If there is none, the call does nothing
  // and the next one looks again.
  if (!_audioListenerTransform) {
    const auto listener = Scenes::FindComponent<AudioListener>();
    if (!listener) return;
    _audioListenerTransform = listener->GetTransform();
  }
  _audioListenerTransform->SetLocalPosition(Vec2(_audioListenerTransform->LocalPosition().x, height));
}

MiniGameInfo* MiniGamesManager::GetMiniGameInfo(std::string_view id) {
  auto& games = miniGamesData->miniGameInfos;
  // Searches from the back, unlike FindById; the address taken from the reverse iterator is that
  // of the matching element itself.
  const auto last = std::ranges::find(games.rbegin(), games.rend(), id, &MiniGameInfo::localizationKey);
  if (last != games.rend()) return &*last;
  Log::Warning("Could not find MiniGameInfo for {}!", id);
  return nullptr;
}

void MiniGamesManager::ModifyPowerUpCountValue(const std::string& miniGameID, const std::string& powerUpId, int value) {
  MiniGameInfo* game = miniGamesData->FindById(miniGameID);
  if (!game) return Log::Warning("Could not find MiniGameInfo for {}!", miniGameID);
  // SaveCounts writes the stocks of the whole catalogue, so they must be current first; otherwise
  // the starting stocks from the content could be saved over the player's own.
  CopySavedCounts();
  MiniGamePowerUpInfo* powerUp = game->FindPowerUp(powerUpId);
  if (!powerUp) return Log::Warning("Could not find {} in {} info!", powerUpId, miniGameID);
  // Added in 64 bits so the sum cannot overflow before it is clamped. A count of 3 with -5 gives
  // -2 and is stored as 0; 2147483647 with 1 is held at 2147483647.
  powerUp->count = static_cast<int>(
      std::min<std::int64_t>(std::max<std::int64_t>(std::int64_t{powerUp->count} + value, 0), INT32_MAX));
  SaveCounts();
}

// Saved games that the catalogue lacks are ignored, and a power-up with no saved record keeps its
// current values, which for a new player are those from the content. Where a record exists it
// wins, so a change made in the catalogue and not yet saved is lost.
void MiniGamesManager::CopySavedCounts() {
  for (const SaveSystem::MiniGameJsonInfo& saved : GetSaveManager().LoadMiniGameJsonInfos()) {
    MiniGameInfo* game = miniGamesData->FindById(saved.name);
    if (!game) continue;
    for (MiniGamePowerUpInfo& powerUp : game->miniGamePowerUpInfos) {
      const auto& records = saved.powerUpJsonInfoList;
      const auto record = std::ranges::find(records, powerUp.id, &SaveSystem::MiniGamePowerUpJsonInfo::id);
      if (record == records.end()) continue;
      powerUp.count = record->count;
      powerUp.unlocked = record->unlocked;
    }
  }
}

// Builds the full list from the catalogue, with an entry even for a game that has no power-ups.
// Negative counts are written as 0, while the catalogue keeps its own value.
void MiniGamesManager::SaveCounts() {
  std::vector<SaveSystem::MiniGameJsonInfo> saved;
  for (const MiniGameInfo& game : miniGamesData->miniGameInfos) {
    saved.push_back({.name = game.localizationKey});
    for (const MiniGamePowerUpInfo& powerUp : game.miniGamePowerUpInfos) {
      saved.back().powerUpJsonInfoList.push_back({powerUp.id, powerUp.unlocked, std::max(powerUp.count, 0)});
    }
  }
  GetSaveManager().SaveMiniGameJsonInfos(saved);
}

}  // namespace Game
