#pragma once

#include "engine/engine.h"

/// Conditions written as text: "SUBJECT PROPERTY COMPARISON VALUE [EXTRA]", such as "source dataholder_int > 3 1" or
/// "target in_socket is x". See docs/behaviours.md.
namespace Framework::RawConditions {

using Subject = Engine::Ref<Engine::GameObject>;
/// The object that satisfied the test: the subject, or where a search ended.
using Result = Engine::Ref<Engine::Transform>;

/// An empty condition holds. A malformed one is logged and doesn't.
bool Check(Subject source, Subject target, std::string_view condition, Result& result);
bool Check(Subject source, Subject target, std::string_view condition);
/// What is wrong with the condition; empty if nothing is.
std::string FindMistake(std::string_view condition);

/// Holds when all its conditions do. In content, a condition or a list of them.
struct Module {
  static void Describe(Engine::TypeBuilder<Module>& type);

  void AddConditions(std::span<const std::string> more) {
    conditions.insert(conditions.end(), more.begin(), more.end());
  }
  bool Check(Subject source, Subject target, Result& result) const;
  bool Check(Subject source, Subject target) const;

  std::vector<std::string> conditions;
};

/// Holds when any module does, or there is none. In content, one module or a list of lists.
struct Block {
  static void Describe(Engine::TypeBuilder<Block>& type);

  bool Check(Subject source, Subject target, Result& result) const;
  bool Check(Subject source, Subject target) const;

  std::vector<Module> modules;
};

/// The component that a search found, if any.
struct Presence {
  Engine::Ref<Engine::Component> found;
};
/// Holds if any of them does.
using Texts = std::vector<std::string>;
using Reading = std::variant<Texts, bool, int, float, Engine::Color, Presence>;

namespace Detail {
/// Absent if the subject lacks what is needed.
using Reader = std::function<std::optional<Reading>(Engine::GameObject& subject, int index)>;
bool Define(std::string_view key, Reading sample, Reader read);
}  // namespace Detail

/// Makes `key` compare what `read` gives for the subject's first `T`; it may take the condition's index too. A subject
/// without a `T` fails the condition. Whoever owns `T` defines it, in the initializer of a static.
template <class T, class Read>
bool Define(std::string_view key, Read read) {
  const auto call = [read](T& component, [[maybe_unused]] int index) {
    if constexpr (std::is_invocable_v<Read, T&>)
      return std::invoke(read, component);
    else
      return std::invoke(read, component, index);
  };
  const auto wrap = []<class V>(V value) -> Reading {
    if constexpr (std::is_same_v<V, std::string>)
      return Texts{std::move(value)};
    else
      return value;
  };
  return Detail::Define(key, wrap(std::invoke_result_t<decltype(call), T&, int>{}),
                        [=](Engine::GameObject& subject, int index) -> std::optional<Reading> {
                          const Engine::Ref<T> component = subject.GetComponent<T>();
                          return component ? std::optional(wrap(call(*component, index))) : std::nullopt;
                        });
}

enum class Search { Self, SelfOrChildren, SelfOrParents };

/// Makes `key` tell whether there is a `T`.
template <class T>
bool DefinePresence(std::string_view key, Search search = Search::Self) {
  return Define<Engine::Transform>(key, [search](Engine::Transform& subject) {
    return Presence{search == Search::Self             ? subject.GetComponent<T>()
                    : search == Search::SelfOrChildren ? subject.GetComponentInChildren<T>()
                                                       : subject.GetComponentInParent<T>()};
  });
}

}  // namespace Framework::RawConditions
