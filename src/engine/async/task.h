#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/async/strand.h"

namespace Engine {

namespace Detail {

template <class T>
struct TaskPromise : Promise {
  void return_value(T value) { strand->result = std::make_shared<T>(std::move(value)); }
};
template <>
struct TaskPromise<void> : Promise {
  void return_void() {}
};

}  // namespace Detail

/// An eager coroutine with a result; copies share it, and dropping them all doesn't stop it. A failure that nobody
/// looked at is logged. A method of a `Tracked` class is not resumed once its object is destroyed: its locals are
/// destroyed and its awaiters get `Cancelled`. A default task is finished and has no result.
template <class T = void>
class Task {
 public:
  struct promise_type : Detail::TaskPromise<T> {
    promise_type() = default;
    template <class Self, class... Args>
      requires std::is_convertible_v<Self*, const Tracked*>
    explicit promise_type(Self& self, Args&...) : _owner(&self) {}

    Task get_return_object() {
      this->strand = Detail::Strand::Create(std::coroutine_handle<promise_type>::from_promise(*this), _owner, false);
      return Task(this->strand);
    }
    std::suspend_never initial_suspend() { return {}; }

   private:
    const Tracked* _owner = nullptr;
  };

  Task() = default;
  explicit Task(std::shared_ptr<Detail::Strand> strand) : _strand(std::move(strand)) {}

  bool IsDone() const { return !_strand || _strand->IsFinished(); }
  /// Cancellation included.
  bool HasFailed() const { return _strand && _strand->HasFailed(); }

  /// Of a task that is done; throws what it failed with.
  T Result() const {
    if (_strand) _strand->RethrowFailure();
    if constexpr (!std::is_void_v<T>) {
      if (!_strand || !_strand->result) Detail::ThrowNullReference();
      T& result = *static_cast<T*>(_strand->result.get());
      if constexpr (std::is_copy_constructible_v<T>)
        return result;
      else
        return std::move(result);
    }
  }

  /// An awaiter on the main thread resumes there; any other resumes where the task ends.
  bool await_ready() const { return IsDone(); }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> frame) const {
    return _strand->AddWaiter(frame.promise().strand);
  }
  T await_resume() const { return Result(); }

 private:
  std::shared_ptr<Detail::Strand> _strand;
};

/// A task that is completed by hand, from any thread. Only the first outcome counts; copies share it.
template <class T = void>
class TaskSource {
 public:
  Task<T> GetTask() const { return Task<T>(_strand); }

  template <class... Result>
  void Complete(Result&&... result) const {
    if (_strand->IsFinished()) return;
    if constexpr (!std::is_void_v<T>) _strand->result = std::make_shared<T>(std::forward<Result>(result)...);
    _strand->Finish();
  }

  void Fail(std::exception_ptr error) const {
    if (_strand->IsFinished()) return;
    _strand->Fail(std::move(error));
    _strand->Finish();
  }

 private:
  std::shared_ptr<Detail::Strand> _strand = Detail::Strand::Create(nullptr, nullptr, false);
};

bool IsMainThread();
/// From any thread: runs `action` on the main thread with the next frame's tasks.
void PostToMain(std::function<void()> action);

/// `co_await ResumeOnPool()` moves a task to a pooled thread, where it must leave engine objects alone.
struct ResumeOnPool {
  bool await_ready() const { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> frame) const {
    frame.promise().strand->MoveToPool();
  }
  void await_resume() const {}
};

struct ResumeOnMain {
  bool await_ready() const { return IsMainThread(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> frame) const {
    frame.promise().strand->MoveToMain();
  }
  void await_resume() const {}
};

}  // namespace Engine
