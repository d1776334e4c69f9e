#include "game/collections/stickers/fortune_wheel_stickers_with_buttons_screen.h"

#include "engine/tween/tweens.h"
#include "framework/core/app/fade_to_black.h"
#include "framework/save/save_manager.h"
#include "framework/utility/values/scriptable_values_system.h"
#include "game/collections/book/book_interact_manager.h"
#include "game/collections/stickers/animated_sticker.h"
#include "game/collections/stickers/animated_sticker_with_reward.h"
#include "game/collections/stickers/fortune_wheel_screens.h"
#include "game/collections/stickers/popup_stickers_system.h"
#include "game/collections/stickers/show_sticker_packs.h"
#include "game/collections/stickers/sticker_popup_helpers.h"
#include "services/analytics/analytics_sender.h"
#include "services/analytics/event_helpers.h"
#include "services/analytics/generic_event.h"

namespace Game {

using namespace Engine;
using Framework::Core::Managers::SaveSystem::SaveManager;
using ScreenTypes = FortuneWheelBaseScreen::ScreenTypes;
using namespace StickerPopupHelpers;

REGISTER_TYPE(FortuneWheelStickersWithButtonsScreen, "FortuneWheelStickersWithButtonsScreen");

void FortuneWheelStickersWithButtonsScreen::Describe(TypeBuilder<FortuneWheelStickersWithButtonsScreen>& type) {
  type.Base<FortuneWheelBaseScreen>()
      .Field("animatedStickersWithRewards", &FortuneWheelStickersWithButtonsScreen::animatedStickersWithRewards,
             Required)
      .Field("watchAdButton", &FortuneWheelStickersWithButtonsScreen::watchAdButton)
      .Field("goToBookScreenButton", &FortuneWheelStickersWithButtonsScreen::goToBookScreenButton, Required)
      .Field("stickerPackButton", &FortuneWheelStickersWithButtonsScreen::stickerPackButton)
      .Field("checkmarkButton", &FortuneWheelStickersWithButtonsScreen::checkmarkButton, Required)
      .Field("closeButton", &FortuneWheelStickersWithButtonsScreen::closeButton, Required)
      .Field("animationCurveY", &FortuneWheelStickersWithButtonsScreen::animationCurveY)
      .Field("_cardAnimationCurve", &FortuneWheelStickersWithButtonsScreen::_cardAnimationCurve)
      .Field("_fortuneWheelScreensHandler", &FortuneWheelStickersWithButtonsScreen::_fortuneWheelScreensHandler,
             Required)
      .Field("stickerCardsAnalytics", &FortuneWheelStickersWithButtonsScreen::stickerCardsAnalytics)
      .Field("_stickerSpritesHolder", &FortuneWheelStickersWithButtonsScreen::_stickerSpritesHolder)
      .Property("AllFlipped", &FortuneWheelStickersWithButtonsScreen::AllFlipped);
}

SaveManager& FortuneWheelStickersWithButtonsScreen::Saves() const {
  return Popup().StickerPacksHolder()->GetSaveManager();
}

bool FortuneWheelStickersWithButtonsScreen::AllFlipped() const {
  return std::all_of(animatedStickersWithRewards.begin(), animatedStickersWithRewards.end(),
                     [](const auto& card) { return card && card->isflipped; });
}

void FortuneWheelStickersWithButtonsScreen::OnEnable() {
  DispatchOnShownEvent();
  // Back with its popup, which a change of view put away at once: its pack is dealt and saved already, and dealing
  // again would open one that isn't there.
  if (!_switchedTo) return ResumeAfterPutAway();
  ResetAnimation();
  GetStickersPack();
  Show(cornerStickerPacksParent(), false);
  Show(goToBookScreenButton, false);
  Show(closeButton, false);
  if (stickerPackButton) Show(stickerPackButton, false);
  Popup().DisableCloseButton();
  Show(checkmarkButton, true);
  ListenToButtons();
  ListenToCards();
}

void FortuneWheelStickersWithButtonsScreen::ListenToButtons() {
  goToBookScreenButton->onClick.Subscribe(this, &FortuneWheelStickersWithButtonsScreen::GoToBookScreen_OnClick);
  closeButton->onClick.Subscribe(this, &FortuneWheelStickersWithButtonsScreen::CloseButton_OnClick);
  if (stickerPackButton) {
    stickerPackButton->onClick.Subscribe(this, &FortuneWheelStickersWithButtonsScreen::StickerPackButton_OnClick);
  }
  if (watchAdButton)
    watchAdButton->onClick.Subscribe(this, &FortuneWheelStickersWithButtonsScreen::WatchAdButton_OnClick);
  if (checkmarkButton->GetGameObject().ActiveSelf()) {
    checkmarkButton->onClick.Subscribe(this, &FortuneWheelStickersWithButtonsScreen::CheckmarkButton_Clicked);
  }
}

// Each showing of the screen listens to its cards afresh, and stops as it goes: a tap taken off a card as it turned
// must not stay off for the cards of the next pack opened in the same popup.
void FortuneWheelStickersWithButtonsScreen::ListenToCards() {
  for (const auto& card : animatedStickersWithRewards) {
    if (!card->isflipped) card->OnCardTapped.Subscribe(this, &FortuneWheelStickersWithButtonsScreen::Sticker_OnTapped);
    card->OnCardFlipped.Subscribe(this, &FortuneWheelStickersWithButtonsScreen::Sticker_OnFlipped);
  }
}

void FortuneWheelStickersWithButtonsScreen::StopListeningToCards() {
  for (const auto& card : animatedStickersWithRewards) {
    if (!card) continue;
    card->OnCardTapped.UnsubscribeAll(this);
    card->OnCardFlipped.UnsubscribeAll(this);
  }
}

void FortuneWheelStickersWithButtonsScreen::ResumeAfterPutAway() {
  ListenToButtons();
  // Cards that were turning lie face down again: turned all at once if that was asked, else each by its tap.
  ListenToCards();
  if (!checkmarkButton->GetGameObject().ActiveSelf()) FlipAllCards();
}

void FortuneWheelStickersWithButtonsScreen::OnDisable() {
  DispatchOnHiddenEvent();
  goToBookScreenButton->onClick.UnsubscribeAll(this);
  closeButton->onClick.UnsubscribeAll(this);
  checkmarkButton->onClick.UnsubscribeAll(this);
  if (stickerPackButton) stickerPackButton->onClick.UnsubscribeAll(this);
  if (watchAdButton) watchAdButton->onClick.UnsubscribeAll(this);
  StopListeningToCards();
  // Put away with its popup, the screen keeps its cards for when the popup is shown again.
  if (GetGameObject().ActiveSelf()) return;
  ResetAnimation();
  CancelCalls("StartBookButtonPulse");
}

void FortuneWheelStickersWithButtonsScreen::OnDestroy() {
  for (const Ref<Button>& button :
       {goToBookScreenButton, closeButton, checkmarkButton, stickerPackButton, watchAdButton}) {
    if (button) button->onClick.UnsubscribeAll(this);
  }
  StopListeningToCards();
  for (const auto& card : animatedStickersWithRewards) {
    if (card) Tweens::Kill(&card->GetTransform());
  }
  if (goToBookScreenButton) Tweens::Kill(goToBookScreenButton);
}

void FortuneWheelStickersWithButtonsScreen::ResetAnimation() {
  for (const auto& card : animatedStickersWithRewards) {
    Tweens::Kill(&card->GetTransform());
    card->GetTransform().SetLocalPosition(Vec3(0));
    card->ResetCardTransform();
    card->HideMarks();
  }
  animatedStickersWithRewards.front()->GetTransform().SetLocalPosition({-StickerStartPositionX, 0, 0});
  animatedStickersWithRewards.back()->GetTransform().SetLocalPosition({StickerStartPositionX, 0, 0});
  Tweens::Kill(goToBookScreenButton);
  goToBookScreenButton->GetTransform().SetLocalScale(1.0f);
}

namespace {

int SavedPackCount(const SaveManager& saves, StickerPackType type) {
  const auto packs = saves.LoadPacksInfo();
  const auto pack = std::find_if(packs.begin(), packs.end(), [type](const auto& info) { return info.Type == type; });
  return pack == packs.end() ? 0 : pack->PackCount;
}

}  // namespace

bool FortuneWheelStickersWithButtonsScreen::CheckFirstPack() const {
  if (!Saves().LoadStickerInfo().empty()) return false;
  int packs = 0;
  for (const StickerPackJsonInfo& pack : Saves().LoadPacksInfo()) packs += std::max(pack.PackCount, 0);
  return packs > 0;
}

std::optional<std::vector<StickerInfo>> FortuneWheelStickersWithButtonsScreen::GetStickerInfos(
    std::vector<StickerInfo> list) {
  PopupStickersSystem& popup = Popup();
  StickerPacksHolder& holder = *popup.StickerPacksHolder();
  StickerQueueHolder& queue = *popup.StickerQueueHolder();
  const Ref<Game::FortuneWheelStick> stick = popup.FortuneWheelStick();
  const Ref<StickerPack> won = stick ? stick->LastHitStickerPack() : nullptr;
  SaveManager& saves = Saves();

  if (CheckFirstPack()) {
    for (int position : {1, 2}) {
      StickerJsonInfo given;
      given.bookId = "1";
      given.stickerType = StickerType::Common;
      given.page = 2;
      given.position = position;
      given.shown = given.placed = true;
      saves.SaveStickerInfo(given, "1");
    }
  }
  // Whether every scripted pack was obtained before this spin: asked before the spin's own pack is counted below, so
  // that a spin that obtains the last one doesn't count its pack twice.
  const bool obtainedBefore = !queue.HasObtainableSets() && queue.ObtainedPackCounter->Value() >= queue.Length() - 1;
  // Below -1 the counter would index before the list's start.
  if (won && queue.HasObtainableSets() && queue.ObtainedPackCounter->Value() >= -1) {
    queue.ObtainedPackCounter->SetValue(queue.ObtainedPackCounter->Value() + 1);
    // A scripted pack won on the wheel was never counted among the saved packs: count it, so that opening it below
    // takes away only what it added.
    saves.SavePackInfo(queue.StickerList[queue.ObtainedPackCounter->Value()].PackType, 1);
  }
  _firstUnopenedPack.reset();
  // A counter out of its range is mended as the values load; still, a missing set is never opened.
  if (queue.InScriptedPhase() && queue.GetUnopenedPackSet()) {
    const int opened = queue.OpenedPackCounter->Value();
    const StickerQueueHolder::StickerSet& set = *queue.GetUnopenedPackSet();
    _firstUnopenedPack = StickerPackJsonInfo{set.PackType, 1, ""};
    for (const std::string& id : set.GetStickerIds(queue)) {
      if (const StickerInfo* sticker = holder.GetStickerById(id)) list.push_back(*sticker);
    }
    queue.OpenedPackCounter->SetValue(opened + 1);
    // The book shelf counts the starting pack among the saved packs at the first launch, so it goes from them as any
    // other; only if it was opened before the shelf ever counted it is there nothing to take away. So with any other:
    // the game data may have come back from a copy older than the counter, or a kill have come between their writes.
    // It opens all the same, and takes none from the saved packs where they hold none of its kind, so that their count
    // never goes below zero and a pack of that kind given later still waits.
    if (SavedPackCount(saves, set.PackType) > 0) saves.SavePackInfo(set.PackType, -1);
    // A pack won while the scripted ones are all obtained but not all opened waits as a saved pack of its kind.
    if (won && obtainedBefore) {
      saves.SavePackInfo(won->packType, 1);
    }
  } else if (won) {
    list.insert(list.end(), won->stickerInfos.begin(), won->stickerInfos.end());
    stick->ResetLastHitStickerPack();
  } else {
    const auto packs = saves.LoadPacksInfo();
    const auto next = std::find_if(packs.begin(), packs.end(), [](const auto& pack) { return pack.PackCount > 0; });
    if (next == packs.end()) return std::nullopt;
    _firstUnopenedPack = *next;
    saves.SavePackInfo(next->Type, -1);
    list = holder.GetRandomStickersByStickerPackType(next->Type, holder.GetRandomUnlockedBookId());
  }
  if (stick && stick->LastHitStickerPack()) stick->ResetLastHitStickerPack();
  if (const auto analytics = Framework::Core::AnalyticsSender::Instance()) analytics->SendStickerPackOpenedEvent();
  return list;
}

bool FortuneWheelStickersWithButtonsScreen::IsStickerDuplicate(const std::vector<StickerInfo>& stickers, int i,
                                                               const std::string& bookId) const {
  const std::string id = stickers[i].Id();
  if (Saves().IsStickerDuplicate(id, bookId)) return true;
  return std::any_of(stickers.begin(), stickers.begin() + i, [&](const StickerInfo& s) { return s.Id() == id; });
}

void FortuneWheelStickersWithButtonsScreen::GetStickersPack() {
  const Ref<Game::FortuneWheelStick> stick = Popup().FortuneWheelStick();
  const bool won = stick && stick->LastHitStickerPack();
  // The counters of the scripted packs and of their stickers are values, the stickers and the packs left game data:
  // the values wait until the game data is saved, so that a kill between the two writes can't count a pack opened
  // and lose what it held.
  std::optional<Framework::ValuesSavedLast> gainsFirst(std::in_place);
  const std::optional<std::vector<StickerInfo>> list = GetStickerInfos({});
  if (!list) return;
  if (list->size() < animatedStickersWithRewards.size()) {
    Log::Error("{} A pack holds {} stickers, fewer than its cards", "FortuneWheelStickersWithButtonsScreen",
               list->size());
    return;
  }
  StickerPacksHolder& holder = *Popup().StickerPacksHolder();
  using Cards = Framework::Core::StickerCardAnalyticsEventHelper;
  for (std::size_t i = 0; i < animatedStickersWithRewards.size(); ++i) {
    AnimatedStickerWithReward& card = *animatedStickersWithRewards[i];
    const StickerInfo& s = (*list)[i];
    StickerJsonInfo record;
    static_cast<StickerInfoBase&>(record) = s;
    record.shown = true;
    card.Initialize(holder.GetStickerBackground(s.stickerType), holder.GetStickerSprite(s.Id()), s.stickerType,
                    card.isDuplicate);
    card.IdleAnimation();
    if (IsStickerDuplicate(*list, static_cast<int>(i), s.bookId)) {
      card.isDuplicate = true;
      if (_firstUnopenedPack && stickerCardsAnalytics) {
        stickerCardsAnalytics->SendEvent(s.stickerType, _firstUnopenedPack->Type, Cards::State::Duplicate, record.Id(),
                                         0);
      }
    } else {
      Saves().SaveStickerInfo(record, s.bookId);
      card.isDuplicate = false;
      if (stickerCardsAnalytics) {
        const CasualFirebase::EventText source = _firstUnopenedPack
                                                     ? CasualFirebase::EventText(_firstUnopenedPack->Type)
                                                     : CasualFirebase::EventText("Gift");
        stickerCardsAnalytics->SendEvent(s.stickerType, source, Cards::State::Earned, record.Id(), 0);
      }
    }
  }
  // What the pack held is in the game data now, not at the next pause: a kill in between must not lose it.
  Saves().WriteGameData();
  gainsFirst.reset();
  if (won) FortuneWheel::PaidSpinOpened();
  Tweens::LocalMoveX(animatedStickersWithRewards.front()->GetTransform(), -EndPositionCards, 0.5f)
      .SetEase(_cardAnimationCurve);
  Tweens::LocalMoveX(animatedStickersWithRewards.back()->GetTransform(), EndPositionCards, 0.5f)
      .SetEase(_cardAnimationCurve)
      .OnComplete(this, &FortuneWheelStickersWithButtonsScreen::AllStickerCardsShown);
  Popup().PacksChanged(list->front().bookId);
  CallLater("StartBookButtonPulse", StickerBookButtonStarPulse, [this] { StartBookButtonPulse(); });
}

void FortuneWheelStickersWithButtonsScreen::AllStickerCardsShown() {
  if (!checkmarkButton->GetGameObject().ActiveSelf()) FlipAllCards();
}

void FortuneWheelStickersWithButtonsScreen::CheckmarkButton_Clicked() {
  checkmarkButton->onClick.UnsubscribeAll(this);
  Show(checkmarkButton, false);
  FlipAllCards();
}

void FortuneWheelStickersWithButtonsScreen::FlipAllCards() {
  for (std::size_t i = 0; i < animatedStickersWithRewards.size(); ++i) {
    AnimatedStickerWithReward& card = *animatedStickersWithRewards[i];
    if (card.isflipped) continue;
    card.OnCardTapped.Unsubscribe(this, &FortuneWheelStickersWithButtonsScreen::Sticker_OnTapped);
    card.FlipCard(autoFlipDelay * static_cast<float>(i));
  }
}

void FortuneWheelStickersWithButtonsScreen::Sticker_OnTapped(AnimatedSticker& card) {
  card.OnCardTapped.Unsubscribe(this, &FortuneWheelStickersWithButtonsScreen::Sticker_OnTapped);
  card.FlipCard(0);
}

void FortuneWheelStickersWithButtonsScreen::Sticker_OnFlipped(AnimatedSticker& flipped) {
  auto& card = static_cast<AnimatedStickerWithReward&>(flipped);
  if (card.isDuplicate) {
    card.MarkCardAsDuplicate();
  } else {
    card.MarkCardAsNew();
  }
  if (!AllFlipped()) return;
  Show(goToBookScreenButton, true);
  Show(closeButton, true);
  Show(cornerStickerPacksParent(), true);
  if (!stickerPackButton) return;
  // The way to the next pack, only while there is one.
  std::optional<StickerPackType> next;
  const int waiting =
      ShowStickerPacks::CountUnopenedPacks(*Popup().StickerQueueHolder(), Saves().LoadPacksInfo(), next);
  Show(stickerPackButton, waiting > 0 && next);
  if (waiting > 0 && next) {
    if (const Ref<Image> picture = stickerPackButton->GetComponent<Image>(); picture && _stickerSpritesHolder) {
      picture->SetPicture(_stickerSpritesHolder->GetStickerPackSpriteByRarity(*next));
    }
  }
}

void FortuneWheelStickersWithButtonsScreen::StartBookButtonPulse() {
  Tweens::Scale(goToBookScreenButton->GetTransform(), Vec3(BookButtonPulseScale, BookButtonPulseScale, 1),
                BookButtonPulseDuration)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Yoyo);
}

