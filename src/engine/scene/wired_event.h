#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/content/reader.h"
#include "engine/core/event.h"
#include "engine/reflect/type_builder.h"

namespace Engine {

/// One call wired in content: `Lamp.Toggle`, `Door:Sprite.set_color("#ff0000")`, `Counter.Add(2, $0)`.
/// `$n` passes the event's own argument on.
struct WiredCall {
  static void Describe(TypeBuilder<WiredCall>& type);
  /// Reads one call, or a list of them, for an event with arguments of these types.
  static std::vector<WiredCall> ReadAll(const Node& node, ContentReader& reader, std::span<const Type* const> given);

  /// Empty if the target is gone or has no such method. Whatever the method throws passes through.
  Value Invoke(std::span<const Value> given = {}) const;

  Ref<Object> target;
  std::string method;
  std::vector<Value> arguments;
  /// Per argument: which of the event's arguments replaces it, or -1. May be shorter than `arguments`.
  std::vector<int> remap;
};

/// An event that first makes the calls wired in content and then calls the handlers subscribed in code.
template <class... Args>
class WiredEvent : public Event<Args...> {
 public:
  static void Describe(TypeBuilder<WiredEvent>& type) {
    type.Field("calls", &WiredEvent::calls).Parse([](WiredEvent& event, const Node& node, ContentReader& reader) {
      const Type* const given[] = {&TypeOf<Detail::DeclaredType<Args>>()..., nullptr};
      event.calls = WiredCall::ReadAll(node, reader, {given, sizeof...(Args)});
    });
  }

  void Raise(Args... args) const {
    if (!calls.empty()) {
      const Value given[] = {Value(args)..., Value()};
      for (const WiredCall& call : calls) call.Invoke({given, sizeof...(Args)});
    }
    Event<Args...>::Raise(args...);
  }
  void RaiseGuarded(Args... args) const {
    Guarded(nullptr, [&] { Raise(args...); });
  }

  std::vector<WiredCall> calls;
};

}  // namespace Engine
