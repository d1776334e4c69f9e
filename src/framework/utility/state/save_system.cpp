#include "framework/utility/state/save_system.h"

#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "framework/utility/state/service_container.h"
#include "framework/utility/text/string_extensions.h"

namespace Framework {
namespace {

std::filesystem::path PathOf(const ISaveState& obj) {
  return Engine::Files::DataFolder() / PersistentDataSaveManager::GetFileName(obj.SaveIdentifier());
}

}  // namespace

std::string PersistentDataSaveManager::GetFileName(std::string_view plainText) {
  std::string name = StringExtensions::Base64Encode(plainText);
  std::replace_if(
      name.begin(), name.end(), [](char c) { return c == '/' || c == '=' || c == '+'; }, '-');
  return name + ".json";
}

void PersistentDataSaveManager::SaveState(ISaveState& obj) {
  const std::filesystem::path path = PathOf(obj);
  Engine::Files::Write(path, obj.GetState());
}

void PersistentDataSaveManager::LoadState(ISaveState& obj, bool& isDefault) {
  const std::filesystem::path path = PathOf(obj);
  isDefault = true;
  if (const auto text = Engine::Files::ReadText(path)) {
    try {
      obj.LoadState(*text);
      isDefault = false;
    } catch (const DamagedStateError& error) {
      Engine::Files::KeepAside(path, error.what());
    }
  }
  if (isDefault) obj.LoadDefaultState();
}

void PlayerPrefsSaveManager::SaveState(ISaveState& obj) {
  Engine::Preferences::SetString(obj.SaveIdentifier(), obj.GetState());
  Engine::Preferences::Flush();
}

void PlayerPrefsSaveManager::LoadState(ISaveState& obj, bool& isDefault) {
  const std::string key = obj.SaveIdentifier();
  isDefault = !Engine::Preferences::HasKey(key);
  if (isDefault) {
    obj.LoadDefaultState();
  } else {
    obj.LoadState(Engine::Preferences::GetString(key));
  }
}

void SaveSystemExtensions::SaveAll(const ServiceContainer& container) {
  ISaveSystem* saveSystem = container.GetService<ISaveSystem>();
  if (!saveSystem) throw std::logic_error("No ISaveSystem is registered");
  for (const ServiceContainer::Entry& service : container.GetServices()) {
    if (service.saveState) saveSystem->SaveState(*service.saveState);
  }
}

}  // namespace Framework
