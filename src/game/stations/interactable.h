#pragma once

#include "engine/audio/sound_group.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"
#include "game/actors/animation/actor_animation_info.h"
#include "game/economy/dailies/daily_challenges.h"

namespace CasualFirebase {
class GenericEvent;
}

namespace Framework::Core {
class Socket;
class SocketHandlerBase;
}  // namespace Framework::Core

namespace Game {

class Actor;
class ActorShadow;
class ActorStateInfo;

/// A station that a pet is dropped into. It turns its socket's events into three handlers, which a subclass overrides,
/// calling the inherited one first.
class Interactable : public Engine::Behaviour {
 public:
  using StationEvent = Engine::Event<Interactable&, Actor&>;

  /// Seconds that a pet which is turned away stays in.
  static constexpr float DenyActorDelay = 0.3f;

  static void Describe(Engine::TypeBuilder<Interactable>& type);

  /// For every station, after its own `OnActorReceived` and `OnActorRemoved`.
  static StationEvent& OnActorArrived();
  static StationEvent& OnActorLeft();

  /// A pet that leaves while it is being snapped in is "removed" without having been "received".
  Engine::Event<Actor&> OnActorReceiving, OnActorReceived, OnActorRemoved;

  /// Pets cheer when they get in.
  bool GrantXP = true;
  /// Swallows one `PlaySound`.
  bool MuteNextPlaySound = false;
  /// The occupant jumped in by itself.
  bool IsAutoInteracting = false;

  Engine::Ref<Framework::Core::Socket> GetSocket() const { return _socket; }
  Engine::Ref<ActorStateInfo> SatisfyActorState() const { return satisfyActorState; }
  /// Null while it is empty.
  Engine::Ref<Actor> Occupant() const { return _actor; }
  /// The occupant's, while it has one.
  Engine::Ref<ActorShadow> OccupantShadow() const { return _shadow; }
  /// From the station to where a leaving pet comes down.
  Engine::Vec2 DiscardingPoint() const { return _discardingPoint; }
  /// Whether the pet has the need that this meets.
  bool Serves(const Actor& actor) const;

  void ThrowActorOutFromInteractable();
  /// Pays the experience and meets the need, if this serves the pet.
  void SatisfyActorCurrentState(Actor& actor);
  Engine::Ref<Engine::SoundController> PlaySound(Engine::Ref<Engine::SoundGroup> sound);
  void StartSparklesParticleSystem();
  void StopSparklesParticleSystem();

 protected:
  void OnFirstFrame() override;

  /// False leaves the shadow to the socket.
  virtual bool ManuallyReparentShadow() const { return true; }
  virtual Engine::Transform& ShadowAutomaticParent() const { return GetTransform(); }
  /// A tap on the seated pet.
  virtual void OnPointerTap() {}
  /// Something that fits is being carried over the socket.
  virtual void OnEnteringOverSocket() {}
  virtual void OnActorReceivingHandler(Actor& actor);
  virtual void OnActorReceivedHandler(Actor& actor);
  /// `Occupant` is still set during the call.
  virtual void OnActorRemovedHandler(Actor& actor);
  virtual void PlayActorPlaySound() { _soundController = PlayUnmuted(_actorPlay); }
  virtual void StopActorPlaySound();

  /// Replaces the pending call of that name.
  template <class F>
  void Reschedule(std::string_view name, float delay, F action) {
    CancelCalls(name);
    CallLater(name, delay, std::move(action));
  }
  /// Replaces the pending throw. One that is still pending when the pet leaves is dropped.
  void ThrowOutAfter(float seconds);
  void CancelThrowOut();
  /// Has the pet stand for a moment, then throws it out.
  void Refuse(Actor& actor);
  /// Turns it (-1 is left) and keeps it so until it leaves.
  static void HoldFacing(Actor& actor, int direction);
  /// Keeps the pet's ground point under it as its seat swings, so that its shadow and its place in the drawing follow.
  static void KeepBaseUnder(Actor& actor);
  /// Gives a pet that has just left the discarding push, sideways as the station's x offset `discardX` says.
  void PushAway(Actor& actor, float discardX) const;
  Engine::Ref<Engine::SoundController> PlayUnmuted(Engine::Ref<Engine::SoundGroup> sound) const;
  /// Asks for an interstitial, unless the pet came by itself.
  void RequestInterstitial() const;
  /// Turns the socket head over heels: twice in `seconds`, or once in `seconds` or, eased by `slowCurve`, in twice
  /// that, a third of the time each. It ends upright, also when it cuts short a turn still under way.
  void FlipSocket(float seconds, const Engine::Curve& slowCurve);
  void SendObjectState(std::string_view type, std::string_view source, std::string_view state,
                       std::string_view name) const;

 private:
  void OnReceivingHandlerBase(Framework::Core::SocketHandlerBase& handler);
  void OnReceivedHandler();
  void OnRemovedHandler();

  Engine::Ref<Framework::Core::Socket> _socket;
  /// From the station to where a leaving pet comes down.
  Engine::Vec2 _discardingPoint;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;
  Engine::Ref<Engine::ParticleSystem> _sparklesParticleSystem;
  bool _autoSort = true;
  Engine::Ref<Engine::SoundGroup> _receiveActorSound, _removeActorSound, _actorPlay;
  Engine::Ref<CasualFirebase::GenericEvent> objectStateAnalytics;
  Engine::Ref<ActorStateInfo> satisfyActorState;

  Engine::Ref<Engine::SoundController> _soundController;
  Engine::Tween _flip;
  Engine::Ref<Actor> _actor;
  Engine::Ref<ActorShadow> _shadow;
};

/// Counts one act of care towards the daily challenge, if there is a daily manager.
void CountDailyAction(PerformActionDailyChallenge::Type action);
/// The same, only while the daily challenges are switched on.
void CountEnabledDailyAction(PerformActionDailyChallenge::Type action);

/// One stop of a ride. Times are in seconds.
struct InteractableWaypoint {
  static void Describe(Engine::TypeBuilder<InteractableWaypoint>& type);

  float Time = 0.5f;
  Engine::Vec2 Position;
  Engine::Curve XMovementCurve{Engine::Ease::Linear}, YMovementCurve{Engine::Ease::Linear};
  ActorAnimationType MovingAnimationType = ActorAnimationType::Run;
  bool FaceRight = true, ChangeDirectionBeforeReachingWaypoint = true;
  bool PlayReachedWaypointAnimation = false;
  ActorAnimationType ReachedWaypointAnimationType = ActorAnimationType::Cute4;
  bool PauseBeforeReachingWaypoints = false, PauseAfterReachingWaypoints = false;
  float PauseBeforeReachingWaypointDuration = 2, PauseAfterReachingWaypointDuration = 2;
  ActorAnimationType PauseBeforeReachingWaypointLoopAnimationType = ActorAnimationType::Idle;
  ActorAnimationType PauseAfterReachingWaypointLoopAnimationType = ActorAnimationType::Idle;
};

}  // namespace Game
