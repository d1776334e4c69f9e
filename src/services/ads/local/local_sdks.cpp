/*
 * Gives the shared local network the shape of four different ad SDKs. Each class passes loads to
 * `Fetch` and full-screen shows to `Present`, and turns the answers into the events or callbacks
 * of its interface. What is held and whether a banner is visible stay in the base class,
 * separately for each SDK object. The first three answer with events, the last through callbacks
 * on a pooled thread. The `Current` functions at the end hand them out as interfaces, which is why
 * the overrides can be private.
 */
#include "services/ads/local/local_ad_network.h"
#include "services/stand_in.h"

namespace Ads::Local {

using Sdk::AdKind;

// Fetches rewarded videos on its own, at the start and again with each show, while banners and
// interstitials wait for a load call.
class LocalMediationSdk : public LocalAdNetwork, public Sdk::IMediationSdk {
  void SetMetaData(const std::string& key, const std::string& value) override { Note(key + " = " + value); }
  void TrackNetworkState(bool) override {}
  void SetPaused(bool paused) override { Note(paused ? "paused" : "resumed"); }
  bool IsInterstitialReady() const override { return Holds(AdKind::Interstitial); }
  bool IsVideoAvailable() const override { return Holds(AdKind::Rewarded); }

  // The key and the ad units play no part. The answer to this first fetch arrives as
  // `VideoAvailabilityChanged`.
  void Initialize(const std::string&, const std::vector<AdUnit>&) override {
    Note("starting");
    FetchVideo();
  }

  void LoadBanner(const BannerSize& size, BannerPosition) override {
    Note("banner size " + size.name);
    Fetch(AdKind::Banner, [this](bool fill) {
      // A banner that loads is visible at once, so whoever wants it hidden must say so afterwards.
      _bannerVisible = fill;
      fill ? BannerLoaded.Raise() : BannerLoadFailed.Raise("no fill", 0);
    });
  }

  void SetBannerVisible(bool visible) override {
    _bannerVisible = visible;
    // Counted here rather than on loading, so a banner that is loaded and then kept hidden adds no
    // impression through this call.
    if (visible) Soon([this] { CountImpression(AdKind::Banner); });
  }

  void LoadInterstitial() override {
    Fetch(AdKind::Interstitial, [this](bool fill) { (fill ? InterstitialReady : InterstitialLoadFailed).Raise(); });
  }

  void ShowInterstitial() override {
    // `rewarded` stays empty, because `Present` calls it for the rewarded kind alone.
    Present(AdKind::Interstitial, {.opened = [this] { Open(InterstitialOpened, AdKind::Interstitial); },
                                   .closed = [this] { InterstitialClosed.Raise(); },
                                   .failed = [this] { InterstitialShowFailed.Raise(); }});
  }

  // `Present` comes first, so that it gives up the held video before another is fetched. Listeners
  // then hear false, and true about 100 milliseconds later if there is fill, long before a card of
  // 3 seconds ends.
  void ShowVideo() override {
    Present(AdKind::Rewarded, {.opened = [this] { Open(VideoOpened, AdKind::Rewarded); },
                               .rewarded = [this] { VideoRewarded.Raise(); },
                               .closed = [this] { VideoClosed.Raise(); },
                               .failed = [this] { VideoShowFailed.Raise(); }});
    // The next is fetched while this one plays.
    VideoAvailabilityChanged.Raise(false);
    FetchVideo();
  }

  void FetchVideo() {
    Fetch(AdKind::Rewarded, [this](bool fill) { VideoAvailabilityChanged.Raise(fill); });
  }

  // The opening is raised first, so listeners know of the show before its impression arrives.
  void Open(const Engine::Event<>& opened, AdKind kind) {
    opened.Raise();
    CountImpression(kind);
  }

  void CountImpression(AdKind kind) {
    ImpressionSucceeded.Raise(Impression{"local", Engine::EnumName(kind), Name(), {}});
  }
};

// Reports all kinds through the one `Reported` event, so listeners must sort them by kind.
class LocalPublisherSdk : public LocalAdNetwork, public Sdk::IPublisherSdk {
  bool IsInitialized() const override { return _initialized; }
  void LoadBanner(BannerPosition) override { Load(AdKind::Banner); }
  void SetBannerVisible(bool visible) override { _bannerVisible = visible; }
  bool IsInterstitialLoaded() const override { return Holds(AdKind::Interstitial); }

  void Initialize(const std::string&, const std::string&) override {
    // Stays false for good if `starts` is off, since `Soon` then gives no answer.
    Soon([this] { _initialized = true; });
  }

  void Load(AdKind kind) override {
    Fetch(kind, [this, kind](bool fill) { Reported.Raise(kind, fill ? Report::Ready : Report::NoOffers, Name()); });
  }

