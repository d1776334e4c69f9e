/*
 * Drives small notices in the interface: an egg the player can now pay for, a sign for mini-games,
 * a pulsing sign, a delayed switch-on and loading dots. The first two run as a pair of delayed
 * calls, where showing schedules hiding and hiding schedules showing, until closing cancels both.
 * Calls are cancelled by name, so the names given when scheduling and cancelling must match. The
 * pulses come from one shared helper whose tweens loop without end, so their owners have to pause
 * or kill them.
 */
#include "game/ui/widgets/ui_notices.h"

#include "engine/tween/tweens.h"
#include "game/actors/actor_info.h"
#include "game/actors/actor_manager.h"

namespace Game {

using namespace Engine;
using ButtonType = UIButtonsHandler::ButtonType;

REGISTER_TYPE(UINewBuyableEgg, "UINewBuyableEgg");
REGISTER_TYPE(UINewGameNotification, "UINewGameNotification");
REGISTER_TYPE(UINotificationAnimScalar, "UINotificationAnimScalar");
REGISTER_TYPE(UIDelayedComponentEnable, "UIDelayedComponentEnable");
REGISTER_TYPE(UILoadingDotsAnimator, "UILoadingDotsAnimator");

namespace {

// With yoyo loops each second pass runs backwards, so 0.75 s gives a full pulse every 1.5 s. The
// tween never completes by itself.
Tween Swell(Transform& transform, Vec3 size, float seconds) {
  return Tweens::Scale(transform, size, seconds).SetLoops(Tween::Forever, LoopType::Yoyo);
}

}  // namespace

void UINewBuyableEgg::Describe(TypeBuilder<UINewBuyableEgg>& type) {
  type.Base<Behaviour>()
      .Field("_coins", &UINewBuyableEgg::_coins, Required)
      .Field("_image", &UINewBuyableEgg::_image)
      .Field("Notification", &UINewBuyableEgg::Notification, Required)
      .Field("_ignoreIfTrue", &UINewBuyableEgg::_ignoreIfTrue)
      .Field("_skeltonGraphic", &UINewBuyableEgg::_skeltonGraphic)
      .Field("_referenceAsset", &UINewBuyableEgg::_referenceAsset)
      .Field("firebaseRemoteDataHolder", &UINewBuyableEgg::firebaseRemoteDataHolder)
      .Method("ShowNotification", &UINewBuyableEgg::ShowNotification)
      .Method("HideShowNotification", &UINewBuyableEgg::HideShowNotification)
      .Method("CloseNotification", &UINewBuyableEgg::CloseNotification);
}

// Only prepares the list and the subscriptions: the coins aren't checked here, so the first
// decision falls at their next change.
void UINewBuyableEgg::OnCreate() {
  FilterUnbuyableActors();
  // Remote prices may make other eggs buyable.
  if (firebaseRemoteDataHolder && !firebaseRemoteDataHolder->HasValidData())
    firebaseRemoteDataHolder->OnDataSet.Subscribe(this, &UINewBuyableEgg::FilterUnbuyableActors);
  _coins->ValueChanged.Subscribe(this, &UINewBuyableEgg::HandleCoinsChanged);
  if (const auto buttons = UIButtonsHandler::Instance())
    buttons->OnClick.Subscribe(this, &UINewBuyableEgg::HandleClick);
}

void UINewBuyableEgg::OnDestroy() {
  _scaleTween.Pause();
  _scaleTween.Kill();
}

// Keeps the actors that cost something. It may run a second time when the remote data arrives, so
// the list is emptied first to avoid duplicates. Without an actor manager it stays empty, and no
// egg then counts as affordable.
void UINewBuyableEgg::FilterUnbuyableActors() {
  _actorInfos.clear();
  const auto actors = ActorManager::Instance();
  if (!actors) return;
  for (const auto& info : actors->ActorsInfos) {
    if (info && info->CurrencyCost > 0) _actorInfos.push_back(info);
  }
}

void UINewBuyableEgg::HandleCoinsChanged() {
  // `OnDisable` has closed the notice of an inactive object, and nothing new is to be scheduled
  // until it is back.
  if (!GetGameObject().ActiveInHierarchy()) return;
  // One set flag is enough to skip the check; empty slots in the list are passed over.
  if (std::ranges::any_of(_ignoreIfTrue, [](const auto& flag) { return flag && flag->Value(); })) return;
  if (HasEnoughCurrencyToBuyActor()) {
    CallLater("ShowNotification", NotificationDuration, &UINewBuyableEgg::ShowNotification);
  } else {
    // Coins may have been spent since, so a notice that is up or waiting is withdrawn as well.
    CloseNotification();
  }
}

// Besides answering, it stores the picture that `ShowNotification` will use. The first match in
// list order wins, not the cheapest: with 250 coins and prices of 300, 200 and 100, the egg for
// 200 is taken. When nothing matches, the earlier picture stays.
bool UINewBuyableEgg::HasEnoughCurrencyToBuyActor() {
  for (const auto& info : _actorInfos) {
    if (!info || _coins->Value() < info->CurrencyCost) continue;
    if (info->unlockHatchSavableBoolValue && info->unlockHatchSavableBoolValue->Value()) continue;
    // An egg that two pets make in the recipe machine is never bought.
    if (info->Recipe.IngredientA || info->Recipe.IngredientB) continue;
    _nextBuyableActorIcon = info->EggSprite;
    return true;
  }
  return false;
}

void UINewBuyableEgg::ShowNotification() {
  // Several coin changes may each have scheduled a showing; the first to run drops the others.
  CancelCalls("ShowNotification");
  Notification->SetActive(true);
  if (_skeltonGraphic && _referenceAsset) _skeltonGraphic->Play(0, _referenceAsset, true);
  if (_image && _nextBuyableActorIcon) {
    _image->SetPicture(_nextBuyableActorIcon);
  } else {
    Log::Warning("{0} Could not set icon for notification!", "UINewBuyableEgg");
  }
  // `HideShowNotification` and `CloseNotification` only pause the pulse, so a later showing goes
  // on with the same tween instead of putting a second one on the sign.
  if (_scaleTween.IsAlive()) {
    _scaleTween.Play();
  } else {
    _scaleTween = Swell(Notification->GetTransform(), Vec3(ScaleSize), ScaleDuration).KeepAlive();
  }
  CancelCalls("CloseNotification");
  CallLater("HideShowNotification", NotificationDuration, &UINewBuyableEgg::HideShowNotification);
}

// The hiding half of the cycle: 10 s after this the notice comes back, which makes a full round 20
// s.
void UINewBuyableEgg::HideShowNotification() {
  Notification->SetActive(false);
  _scaleTween.Pause();
  CallLater("ShowNotification", NotificationDuration, &UINewBuyableEgg::ShowNotification);
}

void UINewBuyableEgg::CloseNotification() {
  // `OnDisable` also leads here, so nothing is touched unless the object has been created.
  if (!IsCreated()) return;
  CancelCalls("ShowNotification");
  CancelCalls("HideShowNotification");
  Notification->SetActive(false);
  _scaleTween.Pause();
}

void UINewBuyableEgg::HandleClick(ButtonType button) {
  if (button == ButtonType::ActorMenu) CloseNotification();
}

void UINewGameNotification::Describe(TypeBuilder<UINewGameNotification>& type) {
  type.Base<Behaviour>()
      .Field("ShouldShowNotification", &UINewGameNotification::ShouldShowNotification, Required)
      .Field("NotificationSign", &UINewGameNotification::NotificationSign, Required)
      .Field("unlockMiniGamesStatus", &UINewGameNotification::unlockMiniGamesStatus)
      .Method("Show", &UINewGameNotification::Show)
      .Method("Hide", &UINewGameNotification::Hide)
      .Method("CloseNotification", &UINewGameNotification::CloseNotification);
}

void UINewGameNotification::OnCreate() {
  if (const auto buttons = UIButtonsHandler::Instance())
    buttons->OnClick.Subscribe(this, &UINewGameNotification::HandleClick);
  if (ShouldShowNotification->Value()) Show();
  // A change in one of these values starts the cycle even when `ShouldShowNotification` was false
  // at creation.
  for (const auto& status : unlockMiniGamesStatus) {
    if (status) status->ValueChanged.Subscribe(this, &UINewGameNotification::Show);
  }
}

void UINewGameNotification::Show() {
  NotificationSign->SetActive(true);
  // A hiding left from an earlier showing would cut this one short; cancelling it gives the sign
  // its full 7 s.
  CancelCalls("Hide");
  CallLater("Hide", ShowTime, &UINewGameNotification::Hide);
}

void UINewGameNotification::Hide() {
  NotificationSign->SetActive(false);
  CancelCalls("Show");
  CallLater("Show", HideTime, &UINewGameNotification::Show);
}

void UINewGameNotification::CloseNotification() {
  // Either half of the cycle may be waiting, depending on whether the sign is up, so both names
  // are cancelled.
  CancelCalls("Show");
  CancelCalls("Hide");
  NotificationSign->SetActive(false);
  // Once this is false, `OnCreate` no longer starts the cycle by itself. It is written only when
  // it is still true, so closing twice sets it once.
  if (ShouldShowNotification->Value()) ShouldShowNotification->SetValue(false);
}

void UINewGameNotification::HandleClick(ButtonType button) {
  if (button == ButtonType::MiniGamesMenu) CloseNotification();
}

void UINotificationAnimScalar::Describe(TypeBuilder<UINotificationAnimScalar>& type) {
  type.Base<Behaviour>()
      .Field("SkeltonGraphic", &UINotificationAnimScalar::SkeltonGraphic)
      .Field("ReferenceAsset", &UINotificationAnimScalar::ReferenceAsset)
      .Field("NotificationSign", &UINotificationAnimScalar::NotificationSign, FromSelf | Required);
}

void UINotificationAnimScalar::OnFirstFrame() {
  if (SkeltonGraphic && ReferenceAsset) SkeltonGraphic->Play(0, ReferenceAsset, true);
  // A pulse that still exists is resumed, since a second one would drive the same scale.
  if (action.IsAlive()) {
    action.Play();
    return;
  }
  action = Swell(NotificationSign->GetTransform(), Vec3(ScaleSize), ScaleDuration).SetDelay(StartDelay);
}

void UIDelayedComponentEnable::Describe(TypeBuilder<UIDelayedComponentEnable>& type) {
  type.Base<Behaviour>()
      .Field("Object", &UIDelayedComponentEnable::Object, Required)
      .Field("EnableDelay", &UIDelayedComponentEnable::EnableDelay)
      .Method("EnableObject", &UIDelayedComponentEnable::EnableObject);
}

void UIDelayedComponentEnable::OnFirstFrame() {
  CallLater("EnableObject", EnableDelay, &UIDelayedComponentEnable::EnableObject);
}

void UIDelayedComponentEnable::EnableObject() { Object->SetActive(true); }

void UILoadingDotsAnimator::Describe(TypeBuilder<UILoadingDotsAnimator>& type) {
  type.Base<Behaviour>()
      .Field("_leftDot", &UILoadingDotsAnimator::_leftDot, Required)
      .Field("_middleDot", &UILoadingDotsAnimator::_middleDot, Required)
      .Field("_rightDot", &UILoadingDotsAnimator::_rightDot, Required);
}

// The dots start 0.35 s apart and each pass takes 0.75 s, so the third sets off 0.05 s before the
// first turns back. That overlap makes the wave; changing one constant alone shifts it.
void UILoadingDotsAnimator::OnCreate() {
  const Vec3 size(ScaleSize, ScaleSize, 1);
  _leftTween = Swell(*_leftDot, size, ScaleDuration);
  _middleTween = Swell(*_middleDot, size, ScaleDuration).SetDelay(SecondDotDelay);
  _rightTween = Swell(*_rightDot, size, ScaleDuration).SetDelay(ThirdDotDelay);
}

// These tweens loop forever and would go on driving the dots after the animator is gone.
void UILoadingDotsAnimator::OnDestroy() {
  for (const Tween& tween : {_leftTween, _middleTween, _rightTween}) {
    tween.Pause();
    tween.Kill();
  }
}

}  // namespace Game
