/*
 * Takes one toy through its cycle: carried, set down on the floor or over a pet, played with until
 * a timer ends, and stowed again. The socket drives the play: receiving a pet leads to
 * StartPlaying and removing it to StopPlaying, so code that wants to end a play calls
 * DiscardActors and leaves the undoing to StopPlaying. `_receivedActor` marks a play in progress,
 * and the reward, the animations and the clean-up go by it. The draggable's pointer events drive
 * the carrying, whether they come from a finger on the toy or are passed on by CarryTo and
 * EndCarry.
 */
#include "game/stations/toys/toy.h"

#include "engine/physics/physics.h"
#include "engine/platform/preferences.h"
#include "engine/tween/tweens.h"
#include "framework/core/input/input_manager.h"
#include "framework/core/managers/manager_runner.h"
#include "framework/rooms/room_manager.h"
#include "framework/save/save_manager.h"
#include "framework/utility/scene/sorting_group_extensions.h"
#include "framework/utility/values/scriptable_values_system.h"
#include "game/actors/actor.h"
#include "game/actors/animation/actor_animator.h"
#include "game/actors/growth/actor_currency_rewards_handler.h"
#include "game/actors/growth/actor_experience.h"
#include "game/actors/growth/actor_level_up.h"
#include "game/actors/needs/actor_states.h"
#include "game/actors/needs/actor_states_click_handler.h"
#include "game/actors/walking/walking_controller.h"
#include "game/minigames/mini_games_manager.h"
#include "game/minigames/timer_with_mini_game_button.h"
#include "game/stations/toys/toys_button.h"
#include "game/ui/ui_views_handler.h"
#include "services/analytics/analytics_sender.h"
#include "services/analytics/generic_event.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core;
using Managers::FindManager;

namespace {

// Both ends of the sound's volume range are faded down to this.
constexpr float SilentDecibels = -80;

// The local values are overwritten right after the change of parent, so nothing of the part's
// earlier placement carries over.
void Rest(Transform& part, Transform& parent) {
  part.SetParent(parent, false);
  part.SetLocalPosition(Vec3(0));
  part.SetLocalAngle(0);
  part.SetLocalScale(1);
}

}  // namespace

// Has no effect while there is no room manager or no current room.
void SetRoomSlidesSideways(bool slides) {
  const auto rooms = FindManager<Managers::RoomManager>();
  if (rooms && rooms->CurrentRoom()) rooms->CurrentRoom()->GetRoom().GetSlideSettings().SlideOnX = slides;
}

REGISTER_TYPE(Toy, "Toy");

// `IsPlayedWith` goes by the pet that StartPlaying accepted, so a pet that the socket holds but
// StartPlaying refused doesn't count.
void Toy::Describe(TypeBuilder<Toy>& type) {
  type.Base<Behaviour>()
      .Field("id", &Toy::id)
      .Field("actorSocket", &Toy::actorSocket, FromChildren | Required)
      .Field("timerWithMiniGameButton", &Toy::timerWithMiniGameButton, FromChildren | Required)
      .Field("_draggable", &Toy::_draggable, FromSelf | Required)
      .Field("draggableCollider", &Toy::draggableCollider, FromSelf | Required)
      .Field("draggableSortingGroup", &Toy::draggableSortingGroup, FromSelf | Required)
      .Field("skeletonSortingGroup", &Toy::skeletonSortingGroup, Required)
      .Field("boneFollower", &Toy::boneFollower, FromChildren | Required)
      .Field("skeletonAnimation", &Toy::skeletonAnimation, FromChildren | Required)
      .Field("objectStateAnalytics", &Toy::objectStateAnalytics)
      .Field("fuelCurrency", &Toy::fuelCurrency, Required)
      .Field("animationReference", &Toy::animationReference)
      .Field("idleAnimationReference", &Toy::idleAnimationReference)
      .Field("petAnimationReference", &Toy::petAnimationReference)
      .Field("customPosition", &Toy::customPosition)
      .Field("_actorHappyState", &Toy::_actorHappyState, Required)
      .Field("_actorSatisfiedState", &Toy::_actorSatisfiedState, Required)
      .Field("_actorMiniGameState", &Toy::_actorMiniGameState, Required)
      .Field("particleSystem", &Toy::particleSystem)
      .Field("audioMixer", &Toy::audioMixer)
      .Field("sound", &Toy::sound)
      .Field("soundDelay", &Toy::soundDelay)
      .Field("attachToBone", &Toy::attachToBone)
      .Field("followBoneRotation", &Toy::followBoneRotation)
      .Field("reparentToBoneFollower", &Toy::reparentToBoneFollower)
      .Field("enableSkeletonRenderSeparator", &Toy::enableSkeletonRenderSeparator)
      .Property("IsPlayedWith", [](Toy& toy) { return toy._receivedActor != nullptr; });
}

