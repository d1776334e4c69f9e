/*
 * Runs the copy of a pet that is fed at the table. On its first frame it finds the pet itself by
 * ID, takes over its cosmetics and shows its food value on the bar. Food held nearby opens the
 * mouth; Feed raises the value and starts a meal, which ends in a delayed call, either back to
 * Idle or, once the pet is full, to the jump off the table. `_ignoreHoldingFood` shields a meal
 * from held food. Experience that was earned waits in `_shouldApplyXp` until the first of several
 * occasions pays it.
 */
#include "game/actors/feeding/actor_feeding.h"

#include "engine/tween/tweens.h"
#include "framework/core/sockets/socket.h"
#include "framework/core/sockets/socket_handler.h"
#include "game/actors/actor.h"
#include "game/actors/actor_manager.h"
#include "game/actors/animation/actor_animator.h"
#include "game/actors/feeding/draggable_image_food.h"
#include "game/actors/growth/actor_experience.h"
#include "game/actors/growth/actor_level_up.h"
#include "game/actors/needs/actor_states.h"
#include "game/actors/record/actor_data_holder.h"
#include "game/collections/cosmetics_behaviour.h"
#include "game/economy/dailies/daily_manager.h"
#include "game/economy/special_food_info.h"
#include "game/ui/unload_zoomed_in_scene.h"
#include "game/ui/widgets/percentage_bar.h"
#include "services/analytics/generic_event.h"

