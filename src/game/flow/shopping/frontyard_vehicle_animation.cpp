/*
 * Plays a car's departure as a chain of tweens in which the end of one stage starts the next: the
 * body shakes, the windows drop, the figures rise and jiggle, the holder tilts, and the vehicle
 * drives off and raises OnFinishedVehicleAnimation. One link is a delayed call by name instead of
 * a tween's completion. ResetVehicle breaks the chain at any stage and restores the pose that
 * OnCreate recorded, so it belongs between two runs.
 */
#include "game/flow/shopping/frontyard_vehicle_animation.h"

#include "engine/tween/tweens.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(FrontyardVehicleAnimation, "FrontyardVehicleAnimation");

void FrontyardVehicleAnimation::Describe(TypeBuilder<FrontyardVehicleAnimation>& type) {
  using Self = FrontyardVehicleAnimation;
  // "PrepareVehicleForDeparture" is also the string that RaiseFigures and ResetVehicle pass to
  // CallLater and CancelCalls, so a rename must change them all together.
  type.Base<Behaviour>()
      .Field("_vehicle", &Self::_vehicle, Required)
      .Field("_vehicleHolderTransform", &Self::_vehicleHolderTransform, Required)
      .Field("_vehicleBodyTransform", &Self::_vehicleBodyTransform, Required)
      .Field("_startEngineAnimationPositions", &Self::_startEngineAnimationPositions)
      .Field("_startEngineAnimationDuration", &Self::_startEngineAnimationDuration)
      .Field("_startEngineAnimationCurve", &Self::_startEngineAnimationCurve)
      .Field("_doorWindowsTransform", &Self::_doorWindowsTransform, Required)
      .Field("_doorWindowsUpLocalY", &Self::_doorWindowsUpLocalY)
      .Field("_doorWindowsDownLocalY", &Self::_doorWindowsDownLocalY)
      .Field("_moveDoorWindowsAnimationCurve", &Self::_moveDoorWindowsAnimationCurve)
      .Field("_moveDoorWindowsAnimationDuration", &Self::_moveDoorWindowsAnimationDuration)
      .Field("_wheels", &Self::_wheels)
      .Field("_wheelsAnimationRotation", &Self::_wheelsAnimationRotation)
      .Field("_wheelsAnimationDuration", &Self::_wheelsAnimationDuration)
      .Field("_wheelsAnimationCurve", &Self::_wheelsAnimationCurve)
      .Field("MoveSkeletonAnimationLocalYOffset", &Self::MoveSkeletonAnimationLocalYOffset)
      .Field("MoveSkeletonAnimationDuration", &Self::MoveSkeletonAnimationDuration)
      .Field("MoveSkeletonAnimationDelay", &Self::MoveSkeletonAnimationDelay)
      .Field("_moveSkeletonYAnimationCurve", &Self::_moveSkeletonYAnimationCurve)
      .Field("JiggleSkeletonAnimationScalePercentage", &Self::JiggleSkeletonAnimationScalePercentage)
      .Field("JiggleSkeletonAnimationDuration", &Self::JiggleSkeletonAnimationDuration)
      .Field("_jiggleSkeletonXAnimationCurve", &Self::_jiggleSkeletonXAnimationCurve)
      .Field("_jiggleSkeletonYAnimationCurve", &Self::_jiggleSkeletonYAnimationCurve)
      .Field("_prepareVehicleForDepartureAnimationPosition", &Self::_prepareVehicleForDepartureAnimationPosition)
      .Field("_prepareVehicleForDepartureAnimationDuration", &Self::_prepareVehicleForDepartureAnimationDuration)
      .Field("_prepareVehicleForDepartureAnimationCurve", &Self::_prepareVehicleForDepartureAnimationCurve)
      .Field("_prepareVehicleForDepartureAnimationRotation", &Self::_prepareVehicleForDepartureAnimationRotation)
      .Field("_vehicleDepartAnimationDuration", &Self::_vehicleDepartAnimationDuration)
      .Field("_vehicleDepartAnimationPositionOffset", &Self::_vehicleDepartAnimationPositionOffset)
      .Field("_vehicleDepartAnimationCurve", &Self::_vehicleDepartAnimationCurve)
      .Field("_smokeParticleSystem", &Self::_smokeParticleSystem)
      .Field("_wheelSparksParticleSystems", &Self::_wheelSparksParticleSystems)
      .Method("PlayVehicleAnimation", &Self::PlayVehicleAnimation)
      .Method("ResetVehicle", &Self::ResetVehicle)
      .Method("PlaySmokeParticleSystem", &Self::PlaySmokeParticleSystem)
      .Method("StopSmokeParticleSystem", &Self::StopSmokeParticleSystem)
      .Method("PlayWheelSparksParticleSystems", &Self::PlayWheelSparksParticleSystems)
      .Method("StopWheelSparksParticleSystems", &Self::StopWheelSparksParticleSystems)
      .Method("PrepareVehicleForDeparture", &Self::PrepareVehicleForDeparture);
}

