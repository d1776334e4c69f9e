#pragma once

#include <functional>

#include "engine/async/cancellation.h"
#include "engine/async/strand.h"

namespace Engine {

/// Something to `co_await` in a routine or a task. It always resumes on the main thread, after the frame hooks
/// unless it says otherwise. If its token is cancelled, it throws `Cancelled`.
struct [[nodiscard]] Wait {
  enum class Kind { Frame, Seconds, UnscaledSeconds, FixedStep, EndOfFrame, Condition };

  Kind kind = Kind::Frame;
  double seconds = 0;
  CancellationToken token;
  std::function<bool()> condition;

  bool await_ready() const { return token.IsCancelled() || (condition && condition()); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> frame) {
    Schedule(frame.promise().strand);
  }
  void await_resume() const { token.ThrowIfCancelled(); }

 private:
  void Schedule(std::shared_ptr<Detail::Strand> strand);
};

Wait NextFrame(CancellationToken token = {});
/// Scaled game time. Zero still costs a frame.
Wait Seconds(float seconds, CancellationToken token = {});
Wait UnscaledSeconds(float seconds, CancellationToken token = {});
/// Unscaled.
Wait Milliseconds(std::int64_t milliseconds, CancellationToken token = {});
Wait NextFixedStep();
Wait EndOfFrame();
/// Asks now and then once a frame; doesn't yield if the answer is yes at once.
Wait Until(std::function<bool()> condition, CancellationToken token = {});

}  // namespace Engine
