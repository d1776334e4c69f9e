// How a draggable falls and lands.
#include "engine/physics/physics.h"
#include "framework/core/drag/collider_material.h"
#include "framework/core/drag/draggable.h"
#include "framework/core/drag/draggable_modules.h"
#include "framework/core/sockets/socket.h"
#include "framework/core/sockets/zone.h"
#include "framework/core/sound/sound_manager.h"
#include "framework/utility/scene/object_bounds.h"

namespace Framework::Core {

using namespace Engine;

namespace {

/// A fall of this many world units lands at full volume.
constexpr float LoudestFall = 2;

float BottomOf(const Zone& zone) {
  // The collider decides where there is one. Otherwise the sprites do, with the rectangle's y read
  // as its centre: y 3 and height 2 give a bottom at 2.
  if (zone.GetCollider()) return ComponentExtensions::GetPhysicsBounds(zone).Min().y;
  const Rect sprites = ComponentExtensions::CalculateBoundsFromRenderers(zone);
  return sprites.y - sprites.height / 2;
}

}  // namespace

DraggableFallCollidersModule& Draggable::FallCollidersModule() {
  if (!fallCollidersModule) fallCollidersModule = std::make_unique<DraggableFallCollidersModule>(*this);
  return *fallCollidersModule;
}

void Draggable::BeginFall(const Colliders& collidersToIgnore) {
  // Noted before the checks, because PlayDropSound measures the height of a fall from here even
  // when the rest is skipped.
  startFallPosition = GetTransform().Position().y;
  // The fall module uses the body and the support collider without checking them, so this guard
  // must come before it.
  if (!IsActiveAndEnabled() || ignoreGravity || !draggableRigidbody2D || !supportCollider) return;
  FallCollidersModule().DetermineFallCollider(collidersToIgnore);
  DispatchBeginFall();
}

void Draggable::EndFall() {
  // With no module no fall was ever prepared, so there is nothing to undo or announce.
  if (!fallCollidersModule) return;
  // Takes the list and leaves it empty, then lets the support collider meet each of them again.
  // Colliders destroyed during the fall are null here and are skipped.
  for (const Ref<Collider>& collider : std::exchange(ignoredColliders, {})) {
    if (collider && supportCollider) Physics::IgnoreCollision(*supportCollider, *collider, false);
  }
  DispatchOnEndFall();
}

void Draggable::StandStill() {
  if (!draggableRigidbody2D) return;
  draggableRigidbody2D->SetBodyType(BodyType::Kinematic);
  // A kinematic body is free of gravity but still follows its velocity, so that must go too.
  draggableRigidbody2D->SetVelocity({});
  draggableRigidbody2D->SetInterpolate(false);
}

bool Draggable::IsInsideSocket() const { return GetComponentInParent<Socket>(Inactive::Include) != nullptr; }

bool Draggable::IsFilteredOut(const Collision& collision) {
  if (!collision.collider) return false;
  const auto filter = collision.collider->GetComponent<IDraggableFilterCollision2D>();
  return filter && filter->ShouldIgnoreCollision(*this, collision);
}

void Draggable::OnCollisionEnter(const Collision& collision) {
  if (!Enabled() || !collision.collider || IsFilteredOut(collision)) return;
  PlayDropSound(collision.collider->GetTransform());
  // The sound also notifies the material that was hit, and its listeners may have destroyed either
  // object.
  if (!IsAlive() || !collision.collider) return;
  // Comes after the sound, which needs the height at impact, and creates the module if there was
  // none, so that EndFall goes on to its event.
  FallCollidersModule().SetYPositionOnCollider(collision);
  EndFall();
  if (kinematicWhenDown) StandStill();
  DispatchFellDown(collision);
}

void Draggable::OnCollisionExit(const Collision& collision) {
  // What stands kinematic once down, or sits in a socket, must not start to fall when a contact
  // ends.
  if (IsFilteredOut(collision) || IsInsideSocket() || kinematicWhenDown || !draggableRigidbody2D) return;
  draggableRigidbody2D->SetBodyType(BodyType::Dynamic);
}

void Draggable::PlayDropSound(Ref<Transform> droppedOn, float volume, Ref<AudioClip> clip, bool force) {
  if (force || !muteNextDropsound) {
    // A negative volume means that the height decides. With LoudestFall at 2, a fall of 1 gives
    // 0.5, squared to 0.25, so short drops stay quiet.
    if (volume < 0) {
      const float height = InverseLerp(0, LoudestFall, startFallPosition - GetTransform().Position().y);
      volume = height * height;
    }
    volume = std::max(volume, minDropSoundVolume);
    if (const auto material = droppedOn ? droppedOn->GetComponent<ColliderMaterialEntity>() : nullptr) {
      material->TriggerDropped(GetTransform(), this, volume);
    }
    PlayOwnDropSound(volume, clip);
  }
  // Cleared whether or not a sound was played, so a mute covers a single call.
  muteNextDropsound = false;
}

void Draggable::PlayOwnDropSound(float volume, Ref<AudioClip> clip) {
  const auto sounds = Managers::SoundManager::GetSoundManager();
  if (!sounds) return Log::Warning("{} No sound manager in project!", GetType().Name());

  const auto play = [&](auto sound) {
    return sounds->Play(sound, {.volume = volume, .is3D = true, .target = GetTransform()});
  };
  Ref<AudioController> controller;
  if (clip) {
    controller = play(clip);
  } else if (dropSound == DefaultDropSounds::Custom) {
    controller = play(customDropSound);
  } else if (dropSound != DefaultDropSounds::None) {
    controller = play(dropSound);
  }
  if (!controller) return;
  // The draggable's pitch belongs to its own sounds; a clip handed in keeps the pitch it has.
  if (!clip) controller->SetPitch(dropSoundPitch);
  controller->DestroyWhenFinished = true;
}

/// Nothing may be saved hanging in the air.
void Draggable::RoomManager_OnRoomBeforeSave() {
  const Ref<Transform> parent = GetTransform().Parent();
  if (isRespawning || !draggableRigidbody2D || draggableRigidbody2D->Simulated()) return;
  // A socket holds its object in place, so that one isn't hanging.
  if (!parent || parent->GetComponent<SocketBase>()) return;
  draggableRigidbody2D->SetSimulated(true);
  BeginFall();
}

Colliders Draggable::GetCollidersToIgnore(Zone& zone, float distance, std::string_view layerName) const {
  const float bottom = BottomOf(zone);
  const Vec2 origin = (supportCollider ? supportCollider->GetTransform() : GetTransform()).Position();
  Colliders floors;
  for (const CastHit& hit : Physics::BoxCast(origin, {0.5f, 0.5f}, 0, {0, -1}, distance, LayerMask::Of({layerName}))) {
    if (hit.point.y >= bottom) floors.push_back(hit.collider);
  }
  // Counts on the hits coming from top to bottom. The last one is taken off the list and stays
  // solid as the floor to land on. With floors hit at 5, 3 and 1 and a zone bottom of 2, those at
  // 5 and 3 are collected, and only the one at 5 is ignored. A single floor is never ignored.
  if (!floors.empty()) floors.pop_back();
  return floors;
}

}  // namespace Framework::Core
