#pragma once

#include "engine/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "framework/behaviours/modules/action_module.h"
#include "framework/core/sound/audio_controller.h"

namespace Framework::ActionModules {

/// Tints the first sprite at or below the target, or all of them.
class ActionModuleSpriteTint : public ActionModule {
 public:
  enum class Mode { ColorAndAlpha, ColorOnly, AlphaOnly };
  enum class LoopOptions { None, Loop, Yoyo };

  static void Describe(Engine::TypeBuilder<ActionModuleSpriteTint>& type);

  bool recursive = false;
  /// Looks for the sprites again at every run.
  bool forceInit = false;
  Mode mode = Mode::ColorAndAlpha;
  LoopOptions loopOptions = LoopOptions::None;
  Engine::Color executeValue{0, 1, 0, 1}, revertValue;

  /// Whether there are any sprites.
  bool Init(Engine::Transform& target);
  bool IsRendererStillChild(const Engine::Sprite& renderer) const;
  /// From the colours that the sprites have once the delay is over.
  void Tint(Engine::Color color, float duration, float delay);
  /// To what they were when the last execute started.
  void ResetRenderersColors();

  void ExecuteEnd() override;
  void RevertEnd() override;
  /// Stops only its own tweens.
  void Halt(bool finish = false) override;

 private:
  struct Tinted {
    Engine::Ref<Engine::Sprite> renderer;
    Engine::Color initialColor;
    Engine::Tween tweener;
  };

  void Play(const Run& run) override;

  Engine::Ref<Engine::Transform> _searched;
  std::vector<Tinted> _tinted;
  ActionBasicProperty actionBasicProperty;
};

/// Plays a sound on execute and stops it on revert. Its owner ends the run when the sound ends.
class ActionModuleAudioControl : public ActionModule {
 public:
  static void Describe(Engine::TypeBuilder<ActionModuleAudioControl>& type);

  Engine::Ref<Engine::AudioClip> clip;
  /// These four reach the controller when it is allocated, at the first use.
  float volume = 1;
  bool loop = false, lockController = false, is3D = true;
  bool inversed = false;
  /// Fading out always takes a second.
  bool fade = false;
  float fadeDuration = 0, delay = 0;
  /// The sound doesn't follow the target.
  bool consistentPlay = false;

  Engine::Ref<Core::AudioController> AudioController() const { return _controller; }
  void Init(Engine::Ref<Engine::Transform> target);
  /// Allocates the controller if need be. False, and logged, if there can't be one.
  bool AudioControllerSet(Engine::Ref<Engine::Transform> target);
  void PlaySound(Engine::Ref<Engine::Transform> target);
  void StopSound(Engine::Ref<Engine::Transform> target);
  void SetAudioClip(Engine::Ref<Engine::Transform> target, Engine::Ref<Engine::AudioClip> newClip);
  void SetVolume(Engine::Ref<Engine::Transform> target, float newVolume, float duration);

 private:
  void Play(const Run& run) override;

  Engine::Ref<Core::AudioController> _controller;
};

/// Starts the target's particles on execute and stops them on revert, after the run's delay.
class ActionModuleParticleSystemControl : public ActionModule {
 public:
  static void Describe(Engine::TypeBuilder<ActionModuleParticleSystemControl>& type);

  bool controlChildren = false;
  bool inversed = false;

  /// Whether there is a system at or below the target.
  bool Init(Engine::Ref<Engine::Transform> target);
  Engine::Ref<Engine::ParticleSystem> GetParticleSystem() const { return _system; }
  bool HasLoop() const { return _system && _system->loop; }
  /// False while it has a system whose object is inactive.
  bool IsUsable() const { return !_system || _system->GetGameObject().ActiveInHierarchy(); }

  /// The run still ends when its duration is over.
  void Halt(bool finish = false) override;
  void Clear() const;
  void StopParticleSystems() const;
  void KillAllTweens() const;

 private:
  void Play(const Run& run) override;

  Engine::Ref<Engine::ParticleSystem> _system;
  Engine::Tween _delayTimer, _endTimer;
};

/// Shows one object in place of another, at once.
class ActionModuleGameObjectSwap {
 public:
  using Target = Engine::Ref<Engine::Transform>;

  static void Describe(Engine::TypeBuilder<ActionModuleGameObjectSwap>& type);

  Engine::Ref<Engine::GameObject> targetGameObject, swapTargetGameObject;
  Engine::Event<> OnExecuteStart, OnExecuteEnd, OnRevertStart, OnRevertEnd, OnToggleStart, OnToggleEnd;
  FrameworkEvent<> ExecuteStart, ExecuteEnd, RevertStart, RevertEnd, ToggleStart, ToggleEnd;

  /// Takes the target's object, the first time, if content gave none.
  void Init(Engine::Transform& target);
  /// What is given takes the place of the two objects for good.
  void Execute(Target target = nullptr, Target swap = nullptr) { Show(true, target, swap); }
  void Revert(Target target = nullptr, Target swap = nullptr) { Show(false, target, swap); }
  void Toggle(Target target = nullptr, Target swap = nullptr);

 private:
  void Show(bool swapped, Target target, Target swap);

  bool inited = false;
};

}  // namespace Framework::ActionModules
