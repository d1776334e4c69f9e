#pragma once

#include "engine/audio/audio_source.h"

namespace Engine {

/// One play of a sound group. It destroys itself when it ends or is stopped, so test the handle before using it.
class SoundController : public AudioSource {
 private:
  friend class SoundGroup;

  void OnLateFrame() override;

  Ref<Transform> _followed;
  bool _follows = false;
};

/// Clips to pick from at random, and how to vary them. Where content asks for a group, a sound's name will do:
/// `ui/tap` is a group of that clip, `consume/bite` one of `bite_1`, `bite_2` and so on, and `..._loop` loops.
class SoundGroup : public Asset {
 public:
  static void Describe(TypeBuilder<SoundGroup>& type);

  /// Null if it has no clips. A loop ends when what it follows is destroyed; any other sound plays out.
  Ref<SoundController> Play(Ref<Transform> follow = nullptr, Ref<MixerGroup> output = nullptr) const;
  Ref<SoundController> Play(Transform& follow, Ref<MixerGroup> output = nullptr) const {
    return Play(Ref(&follow), output);
  }

  std::vector<Ref<AudioClip>> clips;
  /// The range of decibels, from -80 to 0.
  Vec2 volume{0, 0};
  /// The range of semitones.
  Vec2 pitch{0, 0};
  bool loop = false;
  /// At 1 it fades out as what it follows leaves the screen.
  float spatialBlend = 0;
};

}  // namespace Engine
