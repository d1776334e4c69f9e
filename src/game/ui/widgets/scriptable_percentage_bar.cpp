/*
 * Makes a bar follow a float value. The base class listens to the value and hands each new share
 * to a virtual update, which the image version answers by playing the sound and tweening its fill.
 * The first update runs at creation, so the bar heads for the current value before any change is
 * announced.
 */
#include "game/ui/widgets/scriptable_percentage_bar.h"

#include "engine/tween/tweens.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(ScriptablePercentageBar, "ScriptablePercentageBar");
REGISTER_TYPE(ScriptableImagePercentageBar, "ScriptableImagePercentageBar");

void ScriptablePercentageBar::Describe(TypeBuilder<ScriptablePercentageBar>& type) {
  type.Base<Behaviour>()
      .Field("scriptableValue", &ScriptablePercentageBar::scriptableValue, Required)
      .Field("_updateProgressSound", &ScriptablePercentageBar::_updateProgressSound)
      .Field("_audioMixerGroup", &ScriptablePercentageBar::_audioMixerGroup);
}

void ScriptablePercentageBar::OnCreate() {
  // Goes through the virtual update, so the image bar plays its sound here too and sweeps to the
  // starting share over `_animationDuration`.
  UpdateProgress(scriptableValue->Value());
  scriptableValue->ValueChanged.Subscribe(this, &ScriptablePercentageBar::ScriptableValue_ValueChanged);
}

void ScriptablePercentageBar::ScriptableValue_ValueChanged(Framework::Utility::IObservableValue<float>& value) {
  UpdateProgress(value.Value());
}

void ScriptablePercentageBar::PlayUpdateProgressSound() {
  if (_updateProgressSound) _updateProgressSound->Play(GetTransform(), _audioMixerGroup);
}

void ScriptableImagePercentageBar::Describe(TypeBuilder<ScriptableImagePercentageBar>& type) {
  type.Base<ScriptablePercentageBar>()
      .Field("_progressBar", &ScriptableImagePercentageBar::_progressBar, FromSelf | Required)
      .Field("_animationDuration", &ScriptableImagePercentageBar::_animationDuration)
      .Field("_ease", &ScriptableImagePercentageBar::_ease);
}

// The fill tween can outlast the bar, by up to 2 s at the default duration, and would go on
// writing to the image.
void ScriptableImagePercentageBar::OnDestroy() { Tweens::Kill(_progressBar); }

void ScriptableImagePercentageBar::UpdateProgress(float share) {
  PlayUpdateProgressSound();
  Tweens::Fill(*_progressBar, share, _animationDuration).SetEase(_ease);
}

}  // namespace Game