void FrontyardVehicleAnimation::OnCreate() {
  // The pose has to be read before ResetVehicle, which writes these three values back; the other
  // way round the car would jump to their zero defaults.
  _initialVehicleLocalPosition = _vehicle->LocalPosition();
  _vehicleHolderInitialLocalPosition = _vehicleHolderTransform->LocalPosition();
  _initialVehicleHolderRotation = _vehicleHolderTransform->LocalEulerAngles();
  ResetVehicle();
}

void FrontyardVehicleAnimation::OnDestroy() { KillTweens(); }

// Tweens are found by the transform they move, so a new stage that animates another transform must
// add it here. The null checks matter because OnDestroy calls this too, when other objects may
// already be gone. Figures are looked up in the current array, so replace that array while none of
// them is moving.
void FrontyardVehicleAnimation::KillTweens() {
  for (Transform* t :
       {_vehicle.Get(), _vehicleBodyTransform.Get(), _doorWindowsTransform.Get(), _vehicleHolderTransform.Get()}) {
    if (t) Tweens::Kill(*t);
  }
  for (const Ref<Transform>& wheel : _wheels) {
    if (wheel) Tweens::Kill(*wheel);
  }
  for (const Ref<SkeletonSprite>& figure : _skeletonAnimationArray) {
    if (figure) Tweens::Kill(figure->GetTransform());
  }
}

void FrontyardVehicleAnimation::PlayVehicleAnimation() {
  // Ends a shake still under way, so that a second start does not leave two paths moving the same
  // body.
  Tweens::Kill(*_vehicleBodyTransform);
  PlaySmokeParticleSystem();
  // A path needs two points to have any length. With none or one the shake is skipped and the
  // windows go down at once, so the rest of the chain still runs.
  if (_startEngineAnimationPositions.size() < 2) return LowerWindows();
  Tweens::LocalPath(*_vehicleBodyTransform, _startEngineAnimationPositions, _startEngineAnimationDuration)
      .SetEase(_startEngineAnimationCurve)
      .OnComplete(this, &FrontyardVehicleAnimation::LowerWindows);
}

void FrontyardVehicleAnimation::LowerWindows() {
  Transform& windows = *_doorWindowsTransform;
  const Vec3 closed = windows.LocalPosition();
  // Starts from the raised height whatever the windows' current one, so the drop covers its full
  // distance: from 0 to -3 with the default values. X and Z are kept.
  windows.SetLocalPosition({closed.x, _doorWindowsUpLocalY, closed.z});
  Tweens::LocalMoveY(windows, _doorWindowsDownLocalY, _moveDoorWindowsAnimationDuration)
      .SetEase(_moveDoorWindowsAnimationCurve)
      .OnComplete(this, &FrontyardVehicleAnimation::RaiseFigures);
}

void FrontyardVehicleAnimation::RaiseFigures() {
  // Departure hangs on the last figure that is present and active. Taking simply the last entry
  // would stall the chain when that one is empty or hidden, since no tween would be started for
  // it.
  int last = -1;
  for (int i = 0; i < static_cast<int>(_skeletonAnimationArray.size()); ++i) {
    const auto& figure = _skeletonAnimationArray[i];
    if (figure && figure->GetGameObject().ActiveInHierarchy()) last = i;
  }
  // An empty car still leaves, so that the reset gives the town back its camera and input.
  if (last < 0) return PrepareVehicleForDeparture();
  for (int i = 0; i <= last; ++i) {
    const auto& figure = _skeletonAnimationArray[i];
    if (!figure || !figure->GetGameObject().ActiveInHierarchy()) continue;
    Transform& transform = figure->GetTransform();
    // The value is the local Y the figure moves to; nothing adds it to the current height. The
    // delay goes by index, so skipped entries keep their slot: with the default timings and
    // figures 0 and 2 active, figure 2 starts at 0.3 s, is up at 0.6 s, and the departure is
    // prepared at 0.9 s.
    Tweens::LocalMoveY(transform, MoveSkeletonAnimationLocalYOffset, MoveSkeletonAnimationDuration)
        .SetDelay(MoveSkeletonAnimationDelay * static_cast<float>(i))
        .SetEase(_moveSkeletonYAnimationCurve)
        .OnComplete(this, [this, &transform, isLast = i == last] {
          // Read after the rise, and used as the base for both axes, so a figure mirrored by a
          // negative scale stays mirrored: -1 becomes -1.2 with the default factor.
          const Vec3 scale = transform.LocalScale();
          Tweens::ScaleX(transform, scale.x * JiggleSkeletonAnimationScalePercentage, JiggleSkeletonAnimationDuration)
              .SetEase(_jiggleSkeletonXAnimationCurve);
          Tweens::ScaleY(transform, scale.y * JiggleSkeletonAnimationScalePercentage, JiggleSkeletonAnimationDuration)
              .SetEase(_jiggleSkeletonYAnimationCurve);
          if (!isLast) return;
          // Cancelling first leaves one pending departure at most. The delay equals the jiggle's
          // duration, so the car waits for the last figure to finish.
          CancelCalls("PrepareVehicleForDeparture");
          CallLater("PrepareVehicleForDeparture", JiggleSkeletonAnimationDuration);
        });
  }
}

