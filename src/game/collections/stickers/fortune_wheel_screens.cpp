/*
 * Keeps the popup's screens and switches between them by type. ShowScreen walks the list once,
 * deactivating screens of other types and activating the match, whose own OnEnable and OnDisable
 * then do the work of appearing and leaving. Screens reach the popup through Popup() and the
 * handler through the pointer that Initialize stores.
 */
#include "game/collections/stickers/fortune_wheel_screens.h"

#include "game/collections/stickers/popup_stickers_system.h"

namespace Game {

using namespace Engine;
using ScreenTypes = FortuneWheelBaseScreen::ScreenTypes;

REGISTER_TYPE(FortuneWheelBaseScreen, "FortuneWheelBaseScreen");
REGISTER_ENUM(FortuneWheelBaseScreen::ScreenTypes, "FortuneWheelBaseScreen+ScreenTypes", Main, Reward, Stickers,
              StickersWithButtons);
REGISTER_TYPE(FortuneWheelScreensHandler, "FortuneWheelScreensHandler");

void FortuneWheelBaseScreen::Describe(TypeBuilder<FortuneWheelBaseScreen>& type) {
  type.Base<Behaviour>().Property("Type", &FortuneWheelBaseScreen::Type);
}

PopupStickersSystem& FortuneWheelBaseScreen::Popup() const {
  // Inactive parents count too, since a screen may ask while its popup is switched off. The
  // fallback is dereferenced unchecked, so an instance must exist when no parent is found.
  const Ref<PopupStickersSystem> popup = GetComponentInParent<PopupStickersSystem>(Inactive::Include);
  return popup ? *popup : *PopupStickersSystem::Instance();
}

void FortuneWheelScreensHandler::Describe(TypeBuilder<FortuneWheelScreensHandler>& type) {
  type.Base<Behaviour>()
      .Field("fortuneWheelScreens", &FortuneWheelScreensHandler::fortuneWheelScreens, Required)
      .Property("CurrentScreen", [](const FortuneWheelScreensHandler& self) {
        return self._currentlyShownScreen ? self._currentlyShownScreen->Type() : ScreenTypes::Main;
      });
}

Ref<FortuneWheelBaseScreen> FortuneWheelScreensHandler::ShowScreen(ScreenTypes type) {
  Ref<FortuneWheelBaseScreen> shown;
  for (const Ref<FortuneWheelBaseScreen>& screen : fortuneWheelScreens) {
    if (!screen) continue;
    if (screen->Type() != type) {
      screen->GetGameObject().SetActive(false);
      continue;
    }
    // Must be set before SetActive, whose OnEnable reads it. It stays false for a screen that is
    // already active, as nothing is switched then.
    screen->_switchedTo = !screen->GetGameObject().ActiveSelf();
    screen->GetGameObject().SetActive(true);
    screen->_switchedTo = false;
    _currentlyShownScreen = screen;
    OnScreenShown.Raise(type);
    // Comes after the activation, so on a first showing OnEnable can't yet rely on
    // fortuneWheelScreensHandler.
    screen->Initialize(*this);
    shown = screen;
  }
  if (!shown) Log::Warning("{} Could not show screen of type {}", "FortuneWheelScreensHandler", EnumName(type));
  return shown;
}

void FortuneWheelScreensHandler::HideScreen(ScreenTypes type) {
  for (const Ref<FortuneWheelBaseScreen>& screen : fortuneWheelScreens) {
    // Tests the hierarchy, so a screen already out of sight under an inactive parent is left
    // active and raises no event.
    if (!screen || screen->Type() != type || !screen->GetGameObject().ActiveInHierarchy()) continue;
    screen->GetGameObject().SetActive(false);
    OnScreenHidden.Raise(type);
  }
}

}  // namespace Game