// The parent and the volume are noted before anything can change them: Stow returns the toy to
// this parent, and StopSound uses the volume to undo the fade.
void Toy::OnCreate() {
  _home = GetTransform().Parent();
  if (sound) _originalSoundVolumeRange = sound->volume;
  actorSocket->onReceivedHandlerBase.Subscribe(this, [this](Socket&, SocketHandlerBase& pet) { StartPlaying(pet); });
  actorSocket->onRemovedHandlerBase.Subscribe(this, &Toy::StopPlaying);
  _draggable->onPointerDown.Subscribe(this, &Toy::HandlePointerDown);
  _draggable->onPointerDrag.Subscribe(this, [this] {
    draggableSortingGroup->SetSortingLayer("UI");
    // Keeps OnFrame from sorting the toy by its height while it is in the hand.
    _isDraggableOnGround = false;
  });
  _draggable->onPointerUp.Subscribe(this, &Toy::HandlePointerUp);
  _draggable->OnFellDown.Subscribe(this, &Toy::HandleLanded);
  _draggable->OnPlacedOnGround.Subscribe(this, &Toy::HandleLanded);
  // A pet is accepted only if the mini-game it wants has this toy's id and the socket still has
  // room.
  if (const auto destination = GetComponent<NeedDestination>()) {
    destination->accepts.Subscribe(
        this, [this](const ActorStates& states) { return states.TargetMiniGameId == id && !actorSocket->IsFull(); });
  }
}

void Toy::OnFirstFrame() {
  if (const auto games = FindManager<MiniGamesManager>()) {
    // The toy idles during a mini-game even with a pet on it. Afterwards the play animation comes
    // back only if that pet is still there.
    games->OnMiniGameLoaded.Subscribe(this, [this] { skeletonAnimation->Play(0, idleAnimationReference, true); });
    games->OnMiniGameUnloaded.Subscribe(this, [this] {
      if (_receivedActor) PlayAnimations();
    });
  }
  if (const auto views = UIViewsHandler::Instance()) {
    views->OnUIViewChanged.Subscribe(this, [] { FindManager<Managers::InputManager>()->DropAllIInputs(); });
  }
  // The button may be inactive at this point, and may also be missing, which the pointer handlers
  // check for.
  _toysButton = Scenes::FindComponent<ToysButton>(Inactive::Include);
  Sort();
  ResetSkeleton();
}

void Toy::OnFrame() {
  // Repeated each frame at the last known point, so the hold goes on even while the sidebar's
  // finger rests and CarryTo isn't called.
  if (_carriedTo) _draggable->PointerHold(*_carriedTo, 0, 0);
  if (_isDraggableOnGround) Sort();
}

// StopPlaying skips a toy that is no longer active, so a play cut short by destruction is settled
// here: the pet's state is satisfied and the sound's volume put back.
void Toy::OnDestroy() {
  if (_receivedActor) _receivedActor->GetActorStates()->SatisfyState(_actorHappyState);
  StopSound();
}

// The skeleton shares the toy's order and the socket's zone goes one below: a toy sorted to 12 has
// its skeleton at 12 and the zone at 11.
void Toy::Sort() {
  Framework::SortingGroupExtensions::SortByYPosition(*draggableSortingGroup);
  skeletonSortingGroup->SetSortingOrder(draggableSortingGroup->SortingOrder());
  actorSocket->zone->GetSortingGroup()->SetSortingOrder(skeletonSortingGroup->SortingOrder() - 1);
}

