/*
 * Follows a promotion from its configuration to a tap and its traces: the store link or sibling
 * app that opens, the install record left on disk, and the analytics events. The fixture serves
 * one configuration with a gated group and an ungated one. Start sets the handler type, subscribes
 * to analytics and waits for the configuration, and Group, Game and Corner supply the arguments of
 * a tap or impression. Opened links and logged events collect in two lists, so tests that restart
 * within a loop clear what they compare. Later tests cover batched impressions, sibling records,
 * going offline and starting without a server.
 */
#include "crosspromo/system.h"

#include "crosspromo/served_files.h"

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/reflect/json.h"
#include "services/analytics/firebase_initializer.h"
#include "services/analytics/local_analytics.h"
#include "services/fileservice/action_queue_runner.h"
#include "services/fileservice/local_file_services.h"

namespace CrossPromo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view Self = "com.pelkar.vostrel";
constexpr std::string_view Cats = "com.maker.cats";

class Promotions : public Testing::WaitingTest {
 protected:
  Promotions() {
    AddSettings(R"(
      Served: {CrossPromo.ServedFiles: {}}
      CrossPromoSettings:
        CrossPromoSettings: {FileClient: Served, DevelopmentClient: Served, FallbackConfigurationKey: "Configs/{0}.json",
                             PromotionScreenProvider: PromotionScreenView})");
    Services::ActionQueueRunner::InitializeOnLoad();
    // Both apps get a folder: records are written to this app's and, for incoming installs, read
    // from the sibling's.
    for (std::string_view app : {Self, Cats}) fs::create_directories(Services::LocalFileServices::FolderOf(app.data()));
    // The table's key is asked under the promotions' folder like every other.
    Serve("CrossPromo/CrossPromo/BundleIdentifierShortner.json",
          R"({"_entries": [{"ShortIdentifier": "k3", "BundleIdentifier": "com.maker.cats"},
                           {"ShortIdentifier": "Zp", "BundleIdentifier": "com.maker.dogs"}]})");
    // The first group has no parental_gate option and so asks for the gate; the second turns it
    // off, which lets most tap tests go straight through.
    Serve("CrossPromo/Configs/com.pelkar.vostrel.json", R"({
      "PublicName": "Vostrel",
      "StringOptions": [{"Key": "click_url", "Value": "https://shop.example/{TARGET_IDENTIFIER}?from={APPLICATION_IDENTIFIER_URL_SAFE}&at={SENDER}&v={VARIANT}"}],
      "Groups": [{"GroupKey": "corner", "Items": [{"GameInfoKey": "Games/cats.json"}]},
                 {"GroupKey": "open", "BooleanOptions": [{"Key": "parental_gate", "Value": false}],
                  "Items": [{"GameInfoKey": "Games/cats.json"}]}]})");
    // The game's own options can fill placeholders in the link, as {VARIANT} does here. {SENDER}
    // is listed too, to show that a document cannot replace the real placement.
    Serve("CrossPromo/Games/cats.json", R"({"BundleIdentifier": "com.maker.cats", "PublicName": "Cats",
      "StringOptions": [{"Key": "{VARIANT}", "Value": "blue"}, {"Key": "{SENDER}", "Value": "forged"}]})");
    Engine::Service<Engine::Device>().UrlOpened.Subscribe([this](const std::string& url) { opened.push_back(url); });
  }

  void Serve(const std::string& key, std::string_view text) { Engine::Files::Write(DataDir() / "served" / key, text); }
  ServedFiles& Client() { return *Engine::Assets::Load<ServedFiles>("Served"); }

  void StartAnalytics() {
    Engine::Assets::Load<Services::LocalAnalytics>("LocalAnalytics")
        ->EventLogged.Subscribe([this](const std::string& name, Services::AnalyticsParameters parameters) {
          // The played time differs from run to run and would make the event lines impossible to
          // compare.
          std::erase_if(parameters, [](const auto& parameter) { return parameter.name == "time_played"; });
          events.push_back(Services::LocalAnalytics::Format(name, parameters));
        });
    Await(CasualFirebase::FirebaseInitializer::InitializeSystem());
  }

  /// The system with the app's handler, its configuration in.
  CrossPromoSystem& Start() {
    // Set ahead of the first use of the system here, so that the handler in place is the app's
    // own.
    CrossPromoSystem::SetRedirectHandlerType<CrossPromoEventsHandler>();
    StartAnalytics();
    CrossPromoSystem& system = CrossPromoSystem::Instance();
    Await(system.ConfigurationUpdate());
    return system;
  }

  std::shared_ptr<const GamesGroup> Group(CrossPromoSystem& system, int index) {
    const auto configuration = system.Tracker().Configuration();
    // The pointer shares ownership of the whole configuration while pointing at one group inside
    // it, so the group stays valid even if the tracker takes a newer configuration. An index out
    // of range throws.
    return {configuration, &configuration->Groups.at(index)};
  }
  ResolvedGameInfo Game(CrossPromoSystem& system, std::shared_ptr<const GamesGroup> group) {
    return Await(LoadInfosAsync(group->Items, system.FileClient(), {})).at(0);
  }
  // A placement two levels deep: the title screen with a theme choice not marked for reporting,
  // and inside it the corner banner with an icon choice at index 2 that is marked.
  static Customizer Corner() {
    auto banner = std::make_shared<Customizer>(Customizer{"cornerbanner", {{"corner_icon", "cat", 2, true}}, {}});
    return {"title", {{"theme", "dark", 1, false}}, banner};
  }

  // A record lies in the sending app's folder and is named after the target, so the target can
  // look for its own name in its siblings' folders.
  fs::path Record() const {
    return Services::LocalFileServices::FolderOf(Self.data()) / "CrossPromoInstallTracker" / "com.maker.cats.json";
  }

  std::vector<std::string> opened, events;
};

