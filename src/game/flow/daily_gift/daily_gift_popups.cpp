/*
 * Runs the daily gift popups: a shared base with the cards, the prize machine and the reveal, and
 * on top of it a free popup and one paid for by watching an ad. The first frame starts the cards
 * and calls `Setup`, which puts the machine in its starting state. Later the cards fly off, and
 * `AddReward` draws a prize, gives it, saves the day and starts the reveal routine. The routine
 * therefore only presents a prize the player already has, and can be stopped at any moment without
 * taking it back.
 */
#include "game/flow/daily_gift/daily_gift_popups.h"

#include "engine/platform/device.h"
#include "engine/tween/tweens.h"
#include "engine/ui/popup.h"
#include "engine/ui/view.h"
#include "framework/core/app/fade_to_black.h"
#include "framework/core/popups/back_button_handler.h"
#include "game/economy/dailies/daily_manager.h"
#include "game/flow/daily_gift/daily_gift_info.h"
#include "game/ui/popups_manager.h"
#include "services/ads/ads_caller.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core;
using Services::AdsCaller;

REGISTER_TYPE(DailyGiftPopUpBase, "DailyGiftPopUpBase");
REGISTER_TYPE(DailyGiftPopUp, "DailyGiftPopUp");
REGISTER_TYPE(DailyGiftWatchAds, "DailyGiftWatchAds");
REGISTER_TYPE(DailyGiftWatchAdsNewVersion, "DailyGiftWatchAdsNewVersion");

