/*
 * Shows cross-promotion banners after a delay and, when Start is clicked, reports what was
 * displayed. OnEnable and ExitChanged schedule ShowCrosspromo by name through
 * EnableDelayedCrossPromo, and HideCrosspromo cancels that call as well as hiding the banners. The
 * banner systems' Display events write the state strings that ButtonClicked sends to analytics.
 */
#include "game/ui/crosspromo_handler.h"

#include "crosspromo/system.h"
#include "engine/platform/device.h"
#include "services/analytics/analytics_sender.h"

namespace Game {

using CrossPromo::CrossPromoSystem;
using Framework::Core::AnalyticsSender;

void CrosspromoHandler::Describe(Engine::TypeBuilder<CrosspromoHandler>& type) {
  type.Base<Engine::Behaviour>()
      .Field("UnlockBoolValue", &CrosspromoHandler::UnlockBoolValue, Engine::Required)
      .Field("ExitGameBoolValue", &CrosspromoHandler::ExitGameBoolValue, Engine::Required)
      .Method("ShowCrosspromo", &CrosspromoHandler::ShowCrosspromo)
      .Method("HideCrosspromo", &CrosspromoHandler::HideCrosspromo)
      .Property("CornerState", [](CrosspromoHandler& self) { return self.crossPromoCornerDisplayed; })
      .Property("HorizontalState", [](CrosspromoHandler& self) { return self.crossPromoHorizontalDisplayed; })
      .Property("ShowPending", [](CrosspromoHandler& self) { return self.IsCallPending("ShowCrosspromo"); });
}
REGISTER_TYPE(CrosspromoHandler, "CrosspromoHandler");

void CrosspromoHandler::OnFirstFrame() {
  // With both switches off nothing is subscribed, not even the click, so no state event is sent
  // either.
  if (!ShowCornerCrossPromo && !ShowBottomCrossPromo) return;
  CrossPromoSystem& system = CrossPromoSystem::Instance();
  const auto record = [](std::string& field) {
    // The inner lambda refers to the member string itself, so it stays valid after `record`
    // returns, for as long as the handler lives.
    return [&field](bool shown) { field = shown ? IsShownState : HiddenState; };
  };
  system.CornerBannerSystem().Display.Subscribe(this, record(crossPromoCornerDisplayed));
  // There may be no horizontal banner; its string then keeps the initial "error_not_shown", and
  // that is what gets reported.
  if (auto* horizontal = system.HorizontalBannerSystem()) {
    horizontal->Display.Subscribe(this, record(crossPromoHorizontalDisplayed));
  }
  // The vertical banner is only observed: showing and hiding below never touch it.
  system.VerticalBannerSystem().Display.Subscribe(this, record(crossPromoVerticalDisplayed));
  if (const auto buttons = UIButtonsHandler::Instance()) {
    buttons->OnClick.Subscribe(this, &CrosspromoHandler::ButtonClicked);
  }
}

void CrosspromoHandler::OnEnable() {
  ExitGameBoolValue->ValueChanged.Subscribe(this, &CrosspromoHandler::ExitChanged);
  // An unlock that comes later isn't listened for; it counts at the next enable or when the exit
  // value turns false again.
  if (UnlockBoolValue->Value()) EnableDelayedCrossPromo(InitialShowDelay);
}

void CrosspromoHandler::OnDisable() {
  ExitGameBoolValue->ValueChanged.UnsubscribeAll(this);
  HideCrosspromo();
}

void CrosspromoHandler::ExitChanged() {
  if (ExitGameBoolValue->Value()) {
    HideCrosspromo();
  } else if (UnlockBoolValue->Value()) {
    EnableDelayedCrossPromo(FastShowDelay);
  }
}

void CrosspromoHandler::ButtonClicked(UIButtonsHandler::ButtonType button) {
  if (button != UIButtonsHandler::ButtonType::Start) return;
  CancelCalls("ShowCrosspromo");
  internetState = Engine::Service<Engine::Device>().IsReachable() ? InternetWorkingState : InternetNotWorkingState;
  if (const auto sender = AnalyticsSender::Instance()) {
    // Sent before the banners are hidden, because a Display event raised by hiding would turn
    // "is_shown" into "hidden".
    sender->SendCrossPromoStateEvent(crossPromoCornerDisplayed, crossPromoVerticalDisplayed,
                                     crossPromoHorizontalDisplayed, internetState);
  }
  HideCrosspromo();
}

void CrosspromoHandler::ShowCrosspromo() {
  CrossPromoSystem& system = CrossPromoSystem::Instance();
  if (ShowCornerCrossPromo) system.CornerBannerSystem().SetShow(true);
  if (auto* horizontal = system.HorizontalBannerSystem(); horizontal && ShowBottomCrossPromo) horizontal->SetShow(true);
}

void CrosspromoHandler::HideCrosspromo() {
  // Comes before the early return, so a pending show is dropped even when there is no system to
  // hide.
  CancelCalls("ShowCrosspromo");
  if (!CrossPromoSystem::Exists()) return;
  CrossPromoSystem& system = CrossPromoSystem::Instance();
  if (ShowCornerCrossPromo) system.CornerBannerSystem().SetShow(false);
  if (auto* horizontal = system.HorizontalBannerSystem(); horizontal && ShowBottomCrossPromo)
    horizontal->SetShow(false);
}

void CrosspromoHandler::EnableDelayedCrossPromo(float delay) {
  // Leaves one pending show at most, timed by the latest request. If the exit popup is opened and
  // closed 4 seconds after enabling, the banners come at about 5 seconds instead of 12.
  CancelCalls("ShowCrosspromo");
  CallLater("ShowCrosspromo", delay, &CrosspromoHandler::ShowCrosspromo);
}

}  // namespace Game
