#pragma once

#include "engine/engine.h"

/// How agreement and veto hooks are asked: in subscription order, until the first handler that disagrees. Both
/// questions are answered yes when nobody subscribes.
namespace Framework::FuncExtensions {

template <class... Args>
bool AllTrue(const Engine::Predicates<Args...>& callback, std::type_identity_t<Args>... arguments) {
  return callback.All(arguments...);
}

template <class... Args>
bool AllFalse(const Engine::Predicates<Args...>& callback, std::type_identity_t<Args>... arguments) {
  return !callback.Any(arguments...);
}

}  // namespace Framework::FuncExtensions
