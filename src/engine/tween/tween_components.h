#pragma once

#include "engine/tween/tweens.h"

namespace Engine {

/// A tween set up in content. With `autoPlay` it starts at the first frame, so a creator can still change its timing.
class TweenComponent : public Behaviour {
 public:
  static void Describe(TypeBuilder<TweenComponent>& type);

  /// Goes on if paused, and starts over if it has completed or was killed.
  void Play();
  void Pause();
  void Restart();
  void Rewind() { _tween.Rewind(); }
  void Kill();
  void Seek(float seconds) { GetTween().Seek(seconds); }
  bool IsPlaying() const { return _tween.IsPlaying(); }

  /// Made, paused, if there is none.
  Tween GetTween();

  // Read when the tween is made.
  float duration = 1;
  float delay = 0;
  Curve ease{Ease::OutQuad};
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool relative = false;
  bool autoPlay = true;

  WiredEvent<> onComplete;

 protected:
  virtual Tween Make() = 0;
  /// Sets the ease, and whatever else has to come after the common settings.
  virtual void Finish(Tween tween) { tween.SetEase(ease); }

 private:
  void OnFirstFrame() override;
  void OnDestroy() override { Kill(); }

  Tween _tween;
  bool _commanded = false;
};

/// `TweenAnimation: {kind: Scale, to: 1.1, duration: 0.5, ease: InOutSine, loops: -1, loopType: Yoyo}`
class TweenAnimation : public TweenComponent {
 public:
  // clang-format off
  enum class Kind {
    Move, LocalMove, Rotate, LocalRotate, Scale,
    PunchPosition, PunchRotation, PunchScale,
    ShakePosition, ShakeRotation, ShakeScale,
    Tint, Fade,
  };
  // clang-format on

  static void Describe(TypeBuilder<TweenAnimation>& type);

 private:
  Tween Make() override;
  void Finish(Tween tween) override;
  void Check(Findings& findings) const override;
  Component* ColouredTarget() const;

  Kind _kind = Kind::Scale;
  /// One number is a uniform scale, an angle about z or an alpha; two leave z alone.
  std::vector<float> _to;
  Color _color;
  bool _from = false;
  RotateMode _rotateMode = RotateMode::Fast;
  int _vibrato = 10;
  float _elasticity = 1;
  float _randomness = 90;
  /// This object unless set. `Tint` and `Fade` use its first component with a `color` field.
  Ref<GameObject> _target;
};

/// `TweenPath: {waypoints: [[2, 1], [4, 0]], type: CatmullRom, relative: true, duration: 5, ease: Linear}`
class TweenPath : public TweenComponent {
 public:
  static void Describe(TypeBuilder<TweenPath>& type);

  const std::vector<Vec3>& Waypoints() const { return _waypoints; }

 private:
  Tween Make() override;

  std::vector<Vec3> _waypoints;
  PathType _type = PathType::CatmullRom;
  bool _closed = false;
  bool _faceForward = false;
  bool _local = true;
};

}  // namespace Engine
