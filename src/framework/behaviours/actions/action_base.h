#pragma once

#include "engine/engine.h"

namespace Framework::Actions {

/// One effect on a target that can be done and undone. Content wires its methods to other components' events.
class ActionBase : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ActionBase>& type);

  /// Its own transform, unless content gives another.
  Engine::Ref<Engine::Transform> target;

  Engine::Ref<Engine::Transform> Target() const { return target; }
  /// Whether it is in its executed state.
  bool isOn() const { return _isOn; }
  void SetIsOn(bool on) { _isOn = on; }

  virtual void Execute() { _isOn = true; }
  virtual void Revert() { _isOn = false; }
  virtual void ExecuteRevert() { _isOn ? Revert() : Execute(); }
  virtual void SetTarget(Engine::Ref<Engine::Transform> newTarget) { target = newTarget; }

 protected:
  /// Runs whichever of the two makes the target agree with `isOn`.
  void ApplyState() { _isOn ? Execute() : Revert(); }
  /// Fits the colliders of the object's draggable to its new look. Warns if there is none.
  void UpdateDraggableColliders() const;

 private:
  bool _isOn = false;
};

}  // namespace Framework::Actions
