/*
 * Lets content describe a tween as a component. `GetTween` builds it on demand: the subclass's
 * `Make` creates it, the common settings follow, and `Finish` adds what must come last. The result
 * is paused and kept alive, so `Play`, `Pause` and `Restart` can steer the same tween again and
 * again. `TweenAnimation` picks a tween by `Kind`, and `TweenPath` follows waypoints.
 */
#include "engine/tween/tween_components.h"

namespace Engine {

REGISTER_TYPE(TweenAnimation, "Engine.TweenAnimation");
REGISTER_TYPE(TweenPath, "Engine.TweenPath");
REGISTER_ENUM(TweenAnimation::Kind, "Engine.TweenAnimation+Kind", Move, LocalMove, Rotate, LocalRotate, Scale,
              PunchPosition, PunchRotation, PunchScale, ShakePosition, ShakeRotation, ShakeScale, Tint, Fade);

namespace {

/// Found through reflection, so that any class with such a field can be tinted.
Color* ColorOf(const Component& component) {
  // The type has to match exactly, since the cast relies on it; a `color` of another type counts
  // as none.
  const Field* field = component.GetType().FindField("color");
  return field && field->type == &TypeOf<Color>() ? static_cast<Color*>(field->In(AddressOf(component))) : nullptr;
}

}  // namespace

void TweenComponent::Describe(TypeBuilder<TweenComponent>& type) {
  type.Base<Behaviour>()
      .Field("duration", &TweenComponent::duration)
      .Field("delay", &TweenComponent::delay)
      .Field("ease", &TweenComponent::ease)
      .Field("loops", &TweenComponent::loops)
      .Field("loopType", &TweenComponent::loopType)
      .Field("relative", &TweenComponent::relative)
      .Field("autoPlay", &TweenComponent::autoPlay)
      .Field("onComplete", &TweenComponent::onComplete)
      .Property("IsPlaying", &TweenComponent::IsPlaying)
      .Method("Play", &TweenComponent::Play)
      .Method("Pause", &TweenComponent::Pause)
      .Method("Restart", &TweenComponent::Restart)
      .Method("Rewind", &TweenComponent::Rewind)
      .Method("Kill", &TweenComponent::Kill);
}

void TweenComponent::OnFirstFrame() {
  // A command given before the first frame wins, so a component paused or killed by then doesn't
  // start by itself.
  if (autoPlay && !_commanded) Play();
}

Tween TweenComponent::GetTween() {
  // A killed tween also tests false, so the next use builds a new one from the fields as they are
  // then.
  if (!_tween) {
    _tween = Make().SetDelay(delay).SetLoops(loops, loopType).KeepAlive().Pause();
    _tween.OnComplete(this, [this] { onComplete.Raise(); });
    if (relative) _tween.Relative();
    // Comes after `Relative`, because `From` in an override reads that setting when it jumps.
    Finish(_tween);
  }
  return _tween;
}

void TweenComponent::Play() {
  _commanded = true;
  // After `Play` a live tween fails to be playing only if it has completed, and then it has to
  // start over.
  if (!GetTween().Play().IsPlaying()) _tween.Restart();
}

void TweenComponent::Pause() {
  // Doesn't make a tween just to pause it; the flag alone keeps `autoPlay` from starting one.
  _commanded = true;
  _tween.Pause();
}

void TweenComponent::Restart() {
  _commanded = true;
  GetTween().Restart();
}

void TweenComponent::Kill() {
  _commanded = true;
  _tween.Kill();
}

void TweenAnimation::Describe(TypeBuilder<TweenAnimation>& type) {
  type.Base<TweenComponent>()
      .Field("kind", &TweenAnimation::_kind)
      .Field("to", &TweenAnimation::_to)
      .Field("color", &TweenAnimation::_color)
      .Field("from", &TweenAnimation::_from)
      .Field("rotateMode", &TweenAnimation::_rotateMode)
      .Field("vibrato", &TweenAnimation::_vibrato)
      .Field("elasticity", &TweenAnimation::_elasticity)
      .Field("randomness", &TweenAnimation::_randomness)
      .Field("target", &TweenAnimation::_target);
}

Component* TweenAnimation::ColouredTarget() const {
  // The first match in the order of the behaviours wins, so with two coloured ones the second is
  // left as it is.
  for (Behaviour* behaviour : (_target ? *_target : GetGameObject()).Behaviours()) {
    if (ColorOf(*behaviour)) return behaviour;
  }
  return nullptr;
}

void TweenAnimation::Check(Findings& findings) const {
  // `Tint` takes its goal from `_color` and so needs no numbers. The second test counts on `Tint`
  // and `Fade` being the last kinds.
  if (_kind != Kind::Tint && (_to.empty() || _to.size() > 3)) findings.Report("`to` takes one to three numbers");
  if (_kind >= Kind::Tint && !ColouredTarget()) findings.Report("nothing on the target has a color");
}

Tween TweenAnimation::Make() {
  Transform& transform = _target ? _target->GetTransform() : GetTransform();
  // Numbers left out are 0, so a `Move` to a single 3 goes to (3, 0, 0).
  const auto number = [this](size_t i) { return i < _to.size() ? _to[i] : 0; };
  const Vec3 to(number(0), number(1), number(2));
  // A single 90 becomes the angles (0, 0, 90), and a single 1.1 the size (1.1, 1.1, 1.1).
  const Vec3 angles = _to.size() == 1 ? Vec3(0, 0, to.x) : to;
  const Vec3 size = _to.size() == 1 ? Vec3(to.x) : to;
  // Picks the `Vec2` overloads, which leave z alone. Kinds without one get a z of 0.
  const bool flat = _to.size() == 2;

  using namespace Tweens;
  switch (_kind) {
    case Kind::Move: return flat ? Move(transform, Vec2(to), duration) : Move(transform, to, duration);
    case Kind::LocalMove: return flat ? LocalMove(transform, Vec2(to), duration) : LocalMove(transform, to, duration);
    case Kind::Rotate: return Rotate(transform, angles, duration, _rotateMode);
    case Kind::LocalRotate: return LocalRotate(transform, angles, duration, _rotateMode);
    case Kind::Scale: return flat ? Scale(transform, Vec2(to), duration) : Scale(transform, size, duration);
    case Kind::PunchPosition: return PunchPosition(transform, to, duration, _vibrato, _elasticity);
    case Kind::PunchRotation: return PunchRotation(transform, angles, duration, _vibrato, _elasticity);
    case Kind::PunchScale: return PunchScale(transform, size, duration, _vibrato, _elasticity);
    case Kind::ShakePosition: return ShakePosition(transform, to, duration, _vibrato, _randomness);
    case Kind::ShakeRotation: return ShakeRotation(transform, angles, duration, _vibrato, _randomness);
    case Kind::ShakeScale: return ShakeScale(transform, size, duration, _vibrato, _randomness);
    case Kind::Tint:
    case Kind::Fade: break;
  }

  Component& target = *Ref(ColouredTarget());
  // A reference to the component's own field, not a copy: the lambdas below use it long after this
  // call returns.
  Color& color = *ColorOf(target);
  if (_kind == Kind::Tint)
    return To(
        target, [&] { return color; }, [&](Color c) { color = c; }, _color, duration);
  return To(
      target, [&] { return color.a; }, [&](float alpha) { color.a = alpha; }, to.x, duration);
}

void TweenAnimation::Finish(Tween tween) {
  // Punches and shakes keep the linear ease they are made with, so `ease` has no effect on them.
  // The range depends on the order of `Kind`.
  const bool swings = _kind >= Kind::PunchPosition && _kind <= Kind::ShakeScale;
  if (!swings) tween.SetEase(ease);
  // Jumps the target to the given value right away, even though the tween is still paused.
  if (_from) tween.From();
}

void TweenPath::Describe(TypeBuilder<TweenPath>& type) {
  type.Base<TweenComponent>()
      .Field("waypoints", &TweenPath::_waypoints, Required)
      .Field("type", &TweenPath::_type)
      .Field("closed", &TweenPath::_closed)
      .Field("faceForward", &TweenPath::_faceForward)
      .Field("local", &TweenPath::_local);
}

Tween TweenPath::Make() {
  // Both functions take the same arguments, so only the space differs. The ease is set by the
  // inherited `Finish`.
  return (_local ? Tweens::LocalPath : Tweens::Path)(GetTransform(), _waypoints, duration,
                                                     {_type, _closed, _faceForward});
}

}  // namespace Engine
