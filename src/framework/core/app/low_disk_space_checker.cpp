/*
 * Turns the results of file saves into a one-time popup and a blinking warning. `OnLoad` looks up
 * the button and image if they weren't set, `OnCreate` connects the button and the save event, and
 * each result then arrives in `SaveFinished`. A failure shows the warning, and a success may hide
 * it. The blinking is a chain of tweens, each starting the next, with the current one held in
 * `_warningBlinkTween`.
 */
#include "framework/core/app/low_disk_space_checker.h"

#include "engine/platform/files.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls.h"
#include "engine/ui/popup.h"

namespace Framework::Core {

REGISTER_TYPE(LowDiskSpaceChecker, "Framework.Core.LowDiskSpaceChecker");

void LowDiskSpaceChecker::Describe(Engine::TypeBuilder<LowDiskSpaceChecker>& type) {
  type.Base<Engine::Behaviour>()
      .Field("lowDiskSpaceUIWarning", &LowDiskSpaceChecker::lowDiskSpaceUIWarning, Engine::Required)
      .Field("_lowDiskSpaceWarning", &LowDiskSpaceChecker::_lowDiskSpaceWarning)
      .Field("_uiButton", &LowDiskSpaceChecker::_uiButton)
      .Property("PopUpShownOnce", &LowDiskSpaceChecker::PopUpShownOnce)
      .Property("HasEnoughDiskSpace", &LowDiskSpaceChecker::HasEnoughDiskSpace)
      .Method("ShowLowDiskSpacePopUp", &LowDiskSpaceChecker::ShowLowDiskSpacePopUp)
      .Method("ShowLowDiskSpaceWarning", &LowDiskSpaceChecker::ShowLowDiskSpaceWarning)
      .Method("HideLowDiskSpaceWarning", &LowDiskSpaceChecker::HideLowDiskSpaceWarning);
}

// One file that fails while others still save, as on a nearly full disk where only the small ones fit, must keep the
// warning up: so a successful save hides it only once no file's latest save has failed.
void LowDiskSpaceChecker::SaveFinished(const std::filesystem::path&, const std::optional<std::string>& error) {
  if (!error) {
    if (Engine::Files::FailedSaves().empty()) HideLowDiskSpaceWarning();
    return;
  }
  // No popup or warning is opened while the game shuts down.
  if (Engine::Runtime::Current().IsStopping()) return;
  if (!PopUpShownOnce()) ShowLowDiskSpacePopUp();
  ShowLowDiskSpaceWarning();
}

void LowDiskSpaceChecker::OnLoad() {
  if (!lowDiskSpaceUIWarning) return;
  // The warning may be hidden at this point, so inactive children are searched too.
  constexpr auto Include = Engine::Inactive::Include;
  if (!_uiButton) _uiButton = lowDiskSpaceUIWarning->GetComponentInChildren<Engine::Button>(Include);
  if (!_lowDiskSpaceWarning)
    _lowDiskSpaceWarning = lowDiskSpaceUIWarning->GetComponentInChildren<Engine::Image>(Include);
}

void LowDiskSpaceChecker::OnCreate() {
  Instance = this;
  _uiButton->onClick.Subscribe(this, &LowDiskSpaceChecker::ShowLowDiskSpacePopUp);
  Engine::Files::SaveFinished().Subscribe(this, &LowDiskSpaceChecker::SaveFinished);
  // Saves that failed before this warning existed still wait to be written.
  if (!Engine::Files::FailedSaves().empty()) ShowLowDiskSpaceWarning();
}

// The button calls this directly, so the popup can be opened again by hand; only `SaveFinished`
// checks whether it was shown already.
void LowDiskSpaceChecker::ShowLowDiskSpacePopUp() {
  Engine::Service<Engine::Popups>().Show(LowDiskSpacePopUpName);
  _popUpShownOnce = true;
  _hasEnoughDiskSpace = false;
}

void LowDiskSpaceChecker::ShowLowDiskSpaceWarning() {
  lowDiskSpaceUIWarning->SetActive(true);
  // Repeated failures come through here, so the running blink is stopped first; otherwise two
  // chains would fade the same image.
  _warningBlinkTween.Kill();
  BlinkTo(0);
  _hasEnoughDiskSpace = false;
}

void LowDiskSpaceChecker::HideLowDiskSpaceWarning() {
  lowDiskSpaceUIWarning->SetActive(false);
  _hasEnoughDiskSpace = true;
  _warningBlinkTween.Kill();
}

void LowDiskSpaceChecker::BlinkTo(float alpha) {
  constexpr float BlinkSeconds = 1;
  _warningBlinkTween = Engine::Tweens::Fade(*_lowDiskSpaceWarning, alpha, BlinkSeconds);
  // Flips the target after each second: 0, then 1, then 0 again, until the tween is killed.
  _warningBlinkTween.OnComplete(this, [this, alpha] { BlinkTo(1 - alpha); });
}

}  // namespace Framework::Core
