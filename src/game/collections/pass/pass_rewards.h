#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/render/picture.h"
#include "framework/utility/values/savable_value.h"

namespace CasualFirebase {
class GenericEvent;
}

namespace Game {

class BuddyPassStar;
class FortuneWheelItem;
class FortuneWheelType;

/// One prize of the buddy pass. Its GUID keys the flag that says it was claimed, so an asset placed in two cells is
/// claimed in both at once.
class BuddyPassScriptableReward : public Engine::Asset {
 public:
  static constexpr std::string_view ClaimedKeyPrefix = "BuddyPass_", ClaimedKeySuffix = "_Unlocked";

  static void Describe(Engine::TypeBuilder<BuddyPassScriptableReward>& type);

  const std::string& GUID() const { return _GUID; }
  bool ValidGuid() const { return _GUID.size() == 32; }
  std::string ClaimedKey() const;
  bool IsClaimed() const;

  virtual void GiveReward() = 0;
  /// Run before a column is built; no kind checks anything yet.
  virtual void Validate() {}
  virtual void SendAnalytics() = 0;

 protected:
  Engine::Ref<CasualFirebase::GenericEvent> analytics;

 private:
  std::string _GUID;
};

/// A reward that grants a counted amount, which its cell shows as "+N".
class IRewardHaveAmount {
 public:
  virtual ~IRewardHaveAmount() = default;
  virtual int Value() const = 0;
};

class BuddyPassCurrencyReward : public BuddyPassScriptableReward, public IRewardHaveAmount {
 public:
  static void Describe(Engine::TypeBuilder<BuddyPassCurrencyReward>& type);
  int Value() const override { return currencyRewardAmount; }
  void GiveReward() override;
  void SendAnalytics() override;

  int currencyRewardAmount = 0;
  Engine::Ref<Framework::SavableIntValue> currencyType;
};

class BuddyPassPossessionReward : public BuddyPassScriptableReward, public IRewardHaveAmount {
 public:
  static void Describe(Engine::TypeBuilder<BuddyPassPossessionReward>& type);
  int Value() const override { return _amount; }
  void GiveReward() override;
  void SendAnalytics() override;

 private:
  std::string _possessionId;
  int _amount = 0;
};

class BuddyPassMultiplePossessionsReward : public BuddyPassScriptableReward {
 public:
  struct MultiplePossessionsRewardInfos {
    static void Describe(Engine::TypeBuilder<MultiplePossessionsRewardInfos>& type);
    std::string ToString() const;

    std::string possessionId;
    int amount = 1;
  };

  static void Describe(Engine::TypeBuilder<BuddyPassMultiplePossessionsReward>& type);
  void GiveReward() override;
  void SendAnalytics() override;
  /// Each entry followed by ", ".
  std::string ListText() const;

 private:
  std::vector<MultiplePossessionsRewardInfos> _multiplePossessionsRewardInfos;
};

class BuddyPassPowerUpReward : public BuddyPassScriptableReward, public IRewardHaveAmount {
 public:
  static void Describe(Engine::TypeBuilder<BuddyPassPowerUpReward>& type);
  int Value() const override { return _powerUpAmount; }
  void GiveReward() override;
  void SendAnalytics() override;

 private:
  int _powerUpAmount = 1;
  std::string _miniGameId, _powerUpId;
};

/// Sets an unlock flag; it reports nothing.
class BuddyPassItemReward : public BuddyPassScriptableReward {
 public:
  static void Describe(Engine::TypeBuilder<BuddyPassItemReward>& type);
  void GiveReward() override;
  void SendAnalytics() override {}

 private:
  Engine::Ref<Framework::SavableBoolValue> item;
};

/// Unlocks one look of a room item, also of one never yet seen, whose record it then makes.
class BuddyPassSkinReward : public BuddyPassScriptableReward {
 public:
  static void Describe(Engine::TypeBuilder<BuddyPassSkinReward>& type);
  void GiveReward() override;
  void SendAnalytics() override;

 private:
  std::string _mainSkinId, _unlockSkinId;
};

class BuddyPassStickerPackReward : public BuddyPassScriptableReward, public IRewardHaveAmount {
 public:
  static void Describe(Engine::TypeBuilder<BuddyPassStickerPackReward>& type);
  int Value() const override { return _amount; }
  void GiveReward() override;
  void SendAnalytics() override;

 private:
  int _amount = 0;
};

/// One level of the track; it builds its column view and hands back the column's star.
class BuddyPassScriptableBaseColumn : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<BuddyPassScriptableBaseColumn>& type);

  virtual BuddyPassStar& CreateBuddyPassColumn(Engine::Transform& spawnLocation, int level) = 0;

  Engine::Ref<Engine::AudioClip> itemUnlockedClip;
};

/// A FREE reward for everyone and a VIP reward for holders of the VIP pass.
class BuddyPassNormalColumn : public BuddyPassScriptableBaseColumn {
 public:
  static void Describe(Engine::TypeBuilder<BuddyPassNormalColumn>& type);
  BuddyPassStar& CreateBuddyPassColumn(Engine::Transform& spawnLocation, int level) override;

  Engine::Ref<Engine::GameObject> levelTemplate;
  Engine::Ref<Engine::Picture> vipSprite, freeSprite;
  Engine::Ref<BuddyPassScriptableReward> vipScriptableReward, freeScriptableReward;
};

/// One special reward for everyone.
class BuddyPassSpecialColumn : public BuddyPassScriptableBaseColumn {
 public:
  static void Describe(Engine::TypeBuilder<BuddyPassSpecialColumn>& type);
  BuddyPassStar& CreateBuddyPassColumn(Engine::Transform& spawnLocation, int level) override;

  Engine::Ref<Engine::GameObject> levelTemplate;
  Engine::Ref<Engine::Picture> specialRewardIcon;
  Engine::Ref<BuddyPassScriptableReward> specialScriptableReward;
};

/// The levels in order: entry i is level i + 1.
class BuddyPassRewardsDatabase : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<BuddyPassRewardsDatabase>& type);
  const std::vector<Engine::Ref<BuddyPassScriptableBaseColumn>>& ScriptableRewards() const {
    return buddyPassScriptableRewards;
  }

  std::vector<Engine::Ref<BuddyPassScriptableBaseColumn>> buddyPassScriptableRewards;
};

/// The pass's settings: tickets a level, the levels, the VIP pass and the premium wheel's prizes.
class PremiumWheelDataHolder : public Engine::Asset {
 public:
  static constexpr std::string_view FortuneWheelSceneName = "PremiumPassWheel", BuddyPassSceneName = "BuddyPass";

  static void Describe(Engine::TypeBuilder<PremiumWheelDataHolder>& type);

  std::vector<Engine::Ref<FortuneWheelItem>> PremiumWheelItemSet, NonPremiumWheelItemSet;
  Engine::Ref<Framework::SavableBoolValue> VipUnlocked;
  Engine::Ref<FortuneWheelType> WinningPremiumPass, TicketsPremiumPass;
  int requiredToLevelUp = 80;
  Engine::Ref<BuddyPassRewardsDatabase> buddyPassRewardsDatabase;
  Engine::Ref<Framework::SavableIntValue> CurrencyPremiumPass;

 private:
  void Check(Engine::Findings& findings) const override;
};

}  // namespace Game
