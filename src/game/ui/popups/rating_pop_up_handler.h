#pragma once

#include "services/analytics/generic_event.h"

namespace Game {

/// Asks the store for its review window a while after a good rating in the game, or after a launch on a later day.
class RatingPopUpHandler : public Engine::Behaviour {
 public:
  static constexpr std::string_view AppWasRatedPreferencesKey = "AppWasRated";
  static constexpr std::string_view LastTimeOpenedAppPrefsKey = "AppRating";
  static constexpr std::string_view SecondSessionInOneDay = "SecondSession";
  static constexpr std::string_view FakeRatingPopUpName = "Rate Us";
  static constexpr int MinimumAppRating = 4;
  static constexpr float RatingWindowActivationDelay = 180;

  static void Describe(Engine::TypeBuilder<RatingPopUpHandler>& type);
  static Engine::Ref<RatingPopUpHandler> Instance() { return _instance; }
  /// Whether the store's window has ever been asked for.
  static bool AppWasRated();

  Engine::Event<> OnUserRatedAppWithMinimumRequiredRating;

  /// For buttons made after that event.
  bool WasRatedWell() const { return _wasRatedWell; }
  /// Only in the game view.
  void ShowInternalRatingPopUp();
  /// Closes it without a rating.
  static void HideInternalRatingPopUp();
  void SetRating(int value);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void ScheduleRatingWindow();

  static inline Engine::Ref<RatingPopUpHandler> _instance;

  Engine::Ref<CasualFirebase::GenericEvent> _analytics;
  bool _wasRatedWell = false;
};

}  // namespace Game
