// What content can make a button or a clickable do.

#include "engine/platform/device.h"
#include "engine/ui/controls.h"
#include "framework/core/app/fade_to_black.h"
#include "framework/core/input/clickable.h"

namespace Game {

using namespace Engine;
using Framework::Core::FadeToBlack;

/// Covers and uncovers the screen on a click.
class ButtonFadeToBlack : public Behaviour {
 public:
  static void Describe(TypeBuilder<ButtonFadeToBlack>& type) {
    // Not marked Required: a missing button is reported by OnCreate instead.
    type.Base<Behaviour>().Field("_button", &ButtonFadeToBlack::_button, FromSelf);
  }

 private:
  void OnCreate() override {
    if (!_button) return Refuse("ButtonFadeToBlack needs to be put next to a Button to function!");
    // Inactive objects are searched too, since the fader's object may be switched off while
    // nothing is covered.
    _fader = Scenes::FindComponent<FadeToBlack>(Inactive::Include);
    if (!_fader) return Refuse("ButtonFadeToBlack needs a Canvas with a FadeToBlack attached to it!");
    // Reached only when both references are set, so the click handler can use `_fader` without a
    // check of its own.
    _button->onClick.Subscribe(this, [this] { _fader->AutoFadeInAndOut(); });
  }

  // The path in the message tells which object is set up wrongly. The callers return right after
  // this, so a refused component never subscribes to the click.
  void Refuse(std::string_view problem) {
    Log::Error("{} ({})", problem, Path());
    SetEnabled(false);
  }

  Ref<Button> _button;
  Ref<FadeToBlack> _fader;
};

/// Opens a scene behind the fade on a tap.
class SceneFadeOpenOnClick : public Behaviour {
 public:
  static void Describe(TypeBuilder<SceneFadeOpenOnClick>& type) {
    type.Base<Behaviour>()
        .Field("_sceneName", &SceneFadeOpenOnClick::_sceneName, Required)
        .Field("_clickable", &SceneFadeOpenOnClick::_clickable, FromSelf | Required);
  }

 private:
  void OnFirstFrame() override {
    // Both the fader and the scene name are read at the tap, so the fader need not exist yet when
    // this subscribes.
    _clickable->onPointerTap.Subscribe(this, [this] { FadeToBlack::Instance->LoadSceneWithFade(_sceneName); });
  }

  std::string _sceneName;
  Ref<Framework::Core::Clickable> _clickable;
};

// Opens a link through the device, 0.3 seconds after the click. The click only schedules the call,
// and OpenURL does the work.
class ExternalLinkButton : public Behaviour {
 public:
  static void Describe(TypeBuilder<ExternalLinkButton>& type) {
    type.Base<Behaviour>()
        .Field("link", &ExternalLinkButton::link)
        .Field("button", &ExternalLinkButton::button, FromSelf | Required);
  }

 private:
  /// Lets the button finish its bounce before the app is left.
  static constexpr float OpenDelay = 0.3f;

  void OnFirstFrame() override {
    button->onClick.Subscribe(this, [this] { CallLater("OpenURL", OpenDelay, &ExternalLinkButton::OpenURL); });
  }

  // Reads `link` when the delay is over, not at the click.
  void OpenURL() { Service<Device>().OpenUrl(link); }

  std::string link;
  Ref<Button> button;
};

// Markers.
class ButtonQuit : public Behaviour {};
// Like ButtonQuit, it has no behaviour here: only its presence on an object carries meaning, and
// it is registered so that content can place it.
class ButtonResetGame : public Behaviour {};

REGISTER_TYPE(ButtonFadeToBlack, "ButtonFadeToBlack");
REGISTER_TYPE(SceneFadeOpenOnClick, "SceneFadeOpenOnClick");
REGISTER_TYPE(ExternalLinkButton, "ExternalLinkButton");
REGISTER_TYPE(ButtonQuit, "ButtonQuit");
REGISTER_TYPE(ButtonResetGame, "ButtonResetGame");

}  // namespace Game
