#pragma once

#include "crosspromo/banners.h"
#include "crosspromo/carousel.h"
#include "crosspromo/parental_gate.h"
#include "crosspromo/promotion_screen.h"
#include "crosspromo/redirect.h"
#include "crosspromo/template_provider.h"
#include "services/files/file_client_wrapper.h"

namespace CrossPromo {

/// A corner banner's look, chosen by the configuration.
struct ProviderVariant {
  static void Describe(Engine::TypeBuilder<ProviderVariant>& type);

  std::string Variant;
  Engine::Ref<TemplateProvider> Provider;
};

/// The asset "CrossPromoSettings".
struct CrossPromoSettings : Engine::Asset {
  static void Describe(Engine::TypeBuilder<CrossPromoSettings>& type);
  void Check(Engine::Findings& findings) const override;

  /// The first corner banner's.
  Engine::Ref<TemplateProvider> DefaultCornerBanner() const;
  Engine::Ref<TemplateProvider> TryGetCornerBannerProvider(std::string_view variant) const;
  /// The views whose bundles are fetched as soon as the promotions start; unset ones too.
  std::array<Engine::Ref<TemplateProvider>, 3> ProvidersToPreload() const {
    return {ParentalGateProvider, PromotionScreenProvider, CarouselScreenProvider};
  }

  Engine::Ref<Services::ScriptableFileClient> FileClient, DevelopmentClient;
  Engine::Ref<TemplateProvider> PromotionScreenProvider, ParentalGateProvider, VerticalBannerProvider;
  /// Optional.
  Engine::Ref<TemplateProvider> HorizontalBannerProvider, CarouselBannerProvider;
  /// Needed when there is a carousel banner.
  Engine::Ref<TemplateProvider> CarouselScreenProvider;
  /// The configuration's text that names the corner banner's variant.
  std::string CornerVariantPropertyKey;
  std::vector<ProviderVariant> CornerBanners;
  std::string UseParentalGateKey = "parental_gate";
  std::string UrlPropertyKey = "click_url";
  std::string UrlSchemeKey = "url_scheme";
  /// Formats of the configuration's key, with {0} for this app's identifier.
  std::string FallbackConfigurationKey, AndroidConfigurationKey, AmazonConfigurationKey, IosConfigurationKey,
      HuaweiConfigurationKey;
  std::string IdentifierShortnerKey = "CrossPromo/BundleIdentifierShortner.json";
  /// Put before every key asked of the file client.
  std::string LocalPathInProvider = "CrossPromo/";
};

/// Where the promotions begin: `CrossPromoSystem::Instance()`, made on first use.
class CrossPromoSystem : public Engine::Tracked {
 public:
  static constexpr int RetryMilliseconds = 2000;
  using HandlerFactory = std::function<std::unique_ptr<ICrossPromoRedirectHandler>()>;
  /// Asks the player's parent; true lets the tap through.
  using ParentalGate = std::function<Engine::Task<bool>()>;

  /// Throws `ArgumentNull("settings")` without the settings asset.
  static CrossPromoSystem& Instance();
  /// Lets the promotions of this run, made after this, fetch their files from the data server of that configuration.
  static void UseDataServer(const std::string& configurationUrl);
  /// Whether `Instance` has been made in this run.
  static bool Exists();
  /// Has effect only before the first `Instance`.
  template <class T>
  static void SetRedirectHandlerType() {
    Factory() = [] { return std::make_unique<T>(); };
  }

  explicit CrossPromoSystem(Engine::Ref<CrossPromoSettings> settings);

  const CrossPromoSettings& Settings() const { return *_settings; }
  Services::IFileClient& FileClient() { return *_client; }
  CrossPromoConfigTracker& Tracker() { return *_tracker; }
  ICrossPromoRedirectHandler& RedirectHandler() { return *_redirectHandler; }
  const BundleIdentifierShortner* IdentifierShortner() const {
    return _identifierShortner ? &*_identifierShortner : nullptr;
  }
  /// Ends when the configuration has arrived or failed for good.
  Engine::Task<> ConfigurationUpdate() const { return _update; }
  /// The corner banner's look once the configuration has chosen it; null before.
  Engine::Ref<TemplateProvider> CornerTemplate() const { return _cornerTemplate; }

  /// Fetches the bundles of the views that open on a tap, one after the other.
  Engine::Task<> LoadTemplateDependenciesAsync(Engine::CancellationToken token);

