#pragma once

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Game {

/// The panel that asks for a number of one kind of thing. A subclass picks the kind and counts `_objectsToTap` down.
class MiniGameTask : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<MiniGameTask>& type);

  /// Shows the next task. The completion animation ends with it.
  virtual void SetNewTask() = 0;

 protected:
  void OnCreate() override;

  /// Completes the task if nothing is left to tap.
  void DoRightTapAnimation();
  void DoWrongTapAnimation();
  /// The tween is the animation's first half, and empty without animation.
  Engine::Tween UpdateTaskUIText(bool doAnimation);
  virtual void CompleteTask();

  Engine::Ref<Engine::Image> _taskObjectIconImage;
  int _objectsToTap = 0;
  /// Taps are to be ignored meanwhile.
  bool _playingOnCompletedTaskAnimation = false;

 private:
  void WriteCount();
  void FinishUpdateUIText();
  void FinishWrongTapAnimation();
  Engine::Transform& ResetIcon();
  Engine::Tween TintBackground(Engine::Color from, Engine::Color to);
  void ScalePanel(float from, float to);
  Engine::Routine DoCompleteTaskAnimation();

  Engine::Ref<Engine::Text> _taskLabel;
  Engine::Ref<Engine::Image> _taskIconBackgroundImage;
  Engine::Ref<Engine::Transform> _taskUIBaseTransform;
  Engine::Color _defaultIconBackgroundColour, _wrongTapIconBackgroundColour{1, 0.5f, 0.5f, 1},
      _completeTaskCompletedBackgroundColour{0.5f, 1, 0.5f, 1};
  Engine::Curve _textAppearAnimationCurve, _textDisappearAnimationCurve, _wrongElementTappedAnimationCurve,
      _rightElementTappedAnimationCurve, _taskUIBaseAnimationCurve;
  Engine::Vec3 _labelRestScale{}, _iconRestScale{}, _panelRestScale{};
  Engine::Quat _iconRestRotation{};
};

}  // namespace Game
