/*
 * Collects the layouts that changed and works out sizes and positions for whole subtrees.
 * Invalidate climbs to the topmost layout that a change can affect and queues it; UpdateAll, run
 * in the layout phase, rebuilds what is queued. A rebuild measures from the leaves up, then
 * arranges from the root down, first for widths and then for heights. The fitters take part as
 * widgets that size themselves, while SafeArea stands apart and sets its anchors every late frame.
 */
#include "engine/ui/layout.h"

#include "engine/platform/device.h"
#include "engine/platform/screen.h"

namespace Engine {
namespace {

using Role = Widget::LayoutRole;

bool HasRole(const GameObject& object, Role role) {
  bool found = false;
  ForEachWidget(object, [&](const Widget& widget) { found |= widget.GetLayoutRole() == role; });
  return found;
}

// Children go first, because a group's wish is made up of theirs.
void MeasureTree(const Transform& transform, Axis axis) {
  for (const Transform* child : transform.ChildSpan()) {
    if (child->GetGameObject().ActiveSelf()) MeasureTree(*child, axis);
  }
  ForEachWidget(transform.GetGameObject(), [&](Widget& widget) { widget.Measure(axis); });
}

// The parent goes first, because children are arranged within the size that it has given them.
void ArrangeTree(const Transform& transform, Axis axis) {
  // An object that both fits itself and arranges children must have its final size before it
  // shares it out.
  for (const Role role : {Role::SizesItself, Role::ArrangesChildren}) {
    ForEachWidget(transform.GetGameObject(), [&](Widget& widget) {
      if (widget.GetLayoutRole() == role) widget.Arrange(axis);
    });
  }
  for (const Transform* child : transform.ChildSpan()) {
    if (child->GetGameObject().ActiveSelf()) ArrangeTree(*child, axis);
  }
}

}  // namespace

REGISTER_TYPE(LayoutElement, "LayoutElement");
REGISTER_TYPE(SizeFitter, "SizeFitter");
REGISTER_TYPE(AspectFitter, "AspectFitter");
REGISTER_TYPE(SafeArea, "SafeArea");
REGISTER_ENUM(AspectFitter::Mode, "AspectFitter+Mode", FitInParent, CoverParent, WidthControlsHeight,
              HeightControlsWidth);

Layouts::Layouts() { Runtime::Current().On(Phase::Layout).Subscribe(this, &Layouts::UpdateAll); }

void Layouts::Invalidate(RectTransform& rect) {
  // Sizes set by a rebuild would otherwise queue the layouts that are being rebuilt.
  if (_rebuilding) return;
  // A new size can shift siblings and change the parent's own wish, so the climb goes on as long
  // as the parent arranges its children. A label in a row in a column queues the column.
  const Transform* top = &rect.GetTransform();
  while (top->Parent() && HasRole(top->Parent()->GetGameObject(), Role::ArrangesChildren)) top = top->Parent();
  const GameObject& object = top->GetGameObject();
  if (!object.ActiveInHierarchy()) return;
  if (!HasRole(object, Role::ArrangesChildren) && !HasRole(object, Role::SizesItself)) return;
  const Ref<RectTransform> root = object.GetComponent<RectTransform>();
  // Queued once, however many of its parts change before the update.
  if (std::count(_invalid.begin(), _invalid.end(), root) == 0) _invalid.push_back(root);
}

void Layouts::Rebuild(RectTransform& rect) {
  ++_rebuilds;
  // Restores the earlier value at the end, so that a nested rebuild does not lift the guard of the
  // outer one.
  const bool outer = std::exchange(_rebuilding, true);
  Guarded(&rect, [&] {
    // Widths are final before heights are measured, so a height may depend on the width.
    for (const Axis axis : {AxisX, AxisY}) {
      MeasureTree(rect.GetTransform(), axis);
      ArrangeTree(rect.GetTransform(), axis);
    }
  });
  _rebuilding = outer;
}

void Layouts::UpdateAll() {
  // Comes before the queue is taken, so what the handlers invalidate is laid out in this same
  // update.
  Updating.RaiseGuarded();
  // The queue is emptied first, so entries added during the loop wait for the next update instead
  // of disturbing the iteration.
  for (const Ref<RectTransform>& rect : std::exchange(_invalid, {})) {
    if (rect) Rebuild(*rect);
  }
}

LayoutSize Layouts::SizeOf(const RectTransform& rect, Axis axis) {
  // Starts at 0, so negative wishes drop out. The largest wish of the widgets wins; they are not
  // added up.
  LayoutSize size{0, 0, 0};
  ForEachWidget(rect.GetGameObject(), [&](const Widget& widget) {
    const LayoutSize wish = widget.GetLayoutSize(axis);
    size = {std::max(size.min, wish.min), std::max(size.preferred, wish.preferred),
            std::max(size.flexible, wish.flexible)};
  });
  return LayoutElement::Overrule(rect, axis, size);
}

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
  type.Base<Widget>()
      .Field("min", &LayoutElement::_min)
      .Field("preferred", &LayoutElement::_preferred)
      .Field("flexible", &LayoutElement::_flexible)
      .Field("ignore", &LayoutElement::_ignore);
}

