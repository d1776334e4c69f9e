#pragma once

#include "crosspromo/redirect.h"
#include "services/files/file_client_wrapper.h"

namespace CrossPromo {

/// The asset "CrossPromoSettings".
struct CrossPromoSettings : Engine::Asset {
  static void Describe(Engine::TypeBuilder<CrossPromoSettings>& type);

  Engine::Ref<Services::ScriptableFileClient> FileClient, DevelopmentClient;
  std::string CornerVariantPropertyKey;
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

  /// A tap on an app: opens it when it is installed, else, past the parental gate when its group asks for one, goes to
  /// its store page. Returns at once.
  void ListenGameClick(std::shared_ptr<const GamesGroup> group, ResolvedGameInfo game, Customizer customizer);
  void ListenImpression(const GamesGroup& group, const GameInfo& game, const Customizer& customizer);

  /// The gate's screen sets this; without one, taps that need the gate go nowhere.
  void SetParentalGate(ParentalGate gate) { _parentalGate = std::move(gate); }

  std::string GetConfigurationKey() const;

 private:
  static HandlerFactory& Factory();

  Engine::Task<> UpdateConfiguration();
  Engine::Task<> ClickAsync(std::shared_ptr<const GamesGroup> group, ResolvedGameInfo game, Customizer customizer);

  Engine::Ref<CrossPromoSettings> _settings;
  std::unique_ptr<Services::FileClientWrapper> _client;
  std::unique_ptr<CrossPromoConfigTracker> _tracker;
  std::unique_ptr<ICrossPromoRedirectHandler> _redirectHandler;
  std::optional<BundleIdentifierShortner> _identifierShortner;
  ParentalGate _parentalGate;
  std::optional<Engine::Task<bool>> _gateShown;
  Engine::Task<> _update;
};

}  // namespace CrossPromo
