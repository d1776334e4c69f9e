/*
 * Lists, names and parses the members of an enumeration from its registered type description.
 * Names and Values both go through SortedEnumerators, which is what keeps their indices matched.
 */
#pragma once

#include "engine/engine.h"

namespace Framework {

/// Ascending by value, compared as unsigned.
inline std::vector<Engine::Enumerator> SortedEnumerators(const Engine::Type& type) {
  // Sorted as a copy, which also lets Names move the strings out.
  std::vector<Engine::Enumerator> members(type.Enumerators().begin(), type.Enumerators().end());
  std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
    // A negative value becomes a huge one, so -1 comes last. The stable sort keeps members of
    // equal value in the order they were registered.
    return static_cast<uint64_t>(a.value) < static_cast<uint64_t>(b.value);
  });
  return members;
}

/// The members of a registered enumeration.
template <class T>
struct EnumHelpers {
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (auto& member : SortedEnumerators(Engine::TypeOf<T>())) names.push_back(std::move(member.name));
    return names;
  }

  /// Parallel to `Names`.
  static std::vector<T> Values() {
    std::vector<T> values;
    for (const auto& member : SortedEnumerators(Engine::TypeOf<T>())) values.push_back(static_cast<T>(member.value));
    return values;
  }

  static std::string GetName(T value) { return Engine::EnumName(value); }

  /// Case counts.
  static bool TryParse(std::string_view text, T& value) {
    const auto members = Engine::TypeOf<T>().Enumerators();
    const auto found = std::find_if(members.begin(), members.end(), [text](const auto& m) { return m.name == text; });
    // A failed parse overwrites `value` too, with T{}, which needn't be a member.
    value = found != members.end() ? static_cast<T>(found->value) : T{};
    return found != members.end();
  }
};

}  // namespace Framework
