#include "game/actors/actor.h"

#include "engine/animation/skeleton_sprite.h"
#include "engine/tween/tweens.h"
#include "framework/core/drag/placement_collider.h"
#include "framework/core/input/input_manager.h"
#include "framework/core/sockets/socket.h"
#include "framework/utility/scene/sorting_group_extensions.h"
#include "game/actors/actor_manager.h"
#include "game/actors/animation/actor_animator.h"
#include "game/actors/animation/spam_detector.h"
#include "game/actors/growth/actor_currency_rewards_handler.h"
#include "game/actors/growth/actor_experience.h"
#include "game/actors/growth/actor_level_up.h"
#include "game/actors/growth/actor_show_experience.h"
#include "game/actors/needs/actor_states.h"
#include "game/actors/walking/walking_ai.h"
#include "game/actors/walking/walking_controller.h"
#include "game/collections/cosmetics_behaviour.h"
#include "services/analytics/generic_event.h"
#include "services/analytics/remote_data.h"

namespace Game {

using namespace Engine;

namespace {

/// A shorter step sideways doesn't turn a pet.
constexpr float TurningStep = 0.002f;
/// Seconds by which a small child's press lags what it saw: its hand follows its eye by about a third of a second,
/// and the press is read a frame or two after the picture that it aimed at, a few more where pictures come slowly.
constexpr double HandLag = 0.5;
/// How far back, in seconds of its walk, its touch area reaches.
constexpr double TouchAreaLag = 0.4;
/// Further in one frame is no step of its own.
constexpr float LongestStep = 0.5f;
/// A pet this much further on has left where it was.
constexpr float MovedOn = 0.3f;
/// How far beside a pet's picture, in world units, a small child's finger may land when it aims at the pet.
constexpr float FingerReach = 0.3f;

bool IsCatchZone(const Collider& collider) {
  return collider.IsTrigger() && collider.GetComponent<ActorCatchCollider>();
}

}  // namespace

REGISTER_TYPE(ActorCatchCollider, "ActorCatchCollider");
REGISTER_TYPE(Actor, "Actor");

void Actor::Describe(TypeBuilder<Actor>& type) {
  type.Base<Behaviour>()
      .Field("Info", &Actor::Info, Required)
      .Field("CosmeticsBehaviour", &Actor::_cosmetics, FromSelf)
      .Field("ActorAnimator", &Actor::_animator, FromSelf)
      .Field("ActorAI", &Actor::ActorAI, FromSelf | Required)
      .Field("ActorStates", &Actor::_states, FromSelf | Required)
      .Field("Draggable", &Actor::_draggable, FromSelf | Required)
      .Field("SpamDetectorDraggable", &Actor::_spamDetector, FromSelf)
      .Field("_draggableSocketHandler", &Actor::_draggableSocketHandler, FromSelf | Required)
      .Field("_base", &Actor::_base, Required)
      .Field("_actorRigidbody", &Actor::_actorRigidbody, FromSelf | Required)
      .Field("ActorExperience", &Actor::_experience, FromSelf)
      .Field("ActorShowExperience", &Actor::_showExperience, FromSelf)
      .Field("ActorLevelUp", &Actor::_levelUp, FromSelf)
      .Field("ActorCurrencyRewardsBubble", &Actor::ActorCurrencyRewardsBubble)
      .Field("actorStateAnalytics", &Actor::actorStateAnalytics)
      .Field("remoteDataHolder", &Actor::remoteDataHolder)
      .Property("InHand", &Actor::InHand)
      .Property("InAir", &Actor::InAir)
      .Property("InCatch", &Actor::InCatch)
      .Property("InSocket", &Actor::InSocket)
      .Property("IsFacingLeft", &Actor::IsFacingLeft)
      .Method("TeleportToPosition",
              [](Actor& actor, float x, float y) {
                actor.TeleportToPosition({x, y, 0});
              })
      .Method("ChangeFacingDirection", &Actor::ChangeFacingDirection);
}

void Actor::OnCreate() {
  if (const auto manager = ActorManager::Instance()) manager->AddActor(*this);
  if (remoteDataHolder) remoteDataHolder->WhenReady(this, &Actor::ApplyRemoteSettings);
}

void Actor::OnFirstFrame() {
  _draggable->onPointerDown.Subscribe(this, &Actor::HandleFingerDown);
  _draggable->onPointerDrag.Subscribe(this, &Actor::HandleDrag);
  _draggable->onPointerUp.Subscribe(this, [this] { _inHand = false; });
  _draggable->OnPlacedOnGround.Subscribe(this, &Actor::ResetFallingProperties);
  _draggableSocketHandler->onReceivingBySocket.Subscribe(this, [this] { _inSocket = true; });
  _draggableSocketHandler->onReceivedBySocket.Subscribe(this, &Actor::HandleReceived);
  _draggableSocketHandler->onRemovedFromSocket.Subscribe(this, &Actor::HandleRemoved);
  if (const auto mark = _base->GetComponent<Sprite>()) mark->SetSortingOrder(DefaultSortingOrder);
  _sortingGroup = _draggable->GetSortingGroup();
  _maxActorScale = GetTransform().LocalScale();
  // A station may have given a restored pet its seat already.
  if (_draggableSocketHandler->InSocket()) _inSocket = true;
  _touch = _draggable->GetCollider().As<BoxCollider>();
  _walker = GetComponent<WalkingAI>();
  if (_touch) _touchSize = _touch->Size(), _touchOffset = _touch->Offset();
  _inputManager = Framework::Core::Managers::FindManager<Framework::Core::Managers::InputManager>();
  if (_inputManager) _inputManager->AddNearbyInput(*this);
}

void Actor::OnDestroy() {
  if (const auto manager = ActorManager::Instance()) manager->RemoveActor(*this);
  if (_inputManager) _inputManager->RemoveNearbyInput(*this);
}

void Actor::OnFrame() {
  if (_inAir && !_inSocket) {
    UpdateBase();
    if (_inCatch && IsDown()) ResetFallingProperties();
  }
  if (!_inSocket) Framework::SortingGroupExtensions::SortByYPosition(*_sortingGroup, *_base);
  if (!_inHand) CheckFacing(false);
  UpdateScale();
  RecordWalk();
}

bool Actor::UnderFinger() const { return _draggable->Enabled() && _draggable->IsInHand(); }

void Actor::RecordWalk() {
  const Vec2 position = GetTransform().Position();
  const double now = Time::PreciseNow();
  if (_walker && _walker->IsWalking()) _lastWalked = now;
  // Only its own walking counts: not a jump to another place, nor a nudge from a pet beside it.
  const bool jumped = !_recent.empty() && glm::distance(_recent.back().second, position) > LongestStep;
  if (!IsOnFloor() || jumped || now - _lastWalked > HandLag) _recent.clear();
  // Under a finger it stops, and what is held keeps its shape. Once lifted it is carried by its own area: stations and
  // sockets take what is let go by that area, and the way it came is not where it is let go.
  if (UnderFinger()) {
    if (_inHand) RestoreTouchArea();
    return;
  }
  _recent.emplace_back(now, position);
  while (_recent.size() > 1 && _recent[1].first <= now - HandLag) _recent.pop_front();
  StretchTouchAreaBack(position, now);
}

// A press aimed at a walking pet lands where the child saw it a moment ago, and a running pet is a whole touch area
// further on by then; so the area reaches back over the way it came in that time. Ahead of it, and for a pet that
// stands still, it stays as it is.
void Actor::StretchTouchAreaBack(Vec2 position, double now) {
  if (!_touch) return;
  const auto from = std::ranges::find_if(_recent, [&](const auto& was) { return was.first >= now - TouchAreaLag; });
  const Vec3 scale = GetTransform().LossyScale();
  const Vec2 back = (from->second - position) / Vec2(std::abs(scale.x), std::abs(scale.y));
  const Vec2 size = _touchSize + glm::abs(back), offset = _touchOffset + back / 2.0f;
  if (glm::distance(size, _touch->Size()) > 1e-4f || glm::distance(offset, _touch->Offset()) > 1e-4f) {
    _touch->SetSize(size);
    _touch->SetOffset(offset);
  }
}

void Actor::RestoreTouchArea() {
  if (!_touch || (_touch->Size() == _touchSize && _touch->Offset() == _touchOffset)) return;
  _touch->SetSize(_touchSize);
  _touch->SetOffset(_touchOffset);
}

// A small child's press lands beside what it aims at: on the ears above the touch area, or just off the body, or where
// the pet walked a little longer ago than the touch area reaches back. The touch area is also what stations and
// sockets go by, so it grows no further; such a press is offered here instead.
std::optional<Actor::Offer> Actor::OfferNear(Vec2 worldPosition) const {
  if (!IsOnFloor() || !_draggable->IsActiveAndEnabled() || _draggable->IsInHand()) return std::nullopt;
  const Ref<Transform> graphics = GraphicsTransform();
  const Ref<SkeletonSprite> skeleton = graphics ? graphics->GetComponent<SkeletonSprite>() : nullptr;
  if (!skeleton || !skeleton->IsActiveAndEnabled()) return std::nullopt;
  // Only what the finger sees: not a pet of the room below a scene that has the fingers now.
  const Ref<Camera> camera = _inputManager ? _inputManager->InputCamera() : nullptr;
  if (!camera || !camera->CullingMask().Contains(skeleton->GetGameObject().Layer())) return std::nullopt;
  const Bounds drawn = skeleton->WorldBounds();
  const Vec2 position = GetTransform().Position(), half = Vec2(drawn.Extents()) + 1e-4f;
  // Its body is taken to be the ellipse that its picture's box holds: a press there is on it, one beyond it is as far
  // off as it lies beyond that along the line from the middle.
  const auto beyond = [&](Vec2 middle) {
    const Vec2 offset = worldPosition - middle;
    const float across = glm::length(offset / half);
    return across <= 1 ? 0.0f : glm::length(offset) * (1 - 1 / across);
  };
  float distance = beyond(drawn.center);
  bool wasThere = false;
  for (const auto& [time, was] : _recent) {
    const float then = beyond(Vec2(drawn.center) + was - position);
    distance = std::min(distance, then);
    wasThere = wasThere || (then == 0 && glm::distance(was, position) > MovedOn);
  }
  if (distance > FingerReach) return std::nullopt;
  return Offer{_draggable, distance, wasThere};
}

// A child presses first and lifts after: nothing walks out from under the finger meanwhile.
void Actor::HandleFingerDown() {
  if (IsOnFloor()) ActorAI->StopRoaming();
}

Ref<Transform> Actor::GraphicsTransform() const { return _animator ? &_animator->SkeletonTransform() : nullptr; }

bool Actor::IsFaceToFaceWith(const Actor& other, float minX, float maxY) const {
  const Vec2 offset = other.GetTransform().Position() - GetTransform().Position();
  const float ahead = IsFacingLeft() ? -offset.x : offset.x;
  return IsFacingLeft() != other.IsFacingLeft() && std::abs(offset.y) <= maxY && ahead >= minX;
}

void Actor::TeleportToPosition(Vec3 position) {
  GetTransform().SetPosition(position);
  CheckFacing(true);
}

void Actor::ChangeFacingDirection(int direction) {
  if (BlockChangeFacingDirection) return;
  _dragDirectionX = direction;
  if (const auto graphics = GraphicsTransform()) {
    Tweens::Kill(graphics);
    // The art faces left.
    Vec3 scale = graphics->LocalScale();
    scale.x = std::abs(scale.x) * static_cast<float>(-direction);
    graphics->SetLocalScale(scale);
  }
  OnChangedFacingDirection.Raise(direction);
}

void Actor::ResetFallingProperties() {
  _inAir = false;
  ActorAI->SetEnabled(true);
  ActorAI->CanWalk = true;
  BlockChangeFacingDirection = false;
  CheckFacing(true);
  _actorRigidbody->SetIsKinematic(true);
  _actorRigidbody->SetVelocity({0, 0});
  _base->SetPosition(GetTransform().Position());
}

void Actor::EnableWalkingDraggingAndStates() {
  ActorAI->CanWalk = true;
  _draggable->SetEnabled(true);
  // A seated pet would walk out of its seat; landing sets it going.
  if (_inSocket) return;
  ActorAI->SetEnabled(true);
  _states->StartSwitchingRandomStates();
}

void Actor::DisableWalkingDraggingAndStates() {
  ActorAI->CanWalk = false;
  ActorAI->SetEnabled(false);
  // A disabled draggable never hears the finger lift, so the pet would hang in the air, or stay still for a finger
  // that has gone.
  if (!_inHand && !_draggable->IsInHand()) _draggable->SetEnabled(false);
  _states->StopSwitchingStates();
}

void Actor::SendStateAnalytics(std::string_view source, std::string_view state) const {
  SendStateAnalytics(source, state, Info->ID);
}

void Actor::SendStateAnalytics(std::string_view source, std::string_view state, std::string_view name) const {
  if (actorStateAnalytics) actorStateAnalytics->SendEvent("", source, state, name);
}

void Actor::ApplyRemoteSettings() {
  if (remoteDataHolder->Data()) Info->FromJson(*remoteDataHolder->Data());
}

void Actor::OnCollisionEnter(const Collision& collision) {
  // Not while seated: ending a fall switches walking on, and a seated pet would walk out of its seat.
  if (!_inSocket && collision.collider->GetComponent<Framework::Core::PlacementCollider>()) ResetFallingProperties();
}

void Actor::OnTriggerEnter(Collider& other) {
  if (_inSocket || _inCatch || !IsCatchZone(other)) return;
  _inCatch = true;
  _states->ResumeSwitchingStates();
  ResetFallingProperties();
  OnTriggerEnterCatchCollider.Raise();
}

// A pet that is lifted or unseated without ever leaving the zone gets no second enter.
void Actor::OnTriggerStay(Collider& other) {
  if (!_inHand && (!_inAir || IsDown())) OnTriggerEnter(other);
}

void Actor::OnTriggerExit(Collider& other) {
  if (!IsCatchZone(other)) return;
  _inCatch = false;
  OnTriggerExitCatchCollider.Raise();
}

void Actor::HandleDrag() {
  if (_inHand) return;
  if (!_inAir) {
    _base->SetPosition(GetTransform().Position());
    _basePosition = GetTransform().Position();
  }
  _inHand = _inAir = true;
  _inCatch = false;
  ActorAI->SetEnabled(false);
}

void Actor::HandleReceived() {
  _inAir = _inCatch = false;
  _sortingGroup->SetSortingOrder(0);
}

void Actor::HandleRemoved() {
  _inAir = true;
  _inSocket = false;
}

bool Actor::IsDown() const { return GetTransform().Position().y - _basePosition.y < FallOffset; }

void Actor::UpdateBase() {
  const Vec3 position = GetTransform().Position();
  if (_inHand) _basePosition.y = std::min(_basePosition.y, position.y);
  _base->SetPosition(Vec3(position.x, _basePosition.y, position.z));
  _base->SetAngle(0);
}

void Actor::CheckFacing(bool force) {
  const float x = GetTransform().Position().x;
  const float step = x - std::exchange(_lastX, x);
  if (std::abs(step) < TurningStep) return;
  const int direction = step > 0 ? 1 : -1;
  if (force || direction != _dragDirectionX) ChangeFacingDirection(direction);
}

void Actor::UpdateScale() {
  const float y = GetTransform().Position().y;
  // Rising in the air is not going into the distance.
  if (_inHand ? y > _lastYPosition : _inAir) return;
  const float distance = InverseLerp(MinYHeight, MaxYHeight, y);
  GetTransform().SetLocalScale(_maxActorScale * Lerp(1.0f, MinActorScaleMultiplier, distance));
  _lastYPosition = y;
}

}  // namespace Game
