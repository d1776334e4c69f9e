/*
 * Ties a popup's lifetime to its sounds, its events and the back button. OnCreate registers it
 * with BackButtonHandler and calls DisableBack on the popup service until OnDestroy, so back
 * arrives through HandlesBack and then HandleBackButton.
 */
#include "framework/core/popups/popup_base.h"

namespace Framework::Core {

REGISTER_TYPE(PopupBase, "Framework.Core.PopupBase");
REGISTER_TYPE(SimplePopup, "Framework.Core.SimplePopup");

void PopupBase::Describe(Engine::TypeBuilder<PopupBase>& type) {
  type.Base<Engine::Behaviour>()
      .Field("_openPopupSound", &PopupBase::_openPopupSound)
      .Field("_closePopupSound", &PopupBase::_closePopupSound)
      .Field("_UIAudioMixerGroup", &PopupBase::_uiAudioMixerGroup)
      .Method("HandleBackButton", &PopupBase::HandleBackButton)
      .Method("PlayShowPopupSound", &PopupBase::PlayShowPopupSound)
      .Method("PlayHidePopupSound", &PopupBase::PlayHidePopupSound);
}

void PopupBase::Check(Engine::Findings& findings) const {
  if (!GetPopup()) findings.Report("it needs a Popup on the same object");
}

void PopupBase::OnCreate() {
  BackButtonHandler::Handler().AddHandler(this, BackButtonHandler::PopUpsOrder);
  Engine::Service<Engine::Popups>().DisableBack();
}

void PopupBase::OnFirstFrame() {
  PlayShowPopupSound();
  OnShowPopup.Raise(*this);
}

void PopupBase::OnDestroy() {
  // Balances the DisableBack in OnCreate. The back handler needs no such step, as a destroyed one
  // drops out by itself.
  Engine::Service<Engine::Popups>().EnableBack();
  OnDestroyPopup.Raise(*this);
}

bool PopupBase::HandlesBack() const {
  const Engine::Ref<Engine::Popup> popup = GetPopup();
  return popup && popup->IsVisible();
}

// Relies on HandlesBack having found the popup; a direct call needs a Popup on the same object.
void PopupBase::HandleBackButton() { GetPopup()->Hide(); }

Engine::Ref<Engine::SoundController> PopupBase::PlaySound(Engine::Ref<Engine::SoundGroup> soundGroup) {
  return soundGroup ? soundGroup->Play(GetTransform(), _uiAudioMixerGroup) : nullptr;
}

}  // namespace Framework::Core
