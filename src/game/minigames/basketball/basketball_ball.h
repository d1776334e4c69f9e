/*
 * Splits a game of throws between a pointer catcher, a ball that serves for a single throw, and a
 * generator that keeps track of the ball in play. They are joined by events: the catcher's points
 * reach the ball, and the ball's hiding reaches the generator. The ball holds the state of its
 * throw in flags that mostly go one way, so a fresh ball takes the place of any reset. Sizes,
 * times and curves have defaults here and are registered as fields in `Describe`.
 */
#pragma once

#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite.h"
#include "engine/tween/curve.h"
#include "engine/ui/pointers.h"
#include "game/minigames/basketball/basketball_mini_game.h"

namespace Game {

/// A screen-wide catcher of one finger at a time, in world points.
class BasketballInput : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
 public:
  static void Describe(Engine::TypeBuilder<BasketballInput>& type);
  // Balls look this up on their first frame without a null test, so the catcher has to be created
  // before them.
  static inline Engine::Ref<BasketballInput> Instance;

  Engine::Event<Engine::Vec3> PointerDown, PointerUp;

  void OnPointerDown(Engine::PointerEvent& event) override;
  void OnPointerUp(Engine::PointerEvent& event) override;

 private:
  void OnCreate() override;

  // Means something only while `_isHolding` is true.
  int _currentPointerID = 0;
  bool _isHolding = false;
};

/// The ball on the court. An upward swipe that begins on it throws it at one speed, whatever the swipe's length; it
/// shrinks as it flies away, passes the hoop going up and meets it coming down.
class BasketballBall : public Engine::Behaviour, public Engine::ICollisionListener, public Engine::ITriggerListener {
 public:
  // The minimum is held against the plain swipe direction, the other factors against the narrowed
  // one. At 45 degrees x is 0.707, narrowed to 0.283, which adds 113 to 820 for a speed of 933;
  // straight up adds nothing. `MaxSwipeSpeed` is therefore the lowest speed of a valid throw, not
  // a cap.
  static constexpr float MaxSwipeSpeed = 820, MinYDirectionForValidSwipe = 0.5f, XThrowDirectionMultiplier = 0.4f,
                         MaxThrowDirectionMultiplier = 400;
  static constexpr float ThrownGravityScale = 4;

  static void Describe(Engine::TypeBuilder<BasketballBall>& type);

  // Comes when the ball starts to fade, not when it is gone. The ball destroys itself after the
  // fade, so a listener shouldn't count on it for longer.
  Engine::Event<BasketballBall&> OnHideBall;

  bool IsBeingThrown() const { return _isBeingThrown; }
  bool Scored() const { return _scored; }
  /// The impulse of the last valid swipe.
  Engine::Vec2 ThrowImpulse() const { return _throwDirection * static_cast<float>(_throwForce); }
  // Works from the stored start and end points and doesn't check that a swipe took place.
  void TryShootBall();

  void OnCollisionEnter(const Engine::Collision& collision) override;
  void OnTriggerEnter(Engine::Collider& other) override { Touch(other, true); }
  void OnTriggerExit(Engine::Collider& other) override { Touch(other, false); }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

  void Subscribe();
  void Unsubscribe();
  void BasketballInput_OnPointerDown(Engine::Vec3 point);
  void BasketballInput_OnPointerUp(Engine::Vec3 point);
  void BasketballMiniGame_OnSwitchedGameMode(BasketballGameMode mode);
  void SetBallMass(BasketballGameMode mode);
  void LaunchBall(Engine::Vec2 force);
  void Touch(Engine::Collider& other, bool entering);
  void TryScorePoint();
  void Score();
  void BallReachedHighestPoint();
  void ResetInputs();

  void ShowBall();
  void HideBall();
  void DoBallThrownAnimation();
  void DoBallFallingAnimation();
  void DoEmphasizeBallAnimation();
  void SetShadowAlpha(float alpha) const;
  void KillTweens();

