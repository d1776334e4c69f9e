/*
 * Ties a station to the socket that holds its actor and runs the visit from start to end. The
 * socket's events come in order: receiving notes the actor and slides its base into the zone,
 * received halts the actor's own behaviour and announces the arrival, and removal undoes much of
 * this and announces the departure. Subclasses can override these steps. The shared state is
 * _actor, set on receiving and cleared on removal, which throwing out and the analytics depend on.
 * Around this sit helpers for refusals, sounds, turning the socket, ads and daily challenges.
 */
#include "game/stations/interactable.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "framework/core/managers/manager_runner.h"
#include "framework/core/sockets/socket.h"
#include "framework/utility/scene/sorting_group_extensions.h"
#include "game/actors/actor.h"
#include "game/actors/actor_manager.h"
#include "game/actors/actor_shadow.h"
#include "game/actors/animation/actor_animator.h"
#include "game/actors/growth/actor_experience.h"
#include "game/actors/needs/actor_states.h"
#include "game/actors/walking/walking_controller.h"
#include "game/economy/dailies/daily_manager.h"
#include "services/ads/cooldown_interstitial_ads_handler.h"
#include "services/analytics/generic_event.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core;

namespace {

// ThrowOutAfter and CancelThrowOut must use the same name, or a pending throw could not be called
// off.
constexpr std::string_view ThrowOut = "ThrowActorOutFromInteractable";

// One pair of events serves all the stations, so each raise passes the station along to tell
// listeners which one it was.
struct StationEvents {
  Interactable::StationEvent arrived, left;
};

}  // namespace

REGISTER_TYPE(Interactable, "Interactable");

void Interactable::Describe(TypeBuilder<Interactable>& type) {
  type.Base<Behaviour>()
      .Field("_socket", &Interactable::_socket, FromChildren | Required)
      .Field("_discardingPoint", &Interactable::_discardingPoint)
      .Field("_audioMixerGroup", &Interactable::_audioMixerGroup)
      .Field("_sparklesParticleSystem", &Interactable::_sparklesParticleSystem)
      .Field("_autoSort", &Interactable::_autoSort)
      .Field("_receiveActorSound", &Interactable::_receiveActorSound)
      .Field("_removeActorSound", &Interactable::_removeActorSound)
      .Field("_actorPlay", &Interactable::_actorPlay)
      .Field("objectStateAnalytics", &Interactable::objectStateAnalytics)
      .Field("satisfyActorState", &Interactable::satisfyActorState)
      .Field("GrantXP", &Interactable::GrantXP)
      .Property("IsOccupied", [](Interactable& station) { return station._actor != nullptr; })
      .Method("ThrowActorOutFromInteractable", &Interactable::ThrowActorOutFromInteractable);
}

Interactable::StationEvent& Interactable::OnActorArrived() { return Service<StationEvents>().arrived; }

Interactable::StationEvent& Interactable::OnActorLeft() { return Service<StationEvents>().left; }

// A subclass that overrides this has to call it, or none of the socket's events will reach the
// station.
void Interactable::OnFirstFrame() {
  _socket->onReceivingHandlerBase.Subscribe(
      this, [this](Socket&, SocketHandlerBase& handler, ReceiveData&) { OnReceivingHandlerBase(handler); });
  _socket->onReceivedHandlerBase.Subscribe(this, &Interactable::OnReceivedHandler);
  _socket->onRemovedHandlerBase.Subscribe(this, &Interactable::OnRemovedHandler);
  _socket->onEnteringOverSocket.Subscribe(this, &Interactable::OnEnteringOverSocket);
  if (const auto group = GetComponent<SortingGroup>(); group && _autoSort) {
    Framework::SortingGroupExtensions::SortByYPosition(*group);
  }
  if (!Managers::ManagerRunner::FindManagerRunner()) Log::Warning("{} Null manager runner!", GetType().ShortName());
}

void Interactable::OnReceivingHandlerBase(SocketHandlerBase& handler) {
  // A handler without an Actor leaves this null, and the later steps then do nothing for it.
  _actor = handler.GetComponent<Actor>();
  if (_actor) OnActorReceivingHandler(*_actor);
}

