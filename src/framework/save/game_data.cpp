/*
 * Ties each save record's members to the keys they are stored under. Every Describe lists its own
 * type's fields, and CommonJsonData gathers the records into one root object, so reading or
 * writing it reaches the others through its lists. The key strings are independent of the C++
 * names: a member can be renamed freely, but a changed key no longer matches files already
 * written.
 */
#include "framework/save/game_data.h"

namespace Framework::Core::Managers::SaveSystem {

// The enumerators are listed in the order of their declarations. Rare is 3 for packs but 2 for
// stickers, so a number from one enum must not be read as the other.
REGISTER_ENUM(StickerPackType, "StickerPack+StickerPackType", Common, Special, Mixed, Rare);
REGISTER_ENUM(StickerInfoBase::StickerType, "StickerInfoBase+StickerType", Common, Special, Rare);

void Possession::Describe(Engine::TypeBuilder<Possession>& type) {
  type.Field("ID", &Possession::ID)
      .Field("Amount", &Possession::Amount)
      .Field("Type", &Possession::Type)
      .Field("DateTimePurchased", &Possession::DateTimePurchased);
}

// Holds a single list, under the same key that CommonJsonData uses for its possessions.
void JsonPossessions::Describe(Engine::TypeBuilder<JsonPossessions>& type) {
  type.Field("jsonPossessionInfos", &JsonPossessions::jsonPossessionInfos);
}

// The reward type is registered as a plain integer, not as an enum, so nothing here limits it to
// known values.
void FoodDailyChallengeJsonData::Describe(Engine::TypeBuilder<FoodDailyChallengeJsonData>& type) {
  type.Field("id", &FoodDailyChallengeJsonData::id)
      .Field("rewardType", &FoodDailyChallengeJsonData::rewardType)
      .Field("currentCounter", &FoodDailyChallengeJsonData::currentCounter)
      .Field("activeFoodId", &FoodDailyChallengeJsonData::activeFoodId)
      .Field("performActionActiveIndex", &FoodDailyChallengeJsonData::performActionActiveIndex)
      .Field("rewardedFoodId", &FoodDailyChallengeJsonData::rewardedFoodId)
      .Field("rewardCount", &FoodDailyChallengeJsonData::rewardCount)
      .Field("isComplete", &FoodDailyChallengeJsonData::isComplete)
      .Field("requiredTarget", &FoodDailyChallengeJsonData::requiredTarget);
}

void RewardedCoinJsonInfo::Describe(Engine::TypeBuilder<RewardedCoinJsonInfo>& type) {
  type.Field("position", &RewardedCoinJsonInfo::position).Field("value", &RewardedCoinJsonInfo::value);
}

void MiniGamePowerUpJsonInfo::Describe(Engine::TypeBuilder<MiniGamePowerUpJsonInfo>& type) {
  type.Field("id", &MiniGamePowerUpJsonInfo::id)
      .Field("unlocked", &MiniGamePowerUpJsonInfo::unlocked)
      .Field("count", &MiniGamePowerUpJsonInfo::count);
}

// The power-ups nest inside their game, each element laid out by MiniGamePowerUpJsonInfo's own
// Describe.
void MiniGameJsonInfo::Describe(Engine::TypeBuilder<MiniGameJsonInfo>& type) {
  type.Field("name", &MiniGameJsonInfo::name).Field("powerUpJsonInfoList", &MiniGameJsonInfo::powerUpJsonInfoList);
}

// These keys start with capitals, while those of the stickers themselves do not. JSON keys are
// case-sensitive, so "BookId" here and "bookId" there are different keys.
void StickerPackJsonInfo::Describe(Engine::TypeBuilder<StickerPackJsonInfo>& type) {
  type.Field("Type", &StickerPackJsonInfo::Type)
      .Field("PackCount", &StickerPackJsonInfo::PackCount)
      .Field("BookId", &StickerPackJsonInfo::BookId);
}

void ToyJsonInfo::Describe(Engine::TypeBuilder<ToyJsonInfo>& type) {
  type.Field("id", &ToyJsonInfo::id)
      .Field("isLocked", &ToyJsonInfo::isLocked)
      .Field("isPlaced", &ToyJsonInfo::isPlaced)
      .Field("position", &ToyJsonInfo::position);
}

// Id() has no entry because it is put together from the book, page and position, which are all
// listed.
void StickerInfoBase::Describe(Engine::TypeBuilder<StickerInfoBase>& type) {
  type.Field("bookId", &StickerInfoBase::bookId)
      .Field("stickerType", &StickerInfoBase::stickerType)
      .Field("page", &StickerInfoBase::page)
      .Field("position", &StickerInfoBase::position)
      .Field("shown", &StickerInfoBase::shown)
      .Field("placed", &StickerInfoBase::placed);
}

void OpenStickersBookInfo::Describe(Engine::TypeBuilder<OpenStickersBookInfo>& type) {
  type.Field("StickerJsonInfos", &OpenStickersBookInfo::StickerJsonInfos)
      .Field("BookId", &OpenStickersBookInfo::BookId);
}

void SkinJsonInfo::Describe(Engine::TypeBuilder<SkinJsonInfo>& type) {
  type.Field("id", &SkinJsonInfo::id).Field("locked", &SkinJsonInfo::locked);
}

// The chosen skin is kept by id beside the list, not as a mark on one of its entries.
void SkinsJsonInfo::Describe(Engine::TypeBuilder<SkinsJsonInfo>& type) {
  type.Field("id", &SkinsJsonInfo::id)
      .Field("currentSkinId", &SkinsJsonInfo::currentSkinId)
      .Field("skinJsonInfos", &SkinsJsonInfo::skinJsonInfos);
}

// The root of the data. A new kind of record needs a list in the struct and a line here; with only
// the member, it would exist in memory but have no key. "OpenStickersBookInfos" is the one key at
// this level that begins with a capital.
void CommonJsonData::Describe(Engine::TypeBuilder<CommonJsonData>& type) {
  type.Field("jsonPossessionInfos", &CommonJsonData::jsonPossessionInfos)
      .Field("jsonFoodDailyChallengeData", &CommonJsonData::jsonFoodDailyChallengeData)
      .Field("rewardedCoinJsonInfos", &CommonJsonData::rewardedCoinJsonInfos)
      .Field("nonPurchasableActorsUnlocked", &CommonJsonData::nonPurchasableActorsUnlocked)
      .Field("miniGameJsonInfos", &CommonJsonData::miniGameJsonInfos)
      .Field("stickerPackInfos", &CommonJsonData::stickerPackInfos)
      .Field("toyJsonInfos", &CommonJsonData::toyJsonInfos)
      .Field("OpenStickersBookInfos", &CommonJsonData::OpenStickersBookInfos)
      .Field("skinsJsonInfos", &CommonJsonData::skinsJsonInfos);
}

}  // namespace Framework::Core::Managers::SaveSystem
