/*
 * Moves, turns or scales transforms along curves held by one shared instance. The static calls,
 * which JigglerAgent forwards to, all end in Start; it clears out finished wiggles, turns away a
 * transform that is still busy and runs Jiggle as a routine on the instance. Jiggle carries a time
 * from 0 to 1 and has Pose write the curves' values for each frame. An instance must have been
 * created before the first call, or Start just logs an error.
 */
#include "game/ui/widgets/jiggler.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(Jiggler, "Jiggler");
REGISTER_TYPE(Jiggler::Options, "Jiggler+Options");
REGISTER_ENUM(Jiggler::JiggleTarget, "Jiggler+JiggleTarget", Auto, TransformPosition, TransformPositionX,
              TransformPositionY, TransformRotation, TransformScale);
REGISTER_TYPE(JigglerAgent, "JigglerAgent");

void Jiggler::Options::Describe(TypeBuilder<Options>& type) {
  type.Field("Target", &Options::Target)
      .Field("Delay", &Options::Delay)
      .Field("DurationScale", &Options::DurationScale)
      .Field("AnimationScale", &Options::AnimationScale)
      .Field("Offset", &Options::Offset);
}

void Jiggler::Describe(TypeBuilder<Jiggler>& type) {
  type.Base<Behaviour>()
      .Field("_jigglePositionX", &Jiggler::_jigglePositionX)
      .Field("_jigglePositionY", &Jiggler::_jigglePositionY)
      .Field("_jiggleRotation", &Jiggler::_jiggleRotation)
      .Field("_jiggleScaleX", &Jiggler::_jiggleScaleX)
      .Field("_jiggleScaleY", &Jiggler::_jiggleScaleY);
}

void Jiggler::OnCreate() {
  // The first one created stays in charge, so its curves are the ones in use even if another is
  // created beside it.
  if (!_instance) _instance = this;
}

void Jiggler::JiggleTransformPosition(Ref<Transform> t, bool doX, bool doY, float durationScale) {
  using enum JiggleTarget;
  // Equal flags choose both axes, even when both are false.
  const JiggleTarget axes = doX == doY ? TransformPosition : doX ? TransformPositionX : TransformPositionY;
  Start(t, {.DurationScale = durationScale}, axes);
}

void Jiggler::JiggleTransformPosition(Ref<Transform> t, const Options& options) {
  Start(t, options, JiggleTarget::TransformPosition);
}

void Jiggler::JiggleTransformRotation(Ref<Transform> t, float durationScale) {
  JiggleTransformRotation(t, Options{.DurationScale = durationScale});
}

void Jiggler::JiggleTransformRotation(Ref<Transform> t, const Options& options) {
  Start(t, options, JiggleTarget::TransformRotation);
}

void Jiggler::JiggleTransformScale(Ref<Transform> t, float durationScale) {
  JiggleTransformScale(t, Options{.DurationScale = durationScale});
}

void Jiggler::JiggleTransformScale(Ref<Transform> t, const Options& options) {
  Start(t, options, JiggleTarget::TransformScale);
}

void Jiggler::Start(Ref<Transform> t, Options options, JiggleTarget automatic) {
  if (!_instance) return Log::Error("You need to have an instance of the Jiggler in order to use it.");
  std::vector<Running>& jiggles = _instance->_jiggles;
  // Finished entries have to go first, or the check below would turn their transforms away for
  // good.
  std::erase_if(jiggles, [](const Running& jiggle) { return !jiggle.routine.IsRunning(); });
  // A request for a busy transform is dropped, neither queued nor restarted. One still waiting out
  // its delay counts as busy.
  if (!t || std::ranges::any_of(jiggles, [&](const Running& jiggle) { return jiggle.transform == t; })) return;
  // A target set in the options wins over the called method: JiggleTransformScale with
  // TransformRotation in its options rotates.
  if (options.Target == JiggleTarget::Auto) options.Target = automatic;
  jiggles.push_back({t, _instance->StartRoutine(_instance->Jiggle(t, options))});
}

// Takes its arguments by value because the routine outlives the call that started it, and
// references would dangle after the first wait.
Routine Jiggler::Jiggle(Ref<Transform> t, Options options) {
  if (options.Delay > 0) co_await Seconds(options.Delay);
  // The transform is tested every frame since it may be destroyed midway. A DurationScale of 0 or
  // less skips the loop, which keeps the division below from a zero divisor and leaves just the
  // final pose.
  for (float time = 0; t && time <= 1 && options.DurationScale > 0;) {
    Pose(*t, options, time);
    // Time is a fraction of the whole: with a DurationScale of 2, a frame of 0.02 seconds adds
    // 0.01, so the wiggle takes about 100 frames.
    time += Time::Delta() / options.DurationScale;
    co_await NextFrame();
  }
  // The last frame seldom falls on the curves' ends, which are the rest pose.
  if (t) Pose(*t, options, 1);
}

void Jiggler::Pose(Transform& t, const Options& options, float time) const {
  const float k = options.AnimationScale;
  Vec3 value = options.Offset;
  switch (options.Target) {
    case JiggleTarget::TransformScale:
      // AnimationScale has no part here, since multiplying curves that rest at 1 would change the
      // resting size.
      t.SetLocalScale(Vec3(_jiggleScaleX.Evaluate(time), _jiggleScaleY.Evaluate(time), 1) + options.Offset);
      break;
    case JiggleTarget::TransformRotation:
      value.z += _jiggleRotation.Evaluate(time);
      t.SetLocalEulerAngles(value * k);
      break;
    default:
      // TransformPosition passes both tests and moves on both axes; the X and Y targets each pass
      // one. Auto doesn't reach this point, as Start has replaced it.
      if (options.Target != JiggleTarget::TransformPositionY) value.x = _jigglePositionX.Evaluate(time) * k;
      if (options.Target != JiggleTarget::TransformPositionX) value.y = _jigglePositionY.Evaluate(time) * k;
      t.SetLocalPosition(value + options.Offset);
  }
}

void JigglerAgent::Describe(TypeBuilder<JigglerAgent>& type) {
  type.Base<Behaviour>()
      .Field("_target", &JigglerAgent::_target, FromSelf)
      .Method("JiggleTransformPosition", &JigglerAgent::JiggleTransformPosition)
      .Method("JiggleTransformPositionX", &JigglerAgent::JiggleTransformPositionX)
      .Method("JiggleTransformPositionY", &JigglerAgent::JiggleTransformPositionY)
      .Method("JiggleTransformRotation", &JigglerAgent::JiggleTransformRotation)
      .Method("JiggleTransformScale", &JigglerAgent::JiggleTransformScale);
}

// Each of these methods takes just a duration. The transform comes from the wired field, and
// delay, offset and animation scale keep the defaults of Options.
void JigglerAgent::JiggleTransformPosition(float durationScale) {
  Jiggler::JiggleTransformPosition(_target, true, true, durationScale);
}

void JigglerAgent::JiggleTransformPositionX(float durationScale) {
  Jiggler::JiggleTransformPosition(_target, true, false, durationScale);
}

void JigglerAgent::JiggleTransformPositionY(float durationScale) {
  Jiggler::JiggleTransformPosition(_target, false, true, durationScale);
}

void JigglerAgent::JiggleTransformRotation(float durationScale) {
  Jiggler::JiggleTransformRotation(_target, durationScale);
}

void JigglerAgent::JiggleTransformScale(float durationScale) { Jiggler::JiggleTransformScale(_target, durationScale); }

}  // namespace Game