void Interactable::OnReceivedHandler() {
  // The copy keeps the actor at hand for the analytics below, even if a handler ends the visit and
  // clears _actor.
  const Ref<Actor> actor = _actor;
  if (!actor) return;
  OnActorReceivedHandler(*actor);
  if (!IsAutoInteracting) SendObjectState("", actor->Info->Name(), "Played", Name());
}

void Interactable::OnRemovedHandler() {
  // A throw still pending from this visit would otherwise hit the next visitor.
  CancelThrowOut();
  // When the room closes the socket lets go too, but the stay is in the save and must not be paid for yet.
  if (_actor && IsActiveAndEnabled()) OnActorRemovedHandler(*_actor);
  // Cleared even when the handler was skipped, and only after it, because the handler works on
  // this actor.
  _actor = nullptr;
}

void Interactable::OnActorReceivingHandler(Actor& actor) {
  _shadow = ActorShadow::GetShadow(actor);
  if (!_shadow) Log::Error("Shadow not found for {}", actor.Name());
  // An earlier move of the base would compete with the slide into the zone.
  Tweens::Kill(actor.Base());
  Tweens::Move(*actor.Base(), _socket->zone->GetTransform().Position(), _socket->receiveData.snapDuration);
  // The actor can't turn while it slides into place. The received handler lifts this.
  actor.BlockChangeFacingDirection = true;
  // A station that places the shadow itself keeps the socket from doing so. Removal sets the flag
  // back.
  if (_shadow && ManuallyReparentShadow()) _shadow->ShouldReparentToSocket = false;
  OnActorReceiving.Raise(actor);
}

void Interactable::OnActorReceivedHandler(Actor& actor) {
  actor.BlockChangeFacingDirection = false;
  actor.ActorAI->SetEnabled(false);
  actor.GetActorStates()->StopSwitchingStates();
  // Taps count only during the visit, and the removal handler takes this subscription back.
  actor.GetDraggable()->onPointerTap.Subscribe(this, &Interactable::OnPointerTap);
  // Listeners of this one station hear of the arrival before those of the event shared by all
  // stations. The departure keeps the same order.
  OnActorReceived.Raise(actor);
  OnActorArrived().Raise(*this, actor);
  if (_shadow && ManuallyReparentShadow()) _shadow->SetParentAndReset(&ShadowAutomaticParent());
  PlaySound(_receiveActorSound);
  PlayActorPlaySound();
}

void Interactable::OnActorRemovedHandler(Actor& actor) {
  IsAutoInteracting = actor.BlockChangeFacingDirection = false;
  actor.GetDraggable()->onPointerTap.Unsubscribe(this, &Interactable::OnPointerTap);
  // The visit may have turned the actor or its base, for instance by a flip cut short, and both
  // have to leave upright.
  actor.GetTransform().SetAngle(0);
  Transform& base = *actor.Base();
  Tweens::Kill(base);
  base.SetAsFirstSibling();
  base.SetLocalAngle(0);
  actor.SetBasePosition(Vec2(GetTransform().Position()) + _discardingPoint);
  // Its walking is off already, so being picked up doesn't change its animation as it does on the floor.
  if (actor.GetDraggable()->IsInHand()) actor.GetActorAnimator()->SetState(ActorAnimationType::Hold);
  PlaySound(_removeActorSound);
  StopActorPlaySound();
  OnActorRemoved.Raise(actor);
  OnActorLeft().Raise(*this, actor);
  // The field is emptied first, so the next visit starts without this shadow. The flag is back to
  // true before the reset, so the reset no longer sees the station's exception.
  if (const Ref<ActorShadow> shadow = std::exchange(_shadow, nullptr)) {
    shadow->ShouldReparentToSocket = true;
    shadow->ResetShadow();
  }
}

bool Interactable::Serves(const Actor& actor) const {
  // The first test also keeps a station without a state from matching an actor that has none
  // either.
  return satisfyActorState && actor.GetActorStates()->CurrentState == satisfyActorState;
}

