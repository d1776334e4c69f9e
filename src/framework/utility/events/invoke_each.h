#pragma once

#include <functional>
#include <ranges>
#include <vector>

namespace Framework::FuncExtensions {

/// The handlers' results, in order. Each handler is called only when its result is read, and again on a second walk.
template <class Result, class... Args>
auto InvokeEach(std::vector<std::function<Result(Args...)>> handlers, std::decay_t<Args>... arguments) {
  return std::views::transform(std::move(handlers),
                               [arguments...](const auto& handler) { return handler(arguments...); });
}

}  // namespace Framework::FuncExtensions
