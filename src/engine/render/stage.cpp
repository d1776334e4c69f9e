/*
 * Builds draw lists from the cameras, renderers, groups and masks that are enabled. For each
 * camera that is painted, and once for the overlay, a `View` picks the renderers in sight, a
 * `Sorter` puts them in order, and a `Painter` batches what they draw into a pass. Renderers are
 * kept oldest first, and the sorter's stable sort relies on that to settle ties. Objects learn of
 * changes in visibility in a phase of their own, through the same kind of views.
 */
#include "engine/render/stage.h"

#include <bit>

#include "engine/platform/screen.h"

namespace Engine {

/// What a camera sees or, without one, the overlay.
class Stage::View {
 public:
  View() = default;
  explicit View(const Camera& camera)
      : _camera(&camera), _isOverlay(false), _layers(camera.CullingMask()), _forward(camera.GetTransform().Forward()) {
    // The box grows from a point of the near plane over the eight corners of what the camera
    // shows. It lies along the world's axes, so for a turned camera it takes in more than is
    // shown.
    const Vec3 middle(0.5f, 0.5f, camera.NearClipPlane());
    Bounds volume{camera.ViewportToWorld(middle)};
    for (float depth : {camera.NearClipPlane(), camera.FarClipPlane()}) {
      for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        volume.Encapsulate(camera.ViewportToWorld(ToVec3(corner, depth)));
      }
    }
    _volume = volume;
  }

  bool Sees(const Renderer& renderer) const {
    if (renderer.IsOverlay() || _isOverlay) return renderer.IsOverlay() == _isOverlay;
    const std::optional<Rect> bounds = renderer.LocalBounds();
    if (const Camera* sole = bounds ? nullptr : renderer.SoleCamera()) return sole == _camera;
    return bounds ? Sees(renderer, *bounds) : _layers.Contains(renderer.GetGameObject().Layer());
  }

  bool Sees(const Component& component, const Rect& localBounds) const {
    const Bounds bounds = TransformedBounds(component.GetTransform().Matrix(), localBounds);
    // Written so that NaN is out of view.
    const Vec3 gap = 2.0f * glm::abs(bounds.center - _volume.center) - bounds.size - _volume.size;
    // Centres 3 apart with sizes 2 and 6 give 6 - 2 - 6 = -2, an overlap. Touching is enough in
    // depth, where a flat object may lie right on the near plane, but not across.
    return gap.x < 0 && gap.y < 0 && gap.z <= 0 && _layers.Contains(component.GetGameObject().Layer());
  }

  float Distance(const Component& component) const { return glm::dot(component.GetTransform().Position(), _forward); }

 private:
  const Camera* _camera = nullptr;
  bool _isOverlay = true;
  LayerMask _layers;
  Vec3 _forward;
  Bounds _volume;
};

/// Puts renderers, given oldest first, into drawing order.
class Stage::Sorter {
 public:
  Sorter(const Stage& stage, const View& view) : _stage(stage), _view(view) { _top.reserve(stage._renderers.size()); }

  void Add(Renderer& renderer) {
    MembersOf(_stage.GroupAt(&renderer.GetTransform())).push_back({Key(renderer), &renderer});
  }

  void Flatten(std::vector<Renderer*>& order) { Flatten(_top, order); }

 private:
  struct Member;
  using Members = std::vector<Member>;
  struct Member {
    std::uint64_t key;
    Renderer* renderer;
    Members* group;
  };

  std::uint64_t Key(const Sortable& sortable) const {
    // Adding zero makes -0 and +0 one key. The bits are then arranged to fall as the distance grows.
    const auto distance = std::bit_cast<std::uint32_t>(_view.Distance(sortable) + 0.0f);
    // Distances 2, 1 and -1 give 0x3fffffff, 0x407fffff and 0xbf800000, so the furthest sorts
    // first.
    const std::uint32_t nearness = distance >> 31 ? distance : distance ^ 0x7fffffff;
    // Moves 16-bit values so that they compare as unsigned ones: -1 becomes 32767 and 1 becomes
    // 32769. A layer value beyond 16 bits would not keep to its field.
    const auto biased = [](int value) { return static_cast<std::uint64_t>(value - INT16_MIN); };
    return biased(sortable.GetSortingLayer().value) << 48 | biased(sortable.SortingOrder()) << 32 | nearness;
  }

