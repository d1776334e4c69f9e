#pragma once

#include "engine/physics/contacts.h"
#include "framework/utility/values/savable_value.h"
#include "game/stations/interactable.h"

namespace Game {

/// Lets pets that pass by jump into a station by themselves.
class InteractableCollider : public Engine::Behaviour {
 public:
  static constexpr float AnimationDuration = 0.5f;
  static constexpr float StartColliderCheckDelay = 20, DelayBetweenInteract = 30;
  static constexpr float ChanceToInteract = 0.25f;
  /// Frames between two searches.
  static constexpr int MaxSteps = 20;

  static void Describe(Engine::TypeBuilder<InteractableCollider>& type);

  void EnableIntractability() { _startCanInteract = true; }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

  bool CanJump(const Actor& actor) const;
  void Jump(Actor& actor);
  void Arrive(Actor& actor);

  /// Pets with another need jump in too, now and then.
  bool CanUseRandomInteract = false;
  Engine::Ref<Interactable> _interactable;
  Engine::Curve _snappingArc{Engine::Ease::OutBack};
  /// It works only while this is true.
  Engine::Ref<Framework::SavableBoolValue> _isTutorialNotFinished;
  Engine::LayerMask _layerMask;
  Engine::Vec2 _colliderSize{2, 2}, _colliderOffset;
  Engine::Ref<ActorStateInfo> _sleepyState;

  /// Those that are in the station, or were a short while ago.
  std::vector<Engine::Ref<Actor>> Interacted;
  bool _startCanInteract = false;
  /// Spreads the stations' searches over the frames.
  int _targetStep = 0;
};

/// A trigger that catches a flying pet into a station.
class InteractableActorCatch : public Engine::Behaviour, public Engine::ITriggerListener {
 public:
  static void Describe(Engine::TypeBuilder<InteractableActorCatch>& type);

  void Catch(Engine::Transform& target);

 private:
  void OnLoad() override;
  void OnFirstFrame() override;
  void OnTriggerEnter(Engine::Collider& other) override;

  Engine::Ref<Interactable> _interactable;
  Engine::Ref<Framework::Core::Socket> _interactableSocket;
  /// Seconds after the station has emptied.
  float _cooldown = 1;
  float _cooldownTarget = 0;
};

}  // namespace Game
