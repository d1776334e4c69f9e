/*
 * Turns button clicks and the back button into popups, view changes and click events. OnCreate
 * wires the buttons; the menu buttons go through OpenMenu, while start, back and the skins button
 * change views through the views handler. OnClick is raised along the way so that other code can
 * follow which button was used.
 */
#include "game/ui/ui_buttons_handler.h"

#include "framework/core/app/low_disk_space_checker.h"
#include "game/ui/popups/popup_open.h"
#include "game/ui/popups_manager.h"
#include "services/analytics/generic_event.h"

namespace Game {

using namespace Engine;
using Framework::Core::BackButtonHandler;

REGISTER_TYPE(UIButtonsHandler, "UIButtonsHandler");
REGISTER_ENUM(UIButtonsHandler::ButtonType, "UIButtonsHandler+ButtonType", Undefined, ActorMenu, Start, Back,
              MiniGamesMenu, Shop, Options, Toys, HideSkinsUI);

void UIButtonsHandler::Describe(TypeBuilder<UIButtonsHandler>& type) {
  type.Base<Behaviour>()
      .Field("UIViewsHandler", &UIButtonsHandler::_viewsHandler, FromSelf | Required)
      .Field("StartButton", &UIButtonsHandler::StartButton, Required)
      .Field("BackButton", &UIButtonsHandler::BackButton, Required)
      .Field("ActorMenuButton", &UIButtonsHandler::ActorMenuButton, Required)
      .Field("MiniGamesButton", &UIButtonsHandler::MiniGamesButton, Required)
      .Field("ShopButton", &UIButtonsHandler::ShopButton, Required)
      .Field("OptionsButton", &UIButtonsHandler::OptionsButton, Required)
      .Field("TitleOptionsButton", &UIButtonsHandler::TitleOptionsButton)
      .Field("ToysButton", &UIButtonsHandler::ToysButton)
      .Field("HideSkinsUIButton", &UIButtonsHandler::HideSkinsUIButton, Required)
      .Field("clickedStartFirstTime", &UIButtonsHandler::clickedStartFirstTime, Required)
      .Field("objectStateAnalytics", &UIButtonsHandler::objectStateAnalytics)
      .Method("StartGame", &UIButtonsHandler::StartGame)
      .Method("OnClick_BackButton", &UIButtonsHandler::OnClick_BackButton)
      .Method("OpenPopup", [](UIButtonsHandler&, const std::string& name) { OpenPopup(name); });
}

void UIButtonsHandler::OnCreate() {
  BackButtonHandler::Handler().AddHandler(this, BackButtonHandler::ScenesOrder);
  // Paired with EnableBack in OnDestroy. While this object lives, HandleDeviceBackButton closes
  // the popups itself.
  Service<Popups>().DisableBack();
  // An instance that is already set is kept, unlike in UIViewsHandler, where the newest one takes
  // over.
  if (!_instance) _instance = this;

  // Buttons left unset are skipped, as the title's options button and the toys button may be.
  const auto bind = [this](Ref<Button> button, auto handler) {
    if (button) button->onClick.Subscribe(this, handler);
  };
  bind(StartButton, &UIButtonsHandler::StartGame);
  bind(BackButton, &UIButtonsHandler::OnClick_BackButton);
  bind(ActorMenuButton, [this] { OpenMenu("Actor Menu", true, ButtonType::ActorMenu); });
  bind(MiniGamesButton, [this] { OpenMenu("Mini Games", true, ButtonType::MiniGamesMenu); });
  bind(ShopButton, &UIButtonsHandler::OpenShop);
  bind(OptionsButton, [this] { OpenMenu(OptionsPopupName, false, ButtonType::Options); });
  bind(TitleOptionsButton, [this] { OpenMenu(OptionsPopupName, false, ButtonType::Options); });
  // Nothing is opened here: the click is only announced, and the response is up to the listeners.
  bind(ToysButton, [this] { OnClick.Raise(ButtonType::Toys); });
  bind(HideSkinsUIButton, &UIButtonsHandler::HideSkinsUI);
}

void UIButtonsHandler::OnDestroy() { Service<Popups>().EnableBack(); }

Ref<Popup> UIButtonsHandler::OpenPopup(std::string_view popupName) { return TryShowPopup(popupName); }

void UIButtonsHandler::SetHidePopupParameters(Ref<Popup> popup, bool hideOnBackButton, bool hideOnClickAnywhere,
                                              bool hideOnClickOverlay, bool hideOnClickContainer) {
  // OpenPopup gives null for an unknown name, and its result is passed straight in.
  if (!popup) return;
  popup->hideOnBack = hideOnBackButton;
  popup->hideOnClickAnywhere = hideOnClickAnywhere;
  popup->hideOnClickOverlay = hideOnClickOverlay;
  popup->hideOnClickContainer = hideOnClickContainer;
}

void UIButtonsHandler::StartGame() {
  OnClick.Raise(ButtonType::Start);
  _viewsHandler->FadeToGameView();
  // The click and the fade happen on each start, but the analytics event is tied to a saved flag
  // and goes out only for the first one.
  if (clickedStartFirstTime->Value()) return;
  clickedStartFirstTime->SetValue(true);
  if (objectStateAnalytics) objectStateAnalytics->SendEvent("", "StartScreen", "FirstPressed", "Startbutton");
}

// Takes one step back per press: a shown popup closes first, then the game view fades to the
// splash, then the skins view returns to the game. Otherwise the exit question opens. Back is
// announced before that choice, so a press in the skins view raises Back and then HideSkinsUI.
void UIButtonsHandler::HandleDeviceBackButton() {
  OnClick.Raise(ButtonType::Back);
  if (const auto popups = PopupsManager::Instance(); popups && popups->CloseShownPopup()) return;
  if (_viewsHandler->InGameView()) return _viewsHandler->FadeToSplashView();
  // The skins view has no way out but its Done button: back is that button, not leaving the game behind the view.
  if (_viewsHandler->CurrentView == UIViewsHandler::UIViewType::SkinsView) return HideSkinsUI();
  // The exit question is not put on top of a live pause popup.
  if (!Service<Popups>().FindLive("PauseMiniGame")) OpenPopup(ExitGamePopupName);
}

// Popups opened this way close on back but not on a click anywhere or on their container; only the
// overlay differs by button. The click is raised after the popup is opened, even if none was
// found.
void UIButtonsHandler::OpenMenu(std::string_view popupName, bool hideOnClickOverlay, ButtonType button) {
  SetHidePopupParameters(OpenPopup(popupName), true, false, hideOnClickOverlay, false);
  OnClick.Raise(button);
}

void UIButtonsHandler::OpenShop() {
  // With too little disk space the warning replaces the shop, and no Shop click is raised. Without
  // a checker the space counts as enough.
  const auto disk = Framework::Core::LowDiskSpaceChecker::Instance;
  if (disk && !disk->HasEnoughDiskSpace()) return disk->ShowLowDiskSpacePopUp();
  OpenMenu("Purchase Coins", true, ButtonType::Shop);
}

void UIButtonsHandler::HideSkinsUI() {
  OnClick.Raise(ButtonType::HideSkinsUI);
  _viewsHandler->ShowGameView(false);
}

}  // namespace Game
