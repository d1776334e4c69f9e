/*
 * Registers the kinds of animation and the asset that holds them, and draws a random kind from one
 * of the asset's lists. A draw yields only a kind; its module is then looked up through the base
 * class, so a kind that is listed for an occasion also needs a module there. An empty list and a
 * kind without a module both end in a logged error and null.
 */
#include "game/actors/animation/actor_animation_info.h"

#include "engine/core/random.h"

namespace Game {

using namespace Engine;

// AnimationInfoBase looks for a clip by the name of the kind in `_namesakesOf`, so renaming a kind
// can cost it its animation.
REGISTER_ENUM(ActorAnimationType, "ActorAnimationType", Idle, Walk, Sleep, Cuddle, TouchShoulders, Happy, Lovely1,
              Front, Side, Blink, Eating, Hold, Sleepy, SuccessHatch, LevelUp, Poop1, Jump, EatWaiting, EatHold,
              EatHoldIdle, Sad, InAir, Evolve, Bloat, Burp, Cute1, Cute2, Cute3, Cute4, Hi, Poop2, Poop3, Poop4, Run,
              WalkBumb, WalkFart, Dizzy, Hurt, DancePad, DrumSet, Lovely2, Xylophone1, Xylophone2, EatingSpicy,
              EatingCold, EatingDelicious, EatingLove, EatingSour, EatingSweet, EatingYucky, EatingFull, Digging,
              Splatter, Smelling, Drinking1, Drinking2, EatingSweet2);
REGISTER_TYPE(ActorAnimationInfo, "ActorAnimationInfo");

void ActorAnimationInfo::Describe(TypeBuilder<ActorAnimationInfo>& type) {
  type.Base<AnimationInfoBase>()
      .Field("_interactionAnimations", &ActorAnimationInfo::_interactionAnimations)
      .Field("_cuteAnimations", &ActorAnimationInfo::_cuteAnimations)
      .Field("_poopAnimations", &ActorAnimationInfo::_poopAnimations)
      .Field("_spamTapAnimations", &ActorAnimationInfo::_spamTapAnimations)
      .Field("_stopWalkingNonLoopingAnimations", &ActorAnimationInfo::_stopWalkingNonLoopingAnimations)
      .Field("_xylophoneAnimations", &ActorAnimationInfo::_xylophoneAnimations)
      .Field("_hitAnimations", &ActorAnimationInfo::_hitAnimations)
      .Field("_shopCuteAnimations", &ActorAnimationInfo::_shopCuteAnimations);
}

const ActorAnimationInfo::AnimationModule* ActorAnimationInfo::Draw(const Kinds& kinds) const {
  // Relies on Range leaving out its upper bound: with three kinds the index is 0, 1 or 2. A kind
  // that is listed twice is drawn twice as often.
  if (!kinds.empty()) return GetAnimationModule(kinds[Random::Range(0, static_cast<int>(kinds.size()))]);
  Log::Error("{} has an empty list of animations to draw from", Name());
  return nullptr;
}

}  // namespace Game
