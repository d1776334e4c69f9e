#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace Preview {

struct Arguments {
  /// Throws `std::invalid_argument`.
  static Arguments Parse(std::span<char* const> words);

  std::string command, subject;
  std::filesystem::path output;
  /// Each look is one or more skins, worn over each other.
  std::vector<std::vector<std::string>> looks;
  std::vector<std::string> only;
  std::string animation;
  float at = 0;  ///< A fraction of the animation.
  int frames = 8;
  int rows = 6;  ///< To a picture.
  float wait = 0.6f;
  std::optional<Engine::Vec2Int> size;
};

}  // namespace Preview
