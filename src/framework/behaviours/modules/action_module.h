#pragma once

#include "engine/tween/tweens.h"
#include "framework/utility/events/framework_event.h"

namespace Framework::ActionModules {

/// The timing of one run, in seconds.
struct ActionBasicProperty {
  /// The three plain ones are circular.
  enum class EaseType {
    EaseInOut = 0,
    EaseIn = 10,
    EaseOut = 20,
    BackInOut = 30,
    BackIn,
    BackOut,
    ElasticInOut = 40,
    ElasticIn,
    ElasticOut,
    BounceInOut = 50,
    BounceIn,
    BounceOut,
    Linear = 100
  };

  static void Describe(Engine::TypeBuilder<ActionBasicProperty>& type);
  /// A negative `outDelay` stands for `inDelay`.
  static ActionBasicProperty Of(float duration, float inDelay, float outDelay = -1);
  static Engine::Ease GetEase(EaseType type);
  /// Takes what it can of `cut` from `value`, and returns the rest.
  static float Cut(float& value, float cut);

  float totalDuration() const { return duration + inDelay + outDelay; }
  Engine::Ease GetInEase() const { return GetEase(inEase); }
  Engine::Ease GetOutEase() const { return GetEase(outEase); }
  void CutExecuteDuration(float cut) { Cut(outDelay, Cut(duration, Cut(inDelay, std::max(cut, 0.0f)))); }
  void CutRevertDuration(float cut) { Cut(inDelay, Cut(duration, Cut(outDelay, std::max(cut, 0.0f)))); }

  float duration = 0;
  float inDelay = 0;
  EaseType inEase = EaseType::EaseInOut;
  float outDelay = 0;
  EaseType outEase = EaseType::EaseInOut;
};

/// One effect on a target that can be run forward and back, held in a field of a component. A run that is replaced,
/// or halted without finishing, announces no end.
class ActionModule : public Engine::Tracked {
 public:
  enum class PosRotType { Local, World };
  enum class AnimateType { Simple, AccumulativeOffset, Shifting, ChangeBy };
  enum class ScaleType { UniformScale, FreeScale, UniformWidthSize, UniformHeightSize, DynamicSize, FixedSize };
  enum class SizingType { ShrinkAndStretch, ShrinkOnly, StretchOnly };
  enum class DynamicType { ShrinkOnly, StretchOnly };

  static void Describe(Engine::TypeBuilder<ActionModule>& type);

  /// A start or an end is announced by `SendActionTarget`, then the event for code, then the wired one.
  Engine::Event<> OnExecuteStart, OnExecuteEnd, OnRevertStart, OnRevertEnd, OnHalted;
  FrameworkEventTransform SendActionTarget;
  FrameworkEvent<> ExecuteStarted, ExecuteEnded, RevertStarted, RevertEnded, Halted;

  /// Silences starts and ends, while something else announces for this one.
  bool subModule = false;
  /// Silences the next start and the end after it.
  bool noEventsNextRound = false;
  /// Whose path goes into warnings.
  Engine::Ref<Engine::GameObject> debugGO;

  void Execute(Engine::Ref<Engine::Transform> target, const ActionBasicProperty& property = {});
  void Execute(Engine::Ref<Engine::Transform> target, float duration, float inDelay);
  /// Without a target, that of the last execute.
  void Revert(Engine::Ref<Engine::Transform> target, const ActionBasicProperty& property = {});
  void Revert(Engine::Ref<Engine::Transform> target, float duration, float outDelay);
  virtual void ExecuteEnd() { AnnounceEnd(OnExecuteEnd, ExecuteEnded); }
  virtual void RevertEnd() { AnnounceEnd(OnRevertEnd, RevertEnded); }
  /// Kills every tween of the target; with `finish` they complete first.
  virtual void Halt(bool finish = false);
  void DispatchHaltEvent();

  /// From now on, a run that a room switch interrupts starts again in the next room.
  virtual void InitSaveLoad();
  virtual void UninitSaveLoad();

  /// From 0 to 1, both delays included; -1 while idle.
  float tweenProgress() const;

 protected:
  struct Run {
    Engine::Ref<Engine::Transform> target;
    ActionBasicProperty property;
    bool forward;

    float Delay() const { return forward ? property.inDelay : property.outDelay; }
    /// Gives a tween the delay and the ease of this direction.
    Engine::Tween Timed(Engine::Tween tween) const;
  };

  /// Starts the effect on a live target, and calls `Begin` unless it can't run at all.
  virtual void Play(const Run& run) = 0;
  virtual void BeforeSave();
  /// Records the run and announces its start.
  void Begin(const Run& run);
  /// Ends the run when `tween` completes.
  Engine::Tween EndWith(Engine::Tween tween, const Run& run);
  Engine::Ref<Engine::Transform> Target() const { return _target; }
  std::string TypeName() const;
  void Warn(std::string_view message) const;

 private:
  friend class ActionModuleTransform;

  void AnnounceEnd(const Engine::Event<>& forCode, const FrameworkEvent<>& wired);
  void AfterLoad();

  std::optional<Run> _run;
  float tweenStartTime = 0;
  float tweenSavedTime = -1;
  /// Of the last execute, and of the last run in either direction.
  Engine::Ref<Engine::Transform> lastTarget, _target;
};

}  // namespace Framework::ActionModules
