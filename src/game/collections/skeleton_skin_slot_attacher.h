#pragma once

#include "engine/animation/skeleton.h"

namespace Game {

/// Asks for the attachment that a skin has for one slot.
struct SkeletonSkinSlotAtachementInfo {
  std::string SkinName, SlotName;
};

/// Dresses a skeleton in single attachments of other skins.
class SkeletonSkinSlotAttacher : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<SkeletonSkinSlotAttacher>& type);

  /// Replaces whatever it attached before. A slot or attachment that doesn't exist is logged and ends the list.
  void SetAttachements(const std::vector<SkeletonSkinSlotAtachementInfo>& infos);

 private:
  Engine::Ref<Engine::Skeleton> _skeletonAnimation;
  /// What the skeleton wore before it was dressed.
  Engine::Skin _undressed;
};

/// The names that a cosmetic can choose from; none without data.
namespace CosmeticsUtils {

std::vector<std::string> GetEnumSkins(const Engine::SkeletonData* data);
std::vector<std::string> GetEnumSlots(const Engine::SkeletonData* data);

}  // namespace CosmeticsUtils
}  // namespace Game
