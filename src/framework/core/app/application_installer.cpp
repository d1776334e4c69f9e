#include "framework/core/app/application_installer.h"

#include "framework/utility/state/build_informations.h"
#include "framework/utility/state/service_container.h"
#include "framework/utility/values/scriptable_values_system.h"

namespace Framework::Core {

void CustomPersistentDataSave::SaveState(ISaveState& state) {
  // The low-disk warning hears of a failure from the writer thread, a frame later, rather than from here.
  PersistentDataSaveManager::SaveState(state);
}

void ApplicationInstaller::Initialize() {
  ServiceContainer& services = ServiceContainer::Instance();
  const auto saveSystem = std::make_shared<CustomPersistentDataSave>();
  services.AddService<ISaveSystem>(saveSystem);
  Engine::Log::Info("Build identifier {}", Utility::BuildInformations::LoadDefault()->BuildTimeAsString());

  const Engine::Ref<ScriptableValuesSystem> values = ScriptableValuesSystem::Load();
  values->SetSaveSystem(saveSystem);
  values->LoadFromSaveSystem();
  services.AddService<ScriptableValuesSystem>(values);
}

}  // namespace Framework::Core
