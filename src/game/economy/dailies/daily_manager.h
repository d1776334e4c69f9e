#pragma once

#include "engine/audio/sound_group.h"
#include "framework/save/save_manager.h"
#include "game/economy/dailies/daily_challenges.h"

namespace CasualFirebase {
class GenericEvent;
}

namespace Game {

class DailyManagerData : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<DailyManagerData>& type);

  std::string dailyChallengePopUpName = "Popup Dailys", dailyGiftPopUpName = "Daily Gift";
  Engine::Ref<Engine::Picture> coinsIcon;
  FeedDailyChallenge feedDailyChallenge;
  LevelUpDailyChallenge levelUpDailyChallenge;
  ReachMiniGamePointsDailyChallenge reachMiniGamePointsDailyChallenge;
  PerformActionDailyChallenge performActionDailyChallenge;
  HatchEggDailyChallenge hatchEggDailyChallenge;
  Engine::Ref<Engine::SoundGroup> CompleteChallengeSound;
  Engine::Ref<Engine::MixerGroup> AudioMixerGroup;
  Engine::Ref<Framework::SavableBoolValue> challengesUnlockedStatus;
  /// Seconds.
  float DailyGiftPopupShowDelay = 3;

  /// Answered by whoever knows the mini-games.
  Engine::Predicates<const std::string&> isMiniGameSceneUnlocked;

  /// Those that the player can do at present: three to five.
  std::vector<DailyChallengeBase*> GetAllChallenges();
  bool AreChallengesUnlocked() const { return !challengesUnlockedStatus || challengesUnlockedStatus->Value(); }
  bool AllNonPurchasableActorsHaveBeenUnlocked() const;
  bool IsMiniGameUnlocked(const ReachMiniGamePointsDailyChallenge& challenge) const;

  void Check(Engine::Findings& findings) const override;
};

/// Draws three challenges every 24 hours, saves and pays them, and brings up the daily gift when it is due.
class DailyManager : public Framework::Core::Managers::ManagerBase {
 public:
  using Runner = Framework::Core::Managers::ManagerRunner;

  /// The preferences that hold when the challenges were last reset, and when the gift was last taken.
  static constexpr char ChallengeKey[] = "DailyChallenge", GiftKey[] = "DailyGift";
  static constexpr int ActiveChallengesCount = 3;

  static void Describe(Engine::TypeBuilder<DailyManager>& type);

  /// Between clearing the old set and drawing the new one.
  Engine::Event<> OnDailyChallengeReset;
  Engine::Event<> OnDailyChallengesDrawn;
  Engine::Event<> OnDailyGiftReset;

  bool EnableDailyChallenges = true, EnableDailyGifts = true;

  int Order() const override { return Framework::Core::Managers::ManagerOrder::DAILY_CHALLENGE_MANAGER; }
  void HandleStart(Runner& runner) override;
  void HandleUpdate(Runner& runner) override;

  const std::vector<DailyChallengeBase*>& ActiveDailyChallenges() const { return activeDailyChallenges; }
  FeedDailyChallenge& GetFeedDailyChallenge() const { return dailyData->feedDailyChallenge; }
  LevelUpDailyChallenge& GetLevelUpDailyChallenge() const { return dailyData->levelUpDailyChallenge; }
  int Coins() const { return currencyCoins->Value(); }
  HatchEggDailyChallenge& GetHatchEggDailyChallenge() const { return dailyData->hatchEggDailyChallenge; }
  PerformActionDailyChallenge& GetPerformActionDailyChallenge() const { return dailyData->performActionDailyChallenge; }
  ReachMiniGamePointsDailyChallenge& GetReachMiniGamePointsDailyChallenge() const {
    return dailyData->reachMiniGamePointsDailyChallenge;
  }

  /// The gift is never due before this has been called once.
  void SaveDailyGiftTime();
  const std::string& GetDailyGiftTime() const { return _dailyGiftResetLastTime; }
  const std::string& GetDailyChallengeTime() const { return _challengeResetLastTime; }

  void ShowDailyChallengePopUp() { ShowPopUp(dailyData->dailyChallengePopUpName); }
  void HideDailyChallengePopUp() { HidePopUp(dailyData->dailyChallengePopUpName); }
  void HideDailyGiftPopUp();

  void SaveActiveTasks();
  void LoadActiveTasks();
  void SetRandomActiveChallenges();
  void ResetChallenges();

 private:
  void InitDailyChallenges();
  void UpdateDailyGift();
  void SetActiveTask(DailyChallengeBase& challenge);
  void Activate(DailyChallengeBase& challenge);
  void HandleCompleted(DailyChallengeBase& challenge);
  bool PopUpExists(const std::string& name) const;
  bool ShowPopUp(const std::string& name) const;
  void HidePopUp(const std::string& name) const;

  Engine::Ref<DailyManagerData> dailyData;
  Engine::Ref<Framework::SavableIntValue> currencyCoins;
  /// The name of the view that must be fully shown for the gift to come up.
  std::string gameScreenReference;
  /// The daily gift is unlocked.
  Engine::Ref<Framework::SavableBoolValue> unlockValue;
  Engine::Ref<CasualFirebase::GenericEvent> currencyChangedAnalytics, taskAnalytics, giftAnalytics;

  /// They live in `dailyData`.
  std::vector<DailyChallengeBase*> activeDailyChallenges;
  Engine::Ref<Framework::Core::Managers::SaveSystem::SaveManager> _saveManager;
  std::string _challengeResetLastTime, _dailyGiftResetLastTime;
  bool _canShowPopUps = false, _isDailyGiftPopUpVisible = false;
  float _showPopupsDelayTimer = 0;
};

}  // namespace Game
