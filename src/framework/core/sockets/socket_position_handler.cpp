/*
 * Works out where a dropped object's pivot should rest, measured from a socket's anchor, and which
 * of the socket's colliders take part. A Fitting measures the object once, then settles x before
 * y, because the room for y inside a circle depends on the x chosen. Each axis follows its own
 * snap mode. The two collider lookups share a filter that keeps the socket's own order.
 */
#include "framework/core/sockets/socket_position_handler.h"

#include "framework/core/drag/draggable.h"
#include "framework/utility/scene/object_bounds.h"

namespace Framework::Core::SocketPositionHandler {
namespace {

using Engine::Collider;
using Engine::Vec2;
using Mode = ReceiveData::SnapAxisMode;

constexpr int X = 0, Y = 1;

/// A rectangle of the object that has to end up somewhere.
struct Footprint {
  /// From its centre to the object's pivot.
  Vec2 toPivot;
  Vec2 extents;
};

/// The upper bound is tested first, so it wins for an object that doesn't fit.
float ClampFromAbove(float value, float middle, float slack) {
  return value > middle + slack ? middle + slack : std::max(value, middle - slack);
}

/// One coordinate of a pivot that puts `part` inside a circle around the anchor. x comes from sliding it in towards
/// the centre; y then takes what room there is at the x that was settled on.
float InsideCircle(int axis, Vec2 position, const Footprint& part, float radius) {
  const Vec2 center = position - part.toPivot;
  const auto root = [](float square) { return std::sqrt(std::max(square, 0.0f)); };
  // Here position.x must already be settled. Radius 5, centre x 2 and extents (1, 1) give side 3,
  // a half-chord of 4 and slack 3 for y. Without room, slack 0 puts the part's centre level with
  // the anchor.
  if (axis == Y) {
    const float side = std::abs(center.x) + part.extents.x;
    const float slack = root(radius * radius - side * side) - part.extents.y;
    return ClampFromAbove(position.y, part.toPivot.y, std::max(slack, 0.0f));
  }
  const Vec2 direction = Engine::Normalized(center);
  const float along = glm::dot(glm::abs(direction), part.extents);
  // The distance at which the part's outermost corner touches the circle. Direction (1, 0),
  // extents (1, 3) and radius 5 give along 1, root 4 and reach 3, so the corner lies at (4, 3).
  // The clamp below keeps the part from moving outwards.
  const float reach = root(along * along - glm::dot(part.extents, part.extents) + radius * radius) - along;
  return part.toPivot.x + direction.x * Engine::Clamp(reach, 0, glm::length(center));
}

/// An object and a socket, measured for a snap. Positions are of the object's pivot, from the anchor.
class Fitting {
 public:
  Fitting(const Draggable& draggable, const ReceiveData& data, const Collider* receiver)
      : _data(data), _receiver(receiver), _support(draggable.supportCollider) {
    const int withSelf = Engine::Layers::Find("OBJECT_WITH_SELF");
    const Engine::Bounds bounds = ComponentExtensions::GetPhysicsBounds(
        draggable, [withSelf](Collider& collider) { return collider.GetGameObject().Layer() != withSelf; });
    const Engine::Vec3 pivot = draggable.GetTransform().Position();
    _body = {pivot - bounds.center, bounds.Extents()};
    _dropped = pivot - data.snapTransform->Position();
  }

  Vec2 Position() const {
    Vec2 position = _dropped;
    // The offsets wait until both axes are solved, so the circle test for y sees x without its
    // offset. An axis in mode None gets no offset.
    position.x = Solve(X, _data.snapAxisX, position);
    position.y = Solve(Y, _data.snapAxisY, position);
    if (_data.snapAxisX != Mode::None) position.x += _data.snapOffset.x;
    if (_data.snapAxisY != Mode::None) position.y += _data.snapOffset.y;
    return position;
  }

 private:
  float Solve(int axis, Mode mode, Vec2 position) const {
    switch (mode) {
      case Mode::None: break;
      case Mode::PivotToSocket: return 0;
      case Mode::BaseToSocket: return _support ? Base()[axis] : position[axis];
      case Mode::AlignToSocket:
        // Percent picks the point of the object's box that meets the anchor. With extent 2,
        // percent 0 puts the centre at 2 and the low edge on the anchor; percent 1 puts the centre
        // at -2.
        return _body.toPivot[axis] - Engine::Lerp(-_body.extents[axis], _body.extents[axis], Percent(axis));
      // Without a collider, aligning falls back to the anchor, while the two inside modes leave
      // the coordinate as it came in.
      case Mode::AlignToCollider: return IsColliderNull() ? 0 : AlignToCollider(axis);
      case Mode::InsideCollider: return IsColliderNull() ? position[axis] : Inside(axis, position);
      case Mode::BaseInsideCollider: return IsColliderNull() || !_support ? position[axis] : BaseInside(axis, position);
    }
    return position[axis];
  }

