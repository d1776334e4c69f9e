#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/skeleton_clip.h"

namespace Engine {

class Picture;

struct Attachment {
  Ref<Picture> picture;
  Affine placement;  ///< On its slot.
};

/// Pictures for a rig, by slot index and attachment name. Copy one and `Set` more to compose a look.
class Skin {
 public:
  explicit Skin(std::string name = {}) : name(std::move(name)) {}

  std::string name;

  const Attachment* Find(int slot, std::string_view attachment) const;
  void Set(int slot, std::string attachment, const Attachment& value);
  /// Takes every attachment of `other`, replacing those of the same slot and name.
  void Add(const Skin& other);

 private:
  std::map<int, std::map<std::string, Attachment, std::less<>>> _slots;
};

/// A file of content/skeletons: a rig with its skins and animations. See docs/skeletons.md.
class SkeletonData : public Asset {
 public:
  static void Describe(TypeBuilder<SkeletonData>& type);

  const Rig& GetRig() const { return *_rig; }
  /// In the file's order.
  std::span<const Skin> Skins() const { return _skins; }
  std::span<const SkeletonClipPtr> Clips() const { return _clips; }
  const Skin* FindSkin(std::string_view name) const;
  SkeletonClipPtr FindClip(std::string_view name) const;
  /// In seconds. An unknown animation is logged and lasts 0.
  float Duration(std::string_view animation) const;

  /// As `FindClip`, but an unknown name is logged.
  SkeletonClipPtr RequireClip(std::string_view name) const;
  /// Makes another skeleton's animation playable on this one. Null, and logged, if it moves something this lacks.
  SkeletonClipPtr Adopt(const SkeletonClipPtr& clip) const;

 private:
  friend class SkeletonReader;

  std::shared_ptr<const Rig> _rig = std::make_shared<Rig>();
  std::vector<Skin> _skins;
  std::vector<SkeletonClipPtr> _clips;
  mutable std::map<SkeletonClipPtr, SkeletonClipPtr> _adopted;
};

/// Names an animation. In content: `pet:Walk`, or just `Walk` for that of whichever skeleton plays it.
struct AnimationReference {
  static void Describe(TypeBuilder<AnimationReference>& type);

  Ref<SkeletonData> skeleton;
  std::string name;

  explicit operator bool() const { return !name.empty(); }
  bool operator==(const AnimationReference&) const = default;
  /// In seconds; 0 for an empty reference. One without a skeleton is measured by `Skeleton::Duration`.
  float Duration() const { return *this ? skeleton->Duration(name) : 0; }
};

}  // namespace Engine
