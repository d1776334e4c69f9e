#pragma once

#include "engine/animation/skeleton.h"
#include "game/stations/interactable_with_clock.h"

namespace Game {

/// Where a sleepy pet sleeps, the longer the more pets there are.
class Bed : public InteractableWithClock {
 private:
  std::string Reason() const override { return "decrease_sleep_counter"; }
  void OnActorReceivedHandler(Actor& actor) override;
};

/// Two beds side by side, whose sleepers face each other and sink into the cushions.
class Sofa : public Engine::Behaviour {
 public:
  static constexpr float BedReceiveAnimationDuration = 0.8f, BedReceiveYOffset = -0.06f, BedReceiveRescale = 1.02f;

  static void Describe(Engine::TypeBuilder<Sofa>& type);

  /// Also for a pet that its bed goes on to refuse.
  Engine::Event<Bed&, Actor&> OnReceivedActor, OnRemovedActor;

 private:
  struct Seat {
    Engine::Ref<Actor> actor;
    Engine::Vec3 originalScale;
  };

  void OnFirstFrame() override;
  void Watch(Bed& bed, Seat& seat, int facing);
  void Settle(Actor& actor) const;
  static void Vacate(Seat& seat);

  Engine::Ref<Bed> _bedLeft, _bedRight;
  Engine::Ref<Engine::Skeleton> _skeletonAnimation;
  Engine::AnimationReference _animation;
  Engine::Curve _positionCurve{Engine::Ease::Linear}, _scaleCurve{Engine::Ease::Linear};
  Seat _left, _right;
};

}  // namespace Game
