/*
 * Groups the enumerations by the kind of event they describe. The structs hold no data and serve
 * only as scopes, which lets several of them have a `State`, `Source` or `Type` of their own. As
 * the names are what is sent, renaming an enumerator changes the reported data, and the
 * registration in the source file has to follow.
 */
#pragma once

// The words that the game puts into a `GenericEvent`. Each goes by its name.

namespace Framework::Core {

struct ActorStateAnalyticsEventHelper {
  enum class ActorSourceType { Coin, Earned, UserInput };
  enum class ActorStateType { Unlocked, Hatched, Adult, Leveled };
};

/// The one declaration of the currencies and their sources; `AnalyticsSender` sends the same ones. Only the names
/// travel, but the numbers are kept as those that read the events know them.
struct CurrencyChangedAnalyticsEventHelper {
  enum class CurrencyType { Fuel = 0, Coin = 1, Star = 2, Tickets = 3 };
  // The numbers are written out so that moving a line cannot change them. A new source should take
  // the next free one, 13, and leave the others alone.
  enum class CurrencyEarnedSourceType {
    Garbage = 0,
    Ad = 1,
    Store = 2,
    MiniGame = 3,
    StickerDuplicate = 4,
    DailyChallenge = 5,
    DailyGift = 6,
    OnSceneCoinReward = 7,
    Toys = 8,
    ShoppingArea = 9,
    IAP_Shop = 10,
    BuddyPassFortuneWheel = 11,
    BuddyPassReward = 12
  };
  // Numbered apart from the earned sources: `ShoppingArea` is 1 here and 9 there, so a number says
  // nothing without its enumeration.
  enum class CurrencySpentSourceType { Actor = 0, ShoppingArea = 1, PowerUp = 2, Sticker = 3, Cosmetic = 4, Food = 5 };
};

struct GiftAnalyticsEventHelper {
  enum class Type { Food, PowerUps, StickerPacks, Coins, Fuel, Skins };
  enum class Source { ShoppingArea, DailyGift, DailyChallenge };
};

struct MiniGameStateAnalyticsEventHelper {
  enum class Source { Earned, UserInput, MiniGameMenu, ToyStartMinigameButton };
  enum class State { Unlocked, Started, Restarted, Left, Ended };
};

struct ObjectStateAnalyticsEventHelper {
  // Without explicit numbers, so inserting a line shifts the values after it. That does no harm to
  // events that carry the name.
  enum class State {
    Unlocked,
    Played,
    Upgraded,
    MiniGameStart,
    AlbumCompleted,
    PowerupUsed,
    Earned,
    Spent,
    SkinChanged,
    SkinUnlocked,
    AppRated
  };
  enum class Source { Earned, User, CoinPurchase, LevelUp, BuddyPass };
};

struct RewardedAdsAnalyticsEventHelper {
  // Shares some names with `AnalyticsSender::WatchAdType` but is a different list; adding a
  // placement to one does not add it to the other.
  enum class WatchAdType {
    UnlockCloth,
    DailyGift,
    GainCoins,
    SpeedUp,
    GainFood,
    MiniGamePowerUps,
    GainSpinTokens,
    GainFuel,
    ToyRewardFuel,
    UnlockHealTool,
    UseMedCabinetHealTool
  };
};

struct StickerCardAnalyticsEventHelper {
  enum class State { Earned, Placed, Duplicate };
};

struct StickerPacksAnalyticsEventHelper {
  enum class State { Earned, Consumed };
};

struct TaskAnalyticsEventHelper {
  enum class Type { Calendar };
  enum class State { Received, Completed };
  enum class Source { System, User };
};

}  // namespace Framework::Core

namespace Services {

struct AdsAnalyticsEventHelper {
  enum class WatchAdState { Showed, Aborted, Watched, Failed, NoAds, FailedNoReason };
};

struct InterstitialAdsAnalyticsEventHelper {
  // The underscore in `UI_Closed` is part of the word that is sent.
  enum class WatchAdType {
    UI_Closed,
    InteractableInteraction,
    ActorHatched,
    UnloadedScene,
    CollectGarbage,
    RestartMiniGame
  };
};

struct RewardedInterstitialAnalyticsEventHelper {
  // The same word as in `RewardedAdsAnalyticsEventHelper`, kept as its own type so that the two ad
  // formats are not mixed up.
  enum class WatchAdType { GainSpinTokens };
};

}  // namespace Services
