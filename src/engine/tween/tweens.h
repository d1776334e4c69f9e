#pragma once

#include "engine/tween/tween.h"

namespace Engine {

enum class RotateMode {
  /// The shortest way to the angles.
  Fast,
  /// From the current angles, read as 0 to 360, to the given ones as they stand.
  FastBeyond360,
  /// By the angles, about the world's axes or its own.
  WorldAxisAdd,
  LocalAxisAdd,
};

enum class PathType { Linear, CatmullRom };

struct PathOptions {
  PathType type = PathType::Linear;
  /// Returns to where it started.
  bool closed = false;
  /// Turns the x axis the way it is going, flipped so that it is never upside down.
  bool faceForward = false;
  /// Pieces of curve between two points.
  int resolution = 10;
};

/// Makes tweens: `Tweens::Scale(lid, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete(this, &Kettle::Whistle)`.
/// They update in the order made, overlap without stopping each other, run on inactive objects and die with their
/// target. A `Vec2` leaves z alone.
namespace Tweens {

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(T)>;

/// Any value. `get` and `set` are called only while `target` lives.
Tween To(const Tracked& target, Getter<float> get, Setter<float> set, float end, float seconds);
Tween To(const Tracked& target, Getter<Vec2> get, Setter<Vec2> set, Vec2 end, float seconds);
Tween To(const Tracked& target, Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float seconds);
Tween To(const Tracked& target, Getter<Color> get, Setter<Color> set, Color end, float seconds);
/// A whole number, rounded.
Tween Count(const Tracked& target, Getter<int> get, Setter<int> set, int end, float seconds);
/// Changes nothing: something to hang handlers on.
Tween Timer(const Tracked& target, float seconds);

Tween Move(Transform& target, Vec3 end, float seconds);
Tween Move(Transform& target, Vec2 end, float seconds);
Tween MoveX(Transform& target, float end, float seconds);
Tween MoveY(Transform& target, float end, float seconds);
Tween LocalMove(Transform& target, Vec3 end, float seconds);
Tween LocalMove(Transform& target, Vec2 end, float seconds);
Tween LocalMoveX(Transform& target, float end, float seconds);
Tween LocalMoveY(Transform& target, float end, float seconds);

Tween Scale(Transform& target, Vec3 end, float seconds);
Tween Scale(Transform& target, Vec2 end, float seconds);
Tween Scale(Transform& target, float end, float seconds);
Tween ScaleX(Transform& target, float end, float seconds);
Tween ScaleY(Transform& target, float end, float seconds);

Tween Rotate(Transform& target, Vec3 angles, float seconds, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& target, Vec3 angles, float seconds, RotateMode mode = RotateMode::Fast);
/// Turns the z axis towards a point of the world.
Tween LookAt(Transform& target, Vec3 point, float seconds, Vec3 up = {0, 1, 0});

/// Out by `punch` and back in dying swings, `vibrato` of them a second. With no `elasticity` they never pass the start.
Tween PunchPosition(Transform& target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Transform& target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Transform& target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

/// To and fro, each swing up to `randomness` degrees off straight back, ending where it began.
Tween ShakePosition(Transform& target, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeRotation(Transform& target, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeScale(Transform& target, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);

/// From where it is through the points, at an even speed but for the ease.
Tween Path(Transform& target, std::vector<Vec3> points, float seconds, PathOptions options = {});
Tween LocalPath(Transform& target, std::vector<Vec3> points, float seconds, PathOptions options = {});

/// A property of any class: `Property(camera, &Camera::Size, &Camera::SetSize, 4.0f, 1)`.
template <class T, class Get, class Set, class V>
Tween Property(T& target, Get get, Set set, V end, float seconds) {
  return To(target, Getter<V>([&target, get] { return V(std::invoke(get, target)); }),
            Setter<V>([&target, set](V value) { std::invoke(set, target, value); }), end, seconds);
}

template <class T>
Tween Tint(T& target, Color end, float seconds) {
  return Property(
      target, &T::GetColor, [](T& t, Color color) { t.SetColor(color); }, end, seconds);
}

/// The target's `Alpha()`, or else that of its colour.
template <class T>
Tween Fade(T& target, float end, float seconds) {
  if constexpr (requires { target.SetAlpha(target.Alpha()); }) {
    return Property(target, &T::Alpha, &T::SetAlpha, end, seconds);
  } else {
    const auto set = [](T& t, float alpha) { t.SetColor(t.GetColor().WithAlpha(alpha)); };
    return Property(
        target, [](T& t) { return t.GetColor().a; }, set, end, seconds);
  }
}

template <class T>
Tween Fill(T& target, float end, float seconds) {
  return Property(target, &T::FillAmount, &T::SetFillAmount, end, seconds);
}

template <class T>
Tween Size(T& target, Vec2 end, float seconds) {
  return Property(target, &T::SizeDelta, &T::SetSizeDelta, end, seconds);
}

template <class T>
Tween AnchoredMove(T& target, Vec2 end, float seconds) {
  return Property(target, &T::AnchoredPosition, &T::SetAnchoredPosition, end, seconds);
}

template <class T>
Tween AnchoredMoveX(T& target, float end, float seconds) {
  const auto set = [](T& t, float x) { t.SetAnchoredPosition({x, t.AnchoredPosition().y}); };
  return Property(
      target, [](T& t) { return t.AnchoredPosition().x; }, set, end, seconds);
}

template <class T>
Tween AnchoredMoveY(T& target, float end, float seconds) {
  const auto set = [](T& t, float y) { t.SetAnchoredPosition({t.AnchoredPosition().x, y}); };
  return Property(
      target, [](T& t) { return t.AnchoredPosition().y; }, set, end, seconds);
}

template <class T>
Tween Volume(T& target, float end, float seconds) {
  return Property(target, &T::Volume, &T::SetVolume, end, seconds);
}

template <class T>
Tween Pitch(T& target, float end, float seconds) {
  return Property(target, &T::Pitch, &T::SetPitch, end, seconds);
}

/// The tweens of one target, or those with one id. A transform and its object's other components are different
/// targets. Null, and a destroyed object, have none.
struct Selection {
  Selection(const Tracked* target) : target(target) {}
  Selection(const Tracked& target) : target(&target) {}
  template <class T>
  Selection(const Ref<T>& target) : target(target.Identity()) {}
  Selection(std::string_view id) : id(id) {}
  Selection(const std::string& id) : id(id) {}
  Selection(const char* id) : id(id) {}

  const Tracked* target = nullptr;
  std::string_view id;
};

void Kill(Selection tweens, bool complete = false);
void Complete(Selection tweens);
void Pause(Selection tweens);
void Play(Selection tweens);
void Restart(Selection tweens);
bool IsTweening(Selection tweens);

}  // namespace Tweens
}  // namespace Engine
