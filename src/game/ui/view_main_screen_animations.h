#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/audio/sound_group.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/curve.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "framework/utility/values/savable_value.h"
#include "game/ui/widgets/generic_hollek_sky_animation.h"

namespace Game {

/// The title screen: a splash picture, the sky and logo, six pets that pop in one after another, the start and options
/// buttons, and two eggs that hatch after four taps. On the very first launch it starts the game by itself.
class ViewMainScreenAnimations : public Engine::Behaviour {
 public:
  static constexpr float START_PLAYING_ANIMATIONS_DELAY = 2;
  static constexpr float ADULT_JUMP_Y_OFFSET = 3;
  static constexpr float ADULT_UPWARDS_DURATION = 0.5f, ADULT_DOWNWARDS_DURATION = 0.5f;
  static constexpr std::string_view HORSE_FIRST_BOOL = "First", BUTTONS_FIRST_TRIGGER = "First";
  static constexpr float MUSIC_VOLUME_FADE_DURATION = 1, UNMUTE_MUSIC_DELAY = 1.5f;
  static constexpr int RequiredTaps = 4;
  /// Between one pet's entrance and the next.
  static constexpr float CharacterInterval = 0.15f;

  struct SkeletonStruct {
    static void Describe(Engine::TypeBuilder<SkeletonStruct>& type);

    Engine::Ref<Engine::Skeleton> Skeleton;
    Engine::AnimationReference AnimationIntro, AnimationIdle;
    /// What is shown and hidden: the skeleton's parent.
    Engine::GameObject& Shown() const;
  };

  struct EggAdultSkins {
    static void Describe(Engine::TypeBuilder<EggAdultSkins>& type);

    std::string EggSkin, AdultSkin;
  };

  static void Describe(Engine::TypeBuilder<ViewMainScreenAnimations>& type);

  void StartPlayingAnimations();
  void PlayVostrelAnimations();
  void StartSkeletons();
  void StopSkeletons();
  void UnmuteMusic();
  void SetRandomSkins();
  void LeftEggButton_OnClick() { TapEgg(_left); }
  void RightEggButton_OnClick() { TapEgg(_right); }
  void PlayHatchCrackAnimation(int taps, SkeletonStruct& entry);
  static Engine::TrackEntryPtr SetAnimationState(SkeletonStruct& entry, int trackIndex, const std::string& name,
                                                 bool loop, float timeScale);
  void CrossPromoCornerShown(bool shown);
  void CrossPromoHorizontalShown(bool shown);

  int LeftEggTaps() const { return _left.taps; }
  int RightEggTaps() const { return _right.taps; }
  bool LeftEggHatched() const { return _left.evolved; }
  bool RightEggHatched() const { return _right.evolved; }

 private:
  /// One of the two eggs, and the pet that comes out of it.
  struct Egg {
    static void Describe(Engine::TypeBuilder<Egg>& type);

    SkeletonStruct egg, adult;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::ParticleSystem> particles;
    bool evolved = false;
    int taps = 0;
    bool hatching = false;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

  Engine::Routine PlaySplashScreenAndGenericSkyAnimations();
  Engine::Routine FirstSequence();
  Engine::Routine DelayedForcedStart();
  Engine::Routine Hatch(Egg& egg);
  void TapEgg(Egg& egg);
  void Listen(Egg& egg, bool listen);
  void FadeSplashOut();
  void PlaySound(const Engine::Ref<Engine::SoundGroup>& sound) const;

  Engine::Vec3 _adultStartScale{0.8f, 0.8f, 0.8f}, _adultEndScale{1.2f, 1.2f, 1.2f};
  bool _doEggs = true;
  bool _doLongAnimation = true;
  Engine::Ref<GenericHollekSkyAnimation> _genericSkyAnimation;
  /// In the order they come in.
  std::vector<SkeletonStruct> _characters;
  Egg _left, _right;
  Engine::Ref<Engine::GameObject> _container, _startButton, _optionsButton;
  Engine::Ref<Engine::Animator> _horseAnimator, _startButtonAnimator, _optionsButtonAnimator;
  Engine::Curve _adultJumpAnimationCurve, _adultScaleAnimationCurve;
  std::vector<EggAdultSkins> EggAdultSkinPossibilities;
  float VostrelAnimationsDelay = 1;
  Engine::Ref<Engine::Image> SplashScreen;
  float SplashScreenFadeDuration = 0.5f;
  float SplashScreenDelay = 2;
  Engine::Ref<Engine::SoundGroup> HollekSound, _eggCrackSound, _levelUpSound;
  Engine::Ref<Engine::MixerGroup> AudioMixerGroup;
  Engine::Ref<Framework::SavableBoolValue> ClickedStartFirstTime;

  bool _first = true;
  bool _startedPlayingAnimations = false;
  /// The intro has silenced the music and not yet brought it back.
  bool _mutedMusic = false;
};

/// Switches a jumping pet between its rising and falling looks; the jump itself is an animator's.
class ViewMainScreenJumpingActorAnimation : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ViewMainScreenJumpingActorAnimation>& type);

  void SetGoingUpAnimation() { Play(_goingUpAnimation); }
  void SetGoingDownAnimation() { Play(_goingDownAnimation); }

 private:
  void Play(const Engine::AnimationReference& animation) const {
    if (animation) _skeletonAnimation->Play(0, animation, true);
  }

  Engine::Ref<Engine::Skeleton> _skeletonAnimation;
  Engine::AnimationReference _goingUpAnimation, _goingDownAnimation;
};

}  // namespace Game
