/*
 * Runs two props of a hatching egg: an icon bubble and a milk bottle. Showing either one first
 * kills the tweens that the previous call left running and resets the scale, and only then starts
 * new ones, so repeated calls don't add up. The bubble can hide itself through a delayed call,
 * while the bottle loops until it is stopped.
 */
#include "game/actors/hatching/actor_hatch_props.h"

#include "engine/tween/tweens.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(ActorHatchStates, "ActorHatchStates");
REGISTER_TYPE(ActorHatchMilkBottle, "ActorHatchMilkBottle");

void ActorHatchStates::Describe(TypeBuilder<ActorHatchStates>& type) {
  using Self = ActorHatchStates;
  type.Base<Behaviour>()
      .Field("_loveState", &Self::_loveState, Required)
      .Field("_hungryState", &Self::_hungryState, Required)
      .Field("_levelUpState", &Self::_levelUpState, Required)
      .Field("_happyState", &Self::_happyState, Required)
      .Field("_UI", &Self::_ui, Required)
      .Field("_UIIcon", &Self::_uiIcon, Required)
      .Field("_bubbleCurve", &Self::_bubbleCurve)
      .Method("HideStateUI", &Self::HideStateUI)
      .Method("ShowLovelyState", &Self::ShowLovelyState);
}

void ActorHatchStates::ShowStateUI(Ref<ActorStateInfo> icon, bool hide, float delay) {
  _uiIcon->SetPicture(icon->icon);
  _ui->SetActive(true);
  if (hide) {
    // An earlier hide that is still pending would cut this icon's time short. The call goes by the
    // name registered in Describe.
    CancelCalls("HideStateUI");
    CallLater("HideStateUI", delay);
  }
  Transform& bubble = _ui->GetTransform();
  Tweens::Kill(bubble);
  // A killed tween can leave the bubble partly scaled, so the next one starts again from 1.
  bubble.SetLocalScale(Vec3(1));
  // The level-up icon keeps pulsing after 0.7 seconds at rest; other icons get a single
  // half-second tween.
  if (icon == _levelUpState) {
    Tweens::Scale(bubble, 1.2f, 1).SetDelay(0.7f).SetEase(_bubbleCurve).SetLoops(Tween::Forever);
  } else {
    Tweens::Scale(bubble, 1.1f, 0.5f).SetEase(_bubbleCurve);
  }
}

void ActorHatchMilkBottle::Describe(TypeBuilder<ActorHatchMilkBottle>& type) {
  using Self = ActorHatchMilkBottle;
  type.Base<Behaviour>()
      .Field("_milkBottleHolderTransform", &Self::_milkBottleHolderTransform, Required)
      .Field("_milkBottleXAnimationCurve", &Self::_milkBottleXAnimationCurve)
      .Field("_milkBottleYAnimationCurve", &Self::_milkBottleYAnimationCurve)
      .Field("_drinkingMilkSound", &Self::_drinkingMilkSound)
      .Field("_audioMixerGroup", &Self::_audioMixerGroup)
      .Method("StopMilkBottleAnimation", &Self::StopMilkBottleAnimation);
}

void ActorHatchMilkBottle::OnFirstFrame() {
  _milkBottleOriginalScale = _milkBottleHolderTransform->LocalScale();
  _milkBottleHolderTransform->GetGameObject().SetActive(false);
}

void ActorHatchMilkBottle::PlayMilkBottleAnimation() {
  // Restoring the original scale first keeps the targets below fixed: from an x of 1 each call
  // aims at 1.2, where a restart from a stretched 1.2 would aim at 1.44.
  StopMilkBottleAnimation();
  Transform& bottle = *_milkBottleHolderTransform;
  bottle.GetGameObject().SetActive(true);
  Tweens::ScaleX(bottle, bottle.LocalScale().x * MilkBottleXRescale, MilkBottleAnimationDuration)
      .SetEase(_milkBottleXAnimationCurve)
      .SetLoops(Tween::Forever);
  Tweens::ScaleY(bottle, bottle.LocalScale().y * MilkBottleYRescale, MilkBottleAnimationDuration)
      .SetEase(_milkBottleYAnimationCurve)
      .SetLoops(Tween::Forever);
  if (_drinkingMilkSound) _sound = _drinkingMilkSound->Play(GetTransform(), _audioMixerGroup);
}

void ActorHatchMilkBottle::StopMilkBottleAnimation() {
  _milkBottleHolderTransform->GetGameObject().SetActive(false);
  // Ends both the x and the y tween. It comes before the scale is reset, or they could write over
  // it.
  Tweens::Kill(_milkBottleHolderTransform);
  _milkBottleHolderTransform->SetLocalScale(_milkBottleOriginalScale);
  if (_sound) _sound->Stop();
}

}  // namespace Game
