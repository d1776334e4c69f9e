#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {

/// Names one subscription, for handlers that are not methods.
enum class Subscription : std::uint64_t { None };

namespace Detail {

/// A pointer to a method of any class.
using MethodBytes = std::array<std::uintptr_t, 2>;

template <class M>
MethodBytes ToBytes(M method) {
  static_assert(sizeof(M) <= sizeof(MethodBytes));
  MethodBytes bytes{};
  std::memcpy(&bytes, &method, sizeof method);
  return bytes;
}

template <class M>
M FromBytes(const MethodBytes& bytes) {
  M method;
  std::memcpy(&method, &bytes, sizeof method);
  return method;
}

template <class C, class F>
C* ClassOf(F C::*);

/// What events of every signature share. Main thread only.
class HandlerList {
 public:
  HandlerList() = default;
  /// Subscriptions belong to one object: a copy starts without any.
  HandlerList(const HandlerList&) {}
  HandlerList& operator=(const HandlerList&) { return *this; }

  /// Removes the latest matching subscription, if there is one.
  template <class M>
    requires std::is_member_function_pointer_v<M>
  void Unsubscribe(const Tracked* owner, M method) {
    Remove(owner, ToBytes(static_cast<M>(method)));
  }
  void Unsubscribe(Subscription subscription);
  void UnsubscribeAll(const Tracked* owner);
  void Clear() { _handlers.reset(); }
  bool HasSubscribers() const;

 protected:
  using Thunk = bool (*)(void* target, const MethodBytes& method, void* const* arguments);
  enum class Mode { Every, EveryGuarded, UntilTrue, UntilFalse };

  Subscription Add(const Tracked* owner, void* target, MethodBytes method, Thunk thunk, void (*free)(void*));
  /// Whether a handler's answer ended the walk early.
  bool Dispatch(void* const* arguments, Mode mode) const;

 private:
  struct Handler;
  void Remove(const Tracked* owner, MethodBytes method);
  std::vector<Handler>& Edit();

  /// Shared with every dispatch in progress, and copied before a change while it is.
  std::shared_ptr<std::vector<Handler>> _handlers;
};

template <class Result, class... Args>
class Handlers : public HandlerList {
 public:
  /// `handler` is a method of `owner` or any callable, and takes all the arguments or none. The subscription ends
  /// with `owner`.
  template <class Owner, class F>
  Subscription Subscribe(Owner* owner, F handler) {
    static_assert(std::is_base_of_v<Tracked, Owner>, "derive the subscriber from Engine::Tracked");
    if constexpr (std::is_member_function_pointer_v<F>) {
      decltype(ClassOf(handler)) target = const_cast<std::remove_const_t<Owner>*>(owner);
      return Add(owner, target, ToBytes(handler), &CallMethod<F>, nullptr);
    } else {
      return Add(owner, new F(std::move(handler)), {}, &CallClosure<F>, [](void* f) { delete static_cast<F*>(f); });
    }
  }

  /// Lasts until it is unsubscribed.
  template <class F>
  Subscription Subscribe(F handler) {
    return Subscribe(static_cast<Tracked*>(nullptr), std::move(handler));
  }

 protected:
  bool Run(Mode mode, Args&... args) const {
    void* const arguments[] = {const_cast<void*>(static_cast<const void*>(std::addressof(args)))..., nullptr};
    return Dispatch(arguments, mode);
  }

 private:
  template <class F, std::size_t... I>
  static bool Apply(F&& f, [[maybe_unused]] void* const* arguments, std::index_sequence<I...>) {
    if constexpr (!std::is_invocable_v<F&, Args&...>) {
      if constexpr (!std::is_void_v<Result>)
        return f();
      else
        f();
    } else if constexpr (!std::is_void_v<Result>) {
      return f(*static_cast<std::remove_reference_t<Args>*>(arguments[I])...);
    } else {
      f(*static_cast<std::remove_reference_t<Args>*>(arguments[I])...);
    }
    return false;
  }

  template <class F>
  static bool CallClosure(void* target, const MethodBytes&, void* const* arguments) {
    return Apply(*static_cast<F*>(target), arguments, std::index_sequence_for<Args...>{});
  }

  template <class M>
  static bool CallMethod(void* target, const MethodBytes& bytes, void* const* arguments) {
    const M method = FromBytes<M>(bytes);
    const auto self = static_cast<decltype(ClassOf(method))>(target);
    return Apply([&](auto&... args) -> decltype((self->*method)(args...)) { return (self->*method)(args...); },
                 arguments, std::index_sequence_for<Args...>{});
  }
};

}  // namespace Detail

/// Calls its handlers in subscription order, on a snapshot: changes made meanwhile count from the next raise, except
/// that a handler whose owner was destroyed is skipped.
template <class... Args>
class Event : public Detail::Handlers<void, Args...> {
 public:
  /// A handler's exception reaches the caller.
  void Raise(Args... args) const { this->Run(Event::Mode::Every, args...); }
  /// For the engine's calls into game code: a handler's exception is logged and the next one runs.
  void RaiseGuarded(Args... args) const { this->Run(Event::Mode::EveryGuarded, args...); }
};

/// Handlers that are asked, in order, until the answer is known.
template <class... Args>
class Predicates : public Detail::Handlers<bool, Args...> {
 public:
  /// True when there are none.
  bool All(Args... args) const { return !this->Run(Predicates::Mode::UntilFalse, args...); }
  bool Any(Args... args) const { return this->Run(Predicates::Mode::UntilTrue, args...); }
};

}  // namespace Engine
