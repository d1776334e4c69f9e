/*
 * Maps pairs of engine callbacks onto Execute and Revert, which subclasses supply. Each callback
 * passes its moment to ExecuteOn or RevertOn, and these go on only if it equals the chosen
 * trigger, so one pair is live at a time. A subclass that overrides a callback has to call the
 * base version, or that moment is lost.
 */
#pragma once

#include "engine/physics/contacts.h"

namespace Framework::Core {

/// An effect that is applied and taken back at a pair of moments chosen in content.
class ExecuteRevertOnCustomTrigger : public Engine::Behaviour,
                                     public Engine::ITriggerListener,
                                     public Engine::ICollisionListener {
 public:
  enum class Trigger { EnableDisable, StartOnDestroy, TriggerEnterExit, CollisionEnterExit, Manual };

  static void Describe(Engine::TypeBuilder<ExecuteRevertOnCustomTrigger>& type);

  virtual void Execute() = 0;
  virtual void Revert() = 0;

  void OnTriggerEnter(Engine::Collider&) override { ExecuteOn(Trigger::TriggerEnterExit); }
  void OnTriggerExit(Engine::Collider&) override { RevertOn(Trigger::TriggerEnterExit); }
  void OnCollisionEnter(const Engine::Collision&) override { ExecuteOn(Trigger::CollisionEnterExit); }
  void OnCollisionExit(const Engine::Collision&) override { RevertOn(Trigger::CollisionEnterExit); }

 protected:
  void OnEnable() override { ExecuteOn(Trigger::EnableDisable); }
  void OnDisable() override { RevertOn(Trigger::EnableDisable); }
  void OnFirstFrame() override { ExecuteOn(Trigger::StartOnDestroy); }
  void OnDestroy() override { RevertOn(Trigger::StartOnDestroy); }

  Trigger trigger = Trigger::EnableDisable;

 private:
  // Calls aren't counted: two colliders that enter one after the other run Execute twice.
  void ExecuteOn(Trigger moment) {
    if (trigger == moment) Execute();
  }
  void RevertOn(Trigger moment) {
    if (trigger == moment) Revert();
  }
};

}  // namespace Framework::Core
