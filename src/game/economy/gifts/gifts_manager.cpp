/*
 * Creates gifts, credits them to the player and queues them for display. CreateGift picks the
 * maker for a kind, and the maker changes the currencies, the possessions or the save before it
 * returns a Gift, which then serves to show what was given. That Gift goes to GiftsToGrant, or
 * into one list for a shared popup. ShowNextListGift takes gifts off the front and raises the
 * event for a popup; while ShowAllGiftsInList is set, it is asked again after each popup closes.
 * Values of gifts granted together are saved after the game data.
 */
#include "game/economy/gifts/gifts_manager.h"

#include "game/collections/skins/skin_unlock.h"

#include "framework/core/managers/manager_runner.h"
#include "framework/save/save_manager.h"
#include "framework/utility/collections/list_extensions.h"
#include "framework/utility/values/scriptable_values_system.h"
#include "game/economy/possessions_manager.h"
#include "game/minigames/mini_games_manager.h"
#include "services/analytics/event_helpers.h"
#include "services/analytics/generic_event.h"

namespace Game {

using namespace Engine;
using Framework::Core::Managers::FindManager;
using Framework::Core::Managers::ManagerRunner;
using Framework::Core::Managers::SaveSystem::SaveManager;

REGISTER_ENUM(GiftType, "GiftType", None, Coins, Food, Fuel, MiniGamePowerUp, StickerPack, Skins);
REGISTER_TYPE(GiftsManagerData, "GiftsManagerData");
REGISTER_TYPE(GiftsManager, "Framework.Core.Managers.GiftsManager");

void GiftsManagerData::Describe(TypeBuilder<GiftsManagerData>& type) {
  type.Base<Asset>()
      .Field("CoinsCurrency", &GiftsManagerData::CoinsCurrency, Required)
      .Field("FuelCurrency", &GiftsManagerData::FuelCurrency, Required)
      .Field("StickerPackHolder", &GiftsManagerData::StickerPackHolder, Required)
      .Field("StickerQueueHolder", &GiftsManagerData::StickerQueueHolder, Required)
      .Field("StickerSpritesHolder", &GiftsManagerData::StickerSpritesHolder, Required)
      .Field("SkinableItemsHandler", &GiftsManagerData::SkinableItemsHandler)
      .Field("IsBookActionNecessary", &GiftsManagerData::IsBookActionNecessary, Required)
      .Field("BookShelfInteractable", &GiftsManagerData::BookShelfInteractable)
      .Field("CoinSprite", &GiftsManagerData::CoinSprite)
      .Field("FuelSprite", &GiftsManagerData::FuelSprite)
      .Field("CoinsCountLimits", &GiftsManagerData::CoinsCountLimits)
      .Field("FuelCountLimits", &GiftsManagerData::FuelCountLimits)
      .Field("FoodCountLimits", &GiftsManagerData::FoodCountLimits)
      .Field("PowerUpCountLimits", &GiftsManagerData::PowerUpCountLimits)
      .Field("StickerPackCountLimits", &GiftsManagerData::StickerPackCountLimits)
      .Field("SkinsCountLimits", &GiftsManagerData::SkinsCountLimits)
      .Field("FoodInfoTypeName", &GiftsManagerData::FoodInfoTypeName)
      .Field("StickerPackAnalytics", &GiftsManagerData::StickerPackAnalytics);
}

int GiftsManagerData::GetGiftCount(GiftType giftType) const {
  switch (giftType) {
    case GiftType::Coins: return GetRandom(CoinsCountLimits);
    case GiftType::Food: return GetRandom(FoodCountLimits);
    case GiftType::Fuel: return GetRandom(FuelCountLimits);
    case GiftType::MiniGamePowerUp: return GetRandom(PowerUpCountLimits);
    case GiftType::StickerPack: return GetRandom(StickerPackCountLimits);
    case GiftType::Skins: return GetRandom(SkinsCountLimits);
    default: return 1;
  }
}

void GiftsManager::Describe(TypeBuilder<GiftsManager>& type) {
  type.Base<ManagerBase>()
      .Field("_giftsData", &GiftsManager::_giftsData, Required)
      .Field("objectStateAnalytics", &GiftsManager::objectStateAnalytics)
      .Field("HideGiftPopupOverlay", &GiftsManager::HideGiftPopupOverlay)
      .Property("ShowAllGiftsInList", [](const GiftsManager& self) { return self.ShowAllGiftsInList; })
      .Property("GiftsToGrantCount",
                [](const GiftsManager& self) { return static_cast<int>(self.GiftsToGrant.size()); })
      .Method("GrantGift", [](GiftsManager& self, GiftType type) { self.GrantGift(type, true); })
      .Method("GrantGiftsOneByOne",
              [](GiftsManager& self, GiftType first, GiftType second) {
                self.GrantGiftsOneByOne({first, second}, true);
              })
      .Method("GrantGiftsInOnePopup",
              [](GiftsManager& self, GiftType first, GiftType second, GiftType third) {
                self.GrantGiftsInOnePopup({first, second, third}, true);
              })
      .Method("GrantStickerPacks", [](GiftsManager& self, int quantity) { self.GrantStickerPacks(quantity); });
}

// Skins are optional: without a handler GrantRandomSkin gives nothing, and a skin gift turns into
// coins.
void GiftsManager::HandleStart(ManagerRunner&) {
  if (_giftsData->SkinableItemsHandler) _giftsData->SkinableItemsHandler->Initialize();
}

// Looked up on first use and kept, as in the two getters below.
SaveManager& GiftsManager::SaveManager() const {
  // Within the class SaveManager names this method, so the type needs its full name.
  if (!_saveManager) _saveManager = FindManager<Framework::Core::Managers::SaveSystem::SaveManager>();
  return *_saveManager;
}

PossessionsManager& GiftsManager::PossessionManager() const {
  if (!_possessionsManager) _possessionsManager = FindManager<PossessionsManager>();
  return *_possessionsManager;
}

MiniGamesManager& GiftsManager::GetMiniGamesManager() const {
  if (!_miniGamesManager) _miniGamesManager = FindManager<MiniGamesManager>();
  return *_miniGamesManager;
}

// The upper bound is left out of the draw, so one is added to let Skins come up. New kinds have to
// go between Coins and Skins to be drawn.
GiftType GiftsManager::RandomGiftType() {
  return static_cast<GiftType>(Random::Range(static_cast<int>(GiftType::Coins), static_cast<int>(GiftType::Skins) + 1));
}

Gift GiftsManager::CreateCoinsGift() {
  const int count = _giftsData->GetRandom(_giftsData->CoinsCountLimits);
  _giftsData->CoinsCurrency->SetValue(_giftsData->CoinsCurrency->Value() + count);
  return {GiftType::Coins, count, _giftsData->CoinSprite, ""};
}

Gift GiftsManager::CreateFoodGift() {
  // The list of food is collected once and reused, so food added to the infos later isn't drawn.
  if (!_foodLoaded) {
    _foodTypePossessionInfos = PossessionManager().Infos->GetInfosOfType(_giftsData->FoodInfoTypeName);
    _foodLoaded = true;
  }
  const Ref<PossessionInfo> food = Framework::ListExtensions::GetRandomItem(_foodTypePossessionInfos);
  const int count = _giftsData->GetRandom(_giftsData->FoodCountLimits);
  food->TryToBuy(count, true);
  if (objectStateAnalytics) {
    // The caller's name is the one that GrantRandomGiftsOneByOne stored.
    objectStateAnalytics->SendEvent("", _callerName, Framework::Core::ObjectStateAnalyticsEventHelper::State::Earned,
                                    food->Name(), count);
  }
  return {GiftType::Food, count, food->Sprite, food->ID};
}

std::optional<Gift> GiftsManager::CreatePowerUpGift() {
  // The game is drawn first and its power-up second, so having ten power-ups gives a game no
  // better chance than having one. Games without any are left out, since the second draw needs
  // something to choose from.
  std::vector<MiniGameInfo*> games;
  for (MiniGameInfo& game : GetMiniGamesManager().miniGamesData->miniGameInfos) {
    if (!game.miniGamePowerUpInfos.empty()) games.push_back(&game);
  }
  MiniGameInfo& game = *Framework::ListExtensions::GetRandomItem(games);
  const MiniGamePowerUpInfo& powerUp = Framework::ListExtensions::GetRandomItem(game.miniGamePowerUpInfos);
  const int count = _giftsData->GetRandom(_giftsData->PowerUpCountLimits);
  GetMiniGamesManager().ModifyPowerUpCountValue(game.localizationKey, powerUp.id, count);
  // Every other gift is on the disk the moment it is given; this one must not wait for a pause either.
  SaveManager().WriteGameData();
  return Gift{GiftType::MiniGamePowerUp, count, powerUp.iconSprite, powerUp.id};
}

Gift GiftsManager::CreateStickerPackGift() {
  // The scripted packs given are counted in the values, the packs kept in the game data: the count waits until the
  // packs are written, so that a kill between the two can't count a pack given that was never kept.
  const Framework::ValuesSavedLast gainsFirst;
  StickerQueueHolder& queue = *_giftsData->StickerQueueHolder;
  StickerPackType kind;
  // A queue that has no set, or hands out none, falls through to a random pack.
  if (const auto* set = queue.HasObtainableSets() ? queue.GetNextObtainableSet(0) : nullptr) {
    kind = set->PackType;
  } else {
    kind = _giftsData->StickerPackHolder->GetRandomStickerPack()->packType;
  }
  SaveManager().SavePackInfo(kind, 1);
  const int count = _giftsData->GetRandom(_giftsData->StickerPackCountLimits);
  const Ref<Picture> picture = _giftsData->StickerSpritesHolder->GetStickerPackSpriteByRarity(kind);
  // Writes the pack while gainsFirst still holds the values back, so this call must stay inside
  // its scope.
  PacksChanged();
  if (_giftsData->StickerPackAnalytics) {
    _giftsData->StickerPackAnalytics->SendEvent(kind, "Framework.Core.Managers.GiftsManager",
                                                Framework::Core::StickerPacksAnalyticsEventHelper::State::Earned);
  }
  return {GiftType::StickerPack, count, picture, ""};
}

void GiftsManager::PacksChanged() {
  SaveManager().WriteGameData();
  // Set to false first, so that the second line is a change even when the flag was true already
  // from an earlier pack.
  _giftsData->IsBookActionNecessary->SetValue(false);
  _giftsData->IsBookActionNecessary->SetValue(true);
}

// The kind returned may differ from the kind asked for, as a pack or a skin that can't be given
// turns into coins. Read it from the gift. None and unknown kinds give no gift.
std::optional<Gift> GiftsManager::CreateGift(GiftType giftType) {
  switch (giftType) {
    case GiftType::Coins: return CreateCoinsGift();
    case GiftType::Fuel: {
      const int count = _giftsData->GetRandom(_giftsData->FuelCountLimits);
      _giftsData->FuelCurrency->SetValue(_giftsData->FuelCurrency->Value() + count);
      return Gift{GiftType::Fuel, count, _giftsData->FuelSprite, ""};
    }
    case GiftType::Food: return CreateFoodGift();
    case GiftType::MiniGamePowerUp: return CreatePowerUpGift();
    case GiftType::StickerPack:
      // An unassigned flag doesn't stop the pack; one that is assigned and false turns it into
      // coins.
      if (_giftsData->BookShelfInteractable && !_giftsData->BookShelfInteractable->Value()) return CreateCoinsGift();
      return CreateStickerPackGift();
    case GiftType::Skins: {
      const std::optional<SkinablePair> skin = GrantRandomSkin();
      if (!skin) return CreateCoinsGift();
      return Gift{GiftType::Skins, _giftsData->GetRandom(_giftsData->SkinsCountLimits), skin->SkinSprite, ""};
    }
    default:
      Log::Warning("Something went wrong! Did not create gift of type {}!", EnumName(giftType));
      return std::nullopt;
  }
}

// Takes the skin out of the handler's own list, so that the next draw can't pick the same entry
// again. An empty list or no handler gives nothing.
std::optional<SkinablePair> GiftsManager::GrantRandomSkin() {
  if (!_giftsData->SkinableItemsHandler) return std::nullopt;
  std::vector<SkinablePair>& locked = _giftsData->SkinableItemsHandler->LockedSkinableItems;
  if (locked.empty()) return std::nullopt;
  const auto chosen = locked.begin() + Random::Range(0, static_cast<int>(locked.size()));
  // Copied before the erase, which leaves the iterator invalid.
  SkinablePair skin = *chosen;
  locked.erase(chosen);
  if (objectStateAnalytics) objectStateAnalytics->SendEvent("", Name(), "Played", skin.SkinId);
  // Also makes the record of an item never seen, and writes it at once.
  UnlockSkin(skin.SkinId, skin.LockedSkinId);
  return skin;
}

// Credits the gift whether or not it is shown. It goes to the front of the list, so showing picks
// this gift before those already waiting; unshown, it stays there for a later ShowNextListGift. A
// kind that can't be made returns a default Gift.
Gift GiftsManager::GrantGift(GiftType giftType, bool show, Origin buttonXOrigin, Origin buttonYOrigin) {
  std::optional<Gift> gift = CreateGift(giftType);
  if (!gift) return {};
  GiftsToGrant.push_front(*gift);
  if (show) ShowNextListGift(buttonXOrigin, buttonYOrigin);
  return *gift;
}

Gift GiftsManager::GrantRandomGift(bool show, Origin buttonXOrigin, Origin buttonYOrigin) {
  return GrantGift(RandomGiftType(), show, buttonXOrigin, buttonYOrigin);
}

std::vector<Gift> GiftsManager::GrantRandomGiftsOneByOne(int giftsCount, bool show, std::string callerName) {
  // Stored before the gifts are made, because CreateFoodGift puts the name in its report.
  _callerName = std::move(callerName);
  std::vector<GiftType> kinds;
  for (int i = 0; i < giftsCount; ++i) kinds.push_back(RandomGiftType());
  return GrantGiftsOneByOne(kinds, show);
}

// Walks the kinds backwards because each gift goes to the front of the list. For {Coins, Food} the
// food is made first and the coins go in before it, so the coins show first and the food second,
// ahead of gifts already waiting. The returned list is in the order of making: food, coins.
std::vector<Gift> GiftsManager::GrantGiftsOneByOne(const std::vector<GiftType>& giftTypesList, bool show) {
  std::vector<Gift> granted;
  {
    // Gifts granted together are one reward: their values reach the disk in one write, after what they put in the
    // game data, so that a kill keeps all of them or none.
    const Framework::ValuesSavedLast together;
    for (auto kind = giftTypesList.rbegin(); kind != giftTypesList.rend(); ++kind) {
      if (std::optional<Gift> gift = CreateGift(*kind)) {
        GiftsToGrant.push_front(*gift);
        granted.push_back(std::move(*gift));
      }
    }
  }
  if (show) {
    // Keeps the series going: while this is set, GiftsPopupsHandler asks for the next gift each
    // time a gift popup closes.
    ShowAllGiftsInList = true;
    ShowNextListGift();
  }
  return granted;
}

std::vector<Gift> GiftsManager::GrantRandomGiftsInOnePopup(int giftsCount, bool show) {
  std::vector<GiftType> kinds;
  for (int i = 0; i < giftsCount; ++i) kinds.push_back(RandomGiftType());
  return GrantGiftsInOnePopup(kinds, show);
}

// These gifts don't enter GiftsToGrant, so with show off the caller has to keep the returned list
// to display them later. It holds them in reverse of the kinds asked for, and the popup gets them
// in that order.
std::vector<Gift> GiftsManager::GrantGiftsInOnePopup(const std::vector<GiftType>& giftTypesList, bool show) {
  std::vector<Gift> granted;
  {
    // As for gifts shown one by one: one write of their values.
    const Framework::ValuesSavedLast together;
    for (auto kind = giftTypesList.rbegin(); kind != giftTypesList.rend(); ++kind) {
      if (std::optional<Gift> gift = CreateGift(*kind)) granted.push_back(std::move(*gift));
    }
  }
  if (show) ShowGiftsInOnePopup(granted);
  return granted;
}

// For a series of two, the first call shows gift one, the close of its popup shows gift two, and
// the next close finds the list empty and clears the flag.
std::optional<Gift> GiftsManager::ShowNextListGift(Origin buttonXOrigin, Origin buttonYOrigin) {
  if (GiftsToGrant.empty()) {
    ShowAllGiftsInList = false;
    return std::nullopt;
  }
  Gift gift = GiftsToGrant.front();
  GiftsToGrant.pop_front();
  ShowGiftPopup.Raise(gift, HideGiftPopupOverlay, buttonXOrigin, buttonYOrigin);
  return gift;
}

void GiftsManager::ShowGiftsInOnePopup(const std::vector<Gift>& grantedGifts) {
  if (!grantedGifts.empty()) ShowMultipleGiftsPopup.Raise(grantedGifts);
}

// Gives packs without a popup and without a Gift. While the queue has an obtainable set, its kind
// wins over the one asked for. Otherwise the asked kind or a random one is used, and
// ObtainedPackCounter goes up by one.
std::vector<StickerPackType> GiftsManager::GrantStickerPacks(int quantity,
                                                             std::optional<StickerPackType> stickerPackType) {
  // As for a single pack gift: the packs on the disk before their count.
  const Framework::ValuesSavedLast gainsFirst;
  StickerQueueHolder& queue = *_giftsData->StickerQueueHolder;
  std::vector<StickerPackType> granted;
  for (int i = 0; i < quantity; ++i) {
    StickerPackType kind;
    if (const auto* set = queue.HasObtainableSets() ? queue.GetNextObtainableSet(0) : nullptr) {
      kind = set->PackType;
    } else {
      queue.ObtainedPackCounter->SetValue(queue.ObtainedPackCounter->Value() + 1);
      kind = stickerPackType ? *stickerPackType : _giftsData->StickerPackHolder->GetRandomStickerPack()->packType;
    }
    SaveManager().SavePackInfo(kind, 1);
    granted.push_back(kind);
  }
  // Once for the whole batch, and before gainsFirst ends.
  PacksChanged();
  return granted;
}

// Credits the gift at once but doesn't show it; it is next in line for ShowNextListGift, unless
// another is put in front.
void GiftsManager::AddGiftAsFirstElementOfTheList(GiftType giftType) {
  if (std::optional<Gift> gift = CreateGift(giftType)) GiftsToGrant.push_front(std::move(*gift));
}

// Shown after everything already waiting, so it also extends a series that is running.
void GiftsManager::AddGiftAsLastElementOfTheList(GiftType giftType) {
  if (std::optional<Gift> gift = CreateGift(giftType)) GiftsToGrant.push_back(std::move(*gift));
}

}  // namespace Game
