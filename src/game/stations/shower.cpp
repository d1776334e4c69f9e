/*
 * Runs a bath with two platforms for pets, a shower turned on by taps and a sponge dragged by
 * finger. Each platform looks after its own pet: soap bubbles, jumps and the timed throw-out. The
 * shower listens to both platforms' events, keeps the list of bathers, and has the sponge and
 * bubbling water out from the first pet's arrival until the last one leaves. While the sponge is
 * held, its distance to each platform is passed on as stay or exit calls, which cancel or restart
 * that platform's throw-out.
 */
#include "game/stations/shower.h"

#include "engine/core/random.h"
#include "engine/render/sprite_mask.h"
#include "engine/tween/tweens.h"
#include "framework/core/sockets/socket.h"
#include "game/actors/actor.h"
#include "game/actors/animation/actor_animator.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core;

REGISTER_TYPE(ShowerPlatform, "ShowerPlatform");
REGISTER_TYPE(Shower, "Shower");

void ShowerPlatform::Describe(TypeBuilder<ShowerPlatform>& type) {
  type.Base<Interactable>()
      .Field("_clickable", &ShowerPlatform::_clickable, FromChildren | Required)
      .Field("_jumpingCurve", &ShowerPlatform::_jumpingCurve)
      .Field("_splashParticleSystem", &ShowerPlatform::_splashParticleSystem, Required)
      .Field("_leftPlatform", &ShowerPlatform::_leftPlatform)
      .Field("_soapBubblesTemplate", &ShowerPlatform::_soapBubblesTemplate, Required)
      .Field("_actorFrontSpriteMask", &ShowerPlatform::_actorFrontSpriteMask);
}

void ShowerPlatform::OnFirstFrame() {
  Interactable::OnFirstFrame();
  _clickable->onPointerTap.Subscribe(this, &ShowerPlatform::OnPointerTap);
  _clickable->clickableCollider->SetEnabled(false);
}

void ShowerPlatform::OnActorReceivedHandler(Actor& actor) {
  Interactable::OnActorReceivedHandler(actor);
  actor.GetDraggable()->SetEnabled(false);
  actor.GetActorAnimator()->SetState(ActorAnimationType::Idle);
  // The base moves from the pet to the platform, so a jump lifts the body alone; the removal
  // handler gives it back.
  actor.Base()->SetParent(GetSocket()->GetTransform().Parent());
  actor.Base()->SetLocalPosition(Vec3(0));
  HoldFacing(actor, _leftPlatform ? 1 : -1);
  AttachSoapBubbles(actor);
  ThrowOutAfter(StayTime);
  _clickable->clickableCollider->SetEnabled(true);
  RequestInterstitial();
}

void ShowerPlatform::OnActorRemovedHandler(Actor& actor) {
  Interactable::OnActorRemovedHandler(actor);
  actor.GetDraggable()->SetEnabled(true);
  SatisfyActorCurrentState(actor);
  actor.Base()->SetParent(actor.GetTransform());
  actor.Base()->SetAsFirstSibling();
  Tweens::Kill(actor.GetTransform());
  ShedSoapBubbles();
  // Keeps a later OnSpongeExit from scheduling a throw-out on an empty platform.
  _spongeOverActor = false;
  _clickable->clickableCollider->SetEnabled(false);
}

void ShowerPlatform::OnPointerTap() {
  OnTap.Raise();
  if (!Occupant()) return;
  // The exchange returns the old value and stores its opposite, so every second tap makes the pet
  // jump.
  if (std::exchange(_splash, !_splash)) Jump();
  StartSparklesParticleSystem();
  Reschedule("StopSparklesParticleSystem", 1, &ShowerPlatform::StopSparklesParticleSystem);
  ThrowOutAfter(StayTime);
  if (_soapBubbles) _soapBubbles->Stop();
}

// Starts from zero each time, as a tap during a jump would otherwise take off from mid-air. The
// splash is timed to the end of the 0.7 s; having the pet down again by then is up to the curve.
void ShowerPlatform::Jump() {
  constexpr float height = 0.8f, seconds = 0.7f;
  Transform& body = Occupant()->GetTransform();
  Tweens::Kill(body);
  body.SetLocalPosition(Vec3(0));
  Tweens::LocalMoveY(body, height, seconds).SetEase(_jumpingCurve);
  Reschedule("Splash", seconds, &ShowerPlatform::Splash);
}

