/*
 * Runs the sticker popup from a spin of the wheel to the cards flying into the book.
 * PopupStickersSystem holds the wheel, its pointer and the scripted queue, and its screens handler
 * leads from the finished spin to the reward screen, then to the card screen, and from there to
 * the next pack, the book or out. The pack passes between screens as shared state: the pointer's
 * last hit pack, the queue's counters and the saved packs. The card screen takes the pack out of
 * that state in OnEnable, and only when ShowScreen switched to it, so a popup hidden and shown
 * again keeps its cards. ShowStickerPacks counts the same queue and saves to offer the waiting
 * pack.
 */
#include "game/collections/stickers/sticker_popup.h"

#include "engine/audio/sound_group.h"
#include "engine/platform/device.h"
#include "engine/tween/tweens.h"
#include "engine/ui/popup.h"
#include "framework/core/app/fade_to_black.h"
#include "framework/core/managers/manager_runner.h"
#include "framework/localization/localization.h"
#include "framework/save/save_manager.h"
#include "game/collections/book/stickers_book.h"
#include "game/collections/wheel/base_fortune_wheel.h"
#include "game/minigames/fuel_animation.h"
#include "game/ui/widgets/button_feedback.h"
#include "game/ui/widgets/ui_shine.h"
#include "services/ads/ads_caller.h"
#include "services/analytics/analytics_sender.h"
#include "services/analytics/event_helpers.h"
#include "services/analytics/generic_event.h"

