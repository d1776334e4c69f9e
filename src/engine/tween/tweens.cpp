/*
 * Builds tweens: a maker picks a run that knows how to change something, hands it to the scheduler
 * and returns a handle. A run reads its start in `Begin`, or in `Reverse` where it has one, then
 * writes a value for each eased share given to `Apply`, so `Begin` must come first. Value and
 * swing runs reach what they change through small access types, so the same code serves positions,
 * scales and angles. The selection functions walk the scheduler's runs and act on those that
 * match.
 */
#include "engine/tween/tweens.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/tween/route.h"
#include "engine/tween/tween_run.h"

namespace Engine {

REGISTER_ENUM(RotateMode, "Engine.RotateMode", Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd);
REGISTER_ENUM(PathType, "Engine.PathType", Linear, CatmullRom);

namespace {

using Detail::TweenRun;

// The scheduler takes over the run. `target` goes to it apart from the run's own arguments.
template <class Run, class... Args>
Tween Make(const Tracked& target, float seconds, Args&&... args) {
  return Tween(
      Service<Detail::TweenScheduler>().Add(std::make_unique<Run>(std::forward<Args>(args)...), target, seconds));
}

// An "access" reads and writes what a tween changes.

template <class T>
struct Custom {
  Tweens::Getter<T> Get;
  Tweens::Setter<T> Set;
};

// Holds a bare pointer, so the transform must outlive it.
template <auto Read, void (Transform::*Write)(Vec3)>
struct Pose {
  Vec3 Get() const { return (transform->*Read)(); }
  void Set(Vec3 value) const { (transform->*Write)(value); }

  Transform* transform;
};

using WorldPosition = Pose<&Transform::Position, &Transform::SetPosition>;
using LocalPosition = Pose<&Transform::LocalPosition, &Transform::SetLocalPosition>;
using LocalScale = Pose<&Transform::LocalScale, &Transform::SetLocalScale>;
using WorldAngles = Pose<&Transform::EulerAngles, &Transform::SetEulerAngles>;
using LocalAngles = Pose<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>;

// Rereads the whole vector on each write and replaces one part, so tweens of x and y can overlap:
// setting x to 5 on (1, 2, 3) gives (5, 2, 3).
template <class Whole, int Index>
struct Axis {
  float Get() const { return whole.Get()[Index]; }
  void Set(float value) const {
    Vec3 all = whole.Get();
    all[Index] = value;
    whole.Set(all);
  }

  Whole whole;
};

template <class Whole>
struct Plane {
  Vec2 Get() const { return whole.Get(); }
  void Set(Vec2 value) const { whole.Set(ToVec3(value, whole.Get().z)); }

  Whole whole;
};

float Magnitude(Color color) { return glm::length(Vec4(color.r, color.g, color.b, color.a)); }

template <class T>
float Magnitude(T value) {
  return glm::length(value);
}

enum class Way { Straight, ShortestTurn };

template <class T, class Access, Way way>
class ValueRun final : public TweenRun {
 public:
  ValueRun(Access access, T end) : _access(std::move(access)), _end(end) {}

  // Settles both ends, swaps them and shows the new start at once: 2 to 5 becomes 5 to 2, with 5
  // written now. `_reversed` keeps a later `Begin` from reading the start anew or adding a
  // relative end twice.
  void Reverse() override {
    Begin();
    std::swap(_start, _end);
    _reversed = true;
    _access.Set(_start);
  }

 private:
  float Begin() override {
    if (!_reversed) {
      _start = _access.Get();
      if (relative) {
        _end = _start + _end;
      } else if constexpr (way == Way::ShortestTurn) {
        // Shifts the start, not the end, so that a plain lerp goes the short way and finishes on
        // the very angles given: from 350 to 10 the difference is 20, so it starts at -10. A
        // relative turn skips this and goes all the way.
        for (int i = 0; i < 3; ++i) _start[i] = _end[i] - DeltaAngle(_start[i], _end[i]);
      }
    }
    return Magnitude(_end - _start);
  }

