/*
 * On waking, hands the described frame rate field, 60 unless changed, to the engine's shared
 * screen service; a later change to the field waits until HandleAwake runs again.
 */
#include "framework/core/app/quality_settings_manager.h"

#include "engine/platform/screen.h"

namespace Framework::Core::Managers {

REGISTER_TYPE(QualitySettingsManager, "Framework.Core.Managers.QualitySettingsManager");

void QualitySettingsManager::Describe(Engine::TypeBuilder<QualitySettingsManager>& type) {
  type.Base<ManagerBase>().Field("TargetFramerate", &QualitySettingsManager::TargetFramerate);
}

void QualitySettingsManager::HandleAwake(ManagerRunner&) {
  Engine::Screen& screen = Engine::Service<Engine::Screen>();
  screen.targetFrameRate = TargetFramerate;
  screen.neverSleep = true;
}

}  // namespace Framework::Core::Managers
