#pragma once

#include "engine/audio/sound_group.h"
#include "engine/render/picture.h"
#include "engine/tween/curve.h"

namespace Game {

/// Flies reward icons, one after another, along a curve. It only shows a reward: its caller pays it.
///
/// Delays are in milliseconds. Runs may overlap; each task ends after `OnAnimationEnd`, or never if this is destroyed.
class FuelAnimation : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<FuelAnimation>& type);

  Engine::Event<> OnAnimationEnd;

  Engine::Task<> StartAnimation(int fuelCoinsNumber, int startDelay, int actionDelay) {
    return StartAnimation(fuelCoinsNumber, startDelay, actionDelay, _startLocationTransform);
  }
  Engine::Task<> StartAnimation(int fuelCoinsNumber, int startDelay, int actionDelay,
                                Engine::Ref<Engine::Transform> start);
  /// Later runs keep the picture.
  Engine::Task<> StartAnimation(int fuelCoinsNumber, Engine::Ref<Engine::Transform> start,
                                Engine::Ref<Engine::Picture> objectSprite, int startDelay, int actionDelay);
  /// Later runs keep the two ends and the template.
  void StartAnimationCurve(int objNumber, Engine::Transform& start, Engine::Transform& end, Engine::GameObject& objType,
                           int startDelay, int actionDelay);

 private:
  void OnFocus(bool focused) override;
  void OnDisable() override { DestroyIcons(); }
  void OnDestroy() override { DestroyIcons(); }
  void Launch(Engine::Vec3 from, const std::vector<Engine::Vec3>& path);
  void DestroyIcons();

  Engine::Curve _animationCurve;
  Engine::Ref<Engine::Transform> _endLocationTransform, _startLocationTransform, _curveTransform, _parentTransform;
  Engine::Ref<Engine::GameObject> _objectType;
  /// Of one flight, in seconds.
  float _animationDuration = 1;
  Engine::Ref<Engine::SoundGroup> _rewardSound;
  Engine::Ref<Engine::MixerGroup> _uiAudioMixerGroup;
  /// Put on the icons rather than on the template, which others share.
  Engine::Ref<Engine::Picture> _picture;
  std::vector<Engine::Ref<Engine::GameObject>> _icons;
};

}  // namespace Game
