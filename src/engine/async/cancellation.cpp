/*
 * Passes a cancellation from a source to the holders of its tokens through one shared state.
 * Cancelling sets a flag that tokens can poll and runs the registered callbacks once. The state
 * holds callbacks weakly, so each lasts as long as its registration is kept.
 */
#include "engine/async/cancellation.h"

#include "engine/async/scheduler.h"

namespace Engine {

struct Detail::CancellationState {
  std::atomic<bool> cancelled = false;
  std::mutex mutex;
  std::vector<std::weak_ptr<std::function<void()>>> callbacks;
  std::vector<CancellationToken::Registration> parents;

  void Cancel() {
    // The flag and the list change under one lock, so a concurrent OnCancel either gets into the
    // list or sees the flag. Callbacks run unlocked because they may use this state again, and a
    // second Cancel doesn't repeat them.
    std::unique_lock lock(mutex);
    cancelled = true;
    const auto pending = std::exchange(callbacks, {});
    lock.unlock();
    for (const auto& registered : pending) {
      if (const auto callback = registered.lock()) Guarded(nullptr, *callback);
    }
  }
};

namespace {

Task<> CancelLater(std::weak_ptr<Detail::CancellationState> weak, float seconds, CancellationToken token) {
  co_await UnscaledSeconds(seconds, std::move(token));
  if (const auto state = weak.lock()) state->Cancel();
}

}  // namespace

CancellationToken CancellationToken::GameStopping() { return Service<Scheduler>().StopToken(); }

bool CancellationToken::IsCancelled() const { return _state && _state->cancelled; }

void CancellationToken::ThrowIfCancelled() const {
  if (IsCancelled()) throw Cancelled();
}

CancellationToken::Registration CancellationToken::OnCancel(std::function<void()> callback) const {
  if (!_state) return nullptr;
  std::unique_lock lock(_state->mutex);
  if (_state->cancelled) {
    // The callback may use the same token, and locking the mutex again on this thread would be
    // undefined.
    lock.unlock();
    callback();
    return nullptr;
  }
  auto registration = std::make_shared<std::function<void()>>(std::move(callback));
  // Sweeping out dropped registrations here keeps the list of a long-lived token from growing
  // without end.
  std::erase_if(_state->callbacks, [](const auto& registered) { return registered.expired(); });
  _state->callbacks.push_back(registration);
  return registration;
}

CancellationSource::CancellationSource() { _token._state = std::make_shared<Detail::CancellationState>(); }

CancellationSource CancellationSource::Linked(std::initializer_list<CancellationToken> parents) {
  CancellationSource source;
  const auto& state = source._token._state;
  for (const CancellationToken& parent : parents) {
    // Weak, because the child holds this registration and a strong pointer would make it own
    // itself. If the parent is already cancelled, the callback runs at once and the child starts
    // out cancelled.
    state->parents.push_back(parent.OnCancel([weak = std::weak_ptr(state)] {
      if (const auto child = weak.lock()) child->Cancel();
    }));
    // A parent that is itself linked must stay alive to pass a cancellation on.
    state->parents.push_back(parent._state);
  }
  return source;
}

void CancellationSource::Cancel() const { _token._state->Cancel(); }
void CancellationSource::CancelAfter(float seconds) const { CancelLater(_token._state, seconds, _token); }

}  // namespace Engine
