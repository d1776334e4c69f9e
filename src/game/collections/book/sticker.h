/*
 * Declares the sticker that follows the finger. A drag's start asks the book for the sticker's
 * page and notes the rest position, and its end looks for an overlapping socket with the same
 * StickerID. If one is found, the sticker is saved as placed and its card leaves the deck; either
 * way it returns to its rest. SetParameters has to run first, as IsDraggable starts false.
 */
#pragma once

#include "engine/scene/layers.h"
#include "engine/ui/image.h"
#include "engine/ui/pointers.h"
#include "game/collections/stickers/sticker_packs_holder.h"

namespace Game {

class StickerSocket;

/// The sticker on the top card of the deck, which the child drags onto its place.
class Sticker : public Engine::Behaviour,
                public Engine::IBeginDragHandler,
                public Engine::IDragHandler,
                public Engine::IEndDragHandler {
 public:
  // Counted in the interface's units and scaled to the world's: at a scale of 0.01 the lift is at
  // most 0.02.
  static constexpr float FingerMaxClampDeviation = 2;

  static void Describe(Engine::TypeBuilder<Sticker>& type);

  int Page = 0, Position = 0, Book = 0, StickerID = 0;
  bool IsDraggable = false;
  StickerType StickerRarityValue = StickerType::Common;

  bool CanMove() const;
  void SetParameters(bool isDraggable, StickerType rarity, Engine::Ref<Engine::Picture> sprite, int stickerId, int page,
                     int position, int bookNumber);
  // Goes to the parent's origin, while the end of a drag goes back to _transformPosition.
  void ResetPosition() { GetTransform().SetLocalPosition(Engine::Vec3(0)); }
  Engine::Ref<StickerSocket> CheckSocket() const;
  void SetStickerPlaced(Engine::Ref<StickerSocket> socket);
  void OnBeginDrag(Engine::PointerEvent& event) override;
  void OnDrag(Engine::PointerEvent& event) override;
  void OnEndDrag(Engine::PointerEvent& event) override;

 private:
  Engine::Ref<Engine::Image> Image;
  Engine::Ref<CasualFirebase::GenericEvent> stickerCardsAnalytics;
  Engine::LayerMask _layerMask = Engine::LayerMask::All();
  Engine::Vec2 _colliderSize{2, 2};
  Engine::Vec2 _colliderOffset{};
  Engine::Vec3 _transformPosition{};
  // Set by the first drag, so that later drags keep the rest position noted then, wherever they
  // start.
  bool _restKnown = false;
};

}  // namespace Game