// Gives experience and satisfies the need only if this station serves the actor's present state;
// otherwise nothing happens.
void Interactable::SatisfyActorCurrentState(Actor& actor) {
  if (!Serves(actor)) return;
  actor.GetActorExperience()->AutomaticallyAddsExperience();
  actor.GetActorStates()->SatisfyState(satisfyActorState);
}

void Interactable::ThrowActorOutFromInteractable() {
  // Emptying the socket leads to OnRemovedHandler, which clears _actor, and the push below still
  // needs the actor.
  const Ref<Actor> actor = _actor;
  if (!actor) return;
  actor->GetDraggable()->BeginFall();
  // If the socket won't let go, the actor isn't pushed, as it still belongs to the station.
  if (!_socket->TryToRemoveAll(true, false)) {
    return Log::Error("Couldn't remove actor <b>{}</b> from the socket of the Interactable <b>{}!", actor->Name(),
                      GetType().ShortName());
  }
  PushAway(*actor, _discardingPoint.x);
}

// The push depends on where the actor is relative to the station, shifted by discardX: an actor at
// 3.2, a station at 3 and a shift of 0.5 give 0.7.
void Interactable::PushAway(Actor& actor, float discardX) const {
  const float sideways = actor.GetTransform().Position().x - GetTransform().Position().x + discardX;
  Rigidbody& body = *actor.GetRigidbody();
  // Forces don't move a kinematic body, so this must come before the push. Clearing the velocity
  // keeps earlier motion from adding to it.
  body.SetIsKinematic(false);
  body.SetVelocity({0, 0});
  body.AddForce(ActorManager::Instance()->GetDefaultDiscardingForce(sideways, 1));
}

void Interactable::ThrowOutAfter(float seconds) {
  Reschedule(ThrowOut, seconds, &Interactable::ThrowActorOutFromInteractable);
}

void Interactable::CancelThrowOut() { CancelCalls(ThrowOut); }

// Settles the actor in its idle pose and throws it out after a delay. It goes the usual way
// through the socket, so the removal handler still runs for it.
void Interactable::Refuse(Actor& actor) {
  actor.Base()->SetLocalPosition(Vec3(0));
  actor.GetActorAnimator()->SetState(ActorAnimationType::Idle);
  ThrowOutAfter(DenyActorDelay);
}

// The lock stays until something clears it, which the received and removed handlers both do.
void Interactable::HoldFacing(Actor& actor, int direction) {
  actor.ChangeFacingDirection(direction);
  actor.BlockChangeFacingDirection = true;
}

// Only x follows the actor, so a hop doesn't lift the shadowless base off its height or change its
// depth.
void Interactable::KeepBaseUnder(Actor& actor) {
  Transform& base = *actor.Base();
  const Vec3 at = base.Position();
  base.SetPosition(Vec3(actor.GetTransform().Position().x, at.y, at.z));
}

Ref<SoundController> Interactable::PlaySound(Ref<SoundGroup> sound) {
  // The mute flag is read first and so is used up by one call, even if there is no mixer group.
  // PlayUnmuted neither reads nor clears it.
  return std::exchange(MuteNextPlaySound, false) || !_audioMixerGroup ? nullptr : PlayUnmuted(sound);
}

Ref<SoundController> Interactable::PlayUnmuted(Ref<SoundGroup> sound) const {
  return sound ? sound->Play(GetTransform(), _audioMixerGroup) : nullptr;
}

void Interactable::StopActorPlaySound() {
  if (_soundController) _soundController->Stop();
}

void Interactable::StartSparklesParticleSystem() {
  if (_sparklesParticleSystem) _sparklesParticleSystem->Play();
}

void Interactable::StopSparklesParticleSystem() {
  if (_sparklesParticleSystem) _sparklesParticleSystem->Stop();
}

void Interactable::RequestInterstitial() const {
  using Services::AdsCaller;
  const auto gate = Services::CooldownInterstitialAdsHandler::Instance();
  // Visits that run by themselves don't bring up an ad.
  if (IsAutoInteracting || !gate) return;
  gate->ShowInterstitialAd(AdsCaller::WatchAdType::AnnoyUserAds, "forced_interstitial",
                           AdsCaller::InterstitialType::InteractableInteraction, std::string(GetType().ShortName()));
}