namespace Game {

using namespace Engine;
using Framework::Core::Managers::FindManager;
using Framework::Core::Managers::SaveSystem::SaveManager;
using ScreenTypes = FortuneWheelBaseScreen::ScreenTypes;

REGISTER_TYPE(PopupStickersSystemSoundsHandler, "PopupStickersSystemSoundsHandler");
REGISTER_TYPE(AnimatedSticker, "AnimatedSticker");
REGISTER_TYPE(AnimatedStickerWithReward, "AnimatedStickerWithReward");
REGISTER_TYPE(FortuneWheelBaseScreen, "FortuneWheelBaseScreen");
REGISTER_ENUM(FortuneWheelBaseScreen::ScreenTypes, "FortuneWheelBaseScreen+ScreenTypes", Main, Reward, Stickers,
              StickersWithButtons);
REGISTER_TYPE(FortuneWheelScreensHandler, "FortuneWheelScreensHandler");
REGISTER_TYPE(FortuneWheelScreen, "FortuneWheelScreen");
REGISTER_TYPE(FortuneWheelStickerPackAnimation, "FortuneWheelStickerPackAnimation");
REGISTER_TYPE(FortuneWheelRewardScreen, "FortuneWheelRewardScreen");
REGISTER_TYPE(FortuneWheelStickersScreen, "FortuneWheelStickersScreen");
REGISTER_TYPE(FortuneWheelStickersWithButtonsScreen, "FortuneWheelStickersWithButtonsScreen");
REGISTER_TYPE(PopupStickersSystem, "PopupStickersSystem");
REGISTER_TYPE(ShowStickerPacks, "ShowStickerPacks");

namespace {

// Takes null, so optional objects, such as the corner parent when there is no ad button, need no
// check at the call.
void Show(Ref<GameObject> object, bool shown) {
  if (object) object->SetActive(shown);
}
// Switches the whole object that carries the component, not the component alone, so its children
// appear and vanish with it. Null is ignored here too.
template <class T>
void Show(const Ref<T>& component, bool shown) {
  if (component) component->GetGameObject().SetActive(shown);
}

}  // namespace

// Sounds.

void PopupStickersSystemSoundsHandler::Describe(TypeBuilder<PopupStickersSystemSoundsHandler>& type) {
  type.Base<Behaviour>()
      .Field("_openStickerPackSound", &PopupStickersSystemSoundsHandler::_openStickerPackSound)
      .Field("_receiveStickerPackSound", &PopupStickersSystemSoundsHandler::_receiveStickerPackSound)
      .Field("_spinFortuneWheelSound", &PopupStickersSystemSoundsHandler::_spinFortuneWheelSound)
      .Field("AudioMixerGroup", &PopupStickersSystemSoundsHandler::AudioMixerGroup);
}

// A second instance only draws a warning and then takes the place of the first: from there on
// Instance() gives the newest one.
void PopupStickersSystemSoundsHandler::OnCreate() {
  if (_instance) {
    Log::Warning("Multiple {} instances exist! You should only have one popup of this type open!",
                 "PopupStickersSystemSoundsHandler");
  }
  _instance = this;
}

// Plays the group from this object through the mixer group. A sound left unset gives null, so
// whoever keeps the result must be ready for it.
Ref<AudioSource> PopupStickersSystemSoundsHandler::Play(Ref<SoundGroup> group) {
  return group ? Ref<AudioSource>(group->Play(GetTransform(), AudioMixerGroup)) : nullptr;
}

Ref<AudioSource> PopupStickersSystemSoundsHandler::PlaySpinFortuneWheelSound() {
  // The controller remembers a single source. Starting a new spin sound without stopping the old
  // one would drop the last reference to it, and StopSpinFortuneWheelSound could no longer reach
  // it.
  StopSpinFortuneWheelSound();
  _spinFortuneWheelSoundController = Play(_spinFortuneWheelSound);
  return _spinFortuneWheelSoundController;
}

void PopupStickersSystemSoundsHandler::StopSpinFortuneWheelSound() {
  if (_spinFortuneWheelSoundController) _spinFortuneWheelSoundController->Stop();
  _spinFortuneWheelSoundController = nullptr;
}

// Cards.

void AnimatedSticker::Describe(TypeBuilder<AnimatedSticker>& type) {
  type.Base<Behaviour>()
      .Field("cardTransform", &AnimatedSticker::cardTransform, Required)
      .Field("background", &AnimatedSticker::background, Required)
      .Field("sticker", &AnimatedSticker::sticker, Required)
      .Field("cardForegroundMask", &AnimatedSticker::cardForegroundMask)
      .Field("cardBackSprite", &AnimatedSticker::cardBackSprite, Required)
      .Field("cardButton", &AnimatedSticker::cardButton, Required)
      .Field("_particleSystem", &AnimatedSticker::_particleSystem)
      .Field("_shine", &AnimatedSticker::_shine)
      .Property("isflipped", [](const AnimatedSticker& self) { return self.isflipped; })
      .Property("isDuplicate", [](const AnimatedSticker& self) { return self.isDuplicate; });
}

// The card doesn't turn itself when tapped. It passes itself on, and the screen that listens
// decides whether to call FlipCard.
void AnimatedSticker::OnCreate() {
  cardButton->onClick.Subscribe(this, [this] { OnCardTapped.Raise(*this); });
}

// Acts only on a card caught in mid-turn. A card that has finished its turn stays face up with its
// marks, and one that hasn't begun stays face down. Since Flip sets isflipped at its very end, the
// interrupted card still counts as unturned and FlipCard will take it again.
void AnimatedSticker::OnDisable() {
  // A flip dies with the card when its popup is put away at once: the card lies face down again, to be turned anew.
  if (!_isAnimating) return;
  ResetCardTransform();
  background->SetPicture(cardBackSprite);
  Show(cardForegroundMask, false);
  Show(sticker, false);
  Show(_particleSystem, false);
}

// The idle tweens loop without end, so nothing but a kill ends them.
void AnimatedSticker::OnDestroy() { Tweens::Kill(cardTransform); }

// Puts the inner transform at rest: tweens and the flip routine are stopped first, since either
// would go on writing over the values set below. It leaves the pictures and isflipped alone; a
// caller that wants the card face down again must see to those itself, as Initialize and OnDisable
// do.
void AnimatedSticker::ResetCardTransform() {
  Tweens::Kill(cardTransform);
  StopRoutines("Flip");
  _isAnimating = false;
  cardTransform->SetLocalPosition(Vec3(0));
  cardTransform->SetLocalScale(1.0f);
  cardTransform->SetLocalEulerAngles(Vec3(0));
}

// Lays the card face down for a new sticker. The front picture is only stored, and Flip puts it on
// halfway through the turn. Clearing isflipped matters as much as the looks: AllFlipped reads it,
// and a value left from the last pack would bring up the exit buttons too early.
void AnimatedSticker::Initialize(Ref<Picture> cardFrontSprite, Ref<Picture> stickerSprite, StickerType stickerType,
                                 bool duplicate) {
  ResetCardTransform();
  background->SetPicture(cardBackSprite);
  Show(cardForegroundMask, false);
  sticker->SetPicture(stickerSprite);
  Show(sticker, false);
  Show(_particleSystem, false);
  _cardFrontSprite = cardFrontSprite;
  _stickerType = stickerType;
  isDuplicate = duplicate;
  isflipped = false;
}

// Sways the card until it is turned or reset. The random side and delay keep neighbouring cards
// out of step. With side 1 the card starts tilted by +idleAnimation_RotationAmount and swings to
// the same angle negative and back, while its height moves up from where it stands. The height
// starts from the current position, so call this on a card just reset, or repeated calls would let
// it drift.
void AnimatedSticker::IdleAnimation() {
  const float side = Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
  const float delay = Random::Value();
  cardTransform->SetLocalEulerAngles({0, 0, side * idleAnimation_RotationAmount});
  Tweens::LocalRotate(*cardTransform, {0, 0, -side * idleAnimation_RotationAmount}, idleAnimation_RotationDuration)
      .SetDelay(delay)
      .SetEase(Ease::InOutQuad)
      .SetLoops(-1, LoopType::Yoyo);
  Tweens::LocalMoveY(*cardTransform, cardTransform->LocalPosition().y + side * idleAnimation_MoveAmount,
                     idleAnimation_MoveDuration)
      .SetDelay(delay)
      .SetEase(Ease::InOutQuad)
      .SetLoops(-1, LoopType::Yoyo);
}

// Starts the turn once. _isAnimating is set here and not inside Flip, so it also covers the delay
// before the turn: a second call in that time is refused instead of starting a second routine.
void AnimatedSticker::FlipCard(float delay) {
  // Put away, it can't turn: it is turned when its popup is back.
  if (_isAnimating || isflipped || !GetGameObject().ActiveInHierarchy()) return;
  _isAnimating = true;
  StartRoutine(Flip(delay), "Flip");
}

Routine AnimatedSticker::Flip(float delay) {
  if (delay > 0) co_await Seconds(delay);
  // Killed after the delay and not before, so a card waiting for its turn goes on swaying. From
  // here the flip alone drives the transform.
  Tweens::Kill(cardTransform);
  const Vec3 scale = cardTransform->LocalScale();
  // Two yoyo loops mean out to the larger scale and back, so the card is at its former size again
  // when the turn begins.
  co_await Tweens::Scale(*cardTransform, scale * scaleMultiplier, cardPunchAnimationDuration)
      .SetLoops(2, LoopType::Yoyo)
      .Finished();
  // The card narrows to its thinnest before its pictures change, which hides the swap, and then
  // widens again with the front showing.
  co_await Tweens::ScaleX(*cardTransform, cardMinScaleXValue, cardHalfTimeScaleXDuration).Finished();
  background->SetPicture(_cardFrontSprite);
  Show(cardForegroundMask, true);
  Show(sticker, true);
  if (_stickerType == StickerType::Rare) Show(_particleSystem, true);
  co_await Tweens::ScaleX(*cardTransform, cardMaxScaleXValue, cardHalfTimeScaleXDuration).Finished();
  // Both flags are set before the event goes out. The screen answers OnCardFlipped by asking
  // AllFlipped, and if isflipped were still false, the last card wouldn't count and the buttons
  // that follow would not appear.
  _isAnimating = false;
  isflipped = true;
  OnCardFlipped.Raise(*this);
  if (_shine) _shine->StartShine(1);
}

void AnimatedStickerWithReward::Describe(TypeBuilder<AnimatedStickerWithReward>& type) {
  type.Base<AnimatedSticker>()
      .Field("newRewardText", &AnimatedStickerWithReward::newRewardText, Required)
      .Field("duplicateAmountText", &AnimatedStickerWithReward::duplicateAmountText, Required)
      .Field("duplicateReward", &AnimatedStickerWithReward::duplicateReward, Required)
      .Field("fuelCurrency", &AnimatedStickerWithReward::fuelCurrency, Required)
      .Field("currencyChangedAnalytics", &AnimatedStickerWithReward::currencyChangedAnalytics)
      .Field("_fuelAnimation", &AnimatedStickerWithReward::_fuelAnimation);
}

// Fuel paid for a duplicate, by rarity. A type other than special or rare falls to the common
// amount.
int AnimatedStickerWithReward::GetFuelRewardAmount() const {
  switch (_stickerType) {
    case StickerType::Special: return SpecialDuplicate;
    case StickerType::Rare: return RareDuplicate;
    default: return CommonDuplicate;
  }
}

void AnimatedStickerWithReward::HideMarks() {
  Show(newRewardText, false);
  Show(duplicateAmountText, false);
  Show(duplicateReward, false);
}

// Shows the marks and pays the fuel at the same moment, so it must run once for a dealt card. That
// holds because it is called when a flip ends, and FlipCard refuses a card that is flipped
// already.
void AnimatedStickerWithReward::MarkCardAsDuplicate() {
  const int amount = GetFuelRewardAmount();
  newRewardText->SetText(LanguageLocalization::Core::Localization::GetLocalizedText(DuplicateLocalizationKey));
  duplicateAmountText->SetText(std::to_string(amount));
  Show(newRewardText, true);
  Show(duplicateAmountText, true);
  Show(duplicateReward, true);
  // The first argument is a third of the amount in whole numbers, so 10 would pass 3. It affects
  // the animation alone: the currency below receives the full amount.
  if (_fuelAnimation) _fuelAnimation->StartAnimation(amount / 3, 100, 100, &cardTransform.Get()->GetTransform());
  fuelCurrency->SetValue(fuelCurrency->Value() + amount);
  if (currencyChangedAnalytics) {
    using Currency = Framework::Core::CurrencyChangedAnalyticsEventHelper;
    currencyChangedAnalytics->SendEvent(Currency::CurrencyType::Star,
                                        Currency::CurrencyEarnedSourceType::StickerDuplicate, "", _stickerType, amount);
  }
}

// Shows one mark and hides none. It relies on HideMarks having run when the cards were reset, or
// the amount and picture of an earlier duplicate could still be showing.
void AnimatedStickerWithReward::MarkCardAsNew() {
  newRewardText->SetText(LanguageLocalization::Core::Localization::GetLocalizedText(NewLocalizationKey));
  Show(newRewardText, true);
}

// Screens.

void FortuneWheelBaseScreen::Describe(TypeBuilder<FortuneWheelBaseScreen>& type) {
  type.Base<Behaviour>().Property("Type", &FortuneWheelBaseScreen::Type);
}

// Looks upwards through inactive parents as well, since a screen may need its popup while that is
// hidden. Without such a parent it falls back on the current instance, so one of the two must
// exist: the result is a reference and can't be null.
PopupStickersSystem& FortuneWheelBaseScreen::Popup() const {
  const Ref<PopupStickersSystem> popup = GetComponentInParent<PopupStickersSystem>(Inactive::Include);
  return popup ? *popup : *PopupStickersSystem::Instance();
}

void FortuneWheelScreensHandler::Describe(TypeBuilder<FortuneWheelScreensHandler>& type) {
  type.Base<Behaviour>()
      .Field("fortuneWheelScreens", &FortuneWheelScreensHandler::fortuneWheelScreens, Required)
      .Property("CurrentScreen", [](const FortuneWheelScreensHandler& self) {
        // Before any screen has been shown the answer is Main, the same as when the main screen is
        // up.
        return self._currentlyShownScreen ? self._currentlyShownScreen->Type() : ScreenTypes::Main;
      });
}

// Makes the screen of this type the active one. The others are deactivated as the loop reaches
// them, so their OnDisable may run before or after the new screen's OnEnable, depending on the
// list's order. The new screen is activated, then announced, then initialized, so its OnEnable
// can't count on what Initialize sets. A screen that was active already is initialized again all
// the same. With no screen of the type the others are hidden, a warning is logged and null is
// returned.
Ref<FortuneWheelBaseScreen> FortuneWheelScreensHandler::ShowScreen(ScreenTypes type) {
  Ref<FortuneWheelBaseScreen> shown;
  for (const Ref<FortuneWheelBaseScreen>& screen : fortuneWheelScreens) {
    if (!screen) continue;
    if (screen->Type() != type) {
      screen->GetGameObject().SetActive(false);
      continue;
    }
    // Tells OnEnable why it runs. The flag is true just while SetActive works on a screen that was
    // off, so an OnEnable caused by the popup coming back finds it false. The card screen deals a
    // pack in the first case and resumes in the second. ActiveSelf must be read before the
    // activation changes it.
    screen->_switchedTo = !screen->GetGameObject().ActiveSelf();
    screen->GetGameObject().SetActive(true);
    screen->_switchedTo = false;
    _currentlyShownScreen = screen;
    OnScreenShown.Raise(type);
    screen->Initialize(*this);
    shown = screen;
  }
  if (!shown) Log::Warning("{} Could not show screen of type {}", "FortuneWheelScreensHandler", EnumName(type));
  return shown;
}

// Leaves _currentlyShownScreen as it is, so that reference can name a screen that is no longer
// visible. Code that asks what the player sees must check ActiveInHierarchy too, as
// HandleBackButton does.
void FortuneWheelScreensHandler::HideScreen(ScreenTypes type) {
  for (const Ref<FortuneWheelBaseScreen>& screen : fortuneWheelScreens) {
    if (!screen || screen->Type() != type || !screen->GetGameObject().ActiveInHierarchy()) continue;
    screen->GetGameObject().SetActive(false);
    OnScreenHidden.Raise(type);
  }
}

void FortuneWheelScreen::Describe(TypeBuilder<FortuneWheelScreen>& type) {
  type.Base<FortuneWheelBaseScreen>()
      .Field("_spinTokens", &FortuneWheelScreen::_spinTokens, Required)
      .Field("_spinItButton", &FortuneWheelScreen::_spinItButton, Required)
      .Field("_watchAdButton", &FortuneWheelScreen::_watchAdButton, Required)
      .Field("_noInternetFakeButton", &FortuneWheelScreen::_noInternetFakeButton, Required)
      .Method("WatchAdButton_OnClick", &FortuneWheelScreen::WatchAdButton_OnClick);
}

// These subscriptions are made once and aren't dropped in OnDisable, unlike those of the reward
// and card screens. Moving them to OnEnable would need a matching unsubscribe.
void FortuneWheelScreen::OnFirstFrame() {
  _spinItButton->OnButtonFinishedAnimation.Subscribe(this, &FortuneWheelScreen::SpinButton_OnClick);
  _watchAdButton->OnButtonFinishedAnimation.Subscribe(this, &FortuneWheelScreen::WatchAdButton_OnClick);
  const Ref<FortuneWheel> wheel = Popup().FortuneWheel();
  wheel->OnStartedQuickSpinAnimation.Subscribe(this, &FortuneWheelScreen::FortuneWheel_OnStartedQuickSpinAnimation);
  wheel->OnFinishedQuickSpinAnimation.Subscribe(this, &FortuneWheelScreen::FortuneWheel_OnFinishedQuickSpinAnimation);
  UpdateButtonsState();
}

void FortuneWheelScreen::OnEnable() {
  DispatchOnShownEvent();
  PopupStickersSystem& popup = Popup();
  if (const Ref<Game::FortuneWheelStick> stick = popup.FortuneWheelStick()) stick->GetGameObject().SetActive(true);
  popup.EnableCloseButton();
  UpdateButtonsState();
}

// Uses Instance() with a check instead of Popup(), which dereferences what it finds: this can run
// during teardown, when the popup may be gone before its screen.
void FortuneWheelScreen::OnDisable() {
  DispatchOnHiddenEvent();
  if (const Ref<PopupStickersSystem> popup = PopupStickersSystem::Instance()) {
    if (const Ref<Game::FortuneWheelStick> stick = popup->FortuneWheelStick()) stick->GetGameObject().SetActive(false);
  }
}

// Visibility and interactability move together, so a button that comes back is also pressable
// again.
void FortuneWheelScreen::SetButtons(bool spin, bool watchAd, bool offline) {
  _spinItButton->GetGameObject().SetActive(spin);
  if (_spinItButton->Button) _spinItButton->Button->SetInteractable(spin);
  _watchAdButton->GetGameObject().SetActive(watchAd);
  if (_watchAdButton->Button) _watchAdButton->Button->SetInteractable(watchAd);
  _noInternetFakeButton->SetActive(offline);
}

// Exactly one of the three buttons shows. A token wins over everything: with 2 tokens and no
// network the spin button is offered. With 0 tokens the network decides between the ad button and
// the offline one.
void FortuneWheelScreen::UpdateButtonsState() {
  if (_spinTokens->Value() >= 1) return SetButtons(true, false, false);
  if (Service<Device>().IsReachable()) return SetButtons(false, true, false);
  SetButtons(false, false, true);
}

// Checked again although the button shows only with a token, because the click arrives after the
// button's animation and the count or the wheel may have changed by then. The token isn't taken
// here.
void FortuneWheelScreen::SpinButton_OnClick() {
  const Ref<FortuneWheel> wheel = Popup().FortuneWheel();
  if (!wheel->IsQuickSpinning() && _spinTokens->Value() >= 1) wheel->PlayQuickSpinAnimation();
}

// Ignored from the start of a spin until ButtonRefresh, since a spin that used the last token can
// bring up the ad button while the wheel still turns. If the network has gone in the meantime, no
// ad starts and the refresh swaps in the offline button.
void FortuneWheelScreen::TryWatchAd() {
  if (!_watchAdListening || Popup().FortuneWheel()->IsQuickSpinning()) return;
  if (Service<Device>().IsReachable()) ShowAd(_spinTokens, this);
  UpdateButtonsState();
}

// The ad may outlast the screen, so the coroutine holds the tokens and the screen as its own
// references instead of using the screen's members. The token is granted whenever the ad was
// watched to success; only the button refresh depends on the screen still being there.
Task<> FortuneWheelScreen::ShowAd(Ref<Framework::SavableIntValue> tokens, Ref<FortuneWheelScreen> screen) {
  if (!co_await WatchAdForSpinToken("FortuneWheelScreen")) co_return;
  tokens->SetValue(tokens->Value() + 1);
  if (screen) screen->UpdateButtonsState();
}

void FortuneWheelScreen::FortuneWheel_OnStartedQuickSpinAnimation() {
  // Must come back to true through ButtonRefresh, or the ad button would stay dead on the next
  // visit to this screen.
  _watchAdListening = false;
  UpdateButtonsState();
}

void FortuneWheelScreen::FortuneWheel_OnFinishedQuickSpinAnimation() {
  CallLater("GoToRewardsScreen", GoToRewardsScreenDelay, [this] { GoToRewardsScreen(); });
}

void FortuneWheelScreen::GoToRewardsScreen() {
  // Called on this screen, which showing another deactivates: the refresh waits on the popup's handler instead.
  const Ref<FortuneWheelScreensHandler> handler = Popup().ScreensHandler();
  handler->ShowScreen(ScreenTypes::Reward);
  // The reference is captured by value and tested when the call comes, since the screen may have
  // been destroyed while the handler waited.
  handler->CallLater("ButtonRefresh", 1, [screen = Ref<FortuneWheelScreen>(this)] {
    if (screen) screen->ButtonRefresh();
  });
}

// Ends the pause in ad clicks that began with the spin. It runs after the reward screen is up, so
// the wheel's screen is hidden by then and has the right buttons when it is next shown.
void FortuneWheelScreen::ButtonRefresh() {
  _watchAdListening = true;
  UpdateButtonsState();
}

void FortuneWheelStickerPackAnimation::Describe(TypeBuilder<FortuneWheelStickerPackAnimation>& type) {
  type.Base<Behaviour>()
      .Field("_topImage", &FortuneWheelStickerPackAnimation::_topImage, Required)
      .Field("_bottomImage", &FortuneWheelStickerPackAnimation::_bottomImage, Required)
      .Field("_ps", &FortuneWheelStickerPackAnimation::_ps)
      .Field("_shakeStrength", &FortuneWheelStickerPackAnimation::_shakeStrength)
      .Field("_shakeSpeed", &FortuneWheelStickerPackAnimation::_shakeSpeed)
      .Field("_shakeDuration", &FortuneWheelStickerPackAnimation::_shakeDuration)
      .Field("_scale", &FortuneWheelStickerPackAnimation::_scale)
      .Field("_scaleBackSpeed", &FortuneWheelStickerPackAnimation::_scaleBackSpeed)
      .Field("_moveDuration", &FortuneWheelStickerPackAnimation::_moveDuration)
      .Field("_topEndPosition", &FortuneWheelStickerPackAnimation::_topEndPosition)
      .Field("_bottomEndPosition", &FortuneWheelStickerPackAnimation::_bottomEndPosition)
      .Field("_moveEase", &FortuneWheelStickerPackAnimation::_moveEase);
}

// The rest positions are recorded before any animation has moved the halves. ResetAnimation
// returns to them, so reading them later would make a torn-open pose the new start.
void FortuneWheelStickerPackAnimation::OnCreate() {
  _topInitialPosition = _topImage->LocalPosition();
  _bottomInitialPosition = _bottomImage->LocalPosition();
  _topImage->GetGameObject().SetActive(false);
  _bottomImage->GetGameObject().SetActive(false);
}

void FortuneWheelStickerPackAnimation::ResetAnimation() {
  _topImage->GetGameObject().SetActive(false);
  _bottomImage->GetGameObject().SetActive(false);
  _topImage->SetLocalPosition(_topInitialPosition);
  _bottomImage->SetLocalPosition(_bottomInitialPosition);
}

// Ends the tearing at any point and can be called when none is running. The particles are not
// touched: they are hidden by the completion of the scale tween, so whoever stops the animation
// midway must call StopPS as well.
void FortuneWheelStickerPackAnimation::StopUnpackAnimation() {
  ResetAnimation();
  Tweens::Kill(&GetTransform());
  Tweens::Kill(_topImage);
  Tweens::Kill(_bottomImage);
}

void FortuneWheelStickerPackAnimation::StopPS() { Show(_ps, false); }

// Tears the pack in two phases. For _shakeDuration it shakes and swells, then the halves move
// apart while it shrinks back. With a shake of 0.5, a move of 0.4 and a _scaleBackSpeed of 0.5,
// the particles go at 0.7 and the halves arrive at 0.9. The reward screen doesn't wait for this
// end but counts its own HideRewardAnimationDelay, so the durations must be tuned together.
void FortuneWheelStickerPackAnimation::StartUnpackAnimation() {
  StopUnpackAnimation();
  _topImage->GetGameObject().SetActive(true);
  _bottomImage->GetGameObject().SetActive(true);
  Show(_ps, true);
  Transform& self = GetTransform();
  self.SetLocalScale(1.0f);
  Tweens::Scale(self, _scale, _shakeDuration);
  Tweens::ShakePosition(self, Vec3(_shakeStrength, _shakeStrength, 0), _shakeDuration, _shakeSpeed, 90);
  // _scaleBackSpeed is a share of the move's duration, so a larger value makes the pack shrink
  // more slowly. The delay lets the swelling finish first, since both tweens write the same scale.
  Tweens::Scale(self, 1.0f, _moveDuration * _scaleBackSpeed)
      .SetDelay(_shakeDuration)
      .OnComplete(this, &FortuneWheelStickerPackAnimation::StopPS);
  Tweens::LocalMove(*_topImage, _topEndPosition, _moveDuration).SetDelay(_shakeDuration).SetEase(_moveEase);
  Tweens::LocalMove(*_bottomImage, _bottomEndPosition, _moveDuration)
      .SetDelay(_shakeDuration)
      .SetEase(_moveEase)
      .OnComplete(this, &FortuneWheelStickerPackAnimation::CompleteAnimation);
}

void FortuneWheelRewardScreen::Describe(TypeBuilder<FortuneWheelRewardScreen>& type) {
  type.Base<FortuneWheelBaseScreen>()
      .Field("_rewardPackImage", &FortuneWheelRewardScreen::_rewardPackImage, Required)
      .Field("_rewardButton", &FortuneWheelRewardScreen::_rewardButton, Required)
      .Field("_packTopImage", &FortuneWheelRewardScreen::_packTopImage, Required)
      .Field("_packBottomImage", &FortuneWheelRewardScreen::_packBottomImage, Required)
      .Field("_showRewardAnimationCurve", &FortuneWheelRewardScreen::_showRewardAnimationCurve)
      .Field("_stickerSpritesHolder", &FortuneWheelRewardScreen::_stickerSpritesHolder, Required)
      .Field("_fortuneWheelStickerPackAnimation", &FortuneWheelRewardScreen::_fortuneWheelStickerPackAnimation,
             Required)
      .Field("checkmarkButton", &FortuneWheelRewardScreen::checkmarkButton, Required)
      .Field("stickerPackAnalytics", &FortuneWheelRewardScreen::stickerPackAnalytics)
      .Field("_rewardInitialScale", &FortuneWheelRewardScreen::_rewardInitialScale);
}

// Taken once, before the hover moves the screen. The hover and ResetRewardTransform both measure
// from it, so showing pack after pack doesn't shift the screen.
void FortuneWheelRewardScreen::OnCreate() {
  _rewardInitialLocalPosition = GetTransform().LocalPosition();
  _packTopImage->GetGameObject().SetActive(false);
  _packBottomImage->GetGameObject().SetActive(false);
}

// Runs both on a switch to this screen and when the popup comes back. The checkmark has to be
// shown again because its own click hides it. With the close button off, the pack has to be opened
// to get on.
void FortuneWheelRewardScreen::OnEnable() {
  DispatchOnShownEvent();
  if (const auto sounds = PopupStickersSystemSoundsHandler::Instance()) sounds->PlayReceiveStickerPackSound();
  Popup().DisableCloseButton();
  checkmarkButton->GetGameObject().SetActive(true);
  checkmarkButton->onClick.Subscribe(this, &FortuneWheelRewardScreen::CheckmarkButton_Clicked);
  _rewardButton->onClick.Subscribe(this, &FortuneWheelRewardScreen::RewardButton_OnClick);
}

void FortuneWheelRewardScreen::OnDisable() {
  DispatchOnHiddenEvent();
  checkmarkButton->onClick.Unsubscribe(this, &FortuneWheelRewardScreen::CheckmarkButton_Clicked);
  _rewardButton->onClick.Unsubscribe(this, &FortuneWheelRewardScreen::RewardButton_OnClick);
  ResetRewardTransform();
  // Put away while it tore open (the popup hidden at once by a change of view), the pack was never opened and its
  // routine is gone: it waits closed, with both buttons, for when the popup is shown again as it was.
  if (std::exchange(_opening, false)) {
    StopRoutines("IE_FinishHideRewardAnimation");
    _fortuneWheelStickerPackAnimation->StopUnpackAnimation();
    _fortuneWheelStickerPackAnimation->StopPS();
    Show(_rewardPackImage, true);
    _rewardButton->SetInteractable(true);
    checkmarkButton->SetInteractable(true);
  }
}

void FortuneWheelRewardScreen::OnDestroy() {
  StopRoutines("IE_FinishHideRewardAnimation");
  ResetRewardTransform();
  _fortuneWheelStickerPackAnimation->StopUnpackAnimation();
}

// A pack under the pointer goes before those that wait. This only picks the picture: the pack is
// taken out of the queue or the saves later, by the card screen's GetStickerInfos.
void FortuneWheelRewardScreen::Initialize(FortuneWheelScreensHandler& handler) {
  FortuneWheelBaseScreen::Initialize(handler);
  const Ref<Game::FortuneWheelStick> stick = Popup().FortuneWheelStick();
  const Ref<StickerPack> won = stick ? stick->LastHitStickerPack() : nullptr;
  ShowReward(won ? won->packType : GetPackType());
}

// Finds the pack to show when none was just won. The order must match GetStickerInfos, scripted
// sets first and then the first saved kind with a count above zero, or the pack on show would
// differ from the one opened. With saved counts 0, 2 and 1 the second entry's kind is shown.
StickerPackType FortuneWheelRewardScreen::GetPackType() const {
  const StickerQueueHolder& queue = *Popup().StickerQueueHolder();
  // A counter out of its range is mended as the values load; still, a missing set is never read.
  if (const auto* set = queue.InScriptedPhase() ? queue.GetUnopenedPackSet() : nullptr) return set->PackType;
  for (const StickerPackJsonInfo& pack : Popup().StickerPacksHolder()->GetSaveManager().LoadPacksInfo()) {
    if (pack.PackCount > 0) return pack.Type;
  }
  // Nothing waits: the pack shown is a mixed one, and opening it finds nothing to open.
  return StickerPackType::Mixed;
}

void FortuneWheelRewardScreen::ShowReward(StickerPackType type) {
  SetPack(type);
  Show(_rewardPackImage, true);
  GetGameObject().SetActive(true);
  DoShowRewardAnimation();
  if (stickerPackAnalytics) {
    stickerPackAnalytics->SendEvent(type, "FortuneWheelRewardScreen",
                                    Framework::Core::StickerPacksAnalyticsEventHelper::State::Consumed, "", 0);
  }
}

void FortuneWheelRewardScreen::SetPack(StickerPackType type) {
  _rewardPackImage->SetPicture(_stickerSpritesHolder->GetStickerPackSpriteByRarity(type));
  _packTopImage->SetPicture(_stickerSpritesHolder->GetStickerPackTopSpriteByRarity(type));
  _packBottomImage->SetPicture(_stickerSpritesHolder->GetStickerPackBottomSpriteByRarity(type));
}

// Old tweens go first, because a hover left over from the last showing would pull against the new
// one. With a rest height of 100 and a HoverAnimationYPosition of 20, the pack rises to 120 and
// then swings between 120 and 80. Both ends come from the recorded height, not the current one.
void FortuneWheelRewardScreen::DoShowRewardAnimation() {
  Transform& self = GetTransform();
  Tweens::Kill(&self);
  // The pack hovers: up first, then up and down for ever.
  Tweens::LocalMoveY(self, _rewardInitialLocalPosition.y + HoverAnimationYPosition, HoverAnimationDuration)
      .OnComplete(this, [this] {
        Tweens::LocalMoveY(GetTransform(), _rewardInitialLocalPosition.y - HoverAnimationYPosition,
                           HoverAnimationDuration)
            .SetEase(Ease::InOutQuad)
            .SetLoops(-1, LoopType::Yoyo);
      });
  self.SetLocalScale(0.0f);
  Tweens::Scale(self, _rewardInitialScale, ShowRewardAnimationDuration).SetEase(_showRewardAnimationCurve);
}

// Both buttons lead to the same opening, so both are unsubscribed when one is used. OnEnable
// subscribes them again for the next pack.
void FortuneWheelRewardScreen::CheckmarkButton_Clicked() {
  checkmarkButton->onClick.Unsubscribe(this, &FortuneWheelRewardScreen::CheckmarkButton_Clicked);
  _rewardButton->onClick.Unsubscribe(this, &FortuneWheelRewardScreen::RewardButton_OnClick);
  checkmarkButton->GetGameObject().SetActive(false);
  DoHideRewardAnimation();
}

void FortuneWheelRewardScreen::RewardButton_OnClick() {
  _rewardButton->SetInteractable(false);
  checkmarkButton->SetInteractable(false);
  DoHideRewardAnimation();
}

// The flag lets a pack open once, whichever button was pressed, and tells OnDisable that the
// opening was cut short. The hover is merely paused here; ResetRewardTransform kills it when the
// screen is put away.
void FortuneWheelRewardScreen::DoHideRewardAnimation() {
  if (_opening) return;
  _opening = true;
  Tweens::Pause(&GetTransform());
  Show(_rewardPackImage, false);
  _fortuneWheelStickerPackAnimation->StartUnpackAnimation();
  StartRoutine(FinishHideRewardAnimation(), "IE_FinishHideRewardAnimation");
  if (const auto sounds = PopupStickersSystemSoundsHandler::Instance()) sounds->PlayOpenStickerPackSound();
}

Routine FortuneWheelRewardScreen::FinishHideRewardAnimation() {
  co_await Seconds(HideRewardAnimationDelay);
  _rewardButton->SetInteractable(true);
  checkmarkButton->SetInteractable(true);
  // Kept in a local because this screen is deactivated before the handler is used. Nothing may be
  // awaited after that point, since the routine doesn't survive the deactivation.
  const Ref<FortuneWheelScreensHandler> handler = fortuneWheelScreensHandler;
  // Cleared before the screen is deactivated. OnDisable runs from SetActive below, and if it found
  // the flag still set it would take this for an interruption, stop this routine and put the
  // closed pack back.
  _opening = false;
  GetGameObject().SetActive(false);
  if (handler) handler->ShowScreen(ScreenTypes::StickersWithButtons);
}

// Killing comes first, or the endless hover would move the screen away from its rest position
// again.
void FortuneWheelRewardScreen::ResetRewardTransform() {
  Transform& self = GetTransform();
  Tweens::Kill(&self);
  self.SetLocalScale(_rewardInitialScale);
  self.SetLocalPosition(_rewardInitialLocalPosition);
}

void FortuneWheelStickersScreen::Describe(TypeBuilder<FortuneWheelStickersScreen>& type) {
  type.Base<FortuneWheelBaseScreen>()
      .Field("stickers", &FortuneWheelStickersScreen::stickers)
      .Field("moveToNextScreenButton", &FortuneWheelStickersScreen::moveToNextScreenButton, Required)
      .Method("MoveToNextScreenButton_OnClick", &FortuneWheelStickersScreen::MoveToNextScreenButton_OnClick);
}

void FortuneWheelStickersScreen::OnEnable() {
  DispatchOnShownEvent();
  moveToNextScreenButton->onClick.Subscribe(this, &FortuneWheelStickersScreen::MoveToNextScreenButton_OnClick);
}

void FortuneWheelStickersScreen::OnDisable() {
  DispatchOnHiddenEvent();
  moveToNextScreenButton->onClick.Unsubscribe(this, &FortuneWheelStickersScreen::MoveToNextScreenButton_OnClick);
  KillCardTweens();
}

void FortuneWheelStickersScreen::OnDestroy() {
  // On destruction the button may already be gone, which can't be the case in OnDisable's ordinary
  // use.
  if (moveToNextScreenButton) {
    moveToNextScreenButton->onClick.Unsubscribe(this, &FortuneWheelStickersScreen::MoveToNextScreenButton_OnClick);
  }
  KillCardTweens();
}

// A card moves in two layers: its own transform slides it into place, and the inner CardTransform
// sways, turns and flies. Killing one doesn't stop the other.
void FortuneWheelStickersScreen::KillCardTweens() {
  for (const Ref<AnimatedSticker>& card : stickers) {
    if (!card) continue;
    Tweens::Kill(&card->GetTransform());
    Tweens::Kill(&card->CardTransform());
  }
}

void FortuneWheelStickersScreen::MoveToNextScreenButton_OnClick() {
  if (fortuneWheelScreensHandler) fortuneWheelScreensHandler->ShowScreen(ScreenTypes::StickersWithButtons);
}

// The opened pack.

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

// A card missing from the list counts as not turned, so the buttons stay hidden then. An empty
// list would give true, but ResetAnimation and the dealing read the first and last card and need
// at least one.
bool FortuneWheelStickersWithButtonsScreen::AllFlipped() const {
  return std::all_of(animatedStickersWithRewards.begin(), animatedStickersWithRewards.end(),
                     [](const auto& card) { return card && card->isflipped; });
}

void FortuneWheelStickersWithButtonsScreen::OnCreate() {
  for (const auto& card : animatedStickersWithRewards) {
    card->OnCardTapped.Subscribe(this, &FortuneWheelStickersWithButtonsScreen::Sticker_OnTapped);
    card->OnCardFlipped.Subscribe(this, &FortuneWheelStickersWithButtonsScreen::Sticker_OnFlipped);
  }
}

void FortuneWheelStickersWithButtonsScreen::OnEnable() {
  DispatchOnShownEvent();
  // Back with its popup, which a change of view put away at once: its pack is dealt and saved already, and dealing
  // again would open one that isn't there.
  if (!_switchedTo) return ResumeAfterPutAway();
  // Must come before the deal. GetStickersPack starts the sway and the slide, and a reset after it
  // would kill both.
  ResetAnimation();
  GetStickersPack();
  Show(cornerStickerPacksParent(), false);
  Show(goToBookScreenButton, false);
  Show(closeButton, false);
  if (stickerPackButton) Show(stickerPackButton, false);
  Popup().DisableCloseButton();
  // Shown before ListenToButtons, which subscribes the checkmark only if it is active. The other
  // way round it would be visible but do nothing.
  Show(checkmarkButton, true);
  ListenToButtons();
}

void FortuneWheelStickersWithButtonsScreen::ListenToButtons() {
  goToBookScreenButton->onClick.Subscribe(this, &FortuneWheelStickersWithButtonsScreen::GoToBookScreen_OnClick);
  closeButton->onClick.Subscribe(this, &FortuneWheelStickersWithButtonsScreen::CloseButton_OnClick);
  if (stickerPackButton) {
    stickerPackButton->onClick.Subscribe(this, &FortuneWheelStickersWithButtonsScreen::StickerPackButton_OnClick);
  }
  if (watchAdButton)
    watchAdButton->onClick.Subscribe(this, &FortuneWheelStickersWithButtonsScreen::WatchAdButton_OnClick);
  // A hidden checkmark means all cards have been asked to turn. On a resume it therefore stays
  // unsubscribed.
  if (checkmarkButton->GetGameObject().ActiveSelf()) {
    checkmarkButton->onClick.Subscribe(this, &FortuneWheelStickersWithButtonsScreen::CheckmarkButton_Clicked);
  }
}

// Brings the screen back without dealing. The hidden checkmark serves as the memory of the
// player's choice: if it is gone, the turning of all cards starts again, and FlipAllCards passes
// over those that had finished.
void FortuneWheelStickersWithButtonsScreen::ResumeAfterPutAway() {
  ListenToButtons();
  // Cards that were turning lie face down again: turned all at once if that was asked, else each by its tap.
  for (const auto& card : animatedStickersWithRewards) {
    // Dropped before it is added, because a card that wasn't tapped is still subscribed from
    // before and would otherwise be heard twice.
    card->OnCardTapped.Unsubscribe(this, &FortuneWheelStickersWithButtonsScreen::Sticker_OnTapped);
    if (!card->isflipped) card->OnCardTapped.Subscribe(this, &FortuneWheelStickersWithButtonsScreen::Sticker_OnTapped);
  }
  if (!checkmarkButton->GetGameObject().ActiveSelf()) FlipAllCards();
}

// The buttons are released in both cases, since OnEnable subscribes them again in both. The cards
// are cleared only on a real switch: ActiveSelf stays true when it was a parent that was
// deactivated.
void FortuneWheelStickersWithButtonsScreen::OnDisable() {
  DispatchOnHiddenEvent();
  goToBookScreenButton->onClick.UnsubscribeAll(this);
  closeButton->onClick.UnsubscribeAll(this);
  checkmarkButton->onClick.UnsubscribeAll(this);
  if (stickerPackButton) stickerPackButton->onClick.UnsubscribeAll(this);
  if (watchAdButton) watchAdButton->onClick.UnsubscribeAll(this);
  // Put away with its popup, the screen keeps its cards for when the popup is shown again.
  if (GetGameObject().ActiveSelf()) return;
  ResetAnimation();
  // The pulse is started by a delayed call. Left pending, it could start on a button that
  // ResetAnimation has just put at rest.
  CancelCalls("StartBookButtonPulse");
}

// Clears both layers of the cards and their marks, but not isflipped, which Initialize clears when
// the next sticker is dealt.
void FortuneWheelStickersWithButtonsScreen::ResetAnimation() {
  for (const auto& card : animatedStickersWithRewards) {
    Tweens::Kill(&card->GetTransform());
    card->GetTransform().SetLocalPosition(Vec3(0));
    card->ResetCardTransform();
    card->HideMarks();
  }
  // The outer two cards wait at minus and plus StickerStartPositionX and slide in from there,
  // while a card between them stays at 0. Front and back require a list that isn't empty.
  animatedStickersWithRewards.front()->GetTransform().SetLocalPosition({-StickerStartPositionX, 0, 0});
  animatedStickersWithRewards.back()->GetTransform().SetLocalPosition({StickerStartPositionX, 0, 0});
  Tweens::Kill(goToBookScreenButton);
  goToBookScreenButton->GetTransform().SetLocalScale(1.0f);
}

// True while no sticker is saved but a pack is. Negative counts are raised to 0 so that they can't
// cancel real packs: counts of 1 and -1 give 1, not 0.
bool FortuneWheelStickersWithButtonsScreen::CheckFirstPack() const {
  if (!Saves().LoadStickerInfo().empty()) return false;
  int packs = 0;
  for (const StickerPackJsonInfo& pack : Saves().LoadPacksInfo()) packs += std::max(pack.PackCount, 0);
  return packs > 0;
}

// Takes the next pack out of the shared state and returns its stickers. Scripted sets go first,
// then the pack under the pointer, then the first saved kind with a count. Each call consumes a
// pack and changes counters or saves, so it must run once for each deal; it can't serve as a
// preview. Nullopt means that nothing waited.
std::optional<std::vector<StickerInfo>> FortuneWheelStickersWithButtonsScreen::GetStickerInfos(
    std::vector<StickerInfo> list) {
  PopupStickersSystem& popup = Popup();
  StickerPacksHolder& holder = *popup.StickerPacksHolder();
  StickerQueueHolder& queue = *popup.StickerQueueHolder();
  const Ref<Game::FortuneWheelStick> stick = popup.FortuneWheelStick();
  const Ref<StickerPack> won = stick ? stick->LastHitStickerPack() : nullptr;
  SaveManager& saves = Saves();

  // Gives the very first opener two common stickers of book "1", on page 2 at positions 1 and 2,
  // already placed. It has to run before the opening below changes the saved packs that the check
  // counts. Once these two are saved the check fails, so the gift isn't repeated.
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
  // Below -1 the counter would index before the list's start.
  if (won && queue.HasObtainableSets() && queue.ObtainedPackCounter->Value() >= -1) {
    // The counter is the index of the set obtained last, so it is raised before it is used. From
    // -1, with nothing obtained yet, it goes to 0 and the first set in StickerList is counted.
    queue.ObtainedPackCounter->SetValue(queue.ObtainedPackCounter->Value() + 1);
    // A scripted pack won on the wheel was never counted among the saved packs: count it, so that opening it below
    // takes away only what it added.
    saves.SavePackInfo(queue.StickerList[queue.ObtainedPackCounter->Value()].PackType, 1);
  }
  // Cleared so that a kind left from the previous pack can't reach the analytics. It stays empty
  // for a pack that comes straight from the pointer.
  _firstUnopenedPack.reset();
  // A counter out of its range is mended as the values load; still, a missing set is never opened.
  if (queue.InScriptedPhase() && queue.GetUnopenedPackSet()) {
    // The old count is kept because the raise below would hide it. With 0 opened the counter
    // becomes 1 and no saved pack is removed; with 2 opened it becomes 3 and one pack of the set's
    // kind is taken off. The set is also fetched before the raise, as the unopened set depends on
    // the counter.
    const int opened = queue.OpenedPackCounter->Value();
    const StickerQueueHolder::StickerSet& set = *queue.GetUnopenedPackSet();
    _firstUnopenedPack = StickerPackJsonInfo{set.PackType, 1, ""};
    for (const std::string& id : set.GetStickerIds(queue)) {
      // An id the catalogue doesn't know is left out, so the list can come up short.
      // GetStickersPack checks its length before it touches a card.
      if (const StickerInfo* sticker = holder.GetStickerById(id)) list.push_back(*sticker);
    }
    queue.OpenedPackCounter->SetValue(opened + 1);
    // The first scripted pack is owned from the start and was never added to the saved packs.
    if (opened != 0) saves.SavePackInfo(set.PackType, -1);
    // A pack won while the scripted ones are all obtained but not all opened waits as a saved pack of its kind.
    if (won && !queue.HasObtainableSets() && queue.ObtainedPackCounter->Value() >= queue.Length() - 1) {
      saves.SavePackInfo(won->packType, 1);
    }
  } else if (won) {
    list.insert(list.end(), won->stickerInfos.begin(), won->stickerInfos.end());
    stick->ResetLastHitStickerPack();
  } else {
    // This is a copy of the saved packs, so the iterator into it stays valid when SavePackInfo
    // changes the saves, and its type can still be read for the draw.
    const auto packs = saves.LoadPacksInfo();
    const auto next = std::find_if(packs.begin(), packs.end(), [](const auto& pack) { return pack.PackCount > 0; });
    if (next == packs.end()) return std::nullopt;
    _firstUnopenedPack = *next;
    saves.SavePackInfo(next->Type, -1);
    list = holder.GetRandomStickersByStickerPackType(next->Type, holder.GetRandomUnlockedBookId());
  }
  // Covers the scripted case, where the pointer's pack has been counted but the pointer still
  // holds it. Left there, it would be taken for a fresh win at the next opening, and the back
  // button would treat it as a pack that could be lost.
  if (stick && stick->LastHitStickerPack()) stick->ResetLastHitStickerPack();
  if (const auto analytics = Framework::Core::AnalyticsSender::Instance()) analytics->SendStickerPackOpenedEvent();
  return list;
}

// A sticker is a duplicate if the save says so or if the same id came earlier in this pack. For
// ids A, B, A the third card is the duplicate. The search stops before i, so a card isn't compared
// with itself.
bool FortuneWheelStickersWithButtonsScreen::IsStickerDuplicate(const std::vector<StickerInfo>& stickers, int i,
                                                               const std::string& bookId) const {
  const std::string id = stickers[i].Id();
  if (Saves().IsStickerDuplicate(id, bookId)) return true;
  return std::any_of(stickers.begin(), stickers.begin() + i, [&](const StickerInfo& s) { return s.Id() == id; });
}

// Deals the pack onto the cards, records what is new and starts the slide. Without a pack, or with
// fewer stickers than cards, it leaves before any card is touched, so the cards keep the state of
// ResetAnimation.
void FortuneWheelStickersWithButtonsScreen::GetStickersPack() {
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
    // Copies just the part that the catalogue entry and the saved record have in common. The
    // fields that belong to the record alone, such as shown, are set separately.
    static_cast<StickerInfoBase&>(record) = s;
    record.shown = true;
    // The duplicate flag passed here is the card's old one and only a filler. The right value is
    // set a few lines below, once the sticker has been checked.
    card.Initialize(holder.GetStickerBackground(s.stickerType), holder.GetStickerSprite(s.Id()), s.stickerType,
                    card.isDuplicate);
    // After Initialize, which resets the card and would kill the sway if it came second.
    card.IdleAnimation();
    // Asked before this sticker is saved. Saved first, a new sticker would find its own record and
    // could pass for a duplicate.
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
  Tweens::LocalMoveX(animatedStickersWithRewards.front()->GetTransform(), -EndPositionCards, 0.5f)
      .SetEase(_cardAnimationCurve);
  // The outer cards slide for the same time, so the end of this one stands for both and reports
  // that the cards are in place.
  Tweens::LocalMoveX(animatedStickersWithRewards.back()->GetTransform(), EndPositionCards, 0.5f)
      .SetEase(_cardAnimationCurve)
      .OnComplete(this, &FortuneWheelStickersWithButtonsScreen::AllStickerCardsShown);
  // Comes after the saves have changed, because listeners such as the pack button count the packs
  // from them again.
  Popup().PacksChanged(list->front().bookId);
  CallLater("StartBookButtonPulse", StickerBookButtonStarPulse, [this] { StartBookButtonPulse(); });
}

// If the checkmark was pressed during the slide, the cards have been told to turn already. Those
// turning or turned ignore this second call, so it only reaches cards still lying face down.
void FortuneWheelStickersWithButtonsScreen::AllStickerCardsShown() {
  if (!checkmarkButton->GetGameObject().ActiveSelf()) FlipAllCards();
}

void FortuneWheelStickersWithButtonsScreen::CheckmarkButton_Clicked() {
  checkmarkButton->onClick.UnsubscribeAll(this);
  Show(checkmarkButton, false);
  FlipAllCards();
}

// Turns the remaining cards one after another. With an autoFlipDelay of 0.2 three cards start at
// 0, 0.2 and 0.4. The delay follows the card's place in the row, so if the first is already open,
// the second still waits 0.2.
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
  // The cast holds because this screen subscribes to no cards but its own, and those are of the
  // type with a reward.
  auto& card = static_cast<AnimatedStickerWithReward&>(flipped);
  if (card.isDuplicate) {
    card.MarkCardAsDuplicate();
  } else {
    card.MarkCardAsNew();
  }
  if (!AllFlipped()) return;
  // The ways out appear after the last card has turned. As duplicates are paid when they turn, the
  // fuel for this pack has been added by the time these buttons show.
  Show(goToBookScreenButton, true);
  Show(closeButton, true);
  Show(cornerStickerPacksParent(), true);
  if (!stickerPackButton) return;
  // The way to the next pack, only while there is one.
  std::optional<StickerPackType> next;
  const int waiting =
      ShowStickerPacks::CountUnopenedPacks(*Popup().StickerQueueHolder(), Saves().LoadPacksInfo(), next);
  // Both conditions are needed: the count can be above zero while no kind is known, when the
  // scripted queue has no set to give, and there would be no picture to show.
  Show(stickerPackButton, waiting > 0 && next);
  if (waiting > 0 && next) {
    if (const Ref<Image> picture = stickerPackButton->GetComponent<Image>(); picture && _stickerSpritesHolder) {
      picture->SetPicture(_stickerSpritesHolder->GetStickerPackSpriteByRarity(*next));
    }
  }
}

