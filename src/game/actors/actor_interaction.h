#pragma once

#include "game/actors/animation/actor_animation_info.h"

namespace Game {

class Actor;

/// Has two pets that stand face to face play an animation together. Any touch ends the exchange and sets both walking,
/// also out of a seat, so this suits only pets that no station can hold.
class ActorInteraction : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ActorInteraction>& type);

  Engine::Ref<Actor> GetActor() const { return _actor; }
  bool IsFacingLeft() const;
  bool IsFacingRight() const;

  bool CanInteract() const;
  bool CheckFacingAndDistance(const ActorInteraction& other) const;
  /// Refuses its last partner.
  bool TryInteraction(ActorInteraction& other);
  void Interact(ActorInteraction& other);
  void StopInteraction(Engine::Ref<ActorInteraction> other);

 private:
  static constexpr float _facingMaxY = 0.1f, _facingMaxX = 0.3f;

  void OnFirstFrame() override;
  Engine::Routine StopAfter(float seconds, Engine::Ref<ActorInteraction> other);

  Engine::Ref<Actor> _actor;
  Engine::Ref<ActorAnimationInfo> _animationInfo;
  float _cooldown = 3;
  Engine::Ref<ActorInteraction> _lastActor;
  float _lastInteraction = -1;
};

}  // namespace Game
