/*
 * Declares the component that links the buttons of the title and the HUD to popups and views. The
 * button references are filled in from data through Describe and are subscribed to when the object
 * is created. Other code reaches it through Instance, listens to OnClick, or opens popups with the
 * static helpers, which need no instance.
 */
#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/popup.h"
#include "framework/core/popups/back_button_handler.h"
#include "framework/utility/values/savable_value.h"
#include "game/ui/ui_views_handler.h"

namespace CasualFirebase {
class GenericEvent;
}

namespace Game {

/// Answers the buttons of the title and the HUD, and back when no popup or scene takes it.
class UIButtonsHandler : public Engine::Behaviour, public Framework::Core::IHandleBackButton {
 public:
  // The class raises each of these itself except Undefined. Options stands for both the HUD's and
  // the title's settings button, so a listener cannot tell them apart.
  enum class ButtonType {
    Undefined = 0,
    ActorMenu = 1,
    Start = 2,
    Back = 3,
    MiniGamesMenu = 4,
    Shop = 5,
    Options = 6,
    Toys = 7,
    HideSkinsUI = 8,
  };

  static constexpr std::string_view OptionsPopupName = "Settings";
  static constexpr std::string_view ExitGamePopupName = "PopupExitGame";

  static void Describe(Engine::TypeBuilder<UIButtonsHandler>& type);
  static Engine::Ref<UIButtonsHandler> Instance() { return _instance; }
  /// Null if there is no popup of that name.
  static Engine::Ref<Engine::Popup> OpenPopup(std::string_view popupName);
  static void SetHidePopupParameters(Engine::Ref<Engine::Popup> popup, bool hideOnBackButton, bool hideOnClickAnywhere,
                                     bool hideOnClickOverlay, bool hideOnClickContainer);

  // For start, back and the skins button this is raised before the action; for the menu buttons it
  // comes after the popup was opened.
  Engine::Event<ButtonType> OnClick;
  Engine::Ref<Engine::Button> StartButton, BackButton, ActorMenuButton, MiniGamesButton, ShopButton, OptionsButton,
      ToysButton, HideSkinsUIButton;
  /// The title's own way to the settings.
  Engine::Ref<Engine::Button> TitleOptionsButton;

  Engine::Ref<UIViewsHandler> GetUIViewsHandler() const { return _viewsHandler; }
  void StartGame();

  // Back is taken in any state, since HandleDeviceBackButton has an answer for each view.
  bool HandlesBack() const override { return true; }
  void HandleBackButton() override { HandleDeviceBackButton(); }
  void DeviceBackButton_OnUsed() { HandleDeviceBackButton(); }
  void OnClick_BackButton() { HandleDeviceBackButton(); }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void HandleDeviceBackButton();
  void OpenMenu(std::string_view popupName, bool hideOnClickOverlay, ButtonType button);
  void OpenShop();
  void HideSkinsUI();

  // Set in OnCreate, so Instance is null before the first handler is created.
  static inline Engine::Ref<UIButtonsHandler> _instance;

  Engine::Ref<UIViewsHandler> _viewsHandler;
  Engine::Ref<Framework::SavableBoolValue> clickedStartFirstTime;
  Engine::Ref<CasualFirebase::GenericEvent> objectStateAnalytics;
};

}  // namespace Game
