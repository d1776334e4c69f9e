/*
 * Names the kinds of animation that a pet can play, and groups some of them by occasion. Each
 * public getter hands its own list to Draw, which picks one kind and returns its module from the
 * base class. No draw is remembered, so the same kind can come up twice in a row.
 */
#pragma once

#include "game/actors/animation/animation_info_base.h"

namespace Game {

// clang-format off
enum class ActorAnimationType {
  // The first number of each row pins the values. A kind slipped into this row would push Blink to
  // 10, the value of Eating, and the compiler would accept it; new kinds belong after
  // EatingSweet2.
  Idle = 0, Walk, Sleep, Cuddle, TouchShoulders, Happy, Lovely1, Front, Side, Blink,
  Eating = 10, Hold, Sleepy, SuccessHatch, LevelUp, Poop1, Jump, EatWaiting, EatHold, EatHoldIdle,
  Sad = 20, InAir, Evolve, Bloat, Burp, Cute1, Cute2, Cute3, Cute4, Hi,
  Poop2 = 30, Poop3, Poop4, Run, WalkBumb, WalkFart, Dizzy, Hurt, DancePad, DrumSet,
  Lovely2 = 40, Xylophone1, Xylophone2, EatingSpicy, EatingCold, EatingDelicious, EatingLove, EatingSour, EatingSweet,
  EatingYucky,
  EatingFull = 50, Digging, Splatter, Smelling, Drinking1, Drinking2, EatingSweet2,
};
// clang-format on

/// The animations of one form of the pets, and the lists from which one is drawn at random for an occasion.
class ActorAnimationInfo : public AnimationInfoBase<ActorAnimationType> {
 public:
  static void Describe(Engine::TypeBuilder<ActorAnimationInfo>& type);

  // Null, and logged, only if content is at fault.
  const AnimationModule* GetInteractionAnimationModule() const { return Draw(_interactionAnimations); }
  const AnimationModule* GetCuteAnimationModule() const { return Draw(_cuteAnimations); }
  const AnimationModule* GetPoopAnimationModule() const { return Draw(_poopAnimations); }
  const AnimationModule* GetSpamTapAnimationModule() const { return Draw(_spamTapAnimations); }
  const AnimationModule* GetStopWalkingNonLoopingModule() const { return Draw(_stopWalkingNonLoopingAnimations); }
  const AnimationModule* GetXylophoneAnimationModule() const { return Draw(_xylophoneAnimations); }
  const AnimationModule* GetHitAnimationModule() const { return Draw(_hitAnimations); }
  const AnimationModule* GetShopCuteAnimations() const { return Draw(_shopCuteAnimations); }

 private:
  using Kinds = std::vector<ActorAnimationType>;

  // The result points into the asset's own list of modules, so it must not be kept beyond the
  // asset.
  const AnimationModule* Draw(const Kinds& kinds) const;

  // These hold kinds, not clips, so one kind can serve several occasions.
  Kinds _interactionAnimations, _cuteAnimations, _poopAnimations, _spamTapAnimations;
  Kinds _stopWalkingNonLoopingAnimations, _xylophoneAnimations, _hitAnimations, _shopCuteAnimations;
};

}  // namespace Game