void Interactable::FlipSocket(float seconds, const Curve& slowCurve) {
  // Draws of 0 and 1 both give a single turn, which makes it the likelier result.
  const int turns = std::max(Random::Range(0, 3), 1);
  // Only a single turn can be drawn out to a multiple of the time; several turns keep to the given
  // seconds.
  const float duration = turns == 1 ? seconds * static_cast<float>(Random::Range(1, 3)) : seconds;
  Transform& socket = _socket->GetTransform();
  // A slow turn outlasts the next hop: the new one takes over from where that one is and finishes its turn as well,
  // or the pet would come down at whatever angle the cut left it.
  _flip.Kill();
  // What is missing to a full circle is added to the new turns. At 90 degrees that is 270, so one
  // turn becomes 630 and ends at 720, upright again. At 0 the remainder is 0.
  float unfinished = std::fmod(360 - socket.LocalAngle(), 360.0f);
  // A tiny overshoot is turned back instead of being completed: at 0.2 degrees the rest would be
  // 359.8, nearly a whole extra turn, and becomes -0.2.
  if (unfinished > 359.5f) unfinished -= 360;
  _flip = Tweens::LocalRotate(socket, {0, 0, 360.0f * static_cast<float>(turns) + unfinished}, duration,
                              RotateMode::LocalAxisAdd);
  if (duration > seconds) {
    _flip.SetEase(slowCurve);
  } else {
    _flip.SetEase(Ease::OutCubic);
  }
}

void Interactable::SendObjectState(std::string_view type, std::string_view source, std::string_view state,
                                   std::string_view name) const {
  if (objectStateAnalytics) objectStateAnalytics->SendEvent(type, source, state, name, 0);
}

namespace {

// Without a daily manager nothing is counted. The flag is what separates the two public functions
// below: one counts regardless of whether the challenges are enabled, the other only while they
// are.
void CountDailyAction(PerformActionDailyChallenge::Type action, bool onlyWhenEnabled) {
  const auto dailies = Managers::FindManager<DailyManager>();
  if (!dailies || (onlyWhenEnabled && !dailies->EnableDailyChallenges)) return;
  dailies->GetPerformActionDailyChallenge().PerformAction(action, 1);
}

}  // namespace

void CountDailyAction(PerformActionDailyChallenge::Type action) { CountDailyAction(action, false); }

void CountEnabledDailyAction(PerformActionDailyChallenge::Type action) { CountDailyAction(action, true); }

void InteractableWaypoint::Describe(TypeBuilder<InteractableWaypoint>& type) {
  using Self = InteractableWaypoint;
  type.Field("Time", &Self::Time)
      .Field("Position", &Self::Position)
      .Field("XMovementCurve", &Self::XMovementCurve)
      .Field("YMovementCurve", &Self::YMovementCurve)
      .Field("MovingAnimationType", &Self::MovingAnimationType)
      .Field("FaceRight", &Self::FaceRight)
      .Field("ChangeDirectionBeforeReachingWaypoint", &Self::ChangeDirectionBeforeReachingWaypoint)
      .Field("PlayReachedWaypointAnimation", &Self::PlayReachedWaypointAnimation)
      .Field("ReachedWaypointAnimationType", &Self::ReachedWaypointAnimationType)
      .Field("PauseBeforeReachingWaypoints", &Self::PauseBeforeReachingWaypoints)
      .Field("PauseBeforeReachingWaypointDuration", &Self::PauseBeforeReachingWaypointDuration)
      .Field("PauseBeforeReachingWaypointLoopAnimationType", &Self::PauseBeforeReachingWaypointLoopAnimationType)
      .Field("PauseAfterReachingWaypoints", &Self::PauseAfterReachingWaypoints)
      .Field("PauseAfterReachingWaypointDuration", &Self::PauseAfterReachingWaypointDuration)
      .Field("PauseAfterReachingWaypointLoopAnimationType", &Self::PauseAfterReachingWaypointLoopAnimationType);
}

}  // namespace Game
