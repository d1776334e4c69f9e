#pragma once

#include "engine/engine.h"
#include "engine/ui/popup.h"

namespace Game {

/// A new instance of the popup, not yet shown. Unlike `Popups::Get`, it takes an unknown name quietly and gives null.
Engine::Ref<Engine::Popup> TryGetPopup(std::string_view name);
/// The same, shown with its animation.
Engine::Ref<Engine::Popup> TryShowPopup(std::string_view name);

/// Lets wired events open and close a popup, with hide flags of their own.
class PopupOpen : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<PopupOpen>& type);

  Engine::Event<Engine::Popup&> OnPopupOpen;
  std::string PopupName;
  bool HideOnBackButton = false, HideOnClickAnywhere = false, HideOnClickOverlay = false, HideOnClickContainer = false;

  virtual void Open();
  virtual void Close();
  virtual void OpenOnTargetCanvas(const std::string& targetCanvasName);
  virtual void SetPopupSettingsAndShow(Engine::Popup& popup);
  virtual void Show(Engine::Popup& popup);
};

}  // namespace Game