  float AlignToCollider(int axis) const {
    const float slack = _receiver->GetBounds().Extents()[axis] - _body.extents[axis];
    const float percent = Percent(axis);
    // Extents 5 and 2 leave slack 3: percent 1 shifts by 3 and puts the object's centre at -3,
    // percent 0 puts it at 3.
    float shift = Engine::Lerp(slack, -slack, 1 - percent);
    // For a percent from 0 to 1 this matters to an object larger than the collider; otherwise
    // shift already lies between -slack and slack.
    if (axis == X ? _data.snapAxisOptionX : _data.snapAxisOptionY) {
      if (percent < 0.5f && shift > slack) {
        shift = axis == X ? slack : -slack;
      } else if (percent > 0.5f && shift < -slack) {
        shift = -slack;
      }
    }
    return _body.toPivot[axis] - shift;
  }

  float Inside(int axis, Vec2 position) const {
    if (const auto radius = Radius()) {
      // Tests the pivot as dropped, not position, so both axes take the same branch even after x
      // has moved.
      return glm::length(_dropped) < *radius ? position[axis] : InsideCircle(axis, position, _body, *radius);
    }
    return InsideBounds(axis, position, _body);
  }

  float BaseInside(int axis, Vec2 position) const {
    const Vec2 base = Base();
    if (const auto radius = Radius()) {
      if (glm::length(_dropped - base) < *radius) return position[axis];
      // The support collider's bottom edge as a part without height, centred on the collider in x.
      const Footprint sole{{-_support->Offset().x, base.y}, {_support->GetBounds().Extents().x, 0}};
      return InsideCircle(axis, position, sole, *radius);
    }
    return InsideBounds(axis, position, {base, {}});
  }

  float InsideBounds(int axis, Vec2 position, const Footprint& part) const {
    return ClampFromAbove(position[axis], part.toPivot[axis] + _receiver->Offset()[axis],
                          _receiver->GetBounds().Extents()[axis] - part.extents[axis]);
  }

  /// From the support collider's lower left corner to the pivot.
  Vec2 Base() const { return Vec2(_support->GetBounds().Extents()) - _support->Offset(); }

  float Percent(int axis) const { return axis == X ? _data.percentX : _data.percentY; }

  std::optional<float> Radius() const {
    const auto* circle = dynamic_cast<const Engine::CircleCollider*>(_receiver);
    return circle ? std::optional(circle->Radius()) : std::nullopt;
  }

  bool IsColliderNull() const {
    if (!_receiver) Engine::Log::Warning("You are trying to snap a draggable to a null receiving collider!");
    return !_receiver;
  }

  const ReceiveData& _data;
  const Collider* _receiver;
  const Collider* _support;
  Footprint _body;
  Vec2 _dropped;
};

Colliders Among(Colliders wanted, const Colliders& overlapping) {
  // Filters its own copy and keeps the order of wanted, which decides the collider that
  // GetReceivingCollider takes as the first.
  std::erase_if(wanted, [&](const auto& one) { return !one || std::ranges::count(overlapping, one) == 0; });
  return wanted;
}

}  // namespace

Vec2 CalculateDraggablePositionInSocket(const Draggable& draggable, const ReceiveData& data,
                                        const OverrideSnappingOffset& overrideSnappingOffset,
                                        const Collider* receivingCollider, Socket* socket) {
  const Vec2 position = Fitting(draggable, data, receivingCollider).Position();
  return overrideSnappingOffset && socket ? overrideSnappingOffset(*socket, position) : position;
}

Engine::Ref<Collider> GetReceivingCollider(const SocketBase& socket, const ZoneEventData* zoneData) {
  const Colliders own = zoneData ? Among(socket.colliders, zoneData->OverlapingColliders) : socket.colliders;
  if (!own.empty()) return own.front();
  const Engine::Ref<Zone> zone = zoneData ? zoneData->Zone : socket.zone;
  return zone ? zone->zoneCollider : nullptr;
}

Colliders GetEligibleColliders(const SocketBase& socket, const Colliders& overlappingColliders) {
  if (!socket.colliders.empty()) return Among(socket.colliders, overlappingColliders);
  return socket.zone ? Among({socket.zone->zoneCollider}, overlappingColliders) : Colliders();
}

}  // namespace Framework::Core::SocketPositionHandler
