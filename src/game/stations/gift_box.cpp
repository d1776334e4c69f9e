/*
 * Runs a wrapped box from its appearance to its end: it swells on its first frame, then waits for
 * a tap, for its own animation to finish or for a direct call to Open. Those paths meet in Open,
 * where the _opened flag lets only the first one through. Opening bursts the particles, shrinks
 * the sprite, runs the base class's Open and has the box destroyed a moment later. The wall
 * variant first hangs its strips and ribbon on the sprite, so that they scale along with it, and
 * then starts like a plain box.
 */
#include "game/stations/gift_box.h"

#include "engine/tween/tweens.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(GiftBox, "GiftBox");
REGISTER_TYPE(GiftBoxWall, "GiftBoxWall");

void GiftBox::Describe(TypeBuilder<GiftBox>& type) {
  type.Base<UnlockableGiftBoxBase>()
      .Field("_clickable", &GiftBox::_clickable, FromChildren | Required)
      .Field("_spriteTransform", &GiftBox::_spriteTransform, Required)
      .Field("_animator", &GiftBox::_animator, FromSelf)
      .Field("_jumpAnimation", &GiftBox::_jumpAnimation)
      .Field("_scaleAnimation", &GiftBox::_scaleAnimation)
      .Field("_particleSystem", &GiftBox::_particleSystem, FromChildren | Required)
      .Field("_giftAppearCurve", &GiftBox::_giftAppearCurve)
      .Field("_giftDisappearCurve", &GiftBox::_giftDisappearCurve)
      .Field("_bigScale", &GiftBox::_bigScale)
      .Field("_scaleTime", &GiftBox::_scaleTime)
      .Field("_numberOfParticles", &GiftBox::_numberOfParticles)
      .Field("_doJumpAnimation", &GiftBox::_doJumpAnimation)
      .Field("_doScaleAnimation", &GiftBox::_doScaleAnimation)
      .Field("_giftBoxAppearSound", &GiftBox::_giftBoxAppearSound)
      .Field("_giftBoxUnwrapSound", &GiftBox::_giftBoxUnwrapSound)
      .Field("_audioMixerGroup", &GiftBox::_audioMixerGroup)
      .Method("DoAnimation", &GiftBox::DoAnimation);
}

void GiftBox::OnFirstFrame() {
  // Open can run before the first frame does. Swelling now would work against the shrinking that
  // it has already started.
  if (_opened) return;
  _clickable->onPointerTap.Subscribe(this, &GiftBox::Open);
  // The goal builds on the sprite's own scale: 0.5 with a _bigScale of 1.2 gives 0.6.
  Tweens::Scale(*_spriteTransform, _spriteTransform->LocalScale().x * _bigScale, _scaleTime).SetEase(_giftAppearCurve);
  Play(_giftBoxAppearSound);
}

void GiftBox::OnDestroy() {
  // It ends as the box does, and must not stop a step short of full size.
  _rootScaleTween.Kill(true);
  if (Item) Item->GetTransform().SetLocalScale(Vec3(1));
}

void GiftBox::DoAnimation() {
  if (!_doJumpAnimation && !_doScaleAnimation) return;
  _animator->SetTrigger(_doJumpAnimation ? "Jump" : "Scale");
  // A repeated call replaces the opening still pending, so the wait counts from the latest
  // trigger. A jump clip of 1 second opens the box after 1.2.
  CancelCalls("Open");
  CallLater(
      "Open",
      _doJumpAnimation ? _animator->ClipLength(_jumpAnimation) + 0.2f : _animator->ClipLength(_scaleAnimation) + 0.1f,
      &GiftBox::Open);
}

void GiftBox::Open() {
  // A tap may come while the delayed call from DoAnimation is pending; whichever is second returns
  // here.
  if (std::exchange(_opened, true)) return;
  _particleSystem->Stop();
  _particleSystem->emission = true;
  _particleSystem->rate = 0.0f;
  _particleSystem->bursts = {{.time = 0, .count = _numberOfParticles}};
  _particleSystem->Play();
  // The swelling may still be running on this transform and would fight the shrinking.
  Tweens::Kill(_spriteTransform);
  Tweens::Scale(*_spriteTransform, 0.0f, _scaleTime).SetEase(_giftDisappearCurve);
  // With the defaults this is 0.3 + 0.2 = 0.5 seconds, which is also when the item's delayed
  // growth below is due to end.
  Destroy(GetGameObject(), _scaleTime + ScaleTweenDelay);
  UnlockableGiftBoxBase::Open();
  if (_doJumpAnimation) {
    // Item is used without a check, so a box that jumps must have one by now.
    Transform& objects = Item->objectsRoot->GetTransform();
    objects.SetLocalScale(Vec3(0));
    _rootScaleTween = Tweens::Scale(objects, 1.0f, _scaleTime).SetDelay(ScaleTweenDelay);
  }
  Play(_giftBoxUnwrapSound);
}

void GiftBox::Play(Ref<SoundGroup> sound) {
  if (sound) sound->Play(GetTransform(), _audioMixerGroup);
}

void GiftBoxWall::Describe(TypeBuilder<GiftBoxWall>& type) {
  type.Base<GiftBox>()
      .Field("_horizontalStripTransform", &GiftBoxWall::_horizontalStripTransform, Required)
      .Field("_verticalStripTransform", &GiftBoxWall::_verticalStripTransform, Required)
      .Field("_ribbonTransform", &GiftBoxWall::_ribbonTransform, Required);
}

void GiftBoxWall::OnFirstFrame() {
  // At a wall scale of (4, 2) this is (0.25, 0.5), and multiplied by the wall's scale it gives 1
  // on both axes.
  const Vec2 undo = 1.0f / Vec2(GetTransform().LocalScale());
  const auto attach = [this](Transform& part, Vec2 scale) {
    part.SetLocalScale(ToVec3(scale, part.LocalScale().z));
    part.SetParent(*_spriteTransform);
  };
  attach(*_horizontalStripTransform, {_horizontalStripTransform->LocalScale().x, undo.y});
  attach(*_verticalStripTransform, {_verticalStripTransform->LocalScale().x, undo.x});
  attach(*_ribbonTransform, undo);
  // This comes last because it starts scaling the sprite, and the parts must hang on it by then.
  GiftBox::OnFirstFrame();
}

}  // namespace Game
