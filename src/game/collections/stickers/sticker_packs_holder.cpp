/*
 * Holds the sticker catalogue as three lists by rarity, draws the stickers of a pack from it and
 * unlocks books as earlier ones fill up. For a draw, one book's stickers of a rarity are copied to
 * a working list and each pick is removed from that list, so the catalogue stays whole and one
 * pack can't take the same entry twice. Unlocking compares a book's progress with UnlockPercentage
 * and passes the following book number to UnlockBook, which raises OnBookUnlocked. A separate
 * fixer brings the rarities in saved records into line with the catalogue.
 */
#include "game/collections/stickers/sticker_packs_holder.h"

#include "framework/core/managers/manager_runner.h"
#include "framework/save/save_manager.h"
#include "framework/utility/collections/list_extensions.h"
#include "services/analytics/event_helpers.h"
#include "services/analytics/generic_event.h"

namespace Game {

using namespace Engine;
using Framework::Core::Managers::FindManager;

REGISTER_TYPE(StickerPacksHolder, "StickerPacksHolder");
REGISTER_TYPE(StickerPacksHolder::StickerPackTypeInfos, "StickerPacksHolder+StickerPackTypeInfos");

void StickerPacksHolder::StickerPackTypeInfos::Describe(TypeBuilder<StickerPackTypeInfos>& type) {
  type.Field("Type", &StickerPackTypeInfos::Type)
      .Field("StickerPack", &StickerPackTypeInfos::Pack)
      .Field("maxPercentage", &StickerPackTypeInfos::maxPercentage)
      .Field("minPercentageToRewardPackMultiplier", &StickerPackTypeInfos::minPercentageToRewardPackMultiplier)
      .Field("CurrentStickersCount", &StickerPackTypeInfos::CurrentStickersCount)
      .Field("TotalStickersCount", &StickerPackTypeInfos::TotalStickersCount)
      .Field("RealPercentage", &StickerPackTypeInfos::RealPercentage);
}

// Falls in a straight line from maxPercentage as stickers are collected. With a maximum of 40, a
// multiplier of 0.5 and 5 of 10 stickers, it is 40 - 40 * 0.5 * 0.5 = 30. TotalStickersCount must
// be above zero, so SetStickersTotalCount has to fill it from a list that isn't empty.
float StickerPacksHolder::StickerPackTypeInfos::CalculatePercentage() const {
  return maxPercentage -
         maxPercentage * minPercentageToRewardPackMultiplier * (CurrentStickersCount / TotalStickersCount);
}

void StickerPacksHolder::Describe(TypeBuilder<StickerPacksHolder>& type) {
  type.Base<Asset>()
      .Field("stickerPacks", &StickerPacksHolder::stickerPacks, Required)
      .Field("stickerPackInfos", &StickerPacksHolder::stickerPackInfos)
      .Field("BookDataHolder", &StickerPacksHolder::BookDataHolder, Required)
      .Field("UnlockPercentage", &StickerPacksHolder::UnlockPercentage)
      .Field("commonStickerInfos", &StickerPacksHolder::commonStickerInfos)
      .Field("specialStickerInfos", &StickerPacksHolder::specialStickerInfos)
      .Field("rareStickerInfos", &StickerPacksHolder::rareStickerInfos)
      .Field("objectStateAnalytics", &StickerPacksHolder::objectStateAnalytics)
      .Field("StickerQueueHolder", &StickerPacksHolder::StickerQueueHolder, Required)
      .Method("UnlockBook", &StickerPacksHolder::UnlockBook);
}

StickerPacksHolder::SaveManager& StickerPacksHolder::GetSaveManager() const {
  // Looked up on first use and then kept. The result is dereferenced unchecked, so a save manager
  // must exist before any method that reads progress is called.
  if (!_saveManager) _saveManager = FindManager<SaveManager>();
  return *_saveManager;
}

// Returns a copy, so callers may filter or reorder it without touching the catalogue.
std::vector<StickerInfo> StickerPacksHolder::GetAllStickers() const {
  std::vector<StickerInfo> all = commonStickerInfos;
  all.insert(all.end(), rareStickerInfos.begin(), rareStickerInfos.end());
  all.insert(all.end(), specialStickerInfos.begin(), specialStickerInfos.end());
  return all;
}

std::vector<StickerInfo> StickerPacksHolder::GetAllStickers(std::string_view bookId) const {
  std::vector<StickerInfo> all = GetAllStickers();
  std::erase_if(all, [bookId](const StickerInfo& sticker) { return sticker.bookId != bookId; });
  return all;
}

// The pointer leads into the catalogue lists themselves, so it holds only as long as they aren't
// changed. An unknown id logs a warning and gives null, which callers must check.
const StickerInfo* StickerPacksHolder::GetStickerById(std::string_view id) const {
  for (const auto* list : {&commonStickerInfos, &rareStickerInfos, &specialStickerInfos}) {
    for (const StickerInfo& sticker : *list) {
      if (sticker.Id() == id) return &sticker;
    }
  }
  Log::Warning("{} Could not find sticker info for sticker with id {}", "StickerPacksHolder", id);
  return nullptr;
}

Ref<Picture> StickerPacksHolder::GetStickerSprite(std::string_view id) const {
  for (const auto* list : {&commonStickerInfos, &rareStickerInfos, &specialStickerInfos}) {
    for (const StickerInfo& sticker : *list) {
      if (sticker.Id() == id) return sticker.image;
    }
  }
  Log::Warning("{} Could not find image for sticker with id {}", "StickerPacksHolder", id);
  return nullptr;
}

Ref<Picture> StickerPacksHolder::GetStickerBackground(StickerType stickerType) const {
  for (const auto* list : {&commonStickerInfos, &rareStickerInfos, &specialStickerInfos}) {
    for (const StickerInfo& sticker : *list) {
      // The first sticker of the type speaks for all of them, so stickers of one type are expected
      // to share a background.
      if (sticker.stickerType == stickerType) return sticker.background;
    }
  }
  Log::Warning("{} Could not find background image for sticker of type {}", "StickerPacksHolder",
               EnumName(stickerType));
  return nullptr;
}

// Gives a fraction, not a percentage: 6 placed stickers in a book of 24 give 0.25. A book with
// nothing saved, or with no stickers in the catalogue, gives 0.
float StickerPacksHolder::GetPlacedStickerPercentage(std::string_view bookId) const {
  const auto saved = GetSaveManager().LoadStickerInfo(bookId);
  if (!saved || saved->empty()) return 0;
  const auto placed = std::count_if(saved->begin(), saved->end(), [](const auto& sticker) { return sticker.placed; });
  const auto total = GetAllStickers(bookId).size();
  return total ? static_cast<float>(placed) / static_cast<float>(total) : 0;
}

void StickerPacksHolder::CheckPackForUnlock(std::string_view bookId) {
  if (!BookDataHolder->GetBookDataById(bookId)) return;
  // Progress is a fraction while UnlockPercentage is in whole percent, hence the factor of 100:
  // with a threshold of 80, progress of 0.75 stops here and 0.8 goes on.
  if (GetUnlockPercentage(bookId) * 100 < static_cast<float>(UnlockPercentage)) return;
  if (objectStateAnalytics) {
    objectStateAnalytics->SendEvent("", Name(), Framework::Core::ObjectStateAnalyticsEventHelper::State::AlbumCompleted,
                                    std::string(bookId));
  }
  // Book ids are read as numbers, so finishing "3" unlocks "4". An id that doesn't start with a
  // digit leaves the number at 0 and leads to book "1".
  int number = 0;
  std::from_chars(bookId.data(), bookId.data() + bookId.size(), number);
  UnlockBook(std::to_string(number + 1));
}

void StickerPacksHolder::UnlockBook(std::string_view bookId) {
  auto* book = BookDataHolder->GetBookDataById(bookId);
  // A book that is missing, has no unlock value or is already open is left alone. This lets the
  // last book ask for a following one that doesn't exist, and keeps OnBookUnlocked from being
  // raised again for an open book.
  if (!book || !book->UnlockValue || book->UnlockValue->Value()) return;
  book->UnlockValue->SetValue(true);
  OnBookUnlocked.Raise(std::string(bookId));
}

std::string StickerPacksHolder::GetRandomUnlockedBookId() const {
  std::vector<std::string> candidates;
  for (const auto& book : BookDataHolder->BookUnlockList) {
    // Only books that are open, implemented and still below the unlock threshold take part, so
    // packs go where stickers are still needed. When none is left, the choice falls back to book
    // "1".
    if (book.IsUnlocked() && book.IsImplemented &&
        GetUnlockPercentage(book.BookId) * 100 < static_cast<float>(UnlockPercentage)) {
      candidates.push_back(book.BookId);
    }
  }
  return candidates.empty() ? "1" : Framework::ListExtensions::GetRandomItem(candidates);
}

void StickerPacksHolder::SetStickersTotalCount() {
  for (StickerPackTypeInfos& info : stickerPackInfos) {
    switch (info.Type) {
      case StickerPackType::Common:
      // Mixed packs have no list of their own and are measured against the common one.
      case StickerPackType::Mixed: info.TotalStickersCount = static_cast<float>(commonStickerInfos.size()); break;
      case StickerPackType::Special: info.TotalStickersCount = static_cast<float>(specialStickerInfos.size()); break;
      case StickerPackType::Rare: info.TotalStickersCount = static_cast<float>(rareStickerInfos.size()); break;
      default:
        Log::Warning("{} Could not set total count for stickers of type {}!", "StickerPacksHolder",
                     static_cast<int>(info.Type));
    }
  }
}

Ref<StickerPack> StickerPacksHolder::GetRandomStickerPack() const {
  return Framework::ListExtensions::GetRandomItem(stickerPacks);
}

// Empty slots in the list are skipped and the first pack of the type wins. Null means that none is
// set up, and it is logged.
Ref<StickerPack> StickerPacksHolder::GetStickerPackOfType(StickerPackType packType) const {
  for (const Ref<StickerPack>& pack : stickerPacks) {
    if (pack && pack->packType == packType) return pack;
  }
  Log::Warning("Could not find StickerPack of type {}", EnumName(packType));
  return nullptr;
}

// Any type other than Special or Rare falls to the common list, here and in DrawListOf. The two
// must map types alike, since ResetFakeRandomList fills one from the other.
const std::vector<StickerInfo>& StickerPacksHolder::CatalogueOf(StickerType rarity) const {
  switch (rarity) {
    case StickerType::Special: return specialStickerInfos;
    case StickerType::Rare: return rareStickerInfos;
    default: return commonStickerInfos;
  }
}

std::vector<StickerInfo>& StickerPacksHolder::DrawListOf(StickerType rarity) {
  switch (rarity) {
    case StickerType::Special: return fakeSpecialList;
    case StickerType::Rare: return fakeRareList;
    default: return fakeCommonList;
  }
}

// Has to run before the draws of each pack: it throws away what the last pack left over and
// refills the list with this book's stickers only.
void StickerPacksHolder::ResetFakeRandomList(StickerType stickerType, std::string_view bookId) {
  std::vector<StickerInfo>& list = DrawListOf(stickerType);
  list.clear();
  for (const StickerInfo& sticker : CatalogueOf(stickerType)) {
    if (sticker.bookId == bookId) list.push_back(sticker);
  }
}

StickerInfo StickerPacksHolder::CreateStickerClone(const StickerInfo& sticker) {
  StickerInfo clone = sticker;
  // The copy starts as not shown, whatever the catalogue entry says.
  clone.shown = false;
  return clone;
}

std::optional<StickerInfo> StickerPacksHolder::GetRandomSticker(StickerType stickerType) {
  // Other types are turned away here because DrawListOf would quietly treat them as common.
  if (stickerType != StickerType::Common && stickerType != StickerType::Special && stickerType != StickerType::Rare) {
    Log::Warning("{} Could not generate sticker of type {}!", "StickerPacksHolder", static_cast<int>(stickerType));
    return std::nullopt;
  }
  std::vector<StickerInfo>& list = DrawListOf(stickerType);
  // An empty list is an error, not an empty result, so the caller must have refilled the list with
  // enough stickers for its draws.
  if (list.empty()) throw std::out_of_range("List size is 0, cant randomize!!");
  // The upper bound is exclusive, which makes each result a valid index.
  const int index = Random::Range(0, static_cast<int>(list.size()));
  StickerInfo drawn = CreateStickerClone(list[index]);
  // Removing the pick is what keeps the next draw of this pack from returning the same entry.
  list.erase(list.begin() + index);
  return drawn;
}

// Rare is tested first and includes its bound, while Special excludes its own. If the odds were 10
// and 40, a roll of 10 would be rare, 11 to 39 special, and 40 or more common.
StickerType StickerPacksHolder::MixedRollRarity(int roll) {
  if (roll <= RareStickerOdds) return StickerType::Rare;
  if (roll < SpecialStickerOdds) return StickerType::Special;
  return StickerType::Common;
}

std::vector<StickerInfo> StickerPacksHolder::GetRandomStickersByStickerPackType(StickerPackType packType,
                                                                                std::string_view bookId) {
  std::vector<StickerInfo> stickers;
  const auto draw = [&](StickerType rarity) {
    if (auto sticker = GetRandomSticker(rarity)) stickers.push_back(std::move(*sticker));
  };
  switch (packType) {
    case StickerPackType::Common:
    case StickerPackType::Special:
    case StickerPackType::Rare: {
      const StickerType rarity = RarityOfPack(packType);
      ResetFakeRandomList(rarity, bookId);
      for (int i = 0; i < 3; ++i) draw(rarity);
      break;
    }
    case StickerPackType::Mixed:
      // The rarity of each card isn't known until it is rolled, so all three lists are made ready
      // beforehand.
      for (StickerType rarity : {StickerType::Common, StickerType::Special, StickerType::Rare}) {
        ResetFakeRandomList(rarity, bookId);
      }
      // Each card rolls for itself, from 1 to 99 since the upper bound is exclusive. All three may
      // come out the same rarity, so a mixed pack can need three stickers from a single list.
      for (int i = 0; i < 3; ++i) draw(MixedRollRarity(Random::Range(1, 100)));
      break;
    default: Log::Warning("{} Could not generate pack of type {}!", "StickerPacksHolder", static_cast<int>(packType));
  }
  return stickers;
}

// Reports setups in which a draw could run out: a pack may take three stickers of one rarity from
// one book, and GetRandomSticker throws on an empty list. Books not yet implemented are passed
// over.
void StickerPacksHolder::Check(Findings& findings) const {
  if (!BookDataHolder) return;
  for (const auto& book : BookDataHolder->BookUnlockList) {
    if (!book.IsImplemented) continue;
    for (StickerType rarity : {StickerType::Common, StickerType::Special, StickerType::Rare}) {
      const auto& list = CatalogueOf(rarity);
      const auto count =
          std::count_if(list.begin(), list.end(), [&](const auto& s) { return s.bookId == book.BookId; });
      if (count < 3) {
        findings.Report(fmt::format("book {} has fewer than three {} stickers: its packs can't be drawn", book.BookId,
                                    EnumName(rarity)));
      }
    }
  }
}

// Matches saved records to the catalogue by id and overwrites their rarity, so a sticker whose
// rarity has changed there is corrected in the save data too.
void JsonStickersTypeFixer::FixStickersJsonType() {
  const std::vector<StickerInfo> catalogue = _stickerPacksHolder.GetAllStickers();
  // The saved records are changed where they are kept: saving a known sticker again only takes its two flags.
  for (auto& book : _saveManager.GameData().OpenStickersBookInfos) {
    for (StickerJsonInfo& record : book.StickerJsonInfos) {
      const std::string id = record.Id();
      const auto local = std::find_if(catalogue.begin(), catalogue.end(), [&](const auto& s) { return s.Id() == id; });
      if (local == catalogue.end()) {
        Log::Warning("Could not find local sticker with id {}! Json sticker type will not be updated!", id);
        // A record whose sticker is no longer in the catalogue keeps its old type, and the rest
        // are still handled.
        continue;
      }
      record.stickerType = local->stickerType;
    }
  }
}

}  // namespace Game
