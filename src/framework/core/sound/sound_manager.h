#pragma once

#include "framework/core/managers/manager_runner.h"
#include "framework/core/sound/audio_controller.h"
#include "framework/core/sound/default_drop_sounds.h"

namespace Framework::Core {

enum class DefaultConsumeSounds { Default = 0, Bite = 10, Drink = 15, Custom = 99, None = 100 };
enum class SnoringSoundType { AdultMale, AdultFemale, TeenMale, TeenFemale, ChildMale, ChildFemale, Babies };

/// How to play a sound: `Play(clip, {.is3D = true, .target = GetTransform()})`.
struct PlayOptions {
  /// For a sound from the tables it scales the table's volume, and a negative one leaves that as it is.
  float volume = 1;
  float delay = 0;
  bool loop = false;
  bool is3D = false;
  /// The sound follows it, if it is active, and is destroyed with it.
  Engine::Ref<Engine::Transform> target;
  /// One of these fades over a second, without the delay; both cancel out.
  bool fadeIn = false, fadeOut = false;
  /// With a target: the distance up to which it is heard in full.
  float distance = 1;
};

}  // namespace Framework::Core

namespace Framework::Core::Managers {

class SoundManagerData;

/// Plays the town's sounds from a pool of controllers for each clip, and holds the tables of default sounds.
class SoundManager : public ManagerBase {
 public:
  using DefaultDropSounds = Core::DefaultDropSounds;
  using DefaultConsumeSounds = Core::DefaultConsumeSounds;
  using SnoringSoundType = Core::SnoringSoundType;

  struct DropData {
    static void Describe(Engine::TypeBuilder<DropData>& type);
    DefaultDropSounds type{};
    Engine::Ref<Engine::AudioClip> clip;
    float volume = 1;
  };
  struct ConsumeData {
    static void Describe(Engine::TypeBuilder<ConsumeData>& type);
    DefaultConsumeSounds type{};
    std::vector<Engine::Ref<Engine::AudioClip>> clips;
    float volume = 1;
  };
  struct SnoreSoundData {
    static void Describe(Engine::TypeBuilder<SnoreSoundData>& type);
    SnoringSoundType type{};
    Engine::Ref<Engine::AudioClip> clip;
  };
  struct FartingSoundData {
    static void Describe(Engine::TypeBuilder<FartingSoundData>& type);
    Engine::Ref<Engine::AudioClip> audioClip;
  };

  static constexpr float DEFAULT_MIN_DISTANCE = 1, DEFAULT_MAX_DISTANCE = 15;
  static constexpr int DEFAULT_ROLLOFF_MODE = 2;

  static void Describe(Engine::TypeBuilder<SoundManager>& type);
  /// That of the oldest runner, or null.
  static Engine::Ref<SoundManager> GetSoundManager() { return FindManager<SoundManager>(); }

  int Order() const override { return ManagerOrder::SOUND_MANAGER; }
  void HandleAwake(ManagerRunner&) override { _controllers.clear(); }
  void HandleStart(ManagerRunner&) override { Listener(); }

  // These give null when there is nothing to play. The controller goes back to the pool when its sound is over.
  Engine::Ref<AudioController> Play(Engine::Ref<Engine::AudioClip> clip, const PlayOptions& options = {});
  Engine::Ref<AudioController> Play(DefaultConsumeSounds type, const PlayOptions& options = {});
  Engine::Ref<AudioController> Play(DefaultDropSounds type, const PlayOptions& options = {});
  /// Prepares a controller without playing it; the delay and the fades are not used.
  Engine::Ref<AudioController> Get(Engine::Ref<Engine::AudioClip> clip, const PlayOptions& options = {});
  /// Never null. With `lockController`, or without a clip, nobody else is ever given it.
  Engine::Ref<AudioController> Allocate(Engine::Ref<Engine::AudioClip> clip, bool lockController, bool is3D,
                                        Engine::Ref<Engine::Transform> target = nullptr);
  /// The clip's present controllers are never handed out again.
  void LockAudio(Engine::Ref<Engine::AudioClip> clip) { _controllers.erase(clip.Get()); }

  // Null when the tables have none.
  const DropData* GetDropData(DefaultDropSounds type) const;
  const ConsumeData* GetFoodSoundData(DefaultConsumeSounds type) const;
  const FartingSoundData* GetFartingSoundData() const;
  std::vector<SnoreSoundData> GetSnoreSoundData(SnoringSoundType type) const;

  Engine::Ref<Engine::AudioListener> Listener();

 private:
  AudioController& Take(Engine::AudioClip& clip);
  AudioController& Create(Engine::Ref<Engine::AudioClip> clip);
  bool Attach(AudioController& controller, Engine::Ref<Engine::Transform> target);

  Engine::Ref<SoundManagerData> soundManagerData;
  Engine::Ref<Engine::AudioListener> _listener;
  std::unordered_map<const Engine::AudioClip*, std::vector<Engine::Ref<AudioController>>> _controllers;
};

class SoundManagerData : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<SoundManagerData>& type);

  std::vector<SoundManager::DropData> dropSounds;
  std::vector<SoundManager::ConsumeData> consumingSounds;
  std::vector<SoundManager::SnoreSoundData> snoringSounds;
  SoundManager::FartingSoundData fartingSound;
};

}  // namespace Framework::Core::Managers
