/*
 * Plays a pet's animations on its skeleton and matches them to its walking. SetState is the one
 * way to the skeleton: it looks the kind up, tells the listeners, remembers the kind and plays it
 * on track 0. The walking controller's events call it, with Walk or Run at the start and a pose
 * drawn by chance at the stop. A second behaviour hides and shows the pet's graphics as its
 * renderer leaves and enters view.
 */
#include "game/actors/animation/actor_animator.h"

#include "engine/core/random.h"
#include "game/actors/actor.h"
#include "game/actors/walking/walking_controller.h"

namespace Game {

using namespace Engine;
using enum ActorAnimationType;

namespace {

// A kind that is missing here plays once, so a new kind that should repeat has to be added.
bool Loops(ActorAnimationType type) {
  constexpr std::array looping{Idle, Walk, Run, Sleep, Blink, Hold, Sleepy, Sad, Cute1, Cute2, Cute3, Cute4, Digging};
  return std::find(looping.begin(), looping.end(), type) != looping.end();
}

// With 25, the draws 0 to 24 out of 0 to 99 succeed.
bool Chance(int percent) { return Random::Range(0, 100) < percent; }

}  // namespace

REGISTER_TYPE(ActorAnimator, "ActorAnimator");
REGISTER_TYPE(ActorAnimatorDisabler, "ActorAnimatorDisabler");

void ActorAnimator::Describe(TypeBuilder<ActorAnimator>& type) {
  type.Base<Behaviour>()
      .Field("_actor", &ActorAnimator::_actor, FromSelf | Required)
      .Field("_skeletonAnimation", &ActorAnimator::_skeletonAnimation, FromChildren | Required)
      .Field("_animationInfo", &ActorAnimator::_animationInfo, Required)
      .Field("_actorBones", &ActorAnimator::_actorBones, FromSelf | Required)
      .Field("_skeletonRenderSeparator", &ActorAnimator::_skeletonRenderSeparator, FromChildren)
      .Property("PreviousActorAnimationType", &ActorAnimator::PreviousActorAnimationType)
      .Method("SetState", [](ActorAnimator& animator, ActorAnimationType kind) { animator.SetState(kind); });
}

void ActorAnimator::OnCreate() {
  _actor->ActorAI->onStartRoaming.Subscribe(this, &ActorAnimator::HandleStartRoaming);
  _actor->ActorAI->onStopRoaming.Subscribe(this, &ActorAnimator::HandleStopRoaming);
}

TrackEntryPtr ActorAnimator::SetState(ActorAnimationType type) {
  const AnimationReference animation = GetAnimationAsset(type);
  if (!animation) return nullptr;
  // Raised before `_previous` changes, so a listener can still read the kind that is being
  // replaced.
  OnSetAnimation.Raise(type);
  _previous = type;
  TrackEntryPtr entry = _skeletonAnimation->Play(0, animation, Loops(type));
  // The speed is read once, so a later change of WalkingSpeed shows only after the next SetState.
  if (entry && type == Walk) entry->timeScale = _actor->ActorAI->WalkingSpeed;
  if (entry && type == Run) entry->timeScale = RunAnimationTimeScale;
  return entry;
}

void ActorAnimator::PlayNonLoopingAnimation(ActorAnimationType type, ActorAnimationType following) {
  if (const TrackEntryPtr entry = SetState(type)) {
    // Tied to the end of this entry and not to a timer, so the length and speed of the clip need
    // not be known.
    entry->OnComplete.Subscribe(this, [this, following] { SetState(following); });
  } else {
    // Without a clip there is no end to wait for, and the pet would stay in its old animation.
    SetState(following);
  }
}

void ActorAnimator::HandleStartRoaming() { SetState(_actor->ActorAI->IsRunning ? Run : Walk); }

void ActorAnimator::HandleStopRoaming() {
  if (!_actor->IsActiveAndEnabled() || _actor->InSocket()) return;
  // The second chance is only rolled when the first fails: 25 percent get a cute animation, 30
  // percent of the other 75, which is 22.5, a brief one, and the remaining 52.5 Idle.
  if (_actor->InHand()) {
    SetState(Hold);
    OnIsHeld.Raise();
  } else if (Chance(PLAY_CUTE_ANIMATION_CHANCE)) {
    if (const auto* cute = _animationInfo->GetCuteAnimationModule()) SetState(cute->Type);
  } else if (Chance(PLAY_NON_LOOPING_ANIMATION_CHANCE)) {
    if (const auto* brief = _animationInfo->GetStopWalkingNonLoopingModule())
      PlayNonLoopingAnimation(brief->Type, Idle);
  } else {
    SetState(Idle);
  }
}

void ActorAnimatorDisabler::Describe(TypeBuilder<ActorAnimatorDisabler>& type) {
  type.Base<Behaviour>().Field("actor", &ActorAnimatorDisabler::actor, FromParents | Required);
}

// Has no conditions, unlike hiding, so a pet that was hidden before it entered a socket still
// reappears.
void ActorAnimatorDisabler::OnBecameVisible() { actor->GraphicsTransform()->GetGameObject().SetActive(true); }

void ActorAnimatorDisabler::OnBecameInvisible() {
  if (actor->IsActiveAndEnabled() && !actor->InSocket()) actor->GraphicsTransform()->GetGameObject().SetActive(false);
}

}  // namespace Game
