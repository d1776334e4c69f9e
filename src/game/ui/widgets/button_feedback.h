#pragma once

#include "engine/audio/mixer.h"
#include "engine/audio/sound_group.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"

namespace Game {

/// Answers a click with a bounce and a sound.
class ButtonFeedback : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ButtonFeedback>& type);

  Engine::Ref<Engine::Button> Button;
  /// What bounces when there is no button; its owner then calls `OnButtonClicked`.
  Engine::Ref<Engine::GameObject> ClickableObject;
  float AnimationDuration = 0.3f;
  /// One that returns to 0 brings the scale back.
  Engine::Curve AnimationCurve;
  Engine::Vec3 ButtonAnimationScale{3, 3, 3};
  /// The sound plays only if both are set.
  Engine::Ref<Engine::MixerGroup> AudioMixerGroup;
  Engine::Ref<Engine::SoundGroup> ButtonSound;
  Engine::WiredEvent<> OnButtonFinishedAnimation, OnButtonClick;

  void OnButtonClicked();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void PlaySound();

  Engine::Ref<Engine::SoundController> _soundController;
  Engine::Ref<Engine::Transform> _targetObject;
  Engine::Tween _bounce;
};

}  // namespace Game
