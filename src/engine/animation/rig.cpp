/*
 * Looks up the parts of a rig by name and keeps the flat array of numbers that makes up a pose.
 * Reset sizes that array for a rig, which has to happen before anything indexes or blends it.
 */
#include "engine/animation/rig.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

template <class Part>
std::optional<int> FindNamed(const std::vector<Part>& parts, std::string_view name) {
  // Of parts with the same name, the first is found.
  const auto found = std::ranges::find(parts, name, &Part::name);
  if (found == parts.end()) return std::nullopt;
  return static_cast<int>(found - parts.begin());
}

}  // namespace

std::optional<int> Rig::FindBone(std::string_view name) const { return FindNamed(bones, name); }

std::optional<int> Rig::FindSlot(std::string_view name) const { return FindNamed(slots, name); }

void Pose::Reset(const Rig& rig) {
  numbers.assign(rig.bones.size() * BoneChannels + rig.slots.size() * SlotChannels, 0);
  slots.resize(rig.slots.size());
  for (size_t i = 0; i < slots.size(); ++i) {
    slots[i].attachment = rig.slots[i].attachment;
    slots[i].forward = 0;
  }
}

// Both poses have to be of the same rig, as their numbers are paired by index. Attachments and
// drawing order are not blended.
void Pose::BlendTowards(const Pose& other, float share) {
  const size_t boneNumbers = numbers.size() - slots.size() * SlotChannels;
  for (size_t i = 0; i < numbers.size(); ++i) {
    float distance = other.numbers[i] - numbers[i];
    // Brings the turn into -180 to 180: from 5 to 355 degrees is -10, not 350.
    if (i < boneNumbers && i % BoneChannels == Rotation) distance = std::remainder(distance, 360.0f);
    numbers[i] += distance * share;
  }
}

}  // namespace Engine
