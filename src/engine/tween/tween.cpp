/*
 * Implements the handle through which game code sets up and steers a `TweenRun`. Settings write
 * straight to the run's fields, which its next step reads, while `Seek`, `Complete` and `Rewind`
 * move its clock at once. Settings that few tweens need go through `GetExtras`, which allocates on
 * first use. The methods return the handle by value, so that calls can be chained.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_run.h"

namespace Engine {

REGISTER_ENUM(LoopType, "Engine.LoopType", Restart, Yoyo);

using Detail::TweenRun;

namespace {

/// Calls `change` on the tween if it lives.
template <class F>
void With(const Ref<TweenRun>& run, F change) {
  // `CheckAlive` also kills a run whose target has gone, so `change` doesn't meet one without a
  // target.
  if (run && run->CheckAlive()) change(*run);
}

}  // namespace

Tween::Tween(TweenRun& run) : _run(&run) {}

bool Tween::IsAlive() const { return _run && _run->target; }

Tween Tween::SetEase(Ease ease, EaseShape shape) const {
  With(_run, [&](TweenRun& run) {
    run.ease = ease;
    // A default shape isn't worth allocating extras for. Where they exist, the curve has to go, as
    // it takes precedence over `ease`.
    if (!run.extras && !shape.strength && !shape.period) return;
    run.GetExtras().shape = shape;
    run.extras->curve.reset();
  });
  return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
  if (_run) _run->GetExtras().curve = curve;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  With(_run, [&](TweenRun& run) {
    run.delay = seconds > 0 ? seconds : 0;
    // Time counts up from minus the delay. Once the tween has begun, a new delay counts only from
    // the next rewind.
    if (!run.begun) run.elapsed = -run.delay;
  });
  return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  With(_run, [&](TweenRun& run) {
    // No loops at all would give a total of 0 seconds, so 0 counts as 1.
    run.loops = loops == 0 ? 1 : loops;
    run.yoyo = type == LoopType::Yoyo;
  });
  return *this;
}

Tween Tween::SetId(std::string id) const {
  if (_run) _run->GetExtras().id = std::move(id);
  return *this;
}

Tween Tween::From() const {
  With(_run, [](TweenRun& run) { run.Reverse(); });
  return *this;
}

Tween Tween::Relative() const {
  if (_run) _run->relative = true;
  return *this;
}

Tween Tween::SpeedBased() const {
  if (_run) _run->speedBased = true;
  return *this;
}

Tween Tween::Late() const {
  With(_run, [](TweenRun& run) {
    run.late = true;
    // The late pass is skipped unless asked for, so without this a tween made after the normal
    // pass would miss this frame's.
    Service<Detail::TweenScheduler>().ExpectLate();
  });
  return *this;
}

Tween Tween::Unscaled() const {
  if (_run) _run->unscaled = true;
  return *this;
}

Tween Tween::KeepAlive() const {
  if (_run) _run->keepAlive = true;
  return *this;
}

Event<>* Tween::Find(Moment moment) const { return _run ? &_run->GetExtras().events[size_t(moment)] : nullptr; }

Event<int>* Tween::WaypointEvent() const { return _run ? &_run->GetExtras().waypoint : nullptr; }

void Tween::ClearOnComplete() const {
  if (Event<>* event = Find(Moment::Complete)) event->Clear();
}

Tween Tween::Play() const {
  if (_run) _run->paused = false;
  return *this;
}

Tween Tween::Pause() const {
  if (_run) _run->paused = true;
  return *this;
}

void Tween::Restart() const {
  Rewind();
  Play();
}

void Tween::Rewind() const {
  With(Pause()._run, [](TweenRun& run) {
    // The position of a nested run is up to its sequence.
    if (!run.nested) run.Rewind();
  });
}

Tween Tween::Seek(float seconds) const {
  With(_run, [&](TweenRun& run) { run.GoTo(seconds > 0 ? seconds : 0, false); });
  return *this;
}

void Tween::Complete() const {
  With(_run, [](TweenRun& run) { run.Complete(); });
}

void Tween::Kill(bool complete) const {
  // A completion handler may overwrite this very handle.
  const Ref<TweenRun> run = _run;
  if (complete) Complete();
  // Completing has often killed the run already; this is for one that is endless, kept alive or
  // restarted by its handler.
  if (run) run->Kill();
}

bool Tween::IsPlaying() const { return IsAlive() && !_run->paused && !_run->completed; }

float Tween::Elapsed() const { return IsAlive() ? float(std::max(_run->elapsed, 0.0)) : 0; }

float Tween::Duration() const { return IsAlive() ? _run->duration : 0; }

Wait Tween::Finished() const {
  // Death is tested first, because a dead handle has no run to ask, and a tween that isn't kept
  // alive dies on completing.
  return Until([tween = *this] { return !tween.IsAlive() || tween._run->completed; });
}

}  // namespace Engine
