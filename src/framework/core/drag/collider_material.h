#pragma once

#include "engine/audio/audio_clip.h"
#include "framework/utility/events/framework_event.h"

namespace Framework::Core {

class ColliderMaterial;
class Draggable;

/// Gives a floor or surface a sound and an effect for things that land or are put on it.
class ColliderMaterialEntity : public Engine::Behaviour {
 public:
  enum class TriggerType { DroppedAndPlaced = 0, Dropped = 1, Placed = 2 };

  static void Describe(Engine::TypeBuilder<ColliderMaterialEntity>& type);

  Engine::Ref<ColliderMaterial> socketMaterial;
  FrameworkEvent<> Dropped, Placed;
  /// Whose place in the drawing order the next effect takes.
  Engine::Ref<Draggable> currentDraggable;

  void TriggerDropped(Engine::Transform& target, Engine::Ref<Draggable> draggable, float dropSoundVolume);
  void TriggerDropped(Engine::Transform& target, float dropSoundVolume);
  void TriggerPlaced(Engine::Transform& target, Engine::Ref<Draggable> draggable, float dropSoundVolume);
  void TriggerPlaced(Engine::Transform& target, float dropSoundVolume);

 private:
  bool CheckMaterialAndTriggerType(TriggerType type) const;
  void Trigger(TriggerType type, Engine::Transform& target, float volume);
  void PlaySound(Engine::Transform& target, float volume) const;
  void SpawnEffect(Engine::Transform& target);
};

class ColliderMaterial : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<ColliderMaterial>& type);

  ColliderMaterialEntity::TriggerType triggerType{};
  /// Silences the object's own sound when it is placed and an effect appears.
  bool overrideDropSound = false;
  std::vector<Engine::Ref<Engine::AudioClip>> audioClips;
  bool saveSpawnedObjects = false;
  /// Templates of effects.
  std::vector<Engine::Ref<Engine::GameObject>> gameObjects;
};

}  // namespace Framework::Core
