#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/popup.h"
#include "framework/core/app/application_installer.h"
#include "game/ui/popups_manager.h"
#include "game/ui/ui_buttons_handler.h"
#include "services/analytics/firebase_initializer.h"
#include "support/game_test.h"

namespace Testing {

/// The handlers of the interface with bare views and buttons, and no town.
class ShellTest : public GameTest {
 protected:
  using ViewType = Game::UIViewsHandler::UIViewType;

  /// Leaves it on the title, with analytics going to the log. The title may be given more components.
  void Launch(std::string_view titleComponents = "") {
    Framework::Core::ApplicationInstaller::Initialize();
    CasualFirebase::FirebaseInitializer::InitializeSystem();
    std::string scene = R"(
- {template: services/services}
- {template: app/camera}
- {template: app/fade}
- template: shell/services
  UIViewsHandler: {SplashUIView: Title, GameUIView: Hud, NoUIView: Nothing}
  UIButtonsHandler:
    {StartButton: Start, BackButton: Back, ActorMenuButton: Pets, MiniGamesButton: Games, ShopButton: Shop,
     OptionsButton: Options, HideSkinsUIButton: Done, clickedStartFirstTime: ClickedStartFirstTime,
     objectStateAnalytics: ObjectStateAnalytics}
  BannerAdsManager: {UnlockAdsBoolValue: UnlockBannerAds}
- name: Canvas
  Canvas: {}
  children:
    - {name: Title, View: {}, ViewMainScreen: {_watchMixerGroup: SoundsGroup, _syncWithMixerGroup: UIGroup}$TITLE}
    - {name: Hud, View: {}}
    - {name: Nothing, View: {}}
    - {name: Start, Button: {}}
    - {name: Back, Button: {}}
    - {name: Pets, Button: {}}
    - {name: Games, Button: {}}
    - {name: Shop, Button: {}}
    - {name: Options, Button: {}}
    - {name: Done, Button: {}}
)";
    scene.replace(scene.find("$TITLE"), 6, titleComponents.empty() ? "" : fmt::format(", {}", titleComponents));
    Load(scene, "Main");
    Wait(0.5f);
  }

  void LaunchIntoGame() {
    Launch();
    Views().ShowGameView(true);
    Wait(1.1f);
  }

  void Click(std::string_view button) { Get<Engine::Button>(button).onClick.Raise(); }

  /// Shows it and lets the queue hear of it.
  Engine::Ref<Engine::Popup> Open(std::string_view name) {
    const Engine::Ref<Engine::Popup> popup = Engine::Service<Engine::Popups>().Show(name);
    Step(2);
    return popup;
  }

  /// The names of the visible popups, joined by "+".
  static std::string Visible() {
    std::string names;
    for (const auto& popup : Engine::Scenes::FindComponents<Engine::Popup>()) {
      if (popup->IsVisible()) names += (names.empty() ? "" : "+") + popup->PopupName();
    }
    return names;
  }

  static Game::UIViewsHandler& Views() { return *Game::UIViewsHandler::Instance(); }
  static Game::PopupsManager& Queue() { return *Game::PopupsManager::Instance(); }
};

}  // namespace Testing
