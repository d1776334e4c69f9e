/*
 * Shows the player where to press by sending a hand to a button: first the actor-menu button, then
 * the dog's button inside that menu, and separately the coins-for-an-ad button. A common base
 * builds the options and hands them to the pointing service, and the derived classes decide when
 * to start and stop. The first two are linked by an event, raised when the object in the menu is
 * destroyed, which lets the menu button be pointed at again. Saved values decide whether the
 * tutorial is still due. An overlay that lists sorting groups and paths stands apart from this.
 */
#include "game/ui/widgets/ui_tutorial_pointers.h"

#include "engine/render/picture.h"
#include "engine/render/sorting.h"
#include "engine/render/texture.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/actors/actor_info.h"
#include "game/actors/unlocking/actor_menu.h"
#include "game/actors/unlocking/unlock_actor_button.h"
#include "game/ui/currency/watch_ad_for_coins.h"

namespace Game {

using namespace Engine;
using ButtonType = UIButtonsHandler::ButtonType;

REGISTER_TYPE(UITutorialPointer, "UITutorialPointer");
REGISTER_TYPE(UITutorialPointAtActorMenu, "UITutorialPointAtActorMenu");
REGISTER_TYPE(UITutorialPointAtSecondActor, "UITutorialPointAtSecondActor");
REGISTER_TYPE(UITutorialPointAtDoubleCoinsAdButton, "UITutorialPointAtDoubleCoinsAdButton");
REGISTER_TYPE(DebugParentsAndSortingGroups, "DebugParentsAndSortingGroups");

namespace {

// A missing value counts as false, so an unset field reads as a step not yet done.
bool IsTrue(const Ref<Framework::SavableBoolValue>& flag) { return flag && flag->Value(); }

/// The cat is out, the dog's egg not yet bought, and the coins pay for it.
bool DogIsAffordable(const Ref<ActorInfo>& cat, const Ref<ActorInfo>& dog,
                     const Ref<Framework::SavableIntValue>& coins) {
  if (!cat || !dog || !coins) return false;
  // The exact price is enough: with a cost of 200, 200 coins qualify and 199 don't. If the dog has
  // no hatch value, its egg counts as not yet bought.
  return IsTrue(cat->unlockSavableBoolValue) && !IsTrue(dog->unlockHatchSavableBoolValue) &&
         coins->Value() >= dog->CurrencyCost;
}

}  // namespace

void UITutorialPointer::Describe(TypeBuilder<UITutorialPointer>& type) {
  type.Base<Behaviour>()
      .Field("_handRectTransform", &UITutorialPointer::_handRectTransform)
      .Field("_handImage", &UITutorialPointer::_handImage)
      .Field("_handClickSprite", &UITutorialPointer::_handClickSprite)
      .Field("_departAnimationCurve", &UITutorialPointer::_departAnimationCurve)
      .Field("_returnAnimationCurve", &UITutorialPointer::_returnAnimationCurve)
      .Field("_rescalingObjectAnimationCurve", &UITutorialPointer::_rescalingObjectAnimationCurve)
      .Field("_hintSound", &UITutorialPointer::_hintSound)
      .Field("_audioMixerGroup", &UITutorialPointer::_audioMixerGroup)
      .Field("_targetObjectOffset", &UITutorialPointer::_targetObjectOffset)
      .Field("_rescalingScale", &UITutorialPointer::_rescalingScale)
      .Property("IsPointing", &UITutorialPointer::IsPointing);
}

UITutorialPointAt::Options UITutorialPointer::Options(Ref<RectTransform> target) const {
  // The target itself is rescaled, and -1 makes that happen at every arrival, together with the
  // click picture and the sound. As the way back is waited for, a move takes the depart, wait and
  // return times together.
  return {.TargetObjectRectTransform = target,
          .Offset = _targetObjectOffset,
          .StartDelay = StartDelay,
          .AnimationRepetionInterval = RepetionInterval,
          .DepartAnimationDuration = DepartDuration,
          .DepartAnimationCurve = _departAnimationCurve,
          .WaitAtTargetTime = WaitAtTargetTime,
          .Image = _handImage,
          .ReachedTargetSprite = _handClickSprite,
          .ReturnToStartPointInstantly = false,
          .ReturnAnimationDuration = ReturnDuration,
          .ReturnAnimationCurve = _returnAnimationCurve,
          .DoScaleTween = -1,
          .RescalingObject = target,
          .RescalingObjectScale = _rescalingScale,
          .RescalingObjectDuration = RescalingDuration,
          .RescalingObjectAnimationCurve = _rescalingObjectAnimationCurve,
          .RepeatPointingTimes = PointingTimes,
          .Sound = _hintSound,
          .AudioMixerGroup = _audioMixerGroup};
}

void UITutorialPointer::PointAt(Ref<RectTransform> target) {
  if (!_handRectTransform || !target) return;
  UITutorialPointAt::Options options = Options(target);
  // Anchored positions compare only between siblings; elsewhere the hand goes by the world, and the offset, in the
  // hand's canvas units, is turned into world units at this screen's scale.
  const Ref<Transform> parent = _handRectTransform->GetTransform().Parent();
  // A hand without a parent keeps to anchored positions, as there is no canvas scale to convert
  // with.
  if (parent && target->GetTransform().Parent() != parent) {
    // Has to be cleared, because the pointing service prefers this rectangle to the transform
    // whenever it is set.
    options.TargetObjectRectTransform = nullptr;
    options.TargetObjectTransform = target->GetTransform();
    // Subtracting the transformed origin leaves the parent's scale and rotation without its
    // position. At a scale of 0.5 with the parent at (300, 200), an offset of (40, 20) gives (320,
    // 210) - (300, 200) = (20, 10).
    options.Offset = parent->TransformPoint(_targetObjectOffset) - parent->TransformPoint(Vec3(0));
  }
  // Ignored while the hand is already pointing, so callers may ask again at each event without
  // restarting the movement.
  UITutorialPointAt::ObjectPointAt(_handRectTransform, std::move(options));
}

void UITutorialPointer::HideHand() {
  if (_handRectTransform && _handRectTransform->GetGameObject().ActiveSelf())
    _handRectTransform->GetGameObject().SetActive(false);
}

void UITutorialPointer::StopPointing() {
  if (!_handRectTransform) return;
  // Stopping in the service leaves the hand active or not as it was, so hiding it is a separate
  // step.
  HideHand();
  // Without the pointing service nothing can be pointing.
  if (UITutorialPointAt::Instance()) UITutorialPointAt::ObjectStopPointing(_handRectTransform);
}

// The actor-menu button.

void UITutorialPointAtActorMenu::Describe(TypeBuilder<UITutorialPointAtActorMenu>& type) {
  type.Base<UITutorialPointer>()
      .Field("_coins", &UITutorialPointAtActorMenu::_coins)
      .Field("_showTutorial", &UITutorialPointAtActorMenu::_showTutorial)
      .Field("_shownSleepTutorial", &UITutorialPointAtActorMenu::_shownSleepTutorial)
      .Field("_catActorInfo", &UITutorialPointAtActorMenu::_catActorInfo, Required)
      .Field("_dogActorInfo", &UITutorialPointAtActorMenu::_dogActorInfo, Required)
      .Field("_actorMenuIconRectTransform", &UITutorialPointAtActorMenu::_actorMenuIconRectTransform, Required);
}

void UITutorialPointAtActorMenu::OnFirstFrame() {
  Subscribe();
  HideHand();
  // The conditions may have been met before the subscriptions were made, in which case no event
  // would follow, so they are checked once here.
  ShowTutorial();
}

void UITutorialPointAtActorMenu::Subscribe() {
  if (_showTutorial) {
    // Once the tutorial is switched off, the events that could bring the hand back are dropped.
    _showTutorial->ValueChanged.Subscribe(this, [this] {
      if (!_showTutorial->Value()) Unsubscribe();
    });
  }
  if (_catActorInfo->unlockSavableBoolValue)
    _catActorInfo->unlockSavableBoolValue->ValueChanged.Subscribe(this, &UITutorialPointAtActorMenu::ShowTutorial);
  if (_shownSleepTutorial) _shownSleepTutorial->ValueChanged.Subscribe(this, &UITutorialPointAtActorMenu::ShowTutorial);
  // When the object in the actor menu goes away and the dog's egg is still unbought, the hand
  // returns to the menu button.
  UITutorialPointAtSecondActor::OnActorMenuPopUpClosed().Subscribe(this, &UITutorialPointAtActorMenu::ShowTutorial);
  // The coins are followed only if the tutorial is still due at this moment; a finished one has no
  // use for their changes.
  if (_coins && IsTrue(_showTutorial)) _coins->ValueChanged.Subscribe(this, &UITutorialPointAtActorMenu::ShowTutorial);
  if (const auto buttons = UIButtonsHandler::Instance())
    buttons->OnClick.Subscribe(this, &UITutorialPointAtActorMenu::HandleClick);
}

void UITutorialPointAtActorMenu::Unsubscribe() {
  if (_coins) _coins->ValueChanged.UnsubscribeAll(this);
  if (_catActorInfo && _catActorInfo->unlockSavableBoolValue)
    _catActorInfo->unlockSavableBoolValue->ValueChanged.UnsubscribeAll(this);
  UITutorialPointAtSecondActor::OnActorMenuPopUpClosed().UnsubscribeAll(this);
  if (const auto buttons = UIButtonsHandler::Instance()) buttons->OnClick.UnsubscribeAll(this);
}

// Runs at every event that may complete the conditions and tests them all again, so the order in
// which they are met doesn't matter.
void UITutorialPointAtActorMenu::ShowTutorial() {
  if (IsTrue(_shownSleepTutorial) && DogIsAffordable(_catActorInfo, _dogActorInfo, _coins)) MoveHand();
}

void UITutorialPointAtActorMenu::MoveHand() {
  if (IsTrue(_showTutorial) && _handRectTransform) PointAt(_actorMenuIconRectTransform);
}

void UITutorialPointAtActorMenu::StopMovingHand() { StopPointing(); }

void UITutorialPointAtActorMenu::HandleClick(ButtonType button) {
  if (button != ButtonType::ActorMenu) return;
  StopMovingHand();
  // An arrival of the hand may have left a rescaling running on the icon; it is ended first so
  // that two tweens don't drive one scale.
  Tweens::Kill(_actorMenuIconRectTransform->GetTransform());
  Tweens::Scale(_actorMenuIconRectTransform->GetTransform(), _rescalingScale, RescalingDuration)
      .SetEase(_rescalingObjectAnimationCurve);
}

void UITutorialPointAtActorMenu::OnDestroy() {
  // The values, the buttons handler and the closing event aren't owned by this object and may
  // outlive it, so its handlers are taken off.
  Unsubscribe();
  if (_actorMenuIconRectTransform) Tweens::Kill(_actorMenuIconRectTransform->GetTransform());
  if (_handRectTransform) Tweens::Kill(*_handRectTransform);
}

// The dog's button in the actor menu.

namespace {

struct SecondActorEvents {
  Event<> closed;
};

}  // namespace

// The event lives in a service and not in an object of this class, so the menu-button pointer can
// subscribe before such an object exists and after it is gone.
Event<>& UITutorialPointAtSecondActor::OnActorMenuPopUpClosed() { return Service<SecondActorEvents>().closed; }

void UITutorialPointAtSecondActor::Describe(TypeBuilder<UITutorialPointAtSecondActor>& type) {
  type.Base<UITutorialPointer>()
      .Field("_handler", &UITutorialPointAtSecondActor::_handler, FromParents | Required)
      .Field("_showTutorial", &UITutorialPointAtSecondActor::_showTutorial)
      .Field("_coins", &UITutorialPointAtSecondActor::_coins, Required)
      .Field("_catActorInfo", &UITutorialPointAtSecondActor::_catActorInfo, Required)
      .Field("_dogActorInfo", &UITutorialPointAtSecondActor::_dogActorInfo, Required)
      .Field("_tutorialHandHolderRectTransform", &UITutorialPointAtSecondActor::_tutorialHandHolderRectTransform,
             Required)
      .Field("_handPositionAfterReparenting", &UITutorialPointAtSecondActor::_handPositionAfterReparenting);
}

void UITutorialPointAtSecondActor::OnCreate() {
  // A finished tutorial removes the hand's holder and this component right away; the return keeps
  // them from being set up for buttons to come.
  if (!IsTrue(_showTutorial)) {
    DestroyObject();
    return;
  }
  HideHand();
  _handler->OnCreatedButton.Subscribe(this, &UITutorialPointAtSecondActor::OnCreatedButton);
}

void UITutorialPointAtSecondActor::OnCreatedButton(UnlockActorButton& actorButton, ActorInfo& actorInfo) {
  // Called for each button the handler creates; the dog's is recognised by being the very same
  // `ActorInfo` object, not by an equal name or price.
  if (!IsTrue(_showTutorial) || &actorInfo != _dogActorInfo.Get()) return;
  if (!DogIsAffordable(_catActorInfo, _dogActorInfo, _coins)) return;
  // Inactive objects are included, so the rectangle is found even while the button is switched
  // off.
  _actorButtonRectTransform = actorButton.GetTransform().GetComponentInChildren<RectTransform>(Inactive::Include);
  Transform& holder = _tutorialHandHolderRectTransform->GetTransform();
  // Under the button the holder moves along with it, for instance when a list scrolls. The local
  // position set next overrides whatever place the change of parent left, and both come before the
  // pointing starts.
  holder.SetParent(_actorButtonRectTransform->GetTransform(), true);
  holder.SetLocalPosition(_handPositionAfterReparenting);
  if (_dogActorInfo->unlockHatchSavableBoolValue)
    _dogActorInfo->unlockHatchSavableBoolValue->ValueChanged.Subscribe(this,
                                                                       &UITutorialPointAtSecondActor::OnActorUnlocked);
  _actorInfo = _dogActorInfo;
  PointAtButton();
}

void UITutorialPointAtSecondActor::PointAtButton() {
  if (IsTrue(_showTutorial) && _handRectTransform) PointAt(_actorButtonRectTransform);
}

// The purchase ends the tutorial: the value set to false here also makes a
// `UITutorialPointAtActorMenu` that listens to the same value unsubscribe.
void UITutorialPointAtSecondActor::OnActorUnlocked() {
  if (_dogActorInfo && _dogActorInfo->unlockHatchSavableBoolValue)
    _dogActorInfo->unlockHatchSavableBoolValue->ValueChanged.UnsubscribeAll(this);
  if (_showTutorial) _showTutorial->SetValue(false);
  StopPointing();
}

void UITutorialPointAtSecondActor::StopPointing() {
  if (!_handRectTransform) return;
  HideHand();
  // Asks only whether the value is assigned, not whether it is true: `OnActorUnlocked` has already
  // made it false when it comes here, and the hand must still be stopped.
  if (_showTutorial && UITutorialPointAt::Instance()) UITutorialPointAt::ObjectStopPointing(_handRectTransform);
}

void UITutorialPointAtSecondActor::DestroyObject() {
  // Stops the hand while it still exists, before the holder is destroyed with everything under it.
  StopPointing();
  if (_tutorialHandHolderRectTransform) Destroy(_tutorialHandHolderRectTransform->GetGameObject());
  Destroy(*this);
}

void UITutorialPointAtSecondActor::OnDestroy() {
  if (_dogActorInfo && _dogActorInfo->unlockHatchSavableBoolValue)
    _dogActorInfo->unlockHatchSavableBoolValue->ValueChanged.UnsubscribeAll(this);
  if (_actorButtonRectTransform) Tweens::Kill(_actorButtonRectTransform->GetTransform());
  if (_handRectTransform) Tweens::Kill(*_handRectTransform);
  // The hand is released before the event is raised. A subscriber may want to point with it at
  // once, and the service ignores a hand that is still pointing.
  StopPointing();
  OnActorMenuPopUpClosed().Raise();
}

// The coins-for-an-ad button.

void UITutorialPointAtDoubleCoinsAdButton::Describe(TypeBuilder<UITutorialPointAtDoubleCoinsAdButton>& type) {
  type.Base<UITutorialPointer>()
      .Field("_handler", &UITutorialPointAtDoubleCoinsAdButton::_handler, Required)
      .Field("_adButtonRectTransform", &UITutorialPointAtDoubleCoinsAdButton::_adButtonRectTransform);
}

void UITutorialPointAtDoubleCoinsAdButton::OnFirstFrame() {
  // With no rectangle assigned, the one on the handler's own object is the target.
  if (!_adButtonRectTransform) _adButtonRectTransform = _handler->GetComponent<RectTransform>();
  // With no double coins to offer, the hand is just hidden and nothing is subscribed.
  if (!WatchAdForCoins::ShouldGiveDoubleCoins()) {
    StopPointing();
    return;
  }
  // Watching the ad ends the hint.
  _handler->OnAdWatched.Subscribe(this, &UITutorialPointAtDoubleCoinsAdButton::StopPointing);
  PointAtButton();
}

void UITutorialPointAtDoubleCoinsAdButton::PointAtButton() { PointAt(_adButtonRectTransform); }

void UITutorialPointAtDoubleCoinsAdButton::StopPointing() { UITutorialPointer::StopPointing(); }

void UITutorialPointAtDoubleCoinsAdButton::OnDestroy() {
  if (_handler) _handler->OnAdWatched.UnsubscribeAll(this);
  if (_adButtonRectTransform) Tweens::Kill(_adButtonRectTransform->GetTransform());
  if (_handRectTransform) Tweens::Kill(*_handRectTransform);
  // The routine belongs to the pointing service and would go on moving the hand after this object
  // is destroyed.
  StopPointing();
}

// The development overlay.

void DebugParentsAndSortingGroups::Describe(TypeBuilder<DebugParentsAndSortingGroups>& type) {
  type.Base<Behaviour>()
      .Field("_transforms", &DebugParentsAndSortingGroups::_transforms)
      .Field("_label", &DebugParentsAndSortingGroups::_label, FromSelf | FromChildren | Required)
      .Field("_background", &DebugParentsAndSortingGroups::_background);
}

std::string DebugParentsAndSortingGroups::Label(const Transform& transform) {
  // Looks only at the transform's own object, so a group further up the hierarchy doesn't appear
  // and the entry reads NULL.
  const Ref<SortingGroup> group = transform.GetComponent<SortingGroup>();
  const std::string sorting =
      group ? fmt::format("{}, {}", group->GetSortingLayer().Name(), group->SortingOrder()) : "<i>NULL</i>";
  return fmt::format("<b>SORTING GROUP: {}     PATH: {}</b>", sorting, transform.GetGameObject().Path());
}

// Fills a picture with one colour, whose components must lie between 0 and 1 to fit a byte.
Ref<Picture> DebugParentsAndSortingGroups::MakeTexture(int width, int height, Color colour) {
  Bitmap pixels(width, height);
  // Premultiplied, as the engine keeps them.
  const std::array<std::uint8_t, 4> rgba{
      static_cast<std::uint8_t>(colour.r * colour.a * 255), static_cast<std::uint8_t>(colour.g * colour.a * 255),
      static_cast<std::uint8_t>(colour.b * colour.a * 255), static_cast<std::uint8_t>(colour.a * 255)};
  // Four bytes make a pixel, hence the step of 4.
  for (std::size_t i = 0; i < pixels.bytes.size(); i += 4) std::ranges::copy(rgba, pixels.bytes.begin() + i);
  return Picture::Create(Texture::Create(std::move(pixels)));
}

void DebugParentsAndSortingGroups::OnCreate() {
  if (_background) _background->SetPicture(MakeTexture(TextureWidth, TextureHeight, Color(0, 0, 0, 0.7f)));
  _label->SetColor(Color(1, 0.92f, 0.016f, 1));
}

void DebugParentsAndSortingGroups::OnLateFrame() {
  // Built anew each time, so a change of parent or sorting order shows without any event.
  std::string text;
  for (const auto& transform : _transforms) {
    if (!transform) continue;
    // The break goes before each entry but the first, so skipped transforms leave no blank lines:
    // of three with the second gone, two lines remain.
    if (!text.empty()) text += '\n';
    text += Label(*transform);
  }
  _label->SetText(text);
}

}  // namespace Game
