#include "game/collections/wheel/wheel_spinner.h"

#include "engine/tween/tweens.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(WheelSpinner, "WheelSpinner");
REGISTER_TYPE(WheelStick, "WheelStick");
REGISTER_ENUM(WheelSpinner::Direction, "FortuneWheel+Direction", Right, Left);

void WheelSpinner::Describe(TypeBuilder<WheelSpinner>& type) {
  type.Base<Behaviour>()
      .Property("IsQuickSpinning", &WheelSpinner::IsQuickSpinning)
      .Property("IsIdleSpinning", &WheelSpinner::IsIdleSpinning)
      .Property("AreaUnderStick", &WheelSpinner::AreaUnderStick)
      .Method("PlayWheelIdleAnimation", &WheelSpinner::PlayWheelIdleAnimation)
      .Method("StopWheelIdleAnimation", &WheelSpinner::StopWheelIdleAnimation);
}

int WheelSpinner::SpinAngle(int spins, int areas, int index, float fromAngle) {
  const int step = 360 / areas;
  const int target = step * index;
  // Whatever angle the image was left at, the spin ends with the area under the stick: the turn is counted from where
  // it is to where the area is, and the whole turns come on top.
  const int from = static_cast<int>(std::lround(fromAngle)) % 360;
  const int rest = ((target - from) % 360 + 360) % 360;
  return spins * 360 + rest;
}

int WheelSpinner::AreaUnderStick() const {
  const int step = 360 / _wheelAreas;
  const float angle = std::fmod(std::fmod(_imageAngle, 360.0f) + 360.0f, 360.0f);
  return static_cast<int>(std::lround(angle / static_cast<float>(step))) % _wheelAreas;
}

void WheelSpinner::OnFirstFrame() {
  _wheelIdleAnimationSpeed = std::abs(_wheelIdleAnimationSpeed) * static_cast<float>(_wheelInitialDirection);
  _currentDirection = Direction::Left;
}

void WheelSpinner::OnEnable() {
  ResetWheelRotation();
  PlayWheelIdleAnimation();
}

void WheelSpinner::OnDestroy() {
  StopQuickSpinAnimation();
  StopSpinSound();
}

void WheelSpinner::ResetWheelRotation() {
  if (_wheelHolderTransform) _wheelHolderTransform->SetLocalEulerAngles(Vec3(0));
  if (_wheelTransform) _wheelTransform->SetLocalEulerAngles(Vec3(0));
  SetImageAngle(0);
}

void WheelSpinner::SetImageAngle(float angle) {
  _imageAngle = angle;
  if (_wheelImageTransform) _wheelImageTransform->SetLocalEulerAngles({0, 0, -angle});
}

void WheelSpinner::PlayWheelIdleAnimation() {
  StopQuickSpinAnimation();
  _idle.Stop();
  _idle = StartRoutine(IdleTurn(), "IE_DoWheelIdleAnimation");
}

Routine WheelSpinner::IdleTurn() {
  while (true) {
    if (_wheelTransform) {
      const float z = _wheelTransform->LocalEulerAngles().z;
      _wheelTransform->SetLocalEulerAngles({0, 0, z - _wheelIdleAnimationSpeed * Time::Delta()});
    }
    co_await NextFrame();
  }
}

void WheelSpinner::StopQuickSpinAnimation() {
  StopRoutines("IE_DoWheelQuickSpinAnimation");
  CancelCalls("DispatchReachedMaxRotationSpeed");
  _spinTween.Kill();
  _spinning = false;
}

void WheelSpinner::BeginSpin(int index) {
  _idle.Stop();
  StopQuickSpinAnimation();
  _spinning = true;
  const float from = _imageAngle;
  const float angle = static_cast<float>(SpinAngle(_wheelQuickSpinSpinsNumber, _wheelAreas, index, from));
  float progress = 0;
  _spinTween = Tweens::To(
                   *this, [progress] { return progress; },
                   [this, from, angle](float eased) { SetImageAngle(from + eased * angle); }, 1.0f,
                   _wheelRotateAnimationDuration)
                   .SetEase(_wheelQuickSpinAnimationCurve)
                   .OnComplete(this, &WheelSpinner::QuickSpinAnimation_OnComplete);
  if (const Ref<AudioSource> sound = PlaySpinSound()) {
    sound->SetPitch(_lowPitchValue);
    _pitchTween = Tweens::Pitch(*sound, _highPitchValue, _wheelRotateAnimationDuration)
                      .SetEase(_soundAnimationCurve)
                      .OnComplete(this, [this] { StopSpinSound(); });
  }
  StartRoutine(SettleHolder(), "IE_DoWheelQuickSpinAnimation");
  CallLater("DispatchReachedMaxRotationSpeed", _wheelRotateAnimationDuration / 5,
            [this] { DispatchReachedMaxRotationSpeed(); });
}