TEST_F(Promotions, TheTrackerHandsEachGroupToItsSubscribersAndAMissingDocumentChangesNothing) {
  Services::FileClientWrapper client(&Client(), "CrossPromo/");
  CrossPromoConfigTracker tracker(client);
  std::vector<std::string> seen;
  tracker.SubscribeGroupChange([&](const auto& group) { seen.push_back(group->Items.at(0).GameInfoKey); }, "open");
  // A document that cannot be found is an answer of false and a logged error, not an exception,
  // and subscribers are left alone.
  EXPECT_FALSE(Await(tracker.UpdateConfigAsync("Configs/none.json", {})));
  EXPECT_TRUE(TakeError("Failed to get cross promo config Configs/none.json"));
  EXPECT_THAT(seen, IsEmpty());

  ASSERT_TRUE(Await(tracker.UpdateConfigAsync("Configs/com.pelkar.vostrel.json", {})));
  EXPECT_THAT(seen, ElementsAre("Games/cats.json"));
  tracker.SubscribeGroupChange([&](const auto& group) { seen.push_back(group->GroupKey); }, "open");
  // A subscriber that comes after the configuration is called at once with the present group, and
  // the earlier one is not called again.
  EXPECT_THAT(seen, ElementsAre("Games/cats.json", "open"));
  EXPECT_THROW(tracker.SubscribeGroupChange(nullptr, "open"), Engine::ArgumentNull);

  const std::vector<GameInfoReference> missing = {Engine::Json::Read<GameInfoReference>(R"({"GameInfoKey": "x"})")};
  EXPECT_THROW(Await(LoadInfosAsync(missing, client, {})), std::runtime_error);

  // Offline every document fails; the first failure is the answer, and none of the others goes unseen as an error.
  Client().offline = true;
  const std::vector<GameInfoReference> several(3, Engine::Json::Read<GameInfoReference>(R"({"GameInfoKey": "y"})"));
  EXPECT_THROW(Await(LoadInfosAsync(several, client, {})), Services::InternetNotReachableException);
  // Lets the remaining failures come in, since one that nobody observed would only show up in
  // later frames.
  Step(3);
}

TEST_F(Promotions, AViewNamesTheFirstOptionItsGroupLacks) {
  const auto group = Engine::Json::Read<GamesGroup>(R"({"BooleanOptions": [{"Key": "enabled", "Value": true}],
    "AssetOptions": [{"Key": "web_icon", "Value": "web.png"}]})");
  RequiredPropertiesList list;
  // An untyped requirement is met by an option of any kind; a typed one needs that very kind.
  list.AddUntyped("enabled").Add<TextureAssetDynamicProperty>("web_icon");
  EXPECT_FALSE(list.FindMissing(group));
  list.Add<StringDynamicProperty>("enabled");
  // The option exists, but as a boolean, so the requirement for a text counts as missing.
  EXPECT_EQ(list.FindMissing(group)->key, "enabled");
  EXPECT_EQ(RequiredPropertiesList().AddUntyped("parental_gate").FindMissing(group)->key, "parental_gate");
}

