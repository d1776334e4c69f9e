#pragma once

#include "engine/tween/tween.h"

namespace Engine::Detail {

/// The clock of one tween. Subclasses say what moves. Killing it retires its handles; the scheduler frees it later.
class TweenRun : public Tracked {
 public:
  /// What most tweens do without, kept apart so that thousands of them stay in the cache.
  struct Extras {
    std::array<Event<>, size_t(Tween::Moment::Count)> events;
    Event<int> waypoint;
    std::optional<Curve> curve;
    EaseShape shape;
    std::string id;
  };

  /// Jumps to the end value and makes the current one the end.
  virtual void Reverse() {}

  void Advance(float seconds);

  /// To `time` after the delay. Handlers are called only if `notify`.
  void GoTo(double time, bool notify);
  void Rewind();
  void Complete();
  virtual void Kill() { Retire(); }

  /// Also false, and dead from then on, once the target is destroyed.
  bool CheckAlive() {
    if (IsAlive() && !target) Kill();
    return IsAlive();
  }

  double TotalSeconds() const { return loops < 0 ? INFINITY : double(duration) * loops; }
  Extras& GetExtras();

  Ref<const Tracked> target;
  std::unique_ptr<Extras> extras;
  /// Negative for as much of the delay as is left.
  double elapsed = 0;
  float duration = 0, delay = 0;
  int loops = 1;
  Ease ease = Ease::OutQuad;
  bool yoyo = false, relative = false, speedBased = false, late = false, unscaled = false, keepAlive = false;
  bool paused = false, begun = false, completed = false;
  /// A sequence drives it.
  bool nested = false;

 protected:
  /// Reads the start value, and returns the distance to the end.
  virtual float Begin() = 0;
  virtual void Apply(float eased, bool notify) = 0;
  /// The next `Apply` is from the start again.
  virtual void Wrap() {}

 private:
  void Show(std::int64_t loop, float progress, bool notify);
  void Raise(Tween::Moment moment) const;

  bool _announced = false;
  std::int64_t _loop = 0;
  /// Changes when it is rewound, which a handler may do in the middle of a step.
  unsigned _round = 0;
};

/// Owns and updates every tween, in the order made.
class TweenScheduler : public Tracked {
 public:
  TweenScheduler();

  TweenRun& Add(std::unique_ptr<TweenRun> run, const Tracked& target, float seconds);

  /// Visits the live tweens that exist now; `visit` may make more.
  template <class F>
  void ForEach(F visit) {
    for (size_t i = 0, count = _runs.size(); i < count; ++i) {
      if (_runs[i]->CheckAlive()) visit(*_runs[i]);
    }
  }

  void ExpectLate() { _anyLate = true; }

 private:
  void Update(bool late);

  std::vector<std::unique_ptr<TweenRun>> _runs;
  bool _anyLate = false;
};

}  // namespace Engine::Detail
