#pragma once

#include "engine/audio/sound_group.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "game/actors/actor_info.h"

namespace Game {

class UnlockActor;

/// A portrait between two arrows that takes the camera from one pet or egg to the next. It shows from the second on.
class ActorNavigator : public Engine::Behaviour {
 public:
  static constexpr float ChangeActorHideAnimationDuration = 0.05f, ChangeActorShowAnimationDuration = 0.1f;
  static constexpr float ChangeActorSpriteAnimationScale = 0.5f;
  static constexpr float ShowActorNavigatorUIAnimationDuration = 0.3f, ShowActorNavigatorUIAnimationScale = 1;

  static void Describe(Engine::TypeBuilder<ActorNavigator>& type);
  static Engine::Ref<ActorNavigator> Instance() { return _instance; }
  static Engine::Ref<ActorInfo> CurrentActorInfo() { return _instance->_currentActorInfo; }
  /// After an arrow was pressed.
  static Engine::Event<>& OnCurrentActorChanged();
  /// Shrinks any image to `animationScale`, and grows it again as the pet's portrait, to the scale for its stage.
  static void StartChangeActorSpriteAnimation(Engine::Ref<Engine::Image> image, Engine::Ref<ActorInfo> info,
                                              float actorScale, float hatchScale, float eggScale, float animationScale,
                                              float showSeconds, float hideSeconds);

  void ChangeActorSprite();

 private:
  void OnCreate() override { _instance = this; }
  void OnFirstFrame() override;
  void Rebuild();
  void ShowEntry(int index);
  void Step(int by);
  void HandleUnlocked(UnlockActor& unlockActor);
  void PlaySound();

  static inline Engine::Ref<ActorNavigator> _instance;

  Engine::Ref<Engine::Transform> _actorNavigatorUITransform;
  Engine::Ref<Engine::Button> _actorButton, _leftButton, _rightButton;
  Engine::Ref<Engine::Image> _actorImage;
  float _actorSpriteScale = 0.85f, _hatchSpriteScale = 0.95f, _eggSpriteScale = 0.7f;
  Engine::Curve _showActorNavigatorUIAnimationCurve{Engine::Ease::Linear};
  Engine::Ref<Engine::SoundGroup> _genericSound;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;

  /// The pets that are owned, hatched or not.
  std::vector<Engine::Ref<ActorInfo>> _validActorInfosArray;
  Engine::Ref<ActorInfo> _currentActorInfo;
  int _currentIndex = 0;
  Engine::Tween _cameraMovementTween;
};

}  // namespace Game
