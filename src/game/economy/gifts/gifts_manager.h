#pragma once

#include <list>

#include "engine/core/random.h"
#include "framework/core/managers/manager_base.h"
#include "framework/utility/values/savable_value.h"
#include "game/collections/skins/skins_view.h"
#include "game/collections/stickers/sticker_packs_holder.h"

namespace CasualFirebase {
class GenericEvent;
}
namespace Framework::Core {
class PopupBase;
}

namespace Game {

class MiniGamesManager;
class SkinableItemsHandler;
class PossessionInfo;
class PossessionsManager;
struct MiniGameInfo;

enum class GiftType { None = 0, Coins = 1, Food = 2, Fuel = 3, MiniGamePowerUp = 4, StickerPack = 5, Skins = 6 };

/// What a gift was, for showing: it has been paid already.
struct Gift {
  GiftType Type = GiftType::None;
  int Count = 0;
  Engine::Ref<Engine::Picture> Sprite;
  /// The food's or the power-up's id; empty for the other kinds.
  std::string ID;
};

class GiftsManagerData : public Engine::Asset {
 public:
  static constexpr std::string_view GiftPopupName = "GiftPopup", MultipleGiftsPopupName = "MultipleGiftsPopup";

  static void Describe(Engine::TypeBuilder<GiftsManagerData>& type);

  Engine::Ref<Framework::SavableIntValue> CoinsCurrency, FuelCurrency;
  Engine::Ref<StickerPacksHolder> StickerPackHolder;
  Engine::Ref<Game::StickerQueueHolder> StickerQueueHolder;
  Engine::Ref<Game::StickerSpritesHolder> StickerSpritesHolder;
  /// The looks of room items that a skin gift may unlock.
  Engine::Ref<Game::SkinableItemsHandler> SkinableItemsHandler;
  /// Flipped to tell the book shelf that something new waits.
  Engine::Ref<Framework::Utility::ScriptableBoolValue> IsBookActionNecessary;
  /// The stickers book is open to the player; until it is, a pack gift is a coin gift.
  Engine::Ref<Framework::SavableBoolValue> BookShelfInteractable;
  Engine::Ref<Engine::Picture> CoinSprite, FuelSprite;
  /// From the first number up to but not including the second; equal numbers give that number.
  Engine::Vec2Int CoinsCountLimits{10, 10}, FuelCountLimits{25, 25}, FoodCountLimits{5, 5}, PowerUpCountLimits{1, 1},
      StickerPackCountLimits{1, 1}, SkinsCountLimits{1, 1};
  std::string FoodInfoTypeName = "FoodInfo";
  Engine::Ref<CasualFirebase::GenericEvent> StickerPackAnalytics;

  /// 1 for a kind without a range.
  int GetGiftCount(GiftType giftType) const;
  static int GetRandom(Engine::Vec2Int limits) { return Engine::Random::Range(limits.x, limits.y); }
};

/// Grants gifts, each paid the moment it is made, and asks for them to be shown one at a time or all together. The
/// popups themselves belong to `GiftsPopupsHandler`.
class GiftsManager : public Framework::Core::Managers::ManagerBase {
 public:
  using Origin = std::optional<float>;

  static void Describe(Engine::TypeBuilder<GiftsManager>& type);

  /// The gift, whether to hide the popup's overlay, and where on the screen it came from.
  Engine::Event<const Gift&, bool, Origin, Origin> ShowGiftPopup;
  Engine::Event<const std::vector<Gift>&> ShowMultipleGiftsPopup;
  Engine::Event<Framework::Core::PopupBase&> HideGiftPopup, HideMultipleGiftsPopup;

  /// A one-by-one series is being shown.
  bool ShowAllGiftsInList = false;
  bool HideGiftPopupOverlay = true;
  /// Waiting to be shown one at a time, front first.
  std::list<Gift> GiftsToGrant;

  int Order() const override { return Framework::Core::Managers::ManagerOrder::GIFTS_MANAGER; }
  void HandleStart(Framework::Core::Managers::ManagerRunner& runner) override;

  Engine::Ref<GiftsManagerData> Data() const { return _giftsData; }

  Gift GrantGift(GiftType giftType, bool show, Origin buttonXOrigin = {}, Origin buttonYOrigin = {});
  Gift GrantRandomGift(bool show, Origin buttonXOrigin = {}, Origin buttonYOrigin = {});
  std::vector<Gift> GrantRandomGiftsOneByOne(int giftsCount, bool show, std::string callerName);
  /// The queue then starts with these, in this order; the result lists them the other way round.
  std::vector<Gift> GrantGiftsOneByOne(const std::vector<GiftType>& giftTypesList, bool show);
  std::vector<Gift> GrantRandomGiftsInOnePopup(int giftsCount, bool show);
  std::vector<Gift> GrantGiftsInOnePopup(const std::vector<GiftType>& giftTypesList, bool show);
  /// The gift shown, or none once the queue is empty.
  std::optional<Gift> ShowNextListGift(Origin buttonXOrigin = {}, Origin buttonYOrigin = {});
  void ShowGiftsInOnePopup(const std::vector<Gift>& grantedGifts);
  void DoHideGiftPopup(Framework::Core::PopupBase& popupBase) { HideGiftPopup.Raise(popupBase); }
  void DoHideMultipleGiftsPopup(Framework::Core::PopupBase& popupBase) { HideMultipleGiftsPopup.Raise(popupBase); }
  /// Scripted packs first, then random ones, or ones of `stickerPackType`. Gives the kinds granted, in order.
  std::vector<StickerPackType> GrantStickerPacks(int quantity, std::optional<StickerPackType> stickerPackType = {});
  /// The look unlocked, or none when none is left to unlock.
  std::optional<SkinablePair> GrantRandomSkin();
  void AddGiftAsFirstElementOfTheList(GiftType giftType);
  void AddGiftAsLastElementOfTheList(GiftType giftType);

  Framework::Core::Managers::SaveSystem::SaveManager& SaveManager() const;
  PossessionsManager& PossessionManager() const;
  MiniGamesManager& GetMiniGamesManager() const;

 private:
  static GiftType RandomGiftType();
  std::optional<Gift> CreateGift(GiftType giftType);
  Gift CreateCoinsGift();
  Gift CreateFoodGift();
  std::optional<Gift> CreatePowerUpGift();
  Gift CreateStickerPackGift();
  /// Packs live in the game data, which is otherwise written only at a pause: a kill must not lose one.
  void PacksChanged();

  Engine::Ref<GiftsManagerData> _giftsData;
  Engine::Ref<CasualFirebase::GenericEvent> objectStateAnalytics;
  std::vector<Engine::Ref<PossessionInfo>> _foodTypePossessionInfos;
  bool _foodLoaded = false;
  std::string _callerName;
  mutable Engine::Ref<Framework::Core::Managers::SaveSystem::SaveManager> _saveManager;
  mutable Engine::Ref<PossessionsManager> _possessionsManager;
  mutable Engine::Ref<MiniGamesManager> _miniGamesManager;
};

}  // namespace Game
