#pragma once

#include "game/economy/possession_info.h"

namespace Game {

/// Something to wear: the attachment that one skin of the pets' skeleton has for one slot.
class CosmeticsInfo : public PossessionInfo {
 public:
  static void Describe(Engine::TypeBuilder<CosmeticsInfo>& type);

  /// Whether its icon is shown on a stand.
  bool HasDisplay = false;
  /// The slot's name is also that of the attachment.
  std::string SlotName, SkinName;
  /// The stickers book that awards it, and the number of the page.
  std::string albumId, albumPage;

  /// Owned, and not on an ad's loan that has run out.
  bool IsAcquired() const;
};

/// The catalogue of cosmetics.
class CosmeticsInfoList : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<CosmeticsInfoList>& type);

  std::vector<Engine::Ref<CosmeticsInfo>> Infos;

  /// Null if there is none.
  Engine::Ref<CosmeticsInfo> GetCosmeticsByID(std::string_view id) const;
  std::vector<Engine::Ref<CosmeticsInfo>> GetCosmeticsList(
      const std::function<bool(const CosmeticsInfo&)>& filter = {}) const;
  /// -1 if it isn't listed.
  int GetCosmeticsIndex(Engine::Ref<CosmeticsInfo> info) const;
};

}  // namespace Game
