/*
 * Answers a landing or a placement with a random sound, a spawned effect and an event. The public
 * methods lead to Trigger, which first asks CheckMaterialAndTriggerType whether the material
 * reacts to that kind. The settings live in the ColliderMaterial asset, so several entities can
 * share them, while the entity holds the events and currentDraggable. That field is set by the
 * overloads that take a draggable and is used up by the next spawned effect.
 */
#include "framework/core/drag/collider_material.h"

#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "framework/core/drag/draggable.h"
#include "framework/core/sound/sound_manager.h"

namespace Framework::Core {

using namespace Engine;

REGISTER_TYPE(ColliderMaterial, "Framework.Core.ColliderMaterial");
REGISTER_TYPE(ColliderMaterialEntity, "Framework.Core.ColliderMaterialEntity");
REGISTER_ENUM(ColliderMaterialEntity::TriggerType, "Framework.Core.ColliderMaterialEntity+TriggerType",
              DroppedAndPlaced, Dropped, Placed);

namespace {

// The vector must not be empty; PlaySound and SpawnEffect check this first.
template <class T>
const T& PickOne(const std::vector<T>& choices) {
  return choices[Random::Range(0, static_cast<int>(choices.size()))];
}

void SortLike(const Sortable& model, GameObject& effect) {
  const auto copyPlace = [&](Sortable& sortable) {
    sortable.SetSortingLayer(model.GetSortingLayer());
    sortable.SetSortingOrder(model.SortingOrder());
  };
  // A sorting group orders what is under it as one, so the particle systems are set one by one
  // only without it.
  if (const Ref<SortingGroup> group = effect.GetComponent<SortingGroup>()) return copyPlace(*group);
  for (const Ref<ParticleSystem>& particles : effect.GetComponentsInChildren<ParticleSystem>()) copyPlace(*particles);
}

}  // namespace

void ColliderMaterial::Describe(TypeBuilder<ColliderMaterial>& type) {
  type.Base<Asset>()
      .Field("triggerType", &ColliderMaterial::triggerType)
      .Field("overrideDropSound", &ColliderMaterial::overrideDropSound)
      .Field("audioClips", &ColliderMaterial::audioClips)
      .Field("saveSpawnedObjects", &ColliderMaterial::saveSpawnedObjects)
      .Field("gameObjects", &ColliderMaterial::gameObjects);
}

void ColliderMaterialEntity::Describe(TypeBuilder<ColliderMaterialEntity>& type) {
  type.Base<Behaviour>()
      .Field("socketMaterial", &ColliderMaterialEntity::socketMaterial)
      .Field("Dropped", &ColliderMaterialEntity::Dropped)
      .Field("Placed", &ColliderMaterialEntity::Placed);
}

void ColliderMaterialEntity::TriggerDropped(Transform& target, Ref<Draggable> draggable, float dropSoundVolume) {
  currentDraggable = draggable;
  TriggerDropped(target, dropSoundVolume);
}

void ColliderMaterialEntity::TriggerDropped(Transform& target, float dropSoundVolume) {
  Trigger(TriggerType::Dropped, target, dropSoundVolume);
}

void ColliderMaterialEntity::TriggerPlaced(Transform& target, Ref<Draggable> draggable, float dropSoundVolume) {
  currentDraggable = draggable;
  TriggerPlaced(target, dropSoundVolume);
}

void ColliderMaterialEntity::TriggerPlaced(Transform& target, float dropSoundVolume) {
  Trigger(TriggerType::Placed, target, dropSoundVolume);
}

bool ColliderMaterialEntity::CheckMaterialAndTriggerType(TriggerType type) const {
  if (!socketMaterial) {
    Log::Error("The SocketMaterial found on {} is NULL!", Name());
    return false;
  }
  // DroppedAndPlaced on the material matches both kinds; the callers pass only Dropped or Placed.
  return socketMaterial->triggerType == TriggerType::DroppedAndPlaced || socketMaterial->triggerType == type;
}

void ColliderMaterialEntity::Trigger(TriggerType type, Transform& target, float volume) {
  if (!CheckMaterialAndTriggerType(type)) return;
  // With no clips PlaySound only logs, and the effect and the event still follow.
  PlaySound(target, volume);
  SpawnEffect(target);
  (type == TriggerType::Dropped ? Dropped : Placed).Invoke();
}

void ColliderMaterialEntity::PlaySound(Transform& target, float volume) const {
  if (socketMaterial->audioClips.empty()) {
    Log::Error("The SocketMaterial found on {}is empty!", Name());
  } else if (const auto sounds = Managers::SoundManager::GetSoundManager()) {
    sounds->Play(PickOne(socketMaterial->audioClips), {.volume = volume, .is3D = true, .target = target});
  }
}

void ColliderMaterialEntity::SpawnEffect(Transform& target) {
  if (socketMaterial->gameObjects.empty()) return;
  const GameObject& original = *PickOne(socketMaterial->gameObjects);
  // Created under this entity at the target's position, then moved under the target's parent, so
  // that it doesn't follow the target's own later movement.
  const Ref<GameObject> effect = Instantiate(original, {&GetTransform(), target.Position(), Quat(1, 0, 0, 0)});
  effect->SetName(original.Name() + " (ColliderMaterialFX)");
  effect->GetTransform().SetParent(target.Parent());
  // Effects stay out of saves unless the material wants them kept.
  if (!socketMaterial->saveSpawnedObjects) effect->SetDoNotSave(true);

  // Taken out and cleared, so that a later trigger without a draggable doesn't reuse it.
  const Ref<Draggable> draggable = std::exchange(currentDraggable, nullptr);
  if (!draggable) return;
  if (socketMaterial->overrideDropSound) draggable->muteNextDropsound = true;
  if (draggable->sortingGroup) SortLike(*draggable->sortingGroup, *effect);
}

}  // namespace Framework::Core
