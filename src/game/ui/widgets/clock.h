#pragma once

#include "framework/core/input/clickable.h"
#include "framework/core/timers/time_controller.h"

namespace Game {

class PercentageBar;

/// A saved countdown with a panel that shows the time left.
class Clock : public Framework::Core::TimeController {
 public:
  static void Describe(Engine::TypeBuilder<Clock>& type);

  /// For owners that offer something on a tap, such as a speed-up.
  Engine::Ref<Framework::Core::Clickable> Clickable;

  bool IsShown() const { return _isShown; }
  void StartTimer(float timeSet) override;
  void Completed() override;
  void SetClickableActive(bool active);

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void ShowHidePanel(bool show);
  void ShowRemainingTime(bool animate);

  Engine::Ref<Engine::Transform> _clockPanel;
  Engine::Ref<PercentageBar> _percentageBar;
  float _animationDuration = 0.2f;

  /// The panel's scale before it first moved.
  std::optional<Engine::Vec3> _fullScale;
  /// What a full bar stands for, in seconds; 0 between countdowns.
  float _initialTimerDuration = 0;
  bool _isShown = false;
};

}  // namespace Game
