#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

/// A handle to nothing, or to a destroyed object, was dereferenced.
struct NullReference : std::logic_error {
  NullReference() : std::logic_error("null reference") {}
};

struct ArgumentNull : std::invalid_argument {
  explicit ArgumentNull(const std::string& argument) : std::invalid_argument("argument is null: " + argument) {}
};

/// Ends a task whose token was cancelled or whose owner was destroyed. Never logged as a failure.
struct Cancelled : std::runtime_error {
  Cancelled() : std::runtime_error("cancelled") {}
};

/// A mistake in a content file. The message starts with the file and line.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace Engine
