/*
 * Runs child tweens as steps on the clock of one parent tween. `Insert` marks a child as nested,
 * so the scheduler leaves it alone and `SequenceRun` alone moves it. `Apply` turns eased progress
 * into a time and carries the steps forward through `GoTo`; a smaller time than the last goes to
 * `BackTo`, which undoes them silently. The steps stay sorted by start time.
 */
#include <algorithm>

#include "engine/tween/tween_run.h"
#include "engine/tween/tweens.h"

namespace Engine {
namespace {

using Detail::TweenRun;

class SequenceRun final : public TweenRun {
 public:
  SequenceRun() { ease = Ease::Linear; }

  void Insert(float at, TweenRun& run) {
    if (run.loops < 0) throw std::invalid_argument("A sequence can't hold a tween that loops for ever");
    // The child's delay becomes part of its place: put at 1 with a delay of 0.5 and a length of 2,
    // it starts at 1.5 and ends at 3.5.
    at += std::exchange(run.delay, 0);
    run.elapsed = 0;
    run.nested = true;
    duration = std::max(duration, float(at + run.TotalSeconds()));
    _steps.insert(std::ranges::upper_bound(_steps, at, {}, &Step::at), {at, &run});
  }

  void Prepend(float seconds) {
    for (Step& step : _steps) step.at += seconds;
    duration += seconds;
  }

  void Kill() override {
    // The children go too, as nothing else would move them any more.
    for (const Step& step : _steps) {
      if (step.run) step.run->Kill();
    }
    TweenRun::Kill();
  }

 private:
  struct Step {
    float at;
    Ref<TweenRun> run;
    bool reached = false;
  };

  float Begin() override { return 0; }

  // -1 lies before every step, so all that were reached are rewound.
  void Wrap() override { BackTo(-1); }

  void Apply(float eased, bool notify) override {
    const float time = eased * duration;
    if (time < _time) return BackTo(time);
    _time = time;
    // A handler may rewind the sequence, which moves `_time`.
    for (size_t i = 0; i < _steps.size() && _steps[i].at <= time && _time == time; ++i) {
      const Ref<TweenRun> run = _steps[i].run;
      // Set before the call, so that a handler that rewinds the sequence has this step undone as
      // well.
      _steps[i].reached = true;
      if (run && run->CheckAlive() && !run->completed) run->GoTo(time - _steps[i].at, notify);
    }
  }

  /// Latest first, so that where steps share a value the earliest has the last word.
  void BackTo(float time) {
    _time = time;
    for (auto step = _steps.rbegin(); step != _steps.rend(); ++step) {
      if (!step->reached || !step->run || !step->run->CheckAlive()) continue;
      // For a step from 1 to 3, going back to 0.5 rewinds it, 2 puts it at 1, and 4 leaves it at
      // its end.
      if (time < step->at) {
        step->reached = false;
        step->run->Rewind();
      } else if (time - step->at < step->run->elapsed) {
        step->run->GoTo(time - step->at, false);
      }
    }
  }

  std::vector<Step> _steps;
  float _time = -1;
};

}  // namespace

Sequence::Sequence(const Tracked& target)
    : Tween(Service<Detail::TweenScheduler>().Add(std::make_unique<SequenceRun>(), target, 0)) {}

Sequence Sequence::Insert(float seconds, Tween tween) const {
  if (_run && tween._run) static_cast<SequenceRun&>(*_run).Insert(std::max(seconds, 0.0f), *tween._run);
  return *this;
}

Sequence Sequence::Append(Tween tween) const { return Insert(Duration(), tween); }

Sequence Sequence::AppendInterval(float seconds) const {
  if (_run) _run->duration += std::max(seconds, 0.0f);
  return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
  if (_run) static_cast<SequenceRun&>(*_run).Prepend(std::max(seconds, 0.0f));
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  // A timer of no length, with the sequence itself as its target, so it can't outlive it.
  return IsAlive() ? Append(Tweens::Timer(*_run, 0).OnComplete(std::move(callback))) : *this;
}

}  // namespace Engine
