/*
 * Decides when the store is asked for its review window, and opens and closes the game's own
 * rating popup. Two paths lead to the delayed request: a first frame at least a day after the
 * saved time, and a rating of 4 or more. The request itself marks the app as rated in the
 * preferences, which ends the launch path for later runs.
 */
#include "game/ui/popups/rating_pop_up_handler.h"

#include "engine/core/date_time.h"
#include "engine/platform/preferences.h"
#include "framework/utility/timing/binary_date.h"
#include "game/ui/popups/popup_open.h"
#include "game/ui/ui_views_handler.h"
#include "services/store/rating_popup.h"

namespace Game {

using namespace Engine;

namespace {

void SaveAppOpenedTime() {
  Preferences::SetString(RatingPopUpHandler::LastTimeOpenedAppPrefsKey, Framework::NowAsBinaryText());
}

// The flag records that the window was requested, not that the player left a review; no answer
// from the store is read.
void ShowRatingPopUp() {
  Log::Info("RatingPopUpHandler Try to show rating pop-up.");
  Framework::Core::RatingPopup::Initialize();
  Framework::Core::RatingPopup::RequestRatingWindow();
  Preferences::SetInt(RatingPopUpHandler::AppWasRatedPreferencesKey, 1);
  SaveAppOpenedTime();
}

}  // namespace

REGISTER_TYPE(RatingPopUpHandler, "RatingPopUpHandler");

void RatingPopUpHandler::Describe(TypeBuilder<RatingPopUpHandler>& type) {
  type.Base<Behaviour>().Field("_analytics", &RatingPopUpHandler::_analytics, Required);
}

bool RatingPopUpHandler::AppWasRated() { return Preferences::GetInt(AppWasRatedPreferencesKey) != 0; }

void RatingPopUpHandler::OnCreate() {
  // The first handler created stays the instance while it exists; a later one does not replace it.
  if (!_instance) _instance = this;
}

void RatingPopUpHandler::OnFirstFrame() {
  const std::optional<DateTime> lastVisit = Framework::LoadPastMoment(LastTimeOpenedAppPrefsKey);
  if (!lastVisit) return SaveAppOpenedTime();
  // The saved time is not renewed here. Launches 20 and 40 hours after it are both measured from
  // the same moment, so the second one schedules the window. If the app closes before the delay is
  // over, the next launch schedules it again.
  if (!AppWasRated() && (DateTime::Now() - *lastVisit).Days() >= 1) ScheduleRatingWindow();
}

void RatingPopUpHandler::ShowInternalRatingPopUp() {
  if (UIViewsHandler::Instance()->InGameView()) TryShowPopup(FakeRatingPopUpName);
  SaveAppOpenedTime();
}

void RatingPopUpHandler::HideInternalRatingPopUp() {
  Service<Popups>().Hide(FakeRatingPopUpName);
  Preferences::SetInt(SecondSessionInOneDay, 2);
}

void RatingPopUpHandler::SetRating(int value) {
  // The flag is set before the event is raised, so listeners that ask WasRatedWell already get
  // true.
  if (value >= MinimumAppRating) {
    _wasRatedWell = true;
    ScheduleRatingWindow();
    OnUserRatedAppWithMinimumRequiredRating.Raise();
  }
  _analytics->SendEvent("User", "AppRated", "", "", value);
  Service<Popups>().Hide(FakeRatingPopUpName);
}

void RatingPopUpHandler::ScheduleRatingWindow() {
  CallLater("ShowRatingPopUp", RatingWindowActivationDelay, &ShowRatingPopUp);
}

}  // namespace Game
