#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointers.h"

namespace Game {

enum class FlashlightGameMode;
class FlashlightCake;
class FlashlightGrid;
class RendererVisibility;

/// A bug that strolls from one point of the grid to another. Tapped, it dies if it is the kind that is asked for, and
/// swells for a moment otherwise. A cake draws it until the cake is gone.
class FlashlightInsect : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::ITriggerListener {
 public:
  enum class InsectType { None = 0, Centipede = 1, Cockroach = 2, Hornet = 3, Mosquito = 4, Moth = 5, Spider = 6 };
  using InsectEvent = Engine::Event<FlashlightInsect&>;

  static void Describe(Engine::TypeBuilder<FlashlightInsect>& type);
  static InsectEvent& OnInsectKilled();
  /// Before it dies or swells.
  static InsectEvent& OnInsectTapped();

  InsectType Type = InsectType::None;
  /// What the task shows for this kind.
  Engine::Ref<Engine::Picture> Sprite;
  Engine::Ref<FlashlightGrid> _flashlightGrid;

  bool KilledByPlayer() const { return _killedByPlayer; }
  bool IsKilled() const { return _killed; }
  bool IsStrolling() const { return _stroll; }
  Engine::Vec2 CurrentTargetPosition() const { return _currentTargetPosition; }

  /// Once.
  void KillInsect();
  Engine::Tween ShowInsect();
  Engine::Tween HideInsect();
  void Initialize(FlashlightGrid& grid);
  void StartStrollingToRandomPosition();
  void PlayPointAtInsectParticleEffect() { _pointAtInsectParticleSystem->Play(); }
  void StopPointAtInsectParticleEffect() { _pointAtInsectParticleSystem->Stop(); }

  void OnPointerDown(Engine::PointerEvent& event) override;

 private:
  void OnFirstFrame() override;
  void OnFixedStep() override;
  void OnDestroy() override;
  void OnTriggerEnter(Engine::Collider& other) override;

  /// A speed of -1 draws one.
  void StartStrollingToPosition(Engine::Vec2 target, float speed);
  void StopStrolling();
  void MovePosition();
  Engine::Vec2 GetDirection(Engine::Vec2 target) const;
  void PlaySkeletonAnimation(const std::string& state);
  void SetRandomScale();
  void DoWrongTapAnimation();
  void DestroyInsect();
  void FlashlightCake_OnGenerateCake(FlashlightCake& cake);
  void FlashlightCake_OnDestroyCake(FlashlightCake& cake);
  void RendererVisibility_OnBecameVisible();
  void RendererVisibility_OnBecameInvisible();

  Engine::Ref<Engine::Rigidbody> _rigidBody2D;
  Engine::Ref<Engine::Collider> _collider2D;
  Engine::Ref<RendererVisibility> _rendererVisibility;
  /// In units a second, the least and the most.
  Engine::Vec2 _speedLimits{0.3f, 0.5f};
  float _cakeSpeed = 2;
  /// Seconds between two strolls.
  Engine::Vec2 _strollDelayLimits{1, 3};
  /// The animated body, and the names of its states.
  Engine::Ref<Engine::Animator> _skeletonAnimation;
  std::string _idleAnimationReferenceAsset, _movingAnimationReferenceAsset;
  Engine::Ref<Engine::ParticleSystem> _killInsectParticleSystem, _pointAtInsectParticleSystem;
  float _showHideInsectAnimationDuration = 0.3f;
  Engine::Curve _showBalloonAnimationCurve{Engine::Ease::Linear}, _hideInsectAnimationCurve{Engine::Ease::Linear};
  float _wrongTapAnimationDuration = 0.3f, _wrongTapAnimationScale = 1.2f;
  Engine::Curve _wrongTapAnimationCurve{Engine::Ease::Linear};

  bool _killed = false, _killedByPlayer = false, _stroll = false;
  Engine::Vec3 _skeletonAnimationInitialLocalScale{1, 1, 1};
  Engine::Vec2 _currentTargetPosition{}, _previousInitialPosition{};
  float _currentSpeed = 0;
  std::string _currentAnimation;
};

/// Cells laid over the background, less a margin, where insects appear and stroll to.
class FlashlightGrid : public Engine::Behaviour {
 public:
  /// Between the grid and the background's edges on each axis, half of it on each side.
  static constexpr float GridBackgroundMarginsOffset = 5;

  static void Describe(Engine::TypeBuilder<FlashlightGrid>& type);

  Engine::Vec2 GetRandomGridPointPosition();
  /// The centre of the cell.
  Engine::Vec2 GetGridPointPosition(int x, int y) const;
  void RepositionContent();
  Engine::Vec2 GridDistance() const { return _gridDistance; }

 private:
  void OnCreate() override { RepositionContent(); }

  Engine::Ref<Engine::Sprite> _backgroundSpriteRenderer;
  Engine::Ref<Engine::Transform> _gridOrigin;
  Engine::Vec2Int _gridSize{5, 5};
  Engine::Vec2 _gridDistance{5, 5};
  Engine::Vec2Int _currentGridCell{};
};

/// Keeps enough insects about, and enough of the asked kind; puts the cake down when its mode begins.
class FlashlightGenerator : public Engine::Behaviour {
 public:
  using InsectType = FlashlightInsect::InsectType;
  using Insects = std::vector<Engine::Ref<FlashlightInsect>>;

  static void Describe(Engine::TypeBuilder<FlashlightGenerator>& type);
  static inline Engine::Ref<FlashlightGenerator> Instance;

  Engine::Ref<FlashlightCake> Cake() const { return _cake; }
  int GeneratedInsectsCount() const { return _generatedInsectsCount; }

  /// Out of view, if the grid has room, when `forceGenerateOutsideCameraView` is set.
  Engine::Ref<FlashlightInsect> GenerateRandomInsect(bool forceGenerateOutsideCameraView);
  Engine::Ref<FlashlightInsect> GenerateInsect(InsectType type, bool forceGenerateOutsideCameraView);
  /// Null for a kind that has never appeared.
  const Insects* GetGeneratedInsectOfTypeList(InsectType type) const;
  Engine::Ref<FlashlightInsect> GetRandomGeneratedInsectOfType(InsectType type) const;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  void GenerateInsects(bool forceGenerateOutsideCameraView);
  void GenerateCake();
  /// Finds the first kind that has appeared and has none left.
  bool CheckIfAllTypesOfInsectsExist(InsectType& missing) const;
  void AddInsectToDictionary(FlashlightInsect& insect);
  void RemoveInsectFromDictionary(FlashlightInsect& insect);
  Engine::Vec2 GetScreenCenterPosition() const;
  bool IsPositionOutsideCameraView(Engine::Vec2 point) const;
  void FlashlightMiniGame_OnSwitchedGameMode(FlashlightGameMode mode);
  void FlashlightTask_OnSetNewTask(InsectType type, int count);
  void FlashlightInsect_OnInsectKilled(FlashlightInsect& insect);

  Engine::Ref<FlashlightCake> _cake, _cakeTemplate;
  Engine::Ref<Engine::Transform> _insectsHolder, _cakeHolder;
  Engine::Ref<FlashlightGrid> _flashlightGrid;
  int _generatedInsectsCount = 0;
  /// In the order in which each kind first appeared.
  std::vector<std::pair<InsectType, Insects>> _generatedInsectsDictionary;
};

}  // namespace Game
