/*
 * Shows a TimeController countdown on a panel that pops in and out. StartTimer notes the full
 * length and opens the panel, OnFrame refreshes the bar when the base timer has updated, and
 * Completed closes the panel before the base class is told.
 */
#include "game/ui/widgets/clock.h"

#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "game/ui/widgets/percentage_bar.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(Clock, "Clock");

void Clock::Describe(TypeBuilder<Clock>& type) {
  type.Base<TimeController>()
      .Field("_clockPanel", &Clock::_clockPanel, Required)
      .Field("_percentageBar", &Clock::_percentageBar, Required)
      .Field("Clickable", &Clock::Clickable, FromChildren)
      .Field("_animationDuration", &Clock::_animationDuration)
      .Property("IsShown", &Clock::IsShown)
      .Method("SetClickableActive", &Clock::SetClickableActive);
}

void Clock::OnCreate() {
  TimeController::OnCreate();
  if (!_isShown) _clockPanel->GetGameObject().SetActive(false);
  if (!GetComponentInParent<Framework::Core::Managers::SaveSystem::SavableObject>()) {
    Log::Error("The Clock on <b>{}</b> will not be saved! Add a SavableObject on it or in its parent!", Name());
  }
}

void Clock::StartTimer(float timeSet) {
  TimeController::StartTimer(timeSet);
  // Kept if the timer is restarted mid-countdown: after a 60 s start, a restart with 30 s left
  // shows a half-full bar.
  if (_initialTimerDuration == 0) _initialTimerDuration = static_cast<float>(Duration());
  ShowHidePanel(true);
}

void Clock::Completed() {
  // First, since a listener may start the next countdown.
  _initialTimerDuration = 0;
  // Also before the base call, so that a countdown started by a listener opens the panel after
  // this closing.
  ShowHidePanel(false);
  TimeController::Completed();
}

void Clock::SetClickableActive(bool active) {
  if (!Clickable) return;
  Clickable->GetGameObject().SetActive(active);
  if (Clickable->clickableCollider) Clickable->clickableCollider->SetEnabled(active);
}

void Clock::OnFrame() {
  TimeController::OnFrame();
  if (!DidUpdate()) return;
  // Exactly zero changes nothing here; Completed does the closing.
  if (RemainingSeconds() != 0) ShowHidePanel(RemainingSeconds() > 0);
  if (_isShown) ShowRemainingTime(true);
}

void Clock::ShowRemainingTime(bool animate) {
  // Without a recorded length the bar shows full, which also avoids dividing by zero.
  const float share = _initialTimerDuration > 0 ? RemainingSeconds() / _initialTimerDuration : 1;
  _percentageBar->SetPercent(FormattedTime(), share, animate);
}

void Clock::ShowHidePanel(bool show) {
  if (show == _isShown || (show && RemainingSeconds() <= 0)) return;
  _isShown = show;
  // Read once, before any tween, since a later reading could catch the panel half shrunk.
  if (!_fullScale) _fullScale = _clockPanel->LocalScale();
  const Vec3 halfScale = *_fullScale * 0.5f;
  // A closing still under way would otherwise switch the reopened panel off when it ends.
  Tweens::Kill(_clockPanel);
  if (show) {
    _clockPanel->GetGameObject().SetActive(true);
    _clockPanel->SetLocalScale(halfScale);
    Tweens::Scale(*_clockPanel, *_fullScale, _animationDuration).SetEase(Ease::OutElastic, {0.2f, 0.2f});
    ShowRemainingTime(false);
  } else {
    Tweens::Scale(*_clockPanel, halfScale, _animationDuration).OnComplete(this, [this] {
      _clockPanel->GetGameObject().SetActive(false);
      _percentageBar->SetPercent(1, false);
    });
  }
}

}  // namespace Game
