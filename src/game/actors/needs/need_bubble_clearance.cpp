#include "game/actors/needs/need_bubble_clearance.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"

namespace Game {

using namespace Engine;

namespace {

/// Room between two stacked edge bubbles, as a share of one bubble's width.
constexpr float StackGap = 0.15f;
/// Where the counters along the top of the screen begin, as a share of its height from the bottom.
constexpr float TopBar = 0.85f;
/// Room left between a bubble's picture and an obstacle, in world units.
constexpr float ObstacleGap = 0.05f;

/// The bubbles from `OnEnable` to `OnDisable`, in the order they were enabled. Each bubble at an edge looks at all the
/// others every frame, which searching the scenes for them made most of a frame's work.
struct EnabledBubbles {
  std::vector<NeedBubbleClearance*> all;
};

struct EnabledObstacles {
  std::vector<NeedBubbleObstacle*> all;
};

}  // namespace

REGISTER_TYPE(NeedBubbleClearance, "NeedBubbleClearance");
REGISTER_TYPE(NeedBubbleObstacle, "NeedBubbleObstacle");

void NeedBubbleClearance::Describe(TypeBuilder<NeedBubbleClearance>& type) {
  using Self = NeedBubbleClearance;
  type.Base<Behaviour>()
      .Field("_bubble", &Self::_bubble, Required)
      .Field("_collider", &Self::_collider)
      .Field("_pointer", &Self::_pointer)
      .Field("_sortingGroup", &Self::_sortingGroup, FromSelf)
      .Field("_picture", &Self::_picture)
      .Field("_radius", &Self::_radius)
      .Field("_pointerLength", &Self::_pointerLength)
      .Field("_leftMargin", &Self::_leftMargin)
      .Field("_rightMargin", &Self::_rightMargin)
      .Field("_edgeLayer", &Self::_edgeLayer)
      .Field("_edgeOrder", &Self::_edgeOrder)
      // for scenarios
      .Property("Shift", &Self::Shift)
      .Property("Drop", &Self::Drop)
      .Property("IsCrowdedOut", &Self::IsCrowdedOut)
      .Property("Pointing", &Self::Pointing);
}

float NeedBubbleClearance::ClearX(float holderX, float halfWidth, float screenWidth, float left, float right) {
  return Clamp(holderX, left + halfWidth, screenWidth - right - halfWidth);
}

std::vector<std::optional<float>> NeedBubbleClearance::Stack(const std::vector<float>& wanted, float spacing,
                                                             float highest, const Blocked& blocked) {
  std::vector<std::optional<float>> places;
  float last = -INFINITY;
  for (const float y : wanted) {
    float place = std::max(y, last + spacing);
    // Ranges may touch or lie one inside another: go on past each until the place is in none.
    for (bool moved = true; moved;) {
      moved = false;
      for (const auto& [low, high] : blocked) {
        if (place > low && place < high) {
          place = high;
          moved = true;
        }
      }
    }
    places.push_back(place > highest ? std::nullopt : std::optional(place));
    if (place <= highest) last = place;
  }
  return places;
}

void NeedBubbleClearance::OnCreate() {
  _reachAbove = _reachBelow = _radius;
  if (_collider) _colliderOffset = _collider->Offset();
  _bubbleHome = _bubble->LocalPosition();
  if (_pointer) _pointerX = std::abs(_pointer->LocalPosition().x);
  if (_sortingGroup) {
    _layer = _sortingGroup->GetSortingLayer();
    _order = _sortingGroup->SortingOrder();
  }
}

float NeedBubbleClearance::HudScale() {
  if (!_hud) {
    for (const Ref<Canvas>& canvas : Scenes::FindComponents<Canvas>()) {
      if (canvas->IsRoot() && canvas->GetMode() != Canvas::Mode::World) {
        _hud = canvas;
        break;
      }
    }
  }
  return _hud ? _hud->ScaleFactor() : 1;
}

std::optional<NeedBubbleClearance::Wanted> NeedBubbleClearance::Want() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Vec3 holder = GetTransform().Position();
  const float x = camera->WorldToScreen(holder).x;
  const float pixelsPerUnit = camera->WorldToScreen(holder + Vec3(1, 0, 0)).x - x;
  if (pixelsPerUnit <= 0) return std::nullopt;

