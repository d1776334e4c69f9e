#pragma once

#include "framework/utility/values/savable_value.h"
#include "game/ui/ui_buttons_handler.h"

namespace Game {

/// Brings the banners of the maker's other games over the title a while after it shows, puts them away while the exit
/// popup is open and once the player starts, and then says which of them were seen.
class CrosspromoHandler : public Engine::Behaviour {
 public:
  static constexpr float InitialShowDelay = 12, FastShowDelay = 1;
  static constexpr std::string_view HiddenState = "hidden", IsShownState = "is_shown",
                                    InternetNotWorkingState = "internet_is_not_working",
                                    InternetWorkingState = "internet_is_working";
  /// Which banners the title shows.
  static inline bool ShowCornerCrossPromo = true, ShowBottomCrossPromo = true;

  static void Describe(Engine::TypeBuilder<CrosspromoHandler>& type);

  void ShowCrosspromo();
  void HideCrosspromo();
  void EnableDelayedCrossPromo(float delay);

 private:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;
  void ExitChanged();
  void ButtonClicked(UIButtonsHandler::ButtonType button);

  Engine::Ref<Framework::SavableBoolValue> UnlockBoolValue;
  Engine::Ref<Framework::Utility::ScriptableBoolValue> ExitGameBoolValue;
  std::string crossPromoCornerDisplayed = "error_not_shown", crossPromoVerticalDisplayed = "error_not_shown",
              crossPromoHorizontalDisplayed = "error_not_shown";
  std::string internetState{InternetWorkingState};
};

}  // namespace Game