// Also brings the skeleton back from the bone follower, where HandOver may have hung it.
void Toy::ResetSkeleton() {
  Rest(skeletonAnimation->Owner().GetTransform(), GetTransform());
  skeletonAnimation->Play(0, idleAnimationReference, true);
}

void Toy::PlaceAt(Vec2 position) {
  GetTransform().SetPosition(ToVec3(position));
  GetGameObject().SetActive(true);
  // HandleLanded ignores a toy that wasn't dragged, so the flag that lets OnFrame sort it has to
  // be set here.
  _isDraggableOnGround = true;
}

void Toy::Stow() {
  _isDraggableOnGround = IsGoingInSidebar = false;
  GetGameObject().SetActive(false);
  GetTransform().SetParent(_home);
  GetTransform().SetLocalScale(1);
}

void Toy::CarryTo(Vec2 point) {
  // Stores the new point and learns in the same step whether a carry was already running. From the
  // second call on only the point changes, and OnFrame hands it to the draggable.
  if (std::exchange(_carriedTo, point)) return;
  GetTransform().SetPosition(ToVec3(point));
  GetGameObject().SetActive(true);
  // A press and a drag are acted out so that the toy's handlers run as for a finger on the toy
  // itself. `_carriedTo` is set by now, which makes HandlePointerDown leave the sidebar open.
  _draggable->PointerDown(point, 0, 0);
  _draggable->PointerDrag(point, 0, 0, {1, 0});
}

// Does nothing without a carry, and a second call finds the point already gone.
void Toy::EndCarry() {
  if (const auto point = std::exchange(_carriedTo, std::nullopt)) _draggable->PointerUp(*point, 0, 0, true);
}

void Toy::SaveRecord(bool placed) const {
  if (const auto saves = FindManager<Managers::SaveSystem::SaveManager>()) {
    saves->SaveToyInfo({.id = id, .isPlaced = placed, .position = placed ? Vec2(GetTransform().Position()) : Vec2(0)});
  }
}

void Toy::HandlePointerDown() {
  // Comes before the early return, so that the room also stays still under a toy carried from the
  // sidebar.
  SetRoomSlidesSideways(false);
  // The sidebar stays open for as long as its own finger has the toy.
  if (_carriedTo) return;
  // The count is in the preferences under one key, so all toys share it. The first toy held makes
  // it 1 and keeps its collider; a second one held at the same time makes it 2 and loses its own
  // until it is released.
  const int held = Preferences::GetInt(NumberOfToysDraggedInTheSame) + 1;
  Preferences::SetInt(NumberOfToysDraggedInTheSame, held);
  if (held > 1) draggableCollider->SetEnabled(false);
  if (_toysButton) _toysButton->OfferToTakeBack();
}

void Toy::HandlePointerUp() {
  Preferences::SetInt(NumberOfToysDraggedInTheSame, 0);
  draggableCollider->SetEnabled(true);
  // A toy on its way into the sidebar must not be offered to a pet that happens to be below the
  // button.
  if (!IsGoingInSidebar) OfferToPetBelow();
  if (_toysButton) _toysButton->ShowDefaultIcon();
  // In the sidebar's tutorial mode the room stays locked after the release.
  if (!_toysButton || !_toysButton->GetToysSidebar().IsTutorialMode) SetRoomSlidesSideways(true);
}

void Toy::OfferToPetBelow() {
  const Vec2 foot(GetTransform().Position().x, _draggable->GetLowestPoint());
  // The sweep begins at the toy's lowest point and runs 0.5 down: from 2 it reaches 1.5.
  for (const CastHit& hit : Physics::BoxCast(foot, Vec2(RaycastDistance), 0, {0, -1}, RaycastDistance)) {
    const auto actor = hit.collider->GetComponent<Actor>();
    // One that is seated elsewhere, or held still by a reward, is left alone.
    if (!actor || !actor->IsOnFloor() || !actor->GetDraggable()->Enabled()) continue;
    // Let go over the pet, the toy comes down to the pet's floor first: played with where it was let go, it would
    // hold the pet up in the air, and hang in front of the pet's face after the play.
    if (const float drop = actor->Base()->Position().y - _draggable->GetLowestPoint(); drop < 0) {
      // With the toy's lowest point at 3 and the pet's base at 1, the drop is -2 and the toy ends
      // level with the pet. A drop of zero or more moves nothing, so the toy is never lifted.
      GetTransform().Translate(Vec3(0, drop, 0));
      _isDraggableOnGround = true;
      SaveRecord(true);
    }
    actorSocket->TryToReceive(actor->GetGameObject());
    // Only the first pet that fits is tried, even if the socket turns it down.
    return;
  }
}

