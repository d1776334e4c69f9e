/*
 * Extends the buy button with possessions that an ad unlocks for a limited time. While such a
 * possession runs, the requests for the ad or no-internet button lead to a countdown with turning
 * clock hands instead. HasExpired asks the possession manager, and RemainingTime works from
 * _purchaseDateTime, so that time has to be current before the countdown is shown. Hiding the
 * buttons hides the timer as well, which is why ShowTimer hides first and then turns its own part
 * on. The slides at the end move and fade the whole button in or out.
 */
#include "game/economy/shop/button_acquire_possession.h"

#include "game/economy/possessions_manager.h"

namespace Game {

using namespace Engine;
using ClockHand = ButtonAcquirePossession::ClockHandAnimationClass;

namespace {

constexpr float TimerRefreshSeconds = 60;

}  // namespace

REGISTER_TYPE(ClockHand, "ButtonAcquirePossession+ClockHandAnimationClass");

void ClockHand::Describe(TypeBuilder<ClockHand>& type) {
  type.Field("HandImage", &ClockHand::HandImage, Required)
      .Field("RotateTo", &ClockHand::RotateTo)
      .Field("AnimationDelay", &ClockHand::AnimationDelay)
      .Field("AnimationDuration", &ClockHand::AnimationDuration)
      .Field("Ease", &ClockHand::Ease)
      .Field("RotateMode", &ClockHand::RotateMode)
      .Field("Loops", &ClockHand::Loops)
      .Field("LoopInterval", &ClockHand::LoopInterval);
}

// Makes one turn and chains the next from its completion. Loops of 0 means no turn at all and -1
// means turning without end. The wait before a turn is AnimationDelay while _loopsDone is 0, and
// LoopInterval after that. The completion callback keeps the addresses of the hand and its owner,
// so both must stay where they are while a turn runs.
void ClockHand::Play(const Tracked& owner) {
  if (Loops == 0) return;
  Stop();
  const Tween turn = Tweens::Rotate(HandImage->GetTransform(), RotateTo, AnimationDuration, RotateMode)
                         .SetEase(Ease)
                         .SetDelay(_loopsDone == 0 ? AnimationDelay : LoopInterval);
  if (_loopsDone < Loops || Loops == -1) turn.OnComplete(&owner, [this, &owner] { Play(owner); });
  ++_loopsDone;
}

REGISTER_TYPE(ButtonAcquirePossession, "ButtonAcquirePossession");

void ButtonAcquirePossession::Describe(TypeBuilder<ButtonAcquirePossession>& type) {
  using Self = ButtonAcquirePossession;
  type.Base<ButtonBuyPossession>()
      .Field("ButtonAppearDisappearAnimationYPositionOffset", &Self::ButtonAppearDisappearAnimationYPositionOffset)
      .Field("ButtonAppearDisappearAnimationDuration", &Self::ButtonAppearDisappearAnimationDuration)
      .Field("ButtonSwitchAnimationXPositionOffset", &Self::ButtonSwitchAnimationXPositionOffset)
      .Field("ButtonSwitchAnimationDuration", &Self::ButtonSwitchAnimationDuration)
      .Field("_timerText", &Self::_timerText, Required)
      .Field("_canvasGroup", &Self::_canvasGroup, FromSelf | Required)
      .Field("_buttonAppearDisappearAnimationCurve", &Self::_buttonAppearDisappearAnimationCurve)
      .Field("_buttonSwitchAnimationCurve", &Self::_buttonSwitchAnimationCurve)
      .Field("_clockHandsAnimationsList", &Self::_clockHandsAnimationsList);
}

// Shows the largest whole unit alone: 25 hours give "1d", 90 minutes "1h", 5 minutes "05m" and 30
// seconds "30s".
std::string_view ButtonAcquirePossession::GetDefaultTimeFormat(TimeSpan span) {
  if (span.TotalDays() >= 1) return "d'd'";
  if (span.TotalHours() >= 1) return "h'h'";
  return span.TotalMinutes() >= 1 ? "mm'm'" : "ss's'";
}

void ButtonAcquirePossession::OnFirstFrame() {
  ButtonBuyPossession::OnFirstFrame();
  info->OnAcquired.Subscribe(this, &ButtonAcquirePossession::HandleAcquired);
}

void ButtonAcquirePossession::HandleAcquired() {
  if (!info->UnlockWithAd()) return HideAllButtons();
  // The answer is not needed here. The call is made for _purchaseDateTime, from which the
  // countdown is worked out.
  HasExpired();
  ShowTimer();
}

// An amount alone does not tell how the item was come by: those from the album or the buddy pass
// are left out, so ShowWatchAdButton never removes them as expired.
bool ButtonAcquirePossession::IsHeldByAd() const {
  return info->Amount() > 0 && info->UnlockWithAd() && !info->unlockFromAlbum && !info->UnlockableFromBuddyPass;
}

bool ButtonAcquirePossession::HasExpired() {
  return info->PossessionManager()->HasPossessionExpired(info->ID, info->ExpirationTimeInHours, _purchaseDateTime);
}

// An item already held is not bought again. One held by ad first goes through ShowWatchAdButton,
// which returns to the timer or drops a record that has run out. An album item that is not held
// ignores the click.
void ButtonAcquirePossession::BuyButton_OnClick() {
  if (info->Amount() > 0) {
    if (IsHeldByAd()) ShowWatchAdButton();
    OnClickedButton_PossessionAvailable.Raise();
  } else if (!info->unlockFromAlbum) {
    ButtonBuyPossession::BuyButton_OnClick();
  }
}

void ButtonAcquirePossession::UnlockAndBuyCurrentItem() {
  ButtonBuyPossession::UnlockAndBuyCurrentItem();
  ShowTimer();
}

void ButtonAcquirePossession::ShowBuyElementButton() {
  if (info->Amount() > 0) return HideAllButtons();
  ButtonBuyPossession::ShowBuyElementButton();
}

void ButtonAcquirePossession::ShowWatchAdButton() {
  if (IsHeldByAd()) {
    if (!HasExpired()) return ShowTimer();
    // Or the next unlock would count from the old record's time.
    info->PossessionManager()->RemovePossession(info->ID);
  }
  ButtonBuyPossession::ShowWatchAdButton();
}

void ButtonAcquirePossession::ShowNoInternetButton() {
  if (!HasExpired()) return ShowTimer();
  ButtonBuyPossession::ShowNoInternetButton();
}

void ButtonAcquirePossession::HideAllButtons() {
  ButtonBuyPossession::HideAllButtons();
  HideTimer();
}

// Of 24 hours, 5 hours after the purchase leave 19. It turns negative once the time is over, so
// GetRemainingTimeString raises it to zero before formatting.
TimeSpan ButtonAcquirePossession::RemainingTime() const {
  return TimeSpan::FromHours(info->ExpirationTimeInHours) - (DateTime::Now() - _purchaseDateTime);
}

std::string ButtonAcquirePossession::GetRemainingTimeString() const {
  const TimeSpan left = std::max(RemainingTime(), TimeSpan());
  return left.ToString(GetDefaultTimeFormat(left));
}

void ButtonAcquirePossession::ShowTimer() {
  HideAllButtons();
  // HideTimer leaves the routine running, so without this stop by name another loop would be added
  // at each call. The restart also writes the text anew instead of up to a minute later.
  StopRoutines("UpdateTimer");
  StartRoutine(UpdateTimer(), "UpdateTimer");
  _timerText->GetTransform().Parent()->GetGameObject().SetActive(true);
  PlayClockHandsAnimations();
}

void ButtonAcquirePossession::HideTimer() {
  _timerText->GetTransform().Parent()->GetGameObject().SetActive(false);
  StopClockHandsAnimation();
}

// With an expiration of zero hours or less it ends at once and leaves the text alone. Otherwise it
// goes on past the end of the time: expiry is acted on where a button is asked for, not here.
Routine ButtonAcquirePossession::UpdateTimer() {
  while (info->ExpirationTimeInHours > 0) {
    _timerText->SetText(GetRemainingTimeString());
    co_await Seconds(TimerRefreshSeconds);
  }
}

void ButtonAcquirePossession::PlayClockHandsAnimations() {
  for (ClockHand& hand : _clockHandsAnimationsList) hand.Play(*this);
}

void ButtonAcquirePossession::StopClockHandsAnimation() {
  for (const ClockHand& hand : _clockHandsAnimationsList) hand.Stop();
}

// A positive setting puts the far end of the slide below the resting place, so the button rises in
// and sinks out.
ButtonAcquirePossession::Slide ButtonAcquirePossession::AppearSlide() const {
  return {{0, -ButtonAppearDisappearAnimationYPositionOffset, 0},
          ButtonAppearDisappearAnimationDuration,
          _buttonAppearDisappearAnimationCurve};
}

ButtonAcquirePossession::Slide ButtonAcquirePossession::SwitchSlide(int direction, float side) const {
  // A direction of 0 counts as one step, or the button would not move sideways at all. With an
  // offset of 300, direction -2 and side 1 give -600.
  const float steps = static_cast<float>(direction == 0 ? 1 : direction);
  return {{ButtonSwitchAnimationXPositionOffset * steps * side, 0, 0},
          ButtonSwitchAnimationDuration,
          _buttonSwitchAnimationCurve};
}

void ButtonAcquirePossession::Leave(const Slide& slide) {
  Animate(slide, false).OnComplete(this, &ButtonAcquirePossession::DestroyButton);
}

// Entering runs from the offset place to _initialPosition, and leaving runs the other way. Both
// start from a set position and alpha, so a slide that interrupts another does not begin halfway.
// The fade and the move have different targets, hence the two kills. The returned tween is the
// move, so Leave destroys the button when the move ends, whatever the fade's length.
Tween ButtonAcquirePossession::Animate(const Slide& slide, bool entering) {
  Tweens::Kill(_canvasGroup);
  Tweens::Kill(GetTransform());
  _canvasGroup->SetAlpha(entering ? 0 : 1);
  Tweens::Fade(*_canvasGroup, entering ? 1 : 0, ButtonAppearDisappearAnimationDuration);
  const Vec3 away = _initialPosition + slide.offset;
  GetTransform().SetLocalPosition(entering ? away : _initialPosition);
  return Tweens::LocalMove(GetTransform(), entering ? _initialPosition : away, slide.seconds).SetEase(slide.curve);
}

void ButtonAcquirePossession::DestroyButton() {
  Destroy(_unlockFromAlbumButtonHolder);
  Destroy(GetGameObject());
}

}  // namespace Game
