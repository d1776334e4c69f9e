#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"

namespace Game {

/// What every prize wheel does: it turns slowly while idle and, when spun, turns several whole turns and stops with a
/// chosen area under its stick. Its owner says which area and what the spin sounds like.
///
/// The wheel is three nested transforms: the idle turn moves the wheel, a spin moves the image, and the holder can be
/// turned to face a point. Area i is under the stick when the image has turned 360 / areas × i degrees clockwise from
/// rest.
class WheelSpinner : public Engine::Behaviour {
 public:
  enum class Direction { Right = 0, Left = 1 };

  static void Describe(Engine::TypeBuilder<WheelSpinner>& type);

  Engine::Event<> OnFinishedQuickSpinAnimation, OnStartedQuickSpinAnimation, OnReachedMaxRotationSpeed;

  bool IsQuickSpinning() const { return _spinning; }
  bool IsIdleSpinning() const { return _idle.IsRunning(); }
  Direction SpinDirection() const { return _currentDirection; }
  int WheelAreas() const { return _wheelAreas; }
  /// Degrees, clockwise, that the image has turned from rest.
  float ImageAngle() const { return _imageAngle; }
  /// The area under the stick, going by the angles alone.
  int AreaUnderStick() const;

  void PlayWheelIdleAnimation();
  void StopWheelIdleAnimation() { _idle.Stop(); }
  void StopQuickSpinAnimation();
  /// The holder, the wheel and the image back at rest.
  void ResetWheelRotation();
  void DispatchReachedMaxRotationSpeed() { OnReachedMaxRotationSpeed.Raise(); }
  void QuickSpinAnimation_OnComplete();
  /// Nothing for a missing transform.
  static void DestroyChildren(Engine::Ref<Engine::Transform> parent);
  /// The whole degrees that a spin turns the image, from `fromAngle`, to stop on `index` after `spins` whole turns.
  /// From rest that is spins × 360 + (360 / areas) × index, the step a whole number of degrees.
  static int SpinAngle(int spins, int areas, int index, float fromAngle);

 protected:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDestroy() override;

  /// Stops both turns and spins to `index`. The owner raises `OnStartedQuickSpinAnimation` when it has done its part.
  void BeginSpin(int index);
  /// The spin's sound, whose pitch then rises over the spin; null for none.
  virtual Engine::Ref<Engine::AudioSource> PlaySpinSound() = 0;
  virtual void StopSpinSound() = 0;

  /// Puts `items` into the slots, one to a slot, in order; any beyond the slots stay in the first.
  template <class Item>
  void PlaceItems(const std::vector<Engine::Ref<Item>>& items) const {
    for (std::size_t i = 0; i < items.size() && i < _slots.size(); ++i) {
      if (!items[i] || !_slots[i]) continue;
      Engine::Transform& item = items[i]->GetTransform();
      item.SetParent(*_slots[i], false);
      item.SetLocalPosition(Engine::Vec3(0));
      item.SetLocalEulerAngles(Engine::Vec3(0));
    }
  }

  Engine::Ref<Engine::Transform> _wheelHolderTransform, _wheelTransform, _wheelImageTransform;
  std::vector<Engine::Ref<Engine::Transform>> _slots;
  /// Degrees a second.
  float _wheelIdleAnimationSpeed = 15;
  int _wheelQuickSpinSpinsNumber = 5;
  int _wheelAreas = 12;
  int _wheelInitialDirection = 1;
  /// Seconds.
  float _wheelRotateAnimationDuration = 10;
  Engine::Curve _wheelQuickSpinAnimationCurve;
  float _lowPitchValue = 0, _highPitchValue = 15;
  Engine::Curve _soundAnimationCurve;
  Direction _currentDirection = Direction::Right;

 private:
  Engine::Routine IdleTurn();
  Engine::Routine SettleHolder();
  void SetImageAngle(float angle);

  Engine::RoutineHandle _idle;
  bool _spinning = false;
  float _imageAngle = 0;
  Engine::Tween _spinTween, _pitchTween;
};

/// The pointer over a wheel: it tilts as pegs and items pass it and, when a spin ends, holds the item it points at.
class WheelStick : public Engine::Behaviour, public Engine::ITriggerListener {
 public:
  static constexpr float ResetRotationDelay = 0.1f, RotationZ = 10, FakeRotationDuration = 4;

  static void Describe(Engine::TypeBuilder<WheelStick>& type);

  void FortuneWheel_OnReachedMaxRotationSpeed();
  void FortuneWheel_OnFinishedQuickSpinAnimation();
  void Rotate();
  void RotateParentRight() { TiltParent(-RotationZ); }
  void RotateParentLeft() { TiltParent(RotationZ); }
  void ResetRotation() { TiltParent(0); }
  void StopFakeRotating() { _shouldFakeRotate = false; }
  void OnTriggerEnter(Engine::Collider& other) override;

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

  /// The wheel it points at; null while there is none.
  virtual Engine::Ref<WheelSpinner> Wheel() const = 0;
  /// Takes what entered as the item touched last, if it is one of the wheel's items.
  virtual bool TakeItem(Engine::Collider& other) = 0;
  /// Called when a spin ends, with the area it stopped on: that area's item becomes the result.
  virtual void KeepItemAt(int area) = 0;
  /// The item of `area` in `items`, or `fallback` if the area has none.
  template <class Item>
  static Engine::Ref<Item> ItemAt(const std::vector<Engine::Ref<Item>>& items, int area, Engine::Ref<Item> fallback) {
    if (area < 0 || area >= static_cast<int>(items.size()) || !items[area]) return fallback;
    return items[area];
  }
  /// Whether a wheel turning to the left tilts the stick to the left.
  virtual bool TiltsWithTheWheel() const = 0;

 private:
  void TiltParent(float angle);
  Engine::Routine FakeTaps();

  Engine::Ref<Engine::Collider> _lastColliderHit;
  bool _shouldFakeRotate = false;
  Engine::RoutineHandle _fakeTaps;
  Engine::Ref<WheelSpinner> _subscribed;
};

}  // namespace Game
