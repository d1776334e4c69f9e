#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Turns Arabic or Hebrew from reading order into display order, left to right, with Arabic letters in their joined
/// forms. Vowel marks are kept, digits stay as they are, lines keep their order and `<color>` tags their words. A text
/// without a right-to-left letter comes back unchanged.
std::string ShapeRightToLeft(std::string_view text);

bool HasRightToLeftLetter(std::u32string_view text);

}  // namespace Engine
