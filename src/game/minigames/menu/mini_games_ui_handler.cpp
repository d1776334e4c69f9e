/*
 * Fills the mini-games popup with one button per listed game and handles the presses. The popup
 * goes through the manager's game infos on its first frame, and each button reads its game's
 * unlock flag to choose its look. A press is dealt with when the button's animation has finished:
 * an unlocked game is started, a locked one has its egg shaken. While locked, the button also
 * watches the flag, so an unlock elsewhere updates its look and is reported.
 */
#include "game/minigames/menu/mini_games_ui_handler.h"

#include "engine/tween/tweens.h"
#include "game/minigames/mini_games_manager.h"
#include "services/analytics/event_helpers.h"

namespace Game {

using namespace Engine;
using Analytics = Framework::Core::MiniGameStateAnalyticsEventHelper;

namespace {

constexpr float AlphaForLockedMiniGames = 0.5f;
constexpr float EggShakeDuration = 0.3f, EggShakeRotationZ = 55;
constexpr float EggScaleDuration = 0.5f, EggReturnScaleDuration = 0.2f, EggScaleSize = 1.2f;

void Report(Analytics::Source source, Analytics::State state, const std::string& name) {
  MiniGamesManager::Find()->miniGamesData->stateAnalyticsEvent->SendEvent(source, {}, state, name);
}

}  // namespace

REGISTER_TYPE(StartMiniGameButton, "StartMiniGameButton");
REGISTER_TYPE(MiniGamesUIHandler, "MiniGamesUIHandler");

void StartMiniGameButton::Describe(TypeBuilder<StartMiniGameButton>& type) {
  using Self = StartMiniGameButton;
  type.Base<Behaviour>()
      .Field("iconImage", &Self::iconImage, Required)
      .Field("iconEgg", &Self::iconEgg, Required)
      .Field("iconRibon", &Self::iconRibon, Required)
      .Field("iconReward", &Self::iconReward, Required)
      .Field("greenFakeButton", &Self::greenFakeButton, Required)
      .Field("grayFakeButton", &Self::grayFakeButton, Required)
      .Field("_buttonFeedback", &Self::_buttonFeedback, FromSelf | Required);
}

void StartMiniGameButton::SetInfo(const MiniGameInfo& miniGameInfo, int adOption) {
  // Just the address is kept, so the info must outlive the button.
  _miniGameInfo = &miniGameInfo;
  GetGameObject().SetName(miniGameInfo.sceneName + " Entry");
  iconImage->SetPicture(miniGameInfo.icon);
  iconEgg->SetPicture(miniGameInfo.EggUnlockIcon);
  iconReward->SetActive(!miniGameInfo.UnlockRewards.empty());
  // Comes before the flag is read and before the subscription below, so the button is set up as
  // unlocked and sends no report of an earned unlock.
  if (adOption == 1) miniGameInfo.unlockMiniGame->SetValue(true);

  const bool unlocked = IsUnlocked();
  greenFakeButton->SetActive(unlocked);
  grayFakeButton->SetActive(!unlocked);
  // A game without an egg picture shows no egg, even while locked.
  iconEgg->GetGameObject().SetActive(!unlocked && miniGameInfo.EggUnlockIcon);
  ShowLook();
  if (!unlocked) miniGameInfo.unlockMiniGame->ValueChanged.Subscribe(this, &StartMiniGameButton::HandleUnlocked);
  _buttonFeedback->OnButtonFinishedAnimation.Subscribe(
      this, [this] { IsUnlocked() ? StartButton_OnClick() : EggButton_OnClick(); });
}

void StartMiniGameButton::ShowLook() {
  iconRibon->SetActive(!IsUnlocked());
  iconImage->SetAlpha(IsUnlocked() ? 1 : AlphaForLockedMiniGames);
}

void StartMiniGameButton::HandleUnlocked() {
  // The flag was false when this was subscribed, so its first change is the unlock. Unsubscribing
  // keeps the report to one.
  _miniGameInfo->unlockMiniGame->ValueChanged.UnsubscribeAll(this);
  ShowLook();
  Report(Analytics::Source::Earned, Analytics::State::Unlocked, _miniGameInfo->localizationKey);
}

void StartMiniGameButton::StartButton_OnClick() {
  Report(Analytics::Source::MiniGameMenu, Analytics::State::Started, _miniGameInfo->sceneName);
  MiniGamesManager& manager = *MiniGamesManager::Find();
  if (manager.IsMiniGameLoaded()) return;
  // Further presses are cut off before loading begins, so this button can't start the game twice.
  _buttonFeedback->OnButtonFinishedAnimation.UnsubscribeAll(this);
  OnClicked.Raise(*this);
  manager.LoadMiniGame(_miniGameInfo->sceneName);
}

void StartMiniGameButton::EggButton_OnClick() {
  Transform& egg = iconEgg->GetTransform();
  // A shake that began in the middle of another would leave the egg askew.
  Tweens::Complete(egg);
  Tweens::ShakeRotation(egg, {0, 0, EggShakeRotationZ}, EggShakeDuration);
  // The egg swells to 1.2 in 0.5 seconds and is back to 1 after 0.7, while the shake is over after
  // 0.3.
  Sequence(egg)
      .Append(Tweens::Scale(egg, EggScaleSize, EggScaleDuration))
      .Append(Tweens::Scale(egg, 1.0f, EggReturnScaleDuration));
  // The egg's present alpha goes into the reddish target, so the tint changes the colour without
  // fading the picture.
  Tweens::Tint(*iconEgg, {1, 0.6f, 0.6f, iconEgg->Alpha()}, EggScaleDuration).OnComplete(this, [this] {
    iconEgg->SetColor(Color::White());
  });
}

void MiniGamesUIHandler::Describe(TypeBuilder<MiniGamesUIHandler>& type) {
  type.Base<PopupBase>()
      .Field("entryTemplate", &MiniGamesUIHandler::entryTemplate, Required)
      .Field("miniGamesGrid", &MiniGamesUIHandler::miniGamesGrid, Required)
      .Field("firebaseRemoteDataHolder", &MiniGamesUIHandler::firebaseRemoteDataHolder, Required);
}

void MiniGamesUIHandler::OnFirstFrame() {
  // The base popup has its own work to do on the first frame, which this override would otherwise
  // replace.
  PopupBase::OnFirstFrame();
  const auto& remote = firebaseRemoteDataHolder->Data();
  // Taken by reference because the button keeps a pointer to the info; a copy would be gone after
  // the loop step.
  for (const MiniGameInfo& game : MiniGamesManager::Find()->miniGamesData->miniGameInfos) {
    if (!game.ShouldBeSeenInPopup) continue;
    // Without remote data the option is 0, which leaves the unlock flag as it is.
    Instantiate(*entryTemplate, miniGamesGrid.Get())->SetInfo(game, remote ? remote->MiniGameUnlockWithAds : 0);
  }
}

}  // namespace Game