Ref<GameObject> FortuneWheelStickersWithButtonsScreen::cornerStickerPacksParent() const {
  const Ref<Transform> corner = watchAdButton ? watchAdButton->GetTransform().Parent() : nullptr;
  return corner ? Ref<GameObject>(&corner->GetGameObject()) : nullptr;
}

void FortuneWheelStickersWithButtonsScreen::WatchAdButton_OnClick() {
  // The ad itself is the button's own; here the pack's screen only stops offering a way out while it runs.
  watchAdButton->onClick.Unsubscribe(this, &FortuneWheelStickersWithButtonsScreen::WatchAdButton_OnClick);
  Show(closeButton, false);
}

void FortuneWheelStickersWithButtonsScreen::StickerPackButton_OnClick() {
  stickerPackButton->onClick.UnsubscribeAll(this);
  Show(closeButton, false);
  CardsFlyToBook(false);
}

void FortuneWheelStickersWithButtonsScreen::CardsFlyToBook(bool closePopupOrOpenBookScene) {
  closeButton->SetInteractable(false);
  goToBookScreenButton->SetInteractable(false);
  const Vec3 target = goToBookScreenButton->GetTransform().Position();
  for (std::size_t i = 0; i < animatedStickersWithRewards.size(); ++i) {
    AnimatedStickerWithReward& card = *animatedStickersWithRewards[i];
    if (card.isDuplicate) continue;
    card.ResetCardTransform();
    card.HideMarks();
    const float delay = flyToBookDelay * static_cast<float>(i);
    Transform& moving = card.CardTransform();
    Tweens::MoveX(moving, target.x, cardFlyToBook_Duration).SetDelay(delay);
    Tweens::MoveY(moving, target.y, cardFlyToBook_Duration).SetDelay(delay).SetEase(animationCurveY);
    Tweens::Scale(moving, cardFlyToBook_EndScaleValue, cardFlyToBook_Duration).SetDelay(delay).SetEase(Ease::OutQuad);
  }
  const float wait =
      static_cast<float>(animatedStickersWithRewards.size() - 1) * flyToBookDelay + cardFlyToBook_Duration;
  if (closePopupOrOpenBookScene) {
    CallLater("ClosePopupOrOpenBookScene", wait, [this] { ClosePopupOrOpenBookScene(); });
  } else {
    CallLater("GoToPopupRewardScreen", wait, [this] { GoToPopupRewardScreen(); });
  }
  if (const Ref<BookInteractManager> book = BookInteractManager::Instance()) book->SetSwipeDetectorState(true);
}

void FortuneWheelStickersWithButtonsScreen::GoToPopupRewardScreen() {
  closeButton->SetInteractable(true);
  goToBookScreenButton->SetInteractable(true);
  _fortuneWheelScreensHandler->ShowScreen(ScreenTypes::Reward);
}

void FortuneWheelStickersWithButtonsScreen::ClosePopupOrOpenBookScene() {
  closeButton->SetInteractable(true);
  goToBookScreenButton->SetInteractable(true);
  const Ref<Scene> book = Scenes::Find(BookSceneName);
  const Ref<Framework::Core::FadeToBlack> fade = Framework::Core::FadeToBlack::Instance;
  // Without the book, or with it open already, the cards are in it and the popup only closes.
  if ((book && book->IsLoaded()) || !Scenes::Exists(BookSceneName) || !fade) return Popup().Hide();
  const Ref<PopupStickersSystem> popup = &Popup();
  fade->LoadSceneWithFade(std::string(BookSceneName), [popup] {
    if (popup) popup->Hide();
  });
}

}  // namespace Game