// Loops without end. ResetAnimation kills it and sets the button's scale back to 1, so the next
// pack starts with the button at rest.
void FortuneWheelStickersWithButtonsScreen::StartBookButtonPulse() {
  Tweens::Scale(goToBookScreenButton->GetTransform(), Vec3(BookButtonPulseScale, BookButtonPulseScale, 1),
                BookButtonPulseDuration)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Yoyo);
}

// The corner has no field of its own and is found as the parent of the ad button. Without that
// button the result is null, which Show accepts.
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
  // Unsubscribed at once, so a second tap during the flight can't start another one.
  stickerPackButton->onClick.UnsubscribeAll(this);
  Show(closeButton, false);
  CardsFlyToBook(false);
}

// Sends the new cards to the book button and then goes on: true closes the popup or opens the
// book, false shows the next pack. The exit buttons are blocked during the flight, and both
// follow-up methods unblock them, so a new way of ending the flight must do so too.
void FortuneWheelStickersWithButtonsScreen::CardsFlyToBook(bool closePopupOrOpenBookScene) {
  closeButton->SetInteractable(false);
  goToBookScreenButton->SetInteractable(false);
  // A world position, as MoveX and MoveY need: the cards and the button don't share a parent's
  // local space.
  const Vec3 target = goToBookScreenButton->GetTransform().Position();
  for (std::size_t i = 0; i < animatedStickersWithRewards.size(); ++i) {
    AnimatedStickerWithReward& card = *animatedStickersWithRewards[i];
    // Duplicates stay where they are. They were turned into fuel and don't go into the book.
    if (card.isDuplicate) continue;
    // Ends the sway or a running turn before the flight starts, since they drive the same inner
    // transform.
    card.ResetCardTransform();
    card.HideMarks();
    const float delay = flyToBookDelay * static_cast<float>(i);
    Transform& moving = card.CardTransform();
    Tweens::MoveX(moving, target.x, cardFlyToBook_Duration).SetDelay(delay);
    Tweens::MoveY(moving, target.y, cardFlyToBook_Duration).SetDelay(delay).SetEase(animationCurveY);
    Tweens::Scale(moving, cardFlyToBook_EndScaleValue, cardFlyToBook_Duration).SetDelay(delay).SetEase(Ease::OutQuad);
  }
  // Until the last card has landed: with 3 cards, a delay of 0.1 and a flight of 0.5, it starts at
  // 0.2 and lands at 0.7. The wait is the same when some cards are duplicates and don't fly.
  const float wait =
      static_cast<float>(animatedStickersWithRewards.size() - 1) * flyToBookDelay + cardFlyToBook_Duration;
  if (closePopupOrOpenBookScene) {
    CallLater("ClosePopupOrOpenBookScene", wait, [this] { ClosePopupOrOpenBookScene(); });
  } else {
    CallLater("GoToPopupRewardScreen", wait, [this] { GoToPopupRewardScreen(); });
  }
  if (const Ref<BookInteractManager> book = BookInteractManager::Instance()) book->SetSwipeDetectorState(true);
}

