/*
 * Ties analytics, promotions, ads and the store to the runtime's signals around the first scene
 * and to the framework's garbage reports. ConnectOutsideServices mostly subscribes handlers that
 * run later, so it has to be called before the runtime starts. PromoteBanner acts at once on the
 * promotions' instance.
 */
#include "app/outside_services.h"

#include <cstdlib>

#include "crosspromo/system.h"
#include "engine/platform/device.h"
#include "framework/rooms/garbage.h"
#include "services/ads/cooldown_interstitial_ads_handler.h"
#include "services/ads/networks/iron_source_ads.h"
#include "services/analytics/firebase_initializer.h"
#include "services/fileservice/action_queue_runner.h"
#include "services/store/app_store.h"

namespace App {
namespace {

using Framework::Core::AnalyticsSender;
using Framework::Core::GarbageItem;
using Services::AdsCaller;

// Each handler looks up its receiver when the report comes, not when it subscribes, and drops the
// report if there is none. Garbage can so be collected with analytics or ads absent.
void ConnectGarbage(Framework::Core::GarbageReports& reports) {
  reports.CoinEarned.Subscribe([](GarbageItem& item) {
    using Words = Framework::Core::CurrencyChangedAnalyticsEventHelper;
    if (const auto event = item.currencyChangedAnalytics.As<CasualFirebase::GenericEvent>()) {
      event->SendEvent(Words::CurrencyType::Coin, Words::CurrencyEarnedSourceType::Garbage, "", item.GetType().Name(),
                       GarbageItem::CoinsPerGarbageItem);
    }
  });
  reports.CoinsGathered.Subscribe([](int coins) {
    if (const auto sender = AnalyticsSender::Instance()) {
      sender->SendIncreasedCoinsEvent(AnalyticsSender::CurrencyEarnedSourceType::Garbage, coins);
    }
  });
  reports.InterstitialWanted.Subscribe([](GarbageItem& item) {
    if (const auto gate = Services::CooldownInterstitialAdsHandler::Instance()) {
      gate->ShowInterstitialAd(AdsCaller::WatchAdType::AnnoyUserAds, AdsCaller::ForcedAdReason,
                               AdsCaller::InterstitialType::CollectGarbage, item.GetType().Name());
    }
  });
}

}  // namespace

void ConnectOutsideServices(Engine::Runtime& runtime) {
  runtime.BeforeFirstScene.Subscribe([] { CasualFirebase::FirebaseInitializer::InitializeSystem(); });
  CrossPromoEventsHandler::ConnectTo(runtime);
  // The shipped game names no data server, so it promotes nothing; a test server can be named at launch.
  if (const char* url = std::getenv("VOSTREL_DATA_SERVER"); url && *url) {
    // The lambda keeps its own copy of the text, because it runs after this function has returned
    // and the pointer from getenv can be invalidated by a later change of the environment.
    runtime.BeforeFirstScene.Subscribe([url = std::string(url)] { CrossPromo::CrossPromoSystem::UseDataServer(url); });
    // And a banner that no scene shows, to try what it opens.
    if (const char* banner = std::getenv("VOSTREL_PROMOTE"); banner && *banner) {
      // Comes after the first scene, while the server is named before it, so the promotions know
      // their server by the time the banner is asked for.
      runtime.AfterFirstScene.Subscribe([banner = std::string(banner)] {
        if (!PromoteBanner(banner, true)) Engine::Log::Warning("There is no banner {} to put up", banner);
      });
    }
  }
  runtime.AfterFirstScene.Subscribe([] { Ads::Core::IronSourceUtilBehaviour::Create(); });
  runtime.AfterFirstScene.Subscribe(&Services::ActionQueueRunner::InitializeOnLoad);
  ConnectGarbage(Engine::Service<Framework::Core::GarbageReports>());
  // No store app runs here: the stand-in notes the pages that would have opened.
  Engine::Service<Engine::Device>().UrlOpened.Subscribe([](const std::string& url) {
    // Only a LocalStore can note the page. With another store the cast gives null and the address
    // is ignored.
    if (auto* store = dynamic_cast<Services::LocalStore*>(&Services::IAppStore::Current())) store->RecordOpenedUrl(url);
  });
}

bool PromoteBanner(std::string_view banner, bool show) {
  auto& promotions = CrossPromo::CrossPromoSystem::Instance();
  if (banner == "vertical") {
    promotions.VerticalBannerSystem().SetShow(show);
    return true;
  }
  // Only where the settings give one.
  if (auto* carousel = promotions.CarouselBannerSystem(); banner == "carousel" && carousel) {
    // Reached only with a carousel present; without one the name "carousel" falls through to
    // false, like an unknown name.
    carousel->SetShow(show);
    return true;
  }
  return false;
}

}  // namespace App
