/*
 * Exercises the ad system from its priority list to the loaders that request ads, then the helpers
 * for digests, main-thread dispatch and the example buttons. Install tests put their settings in
 * place first, run the install and read the outcome from the AdSystem singleton. A scripted file
 * client and a scripted ad let a test decide what a download or a load request answers.
 */
#include <fstream>
#include <thread>

#include "engine/ui/controls.h"
#include "services/ads/ad_config.h"
#include "services/ads/ad_utilities.h"
#include "services/ads/ads_test.h"
#include "services/ads/networks/network_ad.h"

namespace Testing {
namespace {

using namespace Ads::Core;
using testing::ElementsAre;
using State = AdSystem::InitializeState;

std::vector<std::string> Installed() {
  std::vector<std::string> names;
  for (const auto& ad : AdSystem::Instance().RewardedAds.All()) names.push_back(ad->NetworkName);
  return names;
}

using Installing = AdsTest;

TEST_F(Installing, FollowsThePriorityListAndFallsBackAlongIt) {
  // Priority 1 goes ahead of 3. The network listed twice stays out: its first entry does not
  // enable it, and the enabled duplicate does not make up for that.
  ListNetworks(
      "{priority: 3, network: ironsource, enabled: true}, {priority: 1, network: kidoz, enabled: true},"
      "{network: super_awesome_ads}, {network: super_awesome_ads, enabled: true}");
  std::vector<std::string> announced;
  AdSystem::Instance().RewardedAds.AvailableChanged.Subscribe(
      [&](IRewardedAd* ad) { announced.push_back(ad ? ad->NetworkName : "none"); });
  Await(AdSystem::Install());
  EXPECT_THAT(Installed(), ElementsAre("kidoz", "ironsource"));
  Wait(1);
  Reload();
  // ironsource has an ad ready first and is announced although it ranks second; kidoz takes over
  // once its own ad has loaded.
  EXPECT_THAT(announced, ElementsAre("ironsource", "kidoz"));
}

TEST_F(Installing, EndsInAStateThatSaysWhyThereAreNoAds) {
  const struct {
    const char* entries;
    State state;
    const char* error;
  } cases[] = {{"", State::NoActiveNetworks, nullptr},
               {"{network: mock, enabled: true}", State::NoSdks, "No valid ad systems!"},
               {"{network: super_awesome_ads, enabled: true}", State::NoSdks, "No valid ad systems!"},
               {"{network: ironsource, enabled: true}, {priority: 1, network: kidoz, enabled: true}", State::Failed,
                "Failed to load KidozAdsConfig make sure its in resources with name KidozAdsConfiguration !"}};
  // Leaves the kidoz configuration unusable for the last case, where one network's failure ends
  // the whole install with no rewarded provider, although ironsource is enabled too.
  AddSettings("KidozAdsConfiguration: {AdKeyConfig: {}}");
  for (const auto& [entries, state, error] : cases) {
    Restart();
    // At this API level super_awesome_ads yields no SDK, while with the default level another test
    // here installs it.
    Engine::Service<Helper::Android>().apiLevel = 25;
    ListNetworks(entries);
    Await(AdSystem::Install());
    Wait(1);
    EXPECT_EQ(AdSystem::Instance().InitState(), state) << entries;
    EXPECT_FALSE(AdsCaller::HasRewardedAdProvider()) << entries;
    if (error) EXPECT_TRUE(TakeError(error)) << entries;
  }
}

TEST_F(Installing, GoesOnPastAnSdkThatNeverStarts) {
  Publisher.Sdk().starts = false;
  Await(AdSystem::Install());
  // kidoz keeps its place: the install gives up waiting for its start but does not drop it.
  EXPECT_THAT(Installed(), ElementsAre("ironsource", "kidoz", "super_awesome_ads"));
}

TEST_F(Installing, KeepsWhatItHasWhenCancelled) {
  Publisher.Sdk().starts = false;
  AdSystem::Installers installers;
  for (const auto& declaration : AdSystem::Declarations()) installers.push_back(declaration.create());
  const Engine::CancellationSource cancellation;
  cancellation.CancelAfter(1);
  EXPECT_FALSE(Await(AdSystem::Instance().InitializeAsync(std::move(installers), cancellation.Token()), 2));
  EXPECT_EQ(AdSystem::Instance().InitState(), State::Canceled);
  // The network that was set up before the wait on kidoz stays installed after the cancellation.
  EXPECT_EQ(Installed().size(), 1u);
}

/// Has whatever `serve` says under every key.
class OneFileClient : public Services::ScriptableFileClient {
 public:
  using Path = std::optional<std::filesystem::path>;
  using Token = Engine::CancellationToken;

