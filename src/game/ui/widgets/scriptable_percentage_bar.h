/*
 * Splits a progress bar into a base that listens to a float value asset and a derived bar that
 * shows the share as the fill of an image. Another kind of bar only has to implement the update,
 * which the base calls at creation and at each change.
 */
#pragma once

#include "engine/audio/mixer.h"
#include "engine/audio/sound_group.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/utility/values/scriptable_value.h"

namespace Game {

/// A bar that follows a value asset holding a share from 0 to 1.
class ScriptablePercentageBar : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ScriptablePercentageBar>& type);

 protected:
  void OnCreate() override;
  virtual void ScriptableValue_ValueChanged(Framework::Utility::IObservableValue<float>& value);
  // Also called from `OnCreate`, so an override can't count on an earlier share having been shown.
  virtual void UpdateProgress(float share) = 0;
  void PlayUpdateProgressSound();

  Engine::Ref<Framework::Utility::ScriptableFloatValue> scriptableValue;

 private:
  Engine::Ref<Engine::SoundGroup> _updateProgressSound;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;
};

class ScriptableImagePercentageBar : public ScriptablePercentageBar {
 public:
  static void Describe(Engine::TypeBuilder<ScriptableImagePercentageBar>& type);

 protected:
  void OnDestroy() override;
  void UpdateProgress(float share) override;

 private:
  Engine::Ref<Engine::Image> _progressBar;
  float _animationDuration = 2;
  Engine::Curve _ease{Engine::Ease::OutQuad};
};

}  // namespace Game
