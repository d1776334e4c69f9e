#pragma once

#include "engine/audio/audio_source.h"

namespace Framework::Core {

/// Plays, fades and announces the sound of the audio source beside it.
class AudioController : public Engine::Behaviour {
 public:
  static constexpr float DESTROY_GAME_OBJECT_DELAY = 0.5f;
  static constexpr float MAX_DISTANCE = 500;
  static constexpr float SPREAD_DEGREES = 360;

  static void Describe(Engine::TypeBuilder<AudioController>& type);

  /// The start is announced at once, also of a delayed sound; the end after one clip length, also of a loop.
  Engine::Event<AudioController&> OnSoundStart, OnSoundEnd;
  bool DestroyWhenFinished = false;

  /// Does nothing without a clip.
  void Play(float delay = 0);
  void Play(Engine::Ref<Engine::AudioClip> clip, float delay = 0);
  /// Also drops a delayed start and a fade.
  void Stop();
  /// From the present volume up to 1. Both start a silent controller.
  void FadeIn(float duration = 1);
  /// Then stops, and puts the volume back.
  void FadeOut(float duration = 1);
  /// For the caller to run.
  Engine::Routine FadeOutWithDelay(float delay, float duration = 1);

  Engine::Ref<Engine::AudioSource> Source() const;
  bool IsPlaying() const;
  /// Playing, or waiting for a delayed start.
  bool IsBusy() const { return _pendingStarts > 0 || IsPlaying(); }
  /// False for good once it is asked while looping or playing.
  bool CanBeUsed();
  void SetCanBeUsed(bool usable) { canBeUsed = usable; }
  /// Differs for every play, so that a holder can tell whether the sound is still its own.
  int PlayID() const { return _playId; }

  bool Loop() const { return Source()->Loop(); }
  void SetLoop(bool loop) { Source()->SetLoop(loop); }
  float Volume() const { return Source()->Volume(); }
  void SetVolume(float volume) { Source()->SetVolume(volume); }
  float Pitch() const { return Source()->Pitch(); }
  void SetPitch(float pitch) { Source()->SetPitch(pitch); }
  bool is3D() const { return Source()->SpatialBlend() > 0; }
  void SetIs3D(bool positioned) { Set3D(positioned ? 1 : 0); }
  void Set3D(float blend = 1) { Source()->SetSpatialBlend(blend); }
  float MinDistance() const { return Source()->MinDistance(); }
  void SetMinDistance(float distance);
  float MaxDistance() const { return Source()->MaxDistance(); }
  void SetMaxDistance(float distance);
  /// Read in degrees, but set as a share of the circle.
  float Spread() const { return Source()->Spread(); }
  void SetSpread(float share);
  /// 1 logarithmic, 2 linear, 0 custom.
  int Rolloff() const;
  void SetRolloff(int rolloff);
  Engine::Ref<Engine::Transform> Parent() const { return GetTransform().Parent(); }
  /// Moves it to the parent's origin. Null is ignored.
  void SetParent(Engine::Ref<Engine::Transform> parent);

 private:
  void OnDisable() override { _pendingStarts = 0; }
  bool HasClip() const;
  float ClipLength() const { return Source()->Clip()->Length(); }
  void ScheduleEnd(float delay);
  Engine::Routine PlayAfter(float delay);
  Engine::Routine FadeUp(float duration);
  Engine::Routine FadeDown(float duration);

  mutable Engine::Ref<Engine::AudioSource> source;
  bool canBeUsed = true;
  int _pendingStarts = 0;
  int _playId = std::numeric_limits<int>::min();
};

}  // namespace Framework::Core
