#pragma once

#include "framework/utility/values/savable_value.h"

namespace Game {

/// Waits for a saved flag to turn true. One that is true at creation unlocks nothing: that happened in an earlier run.
class UnlockableItemBase : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<UnlockableItemBase>& type);

  /// A subclass may set it before it calls this class's `OnCreate`.
  Engine::Ref<Framework::SavableBoolValue> unlockedStatus;

  virtual void Unlock() = 0;

 protected:
  void OnCreate() override;
  virtual void UnlockedStatus_ValueChanged();
};

/// Only holds its flag.
class UnlockableTrophy : public UnlockableItemBase {
 public:
  void Unlock() override {}
};

}  // namespace Game
