#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace Engine::Detail {

/// One coroutine in flight and its outcome, for routines and tasks alike. It outlives the coroutine's frame, so
/// whatever the coroutine waits for can safely try to resume it late.
class Strand : public std::enable_shared_from_this<Strand> {
 public:
  /// `frame` is null for a task that is completed by hand.
  static std::shared_ptr<Strand> Create(std::coroutine_handle<> frame, const Tracked* owner, bool isRoutine);
  ~Strand();

  /// Goes on from the last wait, unless stopped or the owner is gone.
  void Resume();
  /// Ends it where it waits; a running one ends at its next wait.
  void Stop();
  void RequestStop() { _stopRequested = true; }
  /// Destroys the frame at once.
  void Abandon();
  void Fail(std::exception_ptr error);
  /// Publishes the outcome and resumes whoever waits for it.
  void Finish();
  /// False if it is finished already, so that `waiter` needn't suspend.
  bool AddWaiter(const std::shared_ptr<Strand>& waiter);
  /// Runs the routine `child` as a part of this one.
  bool StartChild(const std::shared_ptr<Strand>& child);
  void SetOwner(const Tracked* owner);
  void MoveToPool();
  void MoveToMain();

  bool IsFinished() const { return _finished; }
  bool IsStopped() const { return _stopRequested; }
  bool HasFailed() const { return _finished && _error; }
  bool IsOrphaned() const { return _owned && !_owner; }
  void RethrowFailure();

  std::shared_ptr<void> result;
  std::string name;

 private:
  struct Waiter {
    std::shared_ptr<Strand> strand;
    bool onMain;
  };

  std::coroutine_handle<> _frame;
  Ref<const Tracked> _owner;
  std::shared_ptr<Strand> _child;
  std::exception_ptr _error;
  std::mutex _mutex;
  std::vector<Waiter> _waiters;
  /// How many threads run it or are about to.
  std::atomic<int> _busy = 0;
  std::atomic<bool> _finished = false, _stopRequested = false, _observed = false;
  bool _owned = false, _isRoutine = false;
};

struct Promise {
  std::shared_ptr<Strand> strand;

  std::suspend_never final_suspend() noexcept {
    strand->Finish();
    return {};
  }
  void unhandled_exception() { strand->Fail(std::current_exception()); }
};

}  // namespace Engine::Detail
