#pragma once

#include "engine/render/line_renderer.h"
#include "game/minigames/flashlight/flashlight_mini_game.h"
#include "game/minigames/tap_on_screen.h"

namespace Game {

/// The dark veil with its lit opening. The firefly mode widens the opening, lightens the veil and lets fireflies glow.
class FlashlightDarkness : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<FlashlightDarkness>& type);

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void FlashlightMiniGame_OnSwitchedGameMode(FlashlightGameMode mode);
  void SwitchToFireflyMode();
  void SwitchToNormalMode();
  /// The fade and the scale to a look.
  Engine::Tween ChangeLook(float alpha, Engine::Vec3 scale);

  Engine::Ref<Engine::Sprite> _darknessSpriteRenderer;
  Engine::Ref<Engine::ParticleSystem> _particleSystem;
  float _darknessAnimationDuration = 0.3f;
  Engine::Curve _darknessAnimationCurve{Engine::Ease::Linear};
  bool _isNormal = true;
};

/// In its mode, turns towards the nearest insect of the asked kind and shows while that one is far away.
class FlashlightGuidingArrow : public Engine::Behaviour {
 public:
  using InsectType = FlashlightInsect::InsectType;

  /// The arrow shows only while the insect is farther than this.
  static constexpr float ShowHideArrowDistanceLimit = 3;

  static void Describe(Engine::TypeBuilder<FlashlightGuidingArrow>& type);

  void StopPointing() { HideArrow(); }
  bool IsShown() const { return _isShown; }
  Engine::Ref<FlashlightInsect> CurrentInsect() const { return _currentInsect; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;
  void FlashlightMiniGame_OnSwitchedGameMode(FlashlightGameMode mode);
  void FlashlightTask_OnSetNewTask(InsectType type, int count);
  void FlashlightInsect_OnInsectKilled(FlashlightInsect& insect);
  void PointAtClosestInsect();
  void PointAtInsect(FlashlightInsect& insect);
  Engine::Ref<FlashlightInsect> GetClosestInsectOfType(InsectType type) const;
  float DistanceTo(const FlashlightInsect& insect) const;
  /// The turn of the holder that faces the insect.
  Engine::Vec3 AnglesTowards(const FlashlightInsect& insect) const;
  void ShowArrow();
  void HideArrow();
  static bool InItsMode();

  Engine::Ref<Engine::Transform> _arrowHolderRectTransform, _arrowRectTransform;
  float _showHideAnimationDuration = 0.15f;
  Engine::Curve _showAnimationCurve{Engine::Ease::Linear}, _hideAnimationCurve{Engine::Ease::Linear};
  bool _isShown = false, _finishedLookAt = false;
  InsectType _currentTaskInsectType = InsectType::None;
  int _currentTaskInsectCount = 0, _currentTaskInsectsKilledCount = 0;
  Engine::Ref<FlashlightInsect> _currentInsect;
  Engine::Vec3 _initialArrowLocalScale{1, 1, 1};
};

/// Put down in the middle of the view, it draws every insect until they have eaten it, which ends its power-up.
class FlashlightCake : public Engine::Behaviour, public Engine::ITriggerListener {
 public:
  using CakeEvent = Engine::Event<FlashlightCake&>;

  static void Describe(Engine::TypeBuilder<FlashlightCake>& type);
  /// On its first frame.
  static CakeEvent& OnGenerateCake();
  /// Just before it goes.
  static CakeEvent& OnDestroyCake();

  float RemainingResistance() const { return _cakeRemainingResistance; }
  bool IsShown() const { return _isShown; }

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnTriggerStay(Engine::Collider& other) override;
  void FlashlightMiniGame_OnSwitchedGameMode(FlashlightGameMode mode);
  void ShowCake();
  void HideCake();
  void DestroyCake();

  /// Seconds of eating by one insect that it withstands.
  float _cakeTimeResistance = 30;
  Engine::Ref<Engine::Collider> _collider2D;
  Engine::Ref<Engine::Sprite> _cakeSpriteRenderer;
  float _showHideCakeAnimationDuration = 0.3f;
  Engine::Curve _showCakeAnimationCurve{Engine::Ease::Linear}, _hideCakeAnimationCurve{Engine::Ease::Linear};
  float _cakeRemainingResistance = 0;
  Engine::Vec3 _cakeSpriteInitialLocalScale{1, 1, 1};
  bool _isShown = false;
};

/// A thread that records where the object it follows has been, and winds itself up when that is gone.
class FlashlightLocalTrailRenderer : public Engine::Behaviour {
 public:
  /// Seconds, whatever its length.
  static constexpr float DestroyTrailRendererAnimationDuration = 1;

  static void Describe(Engine::TypeBuilder<FlashlightLocalTrailRenderer>& type);

  void Reset();
  void SetObjectToFollow(Engine::Ref<Engine::Transform> objectToFollow);
  void DoDestroyTrailRendererAnimation();
  int PointCount() const { return _lineRenderer->PointCount(); }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void AddPoint(Engine::Vec3 point);
  /// Keeps the newest.
  void TruncatePositions(int newLength);
  Engine::Routine IE_DoDestroyTrailRendererAnimation();

  Engine::Ref<Engine::LineRenderer> _lineRenderer;
  Engine::Ref<Engine::Transform> _objectToFollow;
  bool _limitTrailLength = false;
  int _maxPositions = 10;
  /// How far it must go from the last point for a new one.
  float distIncrement = 0.1f;
  Engine::Vec3 lastPosition{};
  bool _isDestroying = false;
};

/// Spins a thread behind the spider.
class FlashlightSpider : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<FlashlightSpider>& type);

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  Engine::Ref<FlashlightLocalTrailRenderer> _localTrailRenderer;
};

/// Leaves a sparkle wherever the screen is tapped.
class FlashlightScreenTap : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<FlashlightScreenTap>& type);

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void TapOnScreen_OnTouchTap(Engine::Vec2 screenPoint);
  Engine::Vec3 GetWorldPosition(Engine::Vec2 screenPoint) const;

  Engine::Ref<TapOnScreen> _tapOnScreen;
  Engine::Ref<Engine::ParticleSystem> _tapParticleSystem;
  Engine::Ref<Engine::Transform> _particleEffectsHolder;
};

}  // namespace Game
