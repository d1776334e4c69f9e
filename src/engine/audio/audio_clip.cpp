/*
 * Registers sound clips as assets that load by name, and works out a clip's length on first
 * request.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/decoder.h"

namespace Engine {

REGISTER_TYPE(AudioClip, "Engine.AudioClip");

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
  type.Base<Asset>()
      .Property("length", &AudioClip::Length)
      .Loader([](const std::string& name) -> std::unique_ptr<Asset> {
        const std::string path = "sounds/" + name + ".ogg";
        if (!Content::Exists(path)) return nullptr;
        auto clip = std::make_unique<AudioClip>();
        clip->_file = Content::Folder() / path;
        return clip;
      });
}

float AudioClip::Length() const {
  if (!_length) {
    // Stored before decoding, so a file that fails keeps zero and isn't tried again.
    _length = 0;
    Guarded(this, [this] { _length = float(Decoder(_file).Seconds()); });
  }
  return *_length;
}

}  // namespace Engine
