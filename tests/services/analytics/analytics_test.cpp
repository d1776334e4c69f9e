#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "services/analytics/analytics_sender.h"
#include "services/analytics/event_helpers.h"
#include "services/analytics/generic_event.h"
#include "services/analytics/remote_data.h"
#include "services/services_test.h"

namespace Services {
namespace {

using namespace CasualFirebase;
using Engine::Assets::Load;
using Framework::Core::AnalyticsSender;
using testing::ElementsAre;
using testing::IsEmpty;
using Fault = LocalAnalytics::Fault;
using State = FirebaseInitializer::FirebaseInitState;

// This and the three accessors below load their asset by name on each call, so a test keeps no
// reference of its own across a Restart().
GenericEvent& Gifts() { return *Load<GenericEvent>("GiftAnalytics"); }
GeneralSettingsRemoteData& General() { return *Load<GeneralSettingsRemoteData>("GeneralSettingsRemoteData"); }
ActorsInfoRemoteData& Actors() { return *Load<ActorsInfoRemoteData>("ActorsInfoRemoteData"); }
EggsInfoRemoteData& Eggs() { return *Load<EggsInfoRemoteData>("EggsInfoRemoteData"); }

using AnalyticsService = Testing::ServicesTest;

TEST_F(AnalyticsService, NeverStaysInitializing) {
  // The last case captures this because AddSettings() belongs to the fixture. The first two cases
  // must end as failed, the other two as disabled, and none may be left in between.
  const std::pair<std::function<void()>, State> cases[] = {
      {[] { Analytics().fault = Fault::Unavailable; }, State::FailedToInitialize},
      {[] { Analytics().fault = Fault::CheckThrows; }, State::FailedToInitialize},
      {[] { Engine::Service<Engine::Device>().SetModel("HUAWEI P30"); }, State::Disabled},
      {[this] { AddSettings("Firebase/FirebaseConfig: {FirebaseConfig: {}}"); }, State::Disabled}};
  for (const auto& [arrange, expected] : cases) {
    // Restart() has to come before arrange(), so that the fault or setting belongs to the launch
    // that StartAnalytics() then brings up.
    Restart();
    arrange();
    StartAnalytics();
    EXPECT_EQ(FirebaseInitializer::InitState(), expected);
    // Sending after an unsuccessful startup must be harmless: the event is dropped, not kept for
    // later.
    Gifts().SendEvent("Food");
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_FALSE(General().HasValidData());
  }
  EXPECT_TRUE(TakeError("the dependency check broke down"));
}

TEST_F(AnalyticsService, GoesOnPastAModuleThatIsOff) {
  // The first module is switched off and the second is not, so valid remote data below proves that
  // startup went on down the list.
  AddSettings(R"(
    Firebase/FirebaseConfig:
      FirebaseConfig:
        AndroidPlatform:
          InitializePlatform: true
          Systems: [{FirebaseAnalyticsModule: {ShouldActivate: false}}, {FirebaseRemoteModule: {}}])");
  StartAnalytics();
  EXPECT_EQ(CountLogged("CasualFirebase.FirebaseAnalyticsModule module not active"), 1);
  EXPECT_TRUE(General().HasValidData());

  // Only the event from the second line gets through. The gift event is dropped while its module
  // is off, but the non-referenced event still reaches the service.
  Gifts().SendEvent("Food");
  Await(Engine::Assets::Create<NonReferencedGenericEvent>()->SendEventAsync("unlisted", "Coins"));
  EXPECT_THAT(TakeEvents(), ElementsAre("unlisted type=Coins"));
}

TEST_F(AnalyticsService, SendsGenericEventsOnceAttachedAndLeavesOutWhatIsEmpty) {
  using Words = Framework::Core::GiftAnalyticsEventHelper;
  // Sent before startup, this event is lost rather than queued, which is why TooEarly is absent
  // from the events expected below.
  Gifts().SendEvent("TooEarly");
  // The callback sends from within the initialized signal, the earliest moment at which an event
  // must get through. Its empty type is left out, so only the bare name "gift" arrives.
  Gifts().OnAnalyticsInitialized.Subscribe([] { Gifts().SendEvent(""); });
  StartAnalytics();
  // The empty third argument disappears, but the amount 0 is a real value and is sent as amount=0.
  Gifts().SendEvent(Words::Type::Fuel, Words::Source::DailyGift, "", "can", 0);
  EXPECT_THAT(TakeEvents(), ElementsAre("gift", "gift type=Fuel source=DailyGift name=can amount=0"));

  // None is not empty: the service is spared it, and the log says so.
  const char* const unnamed = nullptr;
  // The source is nullopt and the name a null pointer. Both are left out, which leaves "gift
  // type=Coins", and each is logged once under its own key.
  Gifts().SendEvent(Words::Type::Coins, std::nullopt, "", unnamed);
  EXPECT_THAT(TakeEvents(), ElementsAre("gift type=Coins"));
  for (const char* key : {"source", "name"}) {
    EXPECT_EQ(CountLogged(fmt::format("CasualFirebase.FirebaseAnalyticsModuleData Item value is null, can not send "
                                      "analytics for item with key {}!",
                                      key)),
              1);
  }
}

TEST_F(AnalyticsService, HandsOutActivatedRemoteValuesOnce) {
  // The unknown key "x" must not spoil the rest of the settings. Cat is listed twice to show that
  // the first entry wins: Find() gives a cost of 7, not 9.
  Analytics().remoteValues = {
      {"general_settings", R"({"generalSettings": {"InterstitialCooldown": 45, "DiscountStoreItems": true, "x": 1}})"},
      {"actors_info", R"({"actorsInfo": [{"id": "Cat", "CurrencyCost": 7}, {"id": "Cat", "CurrencyCost": 9}]})"}};
  Engine::Tracked reader;
  std::vector<int> seen;
  const auto read = [&] { seen.push_back(General().Data()->InterstitialCooldown); };
  // Registered before startup, so this read has to wait for the data to arrive.
  General().WhenReady(&reader, read);
  StartAnalytics();

  EXPECT_TRUE(General().Data()->DiscountStoreItems);
  EXPECT_EQ(Actors().Find("Cat")->CurrencyCost, 7);
  // Ids are matched with regard to case.
  EXPECT_EQ(Actors().Find("cat"), nullptr);
  // No value was set for the eggs. That counts as a valid answer with no data in it, unlike a
  // value that is present but unusable, which leaves HasValidData() false.
  EXPECT_TRUE(Eggs().HasValidData());
  EXPECT_FALSE(Eggs().Data());

  General().SetData(R"({"generalSettings": {"InterstitialCooldown": 60}})");
  // The data is already there, so the callback runs at once and adds 60. The first registration
  // was spent on 45; had it fired again on SetData(), there would be three entries.
  General().WhenReady(&reader, read);
  EXPECT_THAT(seen, ElementsAre(45, 60));
}

TEST_F(AnalyticsService, OneBadRemoteValueCostsOnlyItsOwnHolder) {
  // The bad values are an empty text, an object without the expected key, JSON that is cut off,
  // and an array where an object belongs.
  for (const char* bad : {"", "{}", "{\"generalSettings\": {", "[1]"}) {
    Restart();
    Analytics().remoteValues["general_settings"] = bad;
    Analytics().remoteValues["eggs_info"] =
        R"({"firebaseRemoteConfigDataStructures": [{"id": "Cat", "TapsToHatch": 4}]})";
    StartAnalytics();
    EXPECT_FALSE(General().HasValidData() || General().Data()) << bad;
    ASSERT_TRUE(Eggs().Find("Cat")) << bad;
    EXPECT_EQ(Eggs().Find("Cat")->TapsToHatch, 4);
  }
  // One error for each of the four bad values. The count includes the launches before the last
  // Restart().
  EXPECT_EQ(CountLogged("Fetch encountered an error: general_settings"), 4);
}

TEST_F(AnalyticsService, AFailedFetchIsAWarningAndGivesNoData) {
  const std::pair<Fault, const char*> cases[] = {{Fault::Throttled, "Fetch throttled until"},
                                                 {Fault::FetchFails, "Fetch failed for unknown reason"},
                                                 {Fault::FetchThrows, "Fetch encountered an error"},
                                                 {Fault::FetchPending, "Latest Fetch call still pending"}};
  for (const auto& [fault, message] : cases) {
    Restart();
    Analytics().fault = fault;
    StartAnalytics();
    // The log is counted across all launches of the test, so a count of 1 works only because no
    // message here contains another.
    EXPECT_EQ(CountLogged(message), 1) << message;
    EXPECT_FALSE(General().HasValidData()) << message;
    // A failed fetch costs the remote data alone; Firebase itself still counts as initialized.
    EXPECT_TRUE(FirebaseInitializer::IsInitialized()) << message;
  }
}

TEST_F(AnalyticsService, SendsNamedEventsOnlyWhileUpAndSwitchedOn) {
  Load("- {name: Sender, FirebaseAnalyticsSender: {}}");
  AnalyticsSender& sender = *AnalyticsSender::Instance();
  sender.SendStickerPackOpenedEvent();
  // A call before startup must leave no trace in the preferences either, not merely send nothing.
  EXPECT_FALSE(Engine::Preferences::HasKey("time_played"));

  StartAnalytics();
  sender.SendIncreasedFoodEvent("apple", AnalyticsSender::FoodIncreaseSourceType::Store);
  sender.SendClothUsedEvent({"crown", "scarf"}, "Cat");
  // Here a missing value is sent as value=0, whereas the generic events leave a missing parameter
  // out.
  sender.SendAdImpressionEvent("p", "s", "u", "f", "USD", std::nullopt);
  sender.SendAdImpressionEvent("p", "s", "u", "f", "USD", 0.25);
  // With the switch off, the sticker pack event must not appear, so exactly the four earlier
  // events are expected.
  sender.sendAnalytics = false;
  sender.SendStickerPackOpenedEvent();
  EXPECT_THAT(TakeEvents(), ElementsAre("increased_food food_name=apple food_source=Store",
                                        "cloth_used used_cloth=crown,scarf used_cloth_by_actor=Cat",
                                        testing::EndsWith("currency=USD value=0"), testing::EndsWith("value=0.25")));
}

TEST_F(AnalyticsService, AddsUpThePlayTimeOfLaunchesToTheirLastEvents) {
  // Each launch sends after 5 and after 10 seconds. The first ends at 10, and the second goes on
  // from there to 15 and 20.
  for (const float total : {10.0f, 20.0f}) {
    Load("- {name: Sender, FirebaseAnalyticsSender: {}}");
    StartAnalytics();
    double sent = 0;
    // The play time has to stay the last parameter and a double, or std::get throws. Each event
    // overwrites sent, so the final one is compared.
    Analytics().EventLogged.Subscribe(
        [&](const std::string&, const AnalyticsParameters& all) { sent = std::get<double>(all.back().value); });
    for (int i = 0; i < 2; ++i) {
      Wait(5);
      AnalyticsSender::Instance()->SendStickerPackOpenedEvent();
    }
    EXPECT_NEAR(sent, total, 0.5);
    // These 5 seconds come after the last event and are not carried over. If they were, the second
    // launch would end at 25, far outside the tolerance of 0.5.
    Wait(5);
    Restart();
  }
}

}  // namespace
}  // namespace Services
