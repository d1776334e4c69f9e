/*
 * Registers the behaviour with the engine and lists its one field, packsHolder, under that name.
 */
#include "game/collections/book/sticker_book_handler.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(StickerBookHandler, "StickerBookHandler");

void StickerBookHandler::Describe(TypeBuilder<StickerBookHandler>& type) {
  type.Base<Behaviour>().Field("packsHolder", &StickerBookHandler::packsHolder);
}

}  // namespace Game
