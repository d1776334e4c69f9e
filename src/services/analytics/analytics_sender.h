/*
 * Offers the rest of the game one method per analytics event, so that callers deal in typed
 * arguments and not in event names. The abstract base shapes the events and keeps the current
 * sender in a static reference; a derived class supplies the delivery through `SendCustomEvent`. A
 * sender has to be created before `Instance()` gives anything, and callers must be ready for null
 * until then. The currency types are aliases of those in the event helpers, which keeps a single
 * list for both ways of reporting.
 */
#pragma once

#include "services/analytics/analytics_sdk.h"
#include "services/analytics/event_helpers.h"

namespace Framework::Core {

/// The game's named analytics events.
class AnalyticsSender : public Engine::Behaviour {
 public:
  using CurrencyType = CurrencyChangedAnalyticsEventHelper::CurrencyType;
  using CurrencyEarnedSourceType = CurrencyChangedAnalyticsEventHelper::CurrencyEarnedSourceType;
  using CurrencySpentSourceType = CurrencyChangedAnalyticsEventHelper::CurrencySpentSourceType;
  enum class FoodIncreaseSourceType { Coins, Ads, Store };
  // Separate from `RewardedAdsAnalyticsEventHelper::WatchAdType`, though the two share names such
  // as `GainCoins` and `GainFuel`. They are different types and cannot be passed for each other.
  enum class WatchAdType {
    Hatching,
    Gatcha,
    GainCoins,
    SpeedUp,
    GainFood,
    EndMiniGame,
    StartMiniGameInterstitial,
    MiniGameDoubleGainedCoins,
    AnnoyUserAds,
    MiniGameReward,
    GainSpinTokens,
    GainFuel,
    MedicalCabinetCharges
  };
  enum class WatchAdRealType { Rewarded, Interstitial, RewardedInterstitial };
  // Sent by name, so the order is free to change, but a renamed enumerator reaches the service as
  // a new value.
  enum class WatchAdStatus { FailedInstance, NoVideoProvider, AdClicked, AdWatched, AdCanceled, AdFailed };
  enum class ShopInteraction { Opened, Clicked, Closed };

  static void Describe(Engine::TypeBuilder<AnalyticsSender>& type);
  /// The one created last; null before that.
  static Engine::Ref<AnalyticsSender> Instance() { return _instance; }

  /// After each event that reached the service.
  Engine::Event<> OnDataSend;
  // Looked at when an event is sent, so it can be switched at any time. Events that come while it
  // is false are lost, not held back.
  bool sendAnalytics = true;

  void SendToyUsedEvent(std::string_view actorName, std::string_view toyName);
  void SendEndedMiniGameEvent(std::string_view miniGameName, int fuel, int coins);
  void SendActorUnlockEvent(std::string_view actorName, int coinsLeft);
  void SendActorHatchEvent(std::string_view actorName, int coinsLeft);
  void SendActorLeveledEvent(std::string_view actorName, int level);
  void SendIncreasedCoinsEvent(CurrencyEarnedSourceType source, int value);
  void SendPressedDailyMissionEvent();
  void SendCompletedDailyMissionEvent(std::string_view dailyMissionId);
  void SendIncreasedFoodEvent(std::string_view foodName, FoodIncreaseSourceType sourceType);
  void SendWatchedAdStatusEvent(WatchAdStatus watchAdStatus, WatchAdType adType, std::string_view reason,
                                WatchAdRealType watchAdRealType);
  // `adType` is plain text here, unlike the enumeration that `SendWatchedAdStatusEvent` takes, so
  // the compiler does not check its spelling.
  void SendNoVideoProviderAdEvent(std::string_view adType, std::string_view providers);
  void SendSuccessfullyWatchedAdEvent(std::string_view adType, std::string_view successfulProvider,
                                      std::string_view allProviders);
  void SendPressedButtonEvent(std::string_view buttonName);
  void SendShopInteractionEvent(ShopInteraction, std::string_view result);
  void SendFirstSessionEvent();
  void SendCrossPromoStateEvent(std::string_view crossPromoCornerDisplayed,
                                std::string_view crossPromoVerticalDisplayed,
                                std::string_view crossPromoHorizontalDisplayed, std::string_view internetState);
  void SendScreenViewEvent(std::string_view screenName, std::string_view screenClass);
  void SendFoodQuantityEvent(int quantity);
  void SendABVariantEvent(std::string_view variant);
  void SendAppOpenedViaNotificationEvent(std::string_view notificationId);
  void SendNotificationsDisabledEvent();
  void SendClothUnlockedEvent(std::string_view name);
  void SendClothUsedEvent(const std::vector<std::string>& names, std::string_view actor);
  // `adRevenue` may be empty when the amount is not known; it is then sent as zero.
  void SendAdImpressionEvent(std::string_view adPlatform, std::string_view adSource, std::string_view adUnitName,
                             std::string_view adFormat, std::string_view adCurrency, std::optional<double> adRevenue);
  void SendInterstitialAdSpotEvent(std::string_view result);
  void SendStickerPlacedEvent(std::string_view name, int bookNumber);
  void SendStickerPackOpenedEvent();
  void SendEggOpenedEvent(std::string_view giftReward);

 protected:
  // An override has to call this one, or `Instance()` will not find the new sender.
  void OnCreate() override { _instance = this; }
  // Takes the parameters by value so that an implementation can append its own before sending.
  virtual void SendCustomEvent(const std::string& eventName, Services::AnalyticsParameters parameters) = 0;

 private:
  // One reference shared by all kinds of sender. It is `inline` so that this header can define it
  // without a second definition in a source file.
  static inline Engine::Ref<AnalyticsSender> _instance;
};

/// Sends each event to the analytics service, with the time played over all launches. Until the service is up, events
/// are dropped with a warning.
class FirebaseAnalyticsSender : public AnalyticsSender {
  // Private here, as is `SendCustomEvent`: both are reached through the base class's virtual calls
  // and not on this type directly.
  void OnCreate() override;
  void SendCustomEvent(const std::string& eventName, Services::AnalyticsParameters parameters) override;

  /// Seconds, in earlier launches.
  float _totalTimePlayed = 0;
};

}  // namespace Framework::Core
