/*
 * Holds the moving parts of a side-scrolling flight: the flyer, the obstacles and their generator,
 * a particle trigger, the looping background and the sounds. Taps set the flyer's upward speed,
 * while obstacles travel left towards it. Colliders carry a tag, and the trigger handlers use it
 * to tell a crash, a passed obstacle and the place where obstacles are removed apart. The flyer
 * reports what happened through events and leaves the game's state to its listeners. Obstacles
 * read that state every frame, whereas the background has to be started, paused and stopped by
 * calls.
 */
#include "game/minigames/flap_flight/flap_flight_flyer.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "game/minigames/flap_flight/flap_flight_mini_game.h"

namespace Game {

using namespace Engine;
using Tag = FlapFlightColliderTags::TypeOfCollider;

REGISTER_ENUM(Tag, "Assets.Game.Scripts.MiniGames.FlapFlight.FlapFlightColliderTags+TypeOfCollider", Obstacle, Score,
              Destroy, Coin, Actor, Null);
REGISTER_TYPE(FlapFlightColliderTags, "Assets.Game.Scripts.MiniGames.FlapFlight.FlapFlightColliderTags");
REGISTER_TYPE(FlapFlightActorController, "Assets.Game.Scripts.MiniGames.FlapFlight.FlapFlightActorController");
REGISTER_TYPE(FlapFlightObstacle, "Assets.Game.Scripts.MiniGames.FlapFlight.FlapFlightObstacle");
REGISTER_TYPE(FlapFlightObstacleGenerator, "Assets.Game.Scripts.MiniGames.FlapFlight.FlapFlightObstacleGenerator");
REGISTER_TYPE(FlapFlightPSCaller, "Assets.Game.Scripts.MiniGames.FlapFlight.FlapFlightPSCaller");
REGISTER_TYPE(FlapFlightBackgroundMovingObjectsController,
              "Assets.Game.Scripts.MiniGames.FlapFlight.FlapFlightBackgroundMovingObjectsController");
REGISTER_TYPE(FlapFlightAudio, "FlapFlightAudio");

void FlapFlightColliderTags::Describe(TypeBuilder<FlapFlightColliderTags>& type) {
  type.Base<Behaviour>().Field("CollideType", &FlapFlightColliderTags::CollideType);
}

// A collider without the tag component matches no tag, so the handlers ignore it.
bool FlapFlightColliderTags::Check(const Collider& collider, Tag tag) {
  const Ref<FlapFlightColliderTags> tags = collider.GetComponent<FlapFlightColliderTags>();
  return tags && tags->CollideType == tag;
}

void FlapFlightActorController::Describe(TypeBuilder<FlapFlightActorController>& type) {
  using Self = FlapFlightActorController;
  type.Base<Behaviour>()
      .Field("Skeleton", &Self::Skeleton, Required)
      .Field("SocketForTransportation", &Self::SocketForTransportation, Required)
      .Field("_rigidbody2D", &Self::_rigidbody2D, FromSelf | Required)
      .Field("_animator", &Self::_animator, Required)
      .Field("_actorVelocity", &Self::_actorVelocity)
      .Field("_miniGameMain", &Self::_miniGameMain, Required)
      .Method("CallDeathAnimation", &Self::CallDeathAnimation)
      .Method("CallDeathAnimationWings", &Self::CallDeathAnimationWings)
      .Method("CallResetAnimation", &Self::CallResetAnimation);
}

// The flyer hangs still from the moment it is created, until EnableGravity is called.
void FlapFlightActorController::OnCreate() { DisableGravity(); }

void FlapFlightActorController::OnFirstFrame() {
  ResetPosition();
  _miniGameMain->TapOnScreen->OnTouchDown.Subscribe(this, &FlapFlightActorController::TapOnScreen_OnTouchTap);
}

void FlapFlightActorController::OnDestroy() {
  // Either object may already be gone when the scene is torn down, so both are tested before
  // unsubscribing.
  if (_miniGameMain && _miniGameMain->TapOnScreen) _miniGameMain->TapOnScreen->OnTouchDown.UnsubscribeAll(this);
}

void FlapFlightActorController::ResetPosition() { GetTransform().SetPosition(Vec3{xStartPosition, yStartPosition, 0}); }

void FlapFlightActorController::TapOnScreen_OnTouchTap(Vec2) {
  if (!_miniGameMain->IsGameOn() || _miniGameMain->GamePaused()) return;
  // The speed is replaced, not added to, so a tap gives the same lift whether the flyer is falling
  // fast or already rising, and quick taps do not build up.
  _rigidbody2D->SetVelocity(Vec2{0, _actorVelocity});
  OnTapUp.Raise();
}

// Clearing the velocity matters as much as the gravity: with a scale of 0 alone the body would
// keep drifting at its last speed.
void FlapFlightActorController::DisableGravity() {
  _rigidbody2D->SetVelocity({});
  _rigidbody2D->SetGravityScale(0);
}

void FlapFlightActorController::EnableGravity() { _rigidbody2D->SetGravityScale(1); }

// A collider has one tag, so a single touch either ends the flight or counts a passed obstacle.
// The hit sound goes through FlapFlightAudio::Instance, so the scene needs that component, created
// before the first crash.
void FlapFlightActorController::OnTriggerEnter(Collider& other) {
  if (FlapFlightColliderTags::Check(other, Tag::Obstacle)) {
    OnEndGame.Raise();
    Log::Warning("{} hit an obstacle", GetGameObject().Name());
    FlapFlightAudio::Instance->PlayHitWallSound();
  } else if (FlapFlightColliderTags::Check(other, Tag::Score)) {
    OnPassedObstacle.Raise();
  }
}

void FlapFlightObstacle::Describe(TypeBuilder<FlapFlightObstacle>& type) { type.Base<Behaviour>(); }

// Obstacles are spawned during play, so each one looks up the running game for itself.
void FlapFlightObstacle::OnCreate() { _base = Scenes::FindComponent<FlapFlightMiniGame>(); }

void FlapFlightObstacle::OnFrame() {
  // Clears the field by itself: once the game has ended, or if none was found, each obstacle
  // removes itself on its next frame.
  if (!_base || _base->IsGameEnded()) return Destroy(GetGameObject());
  // A paused obstacle keeps its place and moves on from there, as the position changes only by
  // this frame's step.
  if (_base->GamePaused()) return;
  // Scaling by the frame time keeps the speed independent of the frame rate: a _speed of 3 over a
  // frame of 0.02 seconds moves the obstacle 0.06 to the left.
  GetTransform().Translate(Vec3{-_speed * Time::Delta(), 0, 0});
}

void FlapFlightObstacle::OnTriggerEnter(Collider& other) {
  if (FlapFlightColliderTags::Check(other, Tag::Destroy)) Destroy(GetGameObject());
}

void FlapFlightObstacleGenerator::Describe(TypeBuilder<FlapFlightObstacleGenerator>& type) {
  using Self = FlapFlightObstacleGenerator;
  type.Base<Behaviour>()
      .Field("_obstacle", &Self::_obstacle, Required)
      .Field("_afterStartDelay", &Self::_afterStartDelay)
      .Field("_afterPauseDelay", &Self::_afterPauseDelay)
      .Field("_heightDifference", &Self::_heightDifference)
      .Field("SpawnPositionX", &Self::SpawnPositionX)
      .Field("SpawnPositionY", &Self::SpawnPositionY)
      .Property("ObstacleCount", [](Self& self) { return self.ObstacleCount; });
}

// Spawns one obstacle and books the next call of itself, so a single call starts an endless chain.
// Nothing in here ends it; that takes cancelling the pending call by its name.
void FlapFlightObstacleGenerator::Generate() {
  ++ObstacleCount;
  // The height varies evenly to both sides of the spawn height: with SpawnPositionY 1 and
  // _heightDifference 2 it lies between -1 and 3.
  const float y = SpawnPositionY + Random::Range(-_heightDifference, _heightDifference);
  Instantiate(*_obstacle, Placement{.parent = GetTransform().Parent(), .position = Vec3{SpawnPositionX, y, 0}});
  // If this was called while a spawn was still pending, the old one is dropped, so there is one
  // chain and not two that double the obstacles.
  CancelCalls("Generate");
  CallLater("Generate", _afterStartDelay, &FlapFlightObstacleGenerator::Generate);
}

void FlapFlightPSCaller::Describe(TypeBuilder<FlapFlightPSCaller>& type) {
  type.Base<Behaviour>().Field("_particleSystem", &FlapFlightPSCaller::_particleSystem);
}

void FlapFlightPSCaller::OnTriggerEnter(Collider& other) {
  // The effect is optional, and one that is still playing is left to finish instead of being
  // started over.
  if (FlapFlightColliderTags::Check(other, Tag::Actor) && _particleSystem && !_particleSystem->IsPlaying()) {
    _particleSystem->Play();
  }
}

void FlapFlightBackgroundMovingObjectsController::Describe(
    TypeBuilder<FlapFlightBackgroundMovingObjectsController>& type) {
  using Self = FlapFlightBackgroundMovingObjectsController;
  type.Base<Behaviour>()
      .Field("_clouds", &Self::_clouds, Required)
      .Field("_secondClouds", &Self::_secondClouds, Required)
      .Field("_hills", &Self::_hills, Required)
      .Field("_castle", &Self::_castle, Required)
      .Field("_bushes", &Self::_bushes, Required)
      .Field("_cloudsSpawnTime", &Self::_cloudsSpawnTime)
      .Field("_secondCloudsSpawnTime", &Self::_secondCloudsSpawnTime)
      .Field("_hillsSpawnTime", &Self::_hillsSpawnTime)
      .Field("_castleSpawnTime", &Self::_castleSpawnTime)
      .Field("_bushesSpawnTime", &Self::_bushesSpawnTime)
      .Field("EndPositionX", &Self::EndPositionX)
      .Field("StartSpawnPositionY", &Self::StartSpawnPositionY);
}

// Creates the layers standing still; they begin to move with StartGenerating.
void FlapFlightBackgroundMovingObjectsController::OnCreate() {
  _secondCloudsGO = Generate(*_secondClouds, StartSpawnPositionY);
  _cloudsGO = Generate(*_clouds, StartSpawnPositionY);
  _castleGO = Generate(*_castle, StartSpawnPositionY);
  _hillsGO = Generate(*_hills, StartSpawnPositionY);
  _bushesGO = Generate(*_bushes, StartSpawnPositionY);
}

// The copy becomes a child of this object and starts at its position, raised by yOffset.
Ref<GameObject> FlapFlightBackgroundMovingObjectsController::Generate(const GameObject& layer, float yOffset) {
  return Instantiate(layer,
                     Placement{.parent = &GetTransform(), .position = GetTransform().Position() + Vec3{0, yOffset, 0}});
}

// Pairs each layer with the seconds it takes for one pass. The fields called spawn times are used
// as these durations, so a larger value means a slower layer.
std::array<std::pair<Ref<GameObject>, float>, 5> FlapFlightBackgroundMovingObjectsController::Layers() const {
  return {{{_secondCloudsGO, _secondCloudsSpawnTime},
           {_cloudsGO, _cloudsSpawnTime},
           {_castleGO, _castleSpawnTime},
           {_hillsGO, _hillsSpawnTime},
           {_bushesGO, _bushesSpawnTime}}};
}

// Moves the layer to EndPositionX at an even speed, then jumps back to the start and repeats
// without end. From x 0 to -20 in 10 seconds makes 2 units a second. For the jump to go unnoticed,
// the picture must look the same at both ends.
void FlapFlightBackgroundMovingObjectsController::MoveGo(GameObject& layer, float duration) {
  // Without this a second start would leave two tweens pulling at the same transform.
  Tweens::Kill(&layer.GetTransform());
  Tweens::MoveX(layer.GetTransform(), EndPositionX, duration).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
}

// Skips layers that do not exist, so the calls below work before creation and after a layer is
// gone.
template <class F>
void FlapFlightBackgroundMovingObjectsController::ForEachLayer(F action) const {
  for (const auto& [layer, duration] : Layers()) {
    if (layer) action(layer->GetTransform(), duration);
  }
}

void FlapFlightBackgroundMovingObjectsController::StartGenerating() {
  ForEachLayer([this](Transform& layer, float duration) { MoveGo(layer.GetGameObject(), duration); });
}

// Tweens are found by the transform they move, the same key that MoveGo uses. They keep their
// progress, and ResumeGenerating carries on from there.
void FlapFlightBackgroundMovingObjectsController::PauseGenerating() {
  ForEachLayer([](Transform& layer, float) { Tweens::Pause(&layer); });
}

void FlapFlightBackgroundMovingObjectsController::ResumeGenerating() {
  ForEachLayer([](Transform& layer, float) { Tweens::Play(&layer); });
}

// Unlike a pause this discards the tweens, so only StartGenerating sets the layers moving again.
void FlapFlightBackgroundMovingObjectsController::StopGenerating() {
  ForEachLayer([](Transform& layer, float) { Tweens::Kill(&layer); });
}

// Rewinds tweens that exist, so it has to come after StartGenerating and not after StopGenerating.
void FlapFlightBackgroundMovingObjectsController::RestartGenerating() {
  ForEachLayer([](Transform& layer, float) { Tweens::Restart(&layer); });
}

void FlapFlightBackgroundMovingObjectsController::OnDestroy() {
  // The tweens go first, so that none is left driving a transform that is being destroyed.
  StopGenerating();
  ForEachLayer([](Transform& layer, float) { Destroy(layer.GetGameObject()); });
}

void FlapFlightAudio::Describe(TypeBuilder<FlapFlightAudio>& type) {
  using Self = FlapFlightAudio;
  type.Base<MiniGameSounds>()
      .Field("_collectCoinSound", &Self::_collectCoinSound)
      .Field("_hitWallSound", &Self::_hitWallSound)
      .Field("_jetBurstSound", &Self::_jetBurstSound)
      .Field("_popUpFromHoleSound", &Self::_popUpFromHoleSound)
      .Field("_gameOverSound", &Self::_gameOverSound)
      .Method("PlayCollectCoinSound", &Self::PlayCollectCoinSound);
}

void FlapFlightAudio::OnCreate() {
  // The first one created stays the shared instance; a later one does not take its place.
  if (!Instance) Instance = this;
}

}  // namespace Game
