#include "game/collections/book/sticker_socket_set.h"

#include "engine/platform/preferences.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "framework/core/managers/manager_runner.h"
#include "framework/save/save_manager.h"
#include "framework/utility/values/scriptable_values_system.h"
#include "game/actors/actor.h"
#include "game/actors/actor_manager.h"
#include "game/actors/camera_glide.h"
#include "game/actors/hatching/actor_hatch.h"
#include "game/collections/book/book_interact_manager.h"
#include "game/collections/book/fake_popup_stickers.h"
#include "game/collections/book/sticker_card_hold_manager.h"
#include "game/collections/book/sticker_socket.h"
#include "game/collections/book/sticker_socket_manager.h"
#include "game/collections/dressing_room.h"
#include "game/economy/possessions_manager.h"
#include "game/minigames/mini_games_manager.h"
#include "game/stations/toys/toys_sidebar_buttons_data.h"
#include "game/ui/widgets/ui_shine.h"
#include "services/analytics/generic_event.h"

namespace Game {

using namespace Engine;
using Framework::Core::Managers::FindManager;
using Framework::Core::Managers::SaveSystem::SaveManager;

REGISTER_TYPE(StickerSocketSet, "StickerSocketSet");
REGISTER_TYPE(StickerSocketSet::PageRewardPossessionInfo, "StickerSocketSet+PageRewardPossessionInfo");
REGISTER_TYPE(StickerSocketSet::PagePowerUpData, "StickerSocketSet+PagePowerUpData");
REGISTER_TYPE(StickerSocketSet::BookPageRewardsHolder, "StickerSocketSet+BookPageRewardsHolder");

void StickerSocketSet::PageRewardPossessionInfo::Describe(TypeBuilder<PageRewardPossessionInfo>& type) {
  type.Field("Amount", &PageRewardPossessionInfo::Amount)
      .Field("PossessionInfoRewards", &PageRewardPossessionInfo::PossessionInfoRewards);
}

void StickerSocketSet::PagePowerUpData::Describe(TypeBuilder<PagePowerUpData>& type) {
  type.Field("Amount", &PagePowerUpData::Amount).Field("id", &PagePowerUpData::id);
}

void StickerSocketSet::BookPageRewardsHolder::Describe(TypeBuilder<BookPageRewardsHolder>& type) {
  type.Field("ListOfPossessionInfoRewards", &BookPageRewardsHolder::ListOfPossessionInfoRewards)
      .Field("AmountOfCoinsToGive", &BookPageRewardsHolder::AmountOfCoinsToGive)
      .Field("Currency", &BookPageRewardsHolder::Currency)
      .Field("PowerUps", &BookPageRewardsHolder::PowerUps);
}

void StickerSocketSet::Describe(TypeBuilder<StickerSocketSet>& type) {
  type.Base<Behaviour>()
      .Field("StickerSocketList", &StickerSocketSet::StickerSocketList, Required)
      .Field("Page", &StickerSocketSet::Page)
      .Field("unlockMiniGame", &StickerSocketSet::unlockMiniGame)
      .Field("PossessionsRewardHolder", &StickerSocketSet::PossessionsRewardHolder)
      .Field("_iconBadgeCheckImage", &StickerSocketSet::_iconBadgeCheckImage)
      .Field("_badgeButton", &StickerSocketSet::_badgeButton)
      .Field("_popupPrizeObject", &StickerSocketSet::_popupPrizeObject)
      .Field("_shouldShowButtonPrize", &StickerSocketSet::_shouldShowButtonPrize)
      .Field("_IsEggImage", &StickerSocketSet::_IsEggImage)
      .Field("_EggImage", &StickerSocketSet::_EggImage)
      .Field("_actorInfo", &StickerSocketSet::_actorInfo)
      .Field("backgroundFade", &StickerSocketSet::backgroundFade)
      .Field("foregroundFade", &StickerSocketSet::foregroundFade)
      .Field("shine", &StickerSocketSet::shine)
      .Field("buttonsToDisable", &StickerSocketSet::buttonsToDisable)
      .Field("AnalyticsSender", &StickerSocketSet::AnalyticsSender)
      .Property("IsComplete", &StickerSocketSet::IsComplete)
      .Property("Celebrating", &StickerSocketSet::Celebrating);
}

std::string StickerSocketSet::BookId() const {
  return StickerSocketList.empty() ? "" : std::to_string(StickerSocketList.front()->StickerID / 100);
}

bool StickerSocketSet::IsComplete() const {
  return std::all_of(StickerSocketList.begin(), StickerSocketList.end(), [](const auto& s) { return s && s->IsFound; });
}

void StickerSocketSet::OnCreate() {
  // Listening from the start, also while its paper isn't shown, so that no filled place goes unnoticed.
  for (const Ref<StickerSocket>& socket : StickerSocketList) {
    socket->OnFound.Subscribe(this, &StickerSocketSet::SocketFound);
  }
}

void StickerSocketSet::OnFirstFrame() {
  if (_badgeButton) _badgeButton->onClick.Subscribe(this, &StickerSocketSet::BadgePressed);
  if (!_celebrating) CheckComplete(false);
}

void StickerSocketSet::BadgePressed() {
  if (IsComplete()) {
    if (!_IsEggImage) return ShowPopup();
    // The egg, or the pet that has hatched from it, is in the town: the badge goes to see it.
    const bool hatched =
        _actorInfo && _actorInfo->unlockSavableBoolValue && _actorInfo->unlockSavableBoolValue->Value();
    return hatched ? MoveToActor() : MoveToHatch();
  }
  if (const Ref<FakePopupStickers> popups = FakePopupStickers::Instance()) {
    popups->OpenBookPopups(FakePopupStickers::BookPopups::CompleteThisPage, nullptr, 0, std::nullopt, nullptr,
                           _popupPrizeObject);
  }
}

void StickerSocketSet::OnDestroy() {
  // Closing the book during the celebration must not cost the page its prize.
  if (_celebrating) PayRewards();
}

void StickerSocketSet::CheckComplete(bool showPopup) {
  if (!IsComplete()) return;
  if (_iconBadgeCheckImage) _iconBadgeCheckImage->SetActive(true);
  if (!showPopup) return AfterPageCompleted(false);
  if (_celebrating) return;
  for (const Ref<StickerSocket>& socket : StickerSocketList)
    socket->OnFound.Unsubscribe(this, &StickerSocketSet::SocketFound);
  const std::string book = BookId();
  if (const Ref<StickerSocketManager> pages = StickerSocketManager::Instance()) pages->CallOnBookPageDone(book, Page);
  _celebrating = true;
  // The prize is paid when the celebration ends, while the sticker that filled the page reaches the disk at once: a
  // kill in between would leave the page full and its prize never paid. Noted as owed before that sticker is written,
  // it is paid when the book opens next.
  Preferences::SetInt(PrizeOwedKey(), 1);
  Preferences::Flush();
  const auto report = [this, book] {
    if (AnalyticsSender) AnalyticsSender->SendEvent("", "Album_" + book, "PageCompleted", fmt::format("Page_{}", Page));
  };
  if (!backgroundFade) {
    report();
    return AfterPageCompleted(true);
  }
  for (const Ref<CanvasGroup>& overlay : {backgroundFade, foregroundFade}) {
    if (overlay) overlay->GetGameObject().SetActive(true);
  }
  SetCelebration(0, true);
  Sequence(*this)
      .Append(Tweens::To(
          *this, [] { return 0.0f; }, [this](float a) { SetCelebration(a, true); }, 1.0f, fadeDuration))
      .AppendCallback([this] {
        if (shine) shine->StartShine(1.5f);
      })
      // The pause between the two fades holds the book as they do, every frame: a card that reaches the top of the
      // deck during it would otherwise be draggable until the fade out.
      .Append(Tweens::To(
          *this, [] { return 1.0f; }, [this](float a) { SetCelebration(a, true); }, 1.0f, shineDuration))
      .Append(Tweens::To(
          *this, [] { return 1.0f; }, [this](float a) { SetCelebration(a, false); }, 0.0f, fadeDuration))
      .AppendCallback([this] {
        for (const Ref<CanvasGroup>& overlay : {backgroundFade, foregroundFade}) {
          if (overlay) overlay->GetGameObject().SetActive(false);
        }
        for (const auto& button : buttonsToDisable) button->SetInteractable(true);
        if (const Ref<StickerCardHoldManager> deck = StickerCardHoldManager::Instance())
          deck->SetStickersDraggableState(true);
        AfterPageCompleted(true);
      });
  report();
}

void StickerSocketSet::SetCelebration(float alpha, bool fadingIn) {
  for (const Ref<CanvasGroup>& overlay : {backgroundFade, foregroundFade}) {
    if (!overlay) continue;
    overlay->SetAlpha(alpha);
    overlay->SetBlocksTouches(fadingIn);
  }
  // On every step, not once: a card that reaches the top of the deck, or a popup that closes, meanwhile would let the
  // book move under the celebration.
  if (const Ref<BookInteractManager> book = BookInteractManager::Instance()) book->SetSwipeDetectorState(false);
  for (const auto& button : buttonsToDisable) button->SetInteractable(false);
  if (const Ref<StickerCardHoldManager> deck = StickerCardHoldManager::Instance())
    deck->SetStickersDraggableState(false);
}

void StickerSocketSet::AfterPageCompleted(bool showPopup) {
  if (_popupPrizeObject) {
    if (const Ref<ToysID> toy = _popupPrizeObject->GetComponent<ToysID>()) {
      Preferences::SetString(FakePopupStickers::ToysIdKey, toy->ToyID);
    }
  }
  if (const Ref<BookInteractManager> book = BookInteractManager::Instance()) book->SetSwipeDetectorState(!showPopup);
  // The egg, the mini-game and the coins of a page's prize are one reward: its values reach the disk in one write,
  // and before the note that the prize is owed goes, so that a kill keeps all of them or pays the page again.
  std::optional<Framework::ValuesSavedLast> together(std::in_place);
  if (_IsEggImage) {
    if (_EggImage) _EggImage->SetActive(true);
    const Ref<Framework::SavableBoolValue> hatchUnlocked =
        _actorInfo ? _actorInfo->unlockHatchSavableBoolValue : nullptr;
    if (hatchUnlocked && !hatchUnlocked->Value()) {
      hatchUnlocked->SetValue(true);
      CallLater("MoveToHatch", CallUnloadBookDelay, [this] { MoveToHatch(); });
    }
  }
  if (unlockMiniGame) unlockMiniGame->SetValue(true);
  if (!showPopup) {
    // Full already, but a kill took its celebration before the prize was paid.
    if (Preferences::GetInt(PrizeOwedKey()) == 1) PayRewards(together);
    return;
  }
  PayRewards(together);
  if (!_IsEggImage) CallLater("ShowPopup", OpenPopupDelay, [this] { ShowPopup(); });
}

void StickerSocketSet::ShowPopup() {
  if (const Ref<FakePopupStickers> popups = FakePopupStickers::Instance(); popups && _popupPrizeObject) {
    popups->OpenBookPopups(FakePopupStickers::BookPopups::TryMiniGame, nullptr, 0, std::nullopt, nullptr,
                           _popupPrizeObject, _shouldShowButtonPrize || _openDressingRoom, _openDressingRoom);
  } else if (const Ref<BookInteractManager> book = BookInteractManager::Instance()) {
    book->SetSwipeDetectorState(true);
  }
}

void StickerSocketSet::MoveToHatch() {
  const Ref<ActorManager> actors = ActorManager::Instance();
  const Ref<ActorHatch> hatch = actors && _actorInfo ? actors->GetHatchByActorID(_actorInfo->ID) : nullptr;
  // The glide belongs to the town's camera, so it goes on after the book's scene is gone.
  if (hatch) GlideCameraTo(hatch->GetTransform().Position().x);
  if (const Ref<BookInteractManager> book = BookInteractManager::Instance()) book->UnloadBookScene();
}

void StickerSocketSet::MoveToActor() {
  const Ref<ActorManager> actors = ActorManager::Instance();
  const Ref<Actor> actor = actors && _actorInfo ? actors->GetActorByID(_actorInfo->ID) : nullptr;
  if (actor) GlideCameraTo(actor->GetTransform().Position().x);
  if (const Ref<BookInteractManager> book = BookInteractManager::Instance()) book->UnloadBookScene();
}

void StickerSocketSet::PayRewards() {
  std::optional<Framework::ValuesSavedLast> together(std::in_place);
  PayRewards(together);
}

void StickerSocketSet::PayRewards(std::optional<Framework::ValuesSavedLast>& together) {
  if (!_celebrating && !IsComplete()) return;
  _celebrating = false;
  BookPageRewardsHolder& rewards = PossessionsRewardHolder;
  if (!rewards.ListOfPossessionInfoRewards.empty()) {
    // Clothes won here are shown first, and worn, the next time the dressing room opens.
    const Ref<StickerSocketManager> pages = StickerSocketManager::Instance();
    const Ref<DressingRoomNewCosmeticsHolder> newCosmetics = pages ? pages->NewCosmetics() : nullptr;
    if (newCosmetics) newCosmetics->PossessionInfo.clear();
    const Ref<PossessionsManager> possessions = FindManager<PossessionsManager>();
    for (const auto& reward : rewards.ListOfPossessionInfoRewards) {
      const Ref<PossessionInfo> info = reward.PossessionInfoRewards;
      if (!info) continue;
      if (possessions) possessions->ModifyPossessionAmount(info->ID, reward.Amount);
      if (info->unlockFromAlbum && !info->UnlockableFromBuddyPass) {
        _openDressingRoom = true;
        if (newCosmetics) newCosmetics->PossessionInfo.push_back(info);
      }
    }
  }
  if (rewards.Currency && rewards.AmountOfCoinsToGive) {
    rewards.Currency->SetValue(rewards.Currency->Value() + rewards.AmountOfCoinsToGive);
  }
  bool granted = false;
  if (const Ref<MiniGamesManager> games = FindManager<MiniGamesManager>(); games && !rewards.PowerUps.empty()) {
    for (const MiniGameInfo& game : games->miniGamesData->miniGameInfos) {
      for (const MiniGamePowerUpInfo& powerUp : game.miniGamePowerUpInfos) {
        for (const auto& entry : rewards.PowerUps) {
          if (entry.id != powerUp.id) continue;
          games->ModifyPowerUpCountValue(game.localizationKey, powerUp.id, entry.Amount);
          granted = true;
        }
      }
    }
  }
  if (!rewards.PowerUps.empty() && !granted) Log::Warning("PowerUps Failed to get");
  // Coins are saved at once; what the game data holds must not wait for a pause either.
  if (const Ref<SaveManager> saves = FindManager<SaveManager>()) saves->WriteGameData();
  together.reset();
  // Only once all of it is on its way to the disk: a kill before this pays it again, never not at all.
  if (Preferences::HasKey(PrizeOwedKey())) {
    Preferences::DeleteKey(PrizeOwedKey());
    Preferences::Flush();
  }
}

std::string StickerSocketSet::PrizeOwedKey() const { return fmt::format("BookPagePrizeOwed_{}_{}", BookId(), Page); }

}  // namespace Game
