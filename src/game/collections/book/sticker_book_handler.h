#pragma once

#include "game/collections/stickers/sticker_packs_holder.h"

namespace Game {

/// Only knows the sticker catalogue, for the scene's sake.
class StickerBookHandler : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<StickerBookHandler>& type);

  Engine::Ref<StickerPacksHolder> packsHolder;
};

}  // namespace Game