  // Overshooting eases must not be clamped: 0 to 10 at 1.1 gives 11. At exactly 1 the end is
  // written as it is, free of rounding.
  void Apply(float eased, bool) override { _access.Set(eased == 1 ? _end : LerpUnclamped(_start, _end, eased)); }

  Access _access;
  T _start{}, _end;
  bool _reversed = false;
};

template <Way way = Way::Straight, class T, class Access>
Tween Change(const Tracked& target, Access access, T end, float seconds) {
  return Make<ValueRun<T, Access, way>>(target, seconds, std::move(access), end);
}

/// Turns by angles about the axes of the world, or its own, from whatever rotation it has when it begins.
class SpinRun final : public TweenRun {
 public:
  SpinRun(Transform& transform, Vec3 angles, bool ownAxes) : _transform(transform), _angles(angles), _own(ownAxes) {}

  // Turns all the way at once, then negates the angles, so that a `Begin` after this starts from
  // the turned rotation. For 90 about z the object jumps 90 ahead, then turns by -90.
  void Reverse() override {
    Begin();
    Apply(1, false);
    _angles = -_angles;
  }

 private:
  float Begin() override {
    _start = _transform.LocalRotation();
    return glm::length(_angles);
  }

  void Apply(float eased, bool) override {
    // The angles are scaled before they become a quaternion, which can't tell one full turn from
    // two: 720 at a share of 0.25 is 180.
    const Quat turn = FromEuler(_angles * eased);
    if (_own) return _transform.SetLocalRotation(_start * turn);
    const Ref<Transform> parent = _transform.Parent();
    // Multiplied on the left, the turn is about the world's axes. `_start` is local, so the
    // parent's present rotation goes in front of it.
    _transform.SetRotation(turn * (parent ? parent->Rotation() * _start : _start));
  }

  Transform& _transform;
  Vec3 _angles;
  Quat _start;
  bool _own;
};

// `Angles` matters only to the first two modes. With the two that add, `Rotate` and `LocalRotate`
// do the same.
template <class Angles>
Tween Turn(Transform& target, Vec3 angles, float seconds, RotateMode mode) {
  if (mode == RotateMode::Fast) return Change<Way::ShortestTurn>(target, Angles{&target}, angles, seconds);
  if (mode == RotateMode::FastBeyond360) return Change(target, Angles{&target}, angles, seconds);
  return Make<SpinRun>(target, seconds, target, angles, mode == RotateMode::LocalAxisAdd);
}

// Both rotations are fixed when it begins, so moving the object later doesn't change where it ends
// up facing.
class LookRun final : public TweenRun {
 public:
  LookRun(Transform& transform, Vec3 point, Vec3 up) : _transform(transform), _point(point), _up(up) {}

 private:
  float Begin() override {
    _start = _transform.Rotation();
    _end = LookRotation(_point - _transform.Position(), _up);
    // The dot product of unit quaternions is the cosine of half the angle between them: 0.7071
    // gives 45, doubled to 90. The sign is dropped because q and -q are the same rotation, and the
    // clamp keeps rounding above 1 from giving NaN.
    return 2 * std::acos(Clamp01(std::abs(glm::dot(_start, _end)))) * RadiansToDegrees;
  }

  void Apply(float eased, bool) override { _transform.SetRotation(glm::slerp(_start, _end, eased)); }