  const float scale = HudScale(), width = Service<Screen>().Size().x, half = _radius * pixelsPerUnit;
  const float left = ClearX(-INFINITY, half, width, _leftMargin * scale, _rightMargin * scale);
  const float right = ClearX(INFINITY, half, width, _leftMargin * scale, _rightMargin * scale);
  // Near an edge, a bubble joins the column there: one that stayed over its pet could lie under those that wait at
  // that edge. The column stands in by the pointers' length, so that theirs too are clear of the edge.
  const float reach = 2 * half + _pointerLength * pixelsPerUnit;
  Wanted wanted;
  float placed = x;
  if (x < left + reach) {
    wanted.side = -1;
    placed = left + _pointerLength * pixelsPerUnit;
  } else if (x > right - reach) {
    wanted.side = 1;
    placed = right - _pointerLength * pixelsPerUnit;
  }
  wanted.x = holder.x + (placed - x) / pixelsPerUnit;
  wanted.y = GetTransform().TransformPoint(_bubbleHome).y;
  wanted.away = x < 0 || x > width;
  wanted.distance = std::abs(holder.x - camera->GetTransform().Position().x);
  return wanted;
}

void NeedBubbleClearance::OnEnable() { Service<EnabledBubbles>().all.push_back(this); }

void NeedBubbleClearance::OnLateFrame() {
  const std::optional<Wanted> wanted = Want();
  if (!wanted) return;
  const Vec3 holder = GetTransform().Position();
  _shift = wanted->x - holder.x;

  // Every bubble held back at this edge works out the same stack, the nearest pet's first, and takes its own place in
  // it; those with no room left wait out of sight.
  MeasureReach();
  _drop = 0;
  bool crowdedOut = false;
  if (wanted->side == 0) {
    // The recipe card hid the bubble of a pet on the machine below it, but for a sliver: a bubble over its pet that
    // lies under an obstacle above it moves down below that, where both can be seen.
    for (const auto& [low, high] : BlockedAt(wanted->x)) {
      if (wanted->y > low && wanted->y < high && (low + high) / 2 > wanted->y) _drop = std::max(_drop, wanted->y - low);
    }
  } else {
    struct Entry {
      Wanted wanted;
      const NeedBubbleClearance* bubble;
    };
    std::vector<Entry> side;
    for (NeedBubbleClearance* other : Service<EnabledBubbles>().all) {
      const std::optional<Wanted> its = other == this ? wanted : other->Want();
      if (its && its->side == wanted->side) side.push_back({*its, other});
    }
    // An insertion sort keeps the order in which they were enabled among equals, so each bubble sees the same stack.
    for (std::size_t i = 1; i < side.size(); ++i) {
      for (std::size_t j = i; j > 0 && side[j].wanted.distance < side[j - 1].wanted.distance; --j) {
        std::swap(side[j - 1], side[j]);
      }
    }
    std::vector<float> heights;
    for (const Entry& entry : side) heights.push_back(entry.wanted.y);
    // Upwards, over the walls: below, a column at the edge would lie over the doors, seats and pets of the room, and
    // take the taps meant for them. It stops short of the bar of counters along the top.
    // On a 4:3 screen the nearest pet's height still left the column over the toilet cabin's door, and the recipe card
    // hid a bubble stacked behind it: the column also passes over the obstacles where it stands.
    const std::vector<std::optional<float>> places =
        Stack(heights, 2 * _radius * (1 + StackGap), Camera::Main()->ViewportToWorld(Vec3(0, TopBar, 0)).y - _radius,
              BlockedAt(wanted->x));
    for (std::size_t i = 0; i < side.size(); ++i) {
      if (side[i].bubble != this) continue;
      crowdedOut = !places[i];
      _drop = places[i] ? wanted->y - *places[i] : 0;
    }
  }
  if (crowdedOut != _crowdedOut) {
    _crowdedOut = crowdedOut;
    _bubble->GetGameObject().SetActive(!crowdedOut);
    if (_collider) _collider->SetEnabled(!crowdedOut);
  }
  // Moved down below an obstacle, it lies over its pet's head and what the pet sits in: it draws above them.
  SetEdge(wanted->away ? wanted->side : 0, _drop > 0);

  _bubble->SetPosition(Vec2(wanted->x, wanted->y - _drop));
  if (_collider) {
    const Vec3 moved = _bubble->LocalPosition() - _bubbleHome;
    _collider->SetOffset(_colliderOffset + Vec2(moved.x, moved.y));
  }
}

