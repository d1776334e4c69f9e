#pragma once

#include "services/ads/ad_sdks.h"

namespace Ads::Local {

/// What the stand-ins for the networks share. Each answers a moment after it is asked, with or without a connection,
/// and plays a card in place of a full-screen ad. A banner is only a state: nothing is drawn for it.
class LocalAdNetwork : public Engine::Asset {
 public:
  enum class Playback { Watched, Skipped, FailsToShow, ClosesUnopened, NeverOpens };

  static void Describe(Engine::TypeBuilder<LocalAdNetwork>& type);

  /// False for an SDK that never comes up.
  bool starts = true;
  bool rewardedFill = true, interstitialFill = false, bannerFill = false;
  Playback playback = Playback::Watched;
  /// If given, the reward comes this many seconds after the close instead of just before it.
  std::optional<float> lateReward;
  float seconds = 3;
  /// A template with an `AdCard`. Without one, the time just passes.
  std::string card;

  bool IsBannerVisible() const { return _bannerVisible; }

 protected:
  struct Reports {
    std::function<void()> opened, rewarded, closed, failed;
  };

  LocalAdNetwork() = default;

  void Note(std::string_view what) const { Engine::Log::Info("[{}] {}", Name(), what); }
  Engine::Task<> Soon(std::function<void()> answer);
  /// Tells `answer` whether there was an ad of that kind.
  void Fetch(Sdk::AdKind kind, std::function<void(bool)> answer);
  bool Holds(Sdk::AdKind kind) const { return _held.contains(kind); }
  /// Fails if it holds no ad of that kind. Only an ad that gets as far as closing is used up.
  Engine::Task<> Present(Sdk::AdKind kind, Reports reports);

  bool _bannerVisible = false;

 private:
  /// Whether it ran to its end.
  Engine::Task<bool> PlayCard(float length);

  std::set<Sdk::AdKind> _held;
};

}  // namespace Ads::Local
