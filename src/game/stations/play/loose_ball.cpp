/*
 * Gives loose balls their life cycle, from a random colour in the basin to fading out after they
 * leave it. A ball joins its parent at its first frame; when its body exits the volume's trigger,
 * it is marked as outside at once, set free by a deferred call, and later faded and destroyed.
 * OnInsideChanged reports both the joining and the leaving.
 */
#include "game/stations/play/loose_ball.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "framework/utility/scene/sorting_group_extensions.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(LooseBall, "LooseBall");
REGISTER_TYPE(LooseBallVolume, "LooseBallVolume");

void LooseBall::Describe(TypeBuilder<LooseBall>& type) {
  type.Base<Behaviour>()
      .Field("_spriteRenderer", &LooseBall::_spriteRenderer, FromChildren | Required)
      .Field("_shadowRenderer", &LooseBall::_shadowRenderer, Required)
      .Field("_sortingGroup", &LooseBall::_sortingGroup, FromSelf | Required)
      .Field("_colors", &LooseBall::_colors)
      .Field("_outsideLongevity", &LooseBall::_outsideLongevity)
      .Field("_fadeOutDuration", &LooseBall::_fadeOutDuration)
      .Property("IsInside", &LooseBall::IsInside);
}

// Parent has to be set and listeners subscribed before this runs, as the ball is attached and
// announced here.
void LooseBall::OnFirstFrame() {
  SetInside(true);
  _spriteRenderer->SetColor(_colors.Evaluate(Chance().Value()));
}

// One generator serves all balls, and its fixed seed gives the same sequence in every run.
RandomGenerator& LooseBall::Chance() {
  static RandomGenerator generator(0x6c6f6f7365);
  return generator;
}

void LooseBall::OnDestroy() {
  Tweens::Kill(*_spriteRenderer);
  Tweens::Kill(*_shadowRenderer);
}

// The flag changes at once though the leaving is deferred, so a second trigger exit in between
// finds the ball outside and doesn't schedule it again.
void LooseBall::SetInside(bool inside) {
  _isInside = inside;
  if (inside) {
    GetTransform().SetParent(Parent.Get());
    OnInsideChanged.Raise(*this);
  } else {
    // The physics callback that saw it go is still running.
    CallLater("Leave", 0, &LooseBall::Leave);
  }
}

void LooseBall::Leave() {
  GetTransform().SetParent(nullptr);
  CallLater("DestroyBall", _outsideLongevity, &LooseBall::DestroyBall);
  OnInsideChanged.Raise(*this);
}

// The object's destruction is delayed by the length of the fade, so the ball vanishes first. With
// the defaults it is gone 2 + 0.5 = 2.5 seconds after Leave.
void LooseBall::DestroyBall() {
  Tweens::Fade(*_spriteRenderer, 0, _fadeOutDuration);
  Tweens::Fade(*_shadowRenderer, 0, _fadeOutDuration);
  Destroy(&GetGameObject(), _fadeOutDuration);
}

void LooseBall::FollowInside(float shadowOffset) {
  Framework::SortingGroupExtensions::SortByYPosition(*_sortingGroup);
  Transform& shadow = _shadowRenderer->GetTransform();
  shadow.SetPosition(_spriteRenderer->GetTransform().Position() - Vec3(0, shadowOffset, 0));
  // The shadow would otherwise turn with the rolling ball.
  shadow.SetAngle(0);
}

void LooseBallVolume::Describe(TypeBuilder<LooseBallVolume>& type) { type.Base<Behaviour>(); }

void LooseBallVolume::OnTriggerExit(Collider& other) {
  const Ref<Rigidbody> body = other.AttachedRigidbody();
  if (!body) return;
  // The ball component may sit on the body's own object or on a child, so both are tried.
  Ref<LooseBall> ball = body->GetComponent<LooseBall>();
  if (!ball) ball = body->GetComponentInChildren<LooseBall>();
  if (ball && ball->IsInside()) ball->SetInside(false);
}

}  // namespace Game