TEST_F(Promotions, ACustomizerNamesItsPathAndItsChoices) {
  const Customizer corner = Corner();
  EXPECT_EQ(corner.FullPath(), "title.cornerbanner");
  const auto full = corner.GetFullCustomizations();
  ASSERT_EQ(full.size(), 2u);
  EXPECT_EQ(full[1].Path, "title.cornerbanner");
  EXPECT_EQ(GetABIndex(full, "title.cornerbanner"), 2);
  // The theme's last field is false, so "title" has no index to report and gives -1, as a path
  // without choices would.
  EXPECT_EQ(GetABIndex(full, "title"), -1);
}

TEST_F(Promotions, ATapLeavesTheInstallRecordOpensTheStoreAndIsReported) {
  CrossPromoSystem& system = Start();
  const auto group = Group(system, 1);
  // The sibling's folder exists, but this test provides no sibling handler, so the game does not
  // count as installed and the tap goes on to the store.
  system.ListenGameClick(group, Game(system, group), Corner());
  ASSERT_TRUE(Eventually([&] { return !opened.empty(); }));
  // The target's identifier goes in whole, this app's without its dots, the placement as the full
  // path, and {VARIANT} from the game document. The "forged" sender does not appear.
  EXPECT_THAT(opened,
              ElementsAre("https://shop.example/com.maker.cats?from=compelkarvostrel&at=title.cornerbanner&v=blue"));
  const auto record = Engine::Json::Read<Services::InstallTrackEntry>(*Engine::Files::Read(Record()));
  EXPECT_EQ(record.SenderApplication, Self);
  EXPECT_EQ(record.Sender, "title.cornerbanner");
  // The record keeps both choices, the theme included, while the click event below carries only
  // the index of the marked one.
  EXPECT_EQ(record.Customizations.size(), 2u);
  EXPECT_THAT(events, ElementsAre("click target_game=com.maker.cats placement=title.cornerbanner ab=2"));
}

TEST_F(Promotions, AGroupThatAsksForTheGateWaitsForItsAnswer) {
  CrossPromoSystem& system = Start();
  const auto group = Group(system, 0);
  // Without a gate to show, the tap goes nowhere.
  system.ListenGameClick(group, Game(system, group), Corner());
  EXPECT_TRUE(Eventually([&] { return CountLogged("Could not load parental gate prefab!") == 1; }));
  EXPECT_TRUE(TakeError("Could not load parental gate prefab!"));
  Step(5);
  EXPECT_THAT(opened, IsEmpty());

  // Completed by hand, so the gate can stay open while a second tap arrives.
  Engine::TaskSource<bool> answer;
  int asked = 0;
  system.SetParentalGate([&] {
    ++asked;
    return answer.GetTask();
  });
  system.ListenGameClick(group, Game(system, group), Corner());
  system.ListenGameClick(group, Game(system, group), Corner());
  answer.Complete(false);
  Step(5);
  // The second tap came while the gate was still waiting, so it did not ask again.
  EXPECT_EQ(asked, 1);
  EXPECT_THAT(opened, IsEmpty());
  // A completed source cannot answer twice. The gate captured the variable by reference, so the
  // next question gets the task of this new source.
  answer = {};
  system.ListenGameClick(group, Game(system, group), Corner());
  answer.Complete(true);
  EXPECT_TRUE(Eventually([&] { return opened.size() == 1; }));
}

TEST_F(Promotions, AnInstalledAppOpensWithoutGateOrReport) {
  // With this handler the folder made by the fixture is enough for the sibling to count as
  // installed.
  Engine::Runtime::Current().Provide<IAppHandler>(std::make_unique<SiblingAppHandler>());
  CrossPromoSystem& system = Start();
  const auto group = Group(system, 0);
  system.ListenGameClick(group, Game(system, group), Corner());
  Step(5);
  EXPECT_THAT(static_cast<SiblingAppHandler&>(AppHandler()).opened, ElementsAre(Cats));
  EXPECT_THAT(opened, IsEmpty());
  EXPECT_THAT(events, IsEmpty());
  EXPECT_TRUE(IsAppInstalled(*Game(system, group).Info));
  // The desktop handler does not count the same app as installed, although its folder is there.
  EXPECT_FALSE(DesktopAppHandler().IsAppInstalled(std::string(Cats)));
}

