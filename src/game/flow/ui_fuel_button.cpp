#include "game/flow/ui_fuel_button.h"

#include "engine/platform/preferences.h"
#include "game/minigames/go_to_car_fuel_button.h"

namespace Game {

namespace {

constexpr float GaugeRefreshSeconds = 0.5f;

}  // namespace

REGISTER_TYPE(UIFuelButton, "UIFuelButton");

void UIFuelButton::Describe(Engine::TypeBuilder<UIFuelButton>& type) {
  type.Base<Engine::Behaviour>()
      .Field("_goToCarFuelButton", &UIFuelButton::_goToCarFuelButton, Engine::FromChildren | Engine::Required)
      .Method("ShowButton", &UIFuelButton::ShowButton)
      .Method("HideButton", &UIFuelButton::HideButton);
}

void UIFuelButton::OnFirstFrame() {
  const auto goToCar = _goToCarFuelButton->GoToCarButtonClickScriptable;
  _goToCarFuelButton->FuelCurrency().ValueChanged.Subscribe(this, &UIFuelButton::HandleFuelChanged);
  _goToCarFuelButton->Button->onClick.Subscribe(this, [this, goToCar] {
    // A fuel reward brings the gauge out while it fills, whatever the fuel; the car doesn't look at the fuel when
    // the flag asks for it, so a tap before the fuel pays for a trip would take more than there is. The mini-game's
    // end asks the same of its gauge.
    if (_goToCarFuelButton->HasEnoughFuel()) goToCar->SetValue(!goToCar->Value());
  });
  goToCar->ValueChanged.Subscribe(this, &UIFuelButton::HandleGoToCar);
  if (_goToCarFuelButton->HasEnoughFuel()) ShowButton();
}

void UIFuelButton::ShowButton() {
  _goToCarFuelButton->IncreaseFromCurrentFuelValue(_goToCarFuelButton->FuelCurrency().Value(), GaugeRefreshSeconds, 0);
  _goToCarFuelButton->UpdateNotificationObject();
  CancelAllCalls();
  CallLater("HideButton", HideButtonDelay);
  if (std::exchange(_isShown, true)) return;
  _goToCarFuelButton->GetTransform().SetLocalPosition(Engine::Vec3(0));
  _goToCarFuelButton->Show(false);
}

void UIFuelButton::HideButton() {
  if (!std::exchange(_isShown, false)) return;
  _goToCarFuelButton->Hide(false);
  CancelAllCalls();
  if (_goToCarFuelButton->HasEnoughFuel()) CallLater("ShowButton", ShowButtonAgainDelay);
}

void UIFuelButton::HandleFuelChanged() {
  CancelAllCalls();
  _goToCarFuelButton->HasEnoughFuel() ? ShowButton() : HideButton();
}

void UIFuelButton::HandleGoToCar() {
  Engine::Preferences::SetInt("closedByPlayButton", 0);
  CancelAllCalls();
  HideButton();
}

}  // namespace Game
