#include "game/ui/widgets/button_feedback.h"

#include "engine/tween/tweens.h"
#include "engine/ui/pointers.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(ButtonFeedback, "ButtonFeedback");

void ButtonFeedback::Describe(TypeBuilder<ButtonFeedback>& type) {
  type.Base<Behaviour>()
      .Field("Button", &ButtonFeedback::Button, FromSelf)
      .Field("ClickableObject", &ButtonFeedback::ClickableObject)
      .Field("AnimationDuration", &ButtonFeedback::AnimationDuration)
      .Field("AnimationCurve", &ButtonFeedback::AnimationCurve)
      .Field("ButtonAnimationScale", &ButtonFeedback::ButtonAnimationScale)
      .Field("AudioMixerGroup", &ButtonFeedback::AudioMixerGroup)
      .Field("ButtonSound", &ButtonFeedback::ButtonSound)
      .Field("OnButtonFinishedAnimation", &ButtonFeedback::OnButtonFinishedAnimation)
      .Field("OnButtonClick", &ButtonFeedback::OnButtonClick)
      .Method("OnButtonClicked", &ButtonFeedback::OnButtonClicked);
}

void ButtonFeedback::OnCreate() {
  if (Button) {
    _targetObject = &Button->GetTransform();
    Button->onClick.Subscribe(this, &ButtonFeedback::OnButtonClicked);
  } else if (ClickableObject) {
    _targetObject = &ClickableObject->GetTransform();
  }
}

void ButtonFeedback::OnDestroy() { Tweens::Kill(_targetObject); }

void ButtonFeedback::OnButtonClicked() {
  OnButtonClick.Raise();
  PlaySound();
  if (!_targetObject) return;
  // A bounce that began in the middle of another would come to rest there, and the button would grow.
  _bounce.Complete();
  _bounce = Tweens::Scale(*_targetObject, ButtonAnimationScale, AnimationDuration)
                .SetEase(AnimationCurve)
                .OnComplete(this, [this] {
                  // A press whose bounce outlasts the moment the UI's touches were held, as the car leaves, would
                  // open its game or scene behind the car: it is let go, as the touches are.
                  if (Service<Pointers>().Enabled()) OnButtonFinishedAnimation.Raise();
                });
}

void ButtonFeedback::PlaySound() {
  if (!ButtonSound || !AudioMixerGroup) return;
  const Ref<SoundController> sound = ButtonSound->Play(GetTransform(), AudioMixerGroup);
  if (!sound) return Log::Warning("ButtonFeedback The sound controller of {} is not initialized.", Path());
  if (!sound->Loop()) return;
  if (_soundController) _soundController->Stop();
  _soundController = sound;
}

}  // namespace Game
