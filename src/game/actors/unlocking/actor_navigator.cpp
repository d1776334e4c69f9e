/*
 * Keeps the list of pets and eggs the player owns, remembers which one is shown, and takes the
 * portrait and the camera to it. Unlock events rebuild the list and jump to the new entry, while
 * the arrows step round it. Both end in ShowEntry, which changes index, info, picture and camera
 * target together so that they agree. The portrait animation is static and takes its image and
 * scales as arguments, so it depends on no navigator state.
 */
#include "game/actors/unlocking/actor_navigator.h"

#include "engine/tween/tweens.h"
#include "game/actors/actor.h"
#include "game/actors/actor_manager.h"
#include "game/actors/camera_glide.h"
#include "game/actors/hatching/egg_info.h"
#include "game/actors/unlocking/unlock_actor.h"
#include "game/actors/walking/walking_controller.h"
#include "game/economy/possession_info.h"

namespace Game {

using namespace Engine;

namespace {

struct CurrentActorChanged : Event<> {};

}  // namespace

REGISTER_TYPE(ActorNavigator, "ActorNavigator");

void ActorNavigator::Describe(TypeBuilder<ActorNavigator>& type) {
  using Self = ActorNavigator;
  type.Base<Behaviour>()
      .Field("_actorNavigatorUITransform", &Self::_actorNavigatorUITransform, Required)
      .Field("_actorButton", &Self::_actorButton, Required)
      .Field("_leftButton", &Self::_leftButton, Required)
      .Field("_rightButton", &Self::_rightButton, Required)
      .Field("_actorImage", &Self::_actorImage, Required)
      .Field("_actorSpriteScale", &Self::_actorSpriteScale)
      .Field("_hatchSpriteScale", &Self::_hatchSpriteScale)
      .Field("_eggSpriteScale", &Self::_eggSpriteScale)
      .Field("_showActorNavigatorUIAnimationCurve", &Self::_showActorNavigatorUIAnimationCurve)
      .Field("_genericSound", &Self::_genericSound)
      .Field("_audioMixerGroup", &Self::_audioMixerGroup)
      .Property("CurrentID", [](Self& self) { return self._currentActorInfo ? self._currentActorInfo->ID : ""; });
}

Event<>& ActorNavigator::OnCurrentActorChanged() { return Service<CurrentActorChanged>(); }

void ActorNavigator::OnFirstFrame() {
  _actorButton->onClick.Subscribe(this, [this] {
    // While a glide is under way a press only makes the sound. Otherwise it brings the camera back
    // to the entry already shown.
    if (!_cameraMovementTween) ShowEntry(_currentIndex);
    PlaySound();
  });
  _leftButton->onClick.Subscribe(this, [this] { Step(-1); });
  _rightButton->onClick.Subscribe(this, [this] { Step(1); });
  UnlockActor::OnUnlockedHatch().Subscribe(this, &ActorNavigator::HandleUnlocked);
  UnlockActor::OnUnlockedActor().Subscribe(this, &ActorNavigator::HandleUnlocked);
  // Must come before Rebuild, which takes an active widget as already shown and would skip the
  // growing animation.
  _actorNavigatorUITransform->GetGameObject().SetActive(false);
  Rebuild();
  if (_validActorInfosArray.size() > 1) ShowEntry(0);
}

void ActorNavigator::Rebuild() {
  _validActorInfosArray = ActorManager::Instance()->ActorsInfos;
  // Either flag is enough to stay in the list. The order is the manager's, not that of unlocking,
  // so a new entry can shift the others: with A and C listed, unlocking B gives A, B, C and moves
  // C from index 1 to 2.
  std::erase_if(_validActorInfosArray, [](const Ref<ActorInfo>& info) {
    return !info->unlockHatchSavableBoolValue->Value() && !info->unlockSavableBoolValue->Value();
  });
  Transform& widget = *_actorNavigatorUITransform;
  // The list is up to date even on this early return; only the showing of the widget is skipped,
  // so later unlocks do not replay its animation.
  if (_validActorInfosArray.size() < 2 || widget.GetGameObject().ActiveInHierarchy()) return;
  Tweens::Kill(widget);
  widget.SetLocalScale(Vec3(0));
  widget.GetGameObject().SetActive(true);
  Tweens::Scale(widget, ShowActorNavigatorUIAnimationScale, ShowActorNavigatorUIAnimationDuration)
      .SetEase(_showActorNavigatorUIAnimationCurve);
}

void ActorNavigator::HandleUnlocked(UnlockActor& unlockActor) {
  Rebuild();
  // The search compares references, not IDs: the manager's list has to hold the very same info
  // object.
  const auto found = std::ranges::find(_validActorInfosArray, Ref(&unlockActor.Info()));
  if (found == _validActorInfosArray.end()) {
    return Log::Warning("Could not find {} in {} list!", unlockActor.Info().ActorName, GetType().ShortName());
  }
  ShowEntry(static_cast<int>(found - _validActorInfosArray.begin()));
}

void ActorNavigator::Step(int by) {
  const int count = static_cast<int>(_validActorInfosArray.size());
  // Adding the count keeps the left side of % from going negative. With 3 entries, a step of -1
  // from index 0 gives (0 - 1 + 3) % 3 = 2, and a step of 1 from index 2 gives 6 % 3 = 0. The list
  // must not be empty here.
  ShowEntry((_currentIndex + by + count) % count);
  PlaySound();
  // Raised after ShowEntry, so a listener that asks for CurrentActorInfo gets the new entry.
  OnCurrentActorChanged().Raise();
}

void ActorNavigator::ShowEntry(int index) {
  // An index out of range throws here, before info or index has changed.
  _currentActorInfo = _validActorInfosArray.at(index);
  _currentIndex = index;
  ChangeActorSprite();
  // The glide's own sound; a press adds its own to it.
  PlaySound();
  const Ref<Transform> target = ActorManager::Instance()->FindPetOrEgg(*_currentActorInfo);
  // With neither pet nor egg to be found, the camera goes to x = 0.
  _cameraMovementTween = GlideCameraTo(target ? target->Position().x : 0);
  // The camera glides to where the pet stands: a pet walking on would be under the buttons or out of view when it
  // arrives. It pauses as after any walk.
  if (const Ref<Actor> pet = target ? target->GetComponent<Actor>() : nullptr; pet && pet->IsOnFloor()) {
    pet->ActorAI->StopRoaming();
  }
}

void ActorNavigator::PlaySound() {
  if (_genericSound) _genericSound->Play(GetTransform(), _audioMixerGroup);
}

void ActorNavigator::ChangeActorSprite() {
  StartChangeActorSpriteAnimation(_actorImage, _currentActorInfo, _actorSpriteScale, _hatchSpriteScale, _eggSpriteScale,
                                  ChangeActorSpriteAnimationScale, ChangeActorShowAnimationDuration,
                                  ChangeActorHideAnimationDuration);
}

void ActorNavigator::StartChangeActorSpriteAnimation(Ref<Image> image, Ref<ActorInfo> info, float actorScale,
                                                     float hatchScale, float eggScale, float animationScale,
                                                     float showSeconds, float hideSeconds) {
  // Quick presses can come in the middle of a swap; two tweens must not pull at the same scale.
  Tweens::Kill(image->GetTransform());
  // The rest runs only once the image has shrunk, so the change of picture happens at its
  // smallest. Stage and portrait are read at that moment, not at the call. The lambda copies its
  // values because the parameters are gone by then.
  Tweens::Scale(image->GetTransform(), animationScale, hideSeconds).OnComplete(image.Get(), [=] {
    const LifeStage stage = StageOf(*info);
    const Ref<Picture> picture = PortraitOf(*info);
    const float scale = stage == LifeStage::Pet ? actorScale : stage == LifeStage::Hatchling ? hatchScale : eggScale;
    Transform& transform = image->GetTransform();
    Tweens::Kill(transform);
    // Each portrait has margins of its own, and its own pivot: grown by its kind's scale alone, a picture with wide
    // margins would look small and off centre, so it is fitted to its box and grows about its own pivot, which the
    // portraits (eggs too) have in their middle.
    image->SetPicture(picture);
    PossessionInfo::SetImagePivotAndPosition(*image);
    // The kind's scale is multiplied by the picture's own factor: a pet at 0.85 with a factor of
    // 1.2 grows to 1.02. Without a picture the factor is 1.
    const float fitted = scale * (picture ? PossessionInfo::FitFactor(*picture) : 1);
    transform.SetLocalScale(Vec3(animationScale));
    Tweens::Scale(transform, fitted, showSeconds);
  });
}

}  // namespace Game
