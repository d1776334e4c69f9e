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

bool CosmeticsBehaviour::MayWear(const Ref<CosmeticsInfo>& info) const {
  return info->IsAcquired() || std::find(_unconfirmed.begin(), _unconfirmed.end(), info) != _unconfirmed.end();
}

bool CosmeticsBehaviour::HasInvalidCosmeticsOn() const {
  return std::any_of(Cosmetics.begin(), Cosmetics.end(), [this](const auto& worn) { return !MayWear(worn); });
}

void CosmeticsBehaviour::ValidateCosmetics() {
  if (Cosmetics.empty()) return;
  for (const auto& worn : Outfit(Cosmetics)) {
    if (MayWear(worn)) continue;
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
  _unconfirmed.clear();
  for (const std::string& id : ids) {
    const auto info = _cosmeticsList->GetCosmeticsByID(id);
    if (!info) continue;
    // Clothes are taken off only against possessions that were read: when those were lost, taking them off would
    // lose them from the room's save too, for good, even once the possessions are back.
    if (!info->IsAcquired()) {
      if (info->PossessionManager()->PossessionsKnown()) continue;
      _unconfirmed.push_back(info);
    }
    AddCosmetic(info);
  }
}

}  // namespace Game
