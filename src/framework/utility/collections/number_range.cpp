/*
 * Tests numbers against a named interval, lists its numbers and describes its fields to the
 * engine's type system.
 */
#include "framework/utility/collections/number_range.h"

#include <numeric>

namespace Framework {

REGISTER_TYPE(NumberRange, "NumberRange");

void NumberRange::Describe(Engine::TypeBuilder<NumberRange>& type) {
  type.Field("_nrMin", &NumberRange::_nrMin).Field("_nrMax", &NumberRange::_nrMax).Field("_name", &NumberRange::_name);
}

NumberRange::NumberRange(int min, int max, std::string name) : _nrMin(min), _nrMax(max), _name(std::move(name)) {
  if (min == max) throw std::invalid_argument("Minimum and maximum cannot be equal!");
}

// For bounds 1 and 5, EqMinOnly accepts 1 to 4, EqMaxOnly 2 to 5, EqNone 2 to 4 and Eq 1 to 5.
bool NumberRange::Verify(int nr, ComparisonMethod method) const {
  switch (method) {
    case ComparisonMethod::EqMinOnly: return _nrMin <= nr && nr < _nrMax;
    case ComparisonMethod::EqMaxOnly: return _nrMin < nr && nr <= _nrMax;
    case ComparisonMethod::EqNone: return _nrMin < nr && nr < _nrMax;
    case ComparisonMethod::Eq: return _nrMin <= nr && nr <= _nrMax;
  }
  throw std::invalid_argument("Bad comparison method!");
}

std::vector<int> NumberRange::GetArray() const {
  // Bounds 5 and 2 give |2 - 5| + 1 = 4 numbers. The difference is taken in 64 bits because that
  // of two distant ints can overflow.
  std::vector<int> numbers(std::abs(int64_t{_nrMax} - _nrMin) + 1);
  // The counter is 64-bit too, as iota steps it once more after the last number, which may be the
  // largest int.
  std::iota(numbers.begin(), numbers.end(), int64_t{std::min(_nrMin, _nrMax)});
  return numbers;
}

std::string NumberRange::ToString() const { return fmt::format("[{}-{}]", _nrMin, _nrMax); }

}  // namespace Framework
