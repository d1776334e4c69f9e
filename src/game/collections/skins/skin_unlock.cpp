#include "game/collections/skins/skin_unlock.h"

#include "engine/core/log.h"
#include "framework/core/managers/manager_runner.h"
#include "framework/save/save_manager.h"
#include "game/collections/skins/skin_settings.h"

namespace Game {

using namespace Engine;
using Framework::Core::Managers::FindManager;
using Framework::Core::Managers::SaveSystem::SaveManager;
using Framework::Core::Managers::SaveSystem::SkinJsonInfo;

bool UnlockSkin(std::string_view itemId, std::string_view variantId) {
  const Ref<SkinableItemSettings> settings = SkinableItemSettings::FindById(itemId);
  if (!settings) {
    Log::Warning("Can not unlock a skin of the unknown item {}!", itemId);
    return false;
  }
  if (!settings->FindVariant(variantId)) {
    Log::Warning("Item {} has no skin {} to unlock!", itemId, variantId);
    return false;
  }
  const Ref<SaveManager> saveManager = FindManager<SaveManager>();
  if (!saveManager) {
    Log::Warning("Can not unlock skin {} of {} without a save manager!", variantId, itemId);
    return false;
  }
  const std::string id(itemId);
  // Storing a locked flag does nothing to an item without a record, and an item has one only once it has been in a
  // room: a skin won before that would be shown as won and never kept. The record is made here as the item would
  // make it.
  if (saveManager->GetCurrentSkinId(id).empty()) {
    std::vector<SkinJsonInfo> variants;
    for (const SerializableSkinableItemSettingsBase* variant : settings->GetBaseSkinsSettings()) {
      variants.push_back({variant->id, !variants.empty()});
    }
    saveManager->SaveSkin(id, variants);
    saveManager->SaveCurrentSkin(id, variants.front().id);
  }
  saveManager->SaveSkinLockedState(id, std::string(variantId), false);
  saveManager->WriteGameData();
  return true;
}

}  // namespace Game
