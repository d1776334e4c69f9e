/*
 * Opens and closes popups by name. The free functions fetch a popup, or null for an unknown name,
 * and can show it. The component adds its hide flags, an optional target canvas and an event; both
 * ways of opening meet in `SetPopupSettingsAndShow`.
 */
#include "game/ui/popups/popup_open.h"

#include "game/ui/ui_buttons_handler.h"

namespace Game {

using namespace Engine;

Ref<Popup> TryGetPopup(std::string_view name) {
  Popups& popups = Service<Popups>();
  return popups.Exists(name) ? popups.Get(name) : nullptr;
}

Ref<Popup> TryShowPopup(std::string_view name) {
  const Ref<Popup> popup = TryGetPopup(name);
  if (popup) popup->Show();
  return popup;
}

REGISTER_TYPE(PopupOpen, "PopupOpen");

void PopupOpen::Describe(TypeBuilder<PopupOpen>& type) {
  type.Base<Behaviour>()
      .Field("PopupName", &PopupOpen::PopupName, Required)
      .Field("HideOnBackButton", &PopupOpen::HideOnBackButton)
      .Field("HideOnClickAnywhere", &PopupOpen::HideOnClickAnywhere)
      .Field("HideOnClickOverlay", &PopupOpen::HideOnClickOverlay)
      .Field("HideOnClickContainer", &PopupOpen::HideOnClickContainer)
      .Method("Open", &PopupOpen::Open)
      .Method("Close", &PopupOpen::Close)
      .Method("OpenOnTargetCanvas", &PopupOpen::OpenOnTargetCanvas);
}

void PopupOpen::Open() {
  if (const Ref<Popup> popup = TryGetPopup(PopupName)) SetPopupSettingsAndShow(*popup);
}

// Works by name, so it isn't limited to a popup that this component opened.
void PopupOpen::Close() { Service<Popups>().Hide(PopupName); }

void PopupOpen::OpenOnTargetCanvas(const std::string& targetCanvasName) {
  const Ref<Popup> popup = TryGetPopup(PopupName);
  if (!popup) return;
  // The canvas is chosen before the popup is shown.
  popup->SetTargetCanvas(targetCanvasName);
  SetPopupSettingsAndShow(*popup);
}

// Applies the flags before showing, so the popup never appears with other hide settings than
// these.
void PopupOpen::SetPopupSettingsAndShow(Popup& popup) {
  UIButtonsHandler::SetHidePopupParameters(&popup, HideOnBackButton, HideOnClickAnywhere, HideOnClickOverlay,
                                           HideOnClickContainer);
  Show(popup);
}

void PopupOpen::Show(Popup& popup) {
  popup.Show();
  // Not reached for an unknown name, so listeners always get a real popup.
  OnPopupOpen.Raise(popup);
}

}  // namespace Game
