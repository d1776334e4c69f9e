/*
 * Holds the settings and state of a car's departure, which others drive from outside. Hand over
 * the figures, call PlayVehicleAnimation, wait for OnFinishedVehicleAnimation, then call
 * ResetVehicle before the next run. The stages in between are private, apart from the one that is
 * called by name.
 */
#pragma once

#include "engine/animation/skeleton_sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/curve.h"

namespace Game {

/// The car's departure: the engine starts, the windows come down, the riders pop up, and off it goes.
class FrontyardVehicleAnimation : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<FrontyardVehicleAnimation>& type);

  // Raised by Depart when the drive has ended. ResetVehicle does not raise it, so a listener
  // should not count on it after a reset in mid-run.
  Engine::Event<> OnFinishedVehicleAnimation;

  void PlayVehicleAnimation();
  void ResetVehicle();
  // Order matters: a figure's index sets its delay. Empty entries are allowed and skipped. The
  // array is read when the windows are down, so it must be set by then.
  void SetSkeletonAnimationArray(std::vector<Engine::Ref<Engine::SkeletonSprite>> figures) {
    _skeletonAnimationArray = std::move(figures);
  }
  void PlaySmokeParticleSystem();
  void StopSmokeParticleSystem();
  void PlayWheelSparksParticleSystems();
  void StopWheelSparksParticleSystems();

  // Named delayed call.
  void PrepareVehicleForDeparture();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void LowerWindows();
  void RaiseFigures();
  void Depart();
  void KillTweens();

  Engine::Ref<Engine::Transform> _vehicle, _vehicleHolderTransform, _vehicleBodyTransform;
  // The first point is also the body's resting place after a reset.
  std::vector<Engine::Vec3> _startEngineAnimationPositions;
  float _startEngineAnimationDuration = 0.5f;
  Engine::Curve _startEngineAnimationCurve;
  Engine::Ref<Engine::Transform> _doorWindowsTransform;
  float _doorWindowsUpLocalY = 0, _doorWindowsDownLocalY = -3;
  Engine::Curve _moveDoorWindowsAnimationCurve = Engine::Curve::EaseInOut(0, 0, 1, 1);
  float _moveDoorWindowsAnimationDuration = 0.5f;
  std::vector<Engine::Ref<Engine::Transform>> _wheels;
  // Three full turns backwards per loop, which at 1.5 s is two turns a second.
  Engine::Vec3 _wheelsAnimationRotation{0, 0, -1080};
  float _wheelsAnimationDuration = 1.5f;
  Engine::Curve _wheelsAnimationCurve;
  float MoveSkeletonAnimationLocalYOffset = 3, MoveSkeletonAnimationDuration = 0.3f, MoveSkeletonAnimationDelay = 0.15f;
  Engine::Curve _moveSkeletonYAnimationCurve;
  // A factor, not a percentage: 1.2 makes a figure a fifth larger.
  float JiggleSkeletonAnimationScalePercentage = 1.2f, JiggleSkeletonAnimationDuration = 0.3f;
  Engine::Curve _jiggleSkeletonXAnimationCurve, _jiggleSkeletonYAnimationCurve;
  Engine::Vec2 _prepareVehicleForDepartureAnimationPosition{};
  float _prepareVehicleForDepartureAnimationDuration = 0.2f;
  Engine::Curve _prepareVehicleForDepartureAnimationCurve;
  Engine::Vec3 _prepareVehicleForDepartureAnimationRotation{0, 0, 3};
  float _vehicleDepartAnimationDuration = 1;
  Engine::Vec3 _vehicleDepartAnimationPositionOffset{20, 0, 0};
  Engine::Curve _vehicleDepartAnimationCurve;
  Engine::Ref<Engine::ParticleSystem> _smokeParticleSystem;
  std::vector<Engine::Ref<Engine::ParticleSystem>> _wheelSparksParticleSystems;

  Engine::Vec3 _initialVehicleLocalPosition{}, _vehicleHolderInitialLocalPosition{}, _initialVehicleHolderRotation{};
  std::vector<Engine::Ref<Engine::SkeletonSprite>> _skeletonAnimationArray;
};

}  // namespace Game
