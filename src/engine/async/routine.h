#pragma once

#include <utility>

#include "engine/async/strand.h"

namespace Engine {

/// Names a started routine. Awaiting it waits until the routine ends or is stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<Detail::Strand> strand) : _strand(std::move(strand)) {}

  bool IsRunning() const { return _strand && !_strand->IsFinished() && !_strand->IsStopped(); }
  /// Harmless if it has ended, and fine from inside the routine.
  void Stop() const;

  bool await_ready() const { return !IsRunning(); }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> frame) const {
    return _strand->AddWaiter(frame.promise().strand);
  }
  void await_resume() const {}

 private:
  std::shared_ptr<Detail::Strand> _strand;
};

/// A frame-stepping coroutine. It does nothing until `Behaviour::StartRoutine` gets it or another routine awaits it.
class [[nodiscard]] Routine {
 public:
  struct promise_type : Detail::Promise {
    Routine get_return_object() {
      strand = Detail::Strand::Create(std::coroutine_handle<promise_type>::from_promise(*this), nullptr, true);
      return Routine(strand);
    }
    std::suspend_always initial_suspend() { return {}; }
    void return_void() {}
  };

  Routine(Routine&&) = default;
  ~Routine() {
    if (_strand) _strand->Stop();
  }

  bool await_ready() const { return false; }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> frame) {
    return frame.promise().strand->StartChild(std::exchange(_strand, nullptr));
  }
  void await_resume() const {}

 private:
  friend class Behaviour;
  explicit Routine(std::shared_ptr<Detail::Strand> strand) : _strand(std::move(strand)) {}

  std::shared_ptr<Detail::Strand> _strand;
};

}  // namespace Engine