// Reached from the delayed call or, for an empty car, directly. The target is the holder's current
// position plus an offset, so a second call without a reset in between would push the holder
// further. The tilt and the move last equally long, and the move alone carries the completion, so
// Depart runs once.
void FrontyardVehicleAnimation::PrepareVehicleForDeparture() {
  Transform& holder = *_vehicleHolderTransform;
  Tweens::LocalRotate(holder, _prepareVehicleForDepartureAnimationRotation,
                      _prepareVehicleForDepartureAnimationDuration)
      .SetEase(_prepareVehicleForDepartureAnimationCurve);
  Tweens::LocalMove(holder, holder.LocalPosition() + Vec3(_prepareVehicleForDepartureAnimationPosition, 0),
                    _prepareVehicleForDepartureAnimationDuration)
      .SetEase(_prepareVehicleForDepartureAnimationCurve)
      .OnComplete(this, &FrontyardVehicleAnimation::Depart);
  for (const Ref<Transform>& wheel : _wheels) {
    if (!wheel) continue;
    // The rotation is added around the wheel's own axis, which lets the loop keep turning one way.
    // It has no end of its own: the wheels spin through Depart and beyond, until KillTweens.
    Tweens::LocalRotate(*wheel, _wheelsAnimationRotation, _wheelsAnimationDuration, RotateMode::LocalAxisAdd)
        .SetEase(_wheelsAnimationCurve)
        .SetLoops(Tween::Forever);
  }
  PlayWheelSparksParticleSystems();
}

void FrontyardVehicleAnimation::Depart() {
  // Moves the vehicle, not the holder, so the tilt and offset set by the previous stage stay in
  // place during the drive. Smoke, sparks and wheels are still running when the event is raised;
  // ResetVehicle ends them.
  Tweens::LocalMove(*_vehicle, _vehicle->LocalPosition() + _vehicleDepartAnimationPositionOffset,
                    _vehicleDepartAnimationDuration)
      .SetEase(_vehicleDepartAnimationCurve)
      .OnComplete(this, [this] { OnFinishedVehicleAnimation.Raise(); });
}

void FrontyardVehicleAnimation::ResetVehicle() {
  // The pending call and the tweens go first, or they would move the car again after its pose is
  // restored. The call needs its own cancel because it is not a tween and KillTweens does not
  // reach it.
  CancelCalls("PrepareVehicleForDeparture");
  KillTweens();
  const Vec3 windows = _doorWindowsTransform->LocalPosition();
  _doorWindowsTransform->SetLocalPosition({windows.x, _doorWindowsUpLocalY, windows.z});
  if (!_startEngineAnimationPositions.empty()) {
    // The body rests on the first point of the shake path, so the next shake starts without a
    // jump. Without points it stays where it is.
    _vehicleBodyTransform->SetLocalPosition(_startEngineAnimationPositions.front());
  }
  _vehicle->SetLocalPosition(_initialVehicleLocalPosition);
  _vehicleHolderTransform->SetLocalPosition(_vehicleHolderInitialLocalPosition);
  _vehicleHolderTransform->SetLocalEulerAngles(_initialVehicleHolderRotation);
  StopSmokeParticleSystem();
  StopWheelSparksParticleSystems();
}

void FrontyardVehicleAnimation::PlaySmokeParticleSystem() {
  if (_smokeParticleSystem) _smokeParticleSystem->Play();
}

void FrontyardVehicleAnimation::StopSmokeParticleSystem() {
  if (!_smokeParticleSystem) return;
  _smokeParticleSystem->Stop();
  // Cleared as well as stopped, so that no smoke of the last run hangs around the car once it is
  // back in place.
  _smokeParticleSystem->Clear();
}

void FrontyardVehicleAnimation::PlayWheelSparksParticleSystems() {
  for (const auto& sparks : _wheelSparksParticleSystems) {
    if (sparks) sparks->Play();
  }
}

void FrontyardVehicleAnimation::StopWheelSparksParticleSystems() {
  for (const auto& sparks : _wheelSparksParticleSystems) {
    if (!sparks) continue;
    sparks->Stop();
    sparks->Clear();
  }
}

}  // namespace Game
