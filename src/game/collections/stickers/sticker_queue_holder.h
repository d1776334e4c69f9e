#pragma once

#include <charconv>

#include "game/collections/stickers/sticker_records.h"

namespace Game {

/// The packs that a new player gets first, in order, and the stickers they hold, before packs turn random. Entry 0 is
/// owned from the start without being granted.
class StickerQueueHolder : public Engine::Asset {
 public:
  struct StickerSet {
    static void Describe(Engine::TypeBuilder<StickerSet>& type);

    StickerPackType PackType = StickerPackType::Common;

    /// The three ids of this pack, each taken from its rarity's list. Before any scripted pack has been opened it is
    /// always rare, common, common. Empty for a kind outside the four.
    std::vector<std::string> GetStickerIds(StickerQueueHolder& holder) const;
  };

  static void Describe(Engine::TypeBuilder<StickerQueueHolder>& type);

  std::vector<StickerSet> StickerList;
  /// Scripted packs opened so far.
  Engine::Ref<Framework::SavableIntValue> OpenedPackCounter;
  /// The index of the last scripted pack obtained; it goes on counting packs granted after the queue.
  Engine::Ref<Framework::SavableIntValue> ObtainedPackCounter;
  std::vector<std::string> Common, Rare, Special;
  Engine::Ref<Framework::SavableIntValue> CommonStickerCounter, RareStickerCounter, SpecialStickerCounter;

  int Length() const { return static_cast<int>(StickerList.size()); }
  /// While true, the packs to open are the scripted ones.
  bool InScriptedPhase() const { return OpenedPackCounter->Value() <= Length() - 1; }
  /// Whether granting a pack still takes the next scripted one.
  bool HasObtainableSets() const { return ObtainedPackCounter->Value() < Length() - 1; }

  int AmountOfUnopenedStickers() const { return ObtainedPackCounter->Value() - OpenedPackCounter->Value() + 1; }
  /// Null once every scripted pack has been opened.
  const StickerSet* GetUnopenedPackSet() const;
  /// Null once the queue is used up. `difference` 0 obtains the next set; -1 only looks at it.
  const StickerSet* GetNextObtainableSet(int difference);

  std::string ReturnCommonId() { return ReturnId(Common, *CommonStickerCounter); }
  std::string ReturnSpecialId() { return ReturnId(Special, *SpecialStickerCounter); }
  std::string ReturnRareId() { return ReturnId(Rare, *RareStickerCounter); }

 protected:
  void Check(Engine::Findings& findings) const override;

 private:
  /// In order while the list lasts, then at random without counting further.
  static std::string ReturnId(const std::vector<std::string>& ids, Framework::SavableIntValue& counter);
};

}  // namespace Game
