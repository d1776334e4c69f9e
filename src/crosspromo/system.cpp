/*
 * Builds the one promotion system of a run and connects its parts: the settings asset gives the
 * file clients and templates, the tracker fetches the configuration, and the banner and screen
 * systems put up the views. A tap travels from a view's `ClickedGame` through `ListenGameClick` to
 * `ClickAsync`, which opens the installed app or passes the parental gate on its way to the
 * redirect handler; a tap on the carousel banner opens the carousel screen instead. `Instance`
 * starts everything in a fixed order: handler, views, then configuration. The data server and the
 * handler type must therefore be chosen before its first call.
 */
#include "crosspromo/system.h"

#include "crosspromo/translations.h"
#include "engine/platform/device.h"
#include "services/build_kind.h"
#include "services/files/load_json.h"
#include "services/files/web_file_client.h"

namespace CrossPromo {
namespace {

/// Stands in when no data server is set: it has no files.
class NoFiles : public Engine::Tracked, public Services::IFileClient {
 public:
  Services::InitializationState InitState() const override { return Services::InitializationState::Initialized; }
  Engine::Task<> InitializeAsync(bool, Engine::CancellationToken) override { return {}; }
  Engine::Task<std::optional<std::filesystem::path>> GetFileAsync(Services::GetFileParameters,
                                                                  Engine::CancellationToken) override {
    // No value means no file, and `TemplateProvider` then turns to the built-in copy of a
    // template.
    co_return std::nullopt;
  }
  Engine::Task<bool> ProcessFile(std::string, Services::PreprocessDelegate, Engine::CancellationToken) override {
    co_return false;
  }
  Engine::Task<Services::FileState> GetFileState(std::string, Engine::CancellationToken) override {
    co_return Services::FileState::None;
  }
  Engine::Task<std::vector<std::string>> ListFilesAsync(std::string, Engine::CancellationToken) override {
    co_return std::vector<std::string>{};
  }
  Engine::Task<> DeleteCache() override { return {}; }
};

/// The handler that the next system of this run makes.
struct HandlerType {
  // Empty until `SetRedirectHandlerType` fills it; while it is empty, `Instance` makes the default
  // handler.
  CrossPromoSystem::HandlerFactory factory;
};

}  // namespace

void ProviderVariant::Describe(Engine::TypeBuilder<ProviderVariant>& type) {
  type.Field("Variant", &ProviderVariant::Variant).Field("Provider", &ProviderVariant::Provider);
}

void CrossPromoSettings::Describe(Engine::TypeBuilder<CrossPromoSettings>& type) {
  type.Base<Engine::Asset>()
      .Field("FileClient", &CrossPromoSettings::FileClient)
      .Field("DevelopmentClient", &CrossPromoSettings::DevelopmentClient)
      .Field("PromotionScreenProvider", &CrossPromoSettings::PromotionScreenProvider)
      .Field("ParentalGateProvider", &CrossPromoSettings::ParentalGateProvider)
      .Field("VerticalBannerProvider", &CrossPromoSettings::VerticalBannerProvider)
      .Field("HorizontalBannerProvider", &CrossPromoSettings::HorizontalBannerProvider)
      .Field("CarouselBannerProvider", &CrossPromoSettings::CarouselBannerProvider)
      .Field("CarouselScreenProvider", &CrossPromoSettings::CarouselScreenProvider)
      .Field("CornerVariantPropertyKey", &CrossPromoSettings::CornerVariantPropertyKey)
      .Field("CornerBanners", &CrossPromoSettings::CornerBanners)
      .Field("UseParentalGateKey", &CrossPromoSettings::UseParentalGateKey)
      .Field("UrlPropertyKey", &CrossPromoSettings::UrlPropertyKey)
      .Field("UrlSchemeKey", &CrossPromoSettings::UrlSchemeKey)
      .Field("FallbackConfigurationKey", &CrossPromoSettings::FallbackConfigurationKey)
      .Field("AndroidConfigurationKey", &CrossPromoSettings::AndroidConfigurationKey)
      .Field("AmazonConfigurationKey", &CrossPromoSettings::AmazonConfigurationKey)
      .Field("IosConfigurationKey", &CrossPromoSettings::IosConfigurationKey)
      .Field("HuaweiConfigurationKey", &CrossPromoSettings::HuaweiConfigurationKey)
      .Field("IdentifierShortnerKey", &CrossPromoSettings::IdentifierShortnerKey)
      .Field("LocalPathInProvider", &CrossPromoSettings::LocalPathInProvider);
}
REGISTER_TYPE(CrossPromoSettings, "CrossPromoSettings");

void CrossPromoSettings::Check(Engine::Findings& findings) const {
  // The gap does not stop the promotions at run time: `BuildCarousel` just leaves the banner out,
  // so this finding is what makes it visible.
  if (CarouselBannerProvider && !CarouselScreenProvider) {
    findings.Report("a carousel banner opens the carousel screen: give CarouselScreenProvider too");
  }
}

Engine::Ref<TemplateProvider> CrossPromoSettings::DefaultCornerBanner() const {
  // An empty list gives null, and callers pass that null on to the corner banner system as its
  // provider.
  return CornerBanners.empty() ? nullptr : CornerBanners.front().Provider;
}

Engine::Ref<TemplateProvider> CrossPromoSettings::TryGetCornerBannerProvider(std::string_view variant) const {
  for (const ProviderVariant& entry : CornerBanners) {
    // The match is exact, case included, and the first of two entries with the same name wins.
    if (entry.Variant == variant) return entry.Provider;
  }
  return nullptr;
}

// Returns a reference into the run's `HandlerType` service, so that `SetRedirectHandlerType` can
// assign through it.
CrossPromoSystem::HandlerFactory& CrossPromoSystem::Factory() { return Engine::Service<HandlerType>().factory; }

void CrossPromoSystem::UseDataServer(const std::string& configurationUrl) {
  const auto settings = Engine::Assets::Load<CrossPromoSettings>("CrossPromoSettings");
  if (!settings) throw Engine::ArgumentNull("settings");
  // Both clients are replaced, so the choice holds whichever of them the build kind selects. The
  // system's constructor reads them once, so a call after `Instance` leaves the existing system on
  // its old client.
  settings->FileClient = settings->DevelopmentClient =
      Services::CreateScriptableWebFileClient(configurationUrl, "Promotions");
  // Unlike the settings, the translator asset is optional; without it only the promotions use the
  // new server.
  if (const auto translator = Engine::Assets::Load<Translator>("Translator")) {
    translator->FileClient = translator->DevelopmentFileClient = settings->FileClient;
  }
}

// Looks the system up without making it, which `Instance` would do.
bool CrossPromoSystem::Exists() { return Engine::Runtime::Current().Find<CrossPromoSystem>() != nullptr; }

CrossPromoSystem& CrossPromoSystem::Instance() {
  if (auto* system = Engine::Runtime::Current().Find<CrossPromoSystem>()) return *system;
  const auto settings = Engine::Assets::Load<CrossPromoSettings>("CrossPromoSettings");
  if (!settings) throw Engine::ArgumentNull("settings");
  // Kept before it starts, so that whatever it starts finds it.
  auto& system = Engine::Runtime::Current().Provide(std::make_unique<CrossPromoSystem>(settings));
  // The first pair of parentheses fetches the stored function, the second runs it.
  system._redirectHandler = Factory() ? Factory()() : std::make_unique<DefaultCrossPromoRedirectHandler>();
  // The handler is set up before the views, because the callbacks that `ListenTo` installs end in
  // it.
  system._redirectHandler->Initialize(system, *settings);
  system.BuildViews();
  // Comes last because it hands the chosen template to `_cornerBannerSystem`, which `BuildViews`
  // makes.
  system._update = system.UpdateConfiguration();
  return system;
}

CrossPromoSystem::CrossPromoSystem(Engine::Ref<CrossPromoSettings> settings) : _settings(settings) {
  Engine::Ref<Services::IFileClient> client =
      Services::IsDevelopmentBuild ? settings->DevelopmentClient : settings->FileClient;
  if (!client) client = &Engine::Service<NoFiles>();
  _hasDataServer = client != &Engine::Service<NoFiles>();
  _client = std::make_unique<Services::FileClientWrapper>(client, settings->LocalPathInProvider);
  _tracker = std::make_unique<CrossPromoConfigTracker>(*_client);
}

template <class System>
void CrossPromoSystem::ListenTo(System& system) {
  // `Loaded` is raised anew for each view, so every fresh view gets its own callbacks. They are
  // assigned, not added, and so replace what the view held before.
  system.Loaded.Subscribe(this, [this](auto& view) {
    view.ClickedGame = [this](std::shared_ptr<const GamesGroup> group, const ResolvedGameInfo& game,
                              const Customizer& customizer) { ListenGameClick(std::move(group), game, customizer); };
    view.Impression = [this](const GamesGroup& group, const GameInfo& game, const Customizer& customizer) {
      ListenImpression(group, game, customizer);
    };
  });
}

void CrossPromoSystem::BuildViews() {
  _verticalBannerSystem =
      std::make_unique<BannerSystem<VerticalBanner>>(_client.get(), _tracker.get(), _settings->VerticalBannerProvider);
  // Starts without a template, because the configuration chooses the variant;
  // `UpdateConfiguration` supplies it through `SetProvider`.
  _cornerBannerSystem = std::make_unique<BannerSystem<CornerBanner>>(_client.get(), _tracker.get(), nullptr);
  if (_settings->HorizontalBannerProvider) {
    _horizontalBannerSystem = std::make_unique<BannerSystem<HorizontalBanner>>(_client.get(), _tracker.get(),
                                                                               _settings->HorizontalBannerProvider);
    ListenTo(*_horizontalBannerSystem);
  }
  BuildCarousel();
  ListenTo(*_verticalBannerSystem);
  _verticalBannerSystem->Loaded.Subscribe(this, [this](VerticalBanner& view) {
    view.ClickedOnWebViewElement.Subscribe(this, [this](VerticalBanner&) { OpenPromotionScreen(); });
  });
  ListenTo(*_cornerBannerSystem);
  // The constructor throws `ArgumentNull` when the template provider is null, so
  // `PromotionScreenProvider` must be set. The carousel screen's provider is tested first and may
  // be missing.
  _promotionScreenSystem = std::make_unique<CrossPromo::PromotionScreenSystem<PromotionScreen>>(
      _client.get(), _settings->PromotionScreenProvider, _tracker.get());
  ListenTo(*_promotionScreenSystem);
  _parentalViewSystem = std::make_unique<ParentalViewSystem>(*_client, _settings->ParentalGateProvider);
  // Looks up `_parentalViewSystem` at each call; `SetParentalGate` can replace the whole function
  // later.
  _parentalGate = [this]() -> Engine::Task<bool> { return _parentalViewSystem->Show(); };
}

void CrossPromoSystem::BuildCarousel() {
  _carouselTarget = {};
  if (_settings->CarouselScreenProvider) {
    _carouselScreenSystem = std::make_unique<PromotionScreenSystem<CarouselScreen>>(
        _client.get(), _settings->CarouselScreenProvider, _tracker.get());
    // Given what to show before its taps and impressions are listened to, and before it shows.
    _carouselScreenSystem->Loaded.Subscribe(this, [this](CarouselScreen& view) {
      view.Setup(_client.get(), _carouselTarget.group, _carouselTarget.games, _carouselTarget.game);
    });
    ListenTo(*_carouselScreenSystem);
  }
  // A tap on the carousel banner opens the carousel screen, so there is no carousel banner without one; the content
  // check says so too.
  if (_settings->CarouselBannerProvider && _carouselScreenSystem) {
    _carouselBannerSystem = std::make_unique<BannerSystem<CarouselBanner>>(_client.get(), _tracker.get(),
                                                                           _settings->CarouselBannerProvider);
    // `ListenTo` is not used here, since a tap on this banner must open the carousel screen rather
    // than go to `ListenGameClick`.
    _carouselBannerSystem->Loaded.Subscribe(this, [this](CarouselBanner& view) {
      view.Impression = [this](const GamesGroup& group, const GameInfo& game, const Customizer& customizer) {
        ListenImpression(group, game, customizer);
      };
      // The pointer to the view is held by a callback that the view itself owns. Through it the
      // banner's games are read at the time of the tap, not when the view loads.
      view.ClickedGame = [this, banner = &view](std::shared_ptr<const GamesGroup> group, const ResolvedGameInfo& game,
                                                const Customizer&) { OpenCarousel(*banner, std::move(group), game); };
    });
  }
}

void CrossPromoSystem::OpenCarousel(const CarouselBanner& banner, std::shared_ptr<const GamesGroup> group,
                                    const ResolvedGameInfo& game) {
  // `_carouselScreenSystem` is set whenever this runs, because the banner is built only along with
  // it. A tap during a show, its loading included, is dropped, so the target cannot change before
  // the screen has read it.
  if (_carouselScreenSystem->IsVisible()) return;
  // The values follow the member order of `CarouselTarget`: games, game, group. They must be in
  // place before the show starts, as the `Loaded` callback hands them to the new view.
  _carouselTarget = {banner.ShownGames(), game.Info, std::move(group)};
  ShowCarouselAsync();
}

Engine::Task<> CrossPromoSystem::ShowCarouselAsync() {
  try {
    co_await _carouselScreenSystem->ShowAsync();
  } catch (const Engine::Cancelled&) {
  } catch (const std::exception&) {
    // Logged by the screen system; the banner stays, and the next tap tries again.
  }
}

std::string CrossPromoSystem::GetConfigurationKey() const {
  const std::string_view platform = Engine::Service<Engine::Device>().Platform();
  // Any platform name other than these two takes the fallback format.
  const std::string& format = platform == "Android" ? _settings->AndroidConfigurationKey
                              : platform == "iOS"   ? _settings->IosConfigurationKey
                                                    : _settings->FallbackConfigurationKey;
  SimpleVarReplacer identifier;
  identifier.AddEntry("0", std::string(Engine::Service<Engine::Device>().ApplicationIdentifier()));
  // With the format "configs/{0}.json" and the identifier "com.example.game" the result is
  // "configs/com.example.game.json". The prefix `LocalPathInProvider` is not part of it; that was
  // given to the file client wrapper.
  return identifier.Replace(format);
}

Engine::Task<> CrossPromoSystem::LoadTemplateDependenciesAsync(Engine::CancellationToken token) {
  for (const Engine::Ref<TemplateProvider>& provider : _settings->ProvidersToPreload()) {
    // The returned bool is ignored, so a bundle that is not there does not hold up the next one.
    // An exception does end the loop and reaches the caller.
    if (provider) co_await provider->FetchRequiredDependenciesAsync(*_client, token);
  }
}

Engine::Task<> CrossPromoSystem::UpdateConfiguration() {
  // A build without a data server promotes nothing, and that is no fault.
  if (!_hasDataServer) {
    // Without a configuration no variant can be named, so the first corner banner is used.
    _cornerTemplate = _settings->DefaultCornerBanner();
    _cornerBannerSystem->SetProvider(_cornerTemplate);
    Engine::Log::Info("No data server is set for the promotions");
    co_return;
  }
  // Only an unreachable internet leads to another round, which repeats every step. Success and
  // other errors leave the loop.
  while (true) {
    try {
      // Started before the table is requested, so that the two downloads overlap.
      const Engine::Task<> dependencies = LoadTemplateDependenciesAsync({});
      std::exception_ptr failure;
      try {
        _identifierShortner = co_await Services::LoadObjectFromJsonAsync<BundleIdentifierShortner>(
            _client.get(), _settings->IdentifierShortnerKey);
      } catch (...) {
        // Kept for later because C++ does not allow `co_await` inside a catch block.
        failure = std::current_exception();
      }
      // Awaited even when the table failed, so that its own failure is not left unseen.
      co_await dependencies;
      // Reached only when the dependencies succeeded. If both failed, the handlers below see the
      // failure of the dependencies, not this one.
      if (failure) std::rethrow_exception(failure);
      const auto configuration = co_await _tracker->UpdateConfigAsync(GetConfigurationKey(), {});
      const auto* variant =
          configuration ? TryGetProperty<StringDynamicProperty>(*configuration, _settings->CornerVariantPropertyKey)
                        : nullptr;
      // With corner banners "round" and "square", the value "square" picks the second; an unknown
      // value such as "star", or no property at all, leaves the first as the default.
      const auto chosen = variant ? _settings->TryGetCornerBannerProvider(variant->Value) : nullptr;
      _cornerTemplate = chosen ? chosen : _settings->DefaultCornerBanner();
      _cornerBannerSystem->SetProvider(_cornerTemplate);
      co_return;
    } catch (const Services::InternetNotReachableException&) {
      Engine::Log::Warning("Internet not reachable!");
    } catch (const Engine::Cancelled&) {
      throw;
    } catch (const std::exception& error) {
      Engine::Log::Error("{}", error.what());
      // The task ends normally here, so whoever awaits `ConfigurationUpdate` cannot tell from it
      // that the configuration arrived; the tracker has to be asked.
      co_return;
    }
    // The wait stands after the try block, as a catch block cannot contain `co_await`.
    co_await Engine::Milliseconds(RetryMilliseconds);
  }
}

void CrossPromoSystem::ListenGameClick(std::shared_ptr<const GamesGroup> group, ResolvedGameInfo game,
                                       Customizer customizer) {
  ClickAsync(std::move(group), std::move(game), std::move(customizer));
}

// The parameters are taken by value so that they live in the coroutine's frame: the gate may be
// answered long after the view's callback has returned and its references have ended.
Engine::Task<> CrossPromoSystem::ClickAsync(std::shared_ptr<const GamesGroup> group, ResolvedGameInfo game,
                                            Customizer customizer) {
  // An installed game opens straight away, without the parental gate.
  if (TryOpenApp(*game.Info)) co_return;
  const auto* gate = TryGetProperty<BooleanDynamicProperty>(*group, _settings->UseParentalGateKey);
  // A group without the property still gets the gate; only an explicit false skips it.
  if (!gate || gate->Value) {
    // One gate at a time: a further tap is dropped while the first is unanswered.
    if (_gateShown && !_gateShown->IsDone()) co_return;
    _gateShown = _parentalGate();
    // Awaits its own copy of the task, while `_gateShown` stays in place for `GiveUpParentalGate`
    // and for the check above.
    if (!co_await Engine::Task<bool>(*_gateShown)) co_return;
  }
  // Read after the gate, so the redirect gets the configuration as it is now. The local pointer
  // keeps it alive during the call; with none, the tap ends here.
  const auto configuration = _tracker->Configuration();
  if (!configuration) co_return;
  _redirectHandler->Redirect(*configuration, *group, game, customizer);
}

bool CrossPromoSystem::GiveUpParentalGate() {
  // Asked first, because `Instance` would otherwise make the whole system just to find no gate.
  if (!Exists()) return false;
  CrossPromoSystem& system = Instance();
  if (!system._gateShown || system._gateShown->IsDone()) return false;
  system._parentalViewSystem->Dispose(true);
  return true;
}

void CrossPromoSystem::OpenPromotionScreen() {
  // `ShowAsync` would join a show in progress, so without this test each extra tap would add
  // another waiter.
  if (!_promotionScreenSystem->IsVisible()) ShowPromotionScreenAsync();
}

Engine::Task<> CrossPromoSystem::ShowPromotionScreenAsync() {
  try {
    co_await _promotionScreenSystem->ShowAsync();
  } catch (const std::exception&) {
    // Already logged by the screen's system; the next tap tries again.
  }
}

void CrossPromoSystem::ListenImpression(const GamesGroup& group, const GameInfo& game, const Customizer& customizer) {
  // Handed over as a plain pointer because there may be no configuration yet, so a handler has to
  // accept null.
  _redirectHandler->Impression(_tracker->Configuration().get(), group, game, customizer);
}

}  // namespace CrossPromo
