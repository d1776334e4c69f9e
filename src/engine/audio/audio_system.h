#pragma once

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"

namespace Engine {

/// Steps the sources that are playing, and holds the device if there is one.
class AudioSystem : public Tracked {
 public:
  AudioSystem();

  /// Null when the game runs silently.
  AudioOutput* Output() const { return _output.get(); }
  /// Before anything plays.
  void SetOutput(std::unique_ptr<AudioOutput> output) { _output = std::move(output); }

  /// Until it has nothing left to play.
  void Follow(AudioSource& source);

  Ref<MixerGroup> DefaultGroup();

  std::vector<Ref<AudioListener>> listeners;
  float masterVolume = 1;

 private:
  void Update();

  std::unique_ptr<AudioOutput> _output;
  std::vector<Ref<AudioSource>> _sources;
  std::optional<Ref<MixerGroup>> _defaultGroup;
};

}  // namespace Engine