  std::function<Path()> serve;

  // As a coroutine it stores an exception from serve in the task, so the error surfaces where the
  // task is awaited.
  Engine::Task<Path> GetFileAsync(Services::GetFileParameters, Token) override { co_return serve(); }
  Engine::Task<> InitializeAsync(bool, Token) override { return {}; }
  Engine::Task<bool> ProcessFile(std::string, Services::PreprocessDelegate, Token) override { return {}; }
  Engine::Task<Services::FileState> GetFileState(std::string, Token) override { return {}; }
  Engine::Task<std::vector<std::string>> ListFilesAsync(std::string, Token) override { return {}; }
  Engine::Task<> DeleteCache() override { return {}; }
};

TEST_F(Installing, PrefersThePublishedListToItsOwn) {
  using Path = OneFileClient::Path;
  const auto file = [this](const char* text) {
    return [=, this]() -> Path {
      std::ofstream(DataDir() / "list.json") << text;
      return DataDir() / "list.json";
    };
  };
  // Three is the length of the built-in list. A published empty list is a valid answer and gives
  // 0, whereas an unreadable file, no file or an exception falls back to the three. Being offline
  // is the one fallback with no error to expect.
  const struct {
    std::function<Path()> serve;
    std::size_t entries;
    std::vector<const char*> errors;
  } cases[] = {{file(R"({"config": [{"network": "kidoz", "enabled": true}]})"), 1, {}},
               {file(R"({"config": []})"), 0, {}},
               {file("<html>"), 3, {"Failed to parse json at location:Ads/com.pelkar.vostrel.json", "No ads conf"}},
               {[] { return Path(); }, 3, {"No ads configuration found"}},
               {[]() -> Path { throw Services::InternetNotReachableException(); }, 3, {}},
               {[]() -> Path { throw std::runtime_error("timed out"); }, 3, {"timed out"}}};

  const auto client = Engine::Assets::Create<OneFileClient>();
  const auto config = Engine::Assets::Load<Ads::Config::AdServerConfig>("AdServerConfig");
  config->WebFileClientRelease = client;
  for (const auto& [serve, entries, errors] : cases) {
    // The same config is initialized again for each case, so the fallback after the empty list
    // must bring back three entries and not keep the previous 0.
    client->serve = serve;
    EXPECT_EQ(Await(config->InitializeAsync()).config.size(), entries);
    for (const char* error : errors) EXPECT_TRUE(TakeError(error)) << error;
  }
}

class ScriptedAd : public NetworkAd<IInterstitialAd> {
 public:
  ScriptedAd() : NetworkAd({"ScriptedAd", "", ""}) { SetEnabled(true); }

  /// Absent: the SDK throws.
  std::optional<AdLoadState> answer = AdLoadState::FailedToLoad;
  int requests = 0;

  using NetworkAd::SetLoadState;
  Engine::Task<bool> ShowAsync() override { return {}; }

