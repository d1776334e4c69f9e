/*
 * Marks a profile as new to stickers or not on its first frame, writing a saved number while that
 * is still 0 and leaving it alone afterwards.
 */
#include "game/collections/book/sticker_sort_decider.h"

#include "game/collections/book/book_helpers.h"

namespace Game {

using namespace Engine;
using namespace BookHelpers;

REGISTER_TYPE(StickerSortDecider, "StickerSortDecider");

void StickerSortDecider::Describe(TypeBuilder<StickerSortDecider>& type) {
  type.Base<Behaviour>().Field("StickerListVariant", &StickerSortDecider::StickerListVariant, Required);
}

void StickerSortDecider::OnFirstFrame() {
  if (StickerListVariant->Value() == 0) StickerListVariant->SetValue(IsNewToStickers() ? 1 : -1);
}

}  // namespace Game
