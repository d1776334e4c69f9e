#pragma once

#include "framework/behaviours/actions/action_base.h"
#include "framework/behaviours/modules/effect_modules.h"

namespace Framework::Actions {

/// One sound. It is on until the sound ends, which a loop never does.
class ActionAudioControl final : public ActionBase {
 public:
  static void Describe(Engine::TypeBuilder<ActionAudioControl>& type);

  ActionModules::ActionModuleAudioControl control;

  void Execute() override;
  void Revert() override;
  void SetAudioClip(Engine::Ref<Engine::AudioClip> clip) { control.SetAudioClip(target, clip); }
  void SetVolume(float volume, float duration) { control.SetVolume(target, volume, duration); }

 private:
  void OnFirstFrame() override;
  void OnSoundEnd(Core::AudioController& controller);
};

/// A playlist: each execute plays the next clip.
class ActionAudioControls final : public ActionBase {
 public:
  struct AudioClipModule {
    static void Describe(Engine::TypeBuilder<AudioClipModule>& type);

    Engine::Ref<Engine::AudioClip> audioClip;
    Engine::Ref<Engine::Transform> target;
    bool loop = false;
    float volume = 1;
    /// The clip's own length unless positive.
    float duration = 0;
  };

  static void Describe(Engine::TypeBuilder<ActionAudioControls>& type);

  ActionModules::ActionModuleAudioControl actionAudioControl;
  std::vector<AudioClipModule> audioClipModules;
  bool autoPlayNext = false, lockControllers = true, is3D = true, playNextSoundAfterRevert = false;
  /// The next to play.
  int audioModuleIndex = 0;
  FrameworkEvent<> ExecuteAllStart, ExecuteNextStarted, ExecuteNextEnded, ExecutedAllEnd;
  Engine::Event<> OnExecuteAllStart, OnExecuteNextStarted, OnExecuteNextEnded, OnExecutedAllEnded;

  void Execute() override;
  void Revert() override;
  void SetAutoPlayValue(bool value) { autoPlayNext = value; }
  void SetVolume(float volume, float duration) { actionAudioControl.SetVolume(target, volume, duration); }
  void SetIndex(int value) { audioModuleIndex = std::max(0, std::min(value, Count() - 1)); }
  void ResetModuleIndex();
  void CheckIfLastSoundPlaying() { _isFinalSoundPlaying = audioModuleIndex >= Count(); }
  Engine::Ref<Engine::AudioClip> GetCurrentAudioClip() const;
  void AudioModuleDurationEndedInvoke();

 private:
  void OnFirstFrame() override;
  int Count() const { return static_cast<int>(audioClipModules.size()); }
  void PlayAgain() { actionAudioControl.Execute(target); }
  void StopListening();

  bool _isFinalSoundPlaying = false;
};

/// Tries every few seconds to play a sound. The tries run on the manager runner, so an inactive owner doesn't end them.
class RandomIntervalAudioModule : public Engine::Tracked {
 public:
  static void Describe(Engine::TypeBuilder<RandomIntervalAudioModule>& type);

  Engine::Event<> OnExecuteStarted, OnExecuteEnded;
  FrameworkEvent<> ExecuteStarted, ExecuteEnded;
  float playPercentage = 50, playSoundInterval = 5;

  void Setup(Engine::Ref<Engine::AudioClip> clip, Engine::Ref<Engine::Transform> where);
  /// Its owner calls `StopPlaying` before it goes.
  void StartPlaying();
  void StopPlaying();
  void PlaySound();
  void StopSound();

 private:
  Engine::Routine CheckIfShouldPlay();
  void DispatchPlayEndedEvents();

  Engine::Ref<Engine::AudioClip> audioClip;
  Engine::Ref<Engine::Transform> target;
  Engine::Ref<Core::AudioController> audioController;
  Engine::RoutineHandle _tryLoop;
};

class ActionRandomIntervalAudioPlay final : public ActionBase {
 public:
  static void Describe(Engine::TypeBuilder<ActionRandomIntervalAudioPlay>& type);

  RandomIntervalAudioModule module;
  Engine::Ref<Engine::AudioClip> audioClip;

  void Execute() override;
  void Revert() override;

 private:
  void OnFirstFrame() override { module.Setup(audioClip, target); }
  /// Its tries run on the manager runner, which outlives a room: they and the sound end here.
  void OnDestroy() override { module.StopPlaying(); }
};

}  // namespace Framework::Actions