  Engine::Ref<Engine::Rigidbody> _rigidBody2D;
  Engine::Ref<Engine::Collider> _collider2D;
  Engine::Ref<Engine::SortingGroup> _sortingGroup;
  Engine::Ref<Engine::Sprite> _ballSpriteRenderer;
  Engine::Curve _showBallAnimationCurve{Engine::Ease::Linear}, _throwBallAnimationCurve{Engine::Ease::Linear};
  int _ballBehindBasketSortingGroupOrder = 1;
  float _hideBallAnimationDuration = 1, _showBallAnimationDuration = 0.3f, _ballThrownAnimationDuration = 0.5f,
        _ballFallingAnimationDuration = 0.5f, _ballThrownScaleMultiplier = 0.833f;
  Engine::Curve _emphasizeBallAnimationCurve{Engine::Ease::Linear};
  float _emphasizeBallAnimationDuration = 0.5f, _emphasizeBallAnimationScale = 1.2f;
  // The object carries the shadow's place on the court, while the sprite below takes the scaling
  // and the fading.
  Engine::Ref<Engine::GameObject> _shadowObject;
  Engine::Ref<Engine::Sprite> _shadowSpriteRenderer;
  float _ballThrownShadowYLocalPosition = 0.7f, _defaultShadowAlpha = 0.25f, _ballThrownShadowAlpha = 0.1f,
        _ballThrownShadowScaleMultiplier = 1.2f;

  Engine::Vec2 _swipeStartPosition{}, _swipeEndPosition{};
  bool _isSwiping = false;
  float _swipeSpeed = 0;
  Engine::Vec2 _throwDirection{};
  // The speed rounded to a whole number, so the impulse can differ slightly from `_swipeSpeed`.
  int _throwForce = 0;
  float _previousYPosition = 0;
  // The last sampled vertical movement: 1 up, -1 down, and 0 when level or not yet sampled.
  int _ballYDirection = 0;
  // `_isBeingThrown` falls back to false on the floor. The other four are never cleared, so a ball
  // can't be used for a second throw.
  bool _isBeingThrown = false, _hitScoreTopPoint = false, _hitScoreBottomPoint = false, _scored = false,
       _reachedHighestPoint = false;
  // Placeholders until the first frame reads the real scales; each animation then works from these
  // rather than from the current size.
  Engine::Vec3 _initialBallLocalScale{1}, _initialShadowLocalScale{1};
};

/// Puts the next ball on the court as the last one starts to go: in the middle at first, later anywhere on its grid.
class BasketballGenerator : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<BasketballGenerator>& type);

  Engine::Ref<BasketballBall> CurrentBasketball() const { return _currentBasketball; }
  /// The centre of a cell.
  Engine::Vec2 GetGridPointPosition(int x, int y) const;

 private:
  void OnFirstFrame() override { GenerateBallAtDefaultPosition(); }

  // Integer division picks the column in the bottom row: 5 columns give column 2, the exact
  // middle, 4 give column 2, just right of it, and 1 gives column 0.
  void GenerateBallAtDefaultPosition() { GenerateBall(GetGridPointPosition(_gridSize.x / 2, 0)); }
  void GenerateBallAtRandomPosition() { GenerateBall(GetRandomGridPointPosition()); }
  void GenerateBall(Engine::Vec2 position);
  Engine::Vec2 GetRandomGridPointPosition();
  void CurrentBasketball_OnHideBall(BasketballBall& ball);

  Engine::Ref<BasketballBall> _basketballTemplate;
  Engine::Ref<Engine::Transform> _basketballHolder;
  int _scoreRequiredToActivateRandomBallPositionGeneration = 3;
  Engine::Ref<Engine::Transform> _gridOrigin;
  Engine::Vec2Int _gridSize{1, 1};
  Engine::Vec2 _gridDistance{5, 5};
  Engine::Vec2Int _currentGridCell{};
  // The ball that may still be thrown or is in flight. A fading ball is no longer held here.
  Engine::Ref<BasketballBall> _currentBasketball;
};

}  // namespace Game
