#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Framework::Core {

/// Tells the player that a save could not be written: by a popup once a run, and a blinking button until every file
/// whose save failed has been written since. It measures nothing itself: it hears of each save through
/// `Engine::Files::SaveFinished`.
class LowDiskSpaceChecker : public Engine::Behaviour {
 public:
  static constexpr std::string_view LowDiskSpacePopUpName = "LowDiskSpaceWarningPopUp";

  static void Describe(Engine::TypeBuilder<LowDiskSpaceChecker>& type);

  static inline Engine::Ref<LowDiskSpaceChecker> Instance;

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
  void SaveFinished(const std::filesystem::path& path, const std::optional<std::string>& error);

  Engine::Ref<Engine::GameObject> lowDiskSpaceUIWarning;
  Engine::Ref<Engine::Image> _lowDiskSpaceWarning;
  Engine::Ref<Engine::Button> _uiButton;
  Engine::Tween _warningBlinkTween;
  bool _popUpShownOnce = false;
  bool _hasEnoughDiskSpace = true;
};

}  // namespace Framework::Core