void ShowerPlatform::Splash() {
  _splashParticleSystem->Stop();
  _splashParticleSystem->emission = true;
  _splashParticleSystem->bursts = {{0, Random::Range(12, 20)}};
  _splashParticleSystem->Play();
}

// Called for each hold event near the platform, but only the first one acts. Without bubbles there
// is no pet to wash, and the flag stays false, so the matching exit does nothing either.
void ShowerPlatform::OnSpongeStay() {
  if (!_soapBubbles || std::exchange(_spongeOverActor, true)) return;
  CancelThrowOut();
  _soapBubbles->Play();
}

// Acts only after a stay; otherwise each hold event far from the platform would push the throw-out
// further away.
void ShowerPlatform::OnSpongeExit() {
  if (!std::exchange(_spongeOverActor, false)) return;
  ThrowOutAfter(DiscardActorDefaulTime);
  if (_soapBubbles) _soapBubbles->Stop();
}

// The copy hangs on the pet's graphics and moves with it. With no gravity and the kill zone off,
// the foam stays on the pet until ShedSoapBubbles reverses both.
void ShowerPlatform::AttachSoapBubbles(Actor& actor) {
  _soapBubbles = Instantiate(*_soapBubblesTemplate, actor.GraphicsTransform().Get());
  _soapBubbles->gravity = 0.0f;
  if (_soapBubbles->killZone) _soapBubbles->killZone->GetGameObject().SetActive(false);
  actor.GetActorAnimator()->GetActorBones()->PlaceAboveHat(_soapBubbles->GetTransform(), ActorBubblesYOffset);
  SetSpriteMask(_actorFrontSpriteMask);
}

// Lets the foam fall and outlast the visit: it moves to the socket so that it does not leave with
// the pet, and is destroyed after the longest particle lifetime. SetSpriteMask uses the reference,
// so that is cleared last.
void ShowerPlatform::ShedSoapBubbles() {
  if (!_soapBubbles) return;
  _soapBubbles->Stop();
  _soapBubbles->gravity = ActorBubblesGravityModifier;
  if (_soapBubbles->killZone) _soapBubbles->killZone->GetGameObject().SetActive(true);
  SetSpriteMask(nullptr);
  _soapBubbles->GetTransform().SetParent(GetSocket()->GetTransform());
  Destroy(_soapBubbles->GetGameObject(), _soapBubbles->lifetime.max);
  _soapBubbles = nullptr;
}

void ShowerPlatform::SetSpriteMask(Ref<Picture> picture) {
  if (const auto mask = _soapBubbles->GetComponentInChildren<SpriteMask>()) mask->SetPicture(picture);
}

void Shower::Describe(TypeBuilder<Shower>& type) {
  type.Base<Behaviour>()
      .Field("_clickable", &Shower::_clickable, Required)
      .Field("_leftShowerPlatform", &Shower::_leftShowerPlatform, Required)
      .Field("_rightShowerPlatform", &Shower::_rightShowerPlatform, Required)
      .Field("_spongeClickable", &Shower::_spongeClickable, FromChildren | Required)
      .Field("_spongeBubblesParticleSystem", &Shower::_spongeBubblesParticleSystem, Required)
      .Field("_showerParticleSystem", &Shower::_showerParticleSystem, Required)
      .Field("_waterBubblesParticleSystem", &Shower::_waterBubblesParticleSystem, Required)
      .Field("_spongeCurve", &Shower::_spongeCurve)
      .Field("_showerSpritePosition", &Shower::_showerSpritePosition, Required)
      .Field("_waterRunningSound", &Shower::_waterRunningSound)
      .Field("_waterBubblingSound", &Shower::_waterBubblingSound)
      .Field("_holdingSpongeSound", &Shower::_holdingSpongeSound)
      .Field("_audioMixerGroup", &Shower::_audioMixerGroup)
      .Property("IsWaterRunning", [](Shower& shower) { return shower._showerParticleSystem->IsEmitting(); });
}

void Shower::OnFirstFrame() {
  _clickable->onPointerTap.Subscribe(this, &Shower::OnPointerTap);
  for (const auto& platform : {_leftShowerPlatform, _rightShowerPlatform}) {
    platform->OnTap.Subscribe(this, &Shower::OnPointerTap);
    platform->OnActorReceived.Subscribe(this, &Shower::HandleActorReceived);
    platform->OnActorRemoved.Subscribe(this, &Shower::HandleActorRemoved);
  }
  _spongeClickable->onPointerDown.Subscribe(this, &Shower::Sponge_OnPointerDown);
  _spongeClickable->onPointerHold.Subscribe(this, &Shower::Sponge_OnPointerHold);
  _spongeClickable->onPointerUp.Subscribe(this, &Shower::PutSpongeBack);
  // Read before the first drag, as PutSpongeBack returns the sponge here.
  _spongeInitialPosition = _spongeClickable->GetTransform().LocalPosition();
}

