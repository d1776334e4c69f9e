/*
 * Draws a pet's shadow at its ground point, apart from the pet's own object, and makes it fainter
 * and larger as the pet rises. OnFirstFrame moves the shadow under a separate parent, notes its
 * original look and follows the pet into and out of sockets. OnLateFrame then does the following
 * and scaling, each under its own flag. Other code can fetch a pet's shadow through a shared list,
 * and detach or reset it with SetParentAndReset.
 */
#include "game/actors/actor_shadow.h"

#include "engine/tween/tweens.h"
#include "framework/core/sockets/socket.h"
#include "game/actors/actor.h"

namespace Game {

using namespace Engine;

namespace {

struct Shadows {
  std::vector<Ref<ActorShadow>> all;
};

}  // namespace

REGISTER_TYPE(ActorShadow, "ActorShadow");

void ActorShadow::Describe(TypeBuilder<ActorShadow>& type) {
  type.Base<Behaviour>()
      .Field("_actor", &ActorShadow::_actor, FromParents | Required)
      .Field("_snappiness", &ActorShadow::_snappiness)
      .Field("ShadowRenderer", &ActorShadow::ShadowRenderer, FromSelf | Required)
      .Field("SortingGroup", &ActorShadow::_sortingGroup, FromSelf | Required);
}

Ref<ActorShadow> ActorShadow::GetShadow(const Actor& actor) {
  for (const auto& shadow : Service<Shadows>().all) {
    // Empty references in the list are skipped, and the first shadow registered for the pet is
    // returned.
    if (shadow && shadow->_actor == &actor) return shadow;
  }
  return nullptr;
}

void ActorShadow::OnFirstFrame() {
  // Reparenting comes before the scale is read below, so _originalScale is the local scale under
  // the shared parent.
  ResetShadow();
  GetGameObject().SetName("Actor Shadow : " + _actor->Name());
  ShouldReparentToSocket = true;
  _originalScale = GetTransform().LocalScale();
  _originalAlpha = ShadowRenderer->Alpha();

  const auto handler = _actor->GetSocketHandler();
  handler->onReceivedBySocket.Subscribe(this, [this](Framework::Core::Socket& socket) {
    if (ShouldReparentToSocket) SetParentAndReset(&socket.GetTransform());
  });
  handler->onRemovedFromSocket.Subscribe(this, [this] {
    if (ShouldReparentToSocket) ResetShadow();
  });
  // The list takes one shadow per pet; a further one still runs but GetShadow does not return it.
  if (!GetShadow(*_actor)) Service<Shadows>().all.emplace_back(this);
}

void ActorShadow::OnDestroy() {
  std::erase(Service<Shadows>().all, this);
  // Its glides end with it, also where its object stays.
  Tweens::Kill(GetTransform());
}

void ActorShadow::CreateSharedParent() {
  Ref<Transform> above = _actor->GetTransform().Parent();
  // Climbs two levels where it can: for a pet in A in B the new object goes under B, for a pet in
  // A alone under A.
  if (above && above->Parent()) above = above->Parent();
  const Ref<GameObject> shared = GameObject::Create("Shadow Parents", above);
  // With no parent at all, the new object is put into the scene of the shadow.
  if (!above) shared->MoveToScene(*GetGameObject().GetScene());
  const auto group = shared->AddComponent<SortingGroup>();
  // Layer and order are copied from the shadow's own group, which ResetShadow switches off right
  // afterwards.
  group->SetSortingLayer(_sortingGroup->GetSortingLayer());
  group->SetSortingOrder(_sortingGroup->SortingOrder());
  _shadowsParent = shared->GetTransform();
}

void ActorShadow::OnLateFrame() {
  // The shadow no longer hangs below its pet, so it has to remove itself once the pet is gone.
  if (!_actor) return Destroy(GetGameObject());
  Transform& own = GetTransform();
  const Transform& base = *_actor->Base();
  if (UpdateShadowPosition) {
    // Only the sprite is switched: an inactive object would never notice that its pet is back.
    ShadowRenderer->SetEnabled(base.GetGameObject().ActiveInHierarchy());
    // Each late frame covers the same share of the remaining way: with a _snappiness of 0.5, a gap
    // of 1 shrinks to 0.5, then 0.25.
    own.SetPosition(Lerp(own.Position(), base.Position(), _snappiness));
  }
  if (!UpdateShadowScaleAndAlpha) return;
  const float height = (_actor->GetTransform().Position().y - base.Position().y) / _maxDistanceBetweenBaseAndActor;
  // A pet below its ground point, or at an unchanged height, leaves the look as it was.
  if (height < 0 || height == _lastPercentage) return;
  _lastPercentage = height;
  // At a height of 0.5 the shadow has half its original alpha and 1.5 times its original width and
  // depth.
  SetAlpha(_originalAlpha * (1 - height));
  own.SetLocalScale(ToVec3(Vec2(_originalScale) * (1 + height), 1));
}

void ActorShadow::ResetShadow() {
  if (!_shadowsParent) CreateSharedParent();
  _sortingGroup->SetEnabled(false);
  GetTransform().SetParent(*_shadowsParent);
  GetTransform().SetAngle(0);
  UpdateShadowPosition = UpdateShadowScaleAndAlpha = true;
}

void ActorShadow::SetParentAndReset(Transform* parent, float resetTransform, bool resetProperties, int siblingIndex,
                                    bool stopUpdates) {
  GetTransform().SetParent(parent);
  if (siblingIndex >= 0) GetTransform().SetSiblingIndex(siblingIndex);
  // A negative duration leaves position and angle alone, 0 sets them at once, and a positive one
  // glides. In the same way a negative siblingIndex keeps the order among siblings.
  if (resetTransform >= 0) ResetTransform(resetTransform);
  if (resetProperties) ResetProperties();
  if (stopUpdates) StopUpdates();
}

Tween ActorShadow::ResetTransform(float duration) {
  Transform& own = GetTransform();
  if (duration > 0) {
    Tweens::LocalRotate(own, Vec3(0), duration);
    // The caller gets the tween of the move; the rotation runs beside it for the same time.
    return Tweens::LocalMove(own, Vec3(0), duration);
  }
  own.SetLocalPosition(Vec3(0));
  own.SetLocalAngle(0);
  return {};
}

void ActorShadow::ResetProperties() {
  GetTransform().SetLocalScale(_originalScale);
  SetAlpha(_originalAlpha);
}

}  // namespace Game
