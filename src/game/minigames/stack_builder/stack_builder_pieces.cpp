/*
 * Holds the behaviours of the stacking game's pieces: the falling box, the mover that carries
 * things across the screen, the swaying of the tower and the visual aids around a box. StackBox
 * turns physics contacts into events, and the game, the impact effect and the highlighter act on
 * those. The mover and the rotation run on tweens whose completion starts the next leg, so
 * stopping them means cutting that chain as well as the tween. Several references may point to
 * objects already destroyed and are tested before use.
 */
#include "game/minigames/stack_builder/stack_builder_pieces.h"

#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "game/minigames/stack_builder/stack_builder_scenery.h"

namespace Game {

using namespace Engine;

REGISTER_ENUM(StackBox::Size, "Pelkar.Vostrel.StackBuilder.StackBox+Size", Large, Medium, Small, Final);
REGISTER_TYPE(StackBox, "Pelkar.Vostrel.StackBuilder.StackBox");
REGISTER_TYPE(MoveItemOnScreen, "Pelkar.Vostrel.StackBuilder.MoveItemOnScreen");
REGISTER_TYPE(RotateBlock, "Pelkar.Vostrel.StackBuilder.RotateBlock");
REGISTER_TYPE(DummyBottomCollider, "Pelkar.Vostrel.StackBuilder.DummyBottomCollider");
REGISTER_TYPE(StackBuilderImpactFX, "Pelkar.Vostrel.StackBuilder.StackBuilderImpactFX");
REGISTER_TYPE(StackBlockHighlighter, "Pelkar.Vostrel.StackBuilder.StackBlockHighlighter");
REGISTER_TYPE(SideHelpersController, "Pelkar.Vostrel.StackBuilder.SideHelpersController");

void StackBox::Describe(TypeBuilder<StackBox>& type) {
  using Self = StackBox;
  type.Base<Behaviour>()
      .Field("size", &Self::size)
      .Field("rigidBody2D", &Self::rigidBody2D, FromChildren | Required)
      .Field("gravityScale", &Self::gravityScale)
      .Field("decoration", &Self::decoration)
      .Property("WasReleased", &Self::WasReleased)
      .Property("WasPlaced", &Self::WasPlaced);
}

// Works once; later calls return at the flag. The body becomes dynamic here, which hands the box
// over to gravity. _wasReleased is set last, so a listener of OnReleased still finds it false.
void StackBox::Release() {
  if (_wasReleased) return;
  rigidBody2D->SetBodyType(BodyType::Dynamic);
  rigidBody2D->SetGravityScale(static_cast<float>(gravityScale));
  OnReleased.Raise(*this);
  if (const auto sounds = StackBuilderSoundsPlayer::Instance) sounds->PlayBuildingReleasedSound();
  _wasReleased = true;
}

// Ground is tested first and reported at every contact, while a hit on another box is reported
// only if the box has touched neither ground nor box before. A box that lands on the tower and
// then falls off thus raises OnHitStackBox and later OnHitGround. Components are looked up through
// the parents because a collider may sit on a child object.
void StackBox::OnCollisionEnter(const Collision& collision) {
  GameObject& other = collision.collider->GetGameObject();
  if (other.GetComponentInParent<DummyBottomCollider>()) {
    _wasPlaced = true;
    OnHitGround.Raise(*this);
    return;
  }
  if (other.GetComponentInParent<StackBox>() && !std::exchange(_wasPlaced, true)) OnHitStackBox.Raise(*this);
  // The first contact with anything but the ground starts the settling timer and lets OnFrame
  // watch for a fall.
  if (!std::exchange(_hitSomething, true)) CallLater("Settle", SettleTime, &StackBox::Settle);
}

// A box that has hit something and then drops faster than the threshold is taken to be tipping
// over. _fellOff keeps the sound from repeating on each later frame.
void StackBox::OnFrame() {
  if (!_hitSomething || _fellOff || rigidBody2D->Velocity().y >= FallingThreshold) return;
  if (const auto sounds = StackBuilderSoundsPlayer::Instance) sounds->PlayBuildingTipsOverSound();
  _fellOff = true;
}

void StackBox::SetDecorationActive(bool active) {
  if (decoration) decoration->SetActive(active);
}

void StackBox::Tint(Color color) {
  // Switched-off sprites are included, so parts shown later already have the colour.
  for (const auto& sprite : GetComponentsInChildren<Sprite>(Inactive::Include)) sprite->SetColor(color);
}

void MoveItemOnScreen::Describe(TypeBuilder<MoveItemOnScreen>& type) {
  using Self = MoveItemOnScreen;
  type.Base<Behaviour>()
      .Field("_movingItemSound", &Self::_movingItemSound)
      .Field("minUnitsPerSecond", &Self::minUnitsPerSecond)
      .Field("maxUnitsPerSecond", &Self::maxUnitsPerSecond)
      .Field("pingPongMovement", &Self::pingPongMovement)
      .Field("continuosMovement", &Self::continuosMovement)
      .Field("minPauseDuration", &Self::minPauseDuration)
      .Field("maxPauseDuration", &Self::maxPauseDuration);
}

// The current position becomes the start of the trip, so the object has to be placed before this
// call. Without ping-pong movement the first leg waits a random pause.
void MoveItemOnScreen::Initialize(Vec2 target) {
  _initialPosition = GetTransform().Position();
  _moveToPosition = target;
  StartMoveToFinalPositionInvoke();
}

float MoveItemOnScreen::Pause() const { return Random::Range(minPauseDuration, maxPauseDuration); }

void MoveItemOnScreen::StartMoveToFinalPositionInvoke() {
  if (pingPongMovement) return StartMovingToFinalPosition();
  CallLater("StartMovingToFinalPosition", Pause(), &MoveItemOnScreen::StartMovingToFinalPosition);
}

void MoveItemOnScreen::StartMoveToInitialPositionInvoke() {
  if (pingPongMovement) return StartMovingToInitialPosition();
  CallLater("StartMovingToInitialPosition", Pause(), &MoveItemOnScreen::StartMovingToInitialPosition);
}

// The random value is a speed, not a duration: 12 units at 3 units per second take 4 seconds. It
// is drawn anew for every leg, and the flag tells Arrive which end was reached.
void MoveItemOnScreen::Travel(float x, bool outwards) {
  const float speed = Random::Range(minUnitsPerSecond, maxUnitsPerSecond);
  _movementTween =
      Tweens::MoveX(GetTransform(), x, speed).SpeedBased().SetEase(Ease::Linear).OnComplete(this, [this, outwards] {
        Arrive(outwards);
      });
  PlayMovingItemSound();
}

// Reaching the start schedules the next outward leg. Reaching the far end raises the event first,
// and a listener may end the trip there by destroying the mover, as the stacking game does with
// its claws. Otherwise a continuous mover either travels back or jumps to the start and sets out
// again after a pause.
void MoveItemOnScreen::Arrive(bool outwards) {
  _movementTween.ClearOnComplete();
  StopPlayingMovingItemSound();
  if (!outwards) {
    StartMoveToFinalPositionInvoke();
    OnItemRechedInitialPosition.Raise(*this);
    return;
  }
  // Whoever hears it may destroy the mover.
  const Ref<MoveItemOnScreen> self = this;
  OnItemReachedFinalPosition.Raise(*this);
  if (!self || !continuosMovement) return;
  if (pingPongMovement) return StartMovingToInitialPosition();
  GetTransform().SetPosition(Vec3(_initialPosition, 0));
  StartMoveToFinalPositionInvoke();
}

void MoveItemOnScreen::StopMoving() {
  // An outward leg still waiting out its pause is cancelled too, or the mover would set off after
  // being stopped.
  CancelCalls("StartMovingToFinalPosition");
  _movementTween.Kill();
  StopPlayingMovingItemSound();
}

void MoveItemOnScreen::PlayMovingItemSound() {
  // While a controller is held no second sound is started, so one mover does not play over itself.
  if (_movingItemSoundController || !StackBuilderSoundsPlayer::Instance) return;
  _movingItemSoundController = StackBuilderSoundsPlayer::Instance->PlayGivenSound(_movingItemSound, GetTransform());
}

void MoveItemOnScreen::StopPlayingMovingItemSound() {
  _movingItemSoundController = StackBuilderSoundsPlayer::StopPlayingGivenSoundController(_movingItemSoundController);
}

void MoveItemOnScreen::OnDestroy() {
  StopMoving();
  Tweens::Kill(GetTransform());
}

void RotateBlock::Describe(TypeBuilder<RotateBlock>& type) {
  using Self = RotateBlock;
  type.Base<Behaviour>()
      .Field("minRotation", &Self::minRotation)
      .Field("maxRotation", &Self::maxRotation)
      .Field("rotationDuration", &Self::rotationDuration)
      .Property("IsRotating", &Self::IsRotating);
}

void RotateBlock::StartRotating(Transform& block) {
  _rotatingBlock = block;
  RotateToMaxRotation();
}

// The old tween loses its completion handler before it is replaced, so a swing that was cut short
// cannot start another. The new tween is returned for the caller to attach what comes next.
Tween RotateBlock::Rotate(Vec3 angles) {
  _rotateTween.ClearOnComplete();
  _rotateTween = Tweens::LocalRotate(*_rotatingBlock, angles, rotationDuration).SetEase(Ease::InOutQuad);
  return _rotateTween;
}

// Does nothing when no rotation has been started, so the game may call it when a level ends before
// the tower has two boxes. Clearing the handler before the kill keeps the next swing from
// starting.
void RotateBlock::StopRotating() {
  if (!_rotateTween) return;
  _rotateTween.ClearOnComplete();
  _rotateTween.Kill();
}

void StackBuilderImpactFX::Describe(TypeBuilder<StackBuilderImpactFX>& type) {
  type.Base<Behaviour>()
      .Field("_box", &StackBuilderImpactFX::_box, FromSelf | Required)
      .Field("_animators", &StackBuilderImpactFX::_animators);
}

void StackBuilderImpactFX::OnCreate() {
  _box->OnHitGround.Subscribe(this, &StackBuilderImpactFX::Impact);
  _box->OnHitStackBox.Subscribe(this, &StackBuilderImpactFX::Impact);
}

void StackBuilderImpactFX::OnDestroy() {
  // The box may be gone before the effect, and its events with it.
  if (!_box) return;
  _box->OnHitGround.UnsubscribeAll(this);
  _box->OnHitStackBox.UnsubscribeAll(this);
}

void StackBuilderImpactFX::Impact(StackBox&) {
  for (const auto& animator : _animators) {
    if (animator) animator->SetTrigger("Animate");
  }
}

// A box is a candidate for highlighting from this call until it is released.
void StackBlockHighlighter::AddStackBox(StackBox& box) {
  _movingStackBoxes.emplace_back(box);
  box.OnReleased.Subscribe(this, &StackBlockHighlighter::StackBox_OnReleased);
  box.OnHitStackBox.Subscribe(this, &StackBlockHighlighter::StackBox_OnHitStackBox);
}

void StackBlockHighlighter::StackBox_OnReleased(StackBox& box) { std::erase(_movingStackBoxes, Ref(&box)); }

Ref<GameObject> StackBlockHighlighter::GetClosestMovingStackbox() const {
  return _closestMovingStackbox ? Ref(&_closestMovingStackbox->GetGameObject()) : nullptr;
}

// Distances are measured from the last dropped box, so nothing happens before there is one. The
// limit starts at 100 on each frame; boxes at that distance or farther are ignored, and if none is
// nearer the earlier choice stays.
void StackBlockHighlighter::OnFrame() {
  if (!_lastDroppedStackBox) return;
  float best = 100;
  for (const auto& box : _movingStackBoxes) {
    if (!box) continue;
    const float distance =
        glm::length(box->GetTransform().Position() - _lastDroppedStackBox->GetTransform().Position());
    if (distance >= best) continue;
    _closestMovingStackbox = box;
    if (!box->IsHighlighted()) box->Highlight();
    best = distance;
  }
}

void SideHelpersController::Describe(TypeBuilder<SideHelpersController>& type) {
  using Self = SideHelpersController;
  type.Base<Behaviour>()
      .Field("leftSideHelper", &Self::leftSideHelper, Required)
      .Field("rightSideHelper", &Self::rightSideHelper, Required);
}

// The box's local height is used as it is, so box and helpers need parents with matching spaces.
// The two fields hold the newest pair, while the list keeps earlier pairs within reach of
// DestroyAllHelpers.
void SideHelpersController::CreateHelpers(GameObject& box) {
  const float y = box.GetTransform().LocalPosition().y;
  _leftSideHelperInstance = Instantiate(*leftSideHelper, &GetTransform());
  _leftSideHelperInstance->GetTransform().SetLocalPosition(Vec3(LeftHelperInitialXPosition, y, 0));
  _rightSideHelperInstance = Instantiate(*rightSideHelper, &GetTransform());
  _rightSideHelperInstance->GetTransform().SetLocalPosition(Vec3(RightHelperInitialYPosition, y, 0));
  _sideHelperInstances.push_back(_leftSideHelperInstance);
  _sideHelperInstances.push_back(_rightSideHelperInstance);
}

// Closes the helpers in on the box over two calls, and needs CreateHelpers to have run. With
// helpers at -4 and 4 and the box at 1, the first call sends them halfway, to -1.5 and 2.5. The
// second sends them to the box's edges, 0.5 and 1.5 for a half width of 0.5, and resets the
// counter for the next box.
void SideHelpersController::TweenHelpersOnX(GameObject& box) {
  if (++_tweensCounter > 2) {
    _tweensCounter = 0;
    return;
  }
  OnTweensStarted.Raise();
  Transform& left = _leftSideHelperInstance->GetTransform();
  Transform& right = _rightSideHelperInstance->GetTransform();
  const float y = box.GetTransform().Position().y;
  for (Transform* helper : {&left, &right}) helper->SetPosition(Vec3(helper->Position().x, y, 0));
  const float l = left.LocalPosition().x, r = right.LocalPosition().x, b = box.GetTransform().LocalPosition().x;
  if (_tweensCounter == 1) {
    Tweens::LocalMoveX(left, l + (b - l) * 0.5f, TweenDuration);
    Tweens::LocalMoveX(right, r - (r - b) * 0.5f, TweenDuration);
    return;
  }
  const auto collider = box.GetComponentInChildren<Collider>();
  // Without a collider the half width is 0 and both helpers meet at the box's centre.
  const float half = collider ? collider->GetBounds().Extents().x : 0;
  Tweens::LocalMoveX(left, b - half, TweenDuration);
  // Both tweens last equally long, so the right one alone reports the arrival.
  Tweens::LocalMoveX(right, b + half, TweenDuration).OnComplete(this, [this] { OnHelpersReachedBoxes.Raise(); });
  _tweensCounter = 0;
}

void SideHelpersController::DestroyCurrentHelpers() {
  for (const auto& helper : {_leftSideHelperInstance, _rightSideHelperInstance}) {
    if (!helper) continue;
    // The tweens go first, since they act on the transform about to be destroyed. The pair stays
    // in the list as empty references, which DestroyAllHelpers skips.
    Tweens::Kill(helper->GetTransform());
    Destroy(*helper);
  }
  OnHelpersDestroyed.Raise();
}

void SideHelpersController::DestroyAllHelpers() {
  for (const auto& helper : _sideHelperInstances) {
    if (!helper) continue;
    Tweens::Kill(helper->GetTransform());
    Destroy(*helper);
  }
  _sideHelperInstances.clear();
  // Raised even when the list was empty, so listeners must not take it as proof that a helper
  // existed.
  OnHelpersDestroyed.Raise();
}

}  // namespace Game
