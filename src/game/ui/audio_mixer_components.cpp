// Components that content places to work the sound switches.

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "game/ui/audio_mixer_group_handler.h"

namespace Game {

using namespace Engine;
using Group = AudioMixerGroupHandler::AudioMixerGroup;

/// Makes a toggle the switch of one group.
class ButtonSetToggleAudioMixerGroup : public Behaviour {
 public:
  static void Describe(TypeBuilder<ButtonSetToggleAudioMixerGroup>& type) {
    type.Base<Behaviour>()
        .Field("MixerGroup", &ButtonSetToggleAudioMixerGroup::MixerGroup)
        .Field("_toggle", &ButtonSetToggleAudioMixerGroup::_toggle, FromSelf | Required);
  }

  Group MixerGroup = Group::None;

 private:
  void OnFirstFrame() override {
    // This applies the stored switch to the mixer as well as reading it. It comes before the
    // subscription, so setting the toggle here isn't handled as a change by the player.
    _toggle->SetIsOn(AudioMixerGroupHandler::Instance()->SetToPreferencesValue(MixerGroup) == 1);
    _toggle->onValueChanged.Subscribe(this,
                                      [this](bool on) { AudioMixerGroupHandler::Instance()->Toggle(MixerGroup, on); });
  }

  Ref<Toggle> _toggle;
};

/// Mutes a group for as long as its popup exists.
class PopupToggleAudioMixer : public Behaviour {
 public:
  static void Describe(TypeBuilder<PopupToggleAudioMixer>& type) {
    type.Base<Behaviour>().Field("MixerGroup", &PopupToggleAudioMixer::MixerGroup);
  }

  Group MixerGroup = Group::None;

 private:
  // Only the mixer's level changes; the stored switch is left alone, which is what lets
  // `OnDestroy` bring the right level back.
  void OnFirstFrame() override { AudioMixerGroupHandler::Instance()->FakeMute(MixerGroup); }

  void OnDestroy() override {
    // The handler may be gone first when everything is torn down, hence the check.
    if (const auto handler = AudioMixerGroupHandler::Instance()) handler->SetToPreferencesValue(MixerGroup);
  }
};

/// Keeps a group silent while its view is up, and then gives it another group's level.
class ViewMainScreen : public Behaviour {
 public:
  static void Describe(TypeBuilder<ViewMainScreen>& type) {
    type.Base<Behaviour>()
        .Field("_watchMixerGroup", &ViewMainScreen::_watchMixerGroup)
        .Field("_syncWithMixerGroup", &ViewMainScreen::_syncWithMixerGroup);
  }

 private:
  // Repeats the muting of `OnEnable`, which has no effect if there is no handler yet at that
  // point.
  void OnFirstFrame() override { Mute(); }

  void OnEnable() override {
    Mute();
    AudioMixerGroupHandler::OnChanged().Subscribe(this, &ViewMainScreen::HandleChanged);
  }

  void OnDisable() override {
    // From here on, switching the group on no longer mutes it again.
    AudioMixerGroupHandler::OnChanged().Unsubscribe(this, &ViewMainScreen::HandleChanged);
    if (const auto handler = AudioMixerGroupHandler::Instance()) {
      // The level is copied once and not followed afterwards. If the other group is muted at this
      // moment, this one stays muted too.
      handler->FakeSyncGroup(_watchMixerGroup, _syncWithMixerGroup);
    }
  }

  void HandleChanged(Group group) {
    // Someone may switch the group on while the view is up, so it is silenced again. `FakeMute`
    // raises no `OnChanged`, so this can't call itself in a loop.
    if (group == _watchMixerGroup && AudioMixerGroupHandler::Instance()->IsMixerGroupOn(group)) Mute();
  }

  void Mute() const {
    if (const auto handler = AudioMixerGroupHandler::Instance()) handler->FakeMute(_watchMixerGroup);
  }

  Group _watchMixerGroup = Group::None, _syncWithMixerGroup = Group::None;
};

/// Switches on the title's canvas and what hit-tests it, and puts back the player's sound switches.
class CanvasStart : public Behaviour {
 public:
  static void Describe(TypeBuilder<CanvasStart>& type) {
    type.Base<Behaviour>()
        .Field("_canvas", &CanvasStart::_canvas, FromSelf | Required)
        .Field("_raycaster", &CanvasStart::_raycaster, FromSelf | Required)
        .Field("_audioMixerGroups", &CanvasStart::_audioMixerGroups);
  }

 private:
  void OnFirstFrame() override {
    _raycaster->SetEnabled(true);
    // Done before the handler is looked up, so the title appears even without one.
    _canvas->SetEnabled(true);
    const auto handler = AudioMixerGroupHandler::Instance();
    if (!handler) return;
    // Replaces temporary levels with the stored ones. Each call raises `OnChanged`, so an enabled
    // `ViewMainScreen` mutes its own group again.
    for (const Group group : _audioMixerGroups) handler->SetToPreferencesValue(group);
  }

  Ref<Canvas> _canvas;
  /// The canvas itself hit-tests what it draws.
  Ref<Canvas> _raycaster;
  std::vector<Group> _audioMixerGroups;
};

REGISTER_TYPE(ButtonSetToggleAudioMixerGroup, "ButtonSetToggleAudioMixerGroup");
REGISTER_TYPE(CanvasStart, "CanvasStart");
REGISTER_TYPE(PopupToggleAudioMixer, "PopupToggleAudioMixer");
REGISTER_TYPE(ViewMainScreen, "ViewMainScreen");

}  // namespace Game