// The buttons are unblocked before the switch, so that they work when this screen is shown for the
// next pack.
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
  // The popup stays up until the fade calls back. A reference is captured and tested because the
  // popup may have been destroyed by the time of that call.
  const Ref<PopupStickersSystem> popup = &Popup();
  fade->LoadSceneWithFade(std::string(BookSceneName), [popup] {
    if (popup) popup->Hide();
  });
}

// The popup.

void PopupStickersSystem::Describe(TypeBuilder<PopupStickersSystem>& type) {
  type.Base<PopupBase>()
      .Field("_stickerPacksHolder", &PopupStickersSystem::_stickerPacksHolder, Required)
      .Field("_fortuneWheel", &PopupStickersSystem::_fortuneWheel, Required)
      .Field("_fortuneWheelStick", &PopupStickersSystem::_fortuneWheelStick, Required)
      .Field("_fortuneWheelScreensHandler", &PopupStickersSystem::_fortuneWheelScreensHandler, Required)
      .Field("_stickerQueueHolder", &PopupStickersSystem::_stickerQueueHolder, Required)
      .Field("_closedButton", &PopupStickersSystem::_closedButton, Required)
      .Field("IsBookActionNecessary", &PopupStickersSystem::IsBookActionNecessary)
      .Field("_showMainScreenAtStart", &PopupStickersSystem::_showMainScreenAtStart)
      .Method("CloseButton_OnClick", &PopupStickersSystem::CloseButton_OnClick)
      .Method("DisplayNextUnopenedPack", &PopupStickersSystem::DisplayNextUnopenedPack);
}

