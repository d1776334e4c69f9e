#pragma once

#include "game/collections/skeleton_skin_slot_attacher.h"

namespace Game {

class CosmeticsInfo;
class CosmeticsInfoList;

/// The clothes that a pet, or a double of it, wears: at most one to a slot.
class CosmeticsBehaviour : public SkeletonSkinSlotAttacher {
 public:
  using Outfit = std::vector<Engine::Ref<CosmeticsInfo>>;

  static void Describe(Engine::TypeBuilder<CosmeticsBehaviour>& type);

  /// In the order in which the slots were first dressed.
  Outfit Cosmetics;
  /// What it falls back on while clothes are being tried on; otherwise empty.
  Outfit InitialDressingRoomCosmetics;

  std::vector<SkeletonSkinSlotAtachementInfo> SkinSlotsAttachementInfos() const;
  bool HasCosmetics(Engine::Ref<CosmeticsInfo> info) const;
  /// -1 if that slot is bare.
  int GetCosmeticsIndexBySlotName(std::string_view slotName) const;

  /// Replaces what was on its slot. Null takes everything off.
  void AddCosmetic(Engine::Ref<CosmeticsInfo> info);
  void AddCosmetics(const Outfit& infos);
  void RemoveCosmetic(Engine::Ref<CosmeticsInfo> info);

  bool HasInvalidCosmeticsOn() const;
  /// Takes off what the player doesn't own.
  void ValidateCosmetics();

  std::vector<std::string> GetCosmeticsIDs() const;
  /// The IDs after validating, for saving.
  std::vector<std::string> GetCosmeticsData();
  /// Skips IDs that are empty or unknown, and those not owned; while what is owned couldn't be read, those are owned
  /// again instead.
  void LoadCosmeticsData(const std::vector<std::string>& ids);

 private:
  void Dress() { SetAttachements(SkinSlotsAttachementInfos()); }
  /// Whether it is owned again, because the possessions were lost along with their previous copy.
  static bool Reown(const CosmeticsInfo& info);

  Engine::Ref<CosmeticsInfoList> _cosmeticsList;
};

}  // namespace Game
