#pragma once

#include "framework/behaviours/actions/action_base.h"
#include "framework/behaviours/conditions/raw_conditions.h"
#include "framework/utility/collections/randomizer.h"
#include "framework/utility/events/framework_event.h"

namespace Framework::Actions {

/// Raises the events of those modules whose conditions hold, and hands on what they found as another's target.
class ActionConditions final : public ActionBase {
 public:
  enum class ModuleType { Execute, Revert, ExecuteAndRevert };
  enum class SourceType { None, Self, General, Custom };

  struct Module {
    static void Describe(Engine::TypeBuilder<Module>& builder);

    bool enabled = true;
    ModuleType type = ModuleType::Execute;
    SourceType sourceType = SourceType::None;
    FrameworkEventTransform executeEvents, revertEvents;
    Engine::Ref<Engine::GameObject> source;
    RawConditions::Block block;
    /// An action, or anything else with a field named "target".
    Engine::Ref<Engine::Component> component;
  };

  static void Describe(Engine::TypeBuilder<ActionConditions>& type);

  Engine::Ref<Engine::GameObject> source;
  Engine::Ref<Engine::Transform> result;
  std::vector<Module> modules;

  void Execute() override { Run(true); }
  void Revert() override { Run(false); }
  void ModuleSetActive(int index, bool active);
  void ModuleExclusiveActive(int index);
  /// These two set the opposite of `active`.
  void ModuleToggleActive(int index, bool active) { ModuleSetActive(index, !active); }
  void ModuleSetActiveAll(bool active);

 private:
  void OnFirstFrame() override;
  void Run(bool on);
  template <bool On>
  void RunOn(Engine::Ref<Engine::Component> component);
  Engine::Ref<Engine::GameObject> GetSource(const Module& module) const;
  void SetComponentTarget(Engine::Component& component, Engine::Ref<Engine::Transform> value) const;
  void RoomManager_OnRoomBeforeSave();
};

/// Lets objects call to each other by key.
class ActionReaction final : public ActionBase {
 public:
  struct Module {
    static void Describe(Engine::TypeBuilder<Module>& type);

    bool enabled = true;
    std::string key;
    /// Only receivers use these two.
    float delay = 0;
    RawConditions::Block conditions;
    FrameworkEventTransform events;
  };

  static void Describe(Engine::TypeBuilder<ActionReaction>& type);

  std::vector<Module> senders, receivers;

  /// To every reaction at or below `to`, or its `nthParent`. The senders of that key then hear of each that answered.
  void SendReaction(Engine::Ref<Engine::Transform> to, const std::string& key, bool strictKeyCheck, int nthParent);
  /// A receiver answers any key that its own contains, strict or not, and never raises its events within the call.
  bool ReceiveReaction(Engine::Ref<Engine::Transform> from, const std::string& key, bool strictKeyCheck);

 private:
  Engine::Routine SendReceive(Module module);
};

class ActionMath final : public ActionBase {
 public:
  enum class MathOperation { Add, Substract, Multiply, Divide, Mod };
  enum class ResultRounding { None, Floor, Ceil };

  static void Describe(Engine::TypeBuilder<ActionMath>& type);

  MathOperation operation = MathOperation::Add;
  ResultRounding rounding = ResultRounding::None;
  /// No number comes twice until all have, and `max` is one of them. The first call fixes the range.
  bool checkWhenGeneratingRandom = false;
  FrameworkEvent<> OnExecuted, OnReverted;

  void Execute() override;
  void Revert() override;
  void SetOperationIndex(int index) { operation = static_cast<MathOperation>(index); }
  void SetFirstValue(float value) { _firstValue = value; }
  void SetSecondValue(float value) { _secondValue = value; }
  float GetLastResult() const { return _result; }
  int GetRandom(int min, int max);

 private:
  float Compute() const;

  float _firstValue = 0, _secondValue = 0, _result = 0;
  std::optional<Randomizer> _randomizer;
};

}  // namespace Framework::Actions