void PopupStickersSystem::OnCreate() {
  _instance = this;
  PopupBase::OnCreate();
}

void PopupStickersSystem::OnFirstFrame() {
  PopupBase::OnFirstFrame();
  // The book under the popup holds still until the popup is closed.
  if (const Ref<BookInteractManager> book = BookInteractManager::Instance()) book->SetSwipeDetectorState(false);
  _closedButton->OnButtonFinishedAnimation.Subscribe(this, &PopupStickersSystem::CloseButton_OnClick);
  _fortuneWheel->OnStartedQuickSpinAnimation.Subscribe(this, &PopupStickersSystem::QuickSpinStarted);
  _fortuneWheel->OnFinishedQuickSpinAnimation.Subscribe(this, &PopupStickersSystem::QuickSpinEnded);
  if (_showMainScreenAtStart) _fortuneWheelScreensHandler->ShowScreen(ScreenTypes::Main);
}

void PopupStickersSystem::OnDestroy() {
  PopupBase::OnDestroy();
  // The wheel may be destroyed before the popup, so it is checked although the field is required.
  if (_fortuneWheel) {
    _fortuneWheel->StopQuickSpinAnimation();
    _fortuneWheel->StopWheelIdleAnimation();
  }
}

// Announces the pack under the pointer, if there is one. The close button returns either way, and
// the reward screen takes it away again when it opens.
void PopupStickersSystem::QuickSpinEnded() {
  if (const Ref<StickerPack> pack = _fortuneWheelStick->LastHitStickerPack()) OnStickerPackedRecived.Raise(*pack);
  EnableCloseButton();
}

