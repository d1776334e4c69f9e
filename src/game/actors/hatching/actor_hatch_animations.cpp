/*
 * Turns the events of ActorHatch into animations, sounds, state icons and particles, and sets the
 * pace of feeding with delayed calls. An opened egg wakes, asks for milk, drinks, and sleeps until
 * it asks again; once it has had enough it waits for the last tap. Delayed calls are cancelled by
 * name, so a string given to CallLater must match the one given to CancelCalls. Jumps chain
 * through tween completions instead, and end when the egg no longer waits for taps.
 */
#include "game/actors/hatching/actor_hatch_animations.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "game/actors/camera_glide.h"
#include "game/actors/hatching/actor_hatch.h"
#include "game/ui/ui_views_handler.h"

namespace Game {

using namespace Engine;
using Kind = EggAnimationType;

REGISTER_ENUM(EggAnimationType, "EggAnimationType", UncrackedEggIdle, JumpingEgg, EggCrack1, CrackedEgg, CrackedEggIdle,
              MilkDemand, DrinkingMilk, LevelUp, Sleep1, Sleep2, Sleep3, EggCrack2, EggCrack3, EggCrack4);
REGISTER_TYPE(EggAnimationInfo, "EggAnimationInfo");
REGISTER_TYPE(ActorHatchAnimations, "ActorHatchAnimations");

void EggAnimationInfo::Describe(TypeBuilder<EggAnimationInfo>& type) {
  type.Base<AnimationInfoBase<Kind>>().Field("_sleepAnimations", &EggAnimationInfo::_sleepAnimations);
}

// Gives null when no sleep animations are listed, and the caller then leaves the current animation
// alone.
auto EggAnimationInfo::GetSleepAnimationModule() const -> const AnimationModule* {
  if (_sleepAnimations.empty()) return nullptr;
  return GetAnimationModule(_sleepAnimations[Random::Range(0, static_cast<int>(_sleepAnimations.size()))]);
}

void ActorHatchAnimations::Describe(TypeBuilder<ActorHatchAnimations>& type) {
  using Self = ActorHatchAnimations;
  type.Base<Behaviour>()
      .Field("_actorObject", &Self::_actorObject)
      .Field("_actorHatch", &Self::_actorHatch, FromChildren | Required)
      .Field("_actorHatchStates", &Self::_actorHatchStates, FromChildren | Required)
      .Field("_actorHatchMilkBottle", &Self::_actorHatchMilkBottle, FromChildren | Required)
      .Field("_skeletonAnimation", &Self::_skeletonAnimation, FromChildren | Required)
      .Field("_animationInfo", &Self::_animationInfo, Required)
      .Field("_psHatchling", &Self::_psHatchling, FromChildren | Required)
      .Field("_psReady", &Self::_psReady, Required)
      .Field("_psAdult", &Self::_psAdult, Required)
      .Field("_jumpingCurve", &Self::_jumpingCurve)
      .Field("_squashyCurve", &Self::_squashyCurve)
      .Field("_audioMixerGroup", &Self::_audioMixerGroup)
      .Field("_crackSound", &Self::_crackSound)
      .Field("_hatchRevealSound", &Self::_hatchRevealSound)
      .Field("_jumpSound", &Self::_jumpSound)
      .Field("_lovelySound", &Self::_lovelySound)
      .Field("_happySound", &Self::_happySound, Required);
}

void ActorHatchAnimations::OnCreate() {
  using Self = ActorHatchAnimations;
  // Taken before any jump has moved or squashed the egg, since each reset returns to these values.
  _originalSkeletonLocalPosition = _skeletonAnimation->GetTransform().LocalPosition();
  _originalSkeletonLocalScale = _skeletonAnimation->GetTransform().LocalScale();
  const auto rest = [this] { SetAnimationState(Kind::UncrackedEggIdle); };
  _actorHatch->OnSetToTimerRunningState.Subscribe(this, rest);
  _actorHatch->OnSetToWaitForTapsState.Subscribe(this, rest);
  _actorHatch->OnSetToWaitForTapsState.Subscribe(this, &Self::Jump);
  // Brings only the jump, as the idle animation already loops from the countdown.
  _actorHatch->OnHatchEgg.Subscribe(this, &Self::Jump);
  _actorHatch->OnReadyToCrack.Subscribe(this, &Self::Crack);
  _actorHatch->OnSetToWaitForFeedState.Subscribe(this, &Self::Open);
  _actorHatch->OnAskForFood.Subscribe(this, &Self::Ask);
  _actorHatch->OnFeed.Subscribe(this, &Self::Drink);
  _actorHatch->OnReadyToLevelUp.Subscribe(this, &Self::BeginLevelUp);
}

void ActorHatchAnimations::SetAnimationState(Kind type) {
  // Other kinds play once, so whoever starts them has to schedule what follows. A kind without an
  // asset leaves the current animation running.
  const bool loop = type == Kind::UncrackedEggIdle || type == Kind::CrackedEggIdle || type == Kind::MilkDemand ||
                    type == Kind::DrinkingMilk;
  if (const AnimationReference asset = _animationInfo->GetAnimationAsset(type))
    _skeletonAnimation->Play(0, asset, loop);
}

float ActorHatchAnimations::LengthOf(Kind type) const { return _animationInfo->GetAnimationAsset(type).Duration(); }

void ActorHatchAnimations::Play(Ref<SoundGroup> sound) {
  if (sound) sound->Play(GetTransform(), _audioMixerGroup);
}

void ActorHatchAnimations::ResetHatchLocalPositionAndScale() {
  Transform& egg = _skeletonAnimation->GetTransform();
  // Tweens still running would carry the egg away from the place and scale restored below.
  Tweens::Kill(egg);
  egg.SetLocalPosition(_originalSkeletonLocalPosition);
  egg.SetLocalScale(_originalSkeletonLocalScale);
}

void ActorHatchAnimations::CancelOpening() {
  for (const char* name : {"PlayJumpSound", "PlayLovelySound", "PlayCrackedEggIdleAnimation"}) CancelCalls(name);
}

void ActorHatchAnimations::CancelFeedingCycle() {
  CancelOpening();
  for (const char* name : {"PlayCrackedEggAnimation", "Sleep", "SetRandomSleepAnimationsLoop"}) CancelCalls(name);
  // The asking and the icons are scheduled on other behaviours, so cancelling this one's calls
  // wouldn't reach them.
  _actorHatch->CancelCalls("AskForFood");
  _actorHatchStates->CancelAllCalls();
}

void ActorHatchAnimations::Jump() {
  ResetHatchLocalPositionAndScale();
  // Checked after the reset, so an egg that has left this state comes to rest in its original
  // place and the chain of jumps ends.
  if (_actorHatch->GetState() != ActorHatch::State::WaitingForTaps) return;
  constexpr float Whole = JumpAnimationSegmentDuration, Half = Whole / 2;
  // The first jump uses the interval the field starts with, later ones EggJumpIntervals. Were
  // takeOff 3 and Whole 0.4, the egg would crouch at 2.6, leave at 3, flatten at 3.4 and begin the
  // next round at 3.6.
  const float takeOff = std::exchange(_eggJumpInterval, EggJumpIntervals);
  Transform& egg = _skeletonAnimation->GetTransform();
  Tweens::Scale(egg, Vec3(1.1f, 0.9f, 1), Whole).SetDelay(takeOff - Whole).SetEase(_jumpingCurve);
  Tweens::LocalMoveY(egg, _originalSkeletonLocalPosition.y + MoveOnYOnJump, Whole)
      .SetDelay(takeOff)
      .SetEase(_jumpingCurve)
      .OnComplete(this, [this, &egg] {
        Tweens::Scale(egg, Vec3(1.2f, 0.8f, 1), Half)
            .SetEase(_squashyCurve)
            .OnComplete(this, &ActorHatchAnimations::Jump);
      });
  Tweens::Scale(egg, Vec3(0.9f, 1.1f, 1), Half).SetDelay(takeOff).SetEase(_squashyCurve);
  if (Random::Range(0, 101) <= ChanceToPlaySound) return;
  CancelCalls("PlayJumpSound");
  CallLater("PlayJumpSound", takeOff - Whole, [this] { Play(_jumpSound); });
}

void ActorHatchAnimations::Crack() {
  _psAdult->Stop();
  // Stopped first, so that quick taps restart the effect.
  _psAdult->Play();
  Play(_crackSound);
  const int taps = _actorHatch->TapsCount(), needed = _actorHatch->GetEggInfo().TapsToHatch;
  // The last tap needs no crack animation here: ActorHatch raises the feeding state right after
  // this event, and Open plays its own.
  if (taps >= needed) return Play(_hatchRevealSound);
  // needed / 2 is a whole number. With 5 taps needed it is 2: the first tap shows EggCrack1, the
  // second EggCrack2, the third and fourth EggCrack3. With 3 needed it is 1, and the second tap
  // goes straight to EggCrack3.
  SetAnimationState(taps > needed / 2 ? Kind::EggCrack3 : taps < 2 ? Kind::EggCrack1 : Kind::EggCrack2);
}

void ActorHatchAnimations::Open() {
  ResetHatchLocalPositionAndScale();
  // A restored egg gets here twice, before and after its pet's record is read.
  CancelFeedingCycle();
  if (!_actorHatch->NeedsMilk()) return OnPrepareToLevelUp();
  // If the two animations last 1 and 2 seconds, the icon, the sound and CrackedEgg come at 1, the
  // idle loop at 3, and the request for milk AskForFoodDelay later.
  const float open = LengthOf(Kind::EggCrack4), awake = open + LengthOf(Kind::CrackedEgg);
  SetAnimationState(Kind::EggCrack4);
  _actorHatchStates->CallLater("ShowLovelyState", open);
  CallLater("PlayLovelySound", open, [this] { Play(_lovelySound); });
  CallLater("PlayCrackedEggAnimation", open, [this] { SetAnimationState(Kind::CrackedEgg); });
  CallLater("PlayCrackedEggIdleAnimation", awake, [this] { SetAnimationState(Kind::CrackedEggIdle); });
  _actorHatch->CallLater("AskForFood", awake + AskForFoodDelay);
}

void ActorHatchAnimations::Ask() {
  // Otherwise the next sleep animation would replace the demand for milk.
  CancelCalls("SetRandomSleepAnimationsLoop");
  SetAnimationState(Kind::MilkDemand);
  _actorHatchStates->ShowStateUI(_actorHatchStates->_hungryState);
}

void ActorHatchAnimations::Drink() {
  _actorHatchMilkBottle->PlayMilkBottleAnimation();
  SetAnimationState(Kind::DrinkingMilk);
  _actorHatchStates->ShowStateUI(_actorHatchStates->_happyState);
  Play(_happySound);
  // Three rounds of the looping animation: at 2 seconds each, the bottle stops after 6, just when
  // sleep or the final wait begins.
  const float seconds = 3 * LengthOf(Kind::DrinkingMilk);
  _actorHatchMilkBottle->CallLater("StopMilkBottleAnimation", seconds);
  // Feed has already counted this bottle, so the answer is about the next one.
  if (_actorHatch->NeedsMilk()) {
    CallLater("Sleep", seconds, &ActorHatchAnimations::Sleep);
  } else {
    CallLater("OnPrepareToLevelUp", seconds, &ActorHatchAnimations::OnPrepareToLevelUp);
  }
}

void ActorHatchAnimations::Sleep() {
  SetRandomSleepAnimationsLoop();
  _actorHatchStates->HideStateUI();
  // The request ends the sleep, as Ask cancels the sleep loop.
  _actorHatch->CallLater("AskForFood", _actorHatch->GetEggInfo().TimeToSleep);
}

void ActorHatchAnimations::SetRandomSleepAnimationsLoop() {
  const auto* sleep = _animationInfo->GetSleepAnimationModule();
  if (!sleep) return;
  SetAnimationState(sleep->Type);
  CancelCalls("SetRandomSleepAnimationsLoop");
  // Sleep animations don't loop. Each schedules a new pick for its own end, and the cancel above
  // keeps a single pick pending.
  CallLater("SetRandomSleepAnimationsLoop", sleep->Asset.Duration(),
            &ActorHatchAnimations::SetRandomSleepAnimationsLoop);
}

void ActorHatchAnimations::OnPrepareToLevelUp() {
  // No request for milk or sleep animation may come once the egg is waiting for its last tap.
  CancelFeedingCycle();
  _actorHatchStates->ShowStateUI(_actorHatchStates->_levelUpState, true, HideLevelUpIconTime);
  SetAnimationState(Kind::CrackedEggIdle);
  _actorHatch->PrepareToLevelUp();
  _psReady->Play();
}

void ActorHatchAnimations::BeginLevelUp() {
  Play(_crackSound);
  _actorHatchStates->HideStateUI();
  if (const auto views = UIViewsHandler::Instance()) {
    // A change of view, even one that comes before the burst has played, removes the particles.
    views->OnUIViewChanged.Subscribe(this, &ActorHatchAnimations::DropBurst);
  }
  // LevelUp is queued ahead of the burst, so the pet is unlocked first.
  CallLater("LevelUp", 0, &ActorHatchAnimations::LevelUp);
  CallLater("BurstParticlesAndDestroy", 0, &ActorHatchAnimations::BurstParticlesAndDestroy);
}

void ActorHatchAnimations::LevelUp() {
  _actorHatch->LevelUp();
  _cameraTween = GlideCameraTo(_actorHatch->GetTransform().Position().x);
}

void ActorHatchAnimations::BurstParticlesAndDestroy() {
  _psHatchling->Stop();
  _psReady->Stop();
  // Moved out from under the egg, to the pet's object or to no parent, so that the burst can
  // outlast the egg. Only the particle object is destroyed here, after a delay.
  _psHatchling->GetTransform().SetParent(_actorObject ? &_actorObject->GetTransform() : nullptr);
  Destroy(_psHatchling->GetGameObject(), DestroyParticleSystemDelay);
  _psHatchling->Play();
}

void ActorHatchAnimations::DropBurst() {
  UIViewsHandler::Instance()->OnUIViewChanged.Unsubscribe(this, &ActorHatchAnimations::DropBurst);
  CancelCalls("BurstParticlesAndDestroy");
  // The burst may have run its course and destroyed the particles already.
  if (_psHatchling) Destroy(_psHatchling->GetGameObject());
}

}  // namespace Game
