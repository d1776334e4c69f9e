/*
 * Turns an SDK's open, end and reward reports into one awaited result. `Run` marks the show as
 * opening, calls `present` and polls the shared state once a frame, while the reports move that
 * state by compare-and-swap. The public runs differ only in their rules and in whether they take a
 * token.
 */
#include "services/ads/ad_show.h"

namespace Ads::Core::Custom {

using enum AdShowState;

void AdShow::ReportEnded(AdShowState outcome) const {
  // `Opening` goes first: an ad that opens between the two tries is then caught by the second.
  if (!Move(Opening, outcome)) Move(Showing, outcome);
}

Engine::Task<bool> AdShow::RunInterstitial(Present present) const {
  return Run(*this, std::move(present), {}, {.mustOpenInTime = true});
}

Engine::Task<bool> AdShow::RunUntilEnded(Present present, Engine::CancellationToken token) const {
  return Run(*this, std::move(present), token, {});
}

Engine::Task<bool> AdShow::RunUntilRewarded(Present present, Engine::CancellationToken token) const {
  return Run(*this, std::move(present), token, {.awaitsReward = true});
}

Engine::Task<bool> AdShow::Run(AdShow show, Present present, Engine::CancellationToken token, Rules rules) {
  const auto now = Engine::Time::PreciseUnscaledNow;
  // `show` is a copy, so the coroutine keeps this state alive even if the caller's object goes.
  Shared& shared = *show._shared;
  // The last show's reward may have come too late to count for it.
  shared.rewarded = false;
  // Set before `present`, which may report the opening at once.
  shared.state = Opening;
  const std::unique_ptr<Shared, void (*)(Shared*)> backToWaiting(&shared, [](Shared* s) { s->state = Waiting; });
  present();

  const double openBy = now() + WaitOpenSeconds;
  for (AdShowState state = shared.state; state == Opening || state == Showing; state = shared.state) {
    co_await Engine::NextFrame(token);
    // The move fails if the ad has opened just now, and the show goes on.
    if (rules.mustOpenInTime && now() >= openBy && show.Move(Opening, FailedToShow)) {
      Engine::Log::Warning("The ad did not open within {} seconds", WaitOpenSeconds);
    }
  }
  if (!rules.awaitsReward) co_return shared.state == Shown;

  const double rewardBy = now() + WaitRewardSeconds;
  while (!shared.rewarded && now() < rewardBy) co_await Engine::NextFrame(token);
  co_return shared.rewarded.load();
}

}  // namespace Ads::Core::Custom
