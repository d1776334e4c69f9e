/*
 * Registers the enumerations of the event helpers with the engine, each with a full text name and
 * the list of its enumerators. This is what lets code such as the analytics sender turn a value
 * into the word that is sent. The lists repeat those in the header, so a change to one has to be
 * made in both.
 */
#include "services/analytics/event_helpers.h"

#include "engine/engine.h"

namespace Framework::Core {

// The "+" in the text joins a nested type to the type around it, and the namespace is written with
// dots. The text is separate from the C++ name, so renaming the type leaves it as it is.
REGISTER_ENUM(ActorStateAnalyticsEventHelper::ActorSourceType,
              "Framework.Core.ActorStateAnalyticsEventHelper+ActorSourceType", Coin, Earned, UserInput);
REGISTER_ENUM(ActorStateAnalyticsEventHelper::ActorStateType,
              "Framework.Core.ActorStateAnalyticsEventHelper+ActorStateType", Unlocked, Hatched, Adult, Leveled);
REGISTER_ENUM(CurrencyChangedAnalyticsEventHelper::CurrencyType,
              "Framework.Core.CurrencyChangedAnalyticsEventHelper+CurrencyType", Fuel, Coin, Star, Tickets);
// Only names are listed, not the numbers the header assigns. `AnalyticsSender` uses this same type
// through an alias, so its coin events depend on this registration too.
REGISTER_ENUM(CurrencyChangedAnalyticsEventHelper::CurrencyEarnedSourceType,
              "Framework.Core.CurrencyChangedAnalyticsEventHelper+CurrencyEarnedSourceType", Garbage, Ad, Store,
              MiniGame, StickerDuplicate, DailyChallenge, DailyGift, OnSceneCoinReward, Toys, ShoppingArea, IAP_Shop,
              BuddyPassFortuneWheel, BuddyPassReward);
// `ShoppingArea` is also an earned source. The entries do not clash, because each belongs to its
// own enumeration.
REGISTER_ENUM(CurrencyChangedAnalyticsEventHelper::CurrencySpentSourceType,
              "Framework.Core.CurrencyChangedAnalyticsEventHelper+CurrencySpentSourceType", Actor, ShoppingArea,
              PowerUp, Sticker, Cosmetic, Food);
REGISTER_ENUM(GiftAnalyticsEventHelper::Type, "Framework.Core.GiftAnalyticsEventHelper+Type", Food, PowerUps,
              StickerPacks, Coins, Fuel, Skins);
REGISTER_ENUM(GiftAnalyticsEventHelper::Source, "Framework.Core.GiftAnalyticsEventHelper+Source", ShoppingArea,
              DailyGift, DailyChallenge);
REGISTER_ENUM(MiniGameStateAnalyticsEventHelper::Source, "Framework.Core.MiniGameStateAnalyticsEventHelper+Source",
              Earned, UserInput, MiniGameMenu, ToyStartMinigameButton);
REGISTER_ENUM(MiniGameStateAnalyticsEventHelper::State, "Framework.Core.MiniGameStateAnalyticsEventHelper+State",
              Unlocked, Started, Restarted, Left, Ended);
REGISTER_ENUM(ObjectStateAnalyticsEventHelper::State, "Framework.Core.ObjectStateAnalyticsEventHelper+State", Unlocked,
              Played, Upgraded, MiniGameStart, AlbumCompleted, PowerupUsed, Earned, Spent, SkinChanged, SkinUnlocked,
              AppRated);
// `Earned` is registered as a state just above and as a source here. A reader has to know which of
// the two a word was sent as.
REGISTER_ENUM(ObjectStateAnalyticsEventHelper::Source, "Framework.Core.ObjectStateAnalyticsEventHelper+Source", Earned,
              User, CoinPurchase, LevelUp, BuddyPass);
// The full name carries the outer type, which keeps this `WatchAdType` apart from the others that
// end in the same word.
REGISTER_ENUM(RewardedAdsAnalyticsEventHelper::WatchAdType,
              "Framework.Core.RewardedAdsAnalyticsEventHelper+WatchAdType", UnlockCloth, DailyGift, GainCoins, SpeedUp,
              GainFood, MiniGamePowerUps, GainSpinTokens, GainFuel, ToyRewardFuel, UnlockHealTool,
              UseMedCabinetHealTool);
REGISTER_ENUM(StickerCardAnalyticsEventHelper::State, "Framework.Core.StickerCardAnalyticsEventHelper+State", Earned,
              Placed, Duplicate);
REGISTER_ENUM(StickerPacksAnalyticsEventHelper::State, "Framework.Core.StickerPacksAnalyticsEventHelper+State", Earned,
              Consumed);
REGISTER_ENUM(TaskAnalyticsEventHelper::Type, "Framework.Core.TaskAnalyticsEventHelper+Type", Calendar);
REGISTER_ENUM(TaskAnalyticsEventHelper::State, "Framework.Core.TaskAnalyticsEventHelper+State", Received, Completed);
REGISTER_ENUM(TaskAnalyticsEventHelper::Source, "Framework.Core.TaskAnalyticsEventHelper+Source", System, User);

}  // namespace Framework::Core

namespace Services {

// The types in `Services` are registered without a namespace in front, unlike those of
// `Framework::Core`. Anything that looks them up by text has to use this short form.
REGISTER_ENUM(AdsAnalyticsEventHelper::WatchAdState, "AdsAnalyticsEventHelper+WatchAdState", Showed, Aborted, Watched,
              Failed, NoAds, FailedNoReason);
REGISTER_ENUM(InterstitialAdsAnalyticsEventHelper::WatchAdType, "InterstitialAdsAnalyticsEventHelper+WatchAdType",
              UI_Closed, InteractableInteraction, ActorHatched, UnloadedScene, CollectGarbage, RestartMiniGame);
// A list of one is still needed, so that the value has a name to be sent by.
REGISTER_ENUM(RewardedInterstitialAnalyticsEventHelper::WatchAdType,
              "RewardedInterstitialAnalyticsEventHelper+WatchAdType", GainSpinTokens);

}  // namespace Services
