#pragma once

#include "game/collections/stickers/sticker_packs_holder.h"

namespace Game {

class DressingRoomNewCosmeticsHolder;
class FuelAnimation;
class StickerSocket;
class StickerSocketSet;

/// Ties the pages together: puts placed stickers back, finds places and reports each book's progress.
class StickerSocketManager : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<StickerSocketManager>& type);
  static Engine::Ref<StickerSocketManager> Instance() { return _instance; }

  Engine::Event<const std::string&, float> OnBookSocketedSticker;
  Engine::Event<const std::string&, int> OnBookPageDone;

  Engine::Ref<StickerPacksHolder> Holder() const { return StickerPacksHolder; }
  /// What a page has just awarded for the dressing room to show first; optional.
  Engine::Ref<DressingRoomNewCosmeticsHolder> NewCosmetics() const { return DressingRoomCosmeticsHolder; }
  Engine::Ref<StickerSocket> FindSticker(int page, int stickerId) const;
  void SetFade(bool on, int page, int stickerId);
  void UpdateStickerSockets(const std::string& bookId);
  void TryUpdateUiElements(const std::string& bookId);
  void CallOnBookSocketedSticker(const std::string& bookId);
  void CallOnBookPageDone(const std::string& bookId, int page) { OnBookPageDone.Raise(bookId, page); }
  /// `amount` stars, one every 100 ms after the first 100, from `starTransform` to the counter.
  void StartFuelAnimation(Engine::Transform& starTransform, int amount);
  Framework::Core::Managers::SaveSystem::SaveManager& GetSaveManager() const;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  static inline Engine::Ref<StickerSocketManager> _instance;
  std::vector<Engine::Ref<StickerSocketSet>> StickerSocketSetList;
  Engine::Ref<Game::StickerPacksHolder> StickerPacksHolder;
  Engine::Ref<FuelAnimation> _fuelAnimation;
  int CurrentBookCount = 2;
  /// Of completed pages; every page is given it.
  Engine::Ref<CasualFirebase::GenericEvent> AnalyticsSender;
  Engine::Ref<DressingRoomNewCosmeticsHolder> DressingRoomCosmeticsHolder;
};

}  // namespace Game