void PopupStickersSystem::DisplayNextUnopenedPack() {
  // This can run before the popup's first frame, as the pack button calls it ahead of Show.
  // Without clearing the flag, OnFirstFrame would then switch to the wheel and away from the pack.
  _showMainScreenAtStart = false;
  _fortuneWheelScreensHandler->ShowScreen(ScreenTypes::Reward);
}

void PopupStickersSystem::DisableCloseButton() { _closedButton->GetGameObject().SetActive(false); }
void PopupStickersSystem::EnableCloseButton() { _closedButton->GetGameObject().SetActive(true); }

// Does nothing when the popup is closing already, so the close button, the back button and the end
// of a fade may all call it.
void PopupStickersSystem::Hide() {
  if (const Ref<Engine::Popup> popup = GetPopup(); popup && !popup->IsClosing()) popup->Hide();
}

void PopupStickersSystem::CloseButton_OnClick() {
  _fortuneWheel->StopWheelIdleAnimation();
  // The counterpart of OnFirstFrame, which held the book still. A way of closing that skips this
  // leaves the book unable to be swiped.
  if (const Ref<BookInteractManager> book = BookInteractManager::Instance()) book->SetSwipeDetectorState(true);
  Hide();
}

void PopupStickersSystem::HandleBackButton() {
  // Back mustn't lose a spin that has been paid for, nor a pack that only the pointer or the cards hold.
  if (_fortuneWheel->IsQuickSpinning()) return;
  // The handler remembers the last screen even after it was hidden, so its type counts only while
  // it is active in the hierarchy.
  const Ref<FortuneWheelBaseScreen> screen = _fortuneWheelScreensHandler->CurrentlyShownScreen();
  if (screen && screen->GetGameObject().ActiveInHierarchy()) {
    if (screen->Type() == ScreenTypes::Reward) return;
    if (const auto opened = screen.As<FortuneWheelStickersWithButtonsScreen>(); opened && !opened->CanLeave()) return;
  }
  // Covers the pause between the end of a spin and the reward screen: the wheel has stopped and
  // the main screen is still up, but the won pack exists only under the pointer. The card screen
  // is exempt because the check above has already decided whether it can be left.
  if (_fortuneWheelStick->LastHitStickerPack() && !(screen && screen->Type() == ScreenTypes::StickersWithButtons)) {
    return;
  }
  CloseButton_OnClick();
}

