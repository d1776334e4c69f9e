/*
 * Wraps one effect module in an action class, with the command path written once for either owner.
 * Execute and Revert both enter Run, which checks that the owner is enabled, hands its target and
 * the stored property to the module, and records the new state before or after that, depending on
 * the owner. Creation lets the owner set itself up first and the module after it. The transform
 * and tint runners add setters that store values in their modules, and register them on top of
 * DescribeRunner.
 */
#pragma once

#include "engine/core/random.h"
#include "framework/behaviours/modules/effect_modules.h"
#include "framework/behaviours/modules/transform_modules.h"

/// What an action and a draggable action share when their effect is one module.
namespace Framework::Actions {

// Declared without its definition, which is enough to compare Owner with it by std::is_same_v
// below.
class ActionBase;

/// `Owner` gives `Target()`, `SetIsOn`, `Execute` and `Revert`.
template <class Owner, class Module>
class ModuleRunner : public Owner {
 public:
  Module module;
  ActionModules::ActionBasicProperty property;

  void Execute() override { Run(true); }
  void Revert() override { Run(false); }
  void Halt(bool finish) {
    // Owner depends on a template parameter, so its members are found only through this.
    if (this->Enabled()) module.Halt(finish);
  }
  void NoEventsNextRound() { module.noEventsNextRound = true; }
  void SetDuration(float duration) { property.duration = duration; }
  // One number is drawn here, at the call, and not again for each run.
  void SetRandomDuration(float duration1, float duration2) { SetDuration(Engine::Random::Range(duration1, duration2)); }
  // Replaces the property as a whole, including a duration set before.
  void SetProperties(const ActionModules::ActionBasicProperty& timing) { property = timing; }

 protected:
  /// `field` is what content calls the module.
  template <class T>
  static void DescribeRunner(Engine::TypeBuilder<T>& type, const char* field) {
    type.template Base<Owner>()
        .Field(field, &T::module)
        .Field("property", &T::property)
        .Method("Halt", [](T& self, bool finish) { self.Halt(finish); })
        .Method("NoEventsNextRound", [](T& self) { self.NoEventsNextRound(); })
        .Method("SetDuration", [](T& self, float duration) { self.SetDuration(duration); })
        .Method("SetRandomDuration", [](T& self, float a, float b) { self.SetRandomDuration(a, b); })
        .Method("SetProperties",
                [](T& self, const ActionModules::ActionBasicProperty& timing) { self.SetProperties(timing); });
  }

  void OnCreate() override {
    Owner::OnCreate();
    module.debugGO = this->GetGameObject();
    // Settled at compile time, so the parts position, rotation and scale are required of
    // ActionModuleTransform alone.
    if constexpr (std::is_same_v<Module, ActionModules::ActionModuleTransform>) {
      module.position.debugGO = module.rotation.debugGO = module.scale.debugGO = module.debugGO;
    }
    module.InitSaveLoad();
  }

 private:
  void Run(bool on) {
    // The module's start events see an action's old state, and a draggable action's new one.
    constexpr bool marksLast = std::is_same_v<Owner, ActionBase>;
    // A disabled owner changes neither its state nor the module.
    if (!this->Enabled()) return;
    if (!marksLast) this->SetIsOn(on);
    on ? module.Execute(this->Target(), property) : module.Revert(this->Target(), property);
    if (marksLast) this->SetIsOn(on);
  }
};

template <class Owner>
class TransformRunner : public ModuleRunner<Owner, ActionModules::ActionModuleTransform> {
 public:
  static void Describe(Engine::TypeBuilder<TransformRunner>& type) {
    using Self = TransformRunner;
    Self::DescribeRunner(type, "m_transform");
    // These reach into the three parts of the one module, where Execute and Revert each have a
    // value. The scale setters take one number for both axes or two: 2 stores {2, 2, 1}, while 2
    // and 3 store {2, 3, 1}.
    type.Method("SetExecutePositionValue",
                [](Self& self, float x, float y) {
                  self.module.position.offset = {x, y};
                })
        .Method("SetRevertPositionValue",
                [](Self& self, float x, float y) {
                  self.module.position.origin = {x, y};
                })
        .Method("SetExecuteRotationValue", [](Self& self, float angle) { self.module.rotation.rotation = angle; })
        .Method("SetRevertRotationValue", [](Self& self, float angle) { self.module.rotation.origin = angle; })
        .Method("SetExecuteScaleValue",
                [](Self& self, float both) {
                  self.module.scale.scale = {both, both, 1};
                })
        .Method("SetRevertScaleValue",
                [](Self& self, float both) {
                  self.module.scale.origin = {both, both, 1};
                })
        .Method("SetExecuteScaleValue",
                [](Self& self, float x, float y) {
                  self.module.scale.scale = {x, y, 1};
                })
        .Method("SetRevertScaleValue", [](Self& self, float x, float y) {
          self.module.scale.origin = {x, y, 1};
        });
    // The branch reads target, which is thus required only of ActionBase; for another owner it is
    // discarded and these methods are not registered.
    if constexpr (std::is_same_v<Owner, ActionBase>) {
      type.Method("Execute", [](Self& self) { self.Execute(); })
          .Method("Execute", [](Self& self, Engine::Ref<Engine::Component> socket) {
            Engine::Log::Info("Execute (Socket) is not working for {} on {}", socket ? socket->Name() : "",
                              self.target ? self.target->Name() : "");
          });
    }
  }
};

template <class Owner>
class TintRunner : public ModuleRunner<Owner, ActionModules::ActionModuleSpriteTint> {
 public:
  static void Describe(Engine::TypeBuilder<TintRunner>& type) {
    TintRunner::DescribeRunner(type, "tint");
    type.Method("SetExecuteColor", [](TintRunner& self, Engine::Color color) { self.module.executeValue = color; })
        .Method("SetRevertColor", [](TintRunner& self, Engine::Color color) { self.module.revertValue = color; });
  }
};

}  // namespace Framework::Actions
