#pragma once

#include "framework/core/managers/manager_base.h"

namespace Framework::Core::Managers {

/// Sets the frame rate and keeps the screen awake.
class QualitySettingsManager : public ManagerBase {
 public:
  static void Describe(Engine::TypeBuilder<QualitySettingsManager>& type);

  int TargetFramerate = 60;

  int Order() const override { return ManagerOrder::QUALITY_MANAGER; }
  void HandleAwake(ManagerRunner& runner) override;
};

}  // namespace Framework::Core::Managers
