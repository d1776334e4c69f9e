/*
 * Plays sounds in three ways: a single clip, a list that moves on by one clip per execute, and a
 * clip tried at intervals by chance. Each relies on the controller's OnSoundEnd event and clears
 * its earlier subscriptions before adding new ones, so that an end isn't handled twice. In the
 * list, Execute starts the clip at the index and advances the index; a timer or the sound's end
 * then reaches AudioModuleDurationEndedInvoke, which closes the list or calls Execute again. The
 * random module runs a routine that leads to PlaySound, and DispatchPlayEndedEvents reports the
 * end.
 */
#include "framework/behaviours/actions/sound_actions.h"

#include "framework/core/sound/sound_manager.h"

namespace Framework::Actions {

using namespace Engine;
using Playlist = ActionAudioControls;

REGISTER_TYPE(ActionAudioControl, "Framework.Actions.ActionAudioControl");
REGISTER_TYPE(Playlist, "Framework.Actions.ActionAudioControls");
REGISTER_TYPE(Playlist::AudioClipModule, "Framework.Actions.ActionAudioControls+AudioClipModule");
REGISTER_TYPE(RandomIntervalAudioModule, "Framework.Actions.RandomIntervalAudioModule");
REGISTER_TYPE(ActionRandomIntervalAudioPlay, "Framework.Actions.ActionRandomIntervalAudioPlay");

void ActionAudioControl::Describe(TypeBuilder<ActionAudioControl>& type) {
  type.Base<ActionBase>()
      .Field("control", &ActionAudioControl::control)
      .Method("SetAudioClip", &ActionAudioControl::SetAudioClip)
      .Method("SetVolume", &ActionAudioControl::SetVolume);
}

void ActionAudioControl::OnFirstFrame() {
  control.debugGO = GetGameObject();
  ApplyState();
}

void ActionAudioControl::Execute() {
  // A disabled action changes neither its state nor the sound.
  if (!Enabled()) return;
  SetIsOn(true);
  control.Execute(target);
  if (const auto controller = control.AudioController()) {
    // Clearing first leaves one subscription when Execute is called twice on the same controller.
    // The controller is asked for after the control has executed, so this is the one it holds for
    // the new sound.
    controller->OnSoundEnd.UnsubscribeAll(this);
    controller->OnSoundEnd.Subscribe(this, &ActionAudioControl::OnSoundEnd);
  }
}

void ActionAudioControl::Revert() {
  if (!Enabled()) return;
  SetIsOn(false);
  control.Revert(target);
}

// Turns the action off when its sound has ended. The subscription goes before the loop test, so a
// looping control stays on and hears no further end until the next Execute.
void ActionAudioControl::OnSoundEnd(Core::AudioController& controller) {
  controller.OnSoundEnd.UnsubscribeAll(this);
  if (control.loop) return;
  control.ExecuteEnd();
  SetIsOn(false);
}

// The same text registers the method in Describe and is used by CallLater and CancelCalls. All of
// them must agree, or Revert would not cancel the call that Execute scheduled.
constexpr std::string_view DurationEnded = "AudioModuleDurationEndedInvoke";

void Playlist::AudioClipModule::Describe(TypeBuilder<AudioClipModule>& type) {
  type.Field("audioClip", &AudioClipModule::audioClip)
      .Field("target", &AudioClipModule::target)
      .Field("loop", &AudioClipModule::loop)
      .Field("volume", &AudioClipModule::volume)
      .Field("duration", &AudioClipModule::duration);
}

void Playlist::Describe(TypeBuilder<Playlist>& type) {
  type.Base<ActionBase>()
      .Field("actionAudioControl", &Playlist::actionAudioControl)
      .Field("audioClipModules", &Playlist::audioClipModules)
      .Field("autoPlayNext", &Playlist::autoPlayNext)
      .Field("lockControllers", &Playlist::lockControllers)
      .Field("is3D", &Playlist::is3D)
      .Field("playNextSoundAfterRevert", &Playlist::playNextSoundAfterRevert)
      .Field("audioModuleIndex", &Playlist::audioModuleIndex)
      .Field("ExecuteAllStart", &Playlist::ExecuteAllStart)
      .Field("ExecuteNextStarted", &Playlist::ExecuteNextStarted)
      .Field("ExecuteNextEnded", &Playlist::ExecuteNextEnded)
      .Field("ExecutedAllEnd", &Playlist::ExecutedAllEnd)
      .Field("_isFinalSoundPlaying", &Playlist::_isFinalSoundPlaying)
      .Method("SetAutoPlayValue", &Playlist::SetAutoPlayValue)
      .Method("SetVolume", &Playlist::SetVolume)
      .Method("SetIndex", &Playlist::SetIndex)
      .Method("ResetModuleIndex", &Playlist::ResetModuleIndex)
      .Method("CheckIfLastSoundPlaying", &Playlist::CheckIfLastSoundPlaying)
      .Method("GetCurrentAudioClip", &Playlist::GetCurrentAudioClip)
      .Method("AudioModuleDurationEndedInvoke", &Playlist::AudioModuleDurationEndedInvoke);
}

void Playlist::OnFirstFrame() {
  actionAudioControl.debugGO = GetGameObject();
  for (AudioClipModule& record : audioClipModules) {
    // Filled once, on the first frame. Execute repeats the fallback, which covers a clip added
    // later or an Execute that comes earlier.
    if (!record.target) record.target = target;
  }
  ApplyState();
}

// Plays the clip at the index and moves the index on. With three clips and the index at 0, the
// first call raises the events for the whole list and leaves 1; the next two raise the events for
// a next clip, and the last leaves 3, which equals Count() and marks the final sound.
void Playlist::Execute() {
  if (!Enabled()) return;
  SetIsOn(true);
  // Comes before the clip is changed, so that the end of the previous sound can't advance the
  // list.
  StopListening();
  // The index equals Count() while the last clip plays, so executing again at that point starts
  // over from the first.
  if (audioModuleIndex < 0 || audioModuleIndex >= Count()) ResetModuleIndex();
  if (audioClipModules.empty()) return;

  // A copy, because the events raised below can run code that changes the public list, and the
  // duration and loop are still read after them.
  const AudioClipModule record = audioClipModules[audioModuleIndex];
  actionAudioControl.loop = record.loop;
  actionAudioControl.volume = record.volume;
  actionAudioControl.lockController = lockControllers;
  actionAudioControl.is3D = is3D;
  actionAudioControl.SetAudioClip(record.target ? record.target : target, record.audioClip);
  const auto controller = actionAudioControl.AudioController();
  // The controller outlives the clip that allocated it, so every clip hands it its own loop and volume.
  if (controller) {
    controller->SetLoop(record.loop);
    controller->SetVolume(record.volume);
  }
  PlayAgain();
  if (audioModuleIndex == 0) {
    ExecuteAllStart.Invoke();
    OnExecuteAllStart.Raise();
  } else {
    ExecuteNextStarted.Invoke();
    OnExecuteNextStarted.Raise();
  }

  // A positive duration ends the clip by a timer, and until then a looping clip is started again
  // when its sound ends. With zero or less the sound's own end calls the same handler that the
  // timer would.
  if (record.duration > 0) {
    CallLater(DurationEnded, record.duration);
    if (controller && record.loop) controller->OnSoundEnd.Subscribe(this, &Playlist::PlayAgain);
  } else if (controller) {
    controller->OnSoundEnd.Subscribe(this, &Playlist::AudioModuleDurationEndedInvoke);
  }
  // Advanced before the check, which compares the next index with the count: for three clips, 2
  // becomes 3 and the final flag is set.
  ++audioModuleIndex;
  CheckIfLastSoundPlaying();
}

void Playlist::Revert() {
  if (!Enabled()) return;
  SetIsOn(false);
  // The timer and the subscriptions go before the sound is stopped, so the stop isn't taken for a
  // natural end that would move the list on.
  CancelCalls(DurationEnded);
  StopListening();
  actionAudioControl.Revert(target);
  // Execute has already advanced the index, so this starts the following clip and not the one just
  // stopped.
  if (playNextSoundAfterRevert) Execute();
}

void Playlist::AudioModuleDurationEndedInvoke() {
  if (const auto controller = actionAudioControl.AudioController()) {
    // The duration is over, so a looping clip must not be started again by its next end.
    controller->OnSoundEnd.Unsubscribe(this, &Playlist::PlayAgain);
  }
  SetIsOn(false);
  ExecuteNextEnded.Invoke();
  OnExecuteNextEnded.Raise();
  // Tested before autoPlayNext, so the list ends after its last clip even when it advances by
  // itself. The final flag matters if SetIndex moves the index back during the last clip: the flag
  // stays set, and no clip follows automatically.
  if (audioModuleIndex >= Count()) {
    audioModuleIndex = 0;
    ExecutedAllEnd.Invoke();
    OnExecutedAllEnded.Raise();
  } else if (!_isFinalSoundPlaying && autoPlayNext) {
    Execute();
  }
}

void Playlist::ResetModuleIndex() {
  audioModuleIndex = 0;
  _isFinalSoundPlaying = false;
}

// Execute has already moved the index on, so while a clip plays this gives the one after it, and
// null during the last.
Ref<AudioClip> Playlist::GetCurrentAudioClip() const {
  return audioModuleIndex >= 0 && audioModuleIndex < Count() ? audioClipModules[audioModuleIndex].audioClip : nullptr;
}

void Playlist::StopListening() {
  if (const auto controller = actionAudioControl.AudioController()) controller->OnSoundEnd.UnsubscribeAll(this);
}

void RandomIntervalAudioModule::Describe(TypeBuilder<RandomIntervalAudioModule>& type) {
  type.Field("ExecuteStarted", &RandomIntervalAudioModule::ExecuteStarted)
      .Field("ExecuteEnded", &RandomIntervalAudioModule::ExecuteEnded)
      .Field("playPercentage", &RandomIntervalAudioModule::playPercentage)
      .Field("playSoundInterval", &RandomIntervalAudioModule::playSoundInterval);
}

// Has to come before StartPlaying, which refuses to run without a target. A missing clip isn't
// refused there, but then PlaySound has no controller to play.
void RandomIntervalAudioModule::Setup(Ref<AudioClip> clip, Ref<Transform> where) {
  audioClip = clip;
  target = where;
}

void RandomIntervalAudioModule::StartPlaying() {
  if (!target) {
    return Log::Warning("{} target must be set! Call Setup() before!", TypeOf<RandomIntervalAudioModule>().Name());
  }
  // Ends an earlier loop, so a second start doesn't leave two of them trying side by side.
  _tryLoop.Stop();
  if (const auto runner = Core::Managers::ManagerRunner::FindManagerRunner()) {
    _tryLoop = runner->StartRoutine(CheckIfShouldPlay());
  }
}

void RandomIntervalAudioModule::StopPlaying() {
  _tryLoop.Stop();
  StopSound();
}

// Waits before each try, so the first comes one full interval after the start. With a percentage
// of 50, a draw of 30 plays the sound and a draw of 50 doesn't, since the comparison is strict.
// Both settings are read anew in each round, so changes apply without a restart.
Routine RandomIntervalAudioModule::CheckIfShouldPlay() {
  while (true) {
    co_await Seconds(playSoundInterval);
    if (playPercentage > static_cast<float>(Random::Range(0, 100))) PlaySound();
  }
}

void RandomIntervalAudioModule::PlaySound() {
  // Allocated at the first play that finds a manager and a clip, then kept for later ones.
  if (const auto sounds = Core::Managers::SoundManager::GetSoundManager(); sounds && audioClip && !audioController) {
    audioController = sounds->Allocate(audioClip, true, true, target);
  }
  // A try during a playing sound is dropped, so an interval shorter than the clip doesn't restart
  // it.
  if (!audioController || audioController->IsPlaying()) return;
  audioController->Play();
  audioController->OnSoundEnd.UnsubscribeAll(this);
  audioController->OnSoundEnd.Subscribe(this, &RandomIntervalAudioModule::DispatchPlayEndedEvents);
  OnExecuteStarted.Raise();
  ExecuteStarted.Invoke();
}

void RandomIntervalAudioModule::StopSound() {
  if (!audioController || !audioController->IsPlaying()) return;
  // Unsubscribed before the stop, so the end events come once, from the direct call below, even if
  // stopping raises OnSoundEnd.
  audioController->OnSoundEnd.UnsubscribeAll(this);
  audioController->Stop();
  DispatchPlayEndedEvents();
}

// Needs a controller: it is reached from that controller's own event or from StopSound, which has
// tested for one.
void RandomIntervalAudioModule::DispatchPlayEndedEvents() {
  audioController->OnSoundEnd.UnsubscribeAll(this);
  OnExecuteEnded.Raise();
  ExecuteEnded.Invoke();
}

void ActionRandomIntervalAudioPlay::Describe(TypeBuilder<ActionRandomIntervalAudioPlay>& type) {
  type.Base<ActionBase>()
      .Field("module", &ActionRandomIntervalAudioPlay::module)
      .Field("audioClip", &ActionRandomIntervalAudioPlay::audioClip);
}

void ActionRandomIntervalAudioPlay::Execute() {
  // On means that tries are running, not that a sound can be heard.
  SetIsOn(true);
  module.StartPlaying();
}

void ActionRandomIntervalAudioPlay::Revert() {
  SetIsOn(false);
  module.StopPlaying();
}

}  // namespace Framework::Actions
