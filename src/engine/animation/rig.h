#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/affine.h"
#include "engine/engine.h"

namespace Engine {

/// The bones and slots of a skeleton, as they are set up.
struct Rig {
  struct Bone {
    std::string name;
    int parent = -1;  ///< Always an earlier bone.
    Mount setup;
  };

  struct Slot {
    std::string name;
    int bone = 0;
    Affine placement;
    Color color{1, 1, 1, 1};
    std::string attachment;  ///< Empty shows nothing.
    std::string picture;     ///< The name its default picture has in a sheet.
  };

  std::vector<Bone> bones;
  std::vector<Slot> slots;    ///< Back to front.
  float mixDuration = 0.15f;  ///< Seconds of cross-fade between animations.

  std::optional<int> FindBone(std::string_view name) const;
  std::optional<int> FindSlot(std::string_view name) const;
};

/// Everything an animation can change. Its numbers are distances from the setup, so all zeros is the setup pose.
struct Pose {
  enum BoneChannel { X, Y, Rotation, ScaleX, ScaleY, BoneChannels };
  enum SlotChannel { Red, Green, Blue, Alpha, SlotChannels };

  struct Slot {
    std::string attachment;
    int forward = 0;  ///< Places gained in the drawing order.
  };

  std::vector<float> numbers;  ///< The channels of every bone, then those of every slot.
  std::vector<Slot> slots;

  static int Index(int bone, BoneChannel channel) { return bone * BoneChannels + channel; }
  static int Index(const Rig& rig, int slot, SlotChannel channel) {
    return static_cast<int>(rig.bones.size()) * BoneChannels + slot * SlotChannels + channel;
  }

  void Reset(const Rig& rig);
  /// Moves the numbers `share` of the way to another pose's. Bones turn the short way round.
  void BlendTowards(const Pose& other, float share);
};

}  // namespace Engine
