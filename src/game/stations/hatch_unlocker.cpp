/*
 * Drives a machine that turns a matching pair of pets on two platforms into an egg. The platforms
 * report arrivals and departures, and each report leads to CheckMatch, which compares the pair
 * with the recipe of the egg on offer and picks the animation, the sound and the fate of the
 * recipe bubble. A tap on a matching pair plays the combining animation, after which UnlockHatch
 * sets the egg's saved flag and DiscardActors throws both pets out. Meanwhile ShowRecipe and
 * HideRecipe alternate through delayed calls, each first cancelling the showing or hiding that is
 * still pending.
 */
#include "game/stations/hatch_unlocker.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "framework/core/sockets/socket.h"
#include "game/actors/actor.h"
#include "game/actors/animation/actor_animator.h"
#include "game/actors/hatching/actor_hatch.h"
#include "game/actors/needs/actor_states.h"
#include "game/actors/unlocking/unlock_actor.h"
#include "services/analytics/remote_data.h"

namespace Game {

using namespace Engine;

namespace {

/// The IDs of a pet's ingredients; incomplete if it has none.
ActorJsonRecipe RecipeOf(const ActorInfo& pet) {
  // A complete JSON recipe wins over the authored one. If neither is complete, the JSON one is
  // returned as it is, which also keeps the next line from dereferencing a missing ingredient.
  // Callers therefore have to test IsComplete.
  if (pet.JsonRecipe.IsComplete() || !pet.Recipe.IsComplete()) return pet.JsonRecipe;
  return {pet.Recipe.IngredientA->ID, pet.Recipe.IngredientB->ID};
}

// The y of a pose is where the picture's centre ends up, whatever its pivot. At scale 1.25 and y
// 0.34, a picture whose centre lies 0.4 above its pivot is placed at 0.34 - 0.4 * 1.25 = -0.16,
// and its scaled centre is then at 0.34.
void ShowPortrait(Sprite& sprite, const ActorInfo& pet) {
  struct Pose {
    float scale, y;
  };
  // The rows are indexed by the numeric value of LifeStage, so reordering that enum or adding a
  // stage to it means changing this table too.
  constexpr Pose ByStage[] = {{1, 0.2f}, {1.25f, 0.34f}, {1.1f, 0.27f}};
  const Pose pose = ByStage[static_cast<int>(StageOf(pet))];
  // The picture has to be set before the position is worked out, as its box is read there.
  sprite.SetPicture(PortraitOf(pet));
  Transform& place = sprite.GetTransform();
  place.SetLocalScale(Vec2(pose.scale));
  // Eggs stand on their pivot, while portraits are centred on it.
  place.SetLocalPosition(Vec2(place.LocalPosition().x, pose.y - sprite.GetPicture()->Box().Center().y * pose.scale));
}

}  // namespace

REGISTER_TYPE(HatchUnlockerPlatform, "HatchUnlockerPlatform");
REGISTER_TYPE(HatchUnlocker, "HatchUnlocker");

void HatchUnlockerPlatform::Describe(TypeBuilder<HatchUnlockerPlatform>& type) {
  type.Base<Interactable>()
      .Field("BoneFollower", &HatchUnlockerPlatform::_boneFollower, FromChildren | Required)
      .Field("_receiveData", &HatchUnlockerPlatform::_receiveData)
      .Field("_doFollowBone", &HatchUnlockerPlatform::_doFollowBone);
}

void HatchUnlockerPlatform::OnFirstFrame() {
  Interactable::OnFirstFrame();
  GetSocket()->receiveData = _receiveData;
  // This is a world position, so the cap finds its way home only if the platform stays where it
  // was on the first frame.
  _initialBoneFollowerPosition = _boneFollower->GetTransform().Position();
}

void HatchUnlockerPlatform::OnActorReceivedHandler(Actor& actor) {
  Interactable::OnActorReceivedHandler(actor);
  // The pet can be dragged off again while it waits for a partner. The machine takes this away
  // only during the combining.
  actor.GetDraggable()->SetEnabled(true);
  ActorAnimator& animator = *actor.GetActorAnimator();
  animator.SetState(ActorAnimationType::Idle);
  if (!_doFollowBone) return;
  // The follower stays off while the cap travels, or it and the tween would both set the position.
  // It is switched on when the tween completes.
  _boneFollower->SetEnabled(false);
  _boneFollower->skeleton = animator.SkeletonAnimation().Get();
  _boneFollower->SetBoneName(animator.GetActorBones()->GetBoneName(ActorBones::Bones::HatBone));
  _boneFollower->followFlip = false;
  const auto follow = [this] { _boneFollower->SetEnabled(true); };
  const auto hat = animator.GetActorBones()->GetSkeletonBone(ActorBones::Bones::HatBone);
  // Without a hat bone there is no place to move to, so the follower is switched on at once.
  if (!hat) return follow();
  MoveCap(hat->origin).OnComplete(this, follow);
}

void HatchUnlockerPlatform::OnActorRemovedHandler(Actor& actor) {
  Interactable::OnActorRemovedHandler(actor);
  // Makes up for the base class's arrival handler, which stopped the switching of states.
  actor.GetActorStates()->StartSwitchingRandomStates();
  if (!_doFollowBone) return;
  // Switched off and cut loose from the skeleton before the cap goes home, so that it neither
  // pulls the cap back nor refers to a pet that has left.
  _boneFollower->SetEnabled(false);
  _boneFollower->skeleton = nullptr;
  _boneFollower->SetBoneName("");
  // Following may have tilted the cap, and MoveCap changes only its position.
  _boneFollower->GetTransform().SetLocalAngle(0);
  MoveCap(_initialBoneFollowerPosition);
}

Tween HatchUnlockerPlatform::MoveCap(Vec2 position) {
  // A pet may come or go within the half second of the previous move, and two moves must not run
  // on the cap together.
  Tweens::Kill(_boneFollower->GetTransform());
  return Tweens::Move(_boneFollower->GetTransform(), position, ResetBoneFollowerPositionDuration);
}

void HatchUnlocker::EggInfoActorHatch::Describe(TypeBuilder<EggInfoActorHatch>& type) {
  type.Field("eggInfo", &EggInfoActorHatch::eggInfo, Required)
      .Field("actorHatch", &EggInfoActorHatch::actorHatch)
      .Positional();
}

void HatchUnlocker::Describe(TypeBuilder<HatchUnlocker>& type) {
  using Self = HatchUnlocker;
  type.Base<Behaviour>()
      .Field("_clickable", &Self::_clickable, Required)
      .Field("_platformO", &Self::_platformO, Required)
      .Field("_platformX", &Self::_platformX, Required)
      .Field("_actorHatches", &Self::_actorHatches)
      .Field("_recipeUI", &Self::_recipeUI, Required)
      .Field("_giftSign", &Self::_giftSign, Required)
      .Field("_recipeSpriteO", &Self::_recipeSpriteO, Required)
      .Field("_recipeSpriteX", &Self::_recipeSpriteX, Required)
      .Field("_resultSprite", &Self::_resultSprite, Required)
      .Field("_bubbleCurve", &Self::_bubbleCurve)
      .Field("_bubbleSpriteRenderer", &Self::_bubbleSpriteRenderer, Required)
      .Field("_shortRecipeBubbleSize", &Self::_shortRecipeBubbleSize)
      .Field("_longRecipeBubbleSize", &Self::_longRecipeBubbleSize)
      .Field("_recipeInformationTransform", &Self::_recipeInformationTransform, Required)
      .Field("_shortRecipeInformationPosition", &Self::_shortRecipeInformationPosition)
      .Field("_longRecipeInformationPosition", &Self::_longRecipeInformationPosition)
      .Field("_backSkeletonAnimation", &Self::_backSkeletonAnimation, Required)
      .Field("_backIdleAnimation", &Self::_backIdleAnimation)
      .Field("_backGoodMatchAnimation", &Self::_backGoodMatchAnimation)
      .Field("_backBadMatchAnimation", &Self::_backBadMatchAnimation)
      .Field("_backBadMatchPressAnimation", &Self::_backBadMatchPressAnimation)
      .Field("_backCombineAnimation", &Self::_backCombineAnimation)
      .Field("_frontLeftSkeletonAnimation", &Self::_frontLeftSkeletonAnimation, Required)
      .Field("_frontRightSkeletonAnimation", &Self::_frontRightSkeletonAnimation, Required)
      .Field("_frontIdleAnimation", &Self::_frontIdleAnimation)
      .Field("_frontGoodMatchAnimation", &Self::_frontGoodMatchAnimation)
      .Field("_frontBadMatchAnimation", &Self::_frontBadMatchAnimation)
      .Field("_frontBadMatchPressAnimation", &Self::_frontBadMatchPressAnimation)
      .Field("_frontCombineAnimation", &Self::_frontCombineAnimation)
      .Field("_psCombineAnimation", &Self::_psCombineAnimation, Required)
      .Field("_audioMixerGroup", &Self::_audioMixerGroup)
      .Field("_goodMatchSound", &Self::_goodMatchSound)
      .Field("_badMatchSound", &Self::_badMatchSound)
      .Field("_combineSound", &Self::_combineSound)
      .Field("_createEggSound", &Self::_createEggSound)
      .Field("_timerSound", &Self::_timerSound)
      .Field("remoteDataHolder", &Self::remoteDataHolder)
      .Property("IsMatchable", [](Self& self) { return self._isMatchable; })
      .Method("ShowRecipe", &Self::ShowRecipe)
      .Method("HideRecipe", &Self::HideRecipe)
      .Method("PlayTimerSound", &Self::PlayTimerSound);
}

void HatchUnlocker::OnFirstFrame() {
  // An unlocked actor can change which egg is on offer, so the bubble is drawn anew three seconds
  // later.
  UnlockActor::OnUnlockedActor().Subscribe(this, [this] { CallLater("ShowRecipe", ShowRecipeDelay); });
  // The handlers keep a reference to the occupant field passed in, not a copy, which is how
  // _actorO and _actorX follow the platforms. It has to be a member, since a local variable would
  // be gone by the time an event comes.
  const auto watch = [this](Interactable& platform, Ref<Actor>& occupant) {
    platform.OnActorReceived.Subscribe(this, [this, &occupant](Actor& actor) {
      occupant = actor;
      CheckMatch();
    });
    platform.OnActorRemoved.Subscribe(this, [this, &occupant] {
      occupant = nullptr;
      CheckMatch();
    });
  };
  watch(*_platformO, _actorO);
  watch(*_platformX, _actorX);
  _clickable->onPointerTap.Subscribe(this, &HatchUnlocker::OnPointerTap);
  if (remoteDataHolder) {
    remoteDataHolder->WhenReady(this, [this] {
      // Without remote data the pets keep the values they already have.
      if (!remoteDataHolder->Data()) return;
      for (const EggInfoActorHatch& entry : _actorHatches) entry.eggInfo->Pet->FromJson(*remoteDataHolder->Data());
    });
  }
  // Both occupants are still null here, so this starts the idle animation and queues the first
  // showing of the recipe.
  CheckMatch();
}

auto HatchUnlocker::EggOnOffer() const -> const EggInfoActorHatch* {
  for (const EggInfoActorHatch& entry : _actorHatches) {
    const ActorInfo& pet = *entry.eggInfo->Pet;
    // The flags are read anew on every call, so once UnlockHatch has set one, the search moves on
    // to the next egg. With a first pet unlocked, a second costing 50 and a third that is locked,
    // free and has a recipe, the third is returned. The pointer leads into _actorHatches and lasts
    // only while that vector is unchanged.
    if (!pet.unlockHatchSavableBoolValue->Value() && pet.CurrencyCost <= 0 && RecipeOf(pet).IsComplete()) return &entry;
  }
  Log::Warning("{} Could not find any locked actor hatch!", GetType().ShortName());
  return nullptr;
}

// IDs from a JSON recipe are looked up only among the pets in _actorHatches. An ID that isn't
// there leaves its ingredient null, and ShowRecipe then draws nothing new.
ActorRecipe HatchUnlocker::IngredientsOf(const ActorInfo& pet) const {
  if (!pet.JsonRecipe.IsComplete()) return pet.Recipe;
  ActorRecipe found;
  for (const EggInfoActorHatch& entry : _actorHatches) {
    const Ref<ActorInfo> other = entry.eggInfo->Pet;
    if (other->ID == pet.JsonRecipe.IngredientA) found.IngredientA = other;
    if (other->ID == pet.JsonRecipe.IngredientB) found.IngredientB = other;
  }
  return found;
}

bool HatchUnlocker::CheckRecipe() const {
  const EggInfoActorHatch* offer = EggOnOffer();
  if (!offer || !offer->actorHatch || StageOf(*offer->eggInfo->Pet) == LifeStage::Pet) return false;
  const ActorJsonRecipe recipe = RecipeOf(*offer->eggInfo->Pet);
  const auto fits = [&recipe](Ref<Actor> actor) {
    return actor && (actor->Info->ID == recipe.IngredientA || actor->Info->ID == recipe.IngredientB);
  };
  return fits(_actorO) && fits(_actorX);
}

// Brings the machine in line with its occupants. One pet alone counts as idle, without a sound; a
// full machine gets the good or the bad reaction.
void HatchUnlocker::CheckMatch() {
  const bool full = _actorO && _actorX;
  _isMatchable = full && CheckRecipe();
  SetAnimationState(_isMatchable ? AnimationState::GoodMatch : full ? AnimationState::BadMatch : AnimationState::Idle);
  if (full) Play(_isMatchable ? _goodMatchSound : _badMatchSound);
  if (_isMatchable) {
    HideRecipe();
  } else {
    CallLater("ShowRecipe", ShowRecipeDelay);
  }
  // A tap switches the button off for the combining. If the occupants change before that is over,
  // this makes it usable again.
  _clickable->clickableCollider->SetEnabled(true);
}

void HatchUnlocker::OnPointerTap() {
  // Reading the flag also clears it, so a match can be spent only once. It takes another
  // CheckMatch to set it again.
  if (!std::exchange(_isMatchable, false)) {
    ShowRecipe();
    // The refusing animation needs two pets, while the recipe and the sound answer a tap on an
    // emptier machine as well.
    if (_actorO && _actorX) SetAnimationState(AnimationState::BadMatchPress);
    Play(_badMatchSound);
    return;
  }
  _clickable->clickableCollider->SetEnabled(false);
  HideRecipe();
  SetAnimationState(AnimationState::Combine);
  // The egg is due when the back's combining animation ends, so a longer animation puts off the
  // unlocking too.
  CallLater("UnlockHatch", _backSkeletonAnimation->Duration(_backCombineAnimation), &HatchUnlocker::UnlockHatch);
  // Keeps the player from pulling a pet away before UnlockHatch, which gives the dragging back.
  SetDraggable(false);
  if (_combineSoundController) _combineSoundController->Stop();
  _combineSoundController = Play(_combineSound);
}

void HatchUnlocker::SetDraggable(bool draggable) {
  for (const Ref<Actor>& actor : {_actorO, _actorX}) {
    if (actor) actor->GetDraggable()->SetEnabled(draggable);
  }
}

void HatchUnlocker::UnlockHatch() {
  SetDraggable(true);
  // Queued before the checks below, so the pets are let go even when there is no egg to unlock.
  CallLater("DiscardActors", DiscardActorsDelay, &HatchUnlocker::DiscardActors);
  const EggInfoActorHatch* offer = EggOnOffer();
  if (!offer || !offer->actorHatch) return;
  CancelCalls("PlayTimerSound");
  // An egg kept under the machine is detached, so that it no longer moves or disappears with its
  // former parent.
  if (Transform& egg = offer->actorHatch->GetTransform(); egg.IsChildOf(GetTransform())) egg.SetParent(nullptr);
  offer->eggInfo->Pet->unlockHatchSavableBoolValue->SetValue(true);
  Play(_createEggSound);
}

void HatchUnlocker::DiscardActors() {
  _clickable->clickableCollider->SetEnabled(true);
  // An empty platform ignores the call, so a pet that was dragged off in the meantime does no
  // harm. Each pet thrown out is reported as removed, which runs CheckMatch and queues the next
  // recipe.
  _platformO->ThrowActorOutFromInteractable();
  _platformX->ThrowActorOutFromInteractable();
}

// Timers, taps, unlocks and experience gained by a shown ingredient all lead here, so it has to
// cope with a bubble that is already open.
void HatchUnlocker::ShowRecipe() {
  CancelCalls("ShowRecipe");
  CancelCalls("HideRecipe");
  const EggInfoActorHatch* offer = EggOnOffer();
  if (!offer) return HideRecipe();
  const ActorInfo& pet = *offer->eggInfo->Pet;
  const ActorRecipe ingredients = IngredientsOf(pet);
  if (!ingredients.IsComplete()) {
    return Log::Warning("{} Could not find actor info for {}!!", GetType().ShortName(), offer->eggInfo->Name());
  }

  const bool bringsGift = !pet.actorUnlockItemsInfos.empty();
  _recipeInformationTransform->SetLocalPosition(
      ToVec3(bringsGift ? _longRecipeInformationPosition : _shortRecipeInformationPosition));
  _bubbleSpriteRenderer->SetSize(bringsGift ? _longRecipeBubbleSize : _shortRecipeBubbleSize);
  _giftSign->SetActive(bringsGift);
  ShowPortrait(*_recipeSpriteO, *ingredients.IngredientA);
  ShowPortrait(*_recipeSpriteX, *ingredients.IngredientB);
  ShowPortrait(*_resultSprite, pet);

  // The old subscriptions go before the new ones are made. Otherwise they would pile up with each
  // redraw, and pets no longer shown would still cause one.
  for (const Ref<ActorInfo>& old : {_shownIngredients.IngredientA, _shownIngredients.IngredientB}) {
    if (old) old->actorExperienceInfo->ValueChanged.Unsubscribe(this, &HatchUnlocker::ShowRecipe);
  }
  _shownIngredients = ingredients;
  bool playable = true;
  for (const Ref<ActorInfo>& shown : {ingredients.IngredientA, ingredients.IngredientB}) {
    shown->actorExperienceInfo->ValueChanged.Subscribe(this, &HatchUnlocker::ShowRecipe);
    playable = playable && StageOf(*shown) == LifeStage::Pet;
  }
  // The bubble stays open when both ingredients have reached the Pet stage. Otherwise it closes
  // after ten seconds.
  if (!playable) CallLater("HideRecipe", HideRecipeDelay);

  _recipeUI->SetActive(true);
  Transform& bubble = _recipeUI->GetTransform();
  // A pulse that is already running goes on through a redraw instead of jumping back to 0.9.
  if (Tweens::IsTweening(bubble)) return;
  bubble.SetLocalScale(Vec3(RecipeSmallScale));
  Tweens::Scale(bubble, RecipeOriginalScale, RecipeTweenDuration).SetEase(_bubbleCurve).SetLoops(Tween::Forever);
}

void HatchUnlocker::HideRecipe() {
  CancelCalls("ShowRecipe");
  CancelCalls("HideRecipe");
  Tweens::Kill(_recipeUI->GetTransform());
  // Killing the pulse may leave the bubble at any size between 0.9 and 1.
  _recipeUI->GetTransform().SetLocalScale(Vec3(RecipeOriginalScale));
  _recipeUI->SetActive(false);
}

void HatchUnlocker::SetAnimationState(AnimationState state) {
  // The rows follow the numeric values of AnimationState, which is why Idle, with 4, comes last.
  const AnimationReference* const byState[][2] = {{&_backGoodMatchAnimation, &_frontGoodMatchAnimation},
                                                  {&_backBadMatchAnimation, &_frontBadMatchAnimation},
                                                  {&_backBadMatchPressAnimation, &_frontBadMatchPressAnimation},
                                                  {&_backCombineAnimation, &_frontCombineAnimation},
                                                  {&_backIdleAnimation, &_frontIdleAnimation}};
  const auto [back, front] = byState[static_cast<int>(state)];
  const auto play = [state](Skeleton& skeleton, const AnimationReference& animation) {
    const TrackEntryPtr entry = skeleton.Play(0, animation, state == AnimationState::Idle);
    // The match reactions are cut at 1.2 seconds. Combining has to run in full, since UnlockHatch
    // waits for its whole length.
    if (entry && state != AnimationState::Idle && state != AnimationState::Combine) entry->end = MatchAnimationEndTime;
  };
  play(*_backSkeletonAnimation, *back);
  play(*_frontLeftSkeletonAnimation, *front);
  play(*_frontRightSkeletonAnimation, *front);
  // Any other state ends the combining particles at once, for instance when a pet leaves early.
  if (state != AnimationState::Combine) return _psCombineAnimation->Stop();
  _psCombineAnimation->Play();
  CallLater("StopPSCombine", _frontLeftSkeletonAnimation->Duration(*front), [this] { _psCombineAnimation->Stop(); });
}

Ref<SoundController> HatchUnlocker::Play(Ref<SoundGroup> sound) {
  return sound ? sound->Play(GetTransform(), _audioMixerGroup) : nullptr;
}

}  // namespace Game
