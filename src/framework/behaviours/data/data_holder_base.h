/*
 * Keeps a list of values on an object and hands them out by index, in a cycle or at random,
 * raising events as it goes. The cycling and random reads both end in GetValue(index), which moves
 * the cursor and raises ValueRequested. Transfers read from a holder of the same value type on
 * another object, raise ValueTransferred here and may then add the value. The list and cursor are
 * open to content, so methods check an index when they use it.
 */
#pragma once

#include <deque>

#include "engine/core/random.h"
#include "engine/engine.h"
#include "framework/utility/events/framework_event.h"

namespace Framework {

/// A list of values with a cursor, for content to step through. Every read is announced, and so is every change.
/// A read that finds nothing gives zeros.
template <class T>
class DataHolderBase : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<DataHolderBase>& type) {
    using Self = DataHolderBase;
    type.template Base<Behaviour>()
        .Field("values", &Self::values)
        .Field("currentIndex", &Self::currentIndex)
        .Field("ValueAdded", &Self::ValueAdded)
        .Field("ValueRemoved", &Self::ValueRemoved)
        .Field("ValueChanged", &Self::ValueChanged)
        .Field("CountChanged", &Self::CountChanged)
        .Field("ValueRequested", &Self::ValueRequested)
        .Field("ValueTransferred", &Self::ValueTransferred)
        .Method("GetValue", [](Self& self) { return self.GetValue(); })
        .Method("GetValue", [](Self& self, int index) { return self.GetValue(index); })
        .Method("GetRandomValue", &Self::GetRandomValue)
        .Method("GetValueAsString", [](Self& self) { return ToText(self.GetValue()); })
        .Method("GetValueAsString", [](Self& self, int index) { return ToText(self.GetValue(index)); })
        .Method("GetRandomValueAsString", [](Self& self) { return ToText(self.GetRandomValue()); })
        .Method("SetValue", &Self::SetValue)
        .Method("AddValue", &Self::AddValue)
        .Method("RemoveValue", &Self::RemoveValue)
        .Method("RemoveCurrentValue", &Self::RemoveCurrentValue)
        .Method("ValueExists", &Self::ValueExists)
        .Method("TransferValue", &Self::TransferValue)
        .Method("TransferRandomValue", &Self::TransferRandomValue);
  }

  // The format is picked at compile time from the value type. A Vec2 of 1.5 and -2 gives "(1.5,
  // -2.0)", and a null reference gives an empty text.
  static std::string ToText(T value) {
    if constexpr (std::is_same_v<T, bool>) {
      return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, Engine::Color>) {
      return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", value.r, value.g, value.b, value.a);
    } else if constexpr (std::is_same_v<T, Engine::Vec2>) {
      return fmt::format("({:.1f}, {:.1f})", value.x, value.y);
    } else if constexpr (requires { value->Name(); }) {
      return value ? fmt::format("{} ({})", value->Name(), value->GetType().Name()) : "";
    } else {
      return fmt::format("{}", value);
    }
  }

  // A std::vector<bool> would return proxies, and DataHolderBool applies ^= to the elements, which
  // needs real references.
  std::deque<T> values;
  /// Of the value read last, so -1 makes a cycle start with the first.
  int currentIndex = 0;
  FrameworkEvent<> ValueAdded, ValueRemoved, ValueChanged, CountChanged;
  FrameworkEvent<T> ValueRequested, ValueTransferred;

  int Count() const { return static_cast<int>(values.size()); }
  bool Has(int index) const { return index >= 0 && index < Count(); }

  /// The next in the cycle.
  T GetValue() { return GetValue(values.empty() ? -1 : (std::max(currentIndex, -1) + 1) % Count()); }

  T GetValue(int index) {
    // The cycling overload passes -1 for an empty list and so ends here, before any modulo by
    // zero. The cursor stays put and nothing is raised.
    if (!Has(index)) return Nothing();
    currentIndex = index;
    // Copied before the event, since a listener may change the list and leave a reference
    // dangling.
    const T value = values[index];
    ValueRequested.Invoke(value);
    return value;
  }

  /// Never the one at the cursor, if there is another.
  T GetRandomValue() {
    int index = 0;
    // Draws again only while there is another value to find; with a single one the loop would
    // never end.
    do index = Engine::Random::Range(0, Count());
    while (Count() > 1 && index == currentIndex);
    return GetValue(index);
  }

  void SetValue(T value, int index, bool add) {
    // In a list of three, adding at 3 appends and at 4 is logged by AddValue. This path raises
    // ValueAdded and CountChanged, not ValueChanged.
    if (add && index >= Count()) return AddValue(value, index);
    if (!Has(index)) return ReportIndex(index);
    values[index] = value;
    ValueChanged.Invoke();
  }

  /// -1 appends.
  void AddValue(T value, int index) {
    if (index < -1 || index > Count()) return ReportIndex(index);
    values.insert(index == -1 ? values.end() : values.begin() + index, value);
    ValueAdded.Invoke();
    CountChanged.Invoke();
  }

  // A missing index is ignored without a log. The events follow the erase, so listeners see the
  // shorter list.
  void RemoveValue(int index) {
    if (!Has(index)) return;
    values.erase(values.begin() + index);
    ValueRemoved.Invoke();
    CountChanged.Invoke();
  }

  void RemoveCurrentValue() { RemoveValue(currentIndex); }

  bool ValueExists(T value) const {
    return std::any_of(values.begin(), values.end(), [&](const T& held) { return Matches(held, value); });
  }

  // The other holder keeps its value, but the read moves its cursor and raises its ValueRequested.
  void TransferValue(Engine::Ref<Engine::Transform> from, int index, bool saveValue, int saveToIndex) {
    if (const auto other = HolderOn(from)) Receive(other->GetValue(index), saveValue, saveToIndex);
  }

  void TransferRandomValue(Engine::Ref<Engine::Transform> from, bool saveValue, int saveToIndex) {
    if (const auto other = HolderOn(from)) Receive(other->GetRandomValue(), saveValue, saveToIndex);
  }

 protected:
  virtual bool Matches(const T& held, const T& value) const { return held == value; }

  void ReportIndex(int index) const {
    Engine::Log::Error("{} has {} values, and no place {}", GetGameObject().Path(), Count(), index);
  }

 private:
  // Colour is spelled out so that all four channels are zero whatever its default constructor
  // sets.
  static T Nothing() {
    if constexpr (std::is_same_v<T, Engine::Color>) return {0, 0, 0, 0};
    return T{};
  }

  static Engine::Ref<DataHolderBase> HolderOn(Engine::Ref<Engine::Transform> object) {
    return object ? object->GetComponent<DataHolderBase>() : nullptr;
  }

  // Announced even when the value isn't kept, and before it is added, so a listener finds the list
  // without it.
  void Receive(T value, bool save, int index) {
    ValueTransferred.Invoke(value);
    if (save) AddValue(value, index);
  }
};

}  // namespace Framework
