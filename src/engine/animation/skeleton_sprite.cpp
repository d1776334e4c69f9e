/*
 * Draws a skeleton in the world, in two parts if a separator is enabled. The separator registers
 * itself with the skeleton, which from then on draws only the pieces before the named slot, while
 * the separator draws the rest through the same DrawPart. Both use the skeleton's transform and
 * pieces.
 */
#include "engine/animation/skeleton_sprite.h"

#include "engine/render/picture.h"

namespace Engine {

REGISTER_TYPE(SkeletonSprite, "SkeletonSprite");
REGISTER_TYPE(SkeletonSeparator, "SkeletonSeparator");

void SkeletonSprite::Describe(TypeBuilder<SkeletonSprite>& type) { type.Base<Renderer>().Base<Skeleton>(); }

void SkeletonSprite::OnEnable() {
  Renderer::OnEnable();
  StartAdvancing();
}

void SkeletonSprite::OnDisable() {
  StopAdvancing();
  Renderer::OnDisable();
}

std::optional<Rect> SkeletonSprite::LocalBounds() const { return const_cast<SkeletonSprite&>(*this).Extent(); }

void SkeletonSprite::DrawPart(Painter& painter, bool front) {
  // Without a separator, data or a matching slot there is no split, and the skeleton draws
  // everything. With the split at 3, places 0 to 2 are drawn by the skeleton and 3 upwards by the
  // separator.
  const std::optional<int> split = _separator && Data() ? Data()->GetRig().FindSlot(_separator->_slot) : std::nullopt;
  const Mat4& toWorld = GetTransform().Matrix();
  for (const Piece& piece : Pieces()) {
    if (front == (split && piece.place >= *split))
      painter.Draw(*piece.picture, toWorld * piece.frame.ToMatrix(), piece.color);
  }
}

void SkeletonSeparator::Describe(TypeBuilder<SkeletonSeparator>& type) {
  type.Base<Renderer>()
      .Field("skeleton", &SkeletonSeparator::_skeleton, FromSelf | Required)
      .Field("slot", &SkeletonSeparator::_slot, Required);
}

void SkeletonSeparator::OnEnable() {
  Renderer::OnEnable();
  _skeleton->_separator = this;
}

void SkeletonSeparator::OnDisable() {
  if (_skeleton) _skeleton->_separator = nullptr;
  Renderer::OnDisable();
}

void SkeletonSeparator::Draw(Painter& painter) {
  // A disabled skeleton must not go on showing its front part through a separator that is still
  // enabled.
  if (!_skeleton || !_skeleton->IsActiveAndEnabled()) return;
  _skeleton->DrawPart(painter, true);
}

std::optional<Rect> SkeletonSeparator::LocalBounds() const { return _skeleton ? _skeleton->LocalBounds() : Rect(); }

void SkeletonSeparator::Check(Findings& findings) const {
  if (!_skeleton) return;
  // LocalBounds passes on the skeleton's local rectangle, which fits the separator only if they
  // share a transform.
  if (&_skeleton->GetGameObject() != &GetGameObject()) findings.Report("the skeleton must be on the same object");
  if (_skeleton->Data() && !_skeleton->Data()->GetRig().FindSlot(_slot)) {
    findings.Report(fmt::format("the skeleton has no slot '{}'", _slot));
  }
}

}  // namespace Engine