TEST_F(Promotions, ImpressionsAreBatchedPerPlacementAndSentSixSecondsLater) {
  CrossPromoSystem& system = Start();
  const auto group = Group(system, 0);
  const auto cats = Game(system, group).Info;
  GameInfo dogs, unknown;
  dogs.BundleIdentifier = "com.maker.dogs";
  unknown.BundleIdentifier = "com.maker.owls";
  // Impressions are sent as short codes, so the table must be in before the first one is listened
  // to.
  ASSERT_TRUE(system.IdentifierShortner());
  system.ListenImpression(*group, *cats, Corner());
  system.ListenImpression(*group, dogs, Corner());
  system.ListenImpression(*group, *cats, Customizer{"promotionscreen", {}, {}});
  system.ListenImpression(*group, unknown, Corner());
  // A game without a short code is logged and left out of the batch; the others still go.
  EXPECT_TRUE(TakeError("Could not get short id for: com.maker.owls !"));
  Wait(5.5f);
  EXPECT_THAT(events, IsEmpty());
  Wait(1);
  // Each entry is the short code and the reported index. The corner banner's marked choice gives 2
  // and both games share one event; the promotion screen's customizer has no choices, so its entry
  // says -1.
  EXPECT_THAT(events, ElementsAre("impression game_list=k3:2;Zp:2 placement=title.cornerbanner",
                                  "impression game_list=k3:-1 placement=promotionscreen"));
}

TEST_F(Promotions, ALongBatchStartsAnotherReportForTheSamePlacement) {
  ImpressionBatcher batcher;
  for (int i = 0; i < 30; ++i) batcher.AddImpression("title", i, "k3");
  const auto& bundles = batcher.IterateImpressions();
  // Ten entries such as "k3:0" with separators take 49 characters, and each later one such as
  // "k3:10" adds 6, so 18 entries make 97 and a nineteenth would pass 100. The remaining twelve
  // take 71 and fit in the second report.
  ASSERT_EQ(bundles.size(), 2u);
  EXPECT_LT(bundles[0].GetTargetString().size(), 100u);
  EXPECT_GT(bundles[0].GetTargetString().size(), 90u);
  EXPECT_EQ(bundles[1].Sender(), "title");
}

TEST_F(Promotions, ARecordLeftByASiblingIsReportedAsAnInstall) {
  const fs::path left =
      Services::LocalFileServices::FolderOf(Cats.data()) / "CrossPromoInstallTracker" / "com.pelkar.vostrel.json";
  Services::InstallTrackEntry entry;
  entry.SenderApplication = Cats;
  entry.TargetApplication = Self;
  entry.Sender = "title.cornerbanner";
  entry.Customizations = {{"title.cornerbanner", "corner_icon", "cat", 3, true}};
  entry.SetTime(Engine::DateTime::Now());
  // The record has to be on disk before the system starts, as the game finds it after being
  // installed from a sibling.
  Engine::Files::Write(left, Engine::Json::Write(entry));
  Start();
  auto* handler = dynamic_cast<DefaultCrossPromoRedirectHandler*>(&CrossPromoSystem::Instance().RedirectHandler());
  Await(handler->InstallCheck());
  EXPECT_THAT(events, ElementsAre("install sender_game=com.maker.cats placement=title.cornerbanner ab=3"));
  // Removing the record after the report keeps the next launch from counting the same install
  // again.
  EXPECT_FALSE(fs::exists(left));
}

TEST_F(Promotions, OfflineTheConfigurationIsRetriedUntilTheNetworkIsBack) {
  Client().offline = true;
  CrossPromoSystem& system = CrossPromoSystem::Instance();
  Wait(4.5f);
  EXPECT_EQ(CountLogged("Internet not reachable!"), 3);
  // Failed attempts leave the tracker empty and do not end the update: the wait below succeeds
  // once a later attempt gets through.
  EXPECT_FALSE(system.Tracker().Configuration());
  Client().offline = false;
  Await(system.ConfigurationUpdate());
  EXPECT_TRUE(system.Tracker().Configuration());
  EXPECT_TRUE(system.IdentifierShortner());
}

}  // namespace
}  // namespace CrossPromo

