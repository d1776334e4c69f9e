#pragma once

#include "framework/utility/collections/number_range.h"

namespace Framework {

/// Hands out the whole numbers of a closed range in random order, each once until it is reset.
class Randomizer {
 public:
  /// The bounds may be equal, or in either order.
  Randomizer(int min, int max) : _minimum(min), _maximum(max) {}
  explicit Randomizer(const NumberRange& range) : Randomizer(range.Minimum(), range.Maximum()) {}

  int Minimum() const { return _minimum; }
  int Maximum() const { return _maximum; }
  int NumbersLeft() const { return std::abs(_maximum - _minimum) + 1 - static_cast<int>(_asked.size()); }
  int LastNumber() const { return _lastNumber; }

  /// Throws when no number is left.
  int GetRandom();
  /// With `dontCheck`, any number of the range, which is not counted as handed out.
  int GetRandom(bool dontCheck);
  /// Any number but the last one, if the range has another. It is not counted as handed out.
  int GetSemi();

  void Reset() { _asked.clear(); }

  /// The value times 10^decimals, cut rather than rounded, taken from its decimal text.
  static int NormalizeFloat(float initialValue, int decimals);

 private:
  static constexpr int NothingDrawn = -999999;

  int RandomNr() const;

  int _minimum;
  int _maximum;
  int _lastNumber = NothingDrawn;
  std::vector<int> _asked;
};

}  // namespace Framework
