#pragma once

#include "game/collections/stickers/sticker_packs_holder.h"

namespace Game {

/// Decides once per player how books unlock: for half of the new players every book is open from the start (A), the
/// others open them by filling the one before (B). Players who had stickers before get every book.
class BookUnlockManager : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<BookUnlockManager>& type);

 private:
  void OnFirstFrame() override;
  void Send(std::string variant);

  Engine::Ref<CasualFirebase::GenericEvent> AnalyticsSender;
  Engine::Ref<Framework::SavableIntValue> AbVariantSavableIntValue;
  Engine::Ref<GeneralBookDataHolder> BookDataHolder;
};

}  // namespace Game