Routine WheelSpinner::SettleHolder() {
  co_await Seconds(0.35f * _wheelRotateAnimationDuration);
  // While the image spins fast, the holder and the wheel lose what the idle turn gave them, unseen.
  if (_wheelHolderTransform) _wheelHolderTransform->SetLocalEulerAngles(Vec3(0));
  if (_wheelTransform) _wheelTransform->SetLocalEulerAngles(Vec3(0));
}

void WheelSpinner::QuickSpinAnimation_OnComplete() {
  OnFinishedQuickSpinAnimation.Raise();
  _spinning = false;
}

void WheelSpinner::DestroyChildren(Ref<Transform> parent) {
  if (!parent) return;
  for (const Ref<Transform>& child : parent->Children()) Destroy(child->GetGameObject());
}

void WheelStick::Describe(TypeBuilder<WheelStick>& type) { type.Base<Behaviour>(); }

void WheelStick::OnFirstFrame() {
  if (const Ref<WheelSpinner> wheel = Wheel()) {
    wheel->OnReachedMaxRotationSpeed.Subscribe(this, &WheelStick::FortuneWheel_OnReachedMaxRotationSpeed);
  }
}

void WheelStick::OnDestroy() { _shouldFakeRotate = false; }

void WheelStick::FortuneWheel_OnReachedMaxRotationSpeed() {
  const Ref<WheelSpinner> wheel = Wheel();
  if (!wheel) return;
  // Subscribed this late, after the owners, so that their end-of-spin handlers run first.
  wheel->OnFinishedQuickSpinAnimation.Unsubscribe(this, &WheelStick::FortuneWheel_OnFinishedQuickSpinAnimation);
  wheel->OnFinishedQuickSpinAnimation.Subscribe(this, &WheelStick::FortuneWheel_OnFinishedQuickSpinAnimation);
  _shouldFakeRotate = true;
  _fakeTaps.Stop();
  _fakeTaps = StartRoutine(FakeTaps(), "IE_DoFakeRotate");
  CancelCalls("StopFakeRotating");
  CallLater("StopFakeRotating", FakeRotationDuration, [this] { StopFakeRotating(); });
}

Routine WheelStick::FakeTaps() {
  while (_shouldFakeRotate) {
    Rotate();
    co_await Seconds(0.2f);
  }
}

void WheelStick::FortuneWheel_OnFinishedQuickSpinAnimation() {
  const Ref<WheelSpinner> wheel = Wheel();
  if (wheel)
    wheel->OnFinishedQuickSpinAnimation.Unsubscribe(this, &WheelStick::FortuneWheel_OnFinishedQuickSpinAnimation);
  // The prize is the item of the area the wheel stopped on, not the item that touched the pointer last. At the tip the
  // items reach a little into their neighbours' areas, and a peg that flicks the pointer back can touch the item
  // before once more after the one under it: the child was then shown, and given, the prize beside the one pointed at.
  KeepItemAt(wheel ? wheel->AreaUnderStick() : -1);
}

void WheelStick::OnTriggerEnter(Collider& other) {
  if (_lastColliderHit == &other) return;
  _lastColliderHit = &other;
  if (!TakeItem(other)) Rotate();
}

void WheelStick::Rotate() {
  const Ref<WheelSpinner> wheel = Wheel();
  const bool left = wheel && wheel->SpinDirection() == WheelSpinner::Direction::Left;
  if (left == TiltsWithTheWheel()) {
    RotateParentLeft();
  } else {
    RotateParentRight();
  }
  CancelCalls("ResetRotation");
  CallLater("ResetRotation", ResetRotationDelay, [this] { ResetRotation(); });
}

void WheelStick::TiltParent(float angle) {
  if (const Ref<Transform> parent = GetTransform().Parent()) parent->SetLocalEulerAngles({0, 0, angle});
}

}  // namespace Game
