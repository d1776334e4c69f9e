/*
 * Moves, turns, scales, punches and shakes a transform with tweens, forward on execute and back on
 * revert. The position, rotation and scale modules work out an end value in `Play` and pass a
 * tween to `Start`, which gives it the run's timing, lets its completion end the run and begins
 * the run. `ActionModuleTransform` runs those three as one and takes its end from one of them. The
 * curves module plays a list of movements with a curve for each axis, and the wobbles share one
 * `Play` that differs only in the tween they build. A saved progress lets an interrupted run go on
 * from where it was.
 */
#include "framework/behaviours/modules/transform_modules.h"

#include "framework/utility/scene/object_bounds.h"

namespace Framework::ActionModules {

using namespace Engine;
using PositionModule = ActionModuleTransformPosition;
using RotationModule = ActionModuleTransformRotation;
using ScaleModule = ActionModuleTransformScale;
using CurvesModule = ActionModuleTransformCurves;

REGISTER_TYPE(PositionModule, "Framework.ActionModules.ActionModuleTransformPosition");
REGISTER_TYPE(RotationModule, "Framework.ActionModules.ActionModuleTransformRotation");
REGISTER_TYPE(ScaleModule, "Framework.ActionModules.ActionModuleTransformScale");
REGISTER_TYPE(ActionModuleTransform, "Framework.ActionModules.ActionModuleTransform");
REGISTER_TYPE(CurvesModule, "Framework.ActionModules.ActionModuleTransformCurves");
REGISTER_ENUM(CurvesModule::AnimationType, "Framework.ActionModules.ActionModuleTransformCurves+AnimationType",
              Position, LocalPosition, Rotation, LocalRotation, UniformScale, FreeScale);
REGISTER_ENUM(WobbleModule::Part, "Framework.ActionModules.WobbleModule+Part", position, scale, rotation);
REGISTER_TYPE(ActionModulePunch, "Framework.ActionModules.ActionModulePunch");
REGISTER_TYPE(ActionModuleShake, "Framework.ActionModules.ActionModuleShake");

void SingleTweenModule::Describe(TypeBuilder<SingleTweenModule>& type) {
  type.Base<ActionModule>()
      .Field("animationType", &SingleTweenModule::animationType)
      .Field("savedProgress", &SingleTweenModule::savedProgress);
}

// Replaces the tween of the previous run, which would otherwise pull at the same value.
void SingleTweenModule::Start(Tween tween, const Run& run) {
  _tween.Kill();
  _tween = EndWith(run.Timed(tween), run);
  // Moves the new tween on to the saved point instead of letting it play from its beginning.
  if (savedProgress != 0) _tween.Seek(savedProgress);
  // Comes last, so that listeners of the start find the tween in place, for instance to halt it.
  Begin(run);
}

void PositionModule::Describe(TypeBuilder<PositionModule>& type) {
  type.Base<SingleTweenModule>()
      .Field("type", &PositionModule::type)
      .Field("offset", &PositionModule::offset)
      .Field("origin", &PositionModule::origin)
      .Field("difference", &PositionModule::difference);
}

void PositionModule::Play(const Run& run) {
  Transform& target = *run.target;
  const bool world = type == PosRotType::World;
  const float sign = run.forward ? 1 : -1;
  const Vec2 current = world ? target.Position() : target.LocalPosition();
  // ChangeBy counts from where the target stands now: with an offset of (1, 0), execute takes it
  // from (2, 0) to (3, 0), and revert from there back to (2, 0). In the other types `offset` is
  // the place to go to, and `origin` the place to return to.
  const Vec3 end = ToVec3(animationType == AnimateType::ChangeBy ? current + offset * sign
                          : run.forward                          ? offset
                                                                 : origin);
  // The end is already fixed by now, so what this changes can't reach the present run.
  CalculateOffset(sign);
  const float seconds = run.property.duration;
  Start(world ? Tweens::Move(target, end, seconds) : Tweens::LocalMove(target, end, seconds), run);
}

void RotationModule::Describe(TypeBuilder<RotationModule>& type) {
  type.Base<SingleTweenModule>()
      .Field("type", &RotationModule::type)
      .Field("mode", &RotationModule::mode)
      .Field("rotation", &RotationModule::rotation)
      .Field("origin", &RotationModule::origin)
      .Field("difference", &RotationModule::difference);
}

void RotationModule::Play(const Run& run) {
  Transform& target = *run.target;
  const bool world = type == PosRotType::World;
  const float sign = run.forward ? 1 : -1;
  const float current = world ? target.Angle() : target.LocalAngle();
  // Outside ChangeBy a `rotation` of 30 leads to the angle -30, and revert goes to `origin` as it
  // stands. In ChangeBy, execute adds 30 to the present angle and revert takes 30 off.
  const float end = animationType == AnimateType::ChangeBy ? current + rotation * sign
                    : run.forward                          ? -rotation
                                                           : origin;
  // Follows the working out of `end` for the same reason as in the position module.
  UpdateByAnimateType(sign);
  Start((world ? Tweens::Rotate : Tweens::LocalRotate)(target, {0, 0, end}, run.property.duration, mode), run);
}

void ScaleModule::Describe(TypeBuilder<ScaleModule>& type) {
  type.Base<SingleTweenModule>()
      .Field("scaleType", &ScaleModule::scaleType)
      .Field("sizeType", &ScaleModule::sizeType)
      .Field("dynamicType", &ScaleModule::dynamicType)
      .Field("scale", &ScaleModule::scale)
      .Field("origin", &ScaleModule::origin)
      .Field("difference", &ScaleModule::difference);
}

// The depth is 1, so dividing by this size leaves z as it is.
Vec3 ScaleModule::OriginalSize(const Transform& target) {
  return ToVec3(ComponentExtensions::CalculateBoundsFromRenderers(target).Size(), 1);
}

// Equal values pass in each mode. Going from 2 to 3 is refused by ShrinkOnly, and from 3 to 2 by
// StretchOnly.
bool ScaleModule::Valid(float oldValue, float newValue) const {
  return !(oldValue < newValue && sizeType == SizingType::ShrinkOnly) &&
         !(newValue < oldValue && sizeType == SizingType::StretchOnly);
}

// Depth takes no part in the stepping: whatever `difference` holds there, z is put back to 1.
void ScaleModule::UpdateByAnimateType(float multiplier) {
  Advance(scale, origin, difference * multiplier);
  scale.z = 1;
  if (animationType == AnimateType::Shifting) origin.z = 1;
}

// The first two scale types hold a factor, the sized ones a wanted size that must be divided by
// what the target measures. Nothing is returned for a type that isn't implemented, a target that
// shows nothing, or a change that `Valid` refuses.
std::optional<Vec3> ScaleModule::ExecutedScale(const Transform& target) const {
  if (scaleType == ScaleType::UniformScale) return Vec3(scale.x);
  if (scaleType == ScaleType::FreeScale) return ToVec3(scale, 1);
  const int axis = scaleType == ScaleType::UniformHeightSize ? 1 : 0;
  // Every type but height has axis 0 here, so this picks out DynamicSize.
  if (scaleType != ScaleType::FixedSize && scaleType != ScaleType::UniformWidthSize && axis == 0) {
    Warn(fmt::format("{} scale {} not implemented!", TypeName(), EnumName(scaleType)));
    return std::nullopt;
  }
  const Vec3 size = OriginalSize(target);
  // Keeps the divisions below from dividing by zero, and in this negated form refuses NaN as well.
  if (!(size.x > 0 && size.y > 0)) {
    Warn(fmt::format("{} can't size {}, which shows nothing", TypeName(), target.Name()));
    return std::nullopt;
  }
  // Each axis gets its own factor: a wanted (3, 4) on a target of (2, 2) gives (1.5, 2). The
  // uniform types use the factor of one axis for all, so a wanted width of 3 gives 1.5 throughout.
  // Only those are subject to `sizeType`.
  if (scaleType == ScaleType::FixedSize) return scale / size;
  // The wanted size, not the factor that would give it, is weighed against the unscaled size.
  return Valid(size[axis], scale[axis]) ? std::optional(Vec3(scale[axis] / size[axis])) : std::nullopt;
}

void ScaleModule::Play(const Run& run) {
  // `Start` would do this too, but it isn't reached without an end scale, and the old scaling has
  // to stop in that case as well.
  _tween.Kill();
  scale.z = 1;
  const std::optional<Vec3> end = run.forward ? ExecutedScale(*run.target) : origin;
  // The start is still announced, though no tween runs and the scale stays as it is.
  if (!end) return Begin(run);
  // The tween is told only where to end, so a resumed run first puts the target back at its
  // beginning; `Start` then seeks along the way from there.
  if (savedProgress != 0) run.target->SetLocalScale(run.forward ? origin : scale);
  Start(Tweens::Scale(*run.target, *end, run.property.duration), run);
}

void ActionModuleTransform::Describe(TypeBuilder<ActionModuleTransform>& type) {
  type.Base<ActionModule>()
      .Field("doPosition", &ActionModuleTransform::doPosition)
      .Field("position", &ActionModuleTransform::position)
      .Field("doRotation", &ActionModuleTransform::doRotation)
      .Field("rotation", &ActionModuleTransform::rotation)
      .Field("doScale", &ActionModuleTransform::doScale)
      .Field("scale", &ActionModuleTransform::scale);
}

// The order matters to `Play`, where the first enabled part speaks for all. The pointers lead into
// this module and are good only as long as it lives.
std::array<std::pair<bool, ActionModule*>, 3> ActionModuleTransform::Parts() {
  return {{{doPosition, &position}, {doRotation, &rotation}, {doScale, &scale}}};
}

void ActionModuleTransform::Play(const Run& run) {
  bool anyRuns = false;
  for (const auto& [enabled, part] : Parts()) {
    if (!enabled) continue;
    // Afresh each time: a copy of this module starts without subscriptions.
    part->OnExecuteEnd.UnsubscribeAll(this);
    part->OnRevertEnd.UnsubscribeAll(this);
    // The end of a part becomes the end of the whole.
    part->OnExecuteEnd.Subscribe(this, &ActionModule::ExecuteEnd);
    part->OnRevertEnd.Subscribe(this, &ActionModule::RevertEnd);
    part->debugGO = debugGO;
    // False for the first enabled part and true for those after it, which silences them. With
    // position and scale on, only position reports, so the whole ends once and not twice. The
    // parts get the same timing, so one can stand for the others.
    part->subModule = std::exchange(anyRuns, true);
    if (run.forward)
      part->Execute(run.target, run.property);
    else
      part->Revert(run.target, run.property);
  }
  // With no part enabled the run still begins, but nothing is there to end it.
  if (!anyRuns) Warn("No transform action selected on " + run.target->Name() + "!");
  Begin(run);
}

// The parts need no halt of their own, because the base version kills every tween of the target,
// theirs included. `finish` isn't passed on. Parts that are switched off are cleared as well,
// since they may have been on when their run started.
void ActionModuleTransform::Halt(bool) {
  // The parts forget their runs too: a halted one must stay halted when the room is loaded again.
  for (const auto& [enabled, part] : Parts()) part->_run.reset();
  ActionModule::Halt(false);
}

void ActionModuleTransform::InitSaveLoad() {
  ActionModule::InitSaveLoad();
  // Takes in the disabled parts, which may be switched on later.
  for (const auto& [enabled, part] : Parts()) part->InitSaveLoad();
}

void ActionModuleTransform::UninitSaveLoad() {
  ActionModule::UninitSaveLoad();
  for (const auto& [enabled, part] : Parts()) part->UninitSaveLoad();
}

void CurvesModule::Curves::Describe(TypeBuilder<Curves>& type) {
  type.Field("curveX", &Curves::curveX).Field("curveY", &Curves::curveY);
}

void CurvesModule::Module::Describe(TypeBuilder<Module>& type) {
  type.Field("enabled", &Module::enabled)
      .Field("type", &Module::type)
      .Field("separateSets", &Module::separateSets)
      .Field("rotateMode", &Module::rotateMode)
      .Field("value", &Module::value)
      .Field("origin", &Module::origin)
      .Field("curveExecute", &Module::curveExecute)
      .Field("curveRevert", &Module::curveRevert)
      .Field("savedProgress", &Module::savedProgress);
}

void CurvesModule::Describe(TypeBuilder<CurvesModule>& type) {
  type.Base<ActionModule>().Field("modules", &CurvesModule::modules);
}

// `Begin` comes first here, unlike in the other modules, because `PlayAll` asks `Target()` for the
// transform instead of getting it from `run`.
void CurvesModule::Play(const Run& run) {
  Begin(run);
  _property = run.property;
  PlayAll(run.forward);
}

void CurvesModule::PlayAll(bool on) {
  for (Module& module : modules) {
    if (!module.enabled) continue;
    PlayOne(module, on, module.rotateMode);
    // Slot 1 is the one that each animation type fills, so it can stand for the whole movement.
    // Only the first entry of the list ends the run; a hook on each would announce several ends.
    if (&module == &modules.front()) EndWith(module.tweeners[1], {Target(), _property, on});
  }
}

void CurvesModule::PlayOne(Module& module, bool on, RotateMode rotateMode) {
  using enum AnimationType;
  if (!Target()) return;
  Transform& target = *Target();
  // Empties both slots, as the types with a single tween fill only slot 1 and would leave an old
  // one in slot 0.
  for (Tween& tween : module.tweeners) std::exchange(tween, {}).Kill();
  const bool scales = module.type == UniformScale || module.type == FreeScale;
  // Scales rest at 1 and ignore `origin`. A value of 2 thus grows from 1 to 2 on execute and
  // shrinks from 2 to 1 on revert.
  const Vec2 rest = scales ? Vec2(1) : module.origin;
  const Vec2 start = on ? rest : module.value, end = on ? module.value : rest;
  // A resumed movement is first set to its start, because the tweens are given only an end, and is
  // then moved on to the saved time further down.
  const bool resumes = module.savedProgress != 0;
  const float seconds = _property.duration;

  switch (module.type) {
    case Position:
      if (resumes) target.SetPosition(ToVec3(start));
      module.tweeners = {Tweens::MoveX(target, end.x, seconds), Tweens::MoveY(target, end.y, seconds)};
      break;
    case LocalPosition:
      if (resumes) target.SetLocalPosition(ToVec3(start));
      module.tweeners = {Tweens::LocalMoveX(target, end.x, seconds), Tweens::LocalMoveY(target, end.y, seconds)};
      break;
    case Rotation:
      // Start and end are both negated, so a value of 30 stands for the angle -30 in either
      // direction.
      if (resumes) target.SetAngle(-start.x);
      module.tweeners[1] = Tweens::Rotate(target, {0, 0, -end.x}, seconds, rotateMode);
      break;
    case LocalRotation:
      if (resumes) target.SetLocalAngle(-start.x);
      module.tweeners[1] = Tweens::LocalRotate(target, {0, 0, -end.x}, seconds, rotateMode);
      break;
    case UniformScale:
      if (resumes) target.SetLocalScale(start.x);
      module.tweeners[1] = Tweens::Scale(target, end.x, seconds);
      break;
    case FreeScale:
      if (resumes) target.SetLocalScale(ToVec3(start, 1));
      module.tweeners = {Tweens::ScaleX(target, end.x, seconds), Tweens::ScaleY(target, end.y, seconds)};
      break;
  }

  // The revert curves count only with `separateSets`; otherwise both directions use the execute
  // ones.
  const Curves& curves = !on && module.separateSets ? module.curveRevert : module.curveExecute;
  module.tweeners[0].SetEase(curves.curveX);
  // A movement that goes by x alone has its tween in slot 1, which must then take the x curve.
  module.tweeners[1].SetEase(module.UseOnlyX() ? curves.curveX : curves.curveY);
  for (const Tween& tween : module.tweeners) {
    // The first movement played after a `Halt` goes on without waiting for the delay again.
    tween.SetDelay(wasPaused ? 0 : on ? _property.inDelay : _property.outDelay);
    if (resumes) tween.Seek(module.savedProgress);
  }
  // Used up, so that the next run starts from where the target stands.
  module.savedProgress = 0;
  wasPaused = false;
}

void CurvesModule::Halt(bool finish) {
  wasPaused = true;
  ActionModule::Halt(finish);
}

void CurvesModule::BeforeSave() {
  ActionModule::BeforeSave();
  // Reads slot 1, which is filled whatever the type. Anything but 0 makes the next `PlayOne`
  // resume.
  for (Module& module : modules) module.savedProgress = module.tweeners[1].Elapsed();
}

void WobbleModule::Describe(TypeBuilder<WobbleModule>& type) {
  type.Base<ActionModule>()
      .Field("loop", &WobbleModule::loop)
      .Field("strength", &WobbleModule::strength)
      .Field("vibrato", &WobbleModule::vibrato)
      .Field("origin", &WobbleModule::origin)
      .Field("revertSpeed", &WobbleModule::revertSpeed);
}

// Forward shakes or punches the target for the run's duration. Back moves it to `origin` at
// `revertSpeed`, without using the run's duration or delay.
void WobbleModule::Play(const Run& run) {
  Transform& target = *run.target;
  _tween.Kill();
  if (run.forward) {
    // A rotation turns about z only and takes just the x of `strength`: (15, 4) becomes (0, 0,
    // 15).
    const Vec3 amount = _part == Part::rotation ? Vec3(0, 0, strength.x) : ToVec3(strength);
    // An endless loop never completes, so such a run has no end of its own and lasts until a
    // revert or a halt.
    _tween = Wobble(target, amount, run.property.duration).SetDelay(run.Delay()).SetLoops(loop ? Tween::Forever : 1);
  } else if (revertSpeed != 0) {
    _tween = _part == Part::position ? Tweens::Move(target, origin, revertSpeed)
             : _part == Part::scale  ? Tweens::Scale(target, origin, revertSpeed)
                                     : Tweens::Rotate(target, origin, revertSpeed);
    // Makes the number passed as seconds count as units per second: at a speed of 3, a distance of
    // 6 takes 2 seconds.
    _tween.SpeedBased();
  } else {
    // A speed of 0 would never arrive, so no tween is made and the target stays where it is.
    Warn(TypeName() + " revert speed can not be 0! Please set an appropiate value.");
  }
  EndWith(_tween, run);
  Begin(run);
}

// The part is a field of the base, but is described here under the punch's own name, as the shake
// does under its own.
void ActionModulePunch::Describe(TypeBuilder<ActionModulePunch>& type) {
  type.Base<WobbleModule>()
      .Field("punchType", &ActionModulePunch::_part)
      .Field("elasticity", &ActionModulePunch::elasticity);
}

Tween ActionModulePunch::Wobble(Transform& target, Vec3 amount, float seconds) const {
  // The three functions take the same arguments, so the part only has to pick one of them.
  const auto punch = _part == Part::position ? Tweens::PunchPosition
                     : _part == Part::scale  ? Tweens::PunchScale
                                             : Tweens::PunchRotation;
  return punch(target, amount, seconds, vibrato, elasticity);
}

void ActionModuleShake::Describe(TypeBuilder<ActionModuleShake>& type) {
  type.Base<WobbleModule>()
      .Field("shakeType", &ActionModuleShake::_part)
      .Field("randomness", &ActionModuleShake::randomness)
      .Field("fadeOut", &ActionModuleShake::fadeOut);
}

// Returns the bare tween, as the punch does; `Play` adds the delay and the loops.
Tween ActionModuleShake::Wobble(Transform& target, Vec3 amount, float seconds) const {
  const auto shake = _part == Part::position ? Tweens::ShakePosition
                     : _part == Part::scale  ? Tweens::ShakeScale
                                             : Tweens::ShakeRotation;
  return shake(target, amount, seconds, vibrato, randomness, fadeOut);
}

}  // namespace Framework::ActionModules