namespace CrossPromo {
namespace {

TEST_F(Promotions, OnlyWebAndStoreLinksOpen) {
  struct Case {
    const char* template_;
    bool opens;
  };
  const std::string original = *Engine::Files::Read(DataDir() / "served/CrossPromo/Configs/com.pelkar.vostrel.json");
  // The scheme is matched without regard to case, so HTTP opens. A web link with a semicolon and
  // spaces in it is refused despite its scheme, and so is an address without a scheme.
  for (const Case& c : std::vector<Case>{{"https://shop.example/{TARGET_IDENTIFIER}", true},
                                         {"HTTP://shop.example/a", true},
                                         {"market://details?id={TARGET_IDENTIFIER}", true},
                                         {"file:///etc/passwd", false},
                                         {"javascript:alert(1)", false},
                                         {"intent://x#Intent;end", false},
                                         {"https://shop.example/a; rm -rf ~", false},
                                         {"shop.example/a", false}}) {
    Restart();
    opened.clear();
    events.clear();
    // Subscribed anew after the restart; the expected count of exactly one shows that the
    // fixture's earlier subscription no longer hears the device.
    Engine::Service<Engine::Device>().UrlOpened.Subscribe([this](const std::string& url) { opened.push_back(url); });
    std::string configuration = original;
    // Cuts out the whole link, from its start to the closing quote, so the rest of the document
    // stays valid JSON around the new one.
    const std::size_t from = configuration.find("https://shop"), to = configuration.find('"', from);
    configuration.replace(from, to - from, c.template_);
    Serve("CrossPromo/Configs/com.pelkar.vostrel.json", configuration);
    CrossPromoSystem& system = Start();
    const auto group = Group(system, 1);
    system.ListenGameClick(group, Game(system, group), Corner());
    // The click is reported whether or not the link opens, so the event marks the moment when a
    // refusal can be checked as well.
    ASSERT_TRUE(Eventually([&] { return !events.empty(); })) << c.template_;
    EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.template_;
    EXPECT_EQ(TakeError("Not opening a promotion link that is no web or store page"), !c.opens) << c.template_;
  }
}

TEST_F(Promotions, AMalformedIdentifierLeavesNoRecordAnywhere) {
  // The texts pass through C++ and then JSON: four backslashes end as one, and the last name ends
  // in a zero character followed by x. A name without a dot or with an empty part is malformed
  // too.
  for (const char* identifier : {"../../escaped", "com.maker/../../escaped", "com.maker\\\\cats", "..", "cats",
                                 "com..cats", "com.maker.cats\\u0000x"}) {
    Restart();
    events.clear();
    Serve("CrossPromo/Games/cats.json", fmt::format(R"({{"BundleIdentifier": "{}"}})", identifier));
    CrossPromoSystem& system = Start();
    const auto group = Group(system, 1);
    system.ListenGameClick(group, Game(system, group), Corner());
    ASSERT_TRUE(Eventually([&] { return !events.empty(); })) << identifier;
    EXPECT_TRUE(TakeError("Not recording the install of a malformed application identifier")) << identifier;
    (void)TakeError("Not opening a promotion link");  // The one with a control character in it.
    std::vector<fs::path> written;
    // Searches the whole data folder, because a name with parent steps in it could land outside
    // the tracker's own folder.
    for (const auto& entry : fs::recursive_directory_iterator(DataDir())) {
      if (entry.path().extension() == ".json" && entry.path().string().find("escaped") != std::string::npos) {
        written.push_back(entry.path());
      }
    }
    EXPECT_THAT(written, IsEmpty()) << identifier;
    // Even the folder for the records is not created when the only name is refused.
    EXPECT_FALSE(fs::exists(Services::LocalFileServices::FolderOf(Self.data()) / "CrossPromoInstallTracker"))
        << identifier;
  }
  EXPECT_TRUE(IsWellFormedApplicationIdentifier("com.maker_2.cats"));
}

TEST_F(Promotions, TheAppsHandlerIsInPlaceWhenTheFirstSceneLoads) {
  CrossPromoEventsHandler::ConnectTo(GetRuntime());
  // Raised by hand in place of a real start, to show that connecting alone puts the app's handler
  // in place by then.
  GetRuntime().BeforeFirstScene.Raise();
  EXPECT_TRUE(dynamic_cast<CrossPromoEventsHandler*>(&CrossPromoSystem::Instance().RedirectHandler()));
}

}  // namespace
}  // namespace CrossPromo