void Toy::HandleLanded() {
  // Cleared ahead of the check below, as StartPlaying refuses pets for as long as it is set.
  IsGoingInSidebar = false;
  // Settling as the room loads is not the player placing it.
  if (!_draggable->WasDragged()) return;
  _isDraggableOnGround = true;
  SaveRecord(true);
}

void Toy::StartPlaying(SocketHandlerBase& handler) {
  const Ref<Actor> actor = handler.GetComponent<Actor>();
  if (IsGoingInSidebar || !actor) return;
  // The socket already holds the pet, so it has to be pushed out again. `_receivedActor` is still
  // null, so StopPlaying finds nothing to undo.
  if (actor->GetActorLevelUp()->IsPlayingLevelUpAnimation()) return DiscardActors();
  _receivedActor = actor;
  // The parent is changed first because the custom position is local to it.
  if (reparentToBoneFollower) actor->GetTransform().SetParent(boneFollower->GetTransform());
  if (customPosition) actor->GetTransform().SetLocalPosition(*customPosition);

  actor->ActorAI->SetEnabled(false);
  actor->GetActorStates()->StopSwitchingStates();
  actor->ChangeFacingDirection(-1);
  // StopPlaying turns the pet and the collider on again.
  actor->SetEnabled(false);
  draggableCollider->SetEnabled(false);
  HandOver(*actor);
  PlayAnimations();
  StartSound();
  if (particleSystem) particleSystem->Play();

  timerWithMiniGameButton->StartTimer();
  // Subscribed anew for each play and dropped in StopPlaying; left in place, a second play would
  // pay its reward twice. The mini-game button ends the play without a reward from here.
  timerWithMiniGameButton->OnTimeFinished.Subscribe(this, &Toy::Reward);
  timerWithMiniGameButton->OnMinigameButtonClicked.Subscribe(this, &Toy::DiscardActors);

  if (const auto sender = AnalyticsSender::Instance()) sender->SendToyUsedEvent(actor->Name(), id);
  if (objectStateAnalytics) objectStateAnalytics->SendEvent("", actor->Info->Name(), "Played", Name(), 0);
  // Raised last, so that listeners find the play fully set up.
  OnActorReceived.Raise(*this);
}

// Needs a pet: callers set or check `_receivedActor` first.
void Toy::PlayAnimations() {
  skeletonAnimation->Play(0, animationReference, true);
  ActorAnimator& animator = *_receivedActor->GetActorAnimator();
  if (petAnimationReference) {
    animator.SkeletonAnimation()->Play(0, petAnimationReference, true);
  } else {
    animator.SetState(ActorAnimationType::Idle);
  }
}

void Toy::HandOver(Actor& actor) {
  ActorAnimator& animator = *actor.GetActorAnimator();
  animator.SkeletonRenderSeparator()->SetEnabled(enableSkeletonRenderSeparator);
  if (enableSkeletonRenderSeparator) {
    // The follower goes along with the pet until StopPlaying fetches it back. The toy's own
    // sorting group is turned off, as it would sort the toy as one whole instead of between the
    // pet's parts.
    boneFollower->GetTransform().SetParent(actor.GetTransform());
    skeletonSortingGroup->SetEnabled(false);
  }
  if (!attachToBone) return;
  boneFollower->SetEnabled(true);
  boneFollower->skeleton = animator.SkeletonAnimation();
  boneFollower->SetBoneName(animator.GetActorBones()->GetBoneName(ActorBones::Bones::ToyLowerHand));
  boneFollower->followRotation = followBoneRotation;
  // Only the toy's picture moves to the hand; the toy's own transform stays where it is.
  Rest(skeletonAnimation->Owner().GetTransform(), boneFollower->GetTransform());
}

