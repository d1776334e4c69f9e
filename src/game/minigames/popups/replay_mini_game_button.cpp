/*
 * Runs a replay from the tap on the button to the new start of the same game. The tap leads to
 * ReloadMiniGame, which may first wait for an ad and then asks the manager to unload the game.
 * Loading does not follow there: HandleSceneUnloaded starts it once the game's scene is gone.
 */
#include "game/minigames/popups/replay_mini_game_button.h"

#include "engine/platform/device.h"
#include "game/minigames/mini_games_manager.h"
#include "game/minigames/popups/mini_game_end_popup.h"
#include "services/ads/ad_system.h"
#include "services/ads/ads_caller.h"

namespace Game {

using namespace Engine;
using Services::AdsCaller;

namespace {

// Seconds from the first frame until the button's image shows, and from the unload request until
// the end popup and the panel are hidden.
constexpr float ShowImageDelay = 2, HidePanelDelay = 1;

}  // namespace

REGISTER_TYPE(ReplayMiniGameButton, "ReplayMiniGameButton");

void ReplayMiniGameButton::Describe(TypeBuilder<ReplayMiniGameButton>& type) {
  using Self = ReplayMiniGameButton;
  type.Base<Behaviour>()
      .Field("_replayButton", &Self::_replayButton, FromSelf | Required)
      .Field("_buttonImage", &Self::_buttonImage, FromSelf | Required)
      .Field("ReplayPanel", &Self::ReplayPanel, Required)
      .Field("adImage", &Self::adImage, Required);
}

void ReplayMiniGameButton::OnFirstFrame() {
  // This disables the image itself, while the timer below activates its object, so offline the
  // image stays hidden even after the delay.
  if (!Service<Device>().IsReachable()) adImage->SetEnabled(false);
  _replayButton->onClick.Subscribe(this, &ReplayMiniGameButton::ReplayButton_OnClick);
  _buttonImage->SetEnabled(false);
  CallLater("EnableButtonImage", ShowImageDelay, [this] {
    _buttonImage->SetEnabled(true);
    adImage->GetGameObject().SetActive(true);
  });
}

void ReplayMiniGameButton::ReplayButton_OnClick() {
  // Dropped before anything else, so a second tap during the ad cannot start a second replay.
  _replayButton->onClick.UnsubscribeAll(this);
  OnClicked.Raise(*this);
  ReloadMiniGame();
}

Task<> ReplayMiniGameButton::ReloadMiniGame() {
  // With no interstitial to show the ad caller would tell the child that there is no video, though a replay asks for
  // none, just before the game starts again: the replay goes straight on, as it does offline.
  if (Service<Device>().IsReachable() && Ads::Core::AdSystem::Instance().InterstitialAds.FirstDisplayable()) {
    co_await AdsCaller::ShowInterstitialAdAsync(AdsCaller::WatchAdType::StartMiniGameInterstitial, "restart_minigame",
                                                AdsCaller::InterstitialType::RestartMiniGame, "ReplayMiniGameButton");
    if (const auto analytics = Framework::Core::AnalyticsSender::Instance()) {
      analytics->SendInterstitialAdSpotEvent(EnumName(AdsCaller::GetAdStatus()));
    }
  }
  // Subscribed before the unload is requested, so the event cannot be missed however soon it
  // comes.
  Scenes::Unloaded().Subscribe(this, &ReplayMiniGameButton::HandleSceneUnloaded);
  MiniGamesManager::Find()->UnloadCurrentMiniGame();
  CallLater("DisableRestartPanel", HidePanelDelay, [this] {
    Service<Popups>().Hide(MiniGameEndPopup::PopUpName);
    ReplayPanel->SetActive(false);
  });
}

void ReplayMiniGameButton::HandleSceneUnloaded(Scene& scene) {
  if (Runtime::Current().IsStopping()) return;
  MiniGamesManager& manager = *MiniGamesManager::Find();
  const MiniGameInfo* game = manager.LoadedMinigameInfo();
  // Other scenes may unload in the meantime; the handler keeps listening until the one with the
  // game's scene name goes.
  if (!game || game->sceneName != scene.Name()) return;
  // Without this, the next unload of the reloaded game would load it yet again.
  Scenes::Unloaded().UnsubscribeAll(this);
  manager.LoadMiniGame(game->sceneName);
  ReplayPanel->SetActive(true);
}

}  // namespace Game
