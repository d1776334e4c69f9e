/*
 * Stores module states as text, either in a file each or as preferences entries, under a key taken
 * from SaveIdentifier. Loading hands the text back to the state, or has it load its defaults, and
 * reports which through `isDefault`. SaveAll sends each service that has a state to the
 * container's save system.
 */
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
  // These characters are replaced because a slash would split the path; "YWI=" becomes
  // "YWI-.json". Changing this mapping would leave existing saves unfound.
  std::replace_if(
      name.begin(), name.end(), [](char c) { return c == '/' || c == '=' || c == '+'; }, '-');
  return name + ".json";
}

// GetState runs here, on the caller's thread, so the file layer receives finished text and never
// touches the object.
void PersistentDataSaveManager::SaveState(ISaveState& obj) { Engine::Files::Save(PathOf(obj), obj.GetState()); }

void PersistentDataSaveManager::LoadState(ISaveState& obj, bool& isDefault) {
  // A file that can't be read at all is set aside like a damaged one, so that the next save can take its place.
  isDefault = Engine::Files::Load(
                  PathOf(obj), [&](const std::string& text) { obj.LoadState(text); }, true,
                  [&](const std::optional<std::string>& older) { return obj.MendState(older); }) ==
              Engine::Files::Generation::None;
  // Reached with None when no stored copy could be used; any other generation has already been
  // loaded through the callback.
  if (isDefault) obj.LoadDefaultState();
}

void PlayerPrefsSaveManager::SaveState(ISaveState& obj) {
  Engine::Preferences::SetString(obj.SaveIdentifier(), obj.GetState());
  Engine::Preferences::Flush();
}

void PlayerPrefsSaveManager::LoadState(ISaveState& obj, bool& isDefault) {
  const std::string key = obj.SaveIdentifier();
  // Asks for the key, not for a non-empty text, so a stored empty state still goes to LoadState.
  isDefault = !Engine::Preferences::HasKey(key);
  if (isDefault) {
    obj.LoadDefaultState();
  } else {
    obj.LoadState(Engine::Preferences::GetString(key));
  }
}

void SaveSystemExtensions::SaveAll(const ServiceContainer& container) {
  ISaveSystem* saveSystem = container.GetService<ISaveSystem>();
  // Thrown before anything is saved.
  if (!saveSystem) throw std::logic_error("No ISaveSystem is registered");
  for (const ServiceContainer::Entry& service : container.GetServices()) {
    // Services that aren't save states have a null pointer here and are passed over.
    if (service.saveState) saveSystem->SaveState(*service.saveState);
  }
}

}  // namespace Framework
