#pragma once

#include "framework/utility/events/framework_event_listener.h"

namespace Framework {

/// A moment of a component that content connects to other objects' methods, one line for each listener:
/// `pointerTap: [Lamp.Toggle, "Counter.Add(2, $0)"]`. Declare it as `FrameworkEvent<>` or with its arguments' types.
template <class... Args>
class FrameworkEvent {
 public:
  static void Describe(Engine::TypeBuilder<FrameworkEvent>& type) {
    type.Field("listeners", &FrameworkEvent::listeners)
        .Parse([](FrameworkEvent& event, const Engine::Node& node, Engine::ContentReader& reader) {
          const std::array<const Engine::Type*, sizeof...(Args)> types{
              &Engine::TypeOf<Engine::Detail::DeclaredType<Args>>()...};
          event.listeners = FrameworkEventListener::ReadAll(node, reader, types);
        });
  }

  /// Calls the listeners in order and returns their results. An exception in one skips the rest and reaches the caller.
  std::vector<Engine::Value> Invoke(Args... args) const {
    std::vector<Engine::Value> results;
    if (listeners.empty()) return results;
    const std::array<Engine::Value, sizeof...(Args)> arguments{Engine::Value(args)...};
    for (const FrameworkEventListener& listener : listeners) results.push_back(listener.Invoke(arguments));
    return results;
  }

  std::vector<FrameworkEventListener> listeners;
};

using FrameworkEventTransform = FrameworkEvent<Engine::Ref<Engine::Transform>>;
using FrameworkEventVector2 = FrameworkEvent<Engine::Vec2>;

}  // namespace Framework
