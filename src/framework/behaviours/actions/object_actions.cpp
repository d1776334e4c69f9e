/*
 * Acts on scene objects: activation, sprites, particles and rigid bodies. Types built on
 * InstantAction, such as the sprite swap, supply the change, and the base frames it with start and
 * end events and calls AfterCommand last. The object swap and the particle control pass commands
 * to a module; the particle control can also schedule a follow-up command for an effect that does
 * not loop. The physics action looks up its body through Init before it pushes.
 */
#include "framework/behaviours/actions/object_actions.h"

namespace Framework::Actions {

using namespace Engine;
using Particles = ActionParticleSystemControl;
using Push = ActionPhysics2D::Module;

REGISTER_TYPE(ActionGameObjectActivator, "Framework.Actions.ActionGameObjectActivator");
REGISTER_TYPE(ActionSpriteSwap, "Framework.Actions.ActionSpriteSwap");
REGISTER_TYPE(ActionGameObjectSwap, "Framework.Actions.ActionGameObjectSwap");
REGISTER_TYPE(Particles, "Framework.Actions.ActionParticleSystemControl");
REGISTER_TYPE(ActionPhysics2D, "Framework.Actions.ActionPhysics2D");
REGISTER_TYPE(Push, "Framework.Actions.ActionPhysics2D+Module");
REGISTER_ENUM(Push::Type, "Framework.Actions.ActionPhysics2D+Module+Type", AddForce, AddTorque, AddVelocity,
              SetVelocity);

namespace {

void Announce(const Event<>& forCode, const FrameworkEvent<>& wired) {
  forCode.Raise();
  wired.Invoke();
}

}  // namespace

void InstantAction::Describe(TypeBuilder<InstantAction>& type) {
  type.Base<ActionBase>()
      .Field("OnExecuteStart", &InstantAction::OnExecuteStart)
      .Field("OnExecuteEnd", &InstantAction::OnExecuteEnd)
      .Field("OnRevertStart", &InstantAction::OnRevertStart)
      .Field("OnRevertEnd", &InstantAction::OnRevertEnd)
      .Field("OnToggleStart", &InstantAction::OnToggleStart)
      .Field("OnToggleEnd", &InstantAction::OnToggleEnd)
      .Method("Toggle", &InstantAction::Toggle);
}

void InstantAction::Run(bool on) {
  if (!Enabled() || !IsReady()) return;
  // Start listeners see the old state, as SetIsOn follows Show; end listeners see the new one.
  // When IsReady fails, no event is raised at all.
  on ? Announce(ExecuteStart, OnExecuteStart) : Announce(RevertStart, OnRevertStart);
  Show(on);
  SetIsOn(on);
  on ? Announce(ExecuteEnd, OnExecuteEnd) : Announce(RevertEnd, OnRevertEnd);
  AfterCommand();
}

void InstantAction::Toggle() {
  if (!Enabled()) return;
  Announce(ToggleStart, OnToggleStart);
  Flip();
  Announce(ToggleEnd, OnToggleEnd);
  AfterCommand();
}

void ActionGameObjectActivator::Show(bool on) {
  if (target) target->GetGameObject().SetActive(!on);
}

// An active object gives Show(true), which deactivates it; an inactive one gives Show(false),
// which activates it. Without a target Show does nothing.
void ActionGameObjectActivator::Flip() { Show(target && target->GetGameObject().ActiveSelf()); }

void ActionSpriteSwap::Describe(TypeBuilder<ActionSpriteSwap>& type) {
  type.Base<InstantAction>()
      .Field("original", &ActionSpriteSwap::original)
      .Field("swap", &ActionSpriteSwap::swap)
      .Field("updateColliders", &ActionSpriteSwap::updateColliders)
      .Field("updateOnStart", &ActionSpriteSwap::updateOnStart);
}

void ActionSpriteSwap::OnFirstFrame() {
  if (!IsReady()) {
    Log::Warning("{} does not have a <b>SpriteRenderer</b> to swap sprites for <b>{}</b>", GetType().Name(), Name());
  } else if (updateOnStart) {
    ApplyState();
  }
}

bool ActionSpriteSwap::IsReady() {
  // Searched for again on each call until found, so a target assigned late still works. Once
  // found, the renderer is kept even if target changes.
  if (!_spriteRenderer && target) _spriteRenderer = target->GetComponent<Sprite>();
  return _spriteRenderer != nullptr;
}

void ActionSpriteSwap::Show(bool on) {
  if (_spriteRenderer) _spriteRenderer->SetPicture(on ? swap : original);
}

void ActionSpriteSwap::AfterCommand() {
  if (updateColliders) UpdateDraggableColliders();
}

void ActionGameObjectSwap::Describe(TypeBuilder<ActionGameObjectSwap>& type) {
  type.Base<ActionBase>()
      .Field("actionModule", &ActionGameObjectSwap::actionModule)
      .Field("updateColliders", &ActionGameObjectSwap::updateColliders)
      .Field("updateOnStart", &ActionGameObjectSwap::updateOnStart)
      .Method("Toggle", &ActionGameObjectSwap::Toggle)
      .Method("UpdateDraggableColliders", [](ActionGameObjectSwap& self) { self.UpdateDraggableColliders(); });
}

void ActionGameObjectSwap::OnFirstFrame() {
  if (updateOnStart) ApplyState();
}

void ActionGameObjectSwap::Run(bool on) {
  if (!Enabled()) return;
  on ? actionModule.Execute() : actionModule.Revert();
  SetIsOn(on);
  if (updateColliders) UpdateDraggableColliders();
}

void ActionGameObjectSwap::Toggle() {
  if (!Enabled()) return;
  actionModule.Toggle();
  if (updateColliders) UpdateDraggableColliders();
}

void Particles::Describe(TypeBuilder<Particles>& type) {
  type.Base<ActionBase>()
      .Field("control", &Particles::control)
      .Field("property", &Particles::property)
      .Method("Halt", &Particles::Halt)
      .Method("Clear", &Particles::Clear)
      .Method("ScheduleRevert", &Particles::ScheduleRevert)
      .Method("ScheduleExecute", &Particles::ScheduleExecute);
}

void Particles::OnFirstFrame() {
  control.debugGO = GetGameObject();
  const bool wasSilent = std::exchange(control.subModule, true);
  control.Init(target);
  // A command accepted before the first frame wins: applying the stored state now could override
  // it.
  if (!executeOrRevertCalled) ApplyState();
  control.subModule = wasSilent;
}

bool Particles::Accept() {
  if (!Enabled()) return false;
  executeOrRevertCalled = true;
  return control.IsUsable();
}

void Particles::Execute() {
  if (!Accept()) return;
  control.Execute(target, property);
  // A one-shot effect ends by itself and so is not recorded as on; a looping one is.
  SetIsOn(control.HasLoop());
  ScheduleRevert();
}

void Particles::Revert() {
  if (!Accept()) return;
  control.Revert(target, property);
  SetIsOn(false);
  ScheduleExecute();
}

void Particles::Halt() {
  if (Enabled() && control.IsUsable()) control.Halt();
}

void Particles::Schedule(std::string_view command, bool inversed) {
  // Comes first, so a follow-up left from an earlier command cannot cut into the new run, even
  // when none is scheduled below.
  CancelAllCalls();
  const auto system = control.GetParticleSystem();
  // With inversed false the system must be playing, with true it must not be, and the control's
  // own setting must match. A non-looping system with a duration of 2 then gets the command with a
  // delay of 2.
  if (control.inversed == inversed && system && system->IsPlaying() != inversed && !system->loop) {
    CallLater(command, system->duration);
  }
}

void Push::Describe(TypeBuilder<Push>& builder) {
  builder.Field("type", &Push::type)
      .Field("enabled", &Push::enabled)
      .Field("mode", &Push::mode)
      .Field("value1", &Push::value1)
      .Field("value2", &Push::value2)
      .Field("randomXDirection", &Push::randomXDirection)
      .Field("randomYDirection", &Push::randomYDirection)
      .Field("events", &Push::events);
}

void ActionPhysics2D::Describe(TypeBuilder<ActionPhysics2D>& type) {
  type.Base<ActionBase>()
      .Field("modules", &ActionPhysics2D::modules)
      .Method("ExecuteModule", &ActionPhysics2D::ExecuteModule)
      .Method("Init", &ActionPhysics2D::Init);
}

void ActionPhysics2D::Init() {
  if (!target) target = GetTransform();
  // A body on the target itself is kept until target changes; one found on a child is searched for
  // anew each time, because its transform differs from target.
  if (!_body || &_body->GetTransform() != target.Get()) _body = target->GetComponentInChildren<Rigidbody>();
  if (_body) return;
  Log::Error("No Rigidbody2D found on {} on on its children.", target->Name());
  SetEnabled(false);
}

void ActionPhysics2D::Execute() {
  Init();
  // Enabled is asked before each module, because Init or a module's events may disable the action
  // midway.
  for (int index = 0; Enabled() && index < std::ssize(modules); ++index) ExecuteModule(index);
}

void ActionPhysics2D::Revert() { Log::Warning("Revert doesn't do anything in ActionPhysics2D"); }

void ActionPhysics2D::ExecuteModule(int index) {
  Init();
  // Asked after Init, which disables the action when there is no body; the lines below use _body
  // without a test.
  if (!Enabled() || index < 0 || index >= std::ssize(modules) || !modules[index].enabled) return;
  const Push& push = modules[index];
  Vec2 value{Random::Range(push.value1.x, push.value2.x), Random::Range(push.value1.y, push.value2.y)};
  // With value1 at {1, 5} and value2 at {3, 5}, x lies between 1 and 3 and y is 5. The flip then
  // puts x between -3 and -1 in about half the calls.
  if (push.randomXDirection && Random::Value() < 0.5f) value.x = -value.x;
  if (push.randomYDirection && Random::Value() < 0.5f) value.y = -value.y;
  // A kinematic body does not respond to forces or torque.
  _body->SetIsKinematic(false);
  switch (push.type) {
    case Push::Type::AddForce: _body->AddForce(value, push.mode); break;
    case Push::Type::AddTorque: _body->AddTorque(value.x, push.mode); break;
    case Push::Type::AddVelocity: _body->SetVelocity(_body->Velocity() + value); break;
    case Push::Type::SetVelocity: _body->SetVelocity(value); break;
  }
  push.events.Invoke();
}

}  // namespace Framework::Actions
