#pragma once

#include <map>
#include <string>

#include "engine/animation/skeleton_clip.h"

namespace Engine {

/// Skeleton files measure in the units that pictures are drawn in.
inline constexpr float PictureUnitsPerWorldUnit = 100;

/// The attachment that a file means by `default`, `none` or a variant's name.
std::string AttachmentName(const Rig::Slot& slot, const std::string& shown);

/// Builds one of a skeleton file's `animations`, on its bases and with the lines of `always`. Throws `ContentError`.
SkeletonClipPtr ReadClip(const std::string& name, const std::map<std::string, Node>& animations,
                         std::span<const Node::Entry> always, std::shared_ptr<const Rig> rig);

}  // namespace Engine
