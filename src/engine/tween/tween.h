#pragma once

#include "engine/engine.h"
#include "engine/tween/curve.h"

namespace Engine {

namespace Detail {
class TweenRun;
}

enum class LoopType { Restart, Yoyo };

/// A handle to a running change, made by the functions of tweens.h. A tween starts by itself with the next update and
/// is gone once it completes, is killed or loses its target; every operation on a dead or empty handle does nothing.
class Tween {
 public:
  static constexpr int Forever = -1;

  Tween() = default;
  explicit Tween(Detail::TweenRun& run);

  // Settings, to be chained straight after making it.

  /// `OutQuad` unless set; punches, shakes and sequences are `Linear`.
  Tween SetEase(Ease ease, EaseShape shape = {}) const;
  /// The tween ends on the curve's value at 1, which need not be the end value.
  Tween SetEase(const Curve& curve) const;
  /// The start value is read at the first update after the delay.
  Tween SetDelay(float seconds) const;
  /// Each direction of a yoyo counts as one.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  Tween SetId(std::string id) const;
  /// Jumps to the given value now, and runs to where the target was. Comes after `Relative`.
  Tween From() const;
  /// The given value is an offset from the start.
  Tween Relative() const;
  /// The given duration is a speed, in units or degrees a second. Not inside a sequence.
  Tween SpeedBased() const;
  /// Updates after `OnLateFrame`.
  Tween Late() const;
  /// Ignores the time scale.
  Tween Unscaled() const;
  /// Stays after completing, so that it can be restarted.
  Tween KeepAlive() const;

  // Handlers add up. Each takes a callable, or an owner and a method or callable; prefer the second whenever the
  // handler touches something that the target may outlive.

  template <class... Handler>
  Tween OnStart(Handler... handler) const {
    return Listen(Find(Moment::Start), std::move(handler)...);
  }
  template <class... Handler>
  Tween OnUpdate(Handler... handler) const {
    return Listen(Find(Moment::Update), std::move(handler)...);
  }
  /// At the end of each loop, the last included.
  template <class... Handler>
  Tween OnLoop(Handler... handler) const {
    return Listen(Find(Moment::Loop), std::move(handler)...);
  }
  /// A handler may `Restart` the tween.
  template <class... Handler>
  Tween OnComplete(Handler... handler) const {
    return Listen(Find(Moment::Complete), std::move(handler)...);
  }
  /// For paths: gets the index of each given point as it is reached on the way out.
  template <class... Handler>
  Tween OnWaypoint(Handler... handler) const {
    return Listen(WaypointEvent(), std::move(handler)...);
  }
  template <class Method>
  void RemoveOnComplete(const Tracked* owner, Method method) const {
    if (Event<>* event = Find(Moment::Complete)) event->Unsubscribe(owner, method);
  }
  void ClearOnComplete() const;

  Tween Play() const;
  Tween Pause() const;
  /// Back to the start value at once, to play again, delay included.
  void Restart() const;
  /// As `Restart`, but paused.
  void Rewind() const;
  /// Jumps to `seconds` after the delay, loops included, and goes on playing unless it was paused.
  Tween Seek(float seconds) const;
  /// Jumps to the end and calls the handlers. An endless tween has no end to jump to.
  void Complete() const;
  void Kill(bool complete = false) const;

  bool IsAlive() const;
  explicit operator bool() const { return IsAlive(); }
  /// Also during the delay.
  bool IsPlaying() const;
  /// Seconds since the delay ended, loops included; 0 when dead.
  float Elapsed() const;
  /// Of one loop.
  float Duration() const;

  /// To `co_await`: until it has completed or is dead.
  Wait Finished() const;

 protected:
  Ref<Detail::TweenRun> _run;

 private:
  friend class Sequence;
  friend class Detail::TweenRun;

  enum class Moment { Start, Update, Loop, Complete, Count };

  Event<>* Find(Moment moment) const;
  Event<int>* WaypointEvent() const;

  template <class E, class... Handler>
  Tween Listen(E* event, Handler... handler) const {
    if (event) event->Subscribe(std::move(handler)...);
    return *this;
  }
};

/// Plays other tweens on one time line. It takes them over: they must be new, may not loop for ever, and from then on
/// can only be killed.
class Sequence : public Tween {
 public:
  Sequence() = default;

  /// Like any tween, it dies with `target` and is found by it.
  explicit Sequence(const Tracked& target);

  Sequence Append(Tween tween) const;
  Sequence Insert(float seconds, Tween tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence PrependInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;
};

}  // namespace Engine
