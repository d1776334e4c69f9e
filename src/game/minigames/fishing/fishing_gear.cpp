/*
 * Runs the fishing tackle: the reel that a circling finger turns, the rod with its hook, and the
 * line drawn between two points. Reel and rod subscribe to the FishingMiniGame events on their
 * first frame, so its Instance must be set by then. A catch puts the hook on the fish and tilts
 * the rod. The ReelInFish state then shows the reel, and the finger's change of angle becomes a
 * pull on the hook. Once the hook is close enough the reel reports the prize, and the PrepareGO
 * state that follows puts rod and hook back to rest.
 */
#include "game/minigames/fishing/fishing_gear.h"

#include "engine/platform/input.h"
#include "engine/tween/tweens.h"

namespace Game {

using namespace Engine;
using States = FishingMiniGame::States;

namespace {

/// Nearer than this, the hook has come home.
constexpr float LandedDistance = 0.1f;
constexpr float ReelHiddenScale = 0.5f, ReelScaleSeconds = 0.5f, RodCatchSeconds = 0.3f;

}  // namespace

REGISTER_TYPE(FishingReel, "FishingReel");
REGISTER_TYPE(FishingRodAndHook, "FishingRodAndHook");
REGISTER_TYPE(FishingString, "FishingString");

void FishingReel::Describe(TypeBuilder<FishingReel>& type) {
  using Self = FishingReel;
  type.Base<Behaviour>()
      .Field("_camera", &Self::_camera, Required)
      .Field("_hookHolder", &Self::_hookHolder, Required)
      .Field("_hookTarget", &Self::_hookTarget, Required)
      .Field("_reel", &Self::_reel, Required)
      .Field("_rotator", &Self::_rotator, Required)
      .Field("_finger", &Self::_finger, Required)
      .Field("_rodHolder", &Self::_rodHolder, Required)
      .Field("_reelInSpeed", &Self::_reelInSpeed)
      .Field("_maxVelocity", &Self::_maxVelocity)
      .Field("_rodFrequency", &Self::_rodFrequency)
      .Field("_rodAmplitude", &Self::_rodAmplitude)
      .Field("_spinningSound", &Self::_spinningSound)
      .Field("_audioMixerGroup", &Self::_audioMixerGroup)
      .Field("_spinningBackPitch", &Self::_spinningBackPitch)
      .Property("IsReeling", &Self::IsReeling);
}

// Projects value onto the line from a to b, so a sideways offset does not count. The divisor is
// the squared distance: with a at 0, b at (4, 0, 0) and value at (1, 2, 0) the result is 4 / 16 =
// 0.25. Equal ends give 0 instead of a division by zero.
float FishingReel::Vector3InverseLerp(Vec3 a, Vec3 b, Vec3 value) {
  const Vec3 d = b - a;
  const float length = glm::dot(d, d);
  return length == 0 ? 0 : Clamp01(glm::dot(d, value - a) / length);
}

void FishingReel::OnFirstFrame() {
  _reelParent = _reel->Parent();
  _reelParent->GetGameObject().SetActive(false);
  FishingMiniGame::Instance->OnStatesChanged.Subscribe(this, &FishingReel::OnStateChanged);
}

void FishingReel::OnDestroy() {
  _scaleTween.Kill();
  if (const auto game = FishingMiniGame::Instance) game->OnStatesChanged.UnsubscribeAll(this);
  StopSpinningReelSound();
}

// Each change of state lets go of the reel, so a finger that is still down must be lifted and
// pressed again before the hook moves. Resuming from a pause during reeling raises ReelInFish once
// more, which shows the reel afresh.
void FishingReel::OnStateChanged(States state) {
  _reelIn = false;
  if (state == States::ReelInFish) return SetReelSprite(true);
  if (state == States::GetThePrize) return SetReelSprite(false);
  if (state != States::EndTheGame) return;
  SetReelSprite(false);
  StopSpinningReelSound();
}

void FishingReel::SetReelSprite(bool active) {
  Transform& group = *_reelParent;
  // A hide still under way would switch the reel off on completion, even if it had been shown
  // again since, so the old tween goes first.
  _scaleTween.Kill();
  if (active) {
    group.GetGameObject().SetActive(true);
    group.SetLocalScale(Vec3(ReelHiddenScale));
    _rodRotationTimer = 0;
    _scaleTween = Tweens::Scale(group, 1.0f, ReelScaleSeconds).SetEase(Ease::OutElastic);
  } else {
    _scaleTween =
        Tweens::Scale(group, ReelHiddenScale, ReelScaleSeconds).SetEase(Ease::InElastic).OnComplete(this, [this] {
          _reelParent->GetGameObject().SetActive(false);
        });
    StopSpinningReelSound();
  }
  // ReelTheFish measures its progress from this point, so it is taken before the pull begins.
  _reelOrigin = _hookHolder->Position();
}

void FishingReel::OnPointerDown(PointerEvent& event) {
  _reelIn = true;
  // The turn is measured from where the finger came down.
  GetCircularVelocity(event.position);
  // The jump from the last touch's angle to this one is no turn of the reel, so the speed it gave
  // is dropped.
  _velocity = 0;
  PlaySpinningReelSound();
}

void FishingReel::OnPointerUp(PointerEvent&) {
  _reelIn = false;
  StopSpinningReelSound();
}

void FishingReel::PlaySpinningReelSound() {
  if (!_spinningSound) return;
  StopSpinningReelSound();
  _reelSound = _spinningSound->Play(GetTransform(), _audioMixerGroup);
  if (_reelSound) _reelSound->SetPitch(_rawVelocity < 0 ? _spinningBackPitch : 1);
}

void FishingReel::StopSpinningReelSound() {
  // The handle is cleared as it is taken, so a second call finds nothing to stop.
  if (const auto sound = std::exchange(_reelSound, nullptr)) sound->Stop();
}

// Turns the reel to face the finger and stores the change of angle since the last call: signed in
// _rawVelocity, where a counter-clockwise turn is negative, and as a size of at most _maxVelocity
// in _velocity. The pull uses the size, so either direction brings the hook in.
float FishingReel::GetCircularVelocity(Vec2 screenPoint) {
  const Vec3 centre = _rotator->Position();
  const Vec3 finger = _camera->ScreenToWorld(screenPoint);
  _finger->SetPosition({finger.x, finger.y, centre.z});
  const Vec2 towards = Vec2(finger) - Vec2(centre);
  float angle = glm::degrees(std::atan2(towards.y, towards.x));
  // atan2 gives -180 to 180 degrees, while the wrap below works on 0 to 360.
  if (angle < 0) angle += 360;
  _rotator->SetEulerAngles({0, 0, angle});
  float previous = _reelAngle;
  // Going from 350 to 10 degrees is a turn of 20: previous becomes -10, and 10 - (-10) = 20.
  if (previous > 300 && angle < 60) previous -= 360;
  _rawVelocity = -(angle - previous);
  _velocity = std::clamp(std::abs(angle - previous), 0.0f, _maxVelocity);
  _reelAngle = angle;
  return angle - previous;
}

void FishingReel::ReelTheFish() {
  const Vec3 hook = _hookHolder->Position(), target = _hookTarget->Position();
  // Runs from 1 where reeling began to 0 at the target, so the pull fades from three times
  // _velocity to one. With _velocity 5 and _reelInSpeed 0.5 that is 7.5 units a second at first
  // and 2.5 near the end.
  const float t = Vector3InverseLerp(target, _reelOrigin, hook);
  const float factor = _velocity * (2 * t + 1);
  // A hook exactly on its target has no direction to normalize.
  const Vec3 towards = glm::length(target - hook) > 0 ? Normalized(target - hook) : Vec3(0);
  _hookHolder->SetPosition(hook + towards * factor * _reelInSpeed * Time::Delta());
  // The distance is from before this frame's move, so a hook that comes within reach now is landed
  // on the next call.
  if (glm::length(target - hook) < LandedDistance) FishingMiniGame::Instance->SetToGetThePrize();
}

void FishingReel::OnLateFrame() {
  if (FishingMiniGame::Instance->CurrentState() != States::ReelInFish || !_reelIn) return;
  const auto& touches = Service<Input>().Touches();
  if (touches.empty()) return;
  GetCircularVelocity(touches.front().position);
  ReelTheFish();
  // Landing the fish has already put the rod back to rest inside the call above, and a wobble
  // added now would spoil that pose.
  if (FishingMiniGame::Instance->CurrentState() != States::ReelInFish) return;
  _rodRotationTimer += Time::Delta();
  const float wobble = std::sin(_rodRotationTimer * _rodFrequency) * _rodAmplitude;
  _rodHolder->SetLocalEulerAngles(_rodHolder->LocalEulerAngles() + Vec3(0, 0, wobble));
}

void FishingRodAndHook::Describe(TypeBuilder<FishingRodAndHook>& type) {
  using Self = FishingRodAndHook;
  type.Base<Behaviour>()
      .Field("_rodHolder", &Self::_rodHolder, Required)
      .Field("_hookHolder", &Self::_hookHolder, Required)
      .Field("_rodHolderParent", &Self::_rodHolderParent, Required)
      .Field("_rodFishCatchAngle", &Self::_rodFishCatchAngle)
      .Field("_castReelSound", &Self::_castReelSound)
      .Field("_audioMixerGroup", &Self::_audioMixerGroup)
      .Field("_rodHolderActorOffset", &Self::_rodHolderActorOffset)
      .Field("_rodHolderInitialOffset", &Self::_rodHolderInitialOffset)
      .Field("_handBone", &Self::_handBone)
      .Property("HookedFish", [](Self& self) {
        return self._hookSprites.size() > 1 && self._hookSprites[1]->GetGameObject().ActiveSelf();
      });
}

void FishingRodAndHook::OnFirstFrame() {
  _hookSprites.clear();
  for (const auto& child : _hookHolder->GetTransform().Children()) _hookSprites.emplace_back(child);
  FishingMiniGame::Instance->OnStatesChanged.Subscribe(this,
                                                       &FishingRodAndHook::FishingMiniGameInstance_OnStatesChanged);
  FishingMiniGame::Instance->OnFishCaught.Subscribe(this, &FishingRodAndHook::FishingMiniGameInstance_OnFishCaught);
  SetHookSprite(0);
  _rodHolderParent->SetPosition(_rodHolderParent->Position() + _rodHolderInitialOffset);
  // Taken before a catch can tilt the rod, because PrepareHook returns to this pose.
  _rodRestRotation = _rodHolder->GetTransform().LocalRotation();
}

void FishingRodAndHook::OnDestroy() {
  Tweens::Kill(_rodHolder->GetTransform());
  if (const auto game = FishingMiniGame::Instance) {
    game->OnStatesChanged.UnsubscribeAll(this);
    game->OnFishCaught.UnsubscribeAll(this);
  }
}

// An index outside the list hides all the sprites. Index 0 is used for the waiting hook and 1
// after a catch, so the order of the holder's children matters.
void FishingRodAndHook::SetHookSprite(int index) {
  for (std::size_t i = 0; i < _hookSprites.size(); ++i)
    _hookSprites[i]->GetGameObject().SetActive(static_cast<int>(i) == index);
}

// Uses the actor's own position when the bone is not found. The depth comes from the rod's parent,
// as the hand gives only x and y.
void FishingRodAndHook::SetRodPosition(SkeletonSprite& actor) {
  const auto hand = actor.FindBoneInWorld(_handBone);
  const Vec2 at = hand ? hand->origin : Vec2(actor.GetTransform().Position());
  _rodHolderParent->SetPosition(Vec3(at, _rodHolderParent->Position().z) + _rodHolderActorOffset);
}

void FishingRodAndHook::PrepareHook() {
  // The rod's animation only adds to its pose, so the tilt of the catch and the wobble of the reel are undone here.
  Tweens::Kill(_rodHolder->GetTransform());
  _rodHolder->GetTransform().SetLocalRotation(_rodRestRotation);
  _hookHolder->SetEnabled(true);
  _hookHolder->SetTrigger("Ready");
  _rodHolder->SetEnabled(true);
  _rodHolder->SetTrigger("Ready");
  SetHookSprite(0);
}

void FishingRodAndHook::FishingMiniGameInstance_OnStatesChanged(States state) {
  if (state == States::PrepareGO) return PrepareHook();
  // From here the hook is placed by code, on the fish when it is caught, so its animator is
  // switched off until the next PrepareHook.
  if (state == States::ReadyToCatch) return _hookHolder->SetEnabled(false);
  if (state == States::GetThePrize) _rodHolder->SetEnabled(true);
}

void FishingRodAndHook::FishingMiniGameInstance_OnFishCaught(Vec3 position) {
  // The animator stays off while the tilt turns the rod; GetThePrize switches it on again.
  _rodHolder->SetEnabled(false);
  Tweens::Rotate(_rodHolder->GetTransform(), {0, 0, _rodFishCatchAngle}, RodCatchSeconds, RotateMode::WorldAxisAdd);
  _hookHolder->GetTransform().SetPosition(position);
  SetHookSprite(1);
  if (_castReelSound) _castReelSound->Play(GetTransform(), _audioMixerGroup);
}

void FishingString::Describe(TypeBuilder<FishingString>& type) {
  using Self = FishingString;
  type.Base<Behaviour>()
      .Field("_line", &Self::_line, FromSelf | Required)
      .Field("_pointA", &Self::_pointA, Required)
      .Field("_pointB", &Self::_pointB, Required);
}

// Passes both ends as offsets from this object's position: a point at (3, 4) seen from (1, 1)
// becomes (2, 3). They are worked out anew each late frame, so the line follows its ends as they
// move.
void FishingString::OnLateFrame() {
  const Vec3 origin = GetTransform().Position();
  _line->SetPoints({_pointA->Position() - origin, _pointB->Position() - origin});
}

}  // namespace Game
