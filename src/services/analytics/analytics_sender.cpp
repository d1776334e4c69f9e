/*
 * Turns each named game event into a list of text parameters and hands it to the virtual
 * `SendCustomEvent`, which decides whether and where it goes. The `Send...` methods hold no state
 * and check nothing: they fix the event name, the parameter names and their order, and leave the
 * choice of moment to the caller. `FirebaseAnalyticsSender` is the end of that path. It drops the
 * event if sending is switched off or the service is not up, and otherwise adds the time played,
 * logs the event and raises `OnDataSend`. Event and parameter names are what the receiving side
 * sees, so changing one splits the data into old and new.
 */
#include "services/analytics/analytics_sender.h"

#include <fmt/format.h>

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "services/analytics/firebase_initializer.h"
#include "services/build_kind.h"

namespace Framework::Core {
namespace {

// Serves both as the key of the saved total and as the name of the parameter. Changing it would
// leave the total of earlier launches behind under the old key.
constexpr const char* TimePlayed = "time_played";

// Gives capitalised words, where fmt would write a bool as "true" or "false". Pass flags through
// here so that they keep one spelling.
const char* BoolText(bool value) { return value ? "True" : "False"; }

/// Numbers and enumerations are sent as text too.
template <class T>
Services::AnalyticsParameter Text(const char* name, const T& value) {
  // Decided at compile time, because `EnumName` is for enumerations and fmt does not format a
  // scoped enumeration by itself. `AdWatched` becomes "AdWatched", not its number 3.
  if constexpr (std::is_enum_v<T>) {
    return {name, Engine::EnumName(value)};
  } else {
    // Takes strings as well as numbers: a level of 12 becomes "12", and a `string_view` is copied
    // into a string of its own, so the parameter does not depend on the caller's text staying
    // alive.
    return {name, fmt::to_string(value)};
  }
}

}  // namespace

// The registered names are strings of their own, so renaming a C++ class does not change them.
REGISTER_TYPE(AnalyticsSender, "Framework.Core.AnalyticsSender");
REGISTER_TYPE(FirebaseAnalyticsSender, "Framework.Core.FirebaseAnalyticsSender");
// The enumerators are listed a second time here, apart from the header. One that is added there
// has to be added here too, as `Text` asks the engine for its name.
REGISTER_ENUM(AnalyticsSender::FoodIncreaseSourceType, "Framework.Core.AnalyticsSender+FoodIncreaseSourceType", Coins,
              Ads, Store);
REGISTER_ENUM(AnalyticsSender::WatchAdType, "Framework.Core.AnalyticsSender+WatchAdType", Hatching, Gatcha, GainCoins,
              SpeedUp, GainFood, EndMiniGame, StartMiniGameInterstitial, MiniGameDoubleGainedCoins, AnnoyUserAds,
              MiniGameReward, GainSpinTokens, GainFuel, MedicalCabinetCharges);
REGISTER_ENUM(AnalyticsSender::WatchAdRealType, "Framework.Core.AnalyticsSender+WatchAdRealType", Rewarded,
              Interstitial, RewardedInterstitial);
REGISTER_ENUM(AnalyticsSender::WatchAdStatus, "Framework.Core.AnalyticsSender+WatchAdStatus", FailedInstance,
              NoVideoProvider, AdClicked, AdWatched, AdCanceled, AdFailed);
REGISTER_ENUM(AnalyticsSender::ShopInteraction, "Framework.Core.AnalyticsSender+ShopInteraction", Opened, Clicked,
              Closed);

// Makes the switch known to the engine under the text "sendAnalytics". Derived senders inherit the
// field.
void AnalyticsSender::Describe(Engine::TypeBuilder<AnalyticsSender>& type) {
  type.Base<Engine::Behaviour>().Field("sendAnalytics", &AnalyticsSender::sendAnalytics);
}

void AnalyticsSender::SendToyUsedEvent(std::string_view actorName, std::string_view toyName) {
  SendCustomEvent("toy_used", {Text("used_actor_name", actorName), Text("used_toy_name", toyName)});
}

// Fuel and coins travel as text: fuel 3 and coins 120 arrive as "3" and "120".
void AnalyticsSender::SendEndedMiniGameEvent(std::string_view miniGameName, int fuel, int coins) {
  SendCustomEvent("ended_minigame",
                  {Text("mini_game_name", miniGameName), Text("mini_game_fuel", fuel), Text("mini_game_coins", coins)});
}

void AnalyticsSender::SendActorUnlockEvent(std::string_view actorName, int coinsLeft) {
  SendCustomEvent("unlocked_actor", {Text("unlocked_actor_name", actorName), Text("coins_left", coinsLeft)});
}

void AnalyticsSender::SendActorHatchEvent(std::string_view actorName, int coinsLeft) {
  SendCustomEvent("hatched_actor", {Text("hatched_actor_name", actorName), Text("coins_left", coinsLeft)});
}

void AnalyticsSender::SendActorLeveledEvent(std::string_view actorName, int level) {
  SendCustomEvent("leveled_actor", {Text("leveled_actor_name", actorName), Text("actor_level", level)});
}

// The source is one of the shared currency enumerations, whose names are registered with the event
// helpers. `DailyGift` with 50 is sent as "DailyGift" and "50".
void AnalyticsSender::SendIncreasedCoinsEvent(CurrencyEarnedSourceType source, int value) {
  SendCustomEvent("increased_coins", {Text("increased_coins_source", source), Text("increased_coins_value", value)});
}

// Has nothing to tell beyond the press itself, so the parameter repeats the event's name as its
// value.
void AnalyticsSender::SendPressedDailyMissionEvent() {
  SendCustomEvent("pressed_daily", {Text("pressed_daily", "pressed_daily")});
}

void AnalyticsSender::SendCompletedDailyMissionEvent(std::string_view dailyMissionId) {
  SendCustomEvent("completed_daily", {Text("completed_daily_value", dailyMissionId)});
}

void AnalyticsSender::SendIncreasedFoodEvent(std::string_view foodName, FoodIncreaseSourceType sourceType) {
  SendCustomEvent("increased_food", {Text("food_name", foodName), Text("food_source", sourceType)});
}

// The three enumerations go out by name, while `reason` is free text from the caller and is passed
// on as it stands.
void AnalyticsSender::SendWatchedAdStatusEvent(WatchAdStatus watchAdStatus, WatchAdType adType, std::string_view reason,
                                               WatchAdRealType watchAdRealType) {
  SendCustomEvent("watched_ad_status", {Text("watch_ad_status", watchAdStatus), Text("watch_ad", adType),
                                        Text("watch_ad_reason", reason), Text("ad_real_type", watchAdRealType)});
}

void AnalyticsSender::SendNoVideoProviderAdEvent(std::string_view adType, std::string_view providers) {
  SendCustomEvent("no_provider", {Text("ad_type", adType), Text("no_video_provider", providers)});
}

void AnalyticsSender::SendSuccessfullyWatchedAdEvent(std::string_view adType, std::string_view successfulProvider,
                                                     std::string_view allProviders) {
  SendCustomEvent("watched_ad_success", {Text("ad_type", adType), Text("has_ad_provider", successfulProvider),
                                         Text("no_ad_providers", allProviders)});
}

void AnalyticsSender::SendPressedButtonEvent(std::string_view buttonName) {
  SendCustomEvent("pressed_button", {Text("pressed_button", buttonName)});
}

void AnalyticsSender::SendShopInteractionEvent(ShopInteraction, std::string_view result) {
  SendCustomEvent("shop_interaction", {Text("shop_interaction", result)});
}

// Does not find out whether this is the first session; the caller has to know that and call it
// once.
void AnalyticsSender::SendFirstSessionEvent() {
  const auto& device = Engine::Service<Engine::Device>();
  SendCustomEvent("first_session",
                  {Text("device_model", device.Model()), Text("operating_system", device.OperatingSystem()),
                   Text("is_dev_build", BoolText(Services::IsDevelopmentBuild))});
}

void AnalyticsSender::SendCrossPromoStateEvent(std::string_view crossPromoCornerDisplayed,
                                               std::string_view crossPromoVerticalDisplayed,
                                               std::string_view crossPromoHorizontalDisplayed,
                                               std::string_view internetState) {
  SendCustomEvent("crosspromo_state", {Text("crosspromo_corner_shown", crossPromoCornerDisplayed),
                                       Text("crosspromo_vertical_shown", crossPromoVerticalDisplayed),
                                       Text("crosspromo_horizontal_shown", crossPromoHorizontalDisplayed),
                                       Text("internet_state", internetState)});
}

// Takes the parameter names from the service interface rather than spelling them here, so both
// sides keep to the same two names.
void AnalyticsSender::SendScreenViewEvent(std::string_view screenName, std::string_view screenClass) {
  using Sdk = Services::IAnalyticsSdk;
  SendCustomEvent("screen_view",
                  {Text(Sdk::ScreenNameParameter, screenName), Text(Sdk::ScreenClassParameter, screenClass)});
}

void AnalyticsSender::SendFoodQuantityEvent(int quantity) {
  SendCustomEvent("food_quantity", {Text("food_counter", quantity)});
}

void AnalyticsSender::SendABVariantEvent(std::string_view variant) {
  SendCustomEvent("ab_variant", {Text("ABVariant", variant)});
}

void AnalyticsSender::SendAppOpenedViaNotificationEvent(std::string_view notificationId) {
  SendCustomEvent("opened_via_notification", {Text("notification_id", notificationId)});
}

// The value is constant, as the event's arrival is all there is to report.
void AnalyticsSender::SendNotificationsDisabledEvent() {
  SendCustomEvent("notifications_disabled", {Text("notifications_disabled", "disabled")});
}

void AnalyticsSender::SendClothUnlockedEvent(std::string_view name) {
  SendCustomEvent("cloth_unlocked", {Text("unlocked_cloth", name)});
}

// The whole outfit goes into one parameter, since a parameter holds a single value. "hat" and
// "scarf" become "hat,scarf", without a space; an empty list gives an empty string.
void AnalyticsSender::SendClothUsedEvent(const std::vector<std::string>& names, std::string_view actor) {
  const std::string worn = fmt::format("{}", fmt::join(names, ","));
  SendCustomEvent("cloth_used", {Text("used_cloth", worn), Text("used_cloth_by_actor", actor)});
}

// A missing revenue is sent as zero, so the receiver cannot tell an unknown amount from an ad that
// earned nothing. The amount is text like the rest, and means something only together with
// `currency`.
void AnalyticsSender::SendAdImpressionEvent(std::string_view adPlatform, std::string_view adSource,
                                            std::string_view adUnitName, std::string_view adFormat,
                                            std::string_view adCurrency, std::optional<double> adRevenue) {
  SendCustomEvent("ad_impression",
                  {Text("ad_platform", adPlatform), Text("ad_source", adSource), Text("ad_unit_name", adUnitName),
                   Text("ad_format", adFormat), Text("currency", adCurrency), Text("value", adRevenue.value_or(0))});
}

void AnalyticsSender::SendInterstitialAdSpotEvent(std::string_view result) {
  SendCustomEvent("interstitial_ad_spot", {Text("interstitial_ad_spot_result", result)});
}

void AnalyticsSender::SendStickerPlacedEvent(std::string_view name, int bookNumber) {
  SendCustomEvent("sticker_placed", {Text("sticker_name", name), Text("book_number", bookNumber)});
}

// Passes an empty list, yet the event still reaches the service with the time played, which
// `FirebaseAnalyticsSender` adds.
void AnalyticsSender::SendStickerPackOpenedEvent() { SendCustomEvent("sticker_pack_opened", {}); }

void AnalyticsSender::SendEggOpenedEvent(std::string_view giftReward) {
  SendCustomEvent("egg_opened", {Text("gift_reward", giftReward)});
}

// Reads the saved total before the base class publishes this object as `Instance()`, so that
// nobody can send through it with a total of zero and overwrite the saved one.
void FirebaseAnalyticsSender::OnCreate() {
  _totalTimePlayed = Engine::Preferences::GetFloat(TimePlayed);
  AnalyticsSender::OnCreate();
}

void FirebaseAnalyticsSender::SendCustomEvent(const std::string& eventName, Services::AnalyticsParameters parameters) {
  // Asked anew for each event, because the state can change during a launch, both to initialized
  // and away from it. A dropped event is not queued, leaves the saved time as it was and does not
  // raise `OnDataSend`.
  const bool initialized = CasualFirebase::FirebaseInitializer::IsInitialized();
  if (!sendAnalytics || !initialized) {
    Engine::Log::Warning("{} Can not send firebase custom event: analytics enabled {} firebase initialized: {}",
                         GetType().Name(), BoolText(sendAnalytics), BoolText(initialized));
    return;
  }
  // `_totalTimePlayed` stays at what was loaded and is never increased here, since `Now()` already
  // covers this launch. With 100 loaded, events at 20 and 50 seconds give 120 and 150; adding to
  // the field each time would count the first 20 twice.
  const float timePlayed = Engine::Time::Now() + _totalTimePlayed;
  // Saved with each event that goes out, so the next launch continues from the last event sent,
  // not from the moment the game was closed.
  Engine::Preferences::SetFloat(TimePlayed, timePlayed);
  // The one parameter added as a number instead of text. The list was taken by value, so the
  // caller's copy does not grow.
  parameters.push_back({TimePlayed, double{timePlayed}});
  Services::IAnalyticsSdk::Current().LogEvent(eventName, parameters);
  OnDataSend.Raise();
}

}  // namespace Framework::Core