  Members& MembersOf(const SortingGroup* group) {
    if (!group) return _top;
    const auto [found, isNew] = _groups.try_emplace(group);
    Members& members = found->second;
    if (isNew) {
      // A group enters the group above it with its first visible member, so one with nothing in
      // sight takes no place, and equals are ordered by their oldest visible member. The search
      // starts at the parent, or it would find the group itself.
      Members& outer = group->IsTopLevel() ? _top : MembersOf(_stage.GroupAt(group->GetTransform().Parent()));
      outer.push_back({Key(*group), nullptr, &members});
    }
    return members;
  }

  /// A stable radix sort, over only those bytes in which the keys differ.
  void Sort(Members& members) {
    std::uint64_t differing = 0;
    for (const Member& member : members) differing |= member.key ^ members.front().key;
    for (int shift = 0; shift < 64; shift += 8) {
      // Passes go from the lowest byte up and each keeps the order of equals, so the higher bytes
      // decide. When the members share a layer and an order, the top four bytes are skipped.
      if ((differing >> shift & 0xff) == 0) continue;
      std::array<std::uint32_t, 256> starts{};
      for (const Member& member : members) ++starts[member.key >> shift & 0xff];
      // Turns counts into starting places: 2, 0 and 3 become 0, 2 and 2.
      std::exclusive_scan(starts.begin(), starts.end(), starts.begin(), 0u);
      _spare.resize(members.size());
      for (const Member& member : members) _spare[starts[member.key >> shift & 0xff]++] = member;
      members.swap(_spare);
    }
  }

  void Flatten(Members& members, std::vector<Renderer*>& order) {
    Sort(members);
    for (const Member& member : members)
      member.group ? Flatten(*member.group, order) : order.push_back(member.renderer);
  }

  const Stage& _stage;
  const View& _view;
  Members _top, _spare;
  std::unordered_map<const SortingGroup*, Members> _groups;
};

Stage::Stage() { Runtime::Current().On(Phase::Visibility).Subscribe(this, &Stage::NotifyVisibility); }

void Stage::Add(Renderer& renderer) {
  // Placed by age, so a renderer that is disabled and enabled again returns to its old place.
  _renderers.insert(std::ranges::upper_bound(_renderers, renderer._age, {}, &Renderer::_age), &renderer);
}

void Stage::Remove(Renderer& renderer) {
  const auto same = std::ranges::equal_range(_renderers, renderer._age, {}, &Renderer::_age);
  _renderers.erase(same.begin(), same.end());
}

void Stage::Remove(SortingGroup& group) {
  const auto found = _groups.find(&group.GetTransform());
  if (found != _groups.end() && found->second == &group) _groups.erase(found);
}

SortingGroup* Stage::GroupAt(const Transform* transform) const {
  if (_groups.empty()) return nullptr;
  for (; transform; transform = transform->Parent()) {
    if (const auto found = _groups.find(transform); found != _groups.end()) return found->second;
  }
  return nullptr;
}

bool Stage::IsSeen(const Renderer& renderer) const {
  return renderer.IsOverlay() ||
         std::ranges::any_of(_cameras, [&](const Camera* camera) { return View(*camera).Sees(renderer); });
}

void Stage::NotifyVisibility() {
  std::vector<View> views(1);
  for (const Camera* camera : _cameras) views.emplace_back(*camera);
  std::vector<Ref<Renderer>> changed;
  for (Renderer* renderer : _renderers) {
    // Most renderers are alone on their object, with nobody to tell.
    if (renderer->GetGameObject().Behaviours().size() == 1) continue;
    const bool visible = std::ranges::any_of(views, [&](const View& view) { return view.Sees(*renderer); });
    // Only noted here, since telling an object can enable, disable or destroy renderers and so
    // change the list being walked.
    if (visible != renderer->_wasVisible) changed.emplace_back(renderer);
  }
  for (const Ref<Renderer>& renderer : changed) {
    if (!renderer || !renderer->IsActiveAndEnabled()) continue;
    renderer->_wasVisible = !renderer->_wasVisible;
    renderer->GetGameObject().NotifyVisibility(renderer->_wasVisible);
  }
}

