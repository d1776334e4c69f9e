#pragma once

#include "engine/render/picture.h"
#include "framework/save/game_data.h"
#include "framework/utility/values/savable_value.h"

namespace Game {

/// A task for the day, and its reward. Anyone may report progress at any time: it counts only while the challenge is
/// active and incomplete.
class DailyChallengeBase {
 public:
  enum class RewardTypes { Coins = 0, Food = 1 };
  using Record = Framework::Core::Managers::SaveSystem::FoodDailyChallengeJsonData;

  /// Stands for the variable part of a description.
  static constexpr std::string_view Placeholder = "(())";
  static constexpr int DefaultRewardCounter = 5;

  static void Describe(Engine::TypeBuilder<DailyChallengeBase>& type);

  virtual ~DailyChallengeBase() = default;

  /// Raised once, with `IsComplete` set already.
  Engine::Event<DailyChallengeBase&> OnChallengeCompleted;

  /// Also its id in saves and analytics.
  std::string localizationKey;
  /// Of what is asked for.
  Engine::Ref<Engine::Picture> picture;
  /// The range of a food reward, without its maximum.
  int rewardFoodMinCounter = 5, rewardFoodMaxCounter = 50;

  RewardTypes rewardType = RewardTypes::Coins;
  int RewardCounter = DefaultRewardCounter;
  std::string RewardedFoodId;
  /// Of the reward.
  Engine::Ref<Engine::Picture> Icon;
  int Current = 0;
  bool IsComplete = false, IsActive = false;

  virtual int Max() const = 0;
  virtual std::string TextDescription() const;
  virtual Engine::Ref<Engine::Picture> TaskPicture() const { return picture; }
  /// Leaves `IsComplete` alone.
  virtual void Reset();
  virtual void AddToCurrent(int quantity) { Advance(quantity); }
  void SetRandomRewardType();
  /// Draws what exactly is asked for, where that varies.
  virtual void SetRandomActiveChallenge() {}

  virtual Record Save() const;
  virtual void Restore(const Record& record);

 protected:
  bool Counts() const { return IsActive && !IsComplete; }
  void Advance(int quantity);
  std::string DescriptionWith(std::string_view variablePart) const;

 private:
  void DispatchChallengeCompleteEvent();
};

/// Serve one food so many times.
class FeedDailyChallenge : public DailyChallengeBase {
 public:
  struct FeedDailyInfo {
    std::string id;
    Engine::Ref<Engine::Picture> icon;
  };

  static void Describe(Engine::TypeBuilder<FeedDailyChallenge>& type);

  int Max() const override { return _requiredCount; }
  std::string TextDescription() const override;
  Engine::Ref<Engine::Picture> TaskPicture() const override { return _activeFood.icon; }
  void Reset() override;
  /// Refused: it needs to know the food.
  void AddToCurrent(int quantity) override;
  void AddToFeedCounter(std::string_view foodId, int quantity);

  void SetRandomActiveChallenge() override;
  void SetSpecificActiveItem(std::string_view foodId);
  /// Its id is empty while no food is asked for.
  const FeedDailyInfo& GetActiveFoodInfo() const { return _activeFood; }
  FeedDailyInfo GetRandomFoodInfo() const;
  /// Null, with a warning, for an unknown food.
  Engine::Ref<Engine::Picture> GetFoodIcon(std::string_view foodId) const;

  Record Save() const override;
  void Restore(const Record& record) override;

 private:
  int _requiredCount = 20;
  FeedDailyInfo _activeFood;
};

/// Meet one kind of need so many times.
class PerformActionDailyChallenge : public DailyChallengeBase {
 public:
  enum class Type { Feed = 0, Play = 1, Bathe = 2, Toilet = 3, Sleep = 4, Heal = 5 };

  struct PerformActionInfo {
    static void Describe(Engine::TypeBuilder<PerformActionInfo>& type);

    bool CanBeActive() const { return !unlockStatus || unlockStatus->Value(); }

    Type type = Type::Feed;
    /// A localization key.
    std::string textDescription;
    Engine::Ref<Engine::Picture> picture;
    Engine::Ref<Framework::SavableBoolValue> unlockStatus;
    bool isActive = false;
  };

  static void Describe(Engine::TypeBuilder<PerformActionDailyChallenge>& type);

  std::vector<PerformActionInfo> actions;
  int required = 10;

  int Max() const override { return required; }
  std::string TextDescription() const override;
  Engine::Ref<Engine::Picture> TaskPicture() const override { return GetActivePerformActionInfo().picture; }
  void Reset() override;
  /// Refused: it needs to know the action.
  void AddToCurrent(int quantity) override;
  void PerformAction(Type type, int quantity);

  void SetRandomActiveChallenge() override;
  void SetSpecificActiveItem(int index);
  const PerformActionInfo& GetActivePerformActionInfo() const { return actions.at(_currentActionIndex); }
  int GetActiveActionIndex() const { return _currentActionIndex; }

  Record Save() const override;
  void Restore(const Record& record) override;

 private:
  int _currentActionIndex = 0;
};

class LevelUpDailyChallenge : public DailyChallengeBase {
 public:
  static void Describe(Engine::TypeBuilder<LevelUpDailyChallenge>& type);

  int requiredLevelUps = 1;

  int Max() const override { return requiredLevelUps; }
};

class HatchEggDailyChallenge : public DailyChallengeBase {
 public:
  static void Describe(Engine::TypeBuilder<HatchEggDailyChallenge>& type);

  int requiredHatches = 1;

  int Max() const override { return requiredHatches; }
  std::string TextDescription() const override { return DescriptionWith(std::to_string(Max())); }
};

class ReachMiniGamePointsDailyChallenge : public DailyChallengeBase {
 public:
  static void Describe(Engine::TypeBuilder<ReachMiniGamePointsDailyChallenge>& type);

  std::string miniGameSceneName;
  /// The range of the requirement, without its maximum.
  int minPoints = 50, maxPoints = 100;

  /// Drawn on first use.
  int RequiredPoints() const;
  void SetRequiredPoints(int points) { _points = points; }

  int Max() const override { return RequiredPoints(); }
  std::string TextDescription() const override { return DescriptionWith(std::to_string(Max())); }
  void Reset() override;
  /// Keeps the best score.
  void AddToCurrent(int score) override;

  Record Save() const override;
  void Restore(const Record& record) override;

 private:
  static constexpr int NotDrawn = -1;

  mutable int _points = NotDrawn;
};

}  // namespace Game
