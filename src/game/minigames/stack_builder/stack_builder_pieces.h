#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/sound_group.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"

namespace Game {

/// A building box. It hangs from its claw, falls once released and tells what it landed on.
class StackBox : public Engine::Behaviour, public Engine::ICollisionListener {
 public:
  enum class Size { Large = 0, Medium = 1, Small = 2, Final = 3 };
  using BoxEvent = Engine::Event<StackBox&>;

  /// A box that has bumped into something and then drops faster than this has toppled.
  static constexpr float FallingThreshold = -5;
  /// Seconds after a bump during which a drop counts as toppling.
  static constexpr float SettleTime = 1;

  static void Describe(Engine::TypeBuilder<StackBox>& type);

  BoxEvent OnReleased, OnHitStackBox, OnHitGround;
  Size size = Size::Large;

  bool IsRoof() const { return size == Size::Final; }
  bool WasReleased() const { return _wasReleased; }
  bool WasPlaced() const { return _wasPlaced; }
  Engine::Rigidbody& Body() const { return *rigidBody2D; }

  /// Once.
  void Release();
  void DisableRigidBody() { rigidBody2D->SetBodyType(Engine::BodyType::Static); }
  void ShowDecoration() { SetDecorationActive(true); }
  void HideDecoration() { SetDecorationActive(false); }
  void Tint(Engine::Color color);
  void Settle() { _hitSomething = false; }
  /// How a highlighted box looks is not decided yet: these only mark it.
  void Highlight() {}
  void RemoveHighlight() {}
  bool IsHighlighted() const { return false; }

 private:
  void OnFirstFrame() override { HideDecoration(); }
  void OnFrame() override;
  void OnCollisionEnter(const Engine::Collision& collision) override;
  void SetDecorationActive(bool active);

  Engine::Ref<Engine::Rigidbody> rigidBody2D;
  int gravityScale = 5;
  Engine::Ref<Engine::GameObject> decoration;
  bool _hitSomething = false, _fellOff = false, _wasPlaced = false, _wasReleased = false;
};

/// Carries its object across the screen and back, or once, at a speed drawn for each trip.
class MoveItemOnScreen : public Engine::Behaviour {
 public:
  using MoverEvent = Engine::Event<MoveItemOnScreen&>;

  static void Describe(Engine::TypeBuilder<MoveItemOnScreen>& type);

  MoverEvent OnItemReachedFinalPosition, OnItemRechedInitialPosition;

  /// From where it stands now to `target`.
  void Initialize(Engine::Vec2 target);
  void StartMovingToFinalPosition() { Travel(_moveToPosition.x, true); }
  void StartMovingToInitialPosition() { Travel(_initialPosition.x, false); }
  void StartMoveToFinalPositionInvoke();
  void StartMoveToInitialPositionInvoke();
  void StopMoving();

 private:
  void OnDestroy() override;
  void Travel(float x, bool outwards);
  void Arrive(bool outwards);
  void PlayMovingItemSound();
  void StopPlayingMovingItemSound();
  float Pause() const;

  Engine::Ref<Engine::SoundGroup> _movingItemSound;
  float minUnitsPerSecond = 1, maxUnitsPerSecond = 2;
  bool pingPongMovement = false, continuosMovement = true;
  float minPauseDuration = 5, maxPauseDuration = 10;
  Engine::Tween _movementTween;
  Engine::Vec2 _initialPosition{}, _moveToPosition{};
  Engine::Ref<Engine::SoundController> _movingItemSoundController;
};

/// Sways a block, and so the tower that stands on it, from side to side.
class RotateBlock : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<RotateBlock>& type);

  void StartRotating(Engine::Transform& block);
  void StopRotating();
  void RotateToMaxRotation() { Rotate(maxRotation).OnComplete(this, &RotateBlock::RotateToMinRotation); }
  void RotateToMinRotation() { Rotate(minRotation).OnComplete(this, &RotateBlock::RotateToMaxRotation); }
  Engine::Tween Rotate(Engine::Vec3 angles);
  bool IsRotating() const { return _rotateTween.IsAlive(); }

 private:
  void OnDestroy() override { StopRotating(); }

  Engine::Vec3 minRotation{0, 0, -2}, maxRotation{0, 0, 2};
  float rotationDuration = 0.5f;
  Engine::Tween _rotateTween;
  Engine::Ref<Engine::Transform> _rotatingBlock;
};

/// Marks the ground.
class DummyBottomCollider : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<DummyBottomCollider>& type) { type.Base<Engine::Behaviour>(); }
};

/// Sets its animations going whenever its box lands.
class StackBuilderImpactFX : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<StackBuilderImpactFX>& type);

  void Impact(StackBox& box);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Engine::Ref<StackBox> _box;
  std::vector<Engine::Ref<Engine::Animator>> _animators;
};

/// Keeps track of the box nearest the one dropped last, among those registered with it.
class StackBlockHighlighter : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<StackBlockHighlighter>& type) { type.Base<Engine::Behaviour>(); }

  void AddStackBox(StackBox& box);
  /// Null before any has been found.
  Engine::Ref<Engine::GameObject> GetClosestMovingStackbox() const;

 private:
  void OnFrame() override;
  void StackBox_OnReleased(StackBox& box);
  void StackBox_OnHitStackBox(StackBox& box) { _lastDroppedStackBox = box; }

  std::vector<Engine::Ref<StackBox>> _movingStackBoxes;
  Engine::Ref<StackBox> _lastDroppedStackBox, _closestMovingStackbox;
};

/// Two helpers that close in on a box from its sides: halfway on one call, to its edges on the next.
class SideHelpersController : public Engine::Behaviour {
 public:
  static constexpr float TweenDuration = 0.2f, LeftHelperInitialXPosition = 1.1f, RightHelperInitialYPosition = 17.1f;

  static void Describe(Engine::TypeBuilder<SideHelpersController>& type);

  Engine::Event<> OnTweensStarted, OnHelpersDestroyed, OnHelpersReachedBoxes;

  void CreateHelpers(Engine::GameObject& box);
  void TweenHelpersOnX(Engine::GameObject& box);
  void DestroyCurrentHelpers();
  void DestroyAllHelpers();

 private:
  Engine::Ref<Engine::GameObject> leftSideHelper, rightSideHelper;
  int _tweensCounter = 0;
  Engine::Ref<Engine::GameObject> _leftSideHelperInstance, _rightSideHelperInstance;
  std::vector<Engine::Ref<Engine::GameObject>> _sideHelperInstances;
};

}  // namespace Game
