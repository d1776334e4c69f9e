#pragma once

#include "engine/render/sprite.h"
#include "framework/core/input/clickable.h"
#include "game/ui/currency/watch_ad_button.h"
#include "game/ui/widgets/percentage_bar.h"
#include "services/analytics/generic_event.h"
#include "services/analytics/remote_data.h"

namespace Game {

/// The countdown over a toy in use, with an icon that starts a mini-game and an ad that ends the wait.
class TimerWithMiniGameButton : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<TimerWithMiniGameButton>& type);

  /// On every `StopTimer`, also when idle, but not on destruction.
  Engine::Event<> OnTimeFinished;
  /// After the ad's `OnTimeFinished`.
  Engine::Event<> OnAdWatched;
  Engine::Event<const Framework::Core::UpInputData&> OnMinigameButtonClicked;
  float RemainingSeconds = 0;

  /// The scene name of its mini-game.
  const std::string& Id() const { return _id; }
  /// Starts over if it is running.
  void StartTimer();
  void StopTimer();

 private:
  void OnFirstFrame() override;
  void Halt();
  Engine::Routine CountDown();
  void HandleTap(const Framework::Core::UpInputData& tap);

  Engine::Ref<PercentageBar> _percentageBar;
  Engine::Ref<Engine::GameObject> _visualComponents;
  Engine::Ref<Framework::Core::Clickable> _miniGameClickable;
  Engine::Ref<Engine::Sprite> miniGameIconReference;
  Engine::Ref<WatchAdButton> _watchAdButton;
  Engine::Ref<CasualFirebase::GenericEvent> objectStateAnalytics;
  Engine::Ref<Services::GeneralSettingsRemoteData> firebaseRemoteDataHolder;
  std::string _id;
  /// In seconds.
  float timerDuration = 45;
  Engine::RoutineHandle _countdown;
};

}  // namespace Game
