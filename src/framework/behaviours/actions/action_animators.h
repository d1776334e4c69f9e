#pragma once

#include "engine/render/sprite.h"
#include "framework/behaviours/actions/action_base.h"
#include "framework/utility/events/framework_event.h"

namespace Framework::Actions {

/// Steps through a row of looks, forward on execute and backward on revert. It waits before every step but the one
/// that completes a run and the first one after an end.
class ActionBaseAnimator : public ActionBase {
 public:
  enum class AnimCompleteActions { Stop, Loop, PingPong };
  enum class LastCommand { None, Execute, Revert };
  /// The animator, its cursor and its number of states.
  using Delegate = Engine::Event<ActionBaseAnimator&, int, int>;

  static void Describe(Engine::TypeBuilder<ActionBaseAnimator>& type);

  Delegate OnAnimationStart, OnAnimationEnd, OnAnimationPause, OnAnimationChange, OnAnimationExecute,
      OnAnimationExecuteEnd, OnAnimationRevert, OnAnimationRevertEnd;
  FrameworkEvent<> animationStart, animationEnd, animationPause, animationChange, animationExecute, animationExecuteEnd,
      animationRevert, animationRevertEnd;

  float changeInterval = 1;
  AnimCompleteActions endBehaviour = AnimCompleteActions::Stop;
  bool rewindOnStart = false;
  /// Each command moves on by one state.
  bool stepByStep = false;
  /// Each step shows any state, and the cursor stays.
  bool random = false;
  bool updateColliders = false, dispatchEvents = true;
  /// Repeated at the first frame.
  LastCommand lastCommand = LastCommand::None;
  int direction = 1;

  /// Just outside the states after a run that stopped.
  int currentIndex() const { return _currentIndex; }
  virtual int AnimationStatesCount() const = 0;

  void Execute() override;
  void Revert() override;
  /// Follows `direction`, not `isOn`.
  void ExecuteRevert() override;
  void ResetAnimation(bool updateVisualState);
  /// Pauses or resumes.
  void Toggle();
  void Pause();
  void Resume();
  void SwitchDirection() { direction = -direction; }
  void SetDirection(int value) { direction = value; }
  /// -1 keeps the cursor, and 0 the direction.
  virtual void Display(int newIndex, int newDirection);
  /// Finds what it needs and shows the current state.
  virtual void Init() = 0;
  /// Ignores what isn't a state of its kind.
  virtual void PushItem(Engine::Ref<Engine::Object> item) = 0;
  virtual Engine::Ref<Engine::Object> PopItem() = 0;
  void UpdateColliders() const;

 protected:
  virtual void Show(int index) = 0;

 private:
  void OnFirstFrame() override;
  void StartRun();
  Engine::Routine Run(int step);
  bool IsRunning() const { return _running && runningRoutine.IsRunning(); }
  void StopRun();
  void SetDisplayedItem();
  void HandleAnimationComplete();
  void Dispatch(const Delegate& forCode, const FrameworkEvent<>& wired);
  void DispatchCommandEnd(bool forward);
  void DispatchOnAnimationEnd();

  int _currentIndex = 0;
  bool animationCycleEnded = false;
  Engine::RoutineHandle runningRoutine;
  /// A run counts as over before its routine has returned, so that its end events can start the next.
  bool _running = false;
  int _runs = 0;
};

/// Shows one object of a list at a time, or a window of neighbours.
class ActionGameObjectAnimator final : public ActionBaseAnimator {
 public:
  static void Describe(Engine::TypeBuilder<ActionGameObjectAnimator>& type);

  std::vector<Engine::Ref<Engine::GameObject>> gameObjects;
  /// How many neighbours show with the current one; negative counts backward.
  int additionalObjects = 0;
  bool additionalLoop = false;
  /// Fades their sprites instead of switching the objects.
  bool crossFade = false;
  float crossFadeDuration = 0.25f;

  int AnimationStatesCount() const override { return static_cast<int>(gameObjects.size()); }
  void Init() override;
  void PushItem(Engine::Ref<Engine::Object> item) override;
  Engine::Ref<Engine::Object> PopItem() override;

 private:
  void Show(int index) override;
  bool IsInWindow(int position, int cursor) const;
};

/// Shows one picture of a list at a time on the target's sprite.
class ActionSpriteAnimator final : public ActionBaseAnimator {
 public:
  static void Describe(Engine::TypeBuilder<ActionSpriteAnimator>& type);

  std::vector<Engine::Ref<Engine::Picture>> sprites;

  int AnimationStatesCount() const override { return static_cast<int>(sprites.size()); }
  void Init() override;
  void Display(int newIndex, int newDirection) override;
  void PushItem(Engine::Ref<Engine::Object> item) override;
  Engine::Ref<Engine::Object> PopItem() override;

 private:
  void Show(int index) override;

  Engine::Ref<Engine::Sprite> _targetSprite;
};

}  // namespace Framework::Actions