namespace Game {

using namespace Engine;
using enum ActorAnimationType;

namespace {

// IdleCall and LeaveCall are also the names under which Describe registers the two methods. Chew
// passes them to CallLater without a function, so the registered names have to stay the same as
// these.
constexpr std::string_view IdleCall = "PlayIdleAnimation", HoldLoopCall = "PlayHoldFoodLoopAnimation";
constexpr std::string_view LeaveCall = "PrepareActorForLeavingTable";
/// One that walks passes behind those that sit.
constexpr int WalkingOrder = 1, SeatedOrder = 2;

// Belongs to no single pet, so a listener can subscribe before one sits at the table.
struct FeedingEvents {
  Event<ActorFeeding&> fed;
};

std::optional<ActorAnimationType> AnimationOf(FoodInfo::FoodType type) {
  using Food = FoodInfo::FoodType;
  switch (type) {
    case Food::Cold: return EatingCold;
    case Food::Delicious: return EatingDelicious;
    case Food::Love: return EatingLove;
    case Food::Sour: return EatingSour;
    case Food::Spicy: return EatingSpicy;
    case Food::Sweet: return EatingSweet;
    case Food::Yucky: return EatingYucky;
    case Food::Burp: return Burp;
    // Leaves the choice to the caller's fallback.
    default: return std::nullopt;
  }
}

}  // namespace

REGISTER_TYPE(ActorFeeding, "ActorFeeding");

void ActorFeeding::Describe(TypeBuilder<ActorFeeding>& type) {
  type.Base<Behaviour>()
      .Field("Info", &ActorFeeding::Info)
      .Field("_percentageBar", &ActorFeeding::_percentageBar, Required)
      .Field("SortingGroup", &ActorFeeding::_sortingGroup, FromSelf | Required)
      .Field("objectStateAnalytics", &ActorFeeding::objectStateAnalytics)
      .Field("_actorCollider", &ActorFeeding::_actorCollider, FromSelf | Required)
      .Field("_cosmeticsBehaviour", &ActorFeeding::_cosmeticsBehaviour, FromSelf | Required)
      .Field("_eatingSound", &ActorFeeding::_eatingSound)
      .Field("_actorGetOffTableSound", &ActorFeeding::_actorGetOffTableSound)
      .Field("_actorEatingSpicySound", &ActorFeeding::_actorEatingSpicySound)
      .Field("_actorEatingColdSound", &ActorFeeding::_actorEatingColdSound)
      .Field("_actorEatingSweetSound", &ActorFeeding::_actorEatingSweetSound)
      .Field("_actorEatingDeliciousSound", &ActorFeeding::_actorEatingDeliciousSound)
      .Field("_actorEatingBurpSound", &ActorFeeding::_actorEatingBurpSound)
      .Field("_actorEatingFullSound", &ActorFeeding::_actorEatingFullSound)
      .Field("_audioMixerGroup", &ActorFeeding::_audioMixerGroup)
      .Field("_skeletonAnimation", &ActorFeeding::_skeletonAnimation, FromChildren | Required)
      .Field("_percentageBarDisappearAniamtionCurve", &ActorFeeding::_percentageBarDisappearAniamtionCurve)
      .Field("_actorScaleCurve", &ActorFeeding::_actorScaleCurve, Required)
      .Field("_actorYMovementCurve", &ActorFeeding::_actorYMovementCurve, Required)
      .Field("_hungryState", &ActorFeeding::_hungryState, Required)
      .Property("IsFull", &ActorFeeding::IsFull)
      .Property("LastActorAnimationType", [](ActorFeeding& self) { return self.LastActorAnimationType; })
      .Method(IdleCall.data(), &ActorFeeding::PlayIdleAnimation)
      .Method(LeaveCall.data(), &ActorFeeding::PrepareActorForLeavingTable)
      .Method("PlayFullAnimation", &ActorFeeding::PlayFullAnimation)
      .Method("TweenLeftScene", &ActorFeeding::TweenLeftScene);
}

Event<ActorFeeding&>& ActorFeeding::ActorWasFed() { return Service<FeedingEvents>().fed; }

ActorAnimationType ActorFeeding::GetEatingAnimation(const FoodInfo* food, ActorAnimationType fallback) {
  if (!food) return fallback;
  // The last type that has an animation wins: Cold followed by Sweet gives EatingSweet. A type
  // without one keeps the result so far.
  for (const FoodInfo::FoodType type : food->Types) fallback = AnimationOf(type).value_or(fallback);
  return fallback;
}

Ref<SoundGroup> ActorFeeding::GetEatingSound(ActorAnimationType type) const {
  switch (type) {
    case Burp: return _actorEatingBurpSound;
    case EatingSpicy: return _actorEatingSpicySound;
    case EatingCold: return _actorEatingColdSound;
    case EatingDelicious: return _actorEatingDeliciousSound;
    case EatingSweet: return _actorEatingSweetSound;
    // Also covers kinds with an animation but no sound of their own, such as EatingSour and
    // EatingYucky.
    default: return _eatingSound;
  }
}

void ActorFeeding::OnCreate() {
  const ActorEvolutionData& form = Info->CurrentForm();
  // The skeleton and the animations of the form have to be in place before SetAnimation, which
  // looks its clip up in `_animationInfo`.
  form.ApplyTo(*_skeletonAnimation);
  _animationInfo = form.EvolutionAnimationInfo;
  SetAnimation(LastActorAnimationType, LastActorAnimationLooping);
  // Stays off until OnFirstFrame has loaded what the pet wears.
  _cosmeticsBehaviour->SetEnabled(false);
}

void ActorFeeding::OnFirstFrame() {
  // A scene may lack the unloader; the experience is then still paid by the delayed call, a pause
  // or OnDestroy.
  if (const auto unloader = Scenes::FindComponent<UnloadZoomedInScene>()) {
    unloader->OnBeforeCloseScene.Subscribe(this, &ActorFeeding::PayExperience);
  }
  _actor = ActorManager::Instance()->GetActorByID(Info->ID);
  if (_actor) _data = _actor->GetComponent<ActorDataHolder>();
  // Leaves before the subscriptions, so held food has no effect, and Feed and OnDestroy test
  // `_data` for the same reason.
  if (!_data) {
    return Log::Error("<color=red>ActorFeeding couldn't find a {} on actor {}!</color>", "ActorDataHolder", Info->ID);
  }

  const ActorBones& bones = *_actor->GetActorAnimator()->GetActorBones();
  // The names come from the pet's table, but the position from the skeleton in this scene, since
  // the pet itself stands elsewhere.
  if (const auto hat = bones.GetSkeletonBone(ActorBones::Bones::HatBone, _skeletonAnimation)) {
    _percentageBar->GetTransform().SetPosition(hat->origin + Vec2(0, PERCENTAGE_BAR_Y_OFFSET));
  }
  if (const auto mouth = bones.GetSkeletonBone(ActorBones::Bones::MouthBone, _skeletonAnimation)) {
    // Kept relative to this object, so that it still fits after the object has moved.
    MouthOffsetPosition = mouth->origin - Vec2(GetTransform().Position());
  }
  if (const auto worn = _actor->GetCosmeticsBehaviour())
    _cosmeticsBehaviour->LoadCosmeticsData(worn->GetCosmeticsIDs());
  _cosmeticsBehaviour->SetEnabled(true);

  // From here on this is the value that counts. Feed adds to it and OnDestroy writes it back, so a
  // change that others make to the shared value in the meantime shows on the bar but doesn't last.
  _foodValue = _data->Data().Food.Value();
  // Without animation, so the bar opens at its value and doesn't slide there.
  ShowFood(false);
  _data->Data().Food.OnValueChanged.Subscribe(this, [this] { ShowFood(true); });
  DraggableImageFood::OnHoldingFood().Subscribe(this, &ActorFeeding::HandleHoldingFood);
  DraggableImageFood::OnReleasedFood().Subscribe(this, &ActorFeeding::HandleReleasedFood);
}

// A paused game may never run again.
void ActorFeeding::OnPause(bool paused) {
  if (paused) PayExperience();
}

void ActorFeeding::OnDestroy() {
  // Comes before the check, so that the sound ends even when the pet was never found.
  StopEatingSound();
  if (!_data || Runtime::Current().IsStopping()) return;
  // The data outlives this object. Still subscribed, ShowFood would answer the SetValue below with
  // a bar that may already be gone.
  _data->Data().Food.OnValueChanged.UnsubscribeAll(this);
  _data->Data().Food.SetValue(_foodValue);
  PayExperience();
}

void ActorFeeding::ShowFood(bool animate) { _percentageBar->SetPercent(_data->Data().Food.Percentage(), animate); }

bool ActorFeeding::IsWalking() const {
  // Asks the skeleton and not LastActorAnimationType, which doesn't learn of a custom eating clip.
  return _skeletonAnimation->AnimationName() == _animationInfo->GetAnimationAsset(Walk).name;
}

void ActorFeeding::HandleHoldingFood(Vec3 position) {
  if (_ignoreHoldingFood || IsWalking()) return;
  // Food out of reach counts as released, so the mouth closes when it is dragged away and opens
  // again when it returns. Depth is left out of the distance.
  if (glm::distance(Vec2(position), Vec2(GetTransform().Position())) > OPEN_MOUTH_DISTANCE) return HandleReleasedFood();
  // Without this, each further report of the held food would start EatHold and its timer afresh.
  if (std::exchange(_hasMouthOpen, true)) return;

  // The clip is cut at the same moment at which the delayed call below switches to EatHoldIdle, so
  // both have to use the same time.
  if (const TrackEntryPtr entry = SetAnimation(EatHold, false)) entry->end = STOP_HOLD_FOOD_ANIMATION_TIME;
  CancelCalls(HoldLoopCall);
  CallLater(HoldLoopCall, STOP_HOLD_FOOD_ANIMATION_TIME, [this] {
    // A meal can begin during the delay, and Chew doesn't cancel this call, so this check is what
    // keeps the meal's animation.
    if (!_ignoreHoldingFood) SetAnimation(EatHoldIdle, true);
  });
}

void ActorFeeding::HandleReleasedFood() {
  // Food that never came near also ends up here, and without the check for an open mouth it would
  // restart Idle each time.
  if (_hasMouthOpen && !_ignoreHoldingFood && !IsWalking()) PlayIdleAnimation();
}

void ActorFeeding::PlayIdleAnimation() {
  CancelCalls(IdleCall);
  CancelCalls(HoldLoopCall);
  _sortingGroup->SetSortingOrder(SeatedOrder);
  SetAnimation(Idle, true);
  _hasMouthOpen = false;
  // Chew has set this, and the end of a meal lifts it. A full pet keeps it, and so no longer opens
  // its mouth.
  if (!_isFull) _ignoreHoldingFood = false;
}

// PlayIdleAnimation brings the seated order back, so it has to follow once the pet has arrived.
void ActorFeeding::PlayWalkingAnimation() {
  _sortingGroup->SetSortingOrder(WalkingOrder);
  SetAnimation(Walk, true);
}

void ActorFeeding::Feed(const FoodInfo& food) {
  if (!_data) return;
  InteractiveFloatScriptableMax& stomach = _data->Data().Food;
  const auto max = static_cast<float>(stomach.Max->Value());
  // The food's satisfaction is a percentage of the maximum: with a maximum of 200, a food of 25
  // adds 50. A pet at 170 would reach 220 and is held at 200, which counts as full below. Special
  // food fills the pet whatever it had.
  const float portion = max * static_cast<float>(food.GetFoodHungerSatisfaction()) / 100;
  _foodValue = SpecialFoodInfo::Is(&food) ? max : std::min(_foodValue + portion, max);
  // The bar follows through the subscription made in OnFirstFrame.
  stomach.SetValue(_foodValue);

  if (_foodValue >= max) {
    FoodReachedMax(food);
  } else {
    PlayEatingAnimation(food);
  }
  ReportMeal(food);
}

void ActorFeeding::PlayEatingAnimation(const FoodInfo& food) {
  const ActorAnimationType type = GetEatingAnimation(&food, Eating);
  if (!food.hasCustomEatAnimation) {
    SetAnimation(type, false);
  } else if (food.customEatAnimationName.empty()) {
    Log::Warning("{} Can not play eating animation with empty name! Will play default eat animation.",
                 GetType().Name());
    SetAnimation(Eating, false);
  } else {
    // Bypasses SetAnimation, so LastActorAnimationType keeps the kind that was played before.
    _skeletonAnimation->Play(0, food.customEatAnimationName, false);
  }
  // The sound and the wait before Idle come from the kind, even when a custom clip is playing.
  Chew(type, GetEatingSound(type), IdleCall);
}

void ActorFeeding::PlayFullAnimation(Ref<FoodInfo> food) {
  // Calls off a planned departure and ends in Idle, so the pet stays seated until it is told to
  // leave again.
  CancelCalls(LeaveCall);
  const bool special = SpecialFoodInfo::Is(food);
  // Only special food still shows its taste on a full pet; for other food the kind is EatingFull.
  const ActorAnimationType type = special ? GetEatingAnimation(food, EatingFull) : EatingFull;
  SetAnimation(type, false);
  Chew(type, special ? GetEatingSound(type) : _actorEatingFullSound, IdleCall);
}

void ActorFeeding::FoodReachedMax(const FoodInfo& food) {
  _isFull = true;
  ActorStates& needs = *_actor->GetActorStates();
  // Asked before SatisfyState, which may move the pet on to another state. Only a pet that was
  // hungry earns experience, so filling up a contented one pays nothing.
  if (needs.CurrentState == _hungryState) {
    _shouldApplyXp = true;
    CallLater("OnUnloadZoomedInScene_ActorLevelUp", ON_UNLOAD_ZOOMED_IN_SCENE_ACTOR_LEVEL_UP_FUNCTION_DELAY,
              &ActorFeeding::PayExperience);
  }
  needs.SatisfyState(_hungryState);

  // Food without a taste of its own ends the last meal with a burp.
  const ActorAnimationType type = GetEatingAnimation(&food, Burp);
  SetAnimation(type, false);
  // Unlike an ordinary meal, this one leads to the departure and not to Idle.
  Chew(type, GetEatingSound(type), LeaveCall);
  Tweens::Scale(_percentageBar->GetTransform(), 0.0f, PERCENTAGE_BAR_DISAPPEAR_ANIMATION_DURATION)
      .SetEase(_percentageBarDisappearAniamtionCurve)
      .OnComplete(this, [this] { _percentageBar->GetGameObject().SetActive(false); });

  needs.StopSwitchingStates();
  needs.StartSwitchingRandomStates();
  // This is the socket of the pet itself, not a seat of the copy at the table.
  if (const auto chair = _actor->GetSocketHandler()->CurrentSocket()) chair->TryToRemoveAll(true);
}

void ActorFeeding::PrepareActorForLeavingTable() {
  _actorCollider->SetEnabled(false);
  // The bar's own shrinking may not have finished when the pet leaves.
  _percentageBar->GetGameObject().SetActive(false);

  Transform& body = _skeletonAnimation->GetTransform();
  // Older tweens are stopped before the scale and the height are read, as both targets are
  // relative to them, and so that nothing pulls against the jump. The body is scaled while the
  // whole object is moved, hence two transforms.
  Tweens::Kill(body);
  Tweens::Kill(GetTransform());
  Tweens::Scale(body, body.LocalScale().y * FED_SCALE, FED_JUMP_DURATION).SetEase(*_actorScaleCurve->Value());
  Tweens::MoveY(GetTransform(), GetTransform().Position().y + FED_OFFSET_Y, FED_JUMP_DURATION)
      .SetEase(*_actorYMovementCurve->Value())
      .OnComplete(this, [this] {
        OnActorLeaveScene.Raise(*this);
        if (_actorGetOffTableSound) _actorGetOffTableSound->Play(GetTransform(), _audioMixerGroup);
      });
  // Raised at the start of the jump and not for each meal, while OnActorLeaveScene waits until the
  // jump is over.
  ActorWasFed().Raise(*this);
}

void ActorFeeding::ReportMeal(const FoodInfo& food) const {
  if (objectStateAnalytics) objectStateAnalytics->SendEvent("", _actor->Name(), "Spent", food.Name(), 1);
  const auto dailies = Framework::Core::Managers::FindManager<DailyManager>();
  if (!dailies || !dailies->EnableDailyChallenges) return;
  // One challenge counts this particular food by its ID, the other counts feeding as such.
  dailies->GetFeedDailyChallenge().AddToFeedCounter(food.ID, 1);
  dailies->GetPerformActionDailyChallenge().PerformAction(PerformActionDailyChallenge::Type::Feed, 1);
}

void ActorFeeding::PayExperience() {
  // Closing the scene, a pause, OnDestroy and the delayed call all lead here, and more than one
  // can happen. Taking the flag and clearing it in one step lets the first pay and turns the
  // others away. The experience is added before LevelUp.
  if (!std::exchange(_shouldApplyXp, false) || !_actor) return;
  _actor->GetActorExperience()->AutomaticallyAddsExperience();
  _actor->GetActorLevelUp()->LevelUp();
}

TrackEntryPtr ActorFeeding::SetAnimation(ActorAnimationType type, bool loop) {
  const AnimationReference animation = _animationInfo->GetAnimationAsset(type);
  if (!animation) {
    Log::Error("{} is null in {}", EnumName(type), Name());
    return nullptr;
  }
  // Set only once a clip is found, so a failed call leaves the last good kind, with which OnCreate
  // starts.
  LastActorAnimationType = type;
  LastActorAnimationLooping = loop;
  return _skeletonAnimation->Play(0, animation, loop);
}

void ActorFeeding::Chew(ActorAnimationType type, Ref<SoundGroup> sound, std::string_view then) {
  // Held until PlayIdleAnimation, so food held near the mouth can't interrupt the chewing.
  _ignoreHoldingFood = true;
  StopEatingSound();
  if (sound) _playingSound = sound->Play(GetTransform(), _audioMixerGroup);
  // An earlier bite may still have its return to Idle pending. If it began at 0 and lasts 2
  // seconds, a second bite at 1 would otherwise be cut off at 2 and not end at 3.
  CancelCalls(IdleCall);
  CallLater(then, _animationInfo->GetAnimationAsset(type).Duration());
}

void ActorFeeding::StopEatingSound() {
  if (_playingSound) _playingSound->Stop();
}

}  // namespace Game
