#include "game/collections/cosmetics_behaviour.h"

#include "game/collections/cosmetics_info.h"
#include "game/economy/possessions_manager.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(CosmeticsBehaviour, "CosmeticsBehaviour");

void CosmeticsBehaviour::Describe(TypeBuilder<CosmeticsBehaviour>& type) {
  type.Base<SkeletonSkinSlotAttacher>()
      .Field("_cosmeticsList", &CosmeticsBehaviour::_cosmeticsList, Required)
      .Method("AddCosmetic", &CosmeticsBehaviour::AddCosmetic)
      .Property("WornIds", [](const CosmeticsBehaviour& self) {
        std::string ids;
        for (const std::string& id : self.GetCosmeticsIDs()) ids += (ids.empty() ? "" : ",") + id;
        return ids.empty() ? std::string("none") : ids;
      });
}

std::vector<SkeletonSkinSlotAtachementInfo> CosmeticsBehaviour::SkinSlotsAttachementInfos() const {
  std::vector<SkeletonSkinSlotAtachementInfo> infos;
  for (const auto& worn : Cosmetics) infos.push_back({worn->SkinName, worn->SlotName});
  return infos;
}

bool CosmeticsBehaviour::HasCosmetics(Ref<CosmeticsInfo> info) const {
  return std::find(Cosmetics.begin(), Cosmetics.end(), info) != Cosmetics.end();
}

int CosmeticsBehaviour::GetCosmeticsIndexBySlotName(std::string_view slotName) const {
  for (int i = 0; i < std::ssize(Cosmetics); ++i) {
    if (Cosmetics[i]->SlotName == slotName) return i;
  }
  return -1;
}

void CosmeticsBehaviour::AddCosmetic(Ref<CosmeticsInfo> info) {
  if (!info) {
    Cosmetics.clear();
  } else if (const int taken = GetCosmeticsIndexBySlotName(info->SlotName); taken >= 0) {
    Cosmetics[taken] = info;
  } else {
    Cosmetics.push_back(info);
  }
  Dress();
}

void CosmeticsBehaviour::AddCosmetics(const Outfit& infos) {
  for (const auto& info : infos) AddCosmetic(info);
}

void CosmeticsBehaviour::RemoveCosmetic(Ref<CosmeticsInfo> info) {
  std::erase(Cosmetics, info);
  Dress();
}

bool CosmeticsBehaviour::HasInvalidCosmeticsOn() const {
  return std::any_of(Cosmetics.begin(), Cosmetics.end(), [](const auto& worn) { return !worn->IsAcquired(); });
}

void CosmeticsBehaviour::ValidateCosmetics() {
  if (Cosmetics.empty()) return;
  for (const auto& worn : Outfit(Cosmetics)) {
    if (worn->IsAcquired()) continue;
    std::erase(Cosmetics, worn);
    for (const auto& own : InitialDressingRoomCosmetics) {
      if (own->SlotName == worn->SlotName) Cosmetics.push_back(own);
    }
  }
  Dress();
}

std::vector<std::string> CosmeticsBehaviour::GetCosmeticsIDs() const {
  std::vector<std::string> ids;
  for (const auto& worn : Cosmetics) ids.push_back(worn->ID);
  return ids;
}

std::vector<std::string> CosmeticsBehaviour::GetCosmeticsData() {
  ValidateCosmetics();
  return GetCosmeticsIDs();
}

void CosmeticsBehaviour::LoadCosmeticsData(const std::vector<std::string>& ids) {
  if (!Cosmetics.empty()) AddCosmetic(nullptr);
  for (const std::string& id : ids) {
    const auto info = _cosmeticsList->GetCosmeticsByID(id);
    if (!info || (!info->IsAcquired() && !Reown(*info))) continue;
    AddCosmetic(info);
  }
}

bool CosmeticsBehaviour::Reown(const CosmeticsInfo& info) {
  // Clothes are taken off only against possessions that were read. When those were lost with their previous copy,
  // what a pet wears in the room's save was the player's all the same, since only what is owned leaves the dressing
  // room: it is owned again, and written at once, or the game data of defaults that this run writes would take it
  // off at the next launch, for good.
  PossessionsManager& possessions = *info.PossessionManager();
  if (possessions.PossessionsKnown()) return false;
  if (info.Amount() <= 0 && possessions.ModifyPossessionAmount(info.ID, 1)) possessions.SavePossessions();
  return info.IsAcquired();
}

}  // namespace Game