  /// A tap on an app: opens it when it is installed, else, past the parental gate when its group asks for one, goes to
  /// its store page. Returns at once.
  void ListenGameClick(std::shared_ptr<const GamesGroup> group, ResolvedGameInfo game, Customizer customizer);
  void ListenImpression(const GamesGroup& group, const GameInfo& game, const Customizer& customizer);

  /// The parental view system asks by default; a test may ask otherwise.
  void SetParentalGate(ParentalGate gate) { _parentalGate = std::move(gate); }
  /// Gives up at a parental gate that has been asked for and not answered, as back at the gate does; false when there
  /// is none, or no system. A screen under the gate calls it on back, which reaches the screen, not the gate, while
  /// the gate's view is still on its way.
  static bool GiveUpParentalGate();

  BannerSystem<CornerBanner>& CornerBannerSystem() { return *_cornerBannerSystem; }
  BannerSystem<VerticalBanner>& VerticalBannerSystem() { return *_verticalBannerSystem; }
  /// Null when the settings give no template.
  BannerSystem<HorizontalBanner>* HorizontalBannerSystem() { return _horizontalBannerSystem.get(); }
  /// Null unless the settings give a carousel screen's template too.
  BannerSystem<CarouselBanner>* CarouselBannerSystem() { return _carouselBannerSystem.get(); }
  /// Null when the settings give no template.
  PromotionScreenSystem<CarouselScreen>* CarouselScreenSystem() { return _carouselScreenSystem.get(); }
  ParentalViewSystem& GetParentalViewSystem() { return *_parentalViewSystem; }
  CrossPromo::PromotionScreenSystem<PromotionScreen>& GetPromotionScreenSystem() { return *_promotionScreenSystem; }

  std::string GetConfigurationKey() const;

 private:
  static HandlerFactory& Factory();

  void BuildViews();
  /// Passes the taps and impressions of each view that the system loads on to `ListenGameClick` and
  /// `ListenImpression`.
  template <class System>
  void ListenTo(System& system);
  /// The more-games tile of the side list opens the promotion screen, unless it is up already.
  void OpenPromotionScreen();
  Engine::Task<> ShowPromotionScreenAsync();
  void BuildCarousel();
  /// Opens the carousel screen on the tapped game of the carousel banner, unless it is up already.
  void OpenCarousel(const CarouselBanner& banner, std::shared_ptr<const GamesGroup> group,
                    const ResolvedGameInfo& game);
  Engine::Task<> ShowCarouselAsync();
  Engine::Task<> UpdateConfiguration();
  Engine::Task<> ClickAsync(std::shared_ptr<const GamesGroup> group, ResolvedGameInfo game, Customizer customizer);

  Engine::Ref<CrossPromoSettings> _settings;
  std::unique_ptr<Services::FileClientWrapper> _client;
  std::unique_ptr<CrossPromoConfigTracker> _tracker;
  std::unique_ptr<ICrossPromoRedirectHandler> _redirectHandler;
  std::optional<BundleIdentifierShortner> _identifierShortner;
  Engine::Ref<TemplateProvider> _cornerTemplate;
  bool _hasDataServer = false;
  std::unique_ptr<BannerSystem<CornerBanner>> _cornerBannerSystem;
  std::unique_ptr<BannerSystem<VerticalBanner>> _verticalBannerSystem;
  std::unique_ptr<BannerSystem<HorizontalBanner>> _horizontalBannerSystem;
  std::unique_ptr<BannerSystem<CarouselBanner>> _carouselBannerSystem;
  std::unique_ptr<CrossPromo::PromotionScreenSystem<PromotionScreen>> _promotionScreenSystem;
  std::unique_ptr<PromotionScreenSystem<CarouselScreen>> _carouselScreenSystem;
  /// What the carousel screen shows when it opens: the carousel banner's games, the tapped one and their group.
  struct CarouselTarget {
    std::vector<ResolvedGameInfo> games;
    std::shared_ptr<const GameInfo> game;
    std::shared_ptr<const GamesGroup> group;
  } _carouselTarget;
  std::unique_ptr<ParentalViewSystem> _parentalViewSystem;
  ParentalGate _parentalGate;
  std::optional<Engine::Task<bool>> _gateShown;
  Engine::Task<> _update;
};

}  // namespace CrossPromo