namespace CrossPromo {
namespace {

// A variant is matched by name against the listed corner banners. "square" gets its own look,
// while "hexagon", which none of them names, falls back to Round, the first in the list.
TEST_F(Promotions, TheConfigurationChoosesTheCornerLookAndTheGateIsFetchedFirst) {
  AddSettings(R"(
    Gate: {CrossPromo.TemplateProvider: {_fallbackSetup: {BundleFileKey: Bundles/gate}}}
    Round: {CrossPromo.TemplateProvider: {}}
    Square: {CrossPromo.TemplateProvider: {}}
    CrossPromoSettings:
      CrossPromoSettings:
        FileClient: Served
        DevelopmentClient: Served
        FallbackConfigurationKey: "Configs/{0}.json"
        ParentalGateProvider: Gate
        PromotionScreenProvider: PromotionScreenView
        CornerVariantPropertyKey: corner_variant
        CornerBanners: [{Variant: round, Provider: Round}, {Variant: square, Provider: Square}])");
  const std::string original = *Engine::Files::Read(DataDir() / "served/CrossPromo/Configs/com.pelkar.vostrel.json");
  for (const auto& [variant, look] :
       std::vector<std::pair<std::string, std::string>>{{"square", "Square"}, {"hexagon", "Round"}, {"", "Round"}}) {
    Restart();
    std::string configuration = original;
    if (!variant.empty()) {
      // The length of 18 covers the key, colon and opening bracket, so the new option becomes the
      // first in the list; its trailing comma is needed because click_url follows it.
      configuration.replace(configuration.find("\"StringOptions\": ["), 18,
                            R"("StringOptions": [{"Key": "corner_variant", "Value": ")" + variant + "\"},");
    }
    Serve("CrossPromo/Configs/com.pelkar.vostrel.json", configuration);
    CrossPromoSystem& system = Start();
    ASSERT_TRUE(system.CornerTemplate()) << variant;
    EXPECT_EQ(system.CornerTemplate()->Name(), look) << variant;
    // The gate's bundle is asked for even before the configuration, under the promotions' folder
    // like other keys.
    EXPECT_EQ(Client().requested.at(0), "CrossPromo/Bundles/gate");
    // Cleared so that the next round's first request is its own.
    Client().requested.clear();
  }
}

TEST_F(Promotions, PendingImpressionsAreSentWhenTheGamePauses) {
  CrossPromoSystem& system = Start();
  const auto group = Group(system, 0);
  system.ListenImpression(*group, *Game(system, group).Info, Corner());
  // Pausing sends the waiting batch at once instead of after its six seconds.
  GetRuntime().SetPaused(true);
  EXPECT_TRUE(Eventually([&] { return !events.empty(); }));
  EXPECT_THAT(events, ElementsAre("impression game_list=k3:2 placement=title.cornerbanner"));
  GetRuntime().SetPaused(false);
  // Past the six-second delay, to prove that the batch sent on pausing does not go out a second
  // time.
  Wait(7);
  EXPECT_EQ(events.size(), 1u);
}

}  // namespace
}  // namespace CrossPromo

namespace CrossPromo {
namespace {

class AsShipped : public Testing::GameTest {};

// With no server the update is finished from the start and does not count as failed, yet the
// configuration key is still worked out from this app's identifier.
TEST_F(AsShipped, WithoutADataServerNothingIsPromotedAndNothingBreaks) {
  CrossPromoSystem& system = CrossPromoSystem::Instance();
  EXPECT_TRUE(system.ConfigurationUpdate().IsDone());
  EXPECT_FALSE(system.ConfigurationUpdate().HasFailed());
  EXPECT_FALSE(system.Tracker().Configuration());
  EXPECT_EQ(system.GetConfigurationKey(), "Configs/com.pelkar.vostrel.json");
  // Long enough for a retry to have shown itself: with a server that is offline, three attempts
  // are logged within 4.5 seconds.
  Wait(3);
  EXPECT_EQ(CountLogged("Internet not reachable!"), 0);
}

}  // namespace
}  // namespace CrossPromo
