#pragma once

#include "engine/animation/skeleton.h"
#include "engine/render/renderer.h"

namespace Engine {

class SkeletonSeparator;

/// A skeleton in the world, with its root at the object's position.
class SkeletonSprite : public Renderer, public Skeleton {
 public:
  static void Describe(TypeBuilder<SkeletonSprite>& type);

  Behaviour& Owner() const override { return const_cast<SkeletonSprite&>(*this); }
  void Draw(Painter& painter) override { DrawPart(painter, false); }
  std::optional<Rect> LocalBounds() const override;

 private:
  friend class SkeletonSeparator;

  void OnEnable() override;
  void OnDisable() override;
  void Check(Findings& findings) const override { CheckNames(findings); }
  void DrawPart(Painter& painter, bool front);

  Ref<SkeletonSeparator> _separator;  ///< While one is enabled.
};

/// While enabled, takes over the drawing of its object's skeleton from one slot forwards and does it at a sorting
/// order of its own. Whatever is sorted between the two appears between the slots: a toy held in the arms.
class SkeletonSeparator : public Renderer {
 public:
  static void Describe(TypeBuilder<SkeletonSeparator>& type);

  void Draw(Painter& painter) override;
  std::optional<Rect> LocalBounds() const override;

 private:
  friend class SkeletonSprite;

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override { SetMaskInteraction(_skeleton->GetMaskInteraction()); }
  void Check(Findings& findings) const override;

  Ref<SkeletonSprite> _skeleton;
  std::string _slot;  ///< The first that is in front.
};

}  // namespace Engine
