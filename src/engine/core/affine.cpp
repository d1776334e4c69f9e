#include "engine/core/affine.h"

namespace Engine {

Rect Affine::Around(const Rect& area) const {
  const Vec2 centre = *this * area.Center(), reach = (glm::abs(x) * area.width + glm::abs(y) * area.height) / 2.0f;
  return Rect::FromMinMax(centre - reach, centre + reach);
}

Mat4 Affine::ToMatrix() const { return {Vec4(x, 0, 0), Vec4(y, 0, 0), Vec4(0, 0, 1, 0), Vec4(origin, 0, 1)}; }

float Affine::Degrees() const { return glm::degrees(std::atan2(x.y, x.x)); }

Affine Mount::ToAffine() const {
  if (rotation == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float radians = glm::radians(rotation), cosine = std::cos(radians), sine = std::sin(radians);
  return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

}  // namespace Engine