  Transform& _transform;
  Vec3 _point, _up;
  Quat _start, _end;
};

struct Swing {
  /// The share of the whole at which it gets to `offset`.
  float time;
  Vec3 offset;
};

/// `offset(i, left)` is where swing `i` gets to, when `left` of them, from 1 down, are still to come. Later swings
/// take longer if they `slowDown`, and the last one goes home.
template <class F>
std::vector<Swing> PlanSwings(float seconds, int vibrato, bool slowDown, F offset) {
  constexpr int MostSwings = 1000;
  // At least two swings, one out and one home, even if `vibrato` is 0. Ten a second for half a
  // second makes 5.
  const int count = Clamp(ToInt(vibrato * seconds), 2, MostSwings);
  std::vector<Swing> swings{{0, Vec3(0)}};
  for (int i = 1; i <= count; ++i) {
    // Four swings that slow down end at 0.1, 0.3, 0.6 and 1, so each lasts longer than the one
    // before; otherwise each takes a quarter.
    const float time = slowDown ? float(i * (i + 1)) / (count * (count + 1)) : float(i) / count;
    // `offset` is called in order, but not for the last swing. With four, `left` is 1, 0.75 and
    // 0.5.
    swings.push_back({time, i == count ? Vec3(0) : offset(i - 1, 1 - float(i - 1) / count)});
  }
  return swings;
}

template <class Access>
class SwingRun final : public TweenRun {
 public:
  SwingRun(Access access, std::vector<Swing> swings) : _access(access), _swings(std::move(swings)) {
    // `Apply` eases each swing by itself; another ease over the whole would bend the planned
    // times.
    ease = Ease::Linear;
  }

 private:
  float Begin() override {
    _start = _access.Get();
    return 0;
  }

  void Apply(float eased, bool) override {
    // Leaving the first and last entries out of the search keeps `to[-1]` and `to` valid for any
    // share, given at least two entries. With times 0, 0.1, 0.3, 0.6 and 1, a share of 0.2 finds
    // 0.3 and is halfway there, which OutQuad makes 0.75.
    const auto to = std::ranges::lower_bound(_swings.begin() + 1, _swings.end() - 1, eased, {}, &Swing::time);
    const float share = Evaluate(Ease::OutQuad, InverseLerp(to[-1].time, to->time, eased));
    _access.Set(_start + LerpUnclamped(to[-1].offset, to->offset, share));
  }

  Access _access;
  std::vector<Swing> _swings;
  Vec3 _start;
};

template <class Access>
Tween Punch(Transform& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
  // Four swings at full elasticity reach 1, -0.75, 0.5 and 0 times `punch`. At elasticity 0.5 the
  // second is -0.375.
  const auto offset = [&](int i, float left) { return punch * left * (i % 2 ? -Clamp01(elasticity) : 1); };
  return Make<SwingRun<Access>>(target, seconds, Access{&target}, PlanSwings(seconds, vibrato, true, offset));
}

template <class Access>
Tween Shake(Transform& target, Vec3 strength, float seconds, int vibrato, float randomness, bool fadeOut) {
  // The random numbers are drawn while planning, so a run keeps its swings however often it is
  // applied. `heading` carries over between swings.
  float heading = Random::Range(0.0f, 360.0f);
  const auto offset = [&](int i, float left) {
    heading += 180 + Random::Range(-randomness, randomness);
    return strength * ToVec3(Rotated({1, 0}, heading), i % 2 ? -1 : 1) * (fadeOut ? left : 1);
  };
  // `fadeOut` both weakens the swings and makes the later ones longer.
  return Make<SwingRun<Access>>(target, seconds, Access{&target}, PlanSwings(seconds, vibrato, fadeOut, offset));
}

template <class Position, class Angles>
class PathRun final : public TweenRun {
 public:
  PathRun(Transform& transform, std::vector<Vec3> points, PathOptions options)
      : _transform(transform), _points(std::move(points)), _options(options) {}

 private:
  float Begin() override {
    const Vec3 start = Position{&_transform}.Get();
    if (relative) {
      for (Vec3& point : _points) point += start;
    }
    // The route has to begin where the object is. If the start is put in, `_firstGiven` skips it,
    // so waypoint 0 is still the caller's first point.
    if (_points.empty() || _points.front() != start) {
      _points.insert(_points.begin(), start);
      _firstGiven = 1;
    }
    _route = Route(_points, _options.type == PathType::Linear ? 1 : _options.resolution, _options.closed);
    Wrap();
    return _route.Length();
  }

  void Wrap() override { _next = _firstGiven; }

