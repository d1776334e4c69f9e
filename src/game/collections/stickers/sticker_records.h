#pragma once

#include "engine/engine.h"
#include "engine/render/picture.h"
#include "framework/save/game_data.h"
#include "framework/utility/values/savable_value.h"

namespace Engine {
class Image;
}

namespace Game {

using Framework::Core::Managers::SaveSystem::StickerInfoBase;
using Framework::Core::Managers::SaveSystem::StickerJsonInfo;
using Framework::Core::Managers::SaveSystem::StickerPackJsonInfo;
using StickerType = StickerInfoBase::StickerType;
using StickerPackType = Framework::Core::Managers::SaveSystem::StickerPackType;

/// A sticker of the catalogue, with its card front and its picture.
struct StickerInfo : StickerInfoBase {
  static void Describe(Engine::TypeBuilder<StickerInfo>& type);

  /// The integer form of `Id`: book 1, page 2, place 5 is 125.
  int NumericId() const;

  Engine::Ref<Engine::Picture> background;
  Engine::Ref<Engine::Picture> image;
};

/// Rarity and pack kind number their rare member differently, so they meet by name. A mixed pack has no one rarity:
/// it gives `Common`, whose list a mixed pack's weight is counted over.
StickerType RarityOfPack(StickerPackType pack);

/// One pack picture on the wheel. The wheel deals it the three stickers it will give.
class StickerPack : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<StickerPack>& type);

  Engine::Ref<Engine::Image> icon;
  StickerPackType packType = StickerPackType::Common;
  Engine::Ref<Engine::Picture> iconSprite;
  std::vector<StickerInfo> stickerInfos;

 private:
  void OnCreate() override;
};

/// The books of the shelf, first book first.
class GeneralBookDataHolder : public Engine::Asset {
 public:
  struct BookUnlockValue {
    static void Describe(Engine::TypeBuilder<BookUnlockValue>& type);

    std::string BookId;
    /// A book without content gets no bar, no open button and no stickers.
    bool IsImplemented = false;
    /// The page of the book before whose completion shows this one.
    int pageVisibleLimit = 0;
    Engine::Ref<Framework::SavableBoolValue> IsVisibleValue;
    Engine::Ref<Framework::SavableBoolValue> UnlockValue;

    bool IsVisible() const { return IsVisibleValue && IsVisibleValue->Value(); }
    bool IsUnlocked() const { return UnlockValue && UnlockValue->Value(); }
  };

  static void Describe(Engine::TypeBuilder<GeneralBookDataHolder>& type);

  std::vector<BookUnlockValue> BookUnlockList;

  /// Null for a book that isn't listed.
  BookUnlockValue* GetBookDataById(std::string_view bookId);

 protected:
  void Check(Engine::Findings& findings) const override;
};

/// The card fronts and pack pictures. "Legendary" is the picture of the special rarity and pack kind.
class StickerSpritesHolder : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<StickerSpritesHolder>& type);

  Engine::Ref<Engine::Picture> CardCommonSprite, CardRareSprite, CardLegendarySprite;
  Engine::Ref<Engine::Picture> CommonTopPackSprite, MixedTopPackSprite, LegendaryTopPackSprite, RareTopPackSprite;
  Engine::Ref<Engine::Picture> CommonBottomPackSprite, MixedBottomPackSprite, LegendaryBottomPackSprite,
      RareBottomPackSprite;
  Engine::Ref<Engine::Picture> CommonPackSprite, MixedPackSprite, LegendaryPackSprite, RarePackSprite;

  /// Each throws `std::out_of_range` for a value outside its enumeration.
  Engine::Ref<Engine::Picture> GetCardSpriteByStickerRarity(StickerType rarity) const;
  Engine::Ref<Engine::Picture> GetStickerPackSpriteByRarity(StickerPackType rarity) const;
  Engine::Ref<Engine::Picture> GetStickerPackTopSpriteByRarity(StickerPackType rarity) const;
  Engine::Ref<Engine::Picture> GetStickerPackBottomSpriteByRarity(StickerPackType rarity) const;
};

}  // namespace Game
