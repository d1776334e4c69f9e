/*
 * Turns a swipe into one thrown ball, decides whether it scored, and brings on the next. The input
 * catcher follows one pointer and raises world points; the ball checks that the press began on it,
 * launches itself and stops listening. From then on physics moves it, and a sampled height tells
 * when it starts to fall. Two trigger marks together make a score, and the floor ends the flight.
 * Hiding raises an event on which the generator lets go of the old ball and makes a new one while
 * the old one still fades. The input and mini-game instances must exist before a ball's first
 * frame.
 */
#include "game/minigames/basketball/basketball_ball.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "framework/utility/types/layer_mask_names.h"
#include "game/minigames/basketball/basketball_hoop_board.h"

namespace Game {

using namespace Engine;
using Tag = BasketballObjectTag::ObjectTag;

namespace {

/// The flight is sampled on every fifth frame.
constexpr int FramesPerFlightSample = 5;

BasketballSoundManager& Sounds() { return *BasketballSoundManager::Instance; }

// The tag may sit on the collider's object or below it. An untagged collider gives `None`, which
// the collision and trigger code ignores.
Tag TagOf(Collider& collider) {
  const Ref<BasketballObjectTag> tag = collider.GetComponentInChildren<BasketballObjectTag>();
  return tag ? tag->Tag : Tag::None;
}

}  // namespace

REGISTER_TYPE(BasketballInput, "BasketballInput");
REGISTER_TYPE(BasketballBall, "BasketballBall");
REGISTER_TYPE(BasketballGenerator, "BasketballGenerator");

void BasketballInput::Describe(TypeBuilder<BasketballInput>& type) { type.Base<Behaviour>(); }

void BasketballInput::OnCreate() {
  // The first catcher stays the shared one. A second would still raise its own events, but balls
  // subscribe to this instance.
  if (!Instance) Instance = this;
}

void BasketballInput::OnPointerDown(PointerEvent& event) {
  // While one finger is held, another finger's press is dropped, so a swipe can't change fingers
  // halfway.
  if (_isHolding) return;
  _currentPointerID = event.pointerId;
  _isHolding = true;
  PointerDown.Raise(event.hit.worldPosition);
}

void BasketballInput::OnPointerUp(PointerEvent& event) {
  // If finger 0 goes down and finger 1 then taps, the tap's release is ignored, and the swipe ends
  // when finger 0 lifts.
  if (!_isHolding || event.pointerId != _currentPointerID) return;
  _isHolding = false;
  PointerUp.Raise(event.hit.worldPosition);
}

void BasketballBall::Describe(TypeBuilder<BasketballBall>& type) {
  using Self = BasketballBall;
  type.Base<Behaviour>()
      .Field("_rigidBody2D", &Self::_rigidBody2D, FromChildren | Required)
      .Field("_collider2D", &Self::_collider2D, FromChildren | Required)
      .Field("_sortingGroup", &Self::_sortingGroup, FromChildren | Required)
      .Field("_ballSpriteRenderer", &Self::_ballSpriteRenderer, Required)
      .Field("_showBallAnimationCurve", &Self::_showBallAnimationCurve)
      .Field("_throwBallAnimationCurve", &Self::_throwBallAnimationCurve)
      .Field("_ballBehindBasketSortingGroupOrder", &Self::_ballBehindBasketSortingGroupOrder)
      .Field("_hideBallAnimationDuration", &Self::_hideBallAnimationDuration)
      .Field("_showBallAnimationDuration", &Self::_showBallAnimationDuration)
      .Field("_ballThrownAnimationDuration", &Self::_ballThrownAnimationDuration)
      .Field("_ballFallingAnimationDuration", &Self::_ballFallingAnimationDuration)
      .Field("_ballThrownScaleMultiplier", &Self::_ballThrownScaleMultiplier)
      .Field("_emphasizeBallAnimationCurve", &Self::_emphasizeBallAnimationCurve)
      .Field("_emphasizeBallAnimationDuration", &Self::_emphasizeBallAnimationDuration)
      .Field("_emphasizeBallAnimationScale", &Self::_emphasizeBallAnimationScale)
      .Field("_shadowObject", &Self::_shadowObject, Required)
      .Field("_shadowSpriteRenderer", &Self::_shadowSpriteRenderer, Required)
      .Field("_ballThrownShadowYLocalPosition", &Self::_ballThrownShadowYLocalPosition)
      .Field("_defaultShadowAlpha", &Self::_defaultShadowAlpha)
      .Field("_ballThrownShadowAlpha", &Self::_ballThrownShadowAlpha)
      .Field("_ballThrownShadowScaleMultiplier", &Self::_ballThrownShadowScaleMultiplier)
      .Property("IsBeingThrown", &Self::IsBeingThrown)
      .Property("Scored", &Self::Scored);
}

void BasketballBall::OnFirstFrame() {
  Subscribe();
  // The shadow stays on the court while the ball flies off.
  _shadowObject->GetTransform().SetParent(GetTransform().Parent(), true);
  SetShadowAlpha(_defaultShadowAlpha);
  _previousYPosition = GetTransform().Position().y;
  // Both scales are read before `ShowBall` sets them to zero; read later, they would make zero the
  // size to grow to.
  _initialBallLocalScale = GetTransform().LocalScale();
  _initialShadowLocalScale = _shadowSpriteRenderer->GetTransform().LocalScale();
  // The throw is an impulse, so the mass decides the speed: an impulse of 820 gives a mass of 10 a
  // speed of 82, and a mass of 20 only 41.
  SetBallMass(BasketballMiniGame::Instance->CurrentGameMode());
  ShowBall();
}

void BasketballBall::Subscribe() {
  BasketballInput::Instance->PointerDown.Subscribe(this, &BasketballBall::BasketballInput_OnPointerDown);
  BasketballInput::Instance->PointerUp.Subscribe(this, &BasketballBall::BasketballInput_OnPointerUp);
  BasketballMiniGame::Instance->OnSwitchedGameMode.Subscribe(this,
                                                             &BasketballBall::BasketballMiniGame_OnSwitchedGameMode);
}

// Runs at the throw and again at destruction. The instances are tested because they may be gone
// before the ball is. A thrown ball no longer hears of a mode switch and keeps its mass for the
// flight.
void BasketballBall::Unsubscribe() {
  if (BasketballInput::Instance) {
    BasketballInput::Instance->PointerDown.UnsubscribeAll(this);
    BasketballInput::Instance->PointerUp.UnsubscribeAll(this);
  }
  if (BasketballMiniGame::Instance) BasketballMiniGame::Instance->OnSwitchedGameMode.UnsubscribeAll(this);
}

void BasketballBall::OnDestroy() {
  KillTweens();
  Unsubscribe();
  // The shadow was moved out from under the ball on the first frame, so it doesn't go with the
  // ball and has to be destroyed by hand.
  if (_shadowObject) Destroy(_shadowObject);
}

void BasketballBall::KillTweens() {
  Tweens::Kill(_ballSpriteRenderer);
  Tweens::Kill(&GetTransform());
  if (_shadowSpriteRenderer) {
    Tweens::Kill(_shadowSpriteRenderer);
    Tweens::Kill(&_shadowSpriteRenderer->GetTransform());
  }
  if (_shadowObject) Tweens::Kill(&_shadowObject->GetTransform());
}

void BasketballBall::OnFrame() {
  if (_shadowObject) {
    Transform& shadow = _shadowObject->GetTransform();
    const Vec3 at = shadow.Position();
    // Only x follows the ball. The height belongs to the throw animation, so copying y here would
    // undo it and carry the shadow up with the ball.
    shadow.SetPosition(Vec3{GetTransform().Position().x, at.y, at.z});
  }
  // The test is on the global frame count, so the first sample comes up to four frames after the
  // throw. Until then `_previousYPosition` still holds the height from the ball's first frame.
  if (!_isBeingThrown || Time::FrameCount() % FramesPerFlightSample != 0) return;
  const float y = GetTransform().Position().y;
  if (y > _previousYPosition) {
    _ballYDirection = 1;
  } else if (y < _previousYPosition) {
    // The top is noticed on the first sample that is lower than the one before. Heights of 2, 5, 6
    // and 5.5 give up, up and then down, and the call comes at 5.5. A level sample in between only
    // sets 0, and the next lower one still calls. A bounce off the rim can bring a second call,
    // which `BallReachedHighestPoint` drops.
    if (_ballYDirection != -1) BallReachedHighestPoint();
    _ballYDirection = -1;
  } else {
    _ballYDirection = 0;
  }
  _previousYPosition = y;
}

void BasketballBall::BasketballInput_OnPointerDown(Vec3 point) {
  if (_isSwiping) return;
  const Bounds bounds = _collider2D->GetBounds();
  // The point takes the bounds' own z, so only x and y decide. The test is against the collider's
  // box, so its corners count as the ball too. A press outside it makes the ball pulse and starts
  // no swipe.
  if (!bounds.Contains(Vec3{point.x, point.y, bounds.center.z})) return DoEmphasizeBallAnimation();
  _isSwiping = true;
  _swipeStartPosition = Vec2{point};
}

void BasketballBall::BasketballInput_OnPointerUp(Vec3 point) {
  if (!_isSwiping) return;
  _isSwiping = false;
  _swipeEndPosition = Vec2{point};
  TryShootBall();
}

void BasketballBall::TryShootBall() {
  const Vec2 swipe = _swipeEndPosition - _swipeStartPosition;
  // A press and release at one point has no direction, and normalizing it would divide by zero.
  // The zero vector used instead fails the upward test below.
  const Vec2 direction = glm::length(swipe) > 0 ? glm::normalize(swipe) : Vec2{};
  // Sideways aim is narrowed while the upward part is kept. A swipe of (3, 4) has direction (0.6,
  // 0.8) and becomes (0.24, 0.8), so its speed is 820 + 400 * 0.24 = 916 and its impulse about
  // (219.8, 732.8).
  _throwDirection = Vec2{XThrowDirectionMultiplier * direction.x, direction.y};
  // Tested on the unscaled direction: 0.5 means at least 30 degrees above the horizontal. A
  // rejected swipe leaves the ball subscribed, so the player can try again.
  if (direction.y < MinYDirectionForValidSwipe) return ResetInputs();
  // Every valid swipe throws at this speed, however long or quick it was: a child's flick and a long drag both score.
  _swipeSpeed = MaxSwipeSpeed + MaxThrowDirectionMultiplier * std::abs(_throwDirection.x);
  _isBeingThrown = true;
  _throwForce = static_cast<int>(std::nearbyint(_swipeSpeed));
  LaunchBall(_throwDirection * static_cast<float>(_throwForce));
  // Ends the ball's interest in input, so it can't be thrown a second time in the air. The next
  // ball subscribes for itself.
  Unsubscribe();
}

void BasketballBall::ResetInputs() {
  _swipeStartPosition = _swipeEndPosition = {};
  _swipeSpeed = 0;
}

void BasketballBall::LaunchBall(Vec2 force) {
  _rigidBody2D->AddForce(force, ForceMode::Impulse);
  _rigidBody2D->SetGravityScale(ThrownGravityScale);
  _isBeingThrown = true;
  BasketballMiniGame::Instance->BallThrown();
  DoBallThrownAnimation();
  Sounds().PlayThrowBallSound();
}

void BasketballBall::BasketballMiniGame_OnSwitchedGameMode(BasketballGameMode mode) { SetBallMass(mode); }

void BasketballBall::SetBallMass(BasketballGameMode mode) {
  _rigidBody2D->SetMass(BasketballMiniGame::Instance->Info().BallMass(mode));
}

void BasketballBall::BallReachedHighestPoint() {
  // Only the first fall counts. Without this, a later drop after a bounce would restart the
  // falling animation.
  if (std::exchange(_reachedHighestPoint, true)) return;
  // Coming down it meets the rim and the triggers, which it passed on the way up.
  _collider2D->GetGameObject().SetLayer(Layers::Find(Framework::LayerMaskNames::L_OBJECT_WITH_SELF));
  DoBallFallingAnimation();
}

void BasketballBall::OnCollisionEnter(const Collision& collision) {
  const Tag tag = TagOf(*collision.collider);
  if (tag == Tag::Rim) Sounds().PlayBallRimBounceSound();
  if (tag != Tag::Floor) return;
  Sounds().PlayBallFloorBounceSound();
  // Every floor contact makes a sound, but only the first one after a throw hides the ball. Later
  // bounces during the fade would otherwise raise `OnHideBall` again and start another fade. A
  // ball touching the floor before its throw isn't hidden either.
  if (!_isBeingThrown) return;
  // This also ends the height sampling in `OnFrame`.
  _isBeingThrown = false;
  SetShadowAlpha(_defaultShadowAlpha);
  HideBall();
}

// Entering and leaving count alike for the two score marks, and their order doesn't matter:
// whichever comes second finds the other's flag set and scores. The miss mark sounds on entry
// only, and stays silent once the ball has scored.
void BasketballBall::Touch(Collider& other, bool entering) {
  switch (TagOf(other)) {
    case Tag::BasketScoreTopPoint:
      _hitScoreTopPoint = true;
      if (_hitScoreBottomPoint) Score();
      break;
    case Tag::BasketScoreBottomPoint:
      _hitScoreBottomPoint = true;
      if (_hitScoreTopPoint) Score();
      break;
    case Tag::MissShot:
      if (entering && !_scored) Sounds().PlayMissShotSound();
      break;
    default: break;
  }
}

void BasketballBall::TryScorePoint() {
  if (_hitScoreTopPoint && _hitScoreBottomPoint) Score();
}

void BasketballBall::Score() {
  // With both marks hit, each further contact with either calls this again, so the flag keeps it
  // to one point and one set of sounds per ball.
  if (std::exchange(_scored, true)) return;
  BasketballMiniGame::Instance->Score();
  Sounds().PlayBallInNetSound();
  Sounds().PlayScorePointSound();
}

void BasketballBall::ShowBall() {
  Transform& shadow = _shadowSpriteRenderer->GetTransform();
  shadow.SetLocalScale(Vec3{0});
  GetTransform().SetLocalScale(Vec3{0});
  Tweens::Scale(shadow, _initialShadowLocalScale, _showBallAnimationDuration).SetEase(_showBallAnimationCurve);
  Tweens::Scale(GetTransform(), _initialBallLocalScale, _showBallAnimationDuration).SetEase(_showBallAnimationCurve);
}

void BasketballBall::HideBall() {
  // Raised before the fade, while the ball is still whole, so the next ball can appear at once and
  // the two share the court until this one has faded.
  OnHideBall.Raise(*this);
  // A shadow still fading back to its normal alpha from the fall would work against the fade to
  // zero.
  Tweens::Kill(_shadowSpriteRenderer);
  Tweens::Fade(*_shadowSpriteRenderer, 0, _hideBallAnimationDuration);
  Tweens::Fade(*_ballSpriteRenderer, 0, _hideBallAnimationDuration).OnComplete(this, [this] {
    Destroy(GetGameObject());
  });
}

void BasketballBall::DoBallThrownAnimation() {
  Transform& shadow = _shadowSpriteRenderer->GetTransform();
  GetTransform().SetLocalScale(_initialBallLocalScale);
  Tweens::Scale(GetTransform(), _initialBallLocalScale * _ballThrownScaleMultiplier, _ballThrownAnimationDuration)
      .SetEase(_throwBallAnimationCurve);
  // The height is local to the parent that the shadow now shares with the ball, not to the ball
  // itself.
  Tweens::LocalMoveY(_shadowObject->GetTransform(), _ballThrownShadowYLocalPosition, _ballThrownAnimationDuration)
      .SetEase(_throwBallAnimationCurve);
  Tweens::Scale(shadow, _initialShadowLocalScale * _ballThrownShadowScaleMultiplier, _ballThrownAnimationDuration);
  Tweens::Fade(*_shadowSpriteRenderer, _ballThrownShadowAlpha, _ballThrownAnimationDuration);
}

void BasketballBall::DoBallFallingAnimation() {
  Transform& shadow = _shadowSpriteRenderer->GetTransform();
  _sortingGroup->SetSortingOrder(_ballBehindBasketSortingGroupOrder);
  // The top may come before the throw animation has run out. Its tweens are stopped and its end
  // values set by hand, so the fall begins from the same state either way. The ball then keeps its
  // smaller size, while the shadow's scale and alpha return to normal.
  KillTweens();
  GetTransform().SetLocalScale(_initialBallLocalScale * _ballThrownScaleMultiplier);
  Transform& shadowObject = _shadowObject->GetTransform();
  const Vec3 at = shadowObject.LocalPosition();
  shadowObject.SetLocalPosition(Vec3{at.x, _ballThrownShadowYLocalPosition, at.z});
  shadow.SetLocalScale(_initialShadowLocalScale * _ballThrownShadowScaleMultiplier);
  SetShadowAlpha(_ballThrownShadowAlpha);
  Tweens::Scale(shadow, _initialShadowLocalScale, _ballFallingAnimationDuration);
  Tweens::Fade(*_shadowSpriteRenderer, _defaultShadowAlpha, _ballFallingAnimationDuration);
}

void BasketballBall::DoEmphasizeBallAnimation() {
  Tweens::Kill(&GetTransform());
  // Starting from the original scale keeps quick presses from adding up: a second press aims at
  // 1.2 times the original, not 1.44. It also cuts short the growing-in of a new ball.
  GetTransform().SetLocalScale(_initialBallLocalScale);
  Tweens::Scale(GetTransform(), _initialBallLocalScale * _emphasizeBallAnimationScale, _emphasizeBallAnimationDuration)
      .SetEase(_emphasizeBallAnimationCurve);
}

void BasketballBall::SetShadowAlpha(float alpha) const { _shadowSpriteRenderer->SetAlpha(alpha); }

void BasketballGenerator::Describe(TypeBuilder<BasketballGenerator>& type) {
  using Self = BasketballGenerator;
  type.Base<Behaviour>()
      .Field("_basketballTemplate", &Self::_basketballTemplate, Required)
      .Field("_basketballHolder", &Self::_basketballHolder, Required)
      .Field("_scoreRequiredToActivateRandomBallPositionGeneration",
             &Self::_scoreRequiredToActivateRandomBallPositionGeneration)
      .Field("_gridOrigin", &Self::_gridOrigin, Required)
      .Field("_gridSize", &Self::_gridSize)
      .Field("_gridDistance", &Self::_gridDistance);
}

Vec2 BasketballGenerator::GetGridPointPosition(int x, int y) const {
  const Vec3 origin = _gridOrigin->Position();
  // The half step moves from a cell's corner to its centre: with the origin at 0 and a distance of
  // 5, cell 0 lies at 2.5 and cell 1 at 7.5.
  return {origin.x + (static_cast<float>(x) + 0.5f) * _gridDistance.x,
          origin.y + (static_cast<float>(y) + 0.5f) * _gridDistance.y};
}

Vec2 BasketballGenerator::GetRandomGridPointPosition() {
  _currentGridCell = {Random::Range(0, _gridSize.x), Random::Range(0, _gridSize.y)};
  return GetGridPointPosition(_currentGridCell.x, _currentGridCell.y);
}

void BasketballGenerator::GenerateBall(Vec2 position) {
  // One current ball at a time; a request while there is one does nothing.
  if (_currentBasketball) return;
  _currentBasketball =
      Instantiate(*_basketballTemplate, Placement{.parent = _basketballHolder, .position = Vec3{position, 0}});
  _currentBasketball->OnHideBall.Subscribe(this, &BasketballGenerator::CurrentBasketball_OnHideBall);
}

void BasketballGenerator::CurrentBasketball_OnHideBall(BasketballBall& ball) {
  if (&ball != _currentBasketball.Get()) return;
  ball.OnHideBall.UnsubscribeAll(this);
  // Cleared before the next ball is asked for, or `GenerateBall` would return at once and leave
  // the court empty.
  _currentBasketball = nullptr;
  // The score is read as the old ball begins to hide. With the default of 3, a score of 2 still
  // puts the next ball in the middle, and a score of 3 sends it to a random cell.
  if (BasketballMiniGame::Instance->CurrentScore() < _scoreRequiredToActivateRandomBallPositionGeneration) {
    GenerateBallAtDefaultPosition();
  } else {
    GenerateBallAtRandomPosition();
  }
}

}  // namespace Game
