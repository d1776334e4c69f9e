#pragma once

#include <functional>
#include <string_view>

#include "engine/async/routine.h"
#include "engine/scene/component.h"

namespace Engine {

/// A component with a life: override the hooks you need. Those you don't cost nothing. An exception in one is logged
/// and the frame goes on.
class Behaviour : public Component {
 public:
  enum Hook : unsigned { FirstFrameHook = 1, FixedStepHook = 2, FrameHook = 4, LateFrameHook = 8 };

  static void Describe(TypeBuilder<Behaviour>& type);

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// True from `OnEnable` to `OnDisable`.
  bool IsActiveAndEnabled() const { return _live; }
  /// Whether `OnCreate` has been called.
  bool IsCreated() const { return _created; }

  /// Runs `routine` to its first wait. It ends when the object is deactivated, but not when this is disabled. On an
  /// inactive object it doesn't start, and a warning is logged.
  RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
  void StopRoutines(std::string_view name);
  void StopAllRoutines();

  /// Calls `action`, a method of this or any callable, after `delay` scaled seconds and never in this frame. Several
  /// calls may be pending under one name; they fire while inactive or disabled, and die with the component.
  template <class F>
  void CallLater(std::string_view name, float delay, F action) {
    Schedule(name, delay, -1, Bind(std::move(action)));
  }
  template <class F>
  void CallRepeating(std::string_view name, float delay, float interval, F action) {
    Schedule(name, delay, interval < 0 ? 0 : interval, Bind(std::move(action)));
  }
  /// These call the described method of that name.
  void CallLater(std::string_view method, float delay);
  void CallRepeating(std::string_view method, float delay, float interval);
  void CancelCalls(std::string_view name);
  void CancelAllCalls();
  bool IsCallPending(std::string_view name) const;
  bool IsAnyCallPending() const;

  /// Which per-frame hooks `T` overrides, for the registry.
  template <class T>
  static constexpr unsigned OverriddenHooks() {
    using Own = void (Behaviour::*)();
    return (requires { requires std::is_same_v<decltype(&T::OnFirstFrame), Own>; } ? 0u : FirstFrameHook) |
           (requires { requires std::is_same_v<decltype(&T::OnFixedStep), Own>; } ? 0u : FixedStepHook) |
           (requires { requires std::is_same_v<decltype(&T::OnFrame), Own>; } ? 0u : FrameHook) |
           (requires { requires std::is_same_v<decltype(&T::OnLateFrame), Own>; } ? 0u : LateFrameHook);
  }

  // The hooks are the engine's to call. Override them as private, or protected if subclasses go on from them.

  /// Fills in what an editor would have: after content is read, also into a template, and in `AddComponent`. Clones
  /// don't get it again, so write only to described fields.
  virtual void OnLoad() {}
  /// Once, when the object is first active, even if this is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first `OnFrame`.
  virtual void OnFirstFrame() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  /// Only if it was created. Everything destroyed along with it is still there.
  virtual void OnDestroy() {}
  /// These reach created components of active objects, enabled or not.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  /// The object, or an ancestor, has a new parent.
  virtual void OnParentChanged() {}
  /// A child was added, removed or moved among its siblings.
  virtual void OnChildrenChanged() {}
  virtual void OnLayerChanged() {}

 private:
  friend class World;

  template <class F>
  std::function<void()> Bind(F action) {
    if constexpr (std::is_member_function_pointer_v<F>) {
      return [self = static_cast<decltype(Detail::ClassOf(action))>(this), action] { (self->*action)(); };
    } else {
      return action;
    }
  }
  void Schedule(std::string_view name, float delay, float interval, std::function<void()> action);

  bool _enabled = true;
  bool _live = false, _created = false, _creating = false, _started = false, _dying = false;
  /// The hook lists that hold it.
  std::uint8_t _listed = 0;
  /// Priority, then age.
  std::int64_t _order = 0;
  std::vector<std::shared_ptr<Detail::Strand>> _routines;
};

}  // namespace Engine