void PopupStickersSystem::PacksChanged(const std::string& bookId) {
  OnPackOpened.Raise(bookId);
  // Opened over the book, the pack's stickers join its deck at once, and those the first pack sticks for free are in
  // their places, not only the next time the book opens.
  if (const Ref<StickerSocketManager> pages = StickerSocketManager::Instance()) {
    pages->UpdateStickerSockets(bookId);
    pages->TryUpdateUiElements(bookId);
  }
  if (IsBookActionNecessary) {
    // Passing through false makes the value really change, even if it was true before, so those
    // who listen for a change are told. ShowStickerPacks counts its packs again on this signal.
    // The value is left at true.
    IsBookActionNecessary->SetValue(false);
    IsBookActionNecessary->SetValue(true);
  }
}

// The pack button.

void ShowStickerPacks::Describe(TypeBuilder<ShowStickerPacks>& type) {
  type.Base<Behaviour>()
      .Field("_wheelButton", &ShowStickerPacks::_wheelButton)
      .Field("_wheelPackButton", &ShowStickerPacks::_wheelPackButton, Required)
      .Field("_textCount", &ShowStickerPacks::_textCount, Required)
      .Field("_packImage", &ShowStickerPacks::_packImage, Required)
      .Field("_stickerSpritesHolder", &ShowStickerPacks::_stickerSpritesHolder, Required)
      .Field("IsInStickerPopup", &ShowStickerPacks::IsInStickerPopup)
      .Field("_fortuneWheelScreensHandler", &ShowStickerPacks::_fortuneWheelScreensHandler)
      .Field("_stickerQueueHolder", &ShowStickerPacks::_stickerQueueHolder, Required)
      .Field("IsBookActionNecessary", &ShowStickerPacks::IsBookActionNecessary)
      .Property("PackCount", &ShowStickerPacks::PackCount)
      .Method("CheckPacks", &ShowStickerPacks::CheckPacks);
}

