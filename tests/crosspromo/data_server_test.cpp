/*
 * Runs the promotions from end to end: a server on loopback hands out a folder of documents, the
 * web client downloads them, and a tap ends in a recorded address. The constructor fills the
 * folder and starts serving before it adds the settings, since these contain the server's address.
 * The server's mood or the device's network is set before a test first asks for the
 * `CrossPromoSystem`, because the update is under way from then on.
 */
#include "data-server/data_server.h"
#include "crosspromo/system.h"
#include "engine/platform/device.h"
#include "services/waiting_test.h"

namespace CrossPromo {
namespace {

namespace fs = std::filesystem;
using Mood = Services::DataServer::Mood;

/// The promotions against a data server on loopback, through the game's own web client.
class OverTheNetwork : public Testing::WaitingTest {
 protected:
  OverTheNetwork() {
    Put("CrossPromo/CrossPromo/BundleIdentifierShortner.json",
        R"({"_entries": [{"ShortIdentifier": "k3", "BundleIdentifier": "com.maker.cats"}]})");
    Put("CrossPromo/Configs/com.pelkar.vostrel.json", R"({"PublicName": "Vostrel",
      "StringOptions": [{"Key": "click_url", "Value": "market://details?id={TARGET_IDENTIFIER}"}],
      "Groups": [{"GroupKey": "corner", "BooleanOptions": [{"Key": "parental_gate", "Value": false}],
                  "Items": [{"GameInfoKey": "Games/cats.json"}]}]})");
    Put("CrossPromo/Games/cats.json", R"({"BundleIdentifier": "com.maker.cats", "PublicName": "Cats"})");
    Put("CrossPromo/Bundles/gate", "VBUNDLE1 damaged on the way");
    server.ServeFolder(folder);
    // The doubled braces leave {0} in FallbackConfigurationKey, which the system later fills with
    // the game's identifier to get Configs/com.pelkar.vostrel.json.
    AddSettings(fmt::format(R"(
      Web: {{ScriptableWebFileClient: {{_configFileUrl: "{}", _cacheSubfolder: Web}}}}
      Gate: {{CrossPromo.TemplateProvider: {{_fallbackSetup: {{BundleFileKey: Bundles/gate, NameInBundle: gate,
                                                              ResourcesKey: crosspromo/gate}}}}}}
      CrossPromoSettings:
        CrossPromoSettings: {{FileClient: Web, DevelopmentClient: Web, ParentalGateProvider: Gate,
                             PromotionScreenProvider: PromotionScreenView,
                             FallbackConfigurationKey: "Configs/{{0}}.json"}})",
                            server.Url("config")));
    AddFile("templates/crosspromo/gate.yaml", "{name: Built-in gate}");
    Engine::Service<Engine::Device>().UrlOpened.Subscribe([this](const std::string& url) { opened.push_back(url); });
  }

  void Put(const std::string& key, std::string_view bytes) { Engine::Files::Write(folder / key, bytes); }

  const fs::path folder = DataDir() / "server";
  Services::DataServer server;
  std::vector<std::string> opened;
};

TEST_F(OverTheNetwork, TheConfigurationArrivesAndATapOpensTheStore) {
  CrossPromoSystem& system = CrossPromoSystem::Instance();
  Await(system.ConfigurationUpdate());
  ASSERT_TRUE(system.Tracker().Configuration());
  ASSERT_TRUE(system.IdentifierShortner());
  const auto configuration = system.Tracker().Configuration();
  // Points at the group but shares ownership of the whole configuration, so the group stays valid
  // for as long as the pointer is held.
  const std::shared_ptr<const GamesGroup> group(configuration, &configuration->Groups.at(0));
  const auto games = Await(LoadInfosAsync(group->Items, system.FileClient(), {}));
  // The group switches parental_gate off, so the tap goes to the store without a question. The
  // game's identifier replaces {TARGET_IDENTIFIER} in click_url.
  system.ListenGameClick(group, games.at(0), Customizer{"title", {}, {}});
  EXPECT_TRUE(Eventually([&] { return !opened.empty(); }));
  EXPECT_EQ(opened.at(0), "market://details?id=com.maker.cats");

  // The gate's bundle came damaged: its built-in copy stands in.
  const auto gate = Await(system.Settings().ParentalGateProvider->LoadTemplateAsync(system.FileClient(), {}));
  EXPECT_EQ(gate->Name(), "Built-in gate");
  EXPECT_TRUE(TakeError("Could not open the bundle Bundles/gate"));
}

TEST_F(OverTheNetwork, AMissingConfigurationShowsNothingAndBreaksNothing) {
  server.mood = Mood::Missing;
  CrossPromoSystem& system = CrossPromoSystem::Instance();
  // The update finishes even when its documents are missing; the failure shows in the log and in
  // the empty results below.
  Await(system.ConfigurationUpdate());
  EXPECT_FALSE(system.Tracker().Configuration());
  EXPECT_FALSE(system.IdentifierShortner());
  EXPECT_TRUE(TakeError("Failed to get cross promo config Configs/com.pelkar.vostrel.json"));
  EXPECT_TRUE(TakeError("was answered with status 404"));
}

TEST_F(OverTheNetwork, OfflineTheUpdateWaitsForTheNetwork) {
  Engine::Service<Engine::Device>().SetReachable(false);
  CrossPromoSystem& system = CrossPromoSystem::Instance();
  Wait(5);
  // Two messages or more show that the update keeps trying instead of giving up after the first
  // look.
  EXPECT_GE(CountLogged("Internet not reachable!"), 2);
  EXPECT_FALSE(system.ConfigurationUpdate().IsDone());
  Engine::Service<Engine::Device>().SetReachable(true);
  // Nothing asks for the update again: the one that was waiting goes on by itself once the network
  // is back.
  Await(system.ConfigurationUpdate());
  EXPECT_TRUE(system.Tracker().Configuration());
}

}  // namespace
}  // namespace CrossPromo
