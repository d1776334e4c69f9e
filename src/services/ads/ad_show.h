#pragma once

#include <atomic>

#include "engine/engine.h"

namespace Ads::Core::Custom {

/// `Shown` counts as shown, and `Closed` doesn't. `Waiting` is the state between shows.
enum class AdShowState { Shown, Waiting, Opening, Showing, Closed, FailedToShow };

/// Follows the shows of a full-screen ad through its SDK's reports, which may come from any thread. Reports that
/// belong to no running show change nothing. Copies share one state.
class AdShow {
 public:
  /// How long after the ad has gone its reward still counts, and how long an interstitial may take to appear.
  static constexpr float WaitRewardSeconds = 2.5f, WaitOpenSeconds = 10;

  using Present = std::function<void()>;

  bool IsWaiting() const { return _shared->state == AdShowState::Waiting; }
  bool IsOnScreen() const { return _shared->state == AdShowState::Showing; }

  void ReportOpened() const { Move(AdShowState::Opening, AdShowState::Showing); }
  /// The first end counts, whether or not the ad had opened.
  void ReportEnded(AdShowState outcome) const;
  void ReportReward() const { _shared->rewarded = true; }

  // Each calls `present` and waits for the end. However they leave, the next show can start.

  /// Whether it ended as `Shown`. One that doesn't open in time has failed.
  Engine::Task<bool> RunInterstitial(Present present) const;
  /// Whether it ended as `Shown`.
  Engine::Task<bool> RunUntilEnded(Present present, Engine::CancellationToken token) const;
  /// Whether the reward was reported in time, however it ended.
  Engine::Task<bool> RunUntilRewarded(Present present, Engine::CancellationToken token) const;

 private:
  struct Shared {
    std::atomic<AdShowState> state = AdShowState::Waiting;
    std::atomic<bool> rewarded = false;
  };

  struct Rules {
    bool mustOpenInTime = false;
    bool awaitsReward = false;
  };

  static Engine::Task<bool> Run(AdShow show, Present present, Engine::CancellationToken token, Rules rules);
  bool Move(AdShowState from, AdShowState to) const { return _shared->state.compare_exchange_strong(from, to); }

  std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

}  // namespace Ads::Core::Custom