LayoutSize LayoutElement::Overrule(const RectTransform& rect, Axis axis, LayoutSize size) {
  if (const Ref<LayoutElement> element = rect.GetComponent<LayoutElement>(); element && element->Enabled()) {
    const LayoutSize wish = element->GetLayoutSize(axis);
    // The minimum is lowered along with the preferred size, or it would push it up again at the
    // end. From min 50 and preferred 80, a wish of 30 gives 30 for both; a wished min of 40
    // besides then lifts both to 40.
    if (wish.preferred >= 0) size = {std::min(size.min, wish.preferred), wish.preferred, size.flexible};
    if (wish.min >= 0) size.min = wish.min;
    if (wish.flexible >= 0) size.flexible = wish.flexible;
  }
  size.preferred = std::max(size.preferred, size.min);
  return size;
}

void SizeFitter::Describe(TypeBuilder<SizeFitter>& type) {
  type.Base<Widget>().Field("width", &SizeFitter::_width).Field("height", &SizeFitter::_height);
}

void SizeFitter::Arrange(Axis axis) {
  RectTransform& rect = GetRectTransform();
  if (axis == AxisX ? _width : _height) rect.SetSize(axis, Layouts::SizeOf(rect, axis).preferred);
}

void AspectFitter::Describe(TypeBuilder<AspectFitter>& type) {
  type.Base<Widget>().Field("mode", &AspectFitter::_mode).Field("ratio", &AspectFitter::_ratio);
}

// Ignores the axis and so runs in both passes; the second one sees the final sizes of the parent.
void AspectFitter::Arrange(Axis) {
  RectTransform& rect = GetRectTransform();
  if (!(_ratio > 0)) return;
  if (_mode == Mode::WidthControlsHeight) return rect.SetSize(AxisY, rect.Size().x / _ratio);
  if (_mode == Mode::HeightControlsWidth) return rect.SetSize(AxisX, rect.Size().y * _ratio);
  if (const Ref<RectTransform> parent = rect.Parent()) {
    // Both are candidate heights: one fills the parent's width, the other its height. For a parent
    // of 300 by 100 and a ratio of 2 they are 150 and 100, so fitting gives 200 by 100 and
    // covering 300 by 150.
    const auto [inside, around] = std::minmax({parent->Size().x / _ratio, parent->Size().y});
    rect.SetSize(Vec2(_ratio, 1) * (_mode == Mode::FitInParent ? inside : around));
  }
}

void SafeArea::OnLateFrame() {
  const Vec2 screen = Service<Screen>().Size();
  const Rect safe = Service<Device>().SafeArea(screen);
  // Anchors are shares of the parent: on a height of 1000, a safe area from 40 to 960 gives 0.04
  // and 0.96.
  GetRectTransform().SetAnchors(safe.Min() / screen, safe.Max() / screen);
}

}  // namespace Engine
