#pragma once

#include "engine/engine.h"

namespace Framework::Utility {

/// A value that announces its changes.
template <class T>
class IObservableValue {
 public:
  virtual ~IObservableValue() = default;

  /// A handler takes the value object, or nothing.
  Engine::Event<IObservableValue&> ValueChanged;

  virtual const T& Value() const = 0;
  virtual void SetValue(T value) = 0;

 protected:
  /// Unlike `==`, counts a NaN as the same as a NaN, so that it isn't announced again and again.
  static bool IsSame(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
      if (std::isnan(a)) return std::isnan(b);
    }
    return a == b;
  }
};

/// An observable value that is not an asset.
template <class T>
class ObservableValue : public IObservableValue<T> {
 public:
  explicit ObservableValue(T initial = {}) : _value(std::move(initial)) {}

  const T& Value() const final { return _value; }

  void SetValue(T value) final {
    const bool announce = this->ValueChanged.HasSubscribers() && !this->IsSame(_value, value);
    _value = std::move(value);
    if (announce) this->ValueChanged.Raise(*this);
  }

 private:
  T _value;
};

}  // namespace Framework::Utility
