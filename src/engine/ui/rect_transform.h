#pragma once

#include "engine/text/alignment.h"
#include "engine/ui/geometry.h"

namespace Engine {

class Camera;
class Canvas;

/// A rectangle anchored in that of the nearest ancestor that has one. Its pivot is the object's position, so moving the
/// `Transform` moves the rectangle and the other way round. Changes reach descendants at once.
class RectTransform final : public Behaviour {
 public:
  static void Describe(TypeBuilder<RectTransform>& type);
  /// The object's rectangle, which is added if it has none: as large as its picture, or else covering its parent.
  static RectTransform& Of(GameObject& object);

  /// Shares of the parent's rectangle. Where they differ, this one stretches with it.
  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchorMin(Vec2 min) { SetAnchors(min, _anchorMax); }
  void SetAnchorMax(Vec2 max) { SetAnchors(_anchorMin, max); }
  Vec2 Pivot() const { return _pivot.point; }
  void SetPivot(Vec2 pivot);
  /// The pivot's offset from the anchors.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  /// The size beyond the distance between the anchors.
  Vec2 SizeDelta() const { return _size; }
  void SetSizeDelta(Vec2 size);
  /// The lower left corner from the lower anchor, and the upper right one from the upper anchor.
  Vec2 OffsetMin() const { return AnchoredPosition() - _size * Pivot(); }
  Vec2 OffsetMax() const { return OffsetMin() + _size; }
  void SetOffsets(Vec2 min, Vec2 max);
  /// Covers the parent.
  void Fill();

  Vec2 Size() const { return ParentRect().Size() * (_anchorMax - _anchorMin) + _size; }
  /// Keeps the anchors.
  void SetSize(Axis axis, float size);
  void SetSize(Vec2 size);
  /// Anchors one axis to the parent's top left corner, `inset` from it, as layouts do.
  void SetSpan(Axis axis, float inset, float size);
  /// True if content left the size open, so that a layout may choose it.
  bool HasOpenSize(Axis axis) const { return _openSize[axis] != 0; }

  /// In the object's own space, where the pivot is the origin.
  Rect GetRect() const;
  /// Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;
  Rect WorldRect() const;
  /// In pixels, y up.
  Rect ScreenRect() const;
  Vec3 ScreenToWorld(Vec2 screenPoint) const;
  Vec2 ScreenToLocal(Vec2 screenPoint) const;
  bool ContainsScreenPoint(Vec2 screenPoint) const { return GetRect().Contains(ScreenToLocal(screenPoint)); }

  Ref<RectTransform> Parent() const;
  /// The nearest one, on this object or above.
  Ref<Canvas> GetCanvas() const;

 private:
  static void Parse(RectTransform& rect, const Node& node, ContentReader& reader);

  void ReadAnchor(const Node& node, ContentReader& reader);
  void OnLoad() override;
  void OnCreate() override { Attach(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  void OnChildrenChanged() override;

  Rect ParentRect() const;
  Vec2 AnchorPoint() const;
  void Attach();
  Ref<RectTransform> FindParent() const;
  void Place();
  void PlaceBelow(Transform& transform);

  Vec2 _anchorMin{0.5f, 0.5f}, _anchorMax{0.5f, 0.5f};
  Alignment _pivot;
  Vec2 _position;
  Vec2 _size;
  Vec2Int _openSize;
  /// The local position that `_position` stands for; the transform has been moved by others if it has another.
  Vec2 _placedAt;

  Ref<RectTransform> _parent;
  std::optional<Vec2> _placedFrom;
  Rect _placedRect;

  /// What content wrote, until it is loaded.
  struct Written {
    bool anchor = false, position = false;
    std::array<std::optional<float>, 2> size;
    Edges margin;
  };
  std::optional<Written> _written = Written{false};
};

}  // namespace Engine
