#pragma once

#include "engine/physics/contacts.h"
#include "framework/core/input/clickable.h"
#include "framework/utility/events/framework_event.h"
#include "game/stations/interactable.h"

namespace Game {

/// A cannon that shoots its pet across the yard. A finger on the barrel aims it, never more than `_angleOfSwing` from
/// straight up, and letting go fires. The pet flies until it comes into the catch area, which content wires to
/// `OnCatchEnter`; one that nobody fires climbs out after a while.
class Cannon : public Interactable {
 public:
  static void Describe(Engine::TypeBuilder<Cannon>& type);

  /// Ends the flight of the pet that was shot, when it is that one.
  void OnCatchEnter(Engine::Ref<Actor> actor);
  void DiscardActor() { ThrowActorOutFromInteractable(); }

  /// Degrees from straight up, positive to the left.
  float Aim() const;
  bool IsLoaded() const { return _inCannon; }
  /// The pet that was shot and has not come down yet.
  Engine::Ref<Actor> InFlight() const { return _firedActor; }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnActorReceivedHandler(Actor& actor) override;
  void OnActorRemovedHandler(Actor& actor) override;

  void OnPointerDown();
  void OnPointerHold(const Framework::Core::HoldInputData& data);
  void OnPointerUp();
  void CatapultActor(Actor& actor);
  bool CannonIsMoving();
  void PlayCannonChangeAngleSound() const;
  void PauseCannonChangeAngleSound() const;
  void SetBarrelUp(Engine::Vec2 up) const;
  void EnableClickableCollider(bool enabled) const;

  Engine::Ref<Framework::Core::Clickable> _clickable;
  Engine::Ref<Engine::Transform> _cannonBody;
  Engine::Ref<Engine::ParticleSystem> _cannonPS;
  Engine::Ref<Engine::SoundGroup> _changeAngleSound, _shootSound;
  float _angleOfSwing = 30, _cannonForce = 10, _defaultDiscardTime = 5;

  Engine::Ref<Engine::SoundController> _changeAngleSoundController;
  Engine::Vec2 _farLeft, _farRight;
  bool _stopFromFalling = false, _inCannon = false;
  float _lastZRotation = 0;
  Engine::Ref<Actor> _firedActor;
};

/// A trigger that tells content which pets come into it, by their feet.
class ActorCatchArea : public Engine::Behaviour, public Engine::ITriggerListener {
 public:
  static void Describe(Engine::TypeBuilder<ActorCatchArea>& type);

 private:
  void OnTriggerEnter(Engine::Collider& other) override;

  Framework::FrameworkEvent<Engine::Ref<Actor>> onActorEnter;
};

}  // namespace Game