// Acts only on a change, so it can be called on every hold event: a sound already playing is not
// started twice, and clearing the controller lets the next one start.
void Shower::Sound(Ref<SoundController>& playing, Ref<SoundGroup> sound, bool on) {
  if (on && !playing && sound) playing = sound->Play(GetTransform(), _audioMixerGroup);
  if (!on && playing) std::exchange(playing, nullptr)->Stop();
}

// Serves the shower's own tap area and both platforms. Each tap puts the switch-off back to a full
// WaterTime.
void Shower::OnPointerTap() {
  TurnShowerOn();
  CountDailyAction(PerformActionDailyChallenge::Type::Bathe);
  CancelCalls("TurnShowerOff");
  CallLater("TurnShowerOff", WaterTime, &Shower::TurnShowerOff);
}

void Shower::TurnShowerOn() {
  _showerParticleSystem->Play();
  Sound(_waterRunningSoundController, _waterRunningSound, true);
}

void Shower::TurnShowerOff() {
  _showerParticleSystem->Stop();
  Sound(_waterRunningSoundController, _waterRunningSound, false);
}

void Shower::HandleActorReceived(Actor& actor) {
  _bathers.emplace_back(actor);
  if (_bathers.size() > 1) return;
  Transform& sponge = _spongeClickable->GetTransform();
  sponge.GetGameObject().SetActive(true);
  Tweens::Kill(sponge);
  sponge.SetLocalScale(0.5f);
  Tweens::Scale(sponge, 1.2f, 0.3f).SetEase(_spongeCurve);
  _waterBubblesParticleSystem->Play();
  Sound(_waterBubblingSoundController, _waterBubblingSound, true);
}

void Shower::HandleActorRemoved(Actor& actor) {
  std::erase(_bathers, &actor);
  if (!_bathers.empty()) return;
  // A finger may still be holding it, far from the pets.
  PutSpongeBack();
  _spongeClickable->GetGameObject().SetActive(false);
  _waterBubblesParticleSystem->Stop();
  Sound(_waterBubblingSoundController, _waterBubblingSound, false);
}

void Shower::Sponge_OnPointerDown(const DownInputData& input) {
  // Keeps the sponge from jumping to the finger: with the sponge at (2, 1) and the finger at (2.2,
  // 1.1) the offset is (-0.2, -0.1), so a finger at (3, 2) puts the sponge at (2.8, 1.9).
  _spongeInHandOffset = Vec2(_spongeClickable->GetTransform().Position()) - input.worldPosition;
  _spongeBubblesParticleSystem->Play();
}

// The platforms go by the sponge's position, the foam and its sound by the finger's distance from
// a point above the tub. Holding on after the last pet has left has no effect.
void Shower::Sponge_OnPointerHold(const HoldInputData& input) {
  if (_bathers.empty()) return;
  const Vec2 sponge = input.worldPosition + _spongeInHandOffset;
  _spongeClickable->GetTransform().SetPosition(sponge);
  for (const auto& platform : {_leftShowerPlatform, _rightShowerPlatform}) {
    if (glm::distance(sponge, Vec2(platform->GetTransform().Position())) < SpongeOnActorDistance) {
      platform->OnSpongeStay();
    } else {
      platform->OnSpongeExit();
    }
  }
  const Vec2 overTub = Vec2(_showerSpritePosition->Position()) + Vec2(0, SpongeYOffsetFromBathTub);
  const bool foams = glm::distance(input.worldPosition, overTub) <= SpongeParticleEmittingDistance;
  foams ? _spongeBubblesParticleSystem->Play() : _spongeBubblesParticleSystem->Stop();
  Sound(_spongeSoundController, _holdingSpongeSound, foams);
}

// Runs on release and when the last pet leaves. Both platforms get the exit call, but only one
// that had the sponge over it restarts its throw-out.
void Shower::PutSpongeBack() {
  _spongeBubblesParticleSystem->Stop();
  _spongeClickable->GetTransform().SetLocalPosition(_spongeInitialPosition);
  _leftShowerPlatform->OnSpongeExit();
  _rightShowerPlatform->OnSpongeExit();
  Sound(_spongeSoundController, _holdingSpongeSound, false);
}

}  // namespace Game
