#pragma once

#include "game/collections/stickers/sticker_queue_holder.h"

namespace CasualFirebase {
class GenericEvent;
}
namespace Framework::Core::Managers::SaveSystem {
class SaveManager;
}

namespace Game {

/// The sticker catalogue: every book's stickers by rarity, the pack templates, the odds of the wheel, the books'
/// progress and the unlocking of the next book. It draws the stickers of random packs.
class StickerPacksHolder : public Engine::Asset {
 public:
  using SaveManager = Framework::Core::Managers::SaveSystem::SaveManager;

  /// The odds of one pack kind on the wheel. Its weight falls as the player collects stickers of its kind.
  struct StickerPackTypeInfos {
    static void Describe(Engine::TypeBuilder<StickerPackTypeInfos>& type);

    StickerPackType Type = StickerPackType::Common;
    Engine::Ref<Game::StickerPack> Pack;
    float maxPercentage = 0;
    float minPercentageToRewardPackMultiplier = 0;
    float CurrentStickersCount = 0;
    float TotalStickersCount = 0;
    float RealPercentage = 0;

    float CalculatePercentage() const;
  };

  /// Roll bounds of a mixed pack's rarities, out of 1 to 99.
  static constexpr int SpecialStickerOdds = 15;
  static constexpr double RareStickerOdds = 3.5;

  static void Describe(Engine::TypeBuilder<StickerPacksHolder>& type);

  std::vector<Engine::Ref<StickerPack>> stickerPacks;
  /// Kept in the order written: the weighted draw walks them so.
  std::vector<StickerPackTypeInfos> stickerPackInfos;
  Engine::Ref<GeneralBookDataHolder> BookDataHolder;
  int UnlockPercentage = 100;
  Engine::Event<const std::string&> OnBookUnlocked;
  std::vector<StickerInfo> commonStickerInfos, specialStickerInfos, rareStickerInfos;
  Engine::Ref<CasualFirebase::GenericEvent> objectStateAnalytics;
  Engine::Ref<Game::StickerQueueHolder> StickerQueueHolder;

  /// Common, then rare, then special.
  std::vector<StickerInfo> GetAllStickers() const;
  std::vector<StickerInfo> GetAllStickers(std::string_view bookId) const;
  /// Null, and a warning, for an unknown id. Valid while the catalogue is.
  const StickerInfo* GetStickerById(std::string_view id) const;
  Engine::Ref<Engine::Picture> GetStickerSprite(std::string_view id) const;
  Engine::Ref<Engine::Picture> GetStickerBackground(StickerType stickerType) const;

  /// Placed stickers of the book over its catalogue stickers, 0 to 1.
  float GetPlacedStickerPercentage(std::string_view bookId) const;
  float GetUnlockPercentage(std::string_view bookId) const { return GetPlacedStickerPercentage(bookId); }
  /// After each sticker placed into the book: unlocks the next book once enough are placed.
  void CheckPackForUnlock(std::string_view bookId);
  void UnlockBook(std::string_view bookId);
  /// An unlocked, implemented and unfinished book, or "1" when there is none.
  std::string GetRandomUnlockedBookId() const;
  void SetStickersTotalCount();

  /// Null if there are no templates.
  Engine::Ref<StickerPack> GetRandomStickerPack() const;
  /// Null, and a warning, if there is none of that kind.
  Engine::Ref<StickerPack> GetStickerPackOfType(StickerPackType packType) const;
  /// Three stickers of one book, none twice. Empty, and logged, for a kind outside the four.
  std::vector<StickerInfo> GetRandomStickersByStickerPackType(StickerPackType packType, std::string_view bookId);
  /// The rarity a mixed pack's roll (1 to 99) gives.
  static StickerType MixedRollRarity(int roll);

  SaveManager& GetSaveManager() const;

 protected:
  void Check(Engine::Findings& findings) const override;

 private:
  const std::vector<StickerInfo>& CatalogueOf(StickerType rarity) const;
  std::vector<StickerInfo>& DrawListOf(StickerType rarity);
  void ResetFakeRandomList(StickerType stickerType, std::string_view bookId);
  std::optional<StickerInfo> GetRandomSticker(StickerType stickerType);
  static StickerInfo CreateStickerClone(const StickerInfo& sticker);

  std::vector<StickerInfo> fakeCommonList, fakeSpecialList, fakeRareList;
  mutable Engine::Ref<SaveManager> _saveManager;
};

/// Brings saved stickers' rarity in line with the catalogue's, for stickers whose rarity was changed in content.
class JsonStickersTypeFixer {
 public:
  JsonStickersTypeFixer(StickerPacksHolder::SaveManager& saveManager, const StickerPacksHolder& stickerPacksHolder)
      : _saveManager(saveManager), _stickerPacksHolder(stickerPacksHolder) {}

  void FixStickersJsonType();

 private:
  StickerPacksHolder::SaveManager& _saveManager;
  const StickerPacksHolder& _stickerPacksHolder;
};

}  // namespace Game
