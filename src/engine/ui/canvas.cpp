/*
 * Draws a tree of widgets, finds those under a pointer and fits the outermost canvas to the
 * screen. Drawing and hit testing walk the same tree with the same rule for nested canvases, but
 * in opposite orders, and pass an appearance down by value, so a widget affects what is below it
 * and not its siblings. Mode, camera and scale come from the root canvas, so nested ones follow
 * it.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/render/stage.h"
#include "engine/ui/layout.h"

namespace Engine {
namespace {

/// False for an inactive object, and for a nested canvas that is switched off or draws itself.
bool IsPartOfParent(const Transform& child) {
  if (!child.GetGameObject().ActiveInHierarchy()) return false;
  const Ref<Canvas> canvas = child.GetComponent<Canvas>();
  // A canvas that overrides sorting has its own `Draw` and `Raycast` start a walk, so going into
  // it here would draw and hit it twice.
  return !canvas || (canvas->Enabled() && !canvas->OverridesSorting());
}

void DrawTree(const Transform& transform, Appearance appearance, Painter& painter) {
  std::vector<Widget*> widgets;
  ForEachWidget(transform.GetGameObject(), [&](Widget& widget) {
    // Every widget of the object adjusts the appearance before any draws, so their order doesn't
    // matter to what they draw with.
    widget.Adjust(appearance);
    widgets.push_back(&widget);
  });
  // Leaves before `BeginChildren`, so begins and ends stay paired. The children are skipped too.
  if (!appearance.visible || !(appearance.tint.a > 0)) return;

  for (Widget* widget : widgets) widget->Draw(painter, appearance);
  for (Widget* widget : widgets) widget->BeginChildren(painter, appearance);
  for (const Transform* child : transform.ChildSpan()) {
    if (IsPartOfParent(*child)) DrawTree(*child, appearance, painter);
  }
  // Ends in reverse, so that what the widgets began closes from the inside out.
  std::for_each(widgets.rbegin(), widgets.rend(), [&](Widget* widget) { widget->EndChildren(painter); });
}

bool Covers(const Widget& widget, Vec3 point) {
  const Transform& transform = widget.GetTransform();
  const Vec3 scale = transform.LossyScale();
  // A scale of zero can't be inverted, and such a widget has no area to touch.
  return scale.x != 0 && scale.y != 0 &&
         widget.GetRectTransform().GetRect().Contains(transform.InverseTransformPoint(point));
}

void HitTree(const Transform& transform, Appearance appearance, const PointerHit& at, std::vector<PointerHit>& hits) {
  bool caught = false, clipped = false;
  ForEachWidget(transform.GetGameObject(), [&](const Widget& widget) {
    widget.Adjust(appearance);
    caught |= widget.CatchesTouches() && Covers(widget, at.worldPosition);
    clipped |= widget.ClipsTouches() && !Covers(widget, at.worldPosition);
  });
  // Unlike drawing, this doesn't look at alpha, so a fully transparent widget can still catch
  // touches.
  if (!appearance.visible || !appearance.touchable || clipped) return;

  const auto children = transform.ChildSpan();
  // Children drawn last lie on top, so they are searched first, and the object itself after them.
  // Hits are added front to back.
  std::for_each(children.rbegin(), children.rend(), [&](const Transform* child) {
    if (IsPartOfParent(*child)) HitTree(*child, appearance, at, hits);
  });
  if (caught) hits.emplace_back(at).object = transform.GetGameObject();
}

}  // namespace

REGISTER_TYPE(Canvas, "Canvas");
REGISTER_ENUM(Canvas::Mode, "Canvas+Mode", Camera, Overlay, World);

void Canvas::Describe(TypeBuilder<Canvas>& type) {
  type.Base<Renderer>()
      .Priority(-200)
      .Field("mode", &Canvas::_mode)
      .Field("camera", &Canvas::_camera)
      .Field("planeDistance", &Canvas::_planeDistance)
      .Field("referenceSize", &Canvas::_referenceSize)
      .Field("overrideSorting", &Canvas::_overrideSorting)
      .Parse([](Canvas& canvas, const Node& node, ContentReader& reader) {
        // Set before the fields are read, so that an `overrideSorting` in the content has the last
        // word.
        canvas._overrideSorting = node.Find("layer") || node.Find("order");
        reader.ReadFields(node, canvas);
      });
}

Canvas::Canvas() { SetSortingLayer(SortingLayer::Find("UI").value_or(SortingLayer{})); }

void Canvas::OnEnable() {
  Renderer::OnEnable();
  Service<Pointers>().Add(this);
  Service<Layouts>().Updating.Subscribe(this, &Canvas::FitToScreen);
  FitToScreen();
}

void Canvas::OnDisable() {
  Renderer::OnDisable();
  Service<Pointers>().Remove(this);
  Service<Layouts>().Updating.UnsubscribeAll(this);
}

// Looks from the parent up, so that it doesn't find itself, and counts inactive ancestors.
const Canvas& Canvas::Root() const {
  const Ref<Transform> parent = GetTransform().Parent();
  const Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>(Inactive::Include) : nullptr;
  return outer ? outer->Root() : *this;
}

// A nested canvas stores its mode, but `GetMode` goes on answering with the root's.
void Canvas::SetMode(Mode mode) {
  _mode = mode;
  FitToScreen();
}

void Canvas::SetCamera(Ref<Camera> camera) {
  _camera = camera;
  FitToScreen();
}

Ref<Camera> Canvas::GetCamera() const {
  const Canvas& root = Root();
  if (root._mode == Mode::Overlay) return nullptr;
  if (root._camera) return root._camera;
  Camera* top = nullptr;
  for (Camera* camera : Service<Stage>().Cameras()) {
    // At equal depth the later camera wins: of depths 0, 1 and 1, the third.
    if (!camera->TargetTexture() && (!top || camera->Depth() >= top->Depth())) top = camera;
  }
  return top;
}

// The smaller ratio lets the reference size fit both ways: 1920 by 1440 against 1280 by 720 gives
// 1.5 and 2, so 1.5, and a canvas of 1280 by 960.
float Canvas::ScaleFactor() const {
  const Vec2 ratio = Service<Screen>().Size() / Root()._referenceSize;
  return std::min(ratio.x, ratio.y);
}

void Canvas::FitToScreen() {
  if (_mode == Mode::World || !IsRoot()) return;
  const Vec2 screen = Service<Screen>().Size();
  const float factor = ScaleFactor();
  GetRectTransform().SetSize(screen / factor);

  Transform& transform = GetTransform();
  if (const Ref<Camera> camera = GetCamera()) {
    // World units to a pixel, times pixels to a canvas unit. For a view 10 high, the 960 units of
    // that canvas come to 10 again.
    transform.SetLocalScale(camera->ViewSize().y / screen.y * factor);
    transform.SetRotation(camera->GetTransform().Rotation());
    transform.SetPosition(camera->ViewportToWorld(Vec3(0.5f, 0.5f, _planeDistance)));
  } else {
    transform.SetLocalScale(factor);
    transform.SetPosition(ToVec3(screen / 2.0f));
  }
}

Vec2 Canvas::WorldToScreen(Vec3 point) const {
  const Ref<Camera> camera = GetCamera();
  return camera ? camera->WorldToScreen(point) : point;
}

Vec3 Canvas::ScreenToWorld(Vec2 point) const {
  const Ref<Camera> camera = GetCamera();
  if (!camera) return ToVec3(point);
  // Uses the depth of the canvas's own position, since a screen point has none.
  return camera->ScreenToWorld(ToVec3(point, camera->WorldToScreen(GetTransform().Position()).z));
}

void Canvas::Draw(Painter& painter) {
  if (_overrideSorting || IsRoot()) DrawTree(GetTransform(), AppearanceAt(GetTransform().Parent()), painter);
}

void Canvas::Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) {
  const Ref<Camera> camera = GetCamera();
  if (!(_overrideSorting || IsRoot()) || (camera && !camera->IsActiveAndEnabled())) return;
  // Infinite depth ranks an overlay above any camera; layer and order follow.
  const PointerHit at{.camera = camera,
                      .worldPosition = ScreenToWorld(screenPoint),
                      .nearness = {camera ? camera->Depth() : INFINITY, GetSortingLayer().value, SortingOrder()}};
  HitTree(GetTransform(), AppearanceAt(GetTransform().Parent()), at, hits);
}

}  // namespace Engine
