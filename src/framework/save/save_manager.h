#pragma once

#include "framework/rooms/room_manager.h"
#include "framework/save/game_data.h"
#include "framework/save/scene_save_system.h"

namespace Framework::Core::Managers::SaveSystem {

/// Keeps the scene save file, written when a room unloads and at a pause, and the game data, written at a pause after
/// every unfocus subscriber has run.
///
/// The accessors change the game data in memory only. A list returned by reference is the record's own and lives as
/// long as the manager, so changes made to it are saved too.
class SaveManager : public ManagerBase, public IRoomProcessor {
 public:
  static void Describe(Engine::TypeBuilder<SaveManager>& type);

  int Order() const override { return ManagerOrder::SAVE_MANAGER; }
  void HandleAwake(ManagerRunner& runner) override;
  void ProcessLoad(RoomStateData& stateData, Engine::Ref<Engine::Scene> scene) override;
  void ProcessUnload(RoomStateData& stateData, Engine::Ref<Engine::Scene> scene) override;
  bool WantsFreshScene() const override { return _wantsFreshScene; }

  CommonJsonData& GameData() { return _commonJsonData; }
  /// Whether the game data holds what the player owns: it was read from its file or the previous copy, or this is a
  /// new player, without a room saved either. False when both copies were lost or damaged after a room was saved.
  bool GameDataKnown() const { return _gameDataKnown; }
  /// For changes that mustn't wait for the next pause, such as goods whose price has been saved.
  void WriteGameData();
  /// Writes the room's scene save now, as losing the focus does.
  void SaveRoom() { Unfocused(); }

  void SavePossessionJsonData(const std::vector<Possession>& possessions) { LoadPossessionJsonData() = possessions; }
  std::vector<Possession>& LoadPossessionJsonData() { return _commonJsonData.jsonPossessionInfos; }
  void SaveDailyChallengeData(const std::vector<FoodDailyChallengeJsonData>& data) { LoadDailyChallengeData() = data; }
  std::vector<FoodDailyChallengeJsonData>& LoadDailyChallengeData() {
    return _commonJsonData.jsonFoodDailyChallengeData;
  }
  void SaveRewardedCoins(const std::vector<RewardedCoinJsonInfo>& coins) { LoadRewardedCoinsInfo() = coins; }
  std::vector<RewardedCoinJsonInfo>& LoadRewardedCoinsInfo() { return _commonJsonData.rewardedCoinJsonInfos; }
  void SaveNonPurchasableActorsUnlockedStatus(bool unlocked) {
    _commonJsonData.nonPurchasableActorsUnlocked = unlocked;
  }
  bool GetNonPurchasableActorsUnlockedStatus() const { return _commonJsonData.nonPurchasableActorsUnlocked; }
  void SaveMiniGameJsonInfos(const std::vector<MiniGameJsonInfo>& infos) { LoadMiniGameJsonInfos() = infos; }
  std::vector<MiniGameJsonInfo>& LoadMiniGameJsonInfos() { return _commonJsonData.miniGameJsonInfos; }

  void SaveToysInfos(const std::vector<ToyJsonInfo>& toyJsonInfos) { LoadToysInfos() = toyJsonInfos; }
  std::vector<ToyJsonInfo>& LoadToysInfos() { return _commonJsonData.toyJsonInfos; }
  /// A toy that isn't in the list is not added.
  void SaveToyInfo(const ToyJsonInfo& toyJsonInfo);

  /// Adds `count`, which may be negative.
  void SavePackInfo(StickerPackType type, int count);
  std::vector<StickerPackJsonInfo> LoadPacksInfo() const { return _commonJsonData.stickerPackInfos; }
  /// A sticker that the book has already takes only `shown` and `placed`.
  void SaveStickerInfo(const StickerJsonInfo& stickerJsonInfo, const std::string& bookId);
  /// Copies; nothing, and a warning, for an unknown book.
  std::optional<std::vector<StickerJsonInfo>> LoadStickerInfo(std::string_view bookId) const;
  std::vector<StickerJsonInfo> LoadStickerInfo() const;
  bool IsStickerDuplicate(std::string_view stickerId, std::string_view bookId) const;

  /// A new item starts with the first variant as its current one.
  void SaveSkin(const std::string& id, std::vector<SkinJsonInfo> skinJsonInfos);
  void SaveCurrentSkin(const std::string& id, const std::string& currentSkinId);
  /// Empty for an unknown item.
  std::string GetCurrentSkinId(std::string_view id) const;
  /// Does nothing to an item without saved variants.
  void SaveSkinLockedState(std::string_view id, const std::string& currentId, bool locked);
  /// Whatever is unknown is locked.
  bool GetSkinLockedState(std::string_view id, std::string_view currentId) const;

 private:
  void ReadGameData();
  void SaveScene(Engine::Ref<Engine::Scene> scene);
  void Unfocused();
  void HandlePauseChanged(bool paused);

  std::string _saveLocation = "savefile.bin";
  SceneSaveSystem _sceneSaveSystem;
  CommonJsonData _commonJsonData;
  bool _gameDataKnown = false;
  /// Only a scene that has had its restore may be saved: any other holds nothing but defaults.
  Engine::Ref<Engine::Scene> _restoredScene;
  /// Whether the last restore failed once it had changed the room.
  bool _wantsFreshScene = false;
};

}  // namespace Framework::Core::Managers::SaveSystem
