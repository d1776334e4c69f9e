/*
 * Once per audio phase, advances the sources that have something to play and then updates the
 * device, so that it already has this frame's controls.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

namespace Engine {

AudioSystem::AudioSystem() {
  Runtime& runtime = Runtime::Current();
  if (!runtime.Options().headless) {
    _output = AudioOutput::OpenDevice();
    if (!_output) Log::Info("There is no audio device, so the game is silent");
  }
  runtime.On(Phase::Audio).Subscribe(this, &AudioSystem::Update);
  runtime.PauseChanged.Subscribe(this, [this](bool paused) {
    if (_output) _output->SetPaused(paused);
  });
  Assets::Releasing().Subscribe(this, [this] {
    if (_output) _output->ReleaseUnused();
  });
}

void AudioSystem::Follow(AudioSource& source) {
  if (std::find(_sources.begin(), _sources.end(), &source) == _sources.end()) _sources.push_back(&source);
}

Ref<MixerGroup> AudioSystem::DefaultGroup() {
  // An optional holding null means the search was made and found no default, so the assets are
  // searched only once.
  if (!_defaultGroup) {
    const auto groups = Assets::All<MixerGroup>();
    const auto found = std::ranges::find_if(groups, [](const auto& group) { return group->IsDefault(); });
    _defaultGroup = found == groups.end() ? nullptr : *found;
  }
  return *_defaultGroup;
}

void AudioSystem::Update() {
  // The list is swapped out first, so a Follow made during the loop adds to the new list and
  // leaves this one intact.
  for (const Ref<AudioSource>& source : std::exchange(_sources, {})) {
    if (source && source->Advance()) _sources.push_back(source);
  }
  if (_output) _output->Update();
}

}  // namespace Engine
