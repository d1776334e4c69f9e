/*
 * Plays, stops and fades the sound of an AudioSource on the same object. Playing raises
 * OnSoundStart at once and sets a timer for OnSoundEnd from the clip's length; with
 * DestroyWhenFinished another timer destroys the object. Delayed starts and fades run as routines
 * of the controller, so Stop ends them too. Fades share one routine name, which lets a new fade
 * replace a running one.
 */
#include "framework/core/sound/audio_controller.h"

namespace Framework::Core {
namespace {

using SourceRolloff = Engine::AudioSource::Rolloff;

constexpr std::string_view FadeRoutine = "YFade", SoundEndCall = "DispatchSoundEnd";

struct PlayCounter {
  int GlobalControllerId = std::numeric_limits<int>::min() + 1;
};

float DistanceOr(float distance, float fallback) {
  // A distance out of range gives the fallback, not the nearer limit: SetMinDistance(0) sets 1.
  return distance > 0 && distance < AudioController::MAX_DISTANCE ? distance : fallback;
}

/// How much of a fade this frame covers.
float FadeStep(float duration) { return duration > 0 ? Engine::Time::Delta() / duration : 1; }

}  // namespace

REGISTER_TYPE(AudioController, "Framework.Core.AudioController");

void AudioController::Describe(Engine::TypeBuilder<AudioController>& type) {
  type.Base<Engine::Behaviour>()
      .Field("DestroyWhenFinished", &AudioController::DestroyWhenFinished)
      .Property("IsPlaying", &AudioController::IsPlaying)
      .Method("Play", [](AudioController& controller) { controller.Play(); })
      .Method("Stop", &AudioController::Stop)
      .Method("FadeIn", &AudioController::FadeIn)
      .Method("FadeOut", &AudioController::FadeOut);
}

Engine::Ref<Engine::AudioSource> AudioController::Source() const {
  // Looked up on first use and kept. The distance, spread and rolloff methods use the result
  // unchecked, so the object needs an AudioSource by then.
  if (!source && (source = GetComponent<Engine::AudioSource>())) source->SetPlayOnAwake(false);
  return source;
}

bool AudioController::HasClip() const { return Source() && source->Clip(); }

bool AudioController::IsPlaying() const { return Source() && source->IsPlaying(); }

bool AudioController::CanBeUsed() {
  // Asking has an effect: once this has seen the sound looping or playing, the flag stays false
  // here even after the sound ends.
  if (Loop() || IsPlaying()) canBeUsed = false;
  return canBeUsed;
}

void AudioController::SetMinDistance(float distance) { Source()->SetMinDistance(DistanceOr(distance, 1)); }

void AudioController::SetMaxDistance(float distance) { Source()->SetMaxDistance(DistanceOr(distance, MAX_DISTANCE)); }

void AudioController::SetSpread(float share) {
  Source()->SetSpread(share > 0 && share <= 1 ? share * SPREAD_DEGREES : 0);
}

int AudioController::Rolloff() const {
  const SourceRolloff rolloff = Source()->GetRolloff();
  return rolloff == SourceRolloff::Logarithmic ? 1 : rolloff == SourceRolloff::Linear ? 2 : 0;
}

void AudioController::SetRolloff(int rolloff) {
  using enum Engine::AudioSource::Rolloff;
  Source()->SetRolloff(rolloff == 1 ? Logarithmic : rolloff == 2 ? Linear : Custom);
}

void AudioController::SetParent(Engine::Ref<Engine::Transform> parent) {
  if (!parent) return;
  if (Parent() != parent) GetTransform().SetParent(*parent, false);
  GetTransform().SetLocalPosition(Engine::Vec3(0));
}

void AudioController::Play(Engine::Ref<Engine::AudioClip> clip, float delay) {
  Source()->SetClip(clip);
  Play(delay);
}

void AudioController::Play(float delay) {
  if (!HasClip()) return;
  GetGameObject().SetActive(true);
  _playId = ++Engine::Service<PlayCounter>().GlobalControllerId;
  if (delay != 0) {
    StartRoutine(PlayAfter(delay));
  } else if (GetGameObject().ActiveInHierarchy()) {
    source->Play();
  }
  // Raised even if the start is still to come. A clip of 3 seconds with a delay of 2 gets its end
  // event after 5.
  OnSoundStart.Raise(*this);
  ScheduleEnd(delay);
  if (!DestroyWhenFinished) return;
  // The flag is tested again when the call comes, so clearing it in the meantime makes the call do
  // nothing.
  CallLater("DestroyController", ClipLength() + DESTROY_GAME_OBJECT_DELAY + delay, [this] {
    if (DestroyWhenFinished) Engine::Destroy(GetGameObject());
  });
}

void AudioController::ScheduleEnd(float delay) {
  CallLater(SoundEndCall, ClipLength() + delay, [this] { OnSoundEnd.Raise(*this); });
}

Engine::Routine AudioController::PlayAfter(float delay) {
  ++_pendingStarts;
  co_await Engine::Seconds(delay);
  _pendingStarts = std::max(_pendingStarts - 1, 0);
  source->Play();
  if (DestroyWhenFinished) Engine::Destroy(GetGameObject(), ClipLength());
}

void AudioController::Stop() {
  StopAllRoutines();
  _pendingStarts = 0;
  if (!IsPlaying()) return;
  source->Stop();
  // Otherwise the timer would still report the end of a sound that was cut off.
  CancelCalls(SoundEndCall);
}

void AudioController::FadeIn(float duration) {
  if (!HasClip()) return;
  StopRoutines(FadeRoutine);
  const bool wasPlaying = IsPlaying();
  if (!wasPlaying) Play();
  StartRoutine(FadeUp(duration), FadeRoutine);
  // Play has already announced a fresh start; a sound that was playing gets its start event and a
  // new end time below.
  if (!wasPlaying) return;
  OnSoundStart.Raise(*this);
  ScheduleEnd(0);
}

void AudioController::FadeOut(float duration) {
  if (!HasClip()) return;
  StopRoutines(FadeRoutine);
  if (!IsPlaying()) Play();
  StartRoutine(FadeDown(duration), FadeRoutine);
}

Engine::Routine AudioController::FadeOutWithDelay(float delay, float duration) {
  if (!HasClip()) co_return;
  // Someone else runs this routine, so it may outlive the controller.
  const Engine::Ref<AudioController> self = this;
  if (!IsPlaying()) Play();
  co_await Engine::Seconds(delay);
  if (self) self->FadeOut(duration);
}

Engine::Routine AudioController::FadeUp(float duration) {
  while (Volume() < 1) {
    // Rises from the current volume, not from 0. A frame of 0.02 seconds adds 0.04 in a fade of
    // 0.5; a duration of 0 takes one step.
    SetVolume(Volume() + FadeStep(duration));
    co_await Engine::NextFrame();
  }
}

Engine::Routine AudioController::FadeDown(float duration) {
  const float volume = Volume();
  while (Volume() > 0) {
    SetVolume(Volume() - FadeStep(duration));
    co_await Engine::NextFrame();
  }
  // Stop ends this routine too, so no co_await may come after it. The volume from before the fade
  // is put back once the sound is silent, ready for the next Play.
  Stop();
  SetVolume(volume);
  if (DestroyWhenFinished) Engine::Destroy(GetGameObject());
}

}  // namespace Framework::Core
