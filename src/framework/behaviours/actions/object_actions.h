/*
 * Declares actions that act on a scene object: hiding it, swapping its sprite or the object
 * itself, controlling its particles, or pushing its body. The activator and the sprite swap share
 * a frame in which a base owns the public commands and private overrides supply the readiness test
 * and the visible change. The others derive from ActionBase directly, define their own commands
 * and keep their settings in modules.
 */
#pragma once

#include "engine/physics/rigidbody.h"
#include "framework/behaviours/actions/action_base.h"
#include "framework/behaviours/modules/effect_modules.h"

namespace Framework::Actions {

/// An action that takes no time, and announces each command before and after: first to code, then to content.
class InstantAction : public ActionBase {
 public:
  static void Describe(Engine::TypeBuilder<InstantAction>& type);

  Engine::Event<> ExecuteStart, ExecuteEnd, RevertStart, RevertEnd, ToggleStart, ToggleEnd;
  FrameworkEvent<> OnExecuteStart, OnExecuteEnd, OnRevertStart, OnRevertEnd, OnToggleStart, OnToggleEnd;

  // Both commands take one path and differ only in the flag, so a derived class supplies a single
  // Show for the two directions.
  void Execute() override { Run(true); }
  void Revert() override { Run(false); }
  void Toggle();

 protected:
  // Pure virtual, so a derived class must state its own precondition; the activator below asks for
  // a non-null target.
  virtual bool IsReady() = 0;
  virtual void Show(bool on) = 0;
  virtual void Flip() = 0;
  // Empty by default, so only a class with work left after a command overrides it, as the sprite
  // swap does.
  virtual void AfterCommand() {}

 private:
  void Run(bool on);
};

/// Executing hides the target. Toggling leaves `isOn` alone.
class ActionGameObjectActivator final : public InstantAction {
 public:
  static void Describe(Engine::TypeBuilder<ActionGameObjectActivator>& type) { type.Base<InstantAction>(); }

 private:
  bool IsReady() override { return target != nullptr; }
  void Show(bool on) override;
  void Flip() override;
};

class ActionSpriteSwap final : public InstantAction {
 public:
  static void Describe(Engine::TypeBuilder<ActionSpriteSwap>& type);

  Engine::Ref<Engine::Picture> original, swap;
  bool updateColliders = false, updateOnStart = true;

 private:
  void OnFirstFrame() override;
  bool IsReady() override;
  void Show(bool on) override;
  // Has no separate flip: toggling is handed to the inherited ExecuteRevert.
  void Flip() override { ExecuteRevert(); }
  void AfterCommand() override;

  Engine::Ref<Engine::Sprite> _spriteRenderer;
};

// Uses the same Run(bool) form as InstantAction but doesn't derive from it, so it has none of the
// start and end events declared there.
class ActionGameObjectSwap final : public ActionBase {
 public:
  static void Describe(Engine::TypeBuilder<ActionGameObjectSwap>& type);

  ActionModules::ActionModuleGameObjectSwap actionModule;
  // Starting with updateOnStart off differs from the sprite swap, where it is on unless content
  // says otherwise.
  bool updateColliders = false, updateOnStart = false;

  void Execute() override { Run(true); }
  void Revert() override { Run(false); }
  /// Leaves `isOn` alone.
  void Toggle();

 private:
  void OnFirstFrame() override;
  void Run(bool on);
};

/// Particles that don't loop are stopped again after their duration.
class ActionParticleSystemControl final : public ActionBase {
 public:
  static void Describe(Engine::TypeBuilder<ActionParticleSystemControl>& type);

  ActionModules::ActionModuleParticleSystemControl control;
  ActionModules::ActionBasicProperty property;

  void Execute() override;
  void Revert() override;
  void Halt();
  void Clear() const { control.Clear(); }
  // The command is passed as text, which the compiler doesn't check against the method names, so a
  // rename has to include these strings.
  void ScheduleRevert() { Schedule("Revert", false); }
  void ScheduleExecute() { Schedule("Execute", true); }

 private:
  void OnFirstFrame() override;
  bool Accept();
  void Schedule(std::string_view command, bool inversed);

  bool executeOrRevertCalled = false;
};

/// Gives the target's body random pushes.
class ActionPhysics2D final : public ActionBase {
 public:
  struct Module {
    enum class Type { AddForce, AddTorque, AddVelocity, SetVelocity };

    static void Describe(Engine::TypeBuilder<Module>& builder);

    Type type = Type::AddForce;
    bool enabled = true;
    Engine::ForceMode mode = Engine::ForceMode::Force;
    /// The bounds of each axis. A torque is x.
    Engine::Vec2 value1{}, value2{};
    bool randomXDirection = false, randomYDirection = false;
    FrameworkEvent<> events;
  };

  static void Describe(Engine::TypeBuilder<ActionPhysics2D>& type);

  // Held by value, so a pointer or reference to a module doesn't survive growth of the vector.
  std::vector<Module> modules;

  /// Disables the action if there is no body.
  void Init();
  void Execute() override;
  void Revert() override;
  void ExecuteModule(int index);

 private:
  Engine::Ref<Engine::Rigidbody> _body;
};

}  // namespace Framework::Actions
