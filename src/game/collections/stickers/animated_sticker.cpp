/*
 * Takes one card from face down to face up. Initialize lays it on its back and keeps the front
 * picture for later, IdleAnimation rocks it, and FlipCard starts the Flip routine, which swaps the
 * pictures halfway and then raises OnCardFlipped. Idle and flip tweens all target cardTransform,
 * so one Kill ends either motion. A flip cut short by OnDisable leaves isflipped false, so the
 * card can be turned again.
 */
#include "game/collections/stickers/animated_sticker.h"

#include "engine/tween/tweens.h"
#include "game/collections/stickers/sticker_popup_helpers.h"
#include "game/ui/widgets/ui_shine.h"

namespace Game {

using namespace Engine;
using namespace StickerPopupHelpers;

REGISTER_TYPE(AnimatedSticker, "AnimatedSticker");

void AnimatedSticker::Describe(TypeBuilder<AnimatedSticker>& type) {
  type.Base<Behaviour>()
      .Field("cardTransform", &AnimatedSticker::cardTransform, Required)
      .Field("background", &AnimatedSticker::background, Required)
      .Field("sticker", &AnimatedSticker::sticker, Required)
      .Field("cardForegroundMask", &AnimatedSticker::cardForegroundMask)
      .Field("cardBackSprite", &AnimatedSticker::cardBackSprite, Required)
      .Field("cardButton", &AnimatedSticker::cardButton, Required)
      .Field("_particleSystem", &AnimatedSticker::_particleSystem)
      .Field("_shine", &AnimatedSticker::_shine)
      .Property("isflipped", [](const AnimatedSticker& self) { return self.isflipped; })
      .Property("isDuplicate", [](const AnimatedSticker& self) { return self.isDuplicate; });
}

void AnimatedSticker::OnCreate() {
  // A tap only reports the card; it turns when a subscriber calls FlipCard.
  cardButton->onClick.Subscribe(this, [this] { OnCardTapped.Raise(*this); });
}

void AnimatedSticker::OnDisable() {
  // A flip dies with the card when its popup is put away at once: the card lies face down again, to be turned anew.
  if (!_isAnimating) return;
  ResetCardTransform();
  background->SetPicture(cardBackSprite);
  Show(cardForegroundMask, false);
  Show(sticker, false);
  Show(_particleSystem, false);
}

// The rocking loops have no end of their own, so they must be killed before their target goes.
void AnimatedSticker::OnDestroy() { Tweens::Kill(cardTransform); }

void AnimatedSticker::ResetCardTransform() {
  // Tweens and routine stop before the values are written, or a running one would overwrite them.
  // The pictures and isflipped stay as they are.
  Tweens::Kill(cardTransform);
  StopRoutines("Flip");
  _isAnimating = false;
  cardTransform->SetLocalPosition(Vec3(0));
  cardTransform->SetLocalScale(1.0f);
  cardTransform->SetLocalEulerAngles(Vec3(0));
}

void AnimatedSticker::Initialize(Ref<Picture> cardFrontSprite, Ref<Picture> stickerSprite, StickerType stickerType,
                                 bool duplicate) {
  ResetCardTransform();
  background->SetPicture(cardBackSprite);
  Show(cardForegroundMask, false);
  sticker->SetPicture(stickerSprite);
  Show(sticker, false);
  Show(_particleSystem, false);
  _cardFrontSprite = cardFrontSprite;
  _stickerType = stickerType;
  isDuplicate = duplicate;
  isflipped = false;
}

void AnimatedSticker::IdleAnimation() {
  // One sign serves both motions: with side 1 the card starts at 2.5 degrees, swings to -2.5 and
  // moves from y 0 to 10. The shared random delay keeps the two in step.
  const float side = Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
  const float delay = Random::Value();
  cardTransform->SetLocalEulerAngles({0, 0, side * idleAnimation_RotationAmount});
  Tweens::LocalRotate(*cardTransform, {0, 0, -side * idleAnimation_RotationAmount}, idleAnimation_RotationDuration)
      .SetDelay(delay)
      .SetEase(Ease::InOutQuad)
      .SetLoops(-1, LoopType::Yoyo);
  Tweens::LocalMoveY(*cardTransform, cardTransform->LocalPosition().y + side * idleAnimation_MoveAmount,
                     idleAnimation_MoveDuration)
      .SetDelay(delay)
      .SetEase(Ease::InOutQuad)
      .SetLoops(-1, LoopType::Yoyo);
}

void AnimatedSticker::FlipCard(float delay) {
  // Put away, it can't turn: it is turned when its popup is back.
  if (_isAnimating || isflipped || !GetGameObject().ActiveInHierarchy()) return;
  // Set before the wait begins, so that a second call during the delay is turned away.
  _isAnimating = true;
  StartRoutine(Flip(delay), "Flip");
}

Routine AnimatedSticker::Flip(float delay) {
  if (delay > 0) co_await Seconds(delay);
  // The card rocks on through the delay; left running, those tweens would tilt and move it during
  // the flip.
  Tweens::Kill(cardTransform);
  // From scale 1 it shrinks to 0.7, and the second yoyo loop brings it back.
  const Vec3 scale = cardTransform->LocalScale();
  co_await Tweens::Scale(*cardTransform, scale * scaleMultiplier, cardPunchAnimationDuration)
      .SetLoops(2, LoopType::Yoyo)
      .Finished();
  co_await Tweens::ScaleX(*cardTransform, cardMinScaleXValue, cardHalfTimeScaleXDuration).Finished();
  // The pictures change while the card is a tenth of its width, where the swap hardly shows.
  background->SetPicture(_cardFrontSprite);
  Show(cardForegroundMask, true);
  Show(sticker, true);
  if (_stickerType == StickerType::Rare) Show(_particleSystem, true);
  co_await Tweens::ScaleX(*cardTransform, cardMaxScaleXValue, cardHalfTimeScaleXDuration).Finished();
  // Both flags are final before the event, so a listener sees a turned card and a FlipCard from it
  // does nothing.
  _isAnimating = false;
  isflipped = true;
  OnCardFlipped.Raise(*this);
  if (_shine) _shine->StartShine(1);
}

}  // namespace Game
