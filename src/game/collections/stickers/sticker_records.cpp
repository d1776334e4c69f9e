/*
 * Holds the records and lookups that the sticker screens draw on: stickers, pack pictures, the
 * list of books, and the sprites for each rarity and pack kind. The Describe methods bind field
 * names to members. The lookups then turn an id or an enumeration value into an entry or a
 * picture. An unlisted book gives null, while a rarity or kind that has no sprite throws.
 */
#include "game/collections/stickers/sticker_records.h"

#include <charconv>

#include "engine/ui/image.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(StickerInfo, "StickerInfo");
REGISTER_TYPE(StickerPack, "StickerPack");
REGISTER_TYPE(GeneralBookDataHolder, "GeneralBookDataHolder");
REGISTER_TYPE(GeneralBookDataHolder::BookUnlockValue, "GeneralBookDataHolder+BookUnlockValue");
REGISTER_TYPE(StickerSpritesHolder, "StickerSpritesHolder");

void StickerInfo::Describe(TypeBuilder<StickerInfo>& type) {
  type.Base<StickerInfoBase>().Field("background", &StickerInfo::background).Field("image", &StickerInfo::image);
}

// Reads the leading digits of the id and stops at the first other character, so "12a" gives 12. An
// id that doesn't start with a number, or one too large for an int, leaves the result at 0.
// Leading zeros are lost, so "025" and "25" give the same number.
int StickerInfo::NumericId() const {
  int value = 0;
  const std::string id = Id();
  std::from_chars(id.data(), id.data() + id.size(), value);
  return value;
}

StickerType RarityOfPack(StickerPackType pack) {
  switch (pack) {
    case StickerPackType::Special: return StickerType::Special;
    case StickerPackType::Rare: return StickerType::Rare;
    // Common, Mixed and values outside the enumeration all end here, so unlike the sprite lookups
    // this never throws.
    default: return StickerType::Common;
  }
}

void StickerPack::Describe(TypeBuilder<StickerPack>& type) {
  // The stickerInfos are left out of the saved data because FortuneWheel fills them at run time,
  // after it has created the pack.
  type.Base<Behaviour>()
      .Field("icon", &StickerPack::icon, FromSelf)
      .Field("packType", &StickerPack::packType)
      .Field("iconSprite", &StickerPack::iconSprite)
      .Field("stickerInfos", &StickerPack::stickerInfos, NotSerialized);
}

void StickerPack::OnCreate() {
  // With either one unset, the icon keeps the picture it already has.
  if (icon && iconSprite) icon->SetPicture(iconSprite);
}

void GeneralBookDataHolder::BookUnlockValue::Describe(TypeBuilder<BookUnlockValue>& type) {
  type.Field("BookId", &BookUnlockValue::BookId)
      .Field("IsImplemented", &BookUnlockValue::IsImplemented)
      .Field("pageVisibleLimit", &BookUnlockValue::pageVisibleLimit)
      .Field("IsVisibleValue", &BookUnlockValue::IsVisibleValue, Required)
      .Field("UnlockValue", &BookUnlockValue::UnlockValue, Required);
}

void GeneralBookDataHolder::Describe(TypeBuilder<GeneralBookDataHolder>& type) {
  type.Base<Asset>().Field("BookUnlockList", &GeneralBookDataHolder::BookUnlockList);
}

// Goes through the list in order, so of two books with the same id only the first is found. The
// pointer leads into BookUnlockList: changes made through it reach the asset, and it is void once
// the list grows or is reassigned.
GeneralBookDataHolder::BookUnlockValue* GeneralBookDataHolder::GetBookDataById(std::string_view bookId) {
  for (BookUnlockValue& book : BookUnlockList) {
    if (book.BookId == bookId) return &book;
  }
  return nullptr;
}

void GeneralBookDataHolder::Check(Findings& findings) const {
  for (const BookUnlockValue& book : BookUnlockList) {
    // Each book without an id is reported on its own, so one pass shows how many there are.
    if (book.BookId.empty()) findings.Report("a book has no BookId");
  }
}

void StickerSpritesHolder::Describe(TypeBuilder<StickerSpritesHolder>& type) {
  type.Base<Asset>()
      .Field("CardCommonSprite", &StickerSpritesHolder::CardCommonSprite)
      .Field("CardRareSprite", &StickerSpritesHolder::CardRareSprite)
      .Field("CardLegendarySprite", &StickerSpritesHolder::CardLegendarySprite)
      .Field("CommonTopPackSprite", &StickerSpritesHolder::CommonTopPackSprite)
      .Field("MixedTopPackSprite", &StickerSpritesHolder::MixedTopPackSprite)
      .Field("LegendaryTopPackSprite", &StickerSpritesHolder::LegendaryTopPackSprite)
      .Field("RareTopPackSprite", &StickerSpritesHolder::RareTopPackSprite)
      .Field("CommonBottomPackSprite", &StickerSpritesHolder::CommonBottomPackSprite)
      .Field("MixedBottomPackSprite", &StickerSpritesHolder::MixedBottomPackSprite)
      .Field("LegendaryBottomPackSprite", &StickerSpritesHolder::LegendaryBottomPackSprite)
      .Field("RareBottomPackSprite", &StickerSpritesHolder::RareBottomPackSprite)
      .Field("CommonPackSprite", &StickerSpritesHolder::CommonPackSprite)
      .Field("MixedPackSprite", &StickerSpritesHolder::MixedPackSprite)
      .Field("LegendaryPackSprite", &StickerSpritesHolder::LegendaryPackSprite)
      .Field("RarePackSprite", &StickerSpritesHolder::RarePackSprite);
}

Ref<Picture> StickerSpritesHolder::GetCardSpriteByStickerRarity(StickerType rarity) const {
  switch (rarity) {
    case StickerType::Common: return CardCommonSprite;
    case StickerType::Special: return CardLegendarySprite;
    case StickerType::Rare: return CardRareSprite;
  }
  // Reached only by a value that names none of the enumerators, such as one cast from an
  // unexpected integer.
  throw std::out_of_range("rarity");
}

namespace {

// Shared choice behind the three pack lookups, which differ only in the set of pictures they pass.
// The four pictures have one type, so the compiler won't notice two swapped arguments: the order
// is common, legendary, mixed, rare.
Ref<Picture> ByPack(StickerPackType rarity, Ref<Picture> common, Ref<Picture> legendary, Ref<Picture> mixed,
                    Ref<Picture> rare) {
  switch (rarity) {
    case StickerPackType::Common: return common;
    case StickerPackType::Special: return legendary;
    case StickerPackType::Mixed: return mixed;
    case StickerPackType::Rare: return rare;
  }
  throw std::out_of_range("rarity");
}

}  // namespace

Ref<Picture> StickerSpritesHolder::GetStickerPackSpriteByRarity(StickerPackType rarity) const {
  return ByPack(rarity, CommonPackSprite, LegendaryPackSprite, MixedPackSprite, RarePackSprite);
}

Ref<Picture> StickerSpritesHolder::GetStickerPackTopSpriteByRarity(StickerPackType rarity) const {
  return ByPack(rarity, CommonTopPackSprite, LegendaryTopPackSprite, MixedTopPackSprite, RareTopPackSprite);
}

Ref<Picture> StickerSpritesHolder::GetStickerPackBottomSpriteByRarity(StickerPackType rarity) const {
  return ByPack(rarity, CommonBottomPackSprite, LegendaryBottomPackSprite, MixedBottomPackSprite, RareBottomPackSprite);
}

}  // namespace Game
