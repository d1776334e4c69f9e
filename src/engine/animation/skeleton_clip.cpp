/*
 * Plays an animation into a pose and translates it for other rigs. Apply blends between two
 * neighbouring rows of samples for the numbers and takes the latest key for attachments and
 * drawing order. For keeps samples and times as they are and rewrites the indices, matching bones
 * and slots by name.
 */
#include "engine/animation/skeleton_clip.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/motion.h"

namespace Engine {
namespace {

template <class Value>
void ApplySwitches(const std::vector<SkeletonClip::Switch<Value>>& switches, float seconds, Pose& pose,
                   Value Pose::Slot::*member) {
  for (const auto& [slot, keys] : switches) {
    // Before the first key the index is negative, and the slot keeps what the pose already had.
    if (const int key = LastKeyAt(keys, seconds); key >= 0) pose.slots[slot].*member = keys[key].value;
  }
}

}  // namespace

void SkeletonClip::Apply(float seconds, Pose& pose) const {
  if (const size_t width = channels.size(); width > 0) {
    // With 3 channels and 12 samples there are 4 rows and 3 spans. One second into a clip of 2
    // gives place 1.5: row 1, share 0.5.
    const size_t spans = samples.size() / width - 1;
    const float place = std::clamp(seconds / duration, 0.0f, 1.0f) * static_cast<float>(spans);
    // At the very end the place equals the number of spans. Staying one row back, with a share of
    // 1, keeps the second row within the samples.
    const size_t row = std::min(static_cast<size_t>(place), spans - 1);
    const float share = place - static_cast<float>(row);
    const float *from = &samples[row * width], *to = from + width;
    for (size_t i = 0; i < width; ++i) pose.numbers[channels[i]] = from[i] + (to[i] - from[i]) * share;
  }
  ApplySwitches(attachments, seconds, pose, &Pose::Slot::attachment);
  ApplySwitches(orders, seconds, pose, &Pose::Slot::forward);
}

SkeletonClipPtr SkeletonClip::For(std::shared_ptr<const Rig> other) const {
  const auto required = [this](std::optional<int> index, const char* kind, const std::string& part) {
    if (index) return *index;
    throw std::runtime_error(
        fmt::format("The animation '{}' moves the {} '{}', which this skeleton lacks", name, kind, part));
  };
  const auto slotOf = [&](int slot) {
    return required(other->FindSlot(rig->slots[slot].name), "slot", rig->slots[slot].name);
  };

  auto copy = std::make_shared<SkeletonClip>(*this);
  // Numbers from here on belong to slots. With 2 bones this is 10, so channel 17 is 7 among the
  // slots: slot 1, Alpha.
  const int firstOfSlots = Pose::Index(*rig, 0, Pose::Red);
  for (int& channel : copy->channels) {
    if (const int amongSlots = channel - firstOfSlots; amongSlots >= 0) {
      channel = Pose::Index(*other, slotOf(amongSlots / Pose::SlotChannels),
                            Pose::SlotChannel(amongSlots % Pose::SlotChannels));
    } else {
      const std::string& bone = rig->bones[channel / Pose::BoneChannels].name;
      channel =
          Pose::Index(required(other->FindBone(bone), "bone", bone), Pose::BoneChannel(channel % Pose::BoneChannels));
    }
  }
  for (auto& change : copy->attachments) change.slot = slotOf(change.slot);
  for (auto& change : copy->orders) change.slot = slotOf(change.slot);
  // Replaced last, because the lookups above still need the other rig.
  copy->rig = std::move(other);
  return copy;
}

}  // namespace Engine