  void Apply(float eased, bool notify) override {
    // Clamped, so an ease that overshoots waits at the end of the path.
    const float distance = Clamp01(eased) * _route.Length();
    Position{&_transform}.Set(_route.At(distance));
    if (_options.faceForward) Face(_route.Heading(distance) * (distance < _distance && yoyo ? -1.0f : 1.0f));
    // Set after the heading, which needs the previous distance to tell when a yoyo is going back,
    // and before the waypoint loop, which compares with it.
    _distance = distance;

    while (_next > _firstGiven && _route.DistanceTo(_next - 1) > distance) --_next;
    // A handler may rewind the tween, which moves `_distance`.
    while (IsAlive() && _next < _points.size() && _route.DistanceTo(_next) <= _distance) {
      // Counts the waypoint before its handler runs, so a handler that calls back in finds it
      // passed. Without `notify` it is passed in silence.
      const int index = int(_next++ - _firstGiven);
      if (notify && extras) extras->waypoint.RaiseGuarded(index);
    }
  }

  // The slope ignores the sign of x, and going left is a half turn about y instead: (-1, 1) gives
  // 180 about y and 45 about z. With no heading the rotation stays as it was.
  void Face(Vec2 heading) {
    if (heading == Vec2(0)) return;
    const float slope = std::atan2(heading.y, std::abs(heading.x)) * RadiansToDegrees;
    Angles{&_transform}.Set({0, heading.x < 0 ? 180 : 0, slope});
  }

