/*
 * Draws whole numbers between two bounds, with or without repeats. Every draw goes through
 * RandomNr and is remembered as the last number, but only the draws without repeats are recorded
 * as handed out.
 */
#include "framework/utility/collections/randomizer.h"

#include "engine/core/random.h"

#include <charconv>

namespace Framework {
namespace {

constexpr const char* Exhausted =
    "You have generated all numbers between min and max, call reset if you want to begin again.";

}  // namespace

int Randomizer::GetRandom() {
  if (NumbersLeft() < 1) throw std::runtime_error(fmt::format("{}({},{})", Exhausted, _minimum, _maximum));
  return GetRandom(false);
}

int Randomizer::GetRandom(bool dontCheck) {
  if (dontCheck) return _lastNumber = RandomNr();
  if (NumbersLeft() < 1) throw std::runtime_error(Exhausted);

  // Redraws until an unused number turns up, which the check above makes possible; this takes
  // longer as fewer remain.
  int number = RandomNr();
  while (std::find(_asked.begin(), _asked.end(), number) != _asked.end()) number = RandomNr();
  _asked.push_back(number);
  return _lastNumber = number;
}

int Randomizer::GetSemi() {
  // Equal bounds are exempt, since their only number would repeat forever.
  int number = RandomNr();
  while (number == _lastNumber && _minimum != _maximum) number = RandomNr();
  return _lastNumber = number;
}

// Rounding gives each end of the range half the chance of a number between them.
int Randomizer::RandomNr() const {
  // Reversed bounds work because the difference is then negative: from 3 to 1, a value of 0.2
  // gives 2.6, rounded to 3.
  const float value = Engine::Random::Value() * static_cast<float>(_maximum - _minimum) + static_cast<float>(_minimum);
  return static_cast<int>(std::nearbyint(value));
}

int Randomizer::NormalizeFloat(float initialValue, int decimals) {
  char buffer[64];
  std::string text(buffer, std::to_chars(buffer, std::end(buffer), initialValue, std::chars_format::fixed).ptr);
  const size_t point = std::min(text.find('.'), text.size());
  text.erase(point, 1);
  // Cuts surplus digits or pads with zeros: 1.25 becomes "125", then 12 for one decimal and 1250
  // for three.
  text.resize(point + std::max(decimals, 0), '0');
  return std::stoi(text);
}

}  // namespace Framework