namespace {

// `CardsSettleSeconds` must cover the pop and the flight of a card: 0.1 + 1 = 1.1 seconds, which
// leaves 0.1 to spare.
constexpr float CardsFloatHeight = 0.1f, CardPopScale = 1.2f, CardPopSeconds = 0.1f, CardShrinkSeconds = 0.8f,
                CardFlySeconds = 1, CardsSettleSeconds = 1.2f;

void SetShown(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetShown(const Ref<Button>& button, bool shown) {
  if (button) button->GetGameObject().SetActive(shown);
}

}  // namespace

void DailyGiftPopUpBase::Describe(TypeBuilder<DailyGiftPopUpBase>& type) {
  using Self = DailyGiftPopUpBase;
  // The delayed calls below name their method by a string, so those strings have to match the
  // method names registered here.
  type.Base<PopupBase>()
      .Field("_groupGatcha", &Self::_groupGatcha, Required)
      .Field("_groupReward", &Self::_groupReward, Required)
      .Field("_rewardElement", &Self::_rewardElement, Required)
      .Field("_buttonsGatcha", &Self::_buttonsGatcha, Required)
      .Field("_buttonOK", &Self::_buttonOK, Required)
      .Field("_buttonClose", &Self::_buttonClose, Required)
      .Field("_animator", &Self::_animator, Required)
      .Field("_bulbs", &Self::_bulbs, Required)
      .Field("_rainbow", &Self::_rainbow, Required)
      .Field("_rays", &Self::_rays, Required)
      .Field("_knob", &Self::_knob, Required)
      .Field("_prizeImage", &Self::_prizeImage, Required)
      .Field("_prizeParent", &Self::_prizeParent, Required)
      .Field("_prizeZoomed", &Self::_prizeZoomed, Required)
      .Field("_elementPunchDuration", &Self::_elementPunchDuration)
      .Field("_animationDuration", &Self::_animationDuration)
      .Field("_animationScaleStart", &Self::_animationScaleStart)
      .Field("_animationScaleEnd", &Self::_animationScaleEnd)
      .Field("_rewardImage", &Self::_rewardImage, Required)
      .Field("_rewardAmount", &Self::_rewardAmount, Required)
      .Field("_rewards", &Self::_rewards)
      .Field("_ballsSpinningSound", &Self::_ballsSpinningSound)
      .Field("_receiveAwardSound", &Self::_receiveAwardSound)
      .Field("_audioMixerGroup", &Self::_audioMixerGroup)
      .Field("ListOfCards", &Self::ListOfCards)
      .Field("_cardsXAnimationCurve", &Self::_cardsXAnimationCurve)
      .Field("_cardsYAnimationCurve", &Self::_cardsYAnimationCurve)
      .Field("_cardsTarget", &Self::_cardsTarget, Required)
      .Field("_cardParticles", &Self::_cardParticles)
      .Property("IsPlayingAnimation", &Self::IsPlayingAnimation)
      .Property("LastRewardName", &Self::LastRewardName)
      .Method("AddReward", &Self::AddReward)
      .Method("ActivateCloseButton", &Self::ActivateCloseButton)
      .Method("CardsRepeatAnimationSwipe", &Self::CardsRepeatAnimationSwipe)
      .Method("StopCardsParticleSystem", &Self::StopCardsParticleSystem);
}

void DailyGiftPopUpBase::OnFirstFrame() {
  PopupBase::OnFirstFrame();
  CardsAnimationStart();
  SetShown(_buttonClose, false);
  SetShown(_buttonOK, false);
  // `Setup` puts the ball back at this place, and the reveal moves it away, so it is read once
  // before the first `Setup`.
  _prizePositionInParent = _prizeImage->GetTransform().LocalPosition();
  // `OnDestroy` takes back both this message and the disabled fade; a change to one side needs the
  // other.
  Service<UiMessages>().Send("Forced Main");
  if (FadeToBlack::Instance) FadeToBlack::Instance->SetEnabled(false);
  Setup();
}

// Gives each card two motions: an endless bob up and down, and one flip, made by scaling x to 0
// and back.
void DailyGiftPopUpBase::CardsAnimationStart() {
  for (std::size_t i = 0; i < ListOfCards.size(); ++i) {
    Transform& card = ListOfCards[i]->GetTransform();
    const Vec3 at = card.Position();
    Tweens::MoveY(card, at.y + CardsFloatHeight, XMoveDuration)
        .SetEase(_cardsYAnimationCurve)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
    // The flips run along the row: the first card waits one step of `XScaleDuration *
    // XScaleDelayMultiplier`, the third waits three.
    Tweens::ScaleX(card, 0, XScaleDuration)
        .SetEase(_cardsXAnimationCurve)
        .SetDelay(static_cast<float>(i + 1) * XScaleDuration * XScaleDelayMultiplier)
        .SetLoops(2, LoopType::Yoyo);
  }
  // Counted in the same steps as the delays above. With more cards than `FirstRepeatSteps`, the
  // random flips would begin before the last card had its first one.
  CallLater("CardsRepeatAnimationSwipe", XScaleDuration * XScaleDelayMultiplier * FirstRepeatSteps);
}

// Flips one random card and schedules itself again, so the chain runs until someone cancels it.
void DailyGiftPopUpBase::CardsRepeatAnimationSwipe() {
  // A direct call would otherwise leave the pending one alive, and two chains would run side by
  // side.
  CancelCalls("CardsRepeatAnimationSwipe");
  const int count = std::min<int>(4, static_cast<int>(ListOfCards.size()));
  // Below two cards there is no other card to switch to, and the chain ends here.
  if (count < 2) return;
  int r = Random::Range(0, count);
  // No card flips twice in a row. With four cards, a repeated 1 becomes 2, and a repeated 3
  // becomes 2 because 4 would be past the end.
  if (r == _lastPositionCalled) r = r + 1 >= count ? r - 1 : r + 1;
  _lastPositionCalled = r;
  Transform& card = ListOfCards[r]->GetTransform();
  Tweens::ScaleX(card, 0, XScaleDuration).SetEase(_cardsXAnimationCurve).SetLoops(2, LoopType::Yoyo);
  CallLater("CardsRepeatAnimationSwipe", XScaleDuration * RepeatSteps);
}

// Sends the cards to the target, each after its own random delay, and leaves the longest delay in
// `_maxDelayCardsCalled`. Subclasses read that value to time what follows the last card.
void DailyGiftPopUpBase::CardsAnimationLastSequence() {
  CancelCalls("CardsRepeatAnimationSwipe");
  _maxDelayCardsCalled = 0;
  const Vec3 target = _cardsTarget->GetTransform().Position();
  for (const Ref<GameObject>& object : ListOfCards) {
    Transform& card = object->GetTransform();
    // The bob loops forever and would keep pulling at the card's height during the flight.
    Tweens::Kill(card, true);
    const float delay = Random::Range(0.1f, 0.7f);
    _maxDelayCardsCalled = std::max(_maxDelayCardsCalled, delay);
    // A card with a delay of 0.5 has popped up at 0.6, is shrunk to nothing at 1.4 and reaches the
    // target at 1.6 seconds.
    Tweens::Scale(card, CardPopScale, CardPopSeconds).SetDelay(delay).OnComplete(this, [&card, target] {
      Tweens::Scale(card, 0, CardShrinkSeconds);
      Tweens::Move(card, target, CardFlySeconds);
    });
  }
  // With a longest delay of 0.7 the particles stop at 1.9 seconds, just after the last card has
  // landed at 1.8.
  CallLater("StopCardsParticleSystem", _maxDelayCardsCalled + CardsSettleSeconds);
}

void DailyGiftPopUpBase::StopCardsParticleSystem() {
  for (const auto& particles : _cardParticles) {
    if (particles) particles->Stop();
  }
}

// Undoes what a reveal leaves behind, such as the hidden machine, the visible prize and the moved
// ball. It runs on the first frame and again after a rewarded ad.
void DailyGiftPopUpBase::Setup() {
  _groupGatcha->GetGameObject().SetActive(true);
  _groupGatcha->SetAlpha(1);
  _groupReward->SetAlpha(0);
  _groupReward->GetGameObject().SetActive(false);
  SetShown(_rays, true);
  _rays->GetTransform().SetLocalScale(Vec3(0));
  Keep(Tweens::Scale(_rays->GetTransform(), 1, _animationDuration));
  SetShown(_bulbs, false);
  SetShown(_rainbow, false);
  Transform& machine = _groupGatcha->GetTransform();
  // The machine starts displaced and at another scale; the first stage of the reveal moves and
  // scales it into place.
  RectTransform::Of(machine.GetGameObject()).SetAnchoredPosition({0, RectTransformAnimationResize});
  machine.SetLocalScale(Vec3(_animationScaleStart, _animationScaleStart, 1));
  Transform& ball = _prizeImage->GetTransform();
  // The reveal hangs the ball under `_prizeZoomed`. It has to be back under its first parent
  // before the local position below means the right place.
  ball.SetParent(_prizeParent.Get(), false);
  ball.SetLocalPosition(Vec3(_prizePositionInParent, 0));
  ball.SetLocalScale(Vec3(1));
  _prizeImage->SetColor(Color::White());
  // The close button comes late, and not at all if a reveal starts before then, as that cancels
  // the call.
  CallLater("ActivateCloseButton", CloseButtonShowDelay);
}

void DailyGiftPopUpBase::ActivateCloseButton() {
  CancelCalls("ActivateCloseButton");
  SetShown(_buttonClose, true);
}

// Draws one value for all prizes, keeps those whose `Chance` lies above it and picks evenly among
// them. Null means that no prize is set up.
Ref<DailyGiftInfo> DailyGiftPopUpBase::GetReward() const {
  std::vector<Ref<DailyGiftInfo>> rewards;
  for (const auto& reward : _rewards) {
    if (reward) rewards.push_back(reward);
  }
  if (rewards.empty()) return nullptr;
  // A lone prize is given whatever its `Chance` is, even 0.
  if (rewards.size() == 1) return rewards.front();
  // `Chance` is a threshold, not the share of wins. With 0.9, 0.5 and 0.2, a draw of 0.4 leaves
  // the first two at even odds. The prize with 0.2 needs a draw below 0.2 and then wins one time
  // in three, so about 7 in 100 for an even draw.
  const float drawn = Random::Value();
  std::vector<Ref<DailyGiftInfo>> candidates;
  for (const auto& reward : rewards) {
    if (reward->Chance > drawn) candidates.push_back(reward);
  }
  // A draw above every chance still gives a prize: the likeliest one.
  if (candidates.empty()) {
    return *std::ranges::max_element(rewards, {}, [](const Ref<DailyGiftInfo>& reward) { return reward->Chance; });
  }
  return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

void DailyGiftPopUpBase::AddReward() {
  const Ref<DailyGiftInfo> reward = GetReward();
  // With no prize the day is not marked as taken and no reveal starts.
  if (!reward) return;
  // Must come before the reveal: a skin prize decides in here which picture and ball it will show.
  reward->GiveReward();
  _lastRewardName = reward->Name();
  // The prize is the day's from the moment it is given: a popup closed during the reveal would otherwise keep it and
  // still leave the gift due.
  if (const auto dailies = Managers::FindManager<DailyManager>()) dailies->SaveDailyGiftTime();
  // An earlier reveal would animate the same objects. It is stopped by name, so this must happen
  // before the new one starts under that name.
  StopReveal();
  _reveal = StartRoutine(AnimationSequence(reward), "Reveal");
}

void DailyGiftPopUpBase::StopReveal() {
  StopRoutines("Reveal");
  _reveal = {};
}

// Plays the reveal in four stages, separated by fixed waits of 3, 2, 1 and 1 seconds. The tweens
// last multiples of `_animationDuration` instead, so a longer duration can make a stage run into
// the next. The prize is taken by value, which keeps the reference alive in the routine across the
// waits.
Routine DailyGiftPopUpBase::AnimationSequence(Ref<DailyGiftInfo> reward) {
  const float d = _animationDuration;
  // The machine shrinks back and starts to spin.
  isPlayingAnimation = true;
  // A close button still on its timer would otherwise appear in the middle of the reveal.
  CancelCalls("ActivateCloseButton");
  SetShown(_buttonClose, false);
  Transform& machine = _groupGatcha->GetTransform();
  Keep(Tweens::Scale(machine, Vec3(GroupGatchaDoScale, GroupGatchaDoScale, 1), d)
           .SetEase(Ease::OutBack, {.strength = GroupGatchaSetEaseOverShoot}));
  Keep(Tweens::AnchoredMoveY(RectTransform::Of(machine.GetGameObject()), GroupGatchaAnchorPosYEndValue, 2 * d)
           .SetEase(Ease::OutBack));
  _animator->SetBool("Animate", true);
  // The controller of an earlier spin is taken out and stopped, so that two spinning sounds do not
  // overlap.
  if (const auto playing = std::exchange(_ballsSpinningSoundController, nullptr)) playing->Stop();
  if (_ballsSpinningSound) _ballsSpinningSoundController = _ballsSpinningSound->Play(GetTransform(), _audioMixerGroup);
  SetShown(_bulbs, true);
  co_await Seconds(3);

  // The knob turns, and the ball rolls into the window.
  SetShown(_bulbs, false);
  SetShown(_rainbow, true);
  Keep(Tweens::LocalRotate(*_knob, {0, 0, -90}, d).SetEase(Ease::OutBack));
  Transform& ball = _prizeImage->GetTransform();
  // Zero is the origin of `_prizeParent`. The ball arrives after `PrizeDelay` plus one duration,
  // which should fit in the two seconds before it changes parent.
  Keep(Tweens::LocalMove(ball, Vec3(0), d).SetEase(Ease::OutBack).SetDelay(PrizeDelay));
  _prizeImage->SetPicture(reward->ShownBall());
  co_await Seconds(2);

  // It comes up close and the machine fades.
  ball.SetParent(_prizeZoomed.Get(), true);
  Keep(Tweens::LocalMove(ball, Vec3(0), d).OnComplete(this, &DailyGiftPopUpBase::ShakePrize));
  // The machine is switched off only once it is invisible; `Setup` switches it on again.
  Keep(Tweens::Fade(*_groupGatcha, 0, d).OnComplete(this, [this] { _groupGatcha->GetGameObject().SetActive(false); }));
  co_await Seconds(1);

  // The prize.
  if (_receiveAwardSound) _receiveAwardSound->Play(GetTransform(), _audioMixerGroup);
  SetShown(_rays, true);
  // `Setup` has already grown the rays once, so they go back to zero to grow again behind the
  // prize.
  _rays->GetTransform().SetLocalScale(Vec3(0));
  Keep(Tweens::Scale(_rays->GetTransform(), 1, d));
  // The ball fades out while the prize fades in, both over the same time.
  Keep(Tweens::Fade(*_prizeImage, 0, d));
  _rewardImage->SetPicture(reward->Sprite());
  _rewardImage->SetColor(Color::White().WithAlpha(0));
  Keep(Tweens::Fade(*_rewardImage, 1, d));
  _rewardAmount->SetText(reward->Text());
  _groupReward->GetGameObject().SetActive(true);
  Keep(Tweens::Fade(*_groupReward, 1, d));
  Keep(Tweens::Scale(machine, Vec3(_animationScaleEnd, _animationScaleEnd, 1), d));
  Keep(Tweens::Scale(_groupReward->GetTransform(), 1, d));
  Keep(Tweens::Scale(*_buttonsGatcha, Vec3(1, 0, 1), d));
  Keep(Tweens::Scale(_buttonOK->GetTransform(), 1, d));
  // Two yoyo loops are one punch: up to the larger scale and back to where it began.
  Keep(Tweens::Scale(*_rewardElement, RewardElementDoScaleValue, _elementPunchDuration).SetLoops(2, LoopType::Yoyo));
  co_await Seconds(1);

  // The button is active only from here on, so it cannot be pressed earlier in the reveal.
  SetShown(_buttonOK, true);
  if (const auto runner = Managers::ManagerRunner::FindManagerRunner(nullptr, true)) {
    if (const auto dailies = runner->GetManager<DailyManager>()) dailies->SaveDailyGiftTime();
  }
  isPlayingAnimation = false;
}

void DailyGiftPopUpBase::ShakePrize() {
  Transform& ball = _prizeImage->GetTransform();
  Tweens::ShakePosition(ball, Vec3(PrizeShakeStrength), PrizeShakeDuration, 10, 90, true);
  Tweens::Scale(ball, 1, 1);
}

void DailyGiftPopUpBase::KillActiveTweens() {
  for (const Tween& tween : _activeTweens) tween.Kill();
  // Emptied so that a second call, as when closing is followed by `OnDestroy`, does not kill the
  // same tweens again.
  _activeTweens.clear();
}

void DailyGiftPopUpBase::OnDestroy() {
  PopupBase::OnDestroy();
  CancelCalls("StopCardsParticleSystem");
  CancelCalls("CardsRepeatAnimationSwipe");
  for (const Ref<GameObject>& card : ListOfCards) {
    if (card) Tweens::Kill(card->GetTransform());
  }
  KillActiveTweens();
  // When the whole application stops, the messages and the fade are left alone; what follows
  // matters only to a game that goes on.
  if (Runtime::Current().IsStopping()) return;
  Service<UiMessages>().Send("Unforced Main");
  if (FadeToBlack::Instance) FadeToBlack::Instance->SetEnabled(true);
  // The subclass subscribes to this button, but the base removes the subscription for it.
  if (_buttonOK) _buttonOK->onClick.UnsubscribeAll(this);
  StopReveal();
}

// The free popup.

void DailyGiftPopUp::Describe(TypeBuilder<DailyGiftPopUp>& type) {
  using Self = DailyGiftPopUp;
  type.Base<DailyGiftPopUpBase>()
      .Field("_buttonReward", &Self::_buttonReward, Required)
      .Field("OnCardsFlown", &Self::OnCardsFlown)
      .Method("ButtonReward_OnClick", &Self::ButtonReward_OnClick)
      .Method("ButtonOk_OnClick", &Self::ButtonOk_OnClick)
      .Method("ClosePopUp", &Self::ClosePopUp);
}

void DailyGiftPopUp::OnFirstFrame() {
  // The base hides buttons and sets the scene, so it runs before this class shows and connects its
  // own.
  DailyGiftPopUpBase::OnFirstFrame();
  SetShown(_buttonReward, true);
  _buttonReward->onClick.Subscribe(this, &DailyGiftPopUp::ButtonReward_OnClick);
  _buttonClose->onClick.Subscribe(this, &DailyGiftPopUp::ButtonClose_OnClick);
  _buttonOK->onClick.Subscribe(this, &DailyGiftPopUp::ButtonOk_OnClick);
  BackButtonHandler::Handler().AddHandler(this, BackButtonHandler::PopUpsOrder);
}

void DailyGiftPopUp::ButtonReward_OnClick() {
  // One tap is enough: a second would restart the flight and raise `OnCardsFlown` twice.
  _buttonReward->onClick.Unsubscribe(this, &DailyGiftPopUp::ButtonReward_OnClick);
  CardsAnimationLastSequence();
  // Relies on the longest delay that the line above has just set. With 0.4 the event comes after
  // 1.6 seconds, when the last card has landed.
  CallLater("CardsFlown", _maxDelayCardsCalled + 1.2f, [this] { OnCardsFlown.Raise(); });
}

// This is no coroutine itself: it starts the button's tweens as soon as it is called and hands
// back the base's routine.
Routine DailyGiftPopUp::AnimationSequence(Ref<DailyGiftInfo> reward) {
  const float d = 2 * _animationDuration;
  if (const auto group = _buttonReward->GetComponent<CanvasGroup>()) Keep(Tweens::Fade(*group, 0, d));
  // The squash waits for the fade. With an `_animationDuration` of 0.5 the button is invisible
  // after 1 second and switched off after 2.
  Keep(Tweens::Scale(_buttonReward->GetTransform(), Vec3(1, 0, 1), d).SetDelay(d).OnComplete(this, [this] {
    SetShown(_buttonReward, false);
  }));
  return DailyGiftPopUpBase::AnimationSequence(reward);
}

void DailyGiftPopUp::ButtonOk_OnClick() {
  // The paid gift is offered once. Back from it comes back here, and another OK would bring it again, and again: the
  // second OK ends the day's gifts instead.
  if (_paidOffered) return ClosePopUp();
  Popups& popups = Service<Popups>();
  if (!popups.Exists(DailyGiftWatchAdsPopUpName)) return;
  _paidOffered = true;
  popups.Show(DailyGiftWatchAdsPopUpName);
}

void DailyGiftPopUp::ClosePopUp() {
  if (const auto queue = PopupsManager::Instance()) queue->CloseShownPopup();
  // Both have to go: the routine would start new tweens after the running ones were killed.
  StopReveal();
  KillActiveTweens();
  Service<Popups>().Hide(DailyGiftPopUpName);
}

void DailyGiftPopUp::OnDestroy() {
  _buttonReward->onClick.UnsubscribeAll(this);
  _buttonClose->onClick.UnsubscribeAll(this);
  BackButtonHandler::Handler().RemoveHandler(this);
  DailyGiftPopUpBase::OnDestroy();
}

// The paid popup.

void DailyGiftWatchAds::Describe(TypeBuilder<DailyGiftWatchAds>& type) {
  using Self = DailyGiftWatchAds;
  type.Base<DailyGiftPopUpBase>()
      .Field("_buttonWatchAd", &Self::_buttonWatchAd, Required)
      .Property("IsWatchingAd", &Self::IsWatchingAd)
      .Method("WatchAd", &Self::WatchAd)
      .Method("ButtonClose_OnClick", &Self::ButtonClose_OnClick);
}

void DailyGiftWatchAds::OnFirstFrame() {
  DailyGiftPopUpBase::OnFirstFrame();
  SetShown(_buttonWatchAd, true);
  // Goes through `ButtonWatchAd_OnClick`, which the new version uses to fly the cards before the
  // ad.
  _buttonWatchAd->onClick.Subscribe(this, [this] { ButtonWatchAd_OnClick(); });
  _buttonClose->onClick.Subscribe(this, &DailyGiftWatchAds::ButtonClose_OnClick);
}

void DailyGiftWatchAds::WatchAd() {
  // Without a connection no ad is requested and no prize is given.
  if (!Service<Device>().IsReachable()) {
    SetShown(_buttonWatchAd, false);
    SetShown(_buttonOK, true);
    return;
  }
  ShowAd();
}

void DailyGiftWatchAds::ShowAd() { RunAd(); }

// `_isWatchingAd` stays true from the request until the result has been handled, and
// `ButtonClose_OnClick` relies on it.
Task<> DailyGiftWatchAds::RunAd() {
  _isWatchingAd = true;
  SetShown(_buttonClose, false);
  const bool rewarded = co_await AdsCaller::ShowRewardedAdAsync(AdsCaller::WatchAdType::Gatcha, "get_daily_gift_reward",
                                                                AdsCaller::RewardedType::DailyGift, SourceName());
  // An ad that earned no reward gives no prize, but the close button still returns below.
  if (rewarded) CompletedWatchingAd();
  _isWatchingAd = false;
  SetShown(_buttonClose, true);
}

void DailyGiftWatchAds::CompletedWatchingAd() {
  // The machine is reset before the prize is drawn; the other way round, this would wipe out the
  // start of the reveal.
  Setup();
  AddReward();
  SetShown(_buttonWatchAd, false);
}

void DailyGiftWatchAds::ButtonClose_OnClick() {
  // While an ad runs the queue is not told to close the popup, but the reveal is stopped in either
  // case.
  if (!_isWatchingAd) {
    if (const auto queue = PopupsManager::Instance()) queue->CloseShownPopup();
  }
  StopReveal();
}

void DailyGiftWatchAds::OnDestroy() {
  _buttonWatchAd->onClick.UnsubscribeAll(this);
  DailyGiftPopUpBase::OnDestroy();
}

void DailyGiftWatchAdsNewVersion::Describe(TypeBuilder<DailyGiftWatchAdsNewVersion>& type) {
  type.Base<DailyGiftWatchAds>();
}

void DailyGiftWatchAdsNewVersion::ButtonWatchAd_OnClick() {
  // The click handler was a lambda, so there is no method to name, and all of this object's
  // handlers are removed. A second tap cannot start the cards again.
  _buttonWatchAd->onClick.UnsubscribeAll(this);
  CardsAnimationLastSequence();
}

void DailyGiftWatchAdsNewVersion::CardsAnimationLastSequence() {
  DailyGiftPopUpBase::CardsAnimationLastSequence();
  // The base has just set the longest delay. With 0.6 the ad is requested after 1.8 seconds, when
  // the cards are gone.
  CallLater("WatchAd", _maxDelayCardsCalled + 1.2f);
}

void DailyGiftWatchAdsNewVersion::OnDestroy() {
  // A popup closed while the cards fly would otherwise still have its ad request pending.
  CancelCalls("WatchAd");
  DailyGiftWatchAds::OnDestroy();
}

}  // namespace Game
