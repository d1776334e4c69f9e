#pragma once

// The words that the game puts into a `GenericEvent`. Each goes by its name.

namespace Framework::Core {

struct ActorStateAnalyticsEventHelper {
  enum class ActorSourceType { Coin, Earned, UserInput };
  enum class ActorStateType { Unlocked, Hatched, Adult, Leveled };
};

struct CurrencyChangedAnalyticsEventHelper {
  enum class CurrencyType { Fuel, Coin, Star, Tickets };
  enum class CurrencyEarnedSourceType {
    Garbage,
    Ad,
    MiniGame,
    StickerDuplicate,
    DailyChallenge,
    DailyGift,
    OnSceneCoinReward,
    Toys,
    ShoppingArea,
    IAP_Shop,
    BuddyPassFortuneWheel,
    BuddyPassReward
  };
  enum class CurrencySpentSourceType { Actor, ShoppingArea, PowerUp, Sticker, Cosmetic, Food };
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
  enum class WatchAdType { GainSpinTokens };
};

}  // namespace Services
