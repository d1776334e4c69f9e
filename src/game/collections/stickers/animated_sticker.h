/*
 * Declares a card that is turned from outside: its owner calls Initialize, may start the rocking,
 * listens for taps and answers with FlipCard. Both events pass the card itself, so one handler can
 * serve many cards. The sprites and type given to Initialize are what a later flip reveals.
 */
#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "game/collections/stickers/sticker_wheel.h"

namespace Game {

class UIShine;

/// One card of an opened pack: face down, it rocks; tapped or told to, it flips to show its sticker.
class AnimatedSticker : public Engine::Behaviour {
 public:
  // scaleMultiplier is relative to the card's current scale, while the two ScaleX values are
  // absolute widths.
  static constexpr float scaleMultiplier = 0.7f, idleAnimation_RotationAmount = 2.5f, idleAnimation_MoveDuration = 1,
                         idleAnimation_MoveAmount = 10, idleAnimation_RotationDuration = 2,
                         cardPunchAnimationDuration = 0.1f, cardMinScaleXValue = 0.1f, cardMaxScaleXValue = 1,
                         cardHalfTimeScaleXDuration = 0.2f;

  static void Describe(Engine::TypeBuilder<AnimatedSticker>& type);

  Engine::Event<AnimatedSticker&> OnCardTapped, OnCardFlipped;
  // isflipped turns true only when a flip has run to its end, and Initialize clears it; during the
  // turn it is still false.
  bool isflipped = false, isDuplicate = false;

  void Initialize(Engine::Ref<Engine::Picture> cardFrontSprite, Engine::Ref<Engine::Picture> stickerSprite,
                  StickerType stickerType, bool duplicate);
  void IdleAnimation();
  void FlipCard(float delay);
  void ResetCardTransform();
  Engine::Transform& CardTransform() const { return *cardTransform; }
  bool IsAnimating() const { return _isAnimating; }

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;

  Engine::Ref<Engine::Transform> cardTransform;
  Engine::Ref<Engine::Image> background, sticker;
  Engine::Ref<Engine::GameObject> cardForegroundMask;
  Engine::Ref<Engine::Picture> cardBackSprite;
  Engine::Ref<Engine::Button> cardButton;
  Engine::Ref<Engine::Picture> _cardFrontSprite;
  Engine::Ref<Engine::GameObject> _particleSystem;
  Engine::Ref<UIShine> _shine;
  StickerType _stickerType = StickerType::Common;

 private:
  Engine::Routine Flip(float delay);
  // True from an accepted FlipCard, its delay included, until the flip ends or ResetCardTransform
  // stops it.
  bool _isAnimating = false;
};

}  // namespace Game