void Toy::StartSound() {
  if (!sound) return;
  // With a round of 2 seconds and no delay, the sound starts at 0, 2, 4 and so on, the fade begins
  // at 6 and reaches silence at 8.
  const float round = skeletonAnimation->Duration(animationReference);
  CallRepeating("PlaySound", soundDelay, round, [this] { _soundController = sound->Play(GetTransform(), audioMixer); });
  CallLater("FadeOutSound", round * SoundLoops, [this, round] {
    // The fade writes to the sound group's own volume, so without StopSound the next play would
    // begin silent.
    _fade =
        Tweens::To(*this, Tweens::Getter<Vec2>([this] { return sound->volume; }),
                   Tweens::Setter<Vec2>([this](Vec2 volume) { sound->volume = volume; }), Vec2(SilentDecibels), round);
  });
}

// The pending calls and the fade are ended before the volume is restored, or they could change it
// again afterwards.
void Toy::StopSound() {
  CancelCalls("PlaySound");
  CancelCalls("FadeOutSound");
  _fade.Kill();
  if (_soundController) _soundController->Stop();
  if (sound) sound->volume = _originalSoundVolumeRange;
}

void Toy::Reward() {
  if (const Ref<Actor> actor = _receivedActor) {
    // The fuel waits in the bubble, which only the room keeps, and the points in the values: the values go last, so
    // that a kill between the writes never leaves the points earned and the fuel gone.
    const Framework::ValuesSavedLast fuelFirst;
    ActorStates& states = *actor->GetActorStates();
    // Both must hold: the pet is in its mini-game state now, and the game it wants is this toy's.
    // Otherwise it gets only the 30 of fuel.
    if (states.CurrentState == _actorMiniGameState && states.TargetMiniGameId == id) {
      states.SatisfyState(_actorSatisfiedState);
      actor->GetActorExperience()->AutomaticallyAddsExperience();
      actor->GetActorLevelUp()->LevelUp();
    }
    actor->ActorCurrencyRewardsBubble->ShowRewards({{fuelCurrency, CurrencyRewardValue}}, ShowToyRewardDelay);
  }
  // Comes after the reward, because the removal leads to StopPlaying, which clears
  // `_receivedActor`.
  DiscardActors();
}

void Toy::StopPlaying() {
  // The timer is never started for a pet that was refused, and has nothing to stop once the room is closing.
  if (!_receivedActor || !IsActiveAndEnabled()) return;
  // Cleared first, so that whatever the steps below set off finds no play in progress.
  const Ref<Actor> actor = std::exchange(_receivedActor, nullptr);
  StopSound();
  draggableCollider->SetEnabled(true);
  actor->SetEnabled(true);
  // It was playing on the floor, so it comes down where it is.
  actor->SetBasePosition(actor->GetTransform().Position());
  ActorAnimator& animator = *actor->GetActorAnimator();
  // A pet that was pulled off the toy is still in the player's hand.
  animator.SetState(actor->GetDraggable()->IsInHand() ? ActorAnimationType::Hold : ActorAnimationType::Idle);
  animator.SkeletonRenderSeparator()->SetEnabled(false);

  // Undoes HandOver whole, whichever of its options are set. A follower left on the pet would move
  // away with it.
  skeletonSortingGroup->SetEnabled(true);
  boneFollower->SetEnabled(false);
  boneFollower->skeleton = nullptr;
  Rest(boneFollower->GetTransform(), GetTransform());
  ResetSkeleton();

  // Unsubscribed before the timer is stopped, so that nothing it raises from here on can lead to a
  // reward.
  timerWithMiniGameButton->OnTimeFinished.UnsubscribeAll(this);
  timerWithMiniGameButton->OnMinigameButtonClicked.UnsubscribeAll(this);
  timerWithMiniGameButton->StopTimer();
  if (particleSystem) particleSystem->Stop();
  OnActorRemoved.Raise(*this);
}

}  // namespace Game