const DrawList& Stage::BuildFrame() {
  _list.Clear();
  std::vector<Camera*> cameras = _cameras;
  // Cameras that draw into textures go first, as false sorts before true, so their textures are
  // ready for those that draw to the screen.
  std::ranges::stable_sort(cameras, {},
                           [](const Camera* camera) { return std::pair(!camera->TargetTexture(), camera->Depth()); });
  // A camera that clears the screen wipes out what the cameras before it drew, so they are not drawn at all: their
  // pictures need no memory, and a software rasteriser no time.
  size_t firstOnScreen = 0;
  for (size_t i = 0; i < cameras.size(); ++i) {
    if (!cameras[i]->TargetTexture() && cameras[i]->Clears()) firstOnScreen = i;
  }
  for (size_t i = 0; i < cameras.size(); ++i) {
    if (cameras[i]->TargetTexture() || i >= firstOnScreen) Paint(*cameras[i]);
  }

  const Vec2 pixels = Service<Screen>().Size();
  // The overlay has no depth, so z is flattened rather than clipped.
  Paint(View(), {.worldToClip = glm::scale(glm::translate(Mat4(1), {-1, -1, 0}), ToVec3(2.0f / pixels, 1e-9f))},
        pixels);
  // Nor is what lies under an opaque picture that fills the screen.
  auto& passes = _list.passes;
  const auto onScreen = [](const DrawList::Pass& pass) { return !pass.target; };
  const auto cover = std::ranges::find_if(
      passes.rbegin(), passes.rend(), [&](const DrawList::Pass& pass) { return onScreen(pass) && pass.hidesEarlier; });
  if (cover != passes.rend()) {
    // `base` is one past the pass found, so this is the pass itself; only screen passes before it
    // go, and those into textures stay.
    const auto end = std::prev(cover.base());
    passes.erase(std::remove_if(passes.begin(), end, onScreen), end);
  }

  // The overlay's pass has no target, so one is found. The first pass on the screen must clear it,
  // in black if its camera doesn't.
  DrawList::Pass& first = *std::ranges::find(_list.passes, nullptr, &DrawList::Pass::target);
  first.clear = first.clear.value_or(Color::Black()).WithAlpha(1);
  return _list;
}

const DrawList& Stage::BuildView(const Camera& camera) {
  _list.Clear();
  Paint(camera);
  return _list;
}

void Stage::Paint(const Camera& camera) {
  const auto clear = camera.Clears() ? std::optional(camera.BackgroundColor()) : std::nullopt;
  Paint(View(camera), {camera.TargetTexture(), camera.WorldToClip(), clear}, camera.PixelSize());
}

void Stage::Paint(const View& view, DrawList::Pass pass, Vec2 pixels) {
  Sorter sorter(*this, view);
  for (Renderer* renderer : _renderers) {
    if (view.Sees(*renderer)) sorter.Add(*renderer);
  }
  std::vector<Renderer*> order;
  sorter.Flatten(order);

  Painter painter(_list, std::move(pass), pixels);
  std::vector<const SpriteMask*> stamped;
  for (Renderer* renderer : order) {
    MaskInteraction interaction = renderer->GetMaskInteraction();
    if (interaction != MaskInteraction::None) {
      std::vector<const SpriteMask*> masks = MasksOver(*renderer, view);
      if (masks.empty()) {
        // With no mask in reach nothing is inside one, so the renderer is left out, while one
        // shown outside is drawn in the plain state.
        if (interaction == MaskInteraction::VisibleInsideMask) continue;
        interaction = MaskInteraction::None;
      } else if (masks != stamped) {
        stamped = std::move(masks);
        // The old stamps must leave the stencil before the new ones go in. Renderers in a row with
        // the same masks share the stamps.
        painter.ClearSpriteMasks();
        for (const SpriteMask* mask : stamped) {
          painter.AddSpriteMask(*mask->GetPicture(), mask->GetTransform().Matrix(), mask->AlphaCutoff());
        }
      }
    }
    painter.Reset(interaction);
    Guarded(renderer, [&] { renderer->Draw(painter); });
    _list.renderers.push_back(renderer);
  }
}

std::vector<const SpriteMask*> Stage::MasksOver(const Renderer& renderer, const View& view) const {
  std::vector<const SpriteMask*> masks;
  for (const SpriteMask* mask : _masks) {
    if (!mask->GetPicture() || !view.Sees(*mask, mask->GetPicture()->Box())) continue;
    const SortingGroup* scope = GroupAt(&mask->GetTransform());
    const Sortable* member = &renderer;
    const SortingGroup* group = GroupAt(&renderer.GetTransform());
    // Climbs from the renderer to the mask's own group, keeping the last group passed. For a mask
    // in group A and a renderer in B inside A, B is what must be in range. If the mask's group
    // isn't above the renderer, the climb ends at null and the mask is left out.
    for (; group && group != scope; group = GroupAt(group->GetTransform().Parent())) member = group;
    if (group == scope && mask->Reaches(*member)) masks.push_back(mask);
  }
  return masks;
}

}  // namespace Engine