  Transform& _transform;
  std::vector<Vec3> _points;
  PathOptions _options;
  Route _route;
  // Both index `_points`: the first point the caller gave, and the next waypoint to pass.
  size_t _firstGiven = 0, _next = 0;
  float _distance = 0;
};

class TimerRun final : public TweenRun {
  float Begin() override { return 0; }
  void Apply(float, bool) override {}
};

template <class F>
void ForEach(Tweens::Selection tweens, F visit) {
  Service<Detail::TweenScheduler>().ForEach([&](TweenRun& run) {
    // An id, if given, decides alone; a run without extras has none.
    if (tweens.id.empty() ? run.target == tweens.target : run.extras && run.extras->id == tweens.id) visit(Tween(run));
  });
}

}  // namespace

namespace Tweens {

Tween To(const Tracked& target, Getter<float> get, Setter<float> set, float end, float seconds) {
  return Change(target, Custom<float>{std::move(get), std::move(set)}, end, seconds);
}

Tween To(const Tracked& target, Getter<Vec2> get, Setter<Vec2> set, Vec2 end, float seconds) {
  return Change(target, Custom<Vec2>{std::move(get), std::move(set)}, end, seconds);
}

Tween To(const Tracked& target, Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float seconds) {
  return Change(target, Custom<Vec3>{std::move(get), std::move(set)}, end, seconds);
}

Tween To(const Tracked& target, Getter<Color> get, Setter<Color> set, Color end, float seconds) {
  return Change(target, Custom<Color>{std::move(get), std::move(set)}, end, seconds);
}

Tween Count(const Tracked& target, Getter<int> get, Setter<int> set, int end, float seconds) {
  // Only what is set gets rounded. The run counts in doubles, which hold any 32-bit whole number
  // exactly, as floats don't. Halfway from 0 to 3 is 1.5, set as 2.
  const auto round = [set = std::move(set)](double value) { set(ToInt(std::nearbyint(value))); };
  return Change(target, Custom<double>{std::move(get), round}, double(end), seconds);
}

Tween Timer(const Tracked& target, float seconds) { return Make<TimerRun>(target, seconds); }

Tween Move(Transform& target, Vec3 end, float seconds) { return Change(target, WorldPosition{&target}, end, seconds); }

Tween Move(Transform& target, Vec2 end, float seconds) {
  return Change(target, Plane<WorldPosition>{{&target}}, end, seconds);
}

Tween MoveX(Transform& target, float end, float seconds) {
  return Change(target, Axis<WorldPosition, 0>{{&target}}, end, seconds);
}

Tween MoveY(Transform& target, float end, float seconds) {
  return Change(target, Axis<WorldPosition, 1>{{&target}}, end, seconds);
}

Tween LocalMove(Transform& target, Vec3 end, float seconds) {
  return Change(target, LocalPosition{&target}, end, seconds);
}

Tween LocalMove(Transform& target, Vec2 end, float seconds) {
  return Change(target, Plane<LocalPosition>{{&target}}, end, seconds);
}

Tween LocalMoveX(Transform& target, float end, float seconds) {
  return Change(target, Axis<LocalPosition, 0>{{&target}}, end, seconds);
}

Tween LocalMoveY(Transform& target, float end, float seconds) {
  return Change(target, Axis<LocalPosition, 1>{{&target}}, end, seconds);
}

Tween Scale(Transform& target, Vec3 end, float seconds) { return Change(target, LocalScale{&target}, end, seconds); }

Tween Scale(Transform& target, Vec2 end, float seconds) {
  return Change(target, Plane<LocalScale>{{&target}}, end, seconds);
}

Tween Scale(Transform& target, float end, float seconds) { return Scale(target, Vec3(end), seconds); }

Tween ScaleX(Transform& target, float end, float seconds) {
  return Change(target, Axis<LocalScale, 0>{{&target}}, end, seconds);
}

Tween ScaleY(Transform& target, float end, float seconds) {
  return Change(target, Axis<LocalScale, 1>{{&target}}, end, seconds);
}

Tween Rotate(Transform& target, Vec3 angles, float seconds, RotateMode mode) {
  return Turn<WorldAngles>(target, angles, seconds, mode);
}

Tween LocalRotate(Transform& target, Vec3 angles, float seconds, RotateMode mode) {
  return Turn<LocalAngles>(target, angles, seconds, mode);
}

Tween LookAt(Transform& target, Vec3 point, float seconds, Vec3 up) {
  return Make<LookRun>(target, seconds, target, point, up);
}

Tween PunchPosition(Transform& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch<LocalPosition>(target, punch, seconds, vibrato, elasticity);
}

Tween PunchRotation(Transform& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch<LocalAngles>(target, punch, seconds, vibrato, elasticity);
}

// The punch is added to the scale: 0.2 on a scale of 1 aims for 1.2.
Tween PunchScale(Transform& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
  return Punch<LocalScale>(target, punch, seconds, vibrato, elasticity);
}

Tween ShakePosition(Transform& target, Vec3 strength, float seconds, int vibrato, float randomness, bool fadeOut) {
  return Shake<LocalPosition>(target, strength, seconds, vibrato, randomness, fadeOut);
}

Tween ShakeRotation(Transform& target, Vec3 strength, float seconds, int vibrato, float randomness, bool fadeOut) {
  return Shake<LocalAngles>(target, strength, seconds, vibrato, randomness, fadeOut);
}

Tween ShakeScale(Transform& target, Vec3 strength, float seconds, int vibrato, float randomness, bool fadeOut) {
  return Shake<LocalScale>(target, strength, seconds, vibrato, randomness, fadeOut);
}

Tween Path(Transform& target, std::vector<Vec3> points, float seconds, PathOptions options) {
  return Make<PathRun<WorldPosition, WorldAngles>>(target, seconds, target, std::move(points), options);
}

// Points and facing are both relative to the parent, so a moving parent carries the path along.
Tween LocalPath(Transform& target, std::vector<Vec3> points, float seconds, PathOptions options) {
  return Make<PathRun<LocalPosition, LocalAngles>>(target, seconds, target, std::move(points), options);
}

void Kill(Selection tweens, bool complete) {
  ForEach(tweens, [&](Tween tween) { tween.Kill(complete); });
}

void Complete(Selection tweens) { ForEach(tweens, std::mem_fn(&Tween::Complete)); }

void Pause(Selection tweens) { ForEach(tweens, std::mem_fn(&Tween::Pause)); }

void Play(Selection tweens) { ForEach(tweens, std::mem_fn(&Tween::Play)); }

void Restart(Selection tweens) { ForEach(tweens, std::mem_fn(&Tween::Restart)); }

bool IsTweening(Selection tweens) {
  bool any = false;
  ForEach(tweens, [&](Tween tween) { any |= tween.IsPlaying(); });
  return any;
}

}  // namespace Tweens
}  // namespace Engine
