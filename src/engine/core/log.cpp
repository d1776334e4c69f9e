/*
 * Sends each message to the console printer, if its level is high enough, and then to every
 * registered listener. One mutex covers the printer, the print level and the listener list, so
 * messages from different threads come out one at a time.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace Engine::Log {
namespace {

struct Sinks {
  Sinks() { printer.set_pattern("[%^%l%$] %v"); }

  // Recursive because listeners run with the lock held, and one that logs enters Write again on
  // the same thread.
  std::recursive_mutex mutex;
  std::vector<const Listener::Callback*> listeners;
  Level printLevel = Level::Info;
  spdlog::logger printer{"vostrel", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
};

Sinks& TheSinks() {
  static Sinks sinks;
  return sinks;
}

}  // namespace

void Write(Level level, std::string_view message) {
  static constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  Sinks& sinks = TheSinks();
  const std::scoped_lock lock(sinks.mutex);
  if (level >= sinks.printLevel) sinks.printer.log(Levels[static_cast<int>(level)], spdlog::string_view_t(message));
  for (const Listener::Callback* listener : sinks.listeners) (*listener)(level, message);
}

void SetPrintLevel(Level level) {
  const std::scoped_lock lock(TheSinks().mutex);
  TheSinks().printLevel = level;
}

Listener::Listener(Callback callback) : _callback(std::move(callback)) {
  const std::scoped_lock lock(TheSinks().mutex);
  TheSinks().listeners.push_back(&_callback);
}

// Waits for a Write on another thread to finish, so the callback is not destroyed while it runs.
Listener::~Listener() {
  const std::scoped_lock lock(TheSinks().mutex);
  std::erase(TheSinks().listeners, &_callback);
}

}  // namespace Engine::Log
