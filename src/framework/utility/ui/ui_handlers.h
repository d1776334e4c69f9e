#pragma once

#include "engine/ui/pointers.h"

/// Hears every UI event of one kind, anywhere on the screen. `T` is the handler interface, such as
/// `Engine::IPointerClickHandler`; one that the UI doesn't dispatch doesn't compile.
namespace Framework::UiHandlers {

template <class T>
concept Handler = requires(T& handler, Engine::PointerEvent& event) { handler.Receive(event); };

template <Handler T>
Engine::Subscription AddListener(std::function<void(T&, Engine::PointerEvent&)> value) {
  return Engine::Service<Engine::Pointers>().Hook<T>().Subscribe(std::move(value));
}

template <Handler T>
void RemoveListener(Engine::Subscription listener) {
  Engine::Service<Engine::Pointers>().Hook<T>().Unsubscribe(listener);
}

template <Handler T>
struct GlobalEvent {
  Engine::Ref<T> handler;
  Engine::PointerEvent eventData;
};

/// Waits for an event that `shouldIgnore`, if given, lets through; of several in one frame, the last.
template <Handler T>
Engine::Task<GlobalEvent<T>> WaitGlobalEvent(std::function<bool(T&, const Engine::PointerEvent&)> shouldIgnore = {},
                                             Engine::CancellationToken token = {}) {
  std::optional<GlobalEvent<T>> result;
  struct Listening {
    ~Listening() {
      if (pointers) pointers->Hook<T>().Unsubscribe(subscription);
    }
    Engine::Ref<Engine::Pointers> pointers;
    Engine::Subscription subscription;
  } listening{Engine::Service<Engine::Pointers>(), AddListener<T>([&](T& handler, Engine::PointerEvent& event) {
                if (!shouldIgnore || !shouldIgnore(handler, event)) result = {handler, event};
              })};

  while (!result) {
    token.ThrowIfCancelled();
    co_await Engine::NextFrame();
  }
  co_return *result;
}

}  // namespace Framework::UiHandlers
