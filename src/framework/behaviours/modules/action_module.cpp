/*
 * Gives actions that animate a target their common course: forwards with `Execute`, back with
 * `Revert`. Both pack the target, the timing and the direction into a `Run` for `Play`. `Begin`
 * notes the run and its start time and raises the start events; `EndWith` ties the tween's
 * completion to the matching end method, and `AnnounceEnd` clears the run and raises the end
 * events. `_run` stands for a run under way, and progress, saving and the replay after a room load
 * all go by it.
 */
#include "framework/behaviours/modules/action_module.h"

#include "framework/rooms/room_manager.h"

namespace Framework::ActionModules {

using Core::Managers::FindManager;
using Core::Managers::RoomManager;
using Engine::Ref;
using Engine::Transform;

REGISTER_TYPE(ActionBasicProperty, "Framework.ActionModules.ActionBasicProperty");
REGISTER_ENUM(ActionBasicProperty::EaseType, "Framework.ActionModules.ActionBasicProperty+EaseType", EaseInOut, EaseIn,
              EaseOut, BackInOut, BackIn, BackOut, ElasticInOut, ElasticIn, ElasticOut, BounceInOut, BounceIn,
              BounceOut, Linear);
REGISTER_TYPE(ActionModule, "Framework.ActionModules.ActionModule");
REGISTER_ENUM(ActionModule::PosRotType, "Framework.ActionModules.ActionModule+PosRotType", Local, World);
REGISTER_ENUM(ActionModule::AnimateType, "Framework.ActionModules.ActionModule+AnimateType", Simple, AccumulativeOffset,
              Shifting, ChangeBy);
REGISTER_ENUM(ActionModule::ScaleType, "Framework.ActionModules.ActionModule+ScaleType", UniformScale, FreeScale,
              UniformWidthSize, UniformHeightSize, DynamicSize, FixedSize);
REGISTER_ENUM(ActionModule::SizingType, "Framework.ActionModules.ActionModule+SizingType", ShrinkAndStretch, ShrinkOnly,
              StretchOnly);
REGISTER_ENUM(ActionModule::DynamicType, "Framework.ActionModules.ActionModule+DynamicType", ShrinkOnly, StretchOnly);

void ActionBasicProperty::Describe(Engine::TypeBuilder<ActionBasicProperty>& type) {
  type.Field("duration", &ActionBasicProperty::duration)
      .Field("inDelay", &ActionBasicProperty::inDelay)
      .Field("inEase", &ActionBasicProperty::inEase)
      .Field("outDelay", &ActionBasicProperty::outDelay)
      .Field("outEase", &ActionBasicProperty::outEase);
}

// A negative `outDelay` means the same as `inDelay`: with an `inDelay` of 0.5, -1 gives 0.5 both
// ways, while 0 gives no delay on the way back.
ActionBasicProperty ActionBasicProperty::Of(float duration, float inDelay, float outDelay) {
  return {.duration = duration, .inDelay = inDelay, .outDelay = outDelay < 0 ? inDelay : outDelay};
}

Engine::Ease ActionBasicProperty::GetEase(EaseType type) {
  using Engine::Ease;
  switch (type) {
    case EaseType::EaseInOut: return Ease::InOutCirc;
    case EaseType::EaseIn: return Ease::InCirc;
    case EaseType::EaseOut: return Ease::OutCirc;
    case EaseType::BackInOut: return Ease::InOutBack;
    case EaseType::BackIn: return Ease::InBack;
    case EaseType::BackOut: return Ease::OutBack;
    case EaseType::ElasticInOut: return Ease::InOutElastic;
    case EaseType::ElasticIn: return Ease::InElastic;
    case EaseType::ElasticOut: return Ease::OutElastic;
    case EaseType::BounceInOut: return Ease::InOutBounce;
    case EaseType::BounceIn: return Ease::InBounce;
    case EaseType::BounceOut: return Ease::OutBounce;
    default: return Ease::Linear;
  }
}

// Takes up to `cut` off the value and returns what is still to be cut. A value of 0.3 with a cut
// of 0.5 becomes 0 and returns 0.2; a value of 0.5 with a cut of 0.2 becomes 0.3 and returns 0.
// Neither should be negative.
float ActionBasicProperty::Cut(float& value, float cut) {
  const float taken = std::min(value, cut);
  value -= taken;
  return cut - taken;
}

void ActionModule::Describe(Engine::TypeBuilder<ActionModule>& type) {
  type.Field("SendActionTarget", &ActionModule::SendActionTarget)
      .Field("ExecuteStarted", &ActionModule::ExecuteStarted)
      .Field("ExecuteEnded", &ActionModule::ExecuteEnded)
      .Field("RevertStarted", &ActionModule::RevertStarted)
      .Field("RevertEnded", &ActionModule::RevertEnded)
      .Field("Halted", &ActionModule::Halted)
      .Property("tweenProgress", &ActionModule::tweenProgress);
}

Engine::Tween ActionModule::Run::Timed(Engine::Tween tween) const {
  return tween.SetDelay(Delay()).SetEase(forward ? property.GetInEase() : property.GetOutEase());
}

void ActionModule::Execute(Ref<Transform> target, const ActionBasicProperty& property) {
  // Stored before the test, so an `Execute` with null also clears the target that a later `Revert`
  // without one would fall back on.
  lastTarget = target;
  if (!target) {
    return Warn(TypeName() +
                " null target parameter received at Execute. Make sure the target property of the component is set "
                "before calling method!");
  }
  _target = target;
  Play({target, property, true});
}

void ActionModule::Revert(Ref<Transform> target, const ActionBasicProperty& property) {
  if (!target) target = lastTarget;
  if (!target) {
    return Warn(TypeName() +
                " null target parameter received at Revert. Make sure the target property of the component is set "
                "before calling method!");
  }
  _target = target;
  Play({target, property, false});
}

void ActionModule::Execute(Ref<Transform> target, float duration, float inDelay) {
  Execute(target, ActionBasicProperty::Of(duration, inDelay));
}

// The 0 is the `inDelay`, so a negative `outDelay` comes out as no delay.
void ActionModule::Revert(Ref<Transform> target, float duration, float outDelay) {
  Revert(target, ActionBasicProperty::Of(duration, 0, outDelay));
}

void ActionModule::Begin(const Run& run) {
  _run = run;
  tweenStartTime = Engine::Time::Now();
  // `noEventsNextRound` is only read here and stays set, so that `AnnounceEnd` silences the end of
  // the same run as well.
  if (subModule || noEventsNextRound) return;
  SendActionTarget.Invoke(lastTarget);
  (run.forward ? OnExecuteStart : OnRevertStart).Raise();
  (run.forward ? ExecuteStarted : RevertStarted).Invoke();
}

Engine::Tween ActionModule::EndWith(Engine::Tween tween, const Run& run) {
  return tween.OnComplete(this, run.forward ? &ActionModule::ExecuteEnd : &ActionModule::RevertEnd);
}

void ActionModule::AnnounceEnd(const Engine::Event<>& forCode, const FrameworkEvent<>& wired) {
  // Cleared before the events, so that a listener can start the next run without having it wiped
  // here.
  _run.reset();
  // The flag is taken first, so it is cleared for a submodule too.
  if (std::exchange(noEventsNextRound, false) || subModule) return;
  SendActionTarget.Invoke(lastTarget);
  forCode.Raise();
  wired.Invoke();
}

void ActionModule::Halt(bool finish) {
  Engine::Tweens::Kill(_target, finish);
  DispatchHaltEvent();
}

// Raised even if nothing was running and, unlike the start and the end, for submodules and silent
// rounds too.
void ActionModule::DispatchHaltEvent() {
  // Or the next room switch would bring it back to life.
  _run.reset();
  OnHalted.Raise();
  Halted.Invoke();
}

// -1 when nothing runs. Half a second after `Begin`, a total of 2 seconds gives 0.25.
float ActionModule::tweenProgress() const {
  return _run ? Engine::InverseLerp(0, _run->property.totalDuration(), Engine::Time::Now() - tweenStartTime) : -1;
}

void ActionModule::InitSaveLoad() {
  if (const auto rooms = FindManager<RoomManager>()) {
    rooms->OnRoomBeforeSave.Subscribe(this, &ActionModule::BeforeSave);
    rooms->RoomLoaded.Subscribe(this, &ActionModule::AfterLoad);
  }
}

void ActionModule::UninitSaveLoad() {
  if (const auto rooms = FindManager<RoomManager>()) {
    rooms->OnRoomBeforeSave.UnsubscribeAll(this);
    rooms->RoomLoaded.UnsubscribeAll(this);
  }
}

void ActionModule::BeforeSave() {
  if (_run) tweenSavedTime = Engine::Time::Now() - tweenStartTime;
}

// Plays an interrupted run again with the same target, timing and direction. One that was saved in
// the very instant it began has a saved time of 0 and is left out.
void ActionModule::AfterLoad() {
  if (!_run || tweenSavedTime <= 0 || !_run->target) return;
  // A copy, because `Begin` and `AnnounceEnd` write `_run`, and a reference into it could change
  // while `Play` still uses it.
  const Run interrupted = *_run;
  Play(interrupted);
}

// Looks up the type of the actual object, so a warning names the derived module; an unregistered
// one goes by the name of `ActionModule`.
std::string ActionModule::TypeName() const {
  const Engine::Type* type = Engine::Type::Find(typeid(*this));
  return (type ? *type : Engine::TypeOf<ActionModule>()).Name();
}

void ActionModule::Warn(std::string_view message) const {
  Engine::Log::Warning("{}{}", message, debugGO ? " (" + debugGO->Path() + ")" : "");
}

}  // namespace Framework::ActionModules
