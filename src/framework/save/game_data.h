/*
 * Declares the plain data that makes up a save: small records of strings, numbers and flags,
 * gathered in the lists of CommonJsonData. Each type's static Describe names its fields for the
 * engine, so a member added here also needs its line there. The members have defaults, so a new
 * record starts out empty, zero or false.
 */
#pragma once

#include "engine/engine.h"

/// The records of "gameData.json". Their fields are the file's keys, in order.
namespace Framework::Core::Managers::SaveSystem {

struct Possession {
  static void Describe(Engine::TypeBuilder<Possession>& type);

  std::string ID;
  int Amount = 0;
  std::string Type;
  // Kept as text; this record neither parses the date nor checks it.
  std::string DateTimePurchased;
};

struct JsonPossessions {
  static void Describe(Engine::TypeBuilder<JsonPossessions>& type);

  std::vector<Possession> jsonPossessionInfos;
};

struct FoodDailyChallengeJsonData {
  static void Describe(Engine::TypeBuilder<FoodDailyChallengeJsonData>& type);

  std::string id;
  int rewardType = 0;
  int currentCounter = 0;
  std::string activeFoodId;
  int performActionActiveIndex = 0;
  std::string rewardedFoodId;
  int rewardCount = 0;
  bool isComplete = false;
  int requiredTarget = 0;
};

struct RewardedCoinJsonInfo {
  static void Describe(Engine::TypeBuilder<RewardedCoinJsonInfo>& type);

  Engine::Vec2 position{};
  int value = 0;
};

struct MiniGamePowerUpJsonInfo {
  static void Describe(Engine::TypeBuilder<MiniGamePowerUpJsonInfo>& type);

  std::string id;
  // The opposite sense to a toy's `isLocked`: a default power-up is locked, whereas a default toy
  // is not.
  bool unlocked = false;
  int count = 0;
};

struct MiniGameJsonInfo {
  static void Describe(Engine::TypeBuilder<MiniGameJsonInfo>& type);

  std::string name;
  std::vector<MiniGamePowerUpJsonInfo> powerUpJsonInfoList;
};

// The values are spelled out and differ from StickerType's, where 2 means Rare and not Mixed.
// Convert between the two by name, never by cast.
enum class StickerPackType { Common = 0, Special = 1, Mixed = 2, Rare = 3 };

struct StickerPackJsonInfo {
  static void Describe(Engine::TypeBuilder<StickerPackJsonInfo>& type);

  StickerPackType Type = StickerPackType::Common;
  /// Unopened ones.
  int PackCount = 0;
  std::string BookId;
};

struct ToyJsonInfo {
  static void Describe(Engine::TypeBuilder<ToyJsonInfo>& type);

  std::string id;
  bool isLocked = false;
  bool isPlaced = false;
  Engine::Vec2 position{};
};

struct StickerInfoBase {
  enum class StickerType { Common = 0, Special = 1, Rare = 2 };

  static void Describe(Engine::TypeBuilder<StickerInfoBase>& type);

  // Joins the three parts without separators: book "cats", page 2, position 5 gives "cats25".
  // Changing any of them changes the id.
  std::string Id() const { return fmt::format("{}{}{}", bookId, page, position); }

  std::string bookId;
  StickerType stickerType = StickerType::Common;
  int page = 0;
  // A whole number, unlike a toy's `position`, which is a 2D vector.
  int position = 0;
  bool shown = false;
  bool placed = false;
};

// Adds no fields of its own, so what is stored for a sticker is exactly the base's list.
struct StickerJsonInfo : StickerInfoBase {};

struct OpenStickersBookInfo {
  static void Describe(Engine::TypeBuilder<OpenStickersBookInfo>& type);

  std::vector<StickerJsonInfo> StickerJsonInfos;
  std::string BookId;
};

struct SkinJsonInfo {
  static void Describe(Engine::TypeBuilder<SkinJsonInfo>& type);

  std::string id;
  bool locked = false;
};

/// The variants of one skinnable item.
struct SkinsJsonInfo {
  static void Describe(Engine::TypeBuilder<SkinsJsonInfo>& type);

  std::string id;
  // Refers to a skin by its id; nothing in this record makes sure that `skinJsonInfos` has such an
  // entry.
  std::string currentSkinId;
  std::vector<SkinJsonInfo> skinJsonInfos;
};

// A default one, with empty lists and the flag false, stands for a player who has nothing yet.
struct CommonJsonData {
  static void Describe(Engine::TypeBuilder<CommonJsonData>& type);

  std::vector<Possession> jsonPossessionInfos;
  std::vector<FoodDailyChallengeJsonData> jsonFoodDailyChallengeData;
  std::vector<RewardedCoinJsonInfo> rewardedCoinJsonInfos;
  bool nonPurchasableActorsUnlocked = false;
  std::vector<MiniGameJsonInfo> miniGameJsonInfos;
  std::vector<StickerPackJsonInfo> stickerPackInfos;
  std::vector<ToyJsonInfo> toyJsonInfos;
  std::vector<OpenStickersBookInfo> OpenStickersBookInfos;
  std::vector<SkinsJsonInfo> skinsJsonInfos;
};

}  // namespace Framework::Core::Managers::SaveSystem
