#pragma once

#include "engine/engine.h"

namespace Game {

class GoToCarFuelButton;

/// Brings the fuel gauge onto the HUD now and then, for as long as the fuel pays for a trip. It sits above the gauge,
/// which is inactive while hidden.
class UIFuelButton : public Engine::Behaviour {
 public:
  /// Seconds that it stays, and stays away.
  static constexpr float HideButtonDelay = 10, ShowButtonAgainDelay = 40;

  static void Describe(Engine::TypeBuilder<UIFuelButton>& type);

  void ShowButton();
  void HideButton();

 private:
  void OnFirstFrame() override;
  void HandleFuelChanged();
  void HandleGoToCar();

  Engine::Ref<GoToCarFuelButton> _goToCarFuelButton;
  bool _isShown = false;
};

}  // namespace Game