// Counts the waiting packs and names the one that opens next. During the scripted phase the queue
// alone decides and the saved packs aren't added. After it, positive counts are summed and the
// first such kind is next: 0, 2 and 1 give 3 and the second entry's kind. GetStickerInfos picks in
// the same order, so the two must be changed together. A count above zero doesn't promise a kind,
// so callers test both.
int ShowStickerPacks::CountUnopenedPacks(const StickerQueueHolder& queue, const std::vector<StickerPackJsonInfo>& saved,
                                         std::optional<StickerPackType>& next) {
  next.reset();
  if (queue.InScriptedPhase()) {
    const int count = queue.AmountOfUnopenedStickers();
    // A counter out of its range is mended as the values load; still, a missing set is never read.
    if (const auto* set = queue.GetUnopenedPackSet(); count != 0 && set) next = set->PackType;
    return count;
  }
  int count = 0;
  for (const StickerPackJsonInfo& pack : saved) {
    if (pack.PackCount <= 0) continue;
    count += pack.PackCount;
    if (!next) next = pack.Type;
  }
  return count;
}

void ShowStickerPacks::OnCreate() {
  if (IsBookActionNecessary) IsBookActionNecessary->ValueChanged.Subscribe(this, [this](auto&) { CheckPacks(); });
}

void ShowStickerPacks::OnFirstFrame() {
  _started = true;
  CheckPacks();
  // Inside the popup the wheel button merely switches to the main screen, and the pack button gets
  // no handler here. Elsewhere both buttons open the popup.
  if (IsInStickerPopup) {
    if (_wheelButton) {
      _wheelButton->onClick.Subscribe(this, [this] {
        if (_fortuneWheelScreensHandler) _fortuneWheelScreensHandler->ShowScreen(ScreenTypes::Main);
      });
    }
    return;
  }
  _wheelPackButton->onClick.Subscribe(this, &ShowStickerPacks::OpenPopupRewardScreenButtonPress);
  if (_wheelButton) _wheelButton->onClick.Subscribe(this, &ShowStickerPacks::OpenPopupButtonPress);
}

// Skips the count until OnFirstFrame has made the first one. Later activations count again, since
// packs may have come or gone while the button was hidden.
void ShowStickerPacks::OnEnable() {
  if (_started) CheckPacks();
}

// Brings the button in line with what waits. Without a save manager it leaves everything as it
// was. The wheel button and the pack button are opposites: with a pack waiting, the wheel can't be
// pressed, so waiting packs are opened before new ones are won.
void ShowStickerPacks::CheckPacks() {
  const Ref<SaveManager> saves = FindManager<SaveManager>();
  if (!saves) return;
  std::optional<StickerPackType> next;
  _packCount = CountUnopenedPacks(*_stickerQueueHolder, saves->LoadPacksInfo(), next);
  const bool shown = _packCount > 0 && next;
  _packImage->GetGameObject().SetActive(shown);
  // With no pack the button gives way to the wheel button. Where there is no wheel button to take
  // its place it stays visible, but without a picture and not pressable.
  _wheelPackButton->GetGameObject().SetActive(shown || !_wheelButton);
  _wheelPackButton->SetInteractable(shown);
  if (shown) {
    _packImage->SetPicture(_stickerSpritesHolder->GetStickerPackSpriteByRarity(*next));
    _textCount->SetText(std::to_string(_packCount));
  }
  if (_wheelButton) _wheelButton->SetInteractable(!shown);
}

void ShowStickerPacks::OpenPopupRewardScreenButtonPress() {
  if (!Service<Popups>().Exists(FortuneWheelPopupName)) return;
  const Ref<Popup> popup = Service<Popups>().Get(FortuneWheelPopupName);
  // The screen is chosen before the popup is shown, so it opens on the pack and the wheel doesn't
  // appear first.
  if (const Ref<PopupStickersSystem> stickers = popup->GetComponent<PopupStickersSystem>()) {
    stickers->DisplayNextUnopenedPack();
  }
  popup->Show();
}

void ShowStickerPacks::OpenPopupButtonPress() {
  if (Service<Popups>().Exists(FortuneWheelPopupName)) Service<Popups>().Show(FortuneWheelPopupName);
}

}  // namespace Game
