/*
 * Draws a skeleton's pieces as a canvas graphic, advancing it only while the component is enabled
 * and scaling it up from world units to canvas units.
 */
#include "engine/animation/skeleton_image.h"

#include "engine/render/painter.h"
#include "engine/render/picture.h"

namespace Engine {

REGISTER_TYPE(SkeletonImage, "SkeletonImage");

void SkeletonImage::Describe(TypeBuilder<SkeletonImage>& type) {
  type.Base<Graphic>().Base<Skeleton>().Field("magnification", &SkeletonImage::_magnification);
}

void SkeletonImage::OnEnable() {
  Graphic::OnEnable();
  StartAdvancing();
}

void SkeletonImage::OnDisable() {
  StopAdvancing();
  Graphic::OnDisable();
}

void SkeletonImage::Paint(Painter& painter, const Mat4& toWorld, Color color) {
  // The scale sits between the canvas transform and the pieces' frames, so offsets from the root
  // grow along with the pictures.
  const Mat4 magnified = toWorld * Mount{.scale = Vec2(_magnification)}.ToAffine().ToMatrix();
  for (const Piece& piece : Pieces())
    painter.Draw(*piece.picture, magnified * piece.frame.ToMatrix(), piece.color * color);
}

}  // namespace Engine
