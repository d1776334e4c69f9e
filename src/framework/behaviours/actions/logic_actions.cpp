/*
 * Lets content decide, signal and calculate. ActionConditions walks its modules in order, raises
 * the events of those whose conditions pass and writes the match into the target of another
 * component. ActionReaction asks the reactions at or below a transform whether they accept a key;
 * those that do start a delayed routine, and the sender raises its own events once all have been
 * asked. ActionMath keeps its operands and last result between calls, so the values must be set
 * before Execute and the result read after it.
 */
#include "framework/behaviours/actions/logic_actions.h"

#include "engine/core/random.h"
#include "framework/behaviours/conditions/text_match.h"
#include "framework/rooms/room_manager.h"
#include "framework/utility/scene/transform_extensions.h"

namespace Framework::Actions {

using namespace Engine;

REGISTER_TYPE(ActionConditions, "Framework.Actions.ActionConditions");
REGISTER_TYPE(ActionConditions::Module, "Framework.Actions.ActionConditions+Module");
REGISTER_ENUM(ActionConditions::ModuleType, "Framework.Actions.ActionConditions+ModuleType", Execute, Revert,
              ExecuteAndRevert);
REGISTER_ENUM(ActionConditions::SourceType, "Framework.Actions.ActionConditions+SourceType", None, Self, General,
              Custom);
REGISTER_TYPE(ActionReaction, "Framework.Actions.ActionReaction");
REGISTER_TYPE(ActionReaction::Module, "Framework.Actions.ActionReaction+Module");
REGISTER_TYPE(ActionMath, "Framework.Actions.ActionMath");
REGISTER_ENUM(ActionMath::MathOperation, "Framework.Actions.ActionMath+MathOperation", Add, Substract, Multiply, Divide,
              Mod);
REGISTER_ENUM(ActionMath::ResultRounding, "Framework.Actions.ActionMath+ResultRounding", None, Floor, Ceil);

void ActionConditions::Module::Describe(TypeBuilder<Module>& builder) {
  builder.Field("enabled", &Module::enabled)
      .Field("type", &Module::type)
      .Field("sourceType", &Module::sourceType)
      .Field("executeEvents", &Module::executeEvents)
      .Field("revertEvents", &Module::revertEvents)
      .Field("source", &Module::source)
      .Field("block", &Module::block)
      .Field("component", &Module::component);
}

// The flag turns one body into two functions, registered as the overloads of Execute and Revert
// that take a component. A null component leaves target as it was. Otherwise target stays set
// after the run, and a later plain Execute uses it too.
template <bool On>
void ActionConditions::RunOn(Ref<Component> component) {
  if (!component) return Log::Error("There is nothing to check the conditions of {} on", GetGameObject().Path());
  target = component->GetTransform();
  Run(On);
}

void ActionConditions::Describe(TypeBuilder<ActionConditions>& type) {
  type.Base<ActionBase>()
      .Field("source", &ActionConditions::source)
      .Field("result", &ActionConditions::result)
      .Field("modules", &ActionConditions::modules)
      .Method("Execute", &ActionConditions::Execute)
      .Method("Revert", &ActionConditions::Revert)
      .Method("Execute", &ActionConditions::RunOn<true>)
      .Method("Revert", &ActionConditions::RunOn<false>)
      .Method("ModuleSetActive", &ActionConditions::ModuleSetActive)
      .Method("ModuleToggleActive", &ActionConditions::ModuleToggleActive)
      .Method("ModuleExclusiveActive", &ActionConditions::ModuleExclusiveActive)
      .Method("ModuleSetActiveAll", &ActionConditions::ModuleSetActiveAll);
}

void ActionConditions::OnFirstFrame() {
  if (const auto rooms = Core::Managers::FindManager<Core::Managers::RoomManager>()) {
    rooms->OnRoomBeforeSave.Subscribe(this, &ActionConditions::RoomManager_OnRoomBeforeSave);
  }
}

void ActionConditions::Run(bool on) {
  for (const Module& module : modules) {
    // A module typed Execute is passed over on Revert and one typed Revert on Execute;
    // ExecuteAndRevert equals neither and takes part in both.
    if (!module.enabled || module.type == (on ? ModuleType::Revert : ModuleType::Execute)) continue;
    if (!module.block.Check(GetSource(module), target ? &target->GetGameObject() : nullptr, result)) continue;
    (on ? module.executeEvents : module.revertEvents).Invoke(target);
    // The modules share result, so it is handed on here, before the next check can change it.
    if (module.component) SetComponentTarget(*module.component, result);
  }
  SetIsOn(on);
}

Ref<GameObject> ActionConditions::GetSource(const Module& module) const {
  switch (module.sourceType) {
    case SourceType::Self: return GetGameObject();
    case SourceType::General: return source;
    case SourceType::Custom: return module.source;
    default: return nullptr;
  }
}

// Writes through reflection, so the component's class need not be known here. The field's type
// must be exactly a Ref to Transform, or nothing is written. The field is located from the start
// of the complete object, which the dynamic_cast to void* gives, since the Component part may lie
// at another address.
void ActionConditions::SetComponentTarget(Component& component, Ref<Transform> value) const {
  const Type& type = component.GetType();
  const Field* field = type.FindField("target");
  if (!field) {
    Log::Error("{} has no field with the name target on <b>{}</b>", type.Name(), Name());
  } else if (field->type != &TypeOf<Ref<Transform>>()) {
    Log::Error("{}.targetcould not be set to {} on <b>{}</b>", type.Name(), value ? value->Name() : "", Name());
  } else {
    *static_cast<Ref<Transform>*>(field->In(dynamic_cast<void*>(&component))) = value;
  }
}

// Clears the target of each module's component, enabled or not, so a target that this action never
// wrote is lost as well.
void ActionConditions::RoomManager_OnRoomBeforeSave() {
  result = target = nullptr;
  for (const Module& module : modules) {
    if (!module.component) continue;
    SetComponentTarget(*module.component, nullptr);
    if (dynamic_cast<ActionBase*>(module.component.Get())) Log::Info("Set null to {}", module.component->Name());
  }
}

void ActionConditions::ModuleSetActive(int index, bool active) {
  if (index >= 0 && index < std::ssize(modules)) modules[index].enabled = active;
}

// A bad index returns before the loop, so it switches nothing off. With three modules, index 1
// enables the second and disables the other two, while index 3 changes nothing.
void ActionConditions::ModuleExclusiveActive(int index) {
  if (index < 0 || index >= std::ssize(modules)) return;
  for (Module& module : modules) module.enabled = &module == &modules[index];
}

void ActionConditions::ModuleSetActiveAll(bool active) {
  for (Module& module : modules) module.enabled = !active;
}

void ActionReaction::Module::Describe(TypeBuilder<Module>& type) {
  type.Field("enabled", &Module::enabled)
      .Field("key", &Module::key)
      .Field("delay", &Module::delay)
      .Field("conditions", &Module::conditions)
      .Field("events", &Module::events);
}

void ActionReaction::Describe(TypeBuilder<ActionReaction>& type) {
  type.Base<ActionBase>()
      .Field("senders", &ActionReaction::senders)
      .Field("receivers", &ActionReaction::receivers)
      .Method("SendReaction", &ActionReaction::SendReaction)
      .Method("SendReaction",
              [](ActionReaction& self, Ref<GameObject> to, const std::string& key, bool strict, int /*nthParent*/) {
                if (to) self.SendReaction(to->GetTransform(), key, strict, 0);
              })
      .Method("ReceiveReaction", &ActionReaction::ReceiveReaction);
}

void ActionReaction::SendReaction(Ref<Transform> to, const std::string& key, bool strictKeyCheck, int nthParent) {
  if (to && nthParent > 0) to = TransformExtensions::GetNthParent(*to, nthParent);
  if (!IsActiveAndEnabled() || !to) return;
  std::vector<Ref<ActionReaction>> answered;
  // Nothing excludes this reaction itself, which can answer its own key if it lies at or below the
  // transform.
  for (const Ref<ActionReaction>& other : to->GetComponentsInChildren<ActionReaction>()) {
    if (other->ReceiveReaction(GetTransform(), key, strictKeyCheck)) answered.push_back(other);
  }
  for (const Module& sender : senders) {
    // Senders need the exact key, whereas ReceiveReaction looks for it inside the receiver's key
    // without regard to case. For the key door, a receiver with BigDoor may answer, but a sender
    // with Door stays silent.
    if (sender.key != key) continue;
    for (const Ref<ActionReaction>& other : answered) {
      // An earlier event in these loops may have destroyed the object that answered.
      if (other) sender.events.Invoke(other->GetTransform());
    }
  }
}

bool ActionReaction::ReceiveReaction(Ref<Transform> from, const std::string& key, bool /*strictKeyCheck*/) {
  if (!IsActiveAndEnabled() || !from) return false;
  bool answered = false;
  for (const Module& receiver : receivers) {
    if (!ContainsIgnoringCase(receiver.key, key) ||
        !receiver.conditions.Check(GetGameObject(), from->GetGameObject())) {
      continue;
    }
    StartRoutine(SendReceive(receiver));
    answered = true;
  }
  return answered;
}

// The module is taken by value because the routine outlives the call: its copy stays valid even if
// receivers changes during the delay.
Routine ActionReaction::SendReceive(Module module) {
  co_await Seconds(module.delay);
  module.events.Invoke(target);
}

void ActionMath::Describe(TypeBuilder<ActionMath>& type) {
  type.Base<ActionBase>()
      .Field("operation", &ActionMath::operation)
      .Field("rounding", &ActionMath::rounding)
      .Field("checkWhenGeneratingRandom", &ActionMath::checkWhenGeneratingRandom)
      .Field("_firstValue", &ActionMath::_firstValue)
      .Field("_secondValue", &ActionMath::_secondValue)
      .Field("_result", &ActionMath::_result)
      .Field("OnExecuted", &ActionMath::OnExecuted)
      .Field("OnReverted", &ActionMath::OnReverted)
      .Method("SetOperationIndex", &ActionMath::SetOperationIndex)
      .Method("SetFirstValue", &ActionMath::SetFirstValue)
      .Method("SetSecondValue", &ActionMath::SetSecondValue)
      .Method("GetLastResult", &ActionMath::GetLastResult)
      .Method("GetRandom", &ActionMath::GetRandom);
}

void ActionMath::Execute() {
  SetIsOn(true);
  // Dividing 7 by 2 gives 3.5, which Floor makes 3 and Ceil 4; Floor turns -3.5 into -4. The event
  // comes last, so its listeners can read the finished value with GetLastResult.
  _result = Compute();
  if (rounding == ResultRounding::Floor) _result = std::floor(_result);
  if (rounding == ResultRounding::Ceil) _result = std::ceil(_result);
  OnExecuted.Invoke();
}

void ActionMath::Revert() {
  SetIsOn(false);
  _result = 0;
  OnReverted.Invoke();
}

float ActionMath::Compute() const {
  using enum MathOperation;
  // Caught first because float division by zero would yield infinity or NaN rather than fail.
  if (_secondValue == 0 && (operation == Divide || operation == Mod)) {
    Log::Warning("{} {} by zero, result will be zero!", GetType().Name(), operation == Mod ? "Mod" : "Division");
    return 0;
  }
  switch (operation) {
    case Add: return _firstValue + _secondValue;
    case Substract: return _firstValue - _secondValue;
    case Multiply: return _firstValue * _secondValue;
    case Divide: return _firstValue / _secondValue;
    case Mod: return std::fmod(_firstValue, _secondValue);
  }
  // Reached for an index outside the enum, which SetOperationIndex can store; the previous result
  // then stands, subject to rounding.
  Log::Warning("{} Operation {} not defined!", GetType().Name(), static_cast<int>(operation));
  return _result;
}

int ActionMath::GetRandom(int min, int max) {
  if (!checkWhenGeneratingRandom) return Random::Range(min, max);
  if (!_randomizer) _randomizer.emplace(min, max);
  // Starts a new round: with the range 1 to 3, three calls give each number once and the fourth
  // draws from all three again.
  if (_randomizer->NumbersLeft() == 0) _randomizer->Reset();
  return _randomizer->GetRandom();
}

}  // namespace Framework::Actions
