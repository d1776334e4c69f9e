/*
 * Keeps an event's handlers and calls them in subscription order. The list is copied on write: a
 * dispatch holds a second reference, so changes made during it go to a fresh copy. Handlers whose
 * owner is gone are skipped at once but erased only by a later Add.
 */
#include "engine/core/event.h"

#include "engine/core/object.h"

namespace Engine::Detail {

// A null `owner` alone is ambiguous, so `owned` tells a handler that never had an owner from one
// that has lost it.
struct HandlerList::Handler {
  Ref<const Tracked> owner;
  bool owned;
  Subscription id;
  void* target;
  MethodBytes method;
  Thunk thunk;
  // Shared, so the copies made by Edit use one callable, freed with the last list that holds it.
  std::shared_ptr<void> closure;

  bool IsOrphaned() const { return owned && !owner; }
};

std::vector<HandlerList::Handler>& HandlerList::Edit() {
  if (!_handlers)
    _handlers = std::make_shared<std::vector<Handler>>();
  else if (_handlers.use_count() > 1)
    _handlers = std::make_shared<std::vector<Handler>>(*_handlers);
  return *_handlers;
}

Subscription HandlerList::Add(const Tracked* owner, void* target, MethodBytes method, Thunk thunk,
                              void (*free)(void*)) {
  // The first id is 1, so Subscription::None is never handed out.
  static std::atomic<std::uint64_t> lastId = 0;
  std::vector<Handler>& handlers = Edit();
  // Sweeping only when the list would grow keeps subscribing cheap.
  if (handlers.size() == handlers.capacity()) std::erase_if(handlers, std::mem_fn(&Handler::IsOrphaned));
  handlers.push_back({owner, owner != nullptr, Subscription{++lastId}, target, method, thunk,
                      free ? std::shared_ptr<void>(target, free) : nullptr});
  return handlers.back().id;
}

void HandlerList::Remove(const Tracked* owner, MethodBytes method) {
  if (!_handlers) return;
  for (auto i = std::ssize(*_handlers) - 1; i >= 0; --i) {
    const Handler& handler = (*_handlers)[i];
    if (handler.owner == owner && handler.method == method) {
      // Edit may switch to a copy, which leaves `handler` in the old list; the index fits both.
      std::vector<Handler>& handlers = Edit();
      handlers.erase(handlers.begin() + i);
      return;
    }
  }
}

void HandlerList::Unsubscribe(Subscription subscription) {
  if (_handlers) std::erase_if(Edit(), [&](const Handler& handler) { return handler.id == subscription; });
}

void HandlerList::UnsubscribeAll(const Tracked* owner) {
  if (_handlers) std::erase_if(Edit(), [&](const Handler& handler) { return handler.owned && handler.owner == owner; });
}

bool HandlerList::HasSubscribers() const { return _handlers && !std::ranges::all_of(*_handlers, &Handler::IsOrphaned); }

bool HandlerList::Dispatch(void* const* arguments, Mode mode) const {
  if (!_handlers) return false;
  const std::shared_ptr<const std::vector<Handler>> snapshot = _handlers;
  for (const Handler& handler : *snapshot) {
    if (handler.IsOrphaned()) continue;
    bool answer = false;
    try {
      answer = handler.thunk(handler.target, handler.method, arguments);
    } catch (...) {
      if (mode != Mode::EveryGuarded) throw;
      ReportFailure(handler.owner);
    }
    // Under UntilFalse, an answer of false picks UntilFalse and stops the walk. The two Every
    // modes match neither choice, so they reach the end.
    if (mode == (answer ? Mode::UntilTrue : Mode::UntilFalse)) return true;
  }
  return false;
}

}  // namespace Engine::Detail
