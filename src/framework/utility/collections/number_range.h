#pragma once

#include "engine/engine.h"

namespace Framework {

/// A named interval of whole numbers. The bounds differ, and may be in either order.
class NumberRange {
 public:
  /// Which of the bounds count as inside.
  enum class ComparisonMethod { EqMinOnly = 0, EqMaxOnly = 1, EqNone = 2, Eq = 3 };

  static void Describe(Engine::TypeBuilder<NumberRange>& type);

  NumberRange() = default;
  NumberRange(int min, int max, std::string name = "unnamed");

  int Minimum() const { return _nrMin; }
  int Maximum() const { return _nrMax; }
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  bool Verify(int nr, ComparisonMethod method = ComparisonMethod::Eq) const;

  /// Every number from the smaller bound to the larger.
  std::vector<int> GetArray() const;
  std::string ToString() const;

 private:
  int _nrMin = 0;
  int _nrMax = 1;
  std::string _name = "unnamed";
};

}  // namespace Framework
