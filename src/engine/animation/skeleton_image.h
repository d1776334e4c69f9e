#pragma once

#include "engine/animation/skeleton.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// A skeleton on a canvas, with its root at the rectangle's pivot. It lets touches through unless told otherwise.
class SkeletonImage : public Graphic, public Skeleton {
 public:
  static void Describe(TypeBuilder<SkeletonImage>& type);

  SkeletonImage() : Graphic(false) {}

  using Skeleton::Alpha;
  using Skeleton::SetAlpha;

  Behaviour& Owner() const override { return const_cast<SkeletonImage&>(*this); }
  void Paint(Painter& painter, const Mat4& toWorld, Color color) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Check(Findings& findings) const override { CheckNames(findings); }
  float Magnification() const override { return _magnification; }

  float _magnification = 100;  ///< Canvas units to a world unit.
};

}  // namespace Engine
