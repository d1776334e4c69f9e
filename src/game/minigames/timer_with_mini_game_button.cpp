/*
 * Runs a countdown shown with an icon that opens a mini game. StartTimer shows the visuals,
 * subscribes to taps and view changes and starts the CountDown routine, which redraws the bar
 * every second and ends in StopTimer. A watched ad leads to StopTimer as well, which clears
 * everything through Halt and then raises OnTimeFinished. HandleTap loads the mini game and
 * doesn't itself stop the countdown.
 */
#include "game/minigames/timer_with_mini_game_button.h"

#include "framework/core/timers/time_controller.h"
#include "game/minigames/mini_games_manager.h"
#include "game/ui/ui_views_handler.h"
#include "services/analytics/event_helpers.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core;

REGISTER_TYPE(TimerWithMiniGameButton, "TimerWithMiniGameButton");

void TimerWithMiniGameButton::Describe(TypeBuilder<TimerWithMiniGameButton>& type) {
  using Self = TimerWithMiniGameButton;
  type.Base<Behaviour>()
      .Field("_percentageBar", &Self::_percentageBar, Required)
      .Field("_visualComponents", &Self::_visualComponents, Required)
      .Field("_miniGameClickable", &Self::_miniGameClickable, Required)
      .Field("miniGameIconReference", &Self::miniGameIconReference, Required)
      .Field("_watchAdButton", &Self::_watchAdButton, Required)
      .Field("objectStateAnalytics", &Self::objectStateAnalytics, Required)
      .Field("firebaseRemoteDataHolder", &Self::firebaseRemoteDataHolder, Required)
      .Field("_id", &Self::_id, Required)
      .Field("timerDuration", &Self::timerDuration)
      .Property("RemainingSeconds", [](Self& self) { return self.RemainingSeconds; })
      .Method("StartTimer", &Self::StartTimer)
      .Method("StopTimer", &Self::StopTimer);
}

void TimerWithMiniGameButton::OnFirstFrame() {
  firebaseRemoteDataHolder->WhenReady(this, [this] {
    const int seconds = firebaseRemoteDataHolder->Data()->ToysTimerDuration;
    // A zero in the remote data keeps the duration set on the component.
    if (seconds != 0) timerDuration = static_cast<float>(seconds);
  });
  // StartTimer may have been called before the first frame; its visuals must then stay on.
  if (!_countdown.IsRunning()) _visualComponents->SetActive(false);
  miniGameIconReference->SetPicture(MiniGamesManager::Find()->miniGamesData->GetCategoryIconBySceneName(_id));
  _watchAdButton->Initialize(_id);
  _watchAdButton->OnAdWatched.Subscribe(this, [this] {
    StopTimer();
    OnAdWatched.Raise();
  });
}

void TimerWithMiniGameButton::StartTimer() {
  // Clears an earlier run, so a restart neither subscribes twice nor leaves two routines counting.
  // Unlike StopTimer, this doesn't raise OnTimeFinished.
  Halt();
  RemainingSeconds = timerDuration;
  _visualComponents->SetActive(true);
  _miniGameClickable->onPointerTap.Subscribe(this, &TimerWithMiniGameButton::HandleTap);
  _percentageBar->SetPercent("", 0, false);
  if (const auto views = UIViewsHandler::Instance()) {
    views->OnUIViewChanged.Subscribe(this, [this](UIViewsHandler::UIViewType view) {
      // Any other view hides the timer, and coming back to the game view shows it again.
      _visualComponents->SetActive(view == UIViewsHandler::UIViewType::GameView);
    });
  }
  _countdown = StartRoutine(CountDown());
}

void TimerWithMiniGameButton::StopTimer() {
  Halt();
  OnTimeFinished.Raise();
}

void TimerWithMiniGameButton::Halt() {
  _visualComponents->SetActive(false);
  _miniGameClickable->onPointerTap.UnsubscribeAll(this);
  RemainingSeconds = 0;
  _countdown.Stop();
  if (const auto views = UIViewsHandler::Instance()) views->OnUIViewChanged.UnsubscribeAll(this);
}

// The bar fills as time runs out: with a duration of 60 it starts at 0 and stands at 0.25 when 45
// seconds are left. The last step drawn is 59/60, with one second left; after that second the loop
// ends and the timer stops.
Routine TimerWithMiniGameButton::CountDown() {
  for (; RemainingSeconds > 0; RemainingSeconds -= 1) {
    const TimeSpan left = TimeSpan::FromSeconds(ToInt(RemainingSeconds));
    _percentageBar->SetPercent(left.ToString(TimeController::GetDefaultTimeFormat(left)),
                               (timerDuration - RemainingSeconds) / timerDuration, true);
    co_await Seconds(1);
  }
  StopTimer();
}

void TimerWithMiniGameButton::HandleTap(const UpInputData& tap) {
  using GameState = MiniGameStateAnalyticsEventHelper;
  using ObjectState = ObjectStateAnalyticsEventHelper;
  MiniGamesManager& manager = *MiniGamesManager::Find();
  manager.miniGamesData->stateAnalyticsEvent->SendEvent(GameState::Source::ToyStartMinigameButton, {},
                                                        GameState::State::Started, _id);
  manager.LoadMiniGame(_id);
  // The event names the parent object, or this one if it has no parent.
  const Ref<Transform> owner = GetTransform().Parent();
  objectStateAnalytics->SendEvent({}, ObjectState::Source::User, ObjectState::State::MiniGameStart,
                                  owner ? owner->Name() : Name());
  OnMinigameButtonClicked.Raise(tap);
}

}  // namespace Game
