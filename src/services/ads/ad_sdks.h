#pragma once

#include "engine/engine.h"

// What the adapters need of each network's SDK. `Current` is the one that a platform gave to `Runtime::Provide`, or
// else its stand-in.
namespace Ads::Sdk {

/// A network that mediates others. It loads rewarded videos by itself, and reports on the main thread.
class IMediationSdk {
 public:
  enum class AdUnit { RewardedVideo, Interstitial, Banner };
  enum class BannerPosition { Top = 1, Bottom = 2 };

  /// Goes by its name, or for a custom size by its width and height in density-independent pixels.
  struct BannerSize {
    std::string name;
    int width = 0, height = 0;
    bool adaptive = false;
  };

  struct Impression {
    std::string adNetwork, adUnit, instanceName;
    std::optional<double> revenue;
  };

  static IMediationSdk& Current();
  virtual ~IMediationSdk() = default;

  Engine::Event<> BannerLoaded;
  /// With a description and a code.
  Engine::Event<const std::string&, int> BannerLoadFailed;
  Engine::Event<> InterstitialReady, InterstitialLoadFailed, InterstitialOpened, InterstitialShowFailed,
      InterstitialClosed;
  Engine::Event<bool> VideoAvailabilityChanged;
  Engine::Event<> VideoOpened, VideoRewarded, VideoClosed, VideoShowFailed;
  Engine::Event<const std::optional<Impression>&> ImpressionSucceeded;

  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  virtual void Initialize(const std::string& appKey, const std::vector<AdUnit>& units) = 0;
  virtual void TrackNetworkState(bool track) = 0;
  virtual void SetPaused(bool paused) = 0;

  /// A banner appears as soon as it is loaded.
  virtual void LoadBanner(const BannerSize& size, BannerPosition position) = 0;
  virtual void SetBannerVisible(bool visible) = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
  virtual bool IsVideoAvailable() const = 0;
  virtual void ShowVideo() = 0;
};

enum class AdKind { Banner, Interstitial, Rewarded };

/// A network for children that serves one ad of each kind to a publisher. It reports on the main thread.
class IPublisherSdk {
 public:
  enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };
  enum class Report { Ready, Error, NoOffers, LoadFailed, Opened, Closed, Done, VideoStarted };

  static IPublisherSdk& Current();
  virtual ~IPublisherSdk() = default;

  /// With a text of the SDK's own.
  Engine::Event<AdKind, Report, const std::string&> Reported;

  virtual void Initialize(const std::string& publisherId, const std::string& securityToken) = 0;
  virtual bool IsInitialized() const = 0;

  /// Loading never shows.
  virtual void LoadBanner(BannerPosition position) = 0;
  virtual void SetBannerVisible(bool visible) = 0;
  virtual bool IsInterstitialLoaded() const = 0;
  virtual void Load(AdKind fullScreen) = 0;
  virtual void Show(AdKind fullScreen) = 0;
};

/// A network for children that knows each ad by a placement id. It reports on the main thread.
class IPlacementSdk {
 public:
  enum class Report { Loaded, Empty, FailedToLoad, AlreadyLoaded, Shown, FailedToShow, Clicked, Ended, Closed };
  enum class BannerPosition { Top, Bottom };
  enum class Orientation { Any, Portrait, Landscape };

  /// They hold for every ad of a kind, which reads those that concern it.
  struct Options {
    bool production = true, testMode = false;
    BannerPosition position = BannerPosition::Top;
    Engine::Vec2Int size{};
    Orientation orientation = Orientation::Any;
    bool backButton = false, closeButtonWithWarning = false, closeAtEnd = false;
  };

  static IPlacementSdk& Current();
  virtual ~IPlacementSdk() = default;

  /// With the placement id.
  Engine::Event<AdKind, int, Report> Reported;

  virtual void Configure(AdKind kind, const Options& options) = 0;
  virtual void Initialize(bool logging) = 0;
  virtual bool IsAvailable(AdKind kind, int placementId) const = 0;
  virtual void Load(AdKind kind, int placementId) = 0;
  virtual void Play(AdKind kind, int placementId) = 0;
  virtual void CloseBanner() = 0;
};

/// A network that serves rewarded interstitials. It calls back on threads of its own.
class IRewardedInterstitialSdk {
 public:
  /// A loaded ad, good for one show.
  enum class Ad : int {};

  struct Options {
    bool pauseInBackground = false, childDirected = false;
    std::string maxContentRating;
  };

  using TextCallback = std::function<void(std::string)>;

  struct ShowCallbacks {
    std::function<void()> presented, rewarded, dismissed;
    TextCallback failedToPresent;
  };

  static IRewardedInterstitialSdk& Current();
  virtual ~IRewardedInterstitialSdk() = default;

  /// `done` gets the SDK's status.
  virtual void Initialize(const Options& options, TextCallback done) = 0;
  virtual void Load(const std::string& adUnitId, std::function<void(Ad)> loaded, TextCallback failed) = 0;
  virtual void Show(Ad ad, ShowCallbacks callbacks) = 0;
};

}  // namespace Ads::Sdk
