#pragma once

#include "engine/engine.h"

namespace Framework::Core {

/// Puts off its work until the scene has been running for a few seconds.
class LazyStarter : public Engine::Behaviour {
 public:
  enum class Priority { High, Normal, Low, Custom };

  static constexpr float HighPriorityDelay = 3, NormalPriorityDelay = 6, LowPriorityDelay = 9;

  static void Describe(Engine::TypeBuilder<LazyStarter>& type);

 protected:
  void OnFirstFrame() override;
  /// Called once, unless the component is destroyed first.
  virtual void LazyStart() = 0;

  Priority priority = Priority::Normal;
  float customDelay = 6;
};

}  // namespace Framework::Core
