// The effects that a draggable can trigger. Only content names them.

#include "framework/behaviours/actions/draggable_action_base.h"
#include "framework/behaviours/actions/module_runner.h"

namespace Framework::DraggableActions {

using namespace ActionModules;
using namespace Engine;

// Fixes the owner as DraggableActionBase: types built on this supply the module and its setters,
// and the base supplies the enabled check, target and state.
template <class Module>
using Runner = Actions::ModuleRunner<DraggableActionBase, Module>;

// Has no effect of its own beyond recording the state and raising an event for content to wire up.
// Nothing compares old and new state, so a second Execute raises Executed again.
class DraggableAction final : public DraggableActionBase {
 public:
  static void Describe(TypeBuilder<DraggableAction>& type) {
    type.Base<DraggableActionBase>()
        .Field("Executed", &DraggableAction::Executed)
        .Field("Reverted", &DraggableAction::Reverted);
  }

  FrameworkEvent<> Executed, Reverted;

  void Execute() override { Run(true, Executed); }
  void Revert() override { Run(false, Reverted); }

 private:
  void Run(bool on, const FrameworkEvent<>& event) {
    if (!Enabled()) return;
    // Set before the event, so a listener that reads isOn finds the new state.
    isOn = on;
    event.Invoke();
  }
};

/// Even a looping sound ends its run after one pass.
class DraggableActionAudioControl final : public DraggableActionBase {
 public:
  using Self = DraggableActionAudioControl;

  static void Describe(TypeBuilder<Self>& type) {
    type.Base<DraggableActionBase>()
        .Field("control", &Self::control)
        .Method("SetAudioClip",
                [](Self& self, Ref<AudioClip> clip) { self.control.SetAudioClip(self.Target(), clip); });
  }

  ActionModuleAudioControl control;

  void Execute() override {
    if (!Enabled()) return;
    isOn = true;
    control.Execute(Target());
    // May be null even after control.Execute. Then no sound end is awaited, and isOn stays true
    // until something else resets it.
    if (const auto controller = control.AudioController()) {
      // Clears an earlier subscription first, so two Executes in a row on the same controller
      // leave one callback, not two.
      controller->OnSoundEnd.UnsubscribeAll(this);
      controller->OnSoundEnd.Subscribe(this, &Self::OnSoundEnd);
    }
  }

  void Revert() override {
    if (!Enabled()) return;
    isOn = false;
    control.Revert(Target());
  }

 private:
  void OnFirstFrame() override {
    control.debugGO = GetGameObject();
    if (updateOnStart) ApplyState();
  }

  void OnSoundEnd(Core::AudioController& controller) {
    // Gives one Execute one end: later sounds or passes of this controller do not reach the action
    // until it is executed again.
    controller.OnSoundEnd.UnsubscribeAll(this);
    // Runs while isOn is still true, so anything ExecuteEnd sets off sees the action as on.
    control.ExecuteEnd();
    isOn = false;
  }
};

// Bypasses the runner's OnCreate, which leaves out the module's InitSaveLoad and also the debugGO
// assignment; OnFirstFrame makes up for the latter.
class DraggableActionParticleSystemControl final : public Runner<ActionModuleParticleSystemControl> {
 public:
  using Self = DraggableActionParticleSystemControl;

  // Skips DescribeRunner, so content calls Halt without an argument here and gets none of the
  // runner's duration setters.
  static void Describe(TypeBuilder<Self>& type) {
    type.Base<DraggableActionBase>()
        .Field("control", &Self::module)
        .Field("property", &Self::property)
        .Method("Clear", [](Self& self) { self.module.Clear(); })
        .Method("Halt", [](Self& self) {
          if (self.module.IsUsable()) self.Halt(false);
        });
  }

 private:
  /// Particles are not resumed after a room switch.
  void OnCreate() override { DraggableActionBase::OnCreate(); }

  void OnFirstFrame() override {
    module.debugGO = GetGameObject();
    // Raises subModule while the initial state is applied, then puts the configured value back:
    // false becomes true for ApplyState and false again after it. Without the restore, later
    // commands would run with the flag raised.
    const bool wasSilent = std::exchange(module.subModule, true);
    ApplyState();
    module.subModule = wasSilent;
  }
};

struct DraggableActionTransformCurves final : Runner<ActionModuleTransformCurves> {
  static void Describe(TypeBuilder<DraggableActionTransformCurves>& type) { DescribeRunner(type, "curves"); }
};

struct DraggableActionTransformPosition final : Runner<ActionModuleTransformPosition> {
  using Self = DraggableActionTransformPosition;

  static void Describe(TypeBuilder<Self>& type) {
    DescribeRunner(type, "position");
    type.Method("SetExecuteValue",
                [](Self& self, float x, float y) {
                  self.module.offset = {x, y};
                })
        .Method("SetRevertValue", [](Self& self, float x, float y) {
          self.module.origin = {x, y};
        });
  }
};

struct DraggableActionTransformRotation final : Runner<ActionModuleTransformRotation> {
  using Self = DraggableActionTransformRotation;

  static void Describe(TypeBuilder<Self>& type) {
    DescribeRunner(type, "rotation");
    type.Method("SetExecuteValue", [](Self& self, float angle) { self.module.rotation = angle; })
        .Method("SetRevertValue", [](Self& self, float angle) { self.module.origin = angle; });
  }
};

// SetExecuteValue(2) stores {2, 2, 1} and SetExecuteValue(2, 3) stores {2, 3, 1}: the number of
// arguments picks the overload, and z stays 1.
struct DraggableActionTransformScale final : Runner<ActionModuleTransformScale> {
  using Self = DraggableActionTransformScale;

  static void Describe(TypeBuilder<Self>& type) {
    DescribeRunner(type, "scale");
    type.Method("SetExecuteValue",
                [](Self& self, float both) {
                  self.module.scale = {both, both, 1};
                })
        .Method("SetRevertValue",
                [](Self& self, float both) {
                  self.module.origin = {both, both, 1};
                })
        .Method("SetExecuteValue",
                [](Self& self, float x, float y) {
                  self.module.scale = {x, y, 1};
                })
        .Method("SetRevertValue", [](Self& self, float x, float y) {
          self.module.origin = {x, y, 1};
        });
  }
};

using DraggableActionTransform = Actions::TransformRunner<DraggableActionBase>;
using DraggableActionSpriteTint = Actions::TintRunner<DraggableActionBase>;

// Content finds these types by the strings, so a renamed class must keep its string.
REGISTER_TYPE(DraggableAction, "Framework.DraggableActions.DraggableAction");
REGISTER_TYPE(DraggableActionAudioControl, "Framework.DraggableActions.DraggableActionAudioControl");
REGISTER_TYPE(DraggableActionParticleSystemControl, "Framework.DraggableActions.DraggableActionParticleSystemControl");
REGISTER_TYPE(DraggableActionSpriteTint, "Framework.DraggableActions.DraggableActionSpriteTint");
REGISTER_TYPE(DraggableActionTransform, "Framework.DraggableActions.DraggableActionTransform");
REGISTER_TYPE(DraggableActionTransformCurves, "Framework.DraggableActions.DraggableActionTransformCurves");
REGISTER_TYPE(DraggableActionTransformPosition, "Framework.DraggableActions.DraggableActionTransformPosition");
REGISTER_TYPE(DraggableActionTransformRotation, "Framework.DraggableActions.DraggableActionTransformRotation");
REGISTER_TYPE(DraggableActionTransformScale, "Framework.DraggableActions.DraggableActionTransformScale");

}  // namespace Framework::DraggableActions
