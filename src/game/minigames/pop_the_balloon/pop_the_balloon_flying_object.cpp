/*
 * Drives everything that flies in the balloon game: how it appears, floats, pops and affects its
 * neighbours. The body's transform carries physics and overall size, while the child picture
 * carries the wiggle, the drift and the shrinking of a pop. PopBalloon is the one way to burst,
 * whether from a finger or from another flyer, and it swaps the body collider for a short-lived
 * blast collider. Contacts arrive in OnTriggerEnter and go to the virtual Touch, where balloons
 * push, birds pop on contact, and bombs and fireworks pop others once they have burst.
 */
#include "game/minigames/pop_the_balloon/pop_the_balloon_flying_object.h"

#include "engine/tween/tweens.h"
#include "game/minigames/pop_the_balloon/pop_the_balloon_mini_game.h"
#include "game/ui/scene/renderer_visibility.h"

namespace Game {

using namespace Engine;
using Flyer = PopTheBalloonFlyingObject;

namespace {

/// In percent.
constexpr int ChanceToPlayVoiceExplosionSound = 10;
/// Long enough for its sparks to die away.
constexpr float SpentFireworkSeconds = 3;

// Shared by all flyers rather than held by each, so a listener subscribes once and learns from the
// argument which flyer it was.
struct FlyerEvents {
  Flyer::ObjectEvent popped, poppedByPlayer, destroyed;
};

float Within(Vec2 range) { return Random::Range(range.x, range.y); }

PopTheBalloonSoundManager& Sounds() { return PopTheBalloonMiniGame::Instance()->Sounds(); }

void CheerNowAndThen() {
  if (Random::Range(0, 100) < ChanceToPlayVoiceExplosionSound) Sounds().PlayExplosionVoiceSound();
}

}  // namespace

REGISTER_ENUM(Flyer::FlyingObjectType, "PopTheBalloonFlyingObject+FlyingObjectType", None, Bear, Cat, Dragon, Hamster,
              Panda, Rabbit, Bomb, Firework, Bird);
REGISTER_TYPE(PopTheBalloonFlyingObject, "PopTheBalloonFlyingObject");
REGISTER_TYPE(PopTheBalloonBird, "PopTheBalloonBird");
REGISTER_TYPE(PopTheBalloonBomb, "PopTheBalloonBomb");
REGISTER_TYPE(PopTheBalloonFirework, "PopTheBalloonFirework");

void Flyer::Describe(TypeBuilder<Flyer>& type) {
  type.Base<Behaviour>()
      .Field("flyingObjectType", &Flyer::flyingObjectType)
      .Field("RigidBody", &Flyer::RigidBody, FromChildren | Required)
      .Field("_effectorCollider", &Flyer::_effectorCollider, FromChildren | Required)
      .Field("_explosionCollider", &Flyer::_explosionCollider, Required)
      .Field("_xAxisImpulse", &Flyer::_xAxisImpulse)
      .Field("_yAxisImpulseInt", &Flyer::_yAxisImpulseInt)
      .Field("_otherBalloonsCollisionImpulseForce", &Flyer::_otherBalloonsCollisionImpulseForce)
      .Field("_balloonPopParticleSystem", &Flyer::_balloonPopParticleSystem, FromChildren | Required)
      .Field("_balloonSpriteRenderer", &Flyer::_balloonSpriteRenderer, FromChildren | Required)
      .Field("_balloonsRandomScaleLimits", &Flyer::_balloonsRandomScaleLimits)
      .Field("_rendererVisibility", &Flyer::_rendererVisibility, FromChildren | Required)
      .Field("_showBalloonAnimationCurve", &Flyer::_showBalloonAnimationCurve)
      .Field("_hideBalloonAnimationCurve", &Flyer::_hideBalloonAnimationCurve)
      .Field("_balloonWiggleXAnimationCurve", &Flyer::_balloonWiggleXAnimationCurve)
      .Field("_balloonWiggleYAnimationCurve", &Flyer::_balloonWiggleYAnimationCurve)
      .Field("_showHideBalloonAnimationDuration", &Flyer::_showHideBalloonAnimationDuration)
      .Field("_randomFloatingXLocalPositionLimits", &Flyer::_randomFloatingXLocalPositionLimits)
      .Field("_randomFloatingXAnimationDuration", &Flyer::_randomFloatingXAnimationDuration)
      .Field("_randomFloatingXAnimationDelayLimits", &Flyer::_randomFloatingXAnimationDelayLimits)
      .Field("_balloonFloatingXAnimationCurve", &Flyer::_balloonFloatingXAnimationCurve);
}

Flyer::ObjectEvent& Flyer::OnBalloonPopped() { return Service<FlyerEvents>().popped; }

Flyer::ObjectEvent& Flyer::OnBalloonPoppedByPlayer() { return Service<FlyerEvents>().poppedByPlayer; }

Flyer::ObjectEvent& Flyer::OnBalloonDestroyed() { return Service<FlyerEvents>().destroyed; }

void Flyer::OnCreate() {
  _rendererVisibility->OnRendererBecameInvisible.Subscribe(this, &Flyer::OnLeftView);
  _explosionCollider->SetEnabled(false);
}

void Flyer::OnFirstFrame() {
  // From() makes 0 the start instead of the target, so the flyer grows from nothing to its own
  // scale.
  Tweens::Scale(GetTransform(), 0.0f, _showHideBalloonAnimationDuration).From().SetEase(_showBalloonAnimationCurve);
}

void Flyer::ApplyRandomForce() {
  const float sideways = Within(_xAxisImpulse);
  RigidBody->AddForce({sideways, Within(_yAxisImpulseInt)}, ForceMode::Impulse);
}

void Flyer::StartFloating() {
  // Multiplies the scale the flyer already has, by 0.7 to 1 with the default limits.
  GetTransform().SetLocalScale(GetTransform().LocalScale() * Within(_balloonsRandomScaleLimits));
  Transform& picture = PictureTransform();
  const Vec3 swollen = picture.LocalScale() * BalloonWiggleAnimationScaleMultiplier;
  // The two axes run as separate endless tweens so that each can follow its own curve. A picture
  // at scale 1 swells to 1.03.
  Tweens::ScaleX(picture, swollen.x, BalloonWiggleAnimationDuration)
      .SetEase(_balloonWiggleXAnimationCurve)
      .SetLoops(Tween::Forever);
  Tweens::ScaleY(picture, swollen.y, BalloonWiggleAnimationDuration)
      .SetEase(_balloonWiggleYAnimationCurve)
      .SetLoops(Tween::Forever);
  Drift();
}

// Moves the picture sideways by a random step, then calls itself when the step ends. Steps start
// from the current position and so add up: from 0, steps of 0.6 and -0.7 lead to 0.6 and then
// -0.1. PopBalloon ends the chain by killing the picture's tweens.
void Flyer::Drift() {
  const float x = PictureTransform().LocalPosition().x + Within(_randomFloatingXLocalPositionLimits);
  const Tween step = Tweens::LocalMoveX(PictureTransform(), x, Within(_randomFloatingXAnimationDuration));
  step.SetDelay(Within(_randomFloatingXAnimationDelayLimits))
      .SetEase(_balloonFloatingXAnimationCurve)
      .OnComplete(this, &Flyer::Drift);
}

Tween Flyer::HideFlyingObject() {
  // The growing tween from OnFirstFrame works on the same scale and would fight this one if it
  // were still running. Hiding neither pops nor destroys the flyer; the returned tween lets the
  // caller act when it is done.
  Tweens::Kill(GetTransform());
  return Tweens::Scale(GetTransform(), 0.0f, _showHideBalloonAnimationDuration).SetEase(_hideBalloonAnimationCurve);
}

void Flyer::OnPointerDown(PointerEvent&) {
  if (_popped) return;
  _poppedByPlayer = true;
  PopBalloon();
}

void Flyer::PopBalloon() {
  // The pause is tested first, so an attempt during a pause leaves `_popped` false and the flyer
  // can still burst later. After that, exchange lets only the first call through. The flag is set
  // before the blast and the events, so two bombs that reach each other do not pop one another
  // endlessly.
  if (PopTheBalloonMiniGame::Instance()->GamePaused() || std::exchange(_popped, true)) return;
  Transform& picture = PictureTransform();
  // The endless wiggle and the drift act on the same transform and would work against the
  // shrinking below.
  Tweens::Kill(picture);
  Tweens::Kill(_balloonSpriteRenderer);
  // The picture has drifted away from the body.
  _balloonPopParticleSystem->GetTransform().SetPosition(picture.Position());
  _balloonPopParticleSystem->Play();
  Tweens::Scale(picture, 0.0f, BalloonPopAnimationDuration).SetEase(_hideBalloonAnimationCurve);
  Tweens::Fade(*_balloonSpriteRenderer, 0, BalloonPopAnimationDuration);
  SetBlasting(true);
  // SetBlasting has already turned the body collider off, so this leaves both off. Calling
  // SetBlasting(false) instead would make the burst flyer touchable again. The object itself is
  // not destroyed here.
  CallLater("DisableAllColliders", BalloonPopAnimationDuration, [this] { _explosionCollider->SetEnabled(false); });
  PlayPopFlyingObjectSound();
  OnBalloonPopped().Raise(*this);
  // Raised in addition to OnBalloonPopped and after it, so a listener to both hears of the same
  // flyer twice.
  if (_poppedByPlayer) OnBalloonPoppedByPlayer().Raise(*this);
}

void Flyer::SetBlasting(bool blasting) {
  _explosionCollider->SetEnabled(blasting);
  _effectorCollider->SetEnabled(!blasting);
}

void Flyer::OnTriggerEnter(Collider& other) {
  // The collider may sit on a child of the flyer, so the search goes up through the parents.
  // Contacts with anything else are ignored.
  if (const auto flyer = other.GetComponentInParent<Flyer>()) Touch(*flyer);
}

// Only a burst balloon pushes. With this one at (0, 0), the other at (3, 0) and the default force
// of -2, `towards` is (1, 0) and the impulse is -(1, 0) * -2 = (2, 0), away from the burst. A
// positive force would pull neighbours in.
void Flyer::Touch(Flyer& other) {
  if (!_popped) return;
  const Vec2 towards = Normalized(Vec2(other.GetTransform().Position() - GetTransform().Position()));
  other.RigidBody->AddForce(-towards * _otherBalloonsCollisionImpulseForce, ForceMode::Impulse);
}

void Flyer::PlayPopFlyingObjectSound() { Sounds().PlayBalloonPopSound(); }

void PopTheBalloonBird::OnCreate() {
  Flyer::OnCreate();
  // Must follow the base call, which turns the blast collider off. The bird keeps its blast on
  // from the start, and its body collider off, so it pops others without ever bursting first.
  SetBlasting(true);
  if (Random::Range(0, 100) < ChanceOfPlayingSound)
    CallLater("PlaySound", PlaySoundDelay, [] { Sounds().PlayBirdSound(); });
}

void PopTheBalloonBird::Touch(Flyer& other) {
  // Birds spare each other, so two crossing paths do not end in a pop.
  if (other.flyingObjectType != FlyingObjectType::Bird) other.PopBalloon();
}

void PopTheBalloonBomb::Describe(TypeBuilder<PopTheBalloonBomb>& type) {
  type.Base<Flyer>()
      .Field("_rotateBombRotationLimits", &PopTheBalloonBomb::_rotateBombRotationLimits)
      .Field("_rotateBombRepeatRate", &PopTheBalloonBomb::_rotateBombRepeatRate)
      .Field("_rotateBombAnimationCurve", &PopTheBalloonBomb::_rotateBombAnimationCurve);
}

void PopTheBalloonBomb::OnFirstFrame() {
  Flyer::OnFirstFrame();
  TiltLater();
}

void PopTheBalloonBomb::TiltLater() {
  CallLater("RotateBomb", Within(_rotateBombRepeatRate), [this] {
    Tweens::LocalRotate(PictureTransform(), {0, 0, Within(_rotateBombRotationLimits)}, RotateBombAnimationDuration)
        .SetEase(_rotateBombAnimationCurve)
        .OnComplete(this, &PopTheBalloonBomb::TiltLater);
  });
}

void PopTheBalloonBomb::Touch(Flyer& other) {
  // Before the burst a contact does nothing. Afterwards a bomb caught in the blast bursts as well
  // and blasts in turn, which gives chain reactions.
  if (IsPopped()) other.PopBalloon();
}

void PopTheBalloonBomb::PlayPopFlyingObjectSound() {
  Sounds().PlayBombExplosionSound();
  CheerNowAndThen();
}

void PopTheBalloonFirework::Describe(TypeBuilder<PopTheBalloonFirework>& type) {
  type.Base<Flyer>()
      .Field("_path", &PopTheBalloonFirework::_path, FromChildren | Required)
      .Field("_fireworksParticleSystem", &PopTheBalloonFirework::_fireworksParticleSystem, Required)
      .Method("PlayFireworksParticleEffect", &PopTheBalloonFirework::PlayFireworksParticleEffect);
}

void PopTheBalloonFirework::OnFirstFrame() {
  Flyer::OnFirstFrame();
  // Leaving the view does not destroy a firework, so the end of its path has to.
  _path->onComplete.Subscribe(this, &PopTheBalloonFirework::DestroyFlyingObject);
  // Kept so that a burst can cut the launch sound short.
  _launchSound = Sounds().PlayFireworkLaunchSound();
}

void PopTheBalloonFirework::OnPointerDown(PointerEvent& event) {
  if (IsPopped()) return;
  Flyer::OnPointerDown(event);
  // PopBalloon refuses while the game is paused. The firework must then keep its path and must not
  // be scheduled for destruction.
  if (!IsPopped()) return;
  _path->Kill();
  PlayFireworksParticleEffect();
  // It will reach neither the end of its path nor the edge of the view.
  Destroy(GetGameObject(), SpentFireworkSeconds);
}

void PopTheBalloonFirework::Touch(Flyer& other) {
  if (IsPopped()) other.PopBalloon();
}

void PopTheBalloonFirework::PlayPopFlyingObjectSound() {
  if (_launchSound) _launchSound->Stop();
  Sounds().PlayFireworkExplosionSound();
  CheerNowAndThen();
}

}  // namespace Game
