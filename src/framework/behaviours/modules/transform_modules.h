#pragma once

#include "framework/behaviours/modules/action_module.h"

namespace Framework::ActionModules {

/// A module that is one tween.
class SingleTweenModule : public ActionModule {
 public:
  static void Describe(Engine::TypeBuilder<SingleTweenModule>& type);

  AnimateType animationType = AnimateType::Simple;
  /// Unless 0, every new tween starts this many seconds in.
  float savedProgress = 0;

 protected:
  /// Takes the place of the last tween, and begins the run.
  void Start(Engine::Tween tween, const Run& run);

  /// Moves the two ends of a run on, as the accumulating kinds do.
  template <class T>
  void Advance(T& executeValue, T& revertValue, T step) const {
    if (animationType == AnimateType::AccumulativeOffset || animationType == AnimateType::Shifting)
      executeValue += step;
    if (animationType == AnimateType::Shifting) revertValue += step;
  }

  Engine::Tween _tween;
};

class ActionModuleTransformPosition : public SingleTweenModule {
 public:
  static void Describe(Engine::TypeBuilder<ActionModuleTransformPosition>& type);

  PosRotType type = PosRotType::Local;
  /// Where an execute ends, where a revert ends, and the step of the accumulating kinds.
  Engine::Vec2 offset, origin, difference;

  void CalculateOffset(float multiplier) { Advance(offset, origin, difference * multiplier); }

 private:
  void Play(const Run& run) override;
};

class ActionModuleTransformRotation : public SingleTweenModule {
 public:
  static void Describe(Engine::TypeBuilder<ActionModuleTransformRotation>& type);

  PosRotType type = PosRotType::Local;
  Engine::RotateMode mode = Engine::RotateMode::Fast;
  /// `rotation` counts clockwise (but not with `ChangeBy`), and `origin` the other way.
  float rotation = 90, origin = 0, difference = 0;

  void UpdateByAnimateType(float multiplier) { Advance(rotation, origin, difference * multiplier); }

 private:
  void Play(const Run& run) override;
};

class ActionModuleTransformScale : public SingleTweenModule {
 public:
  static void Describe(Engine::TypeBuilder<ActionModuleTransformScale>& type);
  /// Of its sprites, at a scale of one.
  static Engine::Vec3 OriginalSize(const Engine::Transform& target);

  ScaleType scaleType = ScaleType::UniformScale;
  SizingType sizeType = SizingType::ShrinkAndStretch;
  DynamicType dynamicType = DynamicType::ShrinkOnly;
  /// `scale` is a size in units for the kinds that are named so.
  Engine::Vec3 scale{1, 1, 1}, origin{1, 1, 1}, difference;

  bool Valid(float oldValue, float newValue) const;
  void UpdateByAnimateType(float multiplier);

 private:
  void Play(const Run& run) override;
  /// Absent if the target is to stay as it is.
  std::optional<Engine::Vec3> ExecutedScale(const Engine::Transform& target) const;
};

/// Moves, turns and scales at once. It ends with the first of these that is switched on.
class ActionModuleTransform : public ActionModule {
 public:
  static void Describe(Engine::TypeBuilder<ActionModuleTransform>& type);

  bool doPosition = false, doRotation = false, doScale = false;
  ActionModuleTransformPosition position;
  ActionModuleTransformRotation rotation;
  ActionModuleTransformScale scale;

  /// Never finishes.
  void Halt(bool finish = false) override;
  void InitSaveLoad() override;
  void UninitSaveLoad() override;

 private:
  void Play(const Run& run) override;
  std::array<std::pair<bool, ActionModule*>, 3> Parts();
};

/// Drives several properties, each by curves of its own. It ends with the first of them, which must be enabled.
class ActionModuleTransformCurves : public ActionModule {
 public:
  enum class AnimationType { Position, LocalPosition, Rotation, LocalRotation, UniformScale, FreeScale };

  struct Curves {
    static void Describe(Engine::TypeBuilder<Curves>& type);

    Engine::Curve curveX, curveY;
  };

  struct Module {
    static void Describe(Engine::TypeBuilder<Module>& type);

    bool UseOnlyX() const {
      return type == AnimationType::Rotation || type == AnimationType::LocalRotation ||
             type == AnimationType::UniformScale;
    }

    bool enabled = true;
    AnimationType type = AnimationType::Position;
    /// Reverts by `curveRevert`.
    bool separateSets = false;
    Engine::RotateMode rotateMode = Engine::RotateMode::Fast;
    /// Scales revert to one, whatever `origin` is.
    Engine::Vec2 value, origin;
    Curves curveExecute, curveRevert;
    float savedProgress = 0;
    /// For x and y, or only the second.
    std::array<Engine::Tween, 2> tweeners;
  };

  static void Describe(Engine::TypeBuilder<ActionModuleTransformCurves>& type);

  std::vector<Module> modules;

  /// The next run then starts without its delay.
  void Halt(bool finish = false) override;
  /// These use the target and the timing of the last run.
  void PlayAll(bool on);
  void PlayOne(Module& module, bool on, Engine::RotateMode rotateMode);

 private:
  void Play(const Run& run) override;
  void BeforeSave() override;

  bool wasPaused = false;
  ActionBasicProperty _property;
};

/// A punch or a shake. Reverting heads for `origin` at `revertSpeed`.
class WobbleModule : public ActionModule {
 public:
  enum class Part { position, scale, rotation };

  static void Describe(Engine::TypeBuilder<WobbleModule>& type);

  bool loop = false;
  /// A rotation uses only x.
  Engine::Vec2 strength{1, 1};
  int vibrato = 10;
  /// A position is in world space.
  Engine::Vec3 origin;
  float revertSpeed = 1;

  /// Never finishes.
  void Halt(bool /*finish*/ = false) override { ActionModule::Halt(false); }

 protected:
  virtual Engine::Tween Wobble(Engine::Transform& target, Engine::Vec3 amount, float seconds) const = 0;

  Part _part = Part::position;

 private:
  void Play(const Run& run) override;

  Engine::Tween _tween;
};

class ActionModulePunch : public WobbleModule {
 public:
  static void Describe(Engine::TypeBuilder<ActionModulePunch>& type);

  float elasticity = 1;

 private:
  Engine::Tween Wobble(Engine::Transform& target, Engine::Vec3 amount, float seconds) const override;
};

class ActionModuleShake : public WobbleModule {
 public:
  static void Describe(Engine::TypeBuilder<ActionModuleShake>& type);

  /// Degrees.
  float randomness = 90;
  bool fadeOut = true;

 private:
  Engine::Tween Wobble(Engine::Transform& target, Engine::Vec3 amount, float seconds) const override;
};

}  // namespace Framework::ActionModules