  void Show(AdKind kind) override {
    // The inner function copies the kind and the report, because it is called long after `Show`
    // has returned.
    const auto tell = [&](Report report) { return [this, kind, report] { Reported.Raise(kind, report, Name()); }; };
    // In the order of `Reports`: opened, rewarded, closed, failed. `Done` thus stands for the
    // reward and is not raised for an interstitial, and an ad that can't be shown reports
    // `LoadFailed`.
    Present(kind, {tell(Report::Opened), tell(Report::Done), tell(Report::Closed), tell(Report::LoadFailed)});
  }

  bool _initialized = false;
};

// Holds ads by kind, not by placement: after a rewarded load for placement 1, `IsAvailable` is
// true for placement 2 as well. The id just travels back with the reports.
class LocalPlacementSdk : public LocalAdNetwork, public Sdk::IPlacementSdk {
  void Initialize(bool) override { Note("starting"); }
  bool IsAvailable(AdKind kind, int) const override { return Holds(kind); }
  void CloseBanner() override { _bannerVisible = false; }

  void Configure(AdKind kind, const Options& options) override {
    if (kind == AdKind::Banner) Note(fmt::format("banner size {}x{}", options.size.x, options.size.y));
  }

  void Load(AdKind kind, int placementId) override {
    Fetch(kind, [=, this](bool fill) { Reported.Raise(kind, placementId, fill ? Report::Loaded : Report::Empty); });
  }

  void Play(AdKind kind, int placementId) override {
    const auto tell = [&](Report report) { return [=, this] { Reported.Raise(kind, placementId, report); }; };
    // A banner has no course to play: it is visible at once, reports `Shown` a moment later, and
    // gives no `Ended` or `Closed`.
    if (kind == AdKind::Banner) {
      _bannerVisible = true;
      Soon(tell(Report::Shown));
    } else {
      Present(kind, {tell(Report::Shown), tell(Report::Ended), tell(Report::Closed), tell(Report::FailedToShow)});
    }
  }
};

// Whoever passes callbacks in must expect them off the main thread, and return to it before
// touching engine objects.
class LocalRewardedInterstitialSdk : public LocalAdNetwork, public Sdk::IRewardedInterstitialSdk {
  /// Calls back from a pooled thread. It sets off between frames, so that a run that waits for the pool repeats.
  static Engine::Task<> CallBack(std::function<void()> callback) {
    co_await Engine::EndOfFrame();
    co_await Engine::ResumeOnPool();
    callback();
  }

  // Wraps a callback for `Soon` and `Present`, which call from the main thread. The wrapper
  // returns without waiting for the callback, so the show goes on meanwhile.
  static std::function<void()> Threaded(std::function<void()> callback) {
    return [callback = std::move(callback)] { CallBack(callback); };
  }

  void Initialize(const Options& options, TextCallback done) override {
    Note(fmt::format("starting, for children: {}, rated {}", options.childDirected, options.maxContentRating));
    Soon(Threaded([done] { done("ready"); }));
  }

  void Load(const std::string&, std::function<void(Ad)> loaded, TextCallback failed) override {
    // The number is drawn when the load is asked for, so a load without fill uses one up too: if
    // the first fails, the second brings ad 2.
    Fetch(AdKind::Rewarded,
          [=, ad = Ad{++_adsServed}](bool fill) { CallBack([=] { fill ? loaded(ad) : failed("no fill"); }); });
  }

  void Show(Ad, ShowCallbacks callbacks) override {
    // The ad passed in isn't looked at; what counts is whether a rewarded ad is held. The failure
    // callback wants a text, which `Present` doesn't give, so it is added here.
    Present(AdKind::Rewarded,
            {Threaded(callbacks.presented), Threaded(callbacks.rewarded), Threaded(callbacks.dismissed),
             Threaded([failed = callbacks.failedToPresent] { failed("nothing to show"); })});
  }

  int _adsServed = 0;
};

REGISTER_TYPE(LocalMediationSdk, "Ads.Local.LocalMediationSdk");
REGISTER_TYPE(LocalPublisherSdk, "Ads.Local.LocalPublisherSdk");
REGISTER_TYPE(LocalPlacementSdk, "Ads.Local.LocalPlacementSdk");
REGISTER_TYPE(LocalRewardedInterstitialSdk, "Ads.Local.LocalRewardedInterstitialSdk");

}  // namespace Ads::Local

namespace Ads::Sdk {

using Services::ProvidedOrStandIn;

IMediationSdk& IMediationSdk::Current() {
  return ProvidedOrStandIn<IMediationSdk, Local::LocalMediationSdk>("LocalMediationAds");
}

IPublisherSdk& IPublisherSdk::Current() {
  return ProvidedOrStandIn<IPublisherSdk, Local::LocalPublisherSdk>("LocalPublisherAds");
}

IPlacementSdk& IPlacementSdk::Current() {
  return ProvidedOrStandIn<IPlacementSdk, Local::LocalPlacementSdk>("LocalPlacementAds");
}

IRewardedInterstitialSdk& IRewardedInterstitialSdk::Current() {
  return ProvidedOrStandIn<IRewardedInterstitialSdk, Local::LocalRewardedInterstitialSdk>(
      "LocalRewardedInterstitialAds");
}

}  // namespace Ads::Sdk
