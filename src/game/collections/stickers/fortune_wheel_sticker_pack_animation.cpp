/*
 * Plays the opening of a pack as a set of overlapping tweens: the whole object grows and shakes,
 * then shrinks back while its two halves move apart. The halves are visible only during a run, and
 * their resting positions, taken once in OnCreate, are what each reset returns to. Starting always
 * stops the previous run first, so a restart midway begins from the same state.
 */
#include "game/collections/stickers/fortune_wheel_sticker_pack_animation.h"

#include "engine/tween/tweens.h"
#include "game/collections/stickers/sticker_popup_helpers.h"

namespace Game {

using namespace Engine;
using namespace StickerPopupHelpers;

REGISTER_TYPE(FortuneWheelStickerPackAnimation, "FortuneWheelStickerPackAnimation");

void FortuneWheelStickerPackAnimation::Describe(TypeBuilder<FortuneWheelStickerPackAnimation>& type) {
  type.Base<Behaviour>()
      .Field("_topImage", &FortuneWheelStickerPackAnimation::_topImage, Required)
      .Field("_bottomImage", &FortuneWheelStickerPackAnimation::_bottomImage, Required)
      .Field("_ps", &FortuneWheelStickerPackAnimation::_ps)
      .Field("_shakeStrength", &FortuneWheelStickerPackAnimation::_shakeStrength)
      .Field("_shakeSpeed", &FortuneWheelStickerPackAnimation::_shakeSpeed)
      .Field("_shakeDuration", &FortuneWheelStickerPackAnimation::_shakeDuration)
      .Field("_scale", &FortuneWheelStickerPackAnimation::_scale)
      .Field("_scaleBackSpeed", &FortuneWheelStickerPackAnimation::_scaleBackSpeed)
      .Field("_moveDuration", &FortuneWheelStickerPackAnimation::_moveDuration)
      .Field("_topEndPosition", &FortuneWheelStickerPackAnimation::_topEndPosition)
      .Field("_bottomEndPosition", &FortuneWheelStickerPackAnimation::_bottomEndPosition)
      .Field("_moveEase", &FortuneWheelStickerPackAnimation::_moveEase);
}

void FortuneWheelStickerPackAnimation::OnCreate() {
  // Has to be read before a tween moves the halves, or a reset would put them back in the wrong
  // place.
  _topInitialPosition = _topImage->LocalPosition();
  _bottomInitialPosition = _bottomImage->LocalPosition();
  _topImage->GetGameObject().SetActive(false);
  _bottomImage->GetGameObject().SetActive(false);
}

void FortuneWheelStickerPackAnimation::ResetAnimation() {
  _topImage->GetGameObject().SetActive(false);
  _bottomImage->GetGameObject().SetActive(false);
  _topImage->SetLocalPosition(_topInitialPosition);
  _bottomImage->SetLocalPosition(_bottomInitialPosition);
}

// Leaves _ps and the object's own scale alone; StopPS and the next start see to those.
void FortuneWheelStickerPackAnimation::StopUnpackAnimation() {
  ResetAnimation();
  Tweens::Kill(&GetTransform());
  Tweens::Kill(_topImage);
  Tweens::Kill(_bottomImage);
}

void FortuneWheelStickerPackAnimation::StopPS() { Show(_ps, false); }

void FortuneWheelStickerPackAnimation::StartUnpackAnimation() {
  StopUnpackAnimation();
  _topImage->GetGameObject().SetActive(true);
  _bottomImage->GetGameObject().SetActive(true);
  Show(_ps, true);
  Transform& self = GetTransform();
  // A run stopped midway may have left the object enlarged, and the first scale tween starts from
  // the current scale.
  self.SetLocalScale(1.0f);
  Tweens::Scale(self, _scale, _shakeDuration);
  Tweens::ShakePosition(self, Vec3(_shakeStrength, _shakeStrength, 0), _shakeDuration, _shakeSpeed, 90);
  // Delayed by the shake's length so that it doesn't fight the growing tween over the same scale.
  // With the defaults it runs from 0.5 to 0.62, and _ps is hidden as it ends.
  Tweens::Scale(self, 1.0f, _moveDuration * _scaleBackSpeed)
      .SetDelay(_shakeDuration)
      .OnComplete(this, &FortuneWheelStickerPackAnimation::StopPS);
  Tweens::LocalMove(*_topImage, _topEndPosition, _moveDuration).SetDelay(_shakeDuration).SetEase(_moveEase);
  // Both halves share delay and duration, so this one's completion stands for both: with the
  // defaults at 0.5 + 0.6 = 1.1, when the halves are hidden and put back.
  Tweens::LocalMove(*_bottomImage, _bottomEndPosition, _moveDuration)
      .SetDelay(_shakeDuration)
      .SetEase(_moveEase)
      .OnComplete(this, &FortuneWheelStickerPackAnimation::CompleteAnimation);
}

}  // namespace Game
