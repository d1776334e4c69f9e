/*
 * Animates a task's panel: the count, the icon, the background colour and the scale of the whole.
 * A subclass lowers `_objectsToTap` and then calls DoRightTapAnimation, which rewrites the count
 * and, at zero, starts the routine that celebrates and asks for the next task through SetNewTask.
 * A tap's animation first kills the tween on its target and restores a known state, so quick taps
 * don't add up.
 */
#include "game/minigames/mini_game_task.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float TextSeconds = 0.15f, FeedbackSeconds = 0.3f, NewTaskDelay = 0.5f;
constexpr float Swell = 1.3f, WrongTapDegrees = 25;

}  // namespace

REGISTER_TYPE(MiniGameTask, "MiniGameTask");

void MiniGameTask::Describe(TypeBuilder<MiniGameTask>& type) {
  using Self = MiniGameTask;
  type.Base<Behaviour>()
      .Field("_taskObjectIconImage", &Self::_taskObjectIconImage, Required)
      .Field("_taskLabel", &Self::_taskLabel, Required)
      .Field("_taskIconBackgroundImage", &Self::_taskIconBackgroundImage, Required)
      .Field("_taskUIBaseTransform", &Self::_taskUIBaseTransform, Required)
      .Field("_defaultIconBackgroundColour", &Self::_defaultIconBackgroundColour)
      .Field("_wrongTapIconBackgroundColour", &Self::_wrongTapIconBackgroundColour)
      .Field("_completeTaskCompletedBackgroundColour", &Self::_completeTaskCompletedBackgroundColour)
      .Field("_textAppearAnimationCurve", &Self::_textAppearAnimationCurve)
      .Field("_textDisappearAnimationCurve", &Self::_textDisappearAnimationCurve)
      .Field("_wrongElementTappedAnimationCurve", &Self::_wrongElementTappedAnimationCurve)
      .Field("_rightElementTappedAnimationCurve", &Self::_rightElementTappedAnimationCurve)
      .Field("_taskUIBaseAnimationCurve", &Self::_taskUIBaseAnimationCurve)
      .Property("ObjectsToTap", [](Self& self) { return self._objectsToTap; });
}

// The rest state must be read before any tween runs, since the animations start from it or return
// to it.
void MiniGameTask::OnCreate() {
  _labelRestScale = _taskLabel->GetTransform().LocalScale();
  _iconRestScale = _taskObjectIconImage->GetTransform().LocalScale();
  _iconRestRotation = _taskObjectIconImage->GetTransform().LocalRotation();
  _panelRestScale = _taskUIBaseTransform->LocalScale();
}

void MiniGameTask::WriteCount() { _taskLabel->SetText(_objectsToTap > 0 ? std::to_string(_objectsToTap) : ""); }

Tween MiniGameTask::UpdateTaskUIText(bool doAnimation) {
  Transform& label = _taskLabel->GetTransform();
  Tweens::Kill(label);
  label.SetLocalScale(_labelRestScale);
  if (!doAnimation) {
    WriteCount();
    return {};
  }
  // The old number shrinks away in 0.15 s, then FinishUpdateUIText swaps in the new one and grows
  // it for another 0.15 s.
  return Tweens::Scale(label, 0.0f, TextSeconds)
      .SetEase(_textDisappearAnimationCurve)
      .OnComplete(this, &MiniGameTask::FinishUpdateUIText);
}

void MiniGameTask::FinishUpdateUIText() {
  WriteCount();
  _taskLabel->GetTransform().SetLocalScale(0.0f);
  Tweens::Scale(_taskLabel->GetTransform(), _labelRestScale, TextSeconds).SetEase(_textAppearAnimationCurve);
}

// Restores both angle and scale, because a wrong tap turns the icon and a right one swells it, and
// either may interrupt the other.
Transform& MiniGameTask::ResetIcon() {
  Transform& icon = _taskObjectIconImage->GetTransform();
  Tweens::Kill(icon);
  icon.SetLocalRotation(_iconRestRotation);
  icon.SetLocalScale(_iconRestScale);
  return icon;
}

Tween MiniGameTask::TintBackground(Color from, Color to) {
  Tweens::Kill(_taskIconBackgroundImage);
  _taskIconBackgroundImage->SetColor(from);
  return Tweens::Tint(*_taskIconBackgroundImage, to, FeedbackSeconds);
}

// Both arguments are factors of the rest scale: from 1 to 1.3 swells the panel by 30 percent.
void MiniGameTask::ScalePanel(float from, float to) {
  Tweens::Kill(_taskUIBaseTransform);
  _taskUIBaseTransform->SetLocalScale(_panelRestScale * from);
  Tweens::Scale(*_taskUIBaseTransform, _panelRestScale * to, FeedbackSeconds).SetEase(_taskUIBaseAnimationCurve);
}

void MiniGameTask::DoRightTapAnimation() {
  Tweens::Scale(ResetIcon(), _iconRestScale * Swell, FeedbackSeconds).SetEase(_rightElementTappedAnimationCurve);
  UpdateTaskUIText(true);
  if (_objectsToTap <= 0) CompleteTask();
}

void MiniGameTask::DoWrongTapAnimation() {
  TintBackground(_defaultIconBackgroundColour, _wrongTapIconBackgroundColour)
      .OnComplete(this, &MiniGameTask::FinishWrongTapAnimation);
  Tweens::LocalRotate(ResetIcon(), {0, 0, WrongTapDegrees}, FeedbackSeconds).SetEase(_wrongElementTappedAnimationCurve);
}

void MiniGameTask::FinishWrongTapAnimation() {
  // The way back has no completion callback, so the flash ends here.
  TintBackground(_wrongTapIconBackgroundColour, _defaultIconBackgroundColour);
  ResetIcon();
}

void MiniGameTask::CompleteTask() { StartRoutine(DoCompleteTaskAnimation()); }

Routine MiniGameTask::DoCompleteTaskAnimation() {
  _playingOnCompletedTaskAnimation = true;
  TintBackground(_defaultIconBackgroundColour, _completeTaskCompletedBackgroundColour);
  ScalePanel(1, Swell);
  // The panel swells for 0.3 s and holds for 0.5 s; shrinking takes another 0.3 s, so the next
  // task comes after about 1.1 s.
  co_await Seconds(FeedbackSeconds + NewTaskDelay);
  TintBackground(_completeTaskCompletedBackgroundColour, _defaultIconBackgroundColour);
  ScalePanel(Swell, 1);
  co_await Seconds(FeedbackSeconds);
  SetNewTask();
  // Cleared only once the new task is set, so no tap counts towards the finished one.
  _playingOnCompletedTaskAnimation = false;
}

}  // namespace Game
