#include "game/collections/skeleton_skin_slot_attacher.h"

namespace Game {

using namespace Engine;

namespace {

constexpr const char* DressedSkin = "My Skin";

bool Attach(Skin& skin, const SkeletonData& data, const SkeletonSkinSlotAtachementInfo& info) {
  const std::optional<int> slot = data.GetRig().FindSlot(info.SlotName);
  if (!slot) {
    Log::Error("Skeleton slot index not found for slot name <b>{}</b>.", info.SlotName);
    return false;
  }
  const Skin* source = data.FindSkin(info.SkinName);
  if (!source) {
    Log::Warning("Could not find skin index on {}!", data.Name());
    return true;
  }
  const Attachment* attachment = source->Find(*slot, info.SlotName);
  if (!attachment) {
    Log::Error("Attachment not found for slot index <b>{}</b> and slot name <b>{}</b>.", *slot, info.SlotName);
    return false;
  }
  skin.Set(*slot, info.SlotName, *attachment);
  return true;
}

}  // namespace

REGISTER_TYPE(SkeletonSkinSlotAttacher, "SkeletonSkinSlotAttacher");

void SkeletonSkinSlotAttacher::Describe(TypeBuilder<SkeletonSkinSlotAttacher>& type) {
  type.Base<Behaviour>().Field("_skeletonAnimation", &SkeletonSkinSlotAttacher::_skeletonAnimation, FromChildren);
}

void SkeletonSkinSlotAttacher::SetAttachements(const std::vector<SkeletonSkinSlotAtachementInfo>& infos) {
  if (!_skeletonAnimation || !_skeletonAnimation->Data()) return;
  // "My Skin" is made from the skin the skeleton wears, but never from one of its own: that one still holds what it was
  // dressed in last, so a cloth taken off would stay drawn. The skin under the clothes is kept until the skeleton is
  // given another one, by a change of form, for instance.
  if (const Skin& worn = _skeletonAnimation->GetSkin(); worn.name != DressedSkin) _undressed = worn;
  Skin skin(DressedSkin);
  skin.Add(_undressed);
  for (const auto& info : infos) {
    if (!Attach(skin, *_skeletonAnimation->Data(), info)) break;
  }
  _skeletonAnimation->Wear(std::move(skin));
}

std::vector<std::string> CosmeticsUtils::GetEnumSkins(const SkeletonData* data) {
  std::vector<std::string> names;
  if (!data) return names;
  for (const Skin& skin : data->Skins()) names.push_back(skin.name);
  return names;
}

std::vector<std::string> CosmeticsUtils::GetEnumSlots(const SkeletonData* data) {
  std::vector<std::string> names;
  if (!data) return names;
  for (const Rig::Slot& slot : data->GetRig().slots) names.push_back(slot.name);
  return names;
}

}  // namespace Game
