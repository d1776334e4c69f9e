/*
 * Turns the command line into Arguments: three fixed words, then pairs of option and value. Values
 * are split or checked against their range here, and what doesn't fit is thrown as
 * `std::invalid_argument`, which main answers with the usage text.
 */
#include "arguments.h"

#include <sstream>

namespace Preview {
namespace {

// Empty parts in the middle stay, but a separator at the end adds none: "a,,b" gives three parts,
// "a," one and "" none.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

template <class T>
T Number(const std::string& text, T min, T max) {
  std::istringstream stream(text);
  T number{};
  // The end must be reached as well, or "12px" would pass as 12 and "2.5" as the whole number 2.
  if (!(stream >> number) || !stream.eof() || number < min || number > max) {
    throw std::invalid_argument(fmt::format("'{}' is not a number from {} to {}", text, min, max));
  }
  return number;
}

Engine::Vec2Int Size(const std::string& text) {
  const auto sides = Split(text, 'x');
  if (sides.size() != 2) throw std::invalid_argument("a size is written 1280x720");
  return {Number(sides[0], 16, 8192), Number(sides[1], 16, 8192)};
}

}  // namespace

Arguments Arguments::Parse(std::span<char* const> words) {
  if (words.size() < 3) throw std::invalid_argument("too few arguments");
  Arguments arguments{.command = words[0], .subject = words[1], .output = words[2]};
  for (size_t i = 3; i < words.size(); i += 2) {
    const std::string option = words[i];
    if (i + 1 == words.size()) throw std::invalid_argument(option + " needs a value");
    const std::string value = words[i + 1];

    if (option == "--skin") {
      // Each `--skin` adds another look, while repeating one of the other options replaces its
      // earlier value.
      arguments.looks.push_back(Split(value, ','));
    } else if (option == "--only") {
      arguments.only = Split(value, ',');
    } else if (option == "--animation") {
      arguments.animation = value;
    } else if (option == "--at") {
      arguments.at = Number(value, 0.0f, 1.0f);
    } else if (option == "--frames") {
      arguments.frames = Number(value, 1, 32);
    } else if (option == "--rows") {
      arguments.rows = Number(value, 1, 20);
    } else if (option == "--wait") {
      arguments.wait = Number(value, 0.0f, 600.0f);
    } else if (option == "--size") {
      arguments.size = Size(value);
    } else {
      throw std::invalid_argument("unknown option " + option);
    }
  }
  return arguments;
}

}  // namespace Preview
