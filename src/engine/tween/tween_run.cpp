/*
 * Moves tweens through time and owns them. Each frame the scheduler's `Update` calls `Advance` on
 * the runs that are due, and `GoTo` turns the time into a loop and a progress, which `Show` eases
 * and hands to `Apply`. Handlers run in the middle of `GoTo` and may kill or rewind the tween, so
 * it checks after each whether to go on. Dead runs are freed after the pass.
 */
#include "engine/tween/tween_run.h"

namespace Engine::Detail {
namespace {

/// So that a length of whole frames doesn't cost another through rounding.
constexpr double Slack = 1e-5;

}  // namespace

TweenRun::Extras& TweenRun::GetExtras() {
  if (!extras) extras = std::make_unique<Extras>();
  return *extras;
}

void TweenRun::Raise(Tween::Moment moment) const {
  if (extras) extras->events[size_t(moment)].RaiseGuarded();
}

void TweenRun::Advance(float seconds) {
  elapsed += seconds;
  if (elapsed > -Slack) GoTo(elapsed, true);
}

void TweenRun::Show(std::int64_t loop, float progress, bool notify) {
  // Mirrored before easing, so the way back retraces the way out.
  if (yoyo && loop % 2) progress = 1 - progress;
  if (!extras) return Apply(Evaluate(ease, progress), notify);
  Apply(extras->curve ? extras->curve->Evaluate(progress) : Evaluate(ease, progress, extras->shape), notify);
}

void TweenRun::GoTo(double time, bool notify) {
  const unsigned round = _round;
  const auto interrupted = [&] { return !CheckAlive() || _round != round; };
  const auto announce = [&](Tween::Moment moment) {
    if (notify) Raise(moment);
    return !interrupted();
  };

  // Raised before the start value is read. A silent seek leaves it for the next update.
  if (notify && !std::exchange(_announced, true) && !announce(Tween::Moment::Start)) return;
  if (!std::exchange(begun, true)) {
    const float distance = Begin();
    // Until now `duration` held the speed: a distance of 10 at 5 a second takes 2 seconds. `begun`
    // keeps this from happening twice.
    if (speedBased) duration = duration > 0 ? distance / duration : 0;
  }

  const bool done = time >= TotalSeconds() - Slack;
  elapsed = done ? TotalSeconds() : std::max(time, 0.0);
  // A seek to the end leaves the completion, and its handlers, to the next update.
  completed = done && (notify || nested);

  const double loopsDone = duration > 0 ? elapsed / duration : 1;
  // With 3 loops of 2 seconds, time 5 is loop 2 at 0.5. Time 6 is the end of loop 2, not the start
  // of a loop 3.
  const std::int64_t loop = done ? loops - 1 : duration > 0 ? std::int64_t(loopsDone) : 0;
  if (loop != _loop) {
    const std::int64_t left = std::exchange(_loop, loop);
    if (loop > left) {
      // Shows the end that the step jumped over. Several loops passed in one step are announced
      // once.
      Show(left, 1, notify);
      if (!announce(Tween::Moment::Loop)) return;
    }
    if (!yoyo) Wrap();
  }
  Show(loop, done ? 1 : float(loopsDone - double(loop)), notify);

  if (!announce(Tween::Moment::Update) || !completed) return;
  // `completed` is tested again because a handler may have sought back, which doesn't change
  // `_round`.
  if (announce(Tween::Moment::Loop) && announce(Tween::Moment::Complete) && completed && !keepAlive && !nested) Kill();
}

void TweenRun::Rewind() {
  ++_round;
  elapsed = -delay;
  _loop = 0;
  completed = _announced = false;
  // Before `Begin` there is no start value to go back to.
  if (!begun) return;
  Wrap();
  Show(0, 0, false);
}

void TweenRun::Complete() {
  if (!completed && !nested && loops >= 0) GoTo(INFINITY, true);
}

TweenScheduler::TweenScheduler() {
  Runtime::Current().On(Phase::Tweens).Subscribe(this, [this] { Update(false); });
  Runtime::Current().On(Phase::LateTweens).Subscribe(this, [this] {
    if (std::exchange(_anyLate, false)) Update(true);
  });
}

TweenRun& TweenScheduler::Add(std::unique_ptr<TweenRun> run, const Tracked& target, float seconds) {
  run->target = &target;
  run->duration = seconds > 0 ? seconds : 0;
  // The run is held by pointer, so the reference stays good when the vector grows.
  return *_runs.emplace_back(std::move(run));
}

void TweenScheduler::Update(bool late) {
  const float delta = Time::Delta();
  const size_t count = _runs.size();
  size_t running = 0;
  ForEach([&](TweenRun& run) {
    _anyLate |= run.late;
    if (run.late == late && !run.paused && !run.completed && !run.nested) {
      try {
        run.Advance(run.unscaled ? Time::UnscaledDelta() : delta);
      } catch (...) {
        ReportFailure(run.target);
        // A tween that throws is ended, and the others still get their update.
        run.Kill();
      }
    }
    running += run.IsAlive();
  });
  // Erasing waits until the loop is over, since it would shift the indices the loop goes by.
  if (running < count) std::erase_if(_runs, [](const auto& run) { return !run->IsAlive(); });
}

}  // namespace Engine::Detail
