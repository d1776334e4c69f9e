/*
 * Turns anchors, pivot, size and anchored position into the transform's local position and a
 * rectangle around the pivot. Content is parsed into `_written` first, and `OnLoad` combines it
 * with the widget's natural size into the stored values. After that, changes to the geometry end
 * in `Place`, which takes up any move made directly on the transform, repositions the object and,
 * if its own rectangle changed, invalidates its layout and places the rectangles below.
 * `_position`, `_placedFrom` and `_placedAt` belong together: they tell `AnchoredPosition` whether
 * the transform has been moved by something else.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace Engine {
namespace {

// The size along an axis whose anchors coincide, if content gives an anchor but no size and no
// widget has a natural one.
constexpr float DefaultSize = 100;

// Rotated corners have no fixed lowest or highest one, so all four go into the bounds.
Rect BoxAround(const std::array<Vec3, 4>& corners) {
  Bounds bounds{corners[0]};
  for (const Vec3& corner : corners) bounds.Encapsulate(corner);
  return Rect::FromMinMax(bounds.Min(), bounds.Max());
}

}  // namespace

REGISTER_TYPE(RectTransform, "RectTransform");

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
  type.Base<Behaviour>()
      .Priority(-190)
      .Field("anchorMin", &RectTransform::_anchorMin)
      .Field("anchorMax", &RectTransform::_anchorMax)
      .Field("pivot", &RectTransform::_pivot)
      .Field("position", &RectTransform::_position)
      .Field("size", &RectTransform::_size)
      .Field("_openSize", &RectTransform::_openSize)
      .Field("_placedAt", &RectTransform::_placedAt)
      .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
      .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
      .Property("screenRect", &RectTransform::ScreenRect)
      .Parse(&Parse);
}

void RectTransform::Parse(RectTransform& rect, const Node& node, ContentReader& reader) {
  Written& written = rect._written.emplace(Written{false});
  if (node.IsScalar()) return rect.ReadAnchor(node, reader);

  const Node& size = node.IsList() ? node : node["size"];
  if (!size.IsNull()) {
    const Vec2 both = size.IsScalar() ? Vec2(size.Number()) : reader.Read<Vec2>(size);
    written.size = {both.x, both.y};
  }
  if (!node.IsMap()) return;
  // `width` and `height` come after `size` and override it by axis: a size of 100 with a width of
  // 40 gives 40 by 100.
  if (const Node* width = node.Find("width")) written.size[AxisX] = width->Number();
  if (const Node* height = node.Find("height")) written.size[AxisY] = height->Number();
  if (const Node* margin = node.Find("margin")) reader.Read(*margin, written.margin);
  written.anchor = node.Find("anchorMin") || node.Find("anchorMax");
  written.position = node.Find("position");
  if (const Node* anchor = node.Find("anchor")) rect.ReadAnchor(*anchor, reader);
  // This comes after the anchor, so that a written pivot replaces the one that a stretch has
  // chosen.
  reader.ReadFields(node, rect, {"anchor", "size", "width", "height", "margin"});
}

void RectTransform::ReadAnchor(const Node& node, ContentReader& reader) {
  struct Stretch {
    std::string_view name;
    Vec2 min, max;
  };
  static const Stretch Stretches[] = {{"fill", {0, 0}, {1, 1}},         {"fill-x", {0, 0.5f}, {1, 0.5f}},
                                      {"fill-y", {0.5f, 0}, {0.5f, 1}}, {"fill-left", {0, 0}, {0, 1}},
                                      {"fill-right", {1, 0}, {1, 1}},   {"fill-bottom", {0, 0}, {1, 0}},
                                      {"fill-top", {0, 1}, {1, 1}}};
  _written->anchor = true;
  for (const Stretch& stretch : Stretches) {
    if (!node.IsScalar() || node.Text() != stretch.name) continue;
    _anchorMin = stretch.min;
    _anchorMax = stretch.max;
    // The pivot goes to the middle of the stretch: "fill-top" puts it at (0.5, 1).
    _pivot.point = (_anchorMin + _anchorMax) / 2.0f;
    return;
  }
  _anchorMin = _anchorMax = reader.Read<Alignment>(node).point;
}

void RectTransform::OnLoad() {
  if (!_written) return;
  // Taking the value out makes this run once; a second load would add the margins to `_position`
  // again.
  const Written written = *std::exchange(_written, std::nullopt);

  std::optional<Vec2> natural;
  ForEachWidget(GetGameObject(), [&](const Widget& widget) {
    if (!natural) natural = widget.NaturalSize();
  });
  _placedAt = GetTransform().LocalPosition();
  // Without a written position, the transform's own local position is taken as the offset from the
  // anchors.
  if (!written.position) _position = _placedAt;
  const bool positioned = written.position || _position != Vec2();

  for (const Axis axis : {AxisX, AxisY}) {
    const std::optional<float> size = written.size[axis];
    // With no anchor, size or natural size to go by, the rectangle covers its parent along this
    // axis.
    if (!written.anchor && !size && !natural) {
      _anchorMin[axis] = 0;
      _anchorMax[axis] = 1;
    }
    const float low = written.margin.Low()[axis], high = written.margin.High()[axis], pivot = Pivot()[axis];
    const bool stretches = _anchorMin[axis] != _anchorMax[axis];
    _openSize[axis] = stretches || (!size && !natural);
    if (stretches) {
      // On a stretched axis `_size` is a difference from the anchors' span, so margins shrink it.
      // Margins of 10 and 30 with a pivot of 0.5 give a size of -40 and move the position by 5 -
      // 15 = -10, which leaves exactly 10 and 30 free at the two ends.
      _size[axis] = size.value_or(0) - low - high;
      _position[axis] += low * (1 - pivot) - high * pivot;
      continue;
    }
    _size[axis] = size.value_or(natural ? (*natural)[axis] : DefaultSize);
    if (positioned) continue;
    // Margins count here only at the parent's edges. With a size of 80, a margin of 10 and a pivot
    // of 0.5, the position is 50 at the low edge and -50 at the high one. Other anchors leave it
    // alone.
    if (_anchorMin[axis] == 0) _position[axis] = low + _size[axis] * pivot;
    if (_anchorMin[axis] == 1) _position[axis] = -high - _size[axis] * (1 - pivot);
  }
}

RectTransform& RectTransform::Of(GameObject& object) {
  const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
  return rect ? *rect : *object.AddComponent<RectTransform>();
}

void RectTransform::OnEnable() {
  Attach();
  Service<Layouts>().Invalidate(*this);
}

void RectTransform::OnDisable() { Service<Layouts>().Invalidate(*this); }

void RectTransform::OnParentChanged() { Attach(); }

void RectTransform::OnChildrenChanged() { Service<Layouts>().Invalidate(*this); }

// The cached parent is used only while this is active and enabled; otherwise the ancestors are
// searched anew.
Ref<RectTransform> RectTransform::Parent() const { return IsActiveAndEnabled() ? _parent : FindParent(); }

Ref<RectTransform> RectTransform::FindParent() const {
  const Ref<Transform> parent = GetTransform().Parent();
  return parent ? parent->GetComponentInParent<RectTransform>(Inactive::Include) : nullptr;
}

Ref<Canvas> RectTransform::GetCanvas() const { return GetComponentInParent<Canvas>(Inactive::Include); }

void RectTransform::Attach() {
  const Ref<RectTransform> parent = FindParent();
  // An anchor point in the old parent means nothing in the new one. Once it is cleared, a
  // transform that was moved is measured from the new parent's anchors.
  if (std::exchange(_parent, parent) != parent) _placedFrom.reset();
  Place();
}

Rect RectTransform::ParentRect() const {
  const Ref<RectTransform> parent = Parent();
  return parent ? parent->GetRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  // Where the anchors differ, the pivot picks the point between them: in a parent from -100 to
  // 100, anchors 0 and 1 with a pivot of 0.25 give -50.
  return parent.Min() + parent.Size() * glm::mix(_anchorMin, _anchorMax, Pivot());
}

Vec2 RectTransform::AnchoredPosition() const {
  const Vec2 local = GetTransform().LocalPosition();
  if (local == _placedAt) return _position;
  return local - (_placedFrom ? *_placedFrom : AnchorPoint());
}

void RectTransform::Place() {
  // The offset must be read before `_placedFrom` changes, since a move by others was made relative
  // to the old anchor point. If that point goes from 100 to 150 and the transform was moved to 60,
  // the offset is -40 and the new position 110.
  _position = AnchoredPosition();
  _placedFrom = AnchorPoint();
  _placedAt = *_placedFrom + _position;
  GetTransform().SetLocalPosition(_placedAt);

  const Rect rect = GetRect();
  // The rectangle is in the object's own space, so a mere move leaves it equal and stops here:
  // descendants follow through their transforms.
  if (std::exchange(_placedRect, rect) == rect) return;
  Service<Layouts>().Invalidate(*this);
  PlaceBelow(GetTransform());
}

void RectTransform::PlaceBelow(Transform& transform) {
  for (Transform* child : transform.ChildSpan()) {
    if (const Ref<RectTransform> rect = child->GetComponent<RectTransform>()) {
      rect->_parent = this;
      rect->Place();
      Service<Layouts>().Invalidate(*rect);
    } else {
      // An object without a rectangle is passed through, so its descendants are still anchored in
      // this one.
      PlaceBelow(*child);
    }
  }
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
  Place();
}

void RectTransform::SetPivot(Vec2 pivot) {
  _pivot.point = pivot;
  Place();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  _position = position;
  // Marks the transform as unmoved, or `Place` would compute the offset from it and discard the
  // new one.
  _placedAt = GetTransform().LocalPosition();
  Place();
}

void RectTransform::SetSizeDelta(Vec2 size) {
  if (std::exchange(_size, size) != size) Place();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // Offsets of 10 and -30 with a pivot of 0.5 give a size of -40 and a position of -10.
  _size = max - min;
  SetAnchoredPosition(min + _size * Pivot());
}

void RectTransform::Fill() {
  _anchorMin = {0, 0};
  _anchorMax = {1, 1};
  SetOffsets({}, {});
}

// The anchors' span is taken off first: to be 150 wide in a parent of 200 with anchors 0 and 1,
// the stored size is -50.
void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin)); }

void RectTransform::SetSize(Axis axis, float size) {
  Vec2 delta = _size;
  delta[axis] = size - ParentRect().Size()[axis] * (_anchorMax - _anchorMin)[axis];
  SetSizeDelta(delta);
}

void RectTransform::SetSpan(Axis axis, float inset, float size) {
  // Read before the anchors change, because the offset may have to be computed from them; the
  // other axis keeps it.
  Vec2 position = AnchoredPosition();
  // Insets run down from the top while y runs up: an inset of 10 and a height of 40 with a pivot
  // of 0.5 give -30.
  position[axis] = axis == AxisX ? inset + size * Pivot().x : -inset - size * (1 - Pivot().y);
  _anchorMin[axis] = _anchorMax[axis] = axis == AxisX ? 0 : 1;
  _size[axis] = size;
  SetAnchoredPosition(position);
}

Rect RectTransform::GetRect() const {
  const Vec2 size = Size();
  return {-size.x * Pivot().x, -size.y * Pivot().y, size.x, size.y};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  const Rect rect = GetRect();
  const auto corner = [&](float x, float y) {
    return GetTransform().TransformPoint(ToVec3(rect.Min() + rect.Size() * Vec2(x, y)));
  };
  return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Rect RectTransform::WorldRect() const { return BoxAround(WorldCorners()); }

Rect RectTransform::ScreenRect() const {
  std::array<Vec3, 4> corners = WorldCorners();
  if (const Ref<Canvas> canvas = GetCanvas()) {
    for (Vec3& corner : corners) corner = ToVec3(canvas->WorldToScreen(corner));
  }
  return BoxAround(corners);
}

Vec3 RectTransform::ScreenToWorld(Vec2 screenPoint) const {
  const Ref<Canvas> canvas = GetCanvas();
  // Without a canvas, world units and pixels are taken to be the same, as in `ScreenRect`.
  return canvas ? canvas->ScreenToWorld(screenPoint) : ToVec3(screenPoint);
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
  return GetTransform().InverseTransformPoint(ScreenToWorld(screenPoint));
}

}  // namespace Engine
