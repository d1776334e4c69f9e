/*
 * Tints sprites, plays sounds, runs particles and swaps two objects, as effects that go forward on
 * execute and back on revert. The first three are action modules: `Play` receives a `Run`, sets
 * the effect going and calls `Begin`, which records the run and announces its start. Tint and
 * particles also hand a tween or timer to `EndWith`, so that its completion ends the run, while a
 * sound has none and leaves the end to its owner. The swap stands outside that base class, raises
 * its own events and is over when the call returns.
 */
#include "framework/behaviours/modules/effect_modules.h"

#include "framework/core/sound/sound_manager.h"

namespace Framework::ActionModules {

using namespace Engine;
using TintModule = ActionModuleSpriteTint;
using AudioModule = ActionModuleAudioControl;
using ParticleModule = ActionModuleParticleSystemControl;
using SwapModule = ActionModuleGameObjectSwap;

REGISTER_TYPE(TintModule, "Framework.ActionModules.ActionModuleSpriteTint");
REGISTER_ENUM(TintModule::Mode, "Framework.ActionModules.ActionModuleSpriteTint+Mode", ColorAndAlpha, ColorOnly,
              AlphaOnly);
REGISTER_ENUM(TintModule::LoopOptions, "Framework.ActionModules.ActionModuleSpriteTint+LoopOptions", None, Loop, Yoyo);
REGISTER_TYPE(AudioModule, "Framework.ActionModules.ActionModuleAudioControl");
REGISTER_TYPE(ParticleModule, "Framework.ActionModules.ActionModuleParticleSystemControl");
REGISTER_TYPE(SwapModule, "Framework.ActionModules.ActionModuleGameObjectSwap");

void TintModule::Describe(TypeBuilder<TintModule>& type) {
  type.Base<ActionModule>()
      .Field("recursive", &TintModule::recursive)
      .Field("forceInit", &TintModule::forceInit)
      .Field("mode", &TintModule::mode)
      .Field("loopOptions", &TintModule::loopOptions)
      .Field("executeValue", &TintModule::executeValue)
      .Field("revertValue", &TintModule::revertValue);
}

// Starts the list afresh, inactive children included. The old tweens are killed first, since their
// handles are lost with the old list.
bool TintModule::Init(Transform& target) {
  _searched = target;
  for (const Tinted& old : std::exchange(_tinted, {})) old.tweener.Kill();
  for (const Ref<Sprite>& sprite : target.GetComponentsInChildren<Sprite>(Inactive::Include)) {
    // Without `recursive` the list stops growing after one sprite, because it is no longer empty.
    // The colour noted here serves as the initial one until an execute notes it again.
    if (recursive || _tinted.empty()) _tinted.push_back({sprite, sprite->GetColor()});
  }
  return !_tinted.empty();
}

// A sprite that was moved out from under the target since the search keeps its entry but is left
// alone.
bool TintModule::IsRendererStillChild(const Sprite& renderer) const {
  return _searched && renderer.GetTransform().IsChildOf(*_searched);
}

// The search is repeated for a new target, after one that found nothing, or on `forceInit`. A
// target without sprites still begins its run, but has no tween to end it.
void TintModule::Play(const Run& run) {
  if (_tinted.empty() || _searched != run.target || forceInit) Init(*run.target);
  for (Tinted& each : _tinted) {
    // A revert leaves this colour as it is, so a reset leads back to the state before the last
    // execute and not to the tinted one.
    if (run.forward && each.renderer) each.initialColor = each.renderer->GetColor();
  }
  // Kept for the loops, which start the next run with the same timing.
  actionBasicProperty = run.property;
  Tint(run.forward ? executeValue : revertValue, run.property.duration, run.Delay());
  // The tweens share one duration and delay, so a single live one is enough to end the run.
  // Hooking up each of them would announce the end once per sprite.
  const auto first = std::ranges::find_if(_tinted, [](const Tinted& each) { return each.tweener.IsAlive(); });
  if (first != _tinted.end()) EndWith(first->tweener, run);
  Begin(run);
}

void TintModule::Tint(Color color, float duration, float delay) {
  for (auto& [renderer, initialColor, tweener] : _tinted) {
    if (!renderer || !IsRendererStillChild(*renderer)) continue;
    // Nothing is set at once: each mode tweens only its own channels, from the colour they have after the delay.
    const auto set = [channels = mode](Sprite& sprite, Color value) {
      // With a value of (0, 1, 0, 1), a sprite of (1, 1, 1, 0.4) becomes (0, 1, 0, 0.4) in
      // ColorOnly and (1, 1, 1, 1) in AlphaOnly.
      const Color own = sprite.GetColor();
      sprite.SetColor(channels == Mode::ColorOnly   ? value.WithAlpha(own.a)
                      : channels == Mode::AlphaOnly ? own.WithAlpha(value.a)
                                                    : value);
    };
    // Two live tweens would write to the same colour in turn.
    tweener.Kill();
    tweener = Tweens::Property(*renderer, &Sprite::GetColor, set, color, duration).SetDelay(delay).Late();
  }
}

void TintModule::ResetRenderersColors() {
  for (const Tinted& each : _tinted) {
    if (each.renderer) each.renderer->SetColor(each.initialColor);
  }
}

// The end is announced before the next run starts, so listeners hear the two in order.
void TintModule::ExecuteEnd() {
  ActionModule::ExecuteEnd();
  if (loopOptions == LoopOptions::Yoyo) {
    Revert(Target(), actionBasicProperty);
  } else if (loopOptions == LoopOptions::Loop) {
    // Must come before `Execute`, whose `Play` notes the present colour as the initial one. The
    // other way round, the tint itself would become the starting point of the next round.
    ResetRenderersColors();
    Execute(Target(), actionBasicProperty);
  }
}

void TintModule::RevertEnd() {
  ActionModule::RevertEnd();
  // Both looping options go forward again, so a revert doesn't stop a loop; `Halt` does.
  if (loopOptions != LoopOptions::None) Execute(Target(), actionBasicProperty);
}

// Doesn't call the base version, which would kill the tweens of other modules on the same target
// too.
void TintModule::Halt(bool finish) {
  // A copy, because finishing a looping tint starts its next run.
  for (const Tinted& each : std::vector(_tinted)) each.tweener.Kill(finish);
  DispatchHaltEvent();
}

void AudioModule::Describe(TypeBuilder<AudioModule>& type) {
  type.Base<ActionModule>()
      .Field("clip", &AudioModule::clip)
      .Field("volume", &AudioModule::volume)
      .Field("loop", &AudioModule::loop)
      .Field("lockController", &AudioModule::lockController)
      .Field("is3D", &AudioModule::is3D)
      .Field("inversed", &AudioModule::inversed)
      .Field("fade", &AudioModule::fade)
      .Field("fadeDuration", &AudioModule::fadeDuration)
      .Field("delay", &AudioModule::delay)
      .Field("consistentPlay", &AudioModule::consistentPlay)
      .Property("AudioController", &AudioModule::AudioController);
}

// Without a sound manager the controller stays null, which `AudioControllerSet` turns into an
// error and a false result.
void AudioModule::Init(Ref<Transform> target) {
  const auto sounds = Core::Managers::SoundManager::GetSoundManager();
  if (!sounds) return;
  _controller = sounds->Allocate(clip, lockController, is3D, consistentPlay ? nullptr : target);
  _controller->SetVolume(volume);
  _controller->SetLoop(loop);
}

// A controller is kept once it is there, so a later call with another target uses the same one.
bool AudioModule::AudioControllerSet(Ref<Transform> target) {
  if (!_controller) Init(target);
  if (!_controller)
    Log::Error("You're trying to access an AudioController on a ActionModuleAudio before initialization.");
  return _controller != nullptr;
}

// The duration and delays of the run don't reach the sound, which goes by the module's own
// `fadeDuration` and `delay`. Without a controller the run isn't begun.
void AudioModule::Play(const Run& run) {
  if (!AudioControllerSet(run.target)) return;
  if (run.forward != inversed)
    PlaySound(run.target);
  else
    StopSound(run.target);
  Begin(run);
}

void AudioModule::PlaySound(Ref<Transform> target) {
  // The two exclude each other: a sound that fades in doesn't wait for `delay`.
  if (AudioControllerSet(target)) fade ? _controller->FadeIn(fadeDuration) : _controller->Play(delay);
}

void AudioModule::StopSound(Ref<Transform> target) {
  // Fading a silent controller out would first start it.
  if (AudioControllerSet(target)) fade && _controller->IsPlaying() ? _controller->FadeOut(1) : _controller->Stop();
}

void AudioModule::SetAudioClip(Ref<Transform> target, Ref<AudioClip> newClip) {
  if (AudioControllerSet(target)) _controller->Source()->SetClip(newClip);
}

// The field takes the new volume at once, while the source glides to it over `duration`.
void AudioModule::SetVolume(Ref<Transform> target, float newVolume, float duration) {
  if (!AudioControllerSet(target)) return;
  volume = newVolume;
  Tweens::Volume(*_controller->Source(), volume, duration);
}

void ParticleModule::Describe(TypeBuilder<ParticleModule>& type) {
  type.Base<ActionModule>()
      .Field("controlChildren", &ParticleModule::controlChildren)
      .Field("inversed", &ParticleModule::inversed);
}

// `Play` comes here only while it has no system, so one that was found is kept for later runs.
bool ParticleModule::Init(Ref<Transform> target) {
  _system = target ? target->GetComponentInChildren<ParticleSystem>() : nullptr;
  return _system != nullptr;
}

void ParticleModule::Play(const Run& run) {
  if (!_system && !Init(run.target)) return;
  // A timer left from the previous run would otherwise stop the particles or announce an end in
  // the middle of this one.
  KillAllTweens();
  Begin(run);
  // `Begin` runs the listeners of the start, and the system may be gone after that.
  if (!_system) return;
  // The direction is fixed here, so changing `inversed` during the delay has no effect on this
  // run. Forward plays unless `inversed`, and back plays only with it.
  _delayTimer = Tweens::Timer(*this, run.Delay()).OnComplete([this, plays = run.forward != inversed] {
    if (plays && _system)
      _system->Play(controlChildren);
    else
      StopParticleSystems();
  });
  // With a duration of 0 there is no end timer, and the particles go on until they are stopped.
  if (run.property.duration > 0) _endTimer = EndWith(Tweens::Timer(*this, run.property.duration), run);
}

void ParticleModule::Halt(bool) {
  // A halt also takes back a start that is still waiting for its delay.
  _delayTimer.Kill();
  StopParticleSystems();
  DispatchHaltEvent();
}

void ParticleModule::Clear() const {
  if (_system) _system->Clear();
}

void ParticleModule::StopParticleSystems() const {
  if (_system) _system->Stop(controlChildren);
}

void ParticleModule::KillAllTweens() const {
  _delayTimer.Kill();
  _endTimer.Kill();
}

void SwapModule::Describe(TypeBuilder<SwapModule>& type) {
  type.Field("targetGameObject", &SwapModule::targetGameObject)
      .Field("swapTargetGameObject", &SwapModule::swapTargetGameObject)
      .Field("ExecuteStart", &SwapModule::ExecuteStart)
      .Field("ExecuteEnd", &SwapModule::ExecuteEnd)
      .Field("RevertStart", &SwapModule::RevertStart)
      .Field("RevertEnd", &SwapModule::RevertEnd)
      .Field("ToggleStart", &SwapModule::ToggleStart)
      .Field("ToggleEnd", &SwapModule::ToggleEnd);
}

// The first call uses up the chance even if content had already given an object.
void SwapModule::Init(Transform& target) {
  if (!std::exchange(inited, true) && !targetGameObject) targetGameObject = target.GetGameObject();
}

// Given objects are stored before the check, so they stay even when the swap is refused.
void SwapModule::Show(bool swapped, Target target, Target swap) {
  if (target) targetGameObject = target->GetGameObject();
  if (swap) swapTargetGameObject = swap->GetGameObject();
  if (!targetGameObject || !swapTargetGameObject) {
    return Log::Warning("{} target or swap GO are null.", TypeOf<SwapModule>().Name());
  }
  (swapped ? OnExecuteStart : OnRevertStart).Raise();
  (swapped ? ExecuteStart : RevertStart).Invoke();
  targetGameObject->SetActive(!swapped);
  swapTargetGameObject->SetActive(swapped);
  (swapped ? OnExecuteEnd : OnRevertEnd).Raise();
  (swapped ? ExecuteEnd : RevertEnd).Invoke();
}

// Needs an object from content, `Init` or an earlier call; a `target` passed here doesn't make up
// for it.
void SwapModule::Toggle(Target target, Target swap) {
  if (!targetGameObject) return;
  OnToggleStart.Raise();
  ToggleStart.Invoke();
  // The state is read from the object held so far, before `Show` replaces it: if it is active it
  // gets swapped out, otherwise it comes back.
  Show(targetGameObject->ActiveSelf(), target, swap);
  OnToggleEnd.Raise();
  ToggleEnd.Invoke();
}

}  // namespace Framework::ActionModules
