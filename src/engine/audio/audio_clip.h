#pragma once

#include "engine/engine.h"

namespace Engine {

/// content/sounds/<name>.ogg. The file isn't opened until it is needed.
class AudioClip : public Asset {
 public:
  static void Describe(TypeBuilder<AudioClip>& type);

  /// In seconds. A file that can't be decoded is logged, once, and has no length.
  float Length() const;

  const std::filesystem::path& File() const { return _file; }

 private:
  std::filesystem::path _file;
  mutable std::optional<float> _length;
};

}  // namespace Engine
