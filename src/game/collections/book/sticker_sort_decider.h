#pragma once

#include "game/collections/stickers/sticker_packs_holder.h"

namespace Game {

/// Marks, once, whether the player is new to stickers (1) or not (-1).
class StickerSortDecider : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<StickerSortDecider>& type);

 private:
  void OnFirstFrame() override;

  Engine::Ref<Framework::SavableIntValue> StickerListVariant;
};

}  // namespace Game
