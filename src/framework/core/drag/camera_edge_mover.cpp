#include "framework/core/drag/camera_edge_mover.h"

#include "framework/core/drag/covered_edges.h"
#include "framework/rooms/room_manager.h"
#include "framework/rooms/slide_utils.h"
#include "framework/utility/scene/component_extensions.h"

namespace Framework::Core {

using namespace Engine;
using namespace Managers;

void CameraEdgeMover::Follow(Bounds held, Camera& camera) {
  const Ref<RoomManager> rooms = FindManager<RoomManager>();
  Bounds visual, usable;
  if (!rooms || !rooms->GetCurrentBounds(visual, usable)) return;
  if (visual.size.x < camera.ViewSize().x) return ComponentExtensions::SetXPosition(camera, visual.center.x);

  const float before = ComponentExtensions::GetXPosition(camera);
  // Level with buttons at an edge, the zone that slides the view begins where they begin, not under them: the held
  // thing is measured as if the strip they cover were not there.
  const Vec2 covered = Service<CoveredEdges>().InWorld(camera, held);
  held.size.x = 0;
  held.center.x += held.center.x > before ? covered.y : -covered.x;
  SlideUtils::MoveInsideBounds(rooms->CurrentRoom()->GetRoom().GetSlideSettings(), visual, held, camera,
                               MinDistanceBeforeCameraMove, Time::Delta() * CameraSlideSpeedMultiplier);
  // The view stops when the held thing leaves the zone or is let go: no easing on past where the finger stopped,
  // which would carry the room on by a few units that the child never asked for.
}

}  // namespace Framework::Core
