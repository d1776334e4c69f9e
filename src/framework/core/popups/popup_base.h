#pragma once

#include "engine/audio/sound_group.h"
#include "engine/ui/popup.h"
#include "framework/core/popups/back_button_handler.h"

namespace Framework::Core {

/// The base of the game's popups, beside an `Engine::Popup`: it sounds on opening and hides on back. Overrides of its
/// hooks call them.
class PopupBase : public Engine::Behaviour, public IHandleBackButton {
 public:
  static void Describe(Engine::TypeBuilder<PopupBase>& type);

  Engine::Event<PopupBase&> OnShowPopup, OnDestroyPopup;

  /// Only while it is shown.
  bool HandlesBack() const override;
  void HandleBackButton() override;

  void PlayShowPopupSound() { PlaySound(_openPopupSound); }
  void PlayHidePopupSound() { PlaySound(_closePopupSound); }
  /// Null for no group.
  Engine::Ref<Engine::SoundController> PlaySound(Engine::Ref<Engine::SoundGroup> soundGroup);

  Engine::Ref<Engine::Popup> GetPopup() const { return GetComponent<Engine::Popup>(); }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void Check(Engine::Findings& findings) const override;

  Engine::Ref<Engine::SoundGroup> _openPopupSound, _closePopupSound;
  Engine::Ref<Engine::MixerGroup> _uiAudioMixerGroup;
};

/// For popups that need no code of their own.
class SimplePopup final : public PopupBase {};

}  // namespace Framework::Core