void NeedBubbleClearance::OnDisable() {
  std::erase(Service<EnabledBubbles>().all, this);
  SetEdge(0, false);
  if (std::exchange(_crowdedOut, false)) {
    _bubble->GetGameObject().SetActive(true);
    if (_collider) _collider->SetEnabled(true);
  }
}

void NeedBubbleClearance::MeasureReach() {
  if (!_picture || !_picture->IsActiveAndEnabled()) return;
  const Bounds drawn = _picture->WorldBounds();
  const float centre = _bubble->Position().y;
  _reachAbove = std::max(_reachAbove, drawn.Max().y - centre);
  _reachBelow = std::max(_reachBelow, centre - drawn.Min().y);
}

NeedBubbleClearance::Blocked NeedBubbleClearance::BlockedAt(float x) {
  Blocked blocked;
  for (const NeedBubbleObstacle* obstacle : NeedBubbleObstacle::All()) {
    const std::optional<Rect> area = obstacle->Area();
    if (!area || area->x >= x + _radius || area->x + area->width <= x - _radius) continue;
    blocked.emplace_back(area->y - _reachAbove - ObstacleGap, area->y + area->height + _reachBelow + ObstacleGap);
  }
  return blocked;
}

void NeedBubbleClearance::SetEdge(int pointing, bool overRoom) {
  if (pointing != _pointing) {
    _pointing = pointing;
    if (_pointer) {
      _pointer->GetGameObject().SetActive(pointing != 0);
      const Vec3 at = _pointer->LocalPosition();
      _pointer->SetLocalPosition(Vec3(pointing < 0 ? -_pointerX : _pointerX, at.y, at.z));
      if (const Ref<Sprite> picture = _pointer->GetComponent<Sprite>()) picture->SetFlipX(pointing < 0);
    }
  }
  overRoom = overRoom || pointing != 0;
  if (overRoom == _overRoom) return;
  _overRoom = overRoom;
  // Off its pet, the bubble leaves the pet's place in the drawing order, among the furniture, for one above the room.
  if (_sortingGroup) {
    _sortingGroup->SetTopLevel(overRoom);
    _sortingGroup->SetSortingLayer(overRoom ? _edgeLayer : _layer);
    _sortingGroup->SetSortingOrder(overRoom ? _edgeOrder : _order);
  }
}

void NeedBubbleObstacle::Describe(TypeBuilder<NeedBubbleObstacle>& type) {
  type.Base<Behaviour>().Field("_picture", &NeedBubbleObstacle::_picture, FromSelf | Required);
}

std::optional<Rect> NeedBubbleObstacle::Area() const {
  if (!_picture || !_picture->IsActiveAndEnabled()) return std::nullopt;
  const Bounds drawn = _picture->WorldBounds();
  return Rect{drawn.Min().x, drawn.Min().y, drawn.size.x, drawn.size.y};
}

const std::vector<NeedBubbleObstacle*>& NeedBubbleObstacle::All() { return Service<EnabledObstacles>().all; }

void NeedBubbleObstacle::OnEnable() { Service<EnabledObstacles>().all.push_back(this); }

void NeedBubbleObstacle::OnDisable() { std::erase(Service<EnabledObstacles>().all, this); }

}  // namespace Game
