/*
 * Carries a coroutine from wait to wait and hands its outcome to whoever awaits it. Resume runs
 * the frame, the promise reports through Fail and Finish, and Stop or Abandon ends it early by
 * destroying the frame. _busy counts threads that are in the frame or about to be, and Stop leaves
 * such a frame alone.
 */
#include "engine/async/strand.h"

#include "engine/async/scheduler.h"

namespace Engine {
namespace Detail {
namespace {

void ReportUnlessCancelled(const std::exception_ptr& error, const Tracked* context) {
  try {
    std::rethrow_exception(error);
  } catch (const Cancelled&) {
  } catch (...) {
    ReportFailure(context);
  }
}

}  // namespace

std::shared_ptr<Strand> Strand::Create(std::coroutine_handle<> frame, const Tracked* owner, bool isRoutine) {
  auto strand = std::make_shared<Strand>();
  strand->_frame = frame;
  strand->_isRoutine = isRoutine;
  // Handles belong to the main thread.
  if (IsMainThread()) strand->SetOwner(owner);
  if (frame && Runtime::Exists()) Service<Scheduler>().Track(strand);
  return strand;
}

Strand::~Strand() {
  if (_error && !_observed) ReportUnlessCancelled(_error, IsMainThread() ? _owner.Get() : nullptr);
}

void Strand::SetOwner(const Tracked* owner) {
  _owner = owner;
  _owned = owner != nullptr;
}

void Strand::Resume() {
  if (_finished) return;
  // Running or destroying the frame can drop the last other reference to this strand.
  const auto self = shared_from_this();
  const bool onMain = IsMainThread();
  if (onMain && (_stopRequested || IsOrphaned())) return Abandon();
  ++_busy;
  _frame.resume();
  if (--_busy == 0 && onMain && _isRoutine && _stopRequested) Abandon();
}

void Strand::Stop() {
  if (_finished) return;
  const auto self = shared_from_this();
  // Set before the child stops, because the child's Finish resumes this strand, which must then
  // abandon itself.
  _stopRequested = true;
  if (_isRoutine && _child) std::exchange(_child, nullptr)->Stop();
  if (_busy == 0) Abandon();
}

void Strand::Abandon() {
  if (_finished || !_frame) return;
  const auto self = shared_from_this();
  // Cleared first, so a destructor in the frame that gets back here finds nothing to destroy.
  std::exchange(_frame, nullptr).destroy();
  if (!_isRoutine) _error = std::make_exception_ptr(Cancelled());
  Finish();
}

void Strand::Fail(std::exception_ptr error) {
  if (_isRoutine)
    ReportUnlessCancelled(error, _owner);
  else
    _error = std::move(error);
}

void Strand::Finish() {
  std::vector<Waiter> waiters;
  {
    const std::scoped_lock lock(_mutex);
    // Set under the lock, so AddWaiter either sees it or gets its waiter into the list before the
    // swap.
    _finished = true;
    waiters.swap(_waiters);
  }
  for (const auto& [waiter, onMain] : waiters) {
    if (onMain && !IsMainThread()) {
      PostToMain([waiter = waiter] { waiter->Resume(); });
    } else {
      waiter->Resume();
      // Undoes the count that AddWaiter added.
      if (!onMain) --waiter->_busy;
    }
  }
}

bool Strand::AddWaiter(const std::shared_ptr<Strand>& waiter) {
  const auto self = shared_from_this();
  const std::scoped_lock lock(_mutex);
  if (_finished) return false;
  const bool onMain = IsMainThread();
  // Another thread may resume it at any moment, so the main thread must not abandon it.
  if (!onMain) ++waiter->_busy;
  _waiters.push_back({waiter, onMain});
  return true;
}

bool Strand::StartChild(const std::shared_ptr<Strand>& child) {
  child->_owner = _owner;
  child->_owned = _owned;
  _child = child;
  child->Resume();
  // True keeps a stopped parent suspended. A child that has already finished yields false, and the
  // parent goes on at once.
  return _stopRequested || child->AddWaiter(shared_from_this());
}

void Strand::MoveToPool() {
  // Counted from now, so that Stop can't destroy the frame while the job is queued.
  ++_busy;
  Service<Scheduler>().PostToPool([self = shared_from_this()] {
    self->Resume();
    --self->_busy;
  });
}

void Strand::MoveToMain() {
  PostToMain([self = shared_from_this()] { self->Resume(); });
}

void Strand::RethrowFailure() {
  if (!_finished) throw std::logic_error("the task is not done");
  // Keeps the destructor from logging a failure that the caller has seen.
  _observed = true;
  if (_error) std::rethrow_exception(_error);
}

}  // namespace Detail

void RoutineHandle::Stop() const {
  if (_strand) _strand->Stop();
}

}  // namespace Engine
