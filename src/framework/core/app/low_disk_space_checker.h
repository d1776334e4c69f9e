#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Framework::Core {

/// Tells the player that a save could not be written: by a popup once a run, and a blinking button until the next
/// write. It measures nothing itself.
class LowDiskSpaceChecker : public Engine::Behaviour {
 public:
  static constexpr std::string_view LowDiskSpacePopUpName = "LowDiskSpaceWarningPopUp";

  static void Describe(Engine::TypeBuilder<LowDiskSpaceChecker>& type);

  static inline Engine::Ref<LowDiskSpaceChecker> Instance;

  /// Hides the warning and runs `write`. If that throws `Engine::IoError`, logs it, warns the player and returns false.
  /// Works without an instance.
  static bool TryWrite(const std::function<void()>& write);

  void ShowLowDiskSpacePopUp();
  void ShowLowDiskSpaceWarning();
  void HideLowDiskSpaceWarning();

  bool PopUpShownOnce() const { return _popUpShownOnce; }
  bool HasEnoughDiskSpace() const { return _hasEnoughDiskSpace; }

 private:
  void OnLoad() override;
  void OnCreate() override;
  void OnDestroy() override { _warningBlinkTween.Kill(); }
  void BlinkTo(float alpha);

  Engine::Ref<Engine::GameObject> lowDiskSpaceUIWarning;
  Engine::Ref<Engine::Image> _lowDiskSpaceWarning;
  Engine::Ref<Engine::Button> _uiButton;
  Engine::Tween _warningBlinkTween;
  bool _popUpShownOnce = false;
  bool _hasEnoughDiskSpace = true;
};

}  // namespace Framework::Core
