/*
 * Acts out an ad network with a set of held kinds and a chosen playback. `Fetch` answers after a
 * short delay and, if the settings allow, puts the kind into `_held`. `Present` takes it out again
 * and calls the reports in the order the playback asks for, with `PlayCard` filling the time
 * between opening and closing.
 */
#include "services/ads/local/local_ad_network.h"

#include "services/ads/load_ad_system.h"
#include "services/ads/local/ad_card.h"

namespace Ads::Local {

using Sdk::AdKind;

REGISTER_TYPE(LocalAdNetwork, "Ads.Local.LocalAdNetwork");
REGISTER_ENUM(LocalAdNetwork::Playback, "Ads.Local.LocalAdNetwork+Playback", Watched, Skipped, FailsToShow,
              ClosesUnopened, NeverOpens);
REGISTER_ENUM(AdKind, "Ads.Sdk.AdKind", Banner, Interstitial, Rewarded);

void LocalAdNetwork::Describe(Engine::TypeBuilder<LocalAdNetwork>& type) {
  type.Base<Engine::Asset>()
      .Field("starts", &LocalAdNetwork::starts)
      .Field("rewardedFill", &LocalAdNetwork::rewardedFill)
      .Field("interstitialFill", &LocalAdNetwork::interstitialFill)
      .Field("bannerFill", &LocalAdNetwork::bannerFill)
      .Field("playback", &LocalAdNetwork::playback)
      .Field("lateReward", &LocalAdNetwork::lateReward)
      .Field("seconds", &LocalAdNetwork::seconds)
      .Field("card", &LocalAdNetwork::card)
      .Property("HasRewarded", [](LocalAdNetwork& self) { return self.Holds(AdKind::Rewarded); })
      .Property("HasInterstitial", [](LocalAdNetwork& self) { return self.Holds(AdKind::Interstitial); })
      // For a scenario that plays with interstitials: the shipped stand-ins have none.
      .Property(
          "InterstitialFill", [](LocalAdNetwork& self) { return self.interstitialFill; },
          [](LocalAdNetwork& self, bool fill) {
            self.interstitialFill = fill;
            // Asks again now rather than at the next round, a minute away.
            Ads::Core::Custom::LoadAdSystem::ResetAdSystemsRetryTimerValues();
          });
}

// With `starts` false the answer never comes, so a caller must not count on one.
Engine::Task<> LocalAdNetwork::Soon(std::function<void()> answer) {
  co_await Engine::Milliseconds(100);
  if (starts) answer();
}

void LocalAdNetwork::Fetch(AdKind kind, std::function<void(bool)> answer) {
  Note("loading " + Engine::EnumName(kind));
  Soon([this, kind, answer = std::move(answer)] {
    // The settings are read when the answer is due, so a change during the delay still counts.
    const bool fill = kind == AdKind::Rewarded ? rewardedFill : kind == AdKind::Banner ? bannerFill : interstitialFill;
    // Held before the answer goes out, so that a listener can show the ad at once. Two fetches of
    // a kind still hold one ad.
    if (fill) _held.insert(kind);
    answer(fill);
  });
}

Engine::Task<> LocalAdNetwork::Present(AdKind kind, Reports reports) {
  const Playback plan = Holds(kind) ? playback : Playback::FailsToShow;
  // Taken out before the first wait, so that an ad fetched during the show isn't removed with this
  // one.
  if (plan != Playback::FailsToShow && plan != Playback::NeverOpens) _held.erase(kind);
  const std::optional<float> rewardDelay = lateReward;
  // Lets the caller finish its own call before any report arrives.
  co_await Engine::NextFrame();
  if (plan == Playback::NeverOpens) co_return;
  if (plan == Playback::FailsToShow) co_return reports.failed();
  if (plan == Playback::ClosesUnopened) co_return reports.closed();

  reports.opened();
  // A skipped ad plays a third of its time: 1 second of 3.
  const bool finished = co_await PlayCard(plan == Playback::Skipped ? seconds / 3 : seconds);
  // The playback is checked too, since `PlayCard` without a card yields true even for `Skipped`.
  // The kind check lets interstitials leave `rewarded` empty.
  const bool earned = finished && plan == Playback::Watched && kind == AdKind::Rewarded;
  if (earned && !rewardDelay) reports.rewarded();
  reports.closed();
  // With a `lateReward` of 2 the order is opened, closed, and the reward 2 seconds later; without
  // it, opened, rewarded, closed.
  if (earned && rewardDelay) {
    co_await Engine::UnscaledSeconds(*rewardDelay);
    reports.rewarded();
  }
}

Engine::Task<bool> LocalAdNetwork::PlayCard(float length) {
  const auto original = card.empty() ? nullptr : Engine::Content::LoadTemplate(card);
  if (!original) {
    // No template counts as an ad that ran to its end.
    co_await Engine::UnscaledSeconds(length);
    co_return true;
  }
  const auto object = Engine::Instantiate(*original);
  object->SetName(original->Name());
  // A change of scene would otherwise destroy the card in the middle of `Play`.
  object->MakePersistent();
  co_return co_await object->GetComponent<AdCard>()->Play(length);
}

}  // namespace Ads::Local