 private:
  void StartLoading() override {
    ++requests;
    if (!answer) throw std::runtime_error("broken");
    SetLoadState(*answer);
  }
};

TEST_F(Installing, LoadersPaceTheirRequestsInRealTime) {
  const auto ad = std::make_shared<ScriptedAd>();
  const auto secondsToRequest = [&] {
    const float start = Engine::Time::UnscaledNow();
    const int before = ad->requests;
    EXPECT_TRUE(StepUntil([&] { return ad->requests > before; }, 200));
    return Engine::Time::UnscaledNow() - start;
  };
  // Game time stands still from here, so the loaders can make progress only on the unscaled clock.
  Engine::Time::SetScale(0);
  Custom::LoadAdSystem::Initialize({ad});
  // Accepts 49.9 to 55.1, a wide range for the first delay; the later waits must come within 0.2
  // of theirs.
  EXPECT_NEAR(secondsToRequest(), 52.5, 2.6);

  ad->answer.reset();
  // The first request failed, which gives a wait of 60; the second throws, and after this second
  // failure in a row the wait is 120.
  EXPECT_NEAR(secondsToRequest(), 60, 0.2);
  EXPECT_TRUE(TakeError("Exception during RequestAsync for ad ScriptedAd"));
  ad->answer = AdLoadState::Loaded;
  EXPECT_NEAR(secondsToRequest(), 120, 0.2);

  Wait(70);
  EXPECT_EQ(ad->requests, 3);
  ad->SetLoadState(AdLoadState::None);
  EXPECT_LT(secondsToRequest(), 0.1);

  SetOnline(false);
  ad->SetLoadState(AdLoadState::None);
  Wait(10);
  SetOnline(true);
  // Going online neither restarts nor cuts short the wait: 10 of its 60 have passed, so 50 remain.
  EXPECT_NEAR(secondsToRequest(), 50, 0.2);
}

using AdUtilities = AdsTest;

TEST_F(AdUtilities, DigestTextsOfAnyLength) {
  std::string digits;
  for (int i = 0; i < 8; ++i) digits += "1234567890";
  EXPECT_EQ(Helper::AdsHelper::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Helper::AdsHelper::Md5Sum(digits), "57edf4a22be3c955ac49da2e2107b67a");
  // Three characters of 3 bytes plus 47 make 56 bytes, where the padding and the 8-byte length no
  // longer fit in the first 64-byte block.
  EXPECT_EQ(Helper::AdsHelper::Md5Sum("たまご" + std::string(47, 'a')), "123fd06e53154458eaa9683b1aabfa20");
}

TEST_F(AdUtilities, DispatchInOrderEvenWhileTheGameIsPaused) {
  std::string order;
  GetRuntime().On(Engine::Phase::Tweens).Subscribe([&] { order += "|"; });
  {
    const GamePauser pause;
    std::thread([&] {
      Services::Dispatcher::RunOnMainThread([&] {
        order += "a";
        Services::Dispatcher::RunOnMainThread([&] { order += "c"; });
      });
      Services::Dispatcher::RunOnMainThread([&] { order += "b"; });
    }).join();
    // The thread has been joined, so a and b are both queued before this step. c is queued while
    // the queue is being run and waits for the next step; no | appears because the paused game
    // skips its tweens.
    Step();
    EXPECT_EQ(order, "ab");
    EXPECT_EQ(Engine::Time::Now(), 0);
  }
  Step();
  EXPECT_EQ(order, "abc|");
  EXPECT_GT(Engine::Time::Now(), 0);
}

TEST_F(AdUtilities, TheExampleButtonsFollowWhatCanBeShown) {
  Load(R"(
    - name: Examples
      Canvas: {}
      AdsUseExamples: {_showRewardedAdButton: Video, _showInterstitialButton: Full, _showBannerButton: Show, _hideBannerButton: Hide}
      children: [{name: Video, Button: {}}, {name: Full, Button: {}}, {name: Show, Button: {}}, {name: Hide, Button: {}}])",
       "Examples");
  Step();
  EXPECT_FALSE(Get<Engine::Button>("Video").Interactable());
  Start(Mediation);
  EXPECT_TRUE(Get<Engine::Button>("Video").Interactable());

  Get<Engine::Button>("Show").onClick.Raise();
  EXPECT_TRUE(Mediation.Sdk().IsBannerVisible());
  Get<Engine::Button>("Hide").onClick.Raise();
  EXPECT_FALSE(Mediation.Sdk().IsBannerVisible());

  Get<Engine::Button>("Video").onClick.Raise();
  EXPECT_FALSE(Find("Video").ActiveSelf());
  Wait(4);
  EXPECT_TRUE(Find("Video").ActiveSelf());
}

}  // namespace
}  // namespace Testing
