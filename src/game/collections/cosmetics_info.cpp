#include "game/collections/cosmetics_info.h"

#include "game/economy/possessions_manager.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(CosmeticsInfo, "CosmeticsInfo");
REGISTER_TYPE(CosmeticsInfoList, "CosmeticsInfoList");

void CosmeticsInfo::Describe(TypeBuilder<CosmeticsInfo>& type) {
  type.Base<PossessionInfo>()
      .Field("HasDisplay", &CosmeticsInfo::HasDisplay)
      .Field("SlotName", &CosmeticsInfo::SlotName)
      .Field("SkinName", &CosmeticsInfo::SkinName)
      .Field("albumId", &CosmeticsInfo::albumId)
      .Field("albumPage", &CosmeticsInfo::albumPage);
}

bool CosmeticsInfo::IsAcquired() const {
  if (Amount() <= 0) return false;
  // A prize of the album or the pass has no price either, but it was won, not lent for an ad: it never runs out, or a
  // crown won one day would come off the pet the next and show locked again, for good.
  if (!UnlockWithAd() || unlockFromAlbum || UnlockableFromBuddyPass) return true;
  DateTime acquired;
  return !PossessionManager()->HasPossessionExpired(ID, ExpirationTimeInHours, acquired);
}

void CosmeticsInfoList::Describe(TypeBuilder<CosmeticsInfoList>& type) {
  type.Base<Asset>().Field("Infos", &CosmeticsInfoList::Infos);
}

Ref<CosmeticsInfo> CosmeticsInfoList::GetCosmeticsByID(std::string_view id) const {
  if (id.empty()) return nullptr;
  const auto found = std::find_if(Infos.begin(), Infos.end(), [id](const auto& info) { return info->ID == id; });
  return found != Infos.end() ? *found : nullptr;
}

std::vector<Ref<CosmeticsInfo>> CosmeticsInfoList::GetCosmeticsList(
    const std::function<bool(const CosmeticsInfo&)>& filter) const {
  std::vector<Ref<CosmeticsInfo>> accepted = Infos;
  if (filter) std::erase_if(accepted, [&](const auto& info) { return !filter(*info); });
  return accepted;
}

int CosmeticsInfoList::GetCosmeticsIndex(Ref<CosmeticsInfo> info) const {
  const auto found = std::find(Infos.begin(), Infos.end(), info);
  return found != Infos.end() ? static_cast<int>(found - Infos.begin()) : -1;
}

}  // namespace Game
