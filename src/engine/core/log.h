#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The log. Safe to use from any thread. An error fails whatever test or scenario is running.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Messages below this level still reach listeners, but are not printed.
void SetPrintLevel(Level level);

/// Hears every message for as long as it lives, one at a time.
class Listener {
 public:
  using Callback = std::function<void(Level, std::string_view)>;

  explicit Listener(Callback callback);
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

 private:
  Callback _callback;
};

}  // namespace Engine::Log
