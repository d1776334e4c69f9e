/*
 * Serves a fixed run of sticker packs and the sticker ids inside them. One counter tracks how far
 * the list has been obtained and another how far it has been opened, and both index the same
 * StickerList. The ids come from three lists by rarity, each with its own savable counter, so
 * asking a set for its ids uses them up: a second call gives different places in the lists.
 */
#include "game/collections/stickers/sticker_queue_holder.h"

#include "framework/utility/collections/list_extensions.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(StickerQueueHolder, "StickerQueueHolder");
REGISTER_TYPE(StickerQueueHolder::StickerSet, "StickerQueueHolder+StickerSet");

void StickerQueueHolder::StickerSet::Describe(TypeBuilder<StickerSet>& type) {
  type.Field("PackType", &StickerSet::PackType);
}

std::vector<std::string> StickerQueueHolder::StickerSet::GetStickerIds(StickerQueueHolder& holder) const {
  // The test reads the common counter, not the opened packs. The two common ids drawn here take it
  // from 0 to 2 when the list has that many, so the next call goes by PackType.
  if (holder.CommonStickerCounter->Value() == 0) {
    std::string rare = holder.ReturnRareId();
    std::string first = holder.ReturnCommonId();
    return {std::move(rare), std::move(first), holder.ReturnCommonId()};
  }
  std::vector<std::string> ids;
  switch (PackType) {
    case StickerPackType::Common:
      for (int i = 0; i < 3; ++i) ids.push_back(holder.ReturnCommonId());
      break;
    case StickerPackType::Special:
      for (int i = 0; i < 3; ++i) ids.push_back(holder.ReturnSpecialId());
      break;
    case StickerPackType::Rare:
      for (int i = 0; i < 3; ++i) ids.push_back(holder.ReturnRareId());
      break;
    case StickerPackType::Mixed:
      ids.push_back(holder.ReturnSpecialId());
      ids.push_back(holder.ReturnRareId());
      ids.push_back(holder.ReturnCommonId());
      break;
  }
  return ids;
}

void StickerQueueHolder::Describe(TypeBuilder<StickerQueueHolder>& type) {
  type.Base<Asset>()
      .Field("StickerList", &StickerQueueHolder::StickerList)
      .Field("OpenedPackCounter", &StickerQueueHolder::OpenedPackCounter, Required)
      .Field("ObtainedPackCounter", &StickerQueueHolder::ObtainedPackCounter, Required)
      .Field("Common", &StickerQueueHolder::Common, Required)
      .Field("Rare", &StickerQueueHolder::Rare, Required)
      .Field("Special", &StickerQueueHolder::Special, Required)
      .Field("CommonStickerCounter", &StickerQueueHolder::CommonStickerCounter, Required)
      .Field("RareStickerCounter", &StickerQueueHolder::RareStickerCounter, Required)
      .Field("SpecialStickerCounter", &StickerQueueHolder::SpecialStickerCounter, Required)
      .Property("AmountOfUnopenedStickers", &StickerQueueHolder::AmountOfUnopenedStickers);
}

const StickerQueueHolder::StickerSet* StickerQueueHolder::GetUnopenedPackSet() const {
  const int opened = OpenedPackCounter->Value();
  // With 4 sets, a counter of 3 gives the last one and 4 gives null. The pointer leads into
  // StickerList, so it must not be kept across a change to that list.
  return opened >= 0 && opened < Length() ? &StickerList[opened] : nullptr;
}

const StickerQueueHolder::StickerSet* StickerQueueHolder::GetNextObtainableSet(int difference) {
  // Below -1 the counter would index before the list's start; the values' load mends such a counter.
  if (!HasObtainableSets() || ObtainedPackCounter->Value() < -1) return nullptr;
  // HasObtainableSets leaves room for this step. From 2 the counter goes to 3 and entry 3 is
  // taken; a difference of 0 then leaves it at 3, while -1 puts it back to 2. Even a look writes
  // the counter twice.
  ObtainedPackCounter->SetValue(ObtainedPackCounter->Value() + 1);
  const StickerSet* set = &StickerList[ObtainedPackCounter->Value()];
  ObtainedPackCounter->SetValue(ObtainedPackCounter->Value() + difference);
  return set;
}

std::string StickerQueueHolder::ReturnId(const std::vector<std::string>& ids, Framework::SavableIntValue& counter) {
  // The count served is also the next index. With 4 ids, a counter of 3 gives ids[3] and becomes
  // 4; from then on picks are random and can repeat.
  const int served = counter.Value();
  if (served >= 0 && served < static_cast<int>(ids.size())) {
    counter.SetValue(served + 1);
    return ids[served];
  }
  return Framework::ListExtensions::GetRandomItem(ids);
}

void StickerQueueHolder::Check(Findings& findings) const {
  if (StickerList.empty()) findings.Report("StickerList is empty: entry 0 is the starting pack");
}

}  // namespace Game
