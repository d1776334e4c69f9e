#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "game/minigames/mini_game_sounds.h"

namespace Game {

/// The stack builder's sounds.
class StackBuilderSoundsPlayer : public MiniGameSounds {
 public:
  static void Describe(Engine::TypeBuilder<StackBuilderSoundsPlayer>& type);
  static inline Engine::Ref<StackBuilderSoundsPlayer> Instance;

  void PlayBuildingLandsSound() const { Play(buildingHitBuildingSound); }
  void PlayBuildingReleasedSound() const { Play(buildingReleasedSound); }
  void PlayBuildingTipsOverSound() const { Play(buildingTipsOverSound); }
  void PlayActorAppearsSound() const { Play(actorAppearsSound); }
  void PlayActorEntersHouseSound() const { Play(actorEntersHouseSound); }
  void PlayEndGameBuildingRisingUpSound() const { Play(endGameBuildingRisingUpSound); }
  /// Hands back the sound only if it loops, for the caller to stop.
  Engine::Ref<Engine::SoundController> PlayGivenSound(Engine::Ref<Engine::SoundGroup> sound, Engine::Transform& follow,
                                                      Engine::Ref<Engine::MixerGroup> mixer = nullptr) const;
  /// Always null, to be kept in place of the stopped one.
  static Engine::Ref<Engine::SoundController> StopPlayingGivenSoundController(
      Engine::Ref<Engine::SoundController> sound);

 private:
  void OnCreate() override;

  Engine::Ref<Engine::SoundGroup> buildingHitBuildingSound, buildingReleasedSound, buildingTipsOverSound;
  Engine::Ref<Engine::SoundGroup> actorAppearsSound, actorEntersHouseSound, endGameBuildingRisingUpSound;
  Engine::Ref<Engine::MixerGroup> audioMixerGroup;
};

/// Makes one kind of thing for the sky.
class MovingItemSpawner : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<MovingItemSpawner>& type);

  Engine::Ref<Engine::GameObject> Spawn();

 private:
  Engine::Ref<Engine::GameObject> _spawn;
};

/// Pets that parachute into the new floors, and the sky that fills as the tower grows.
class MovingItemsHandler : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<MovingItemsHandler>& type);

  /// Carries how many came with the floor.
  Engine::Event<int> OnParachuteTweenEnded;
  /// World x of the screen's edges, where the pets come from.
  float leftXPosition = 0, rightXPosition = 0;

  void ParachuteActorsToBuilding(Engine::GameObject& building, Engine::Transform& parent, int counter);
  void StopTweens();
  void HideParachutingActors();
  void DestroyParachutingActors();
  /// Null, and a warning, once every spawner has been used.
  Engine::Ref<Engine::GameObject> CreateMovingItem(int index);
  Engine::Ref<Engine::GameObject> CreateNextMovingItem();
  void DestroyMovingItems();
  void ResetMovingItemsCounter() { _movingItemsCounter = 0; }
  int ParachutingCount() const;
  int MovingItemsCount() const { return static_cast<int>(_movingItemsInstances.size()); }

 private:
  void OnFirstFrame() override;
  void OnDestroy() override { DestroyMovingItems(); }
  void ParachuteTween_OnComplete(Engine::Ref<Engine::GameObject> actor, Engine::Ref<Engine::GameObject> building,
                                 int counter);

  Engine::Ref<Engine::GameObject> _parachutingActorTemplate;
  std::vector<Engine::Ref<MovingItemSpawner>> movingItemSpawners;
  std::vector<Engine::Ref<Engine::GameObject>> _parachuteInstances, _movingItemsInstances;
  int _movingItemsCounter = 0;
};

/// A moving item's sound, which fades with its distance from the game's camera.
class MovingItemAudio : public Engine::Behaviour {
 public:
  static constexpr float MINIMUM_DISTANCE = 5, MAXIMUM_DISTANCE = 10;

  static void Describe(Engine::TypeBuilder<MovingItemAudio>& type);

  bool PlayOnAwake = true, Loop = true;

  void StartPlayingMovingItemSound();
  void StopPlayingMovingItemSound();
  void PlayMovingItemSoundOneShot();
  void SetAudioSourceVolume();

 private:
  void OnCreate() override;
  void OnFrame() override;

  Engine::Ref<Engine::AudioSource> _audioSource;
  Engine::Ref<Engine::AudioClip> _audioClip;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;
  Engine::Ref<Engine::Camera> _miniGameCamera;
  bool _play = false;
};

}  // namespace Game
